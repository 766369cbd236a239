/*
 * Finds, creates, orders and tidies the folders of a farm. A folder can be looked up by its bare
 * name or by its service name, where the privacy prefix counts, and both creating paths set the
 * name first and then sort, because the order depends on it. The lookups are linear scans that
 * return the first match in list order, or nullptr.
 */
#include "cloud/cloud_folder_list.h"

#include "cloud/cloud_farm.h"
#include "cloud/cloud_folder.h"
#include "cloud/cloud_model_list.h"

namespace {

constexpr size_t kMostFolderName = 99;

}  // namespace

TCloudFolderList::TCloudFolderList(TUndoObject* AParent) : TUndoList(AParent, &TCloudFolder::ClassInfo()) {}

TCloudFolder* TCloudFolderList::Add() { return static_cast<TCloudFolder*>(AddItem()); }

TCloudFolder* TCloudFolderList::GetFolder(int AIndex) const { return static_cast<TCloudFolder*>(GetItem(AIndex)); }

bool TCloudFolderList::AnyHidden() const {
  for (int i = 0; i < GetCount(); ++i)
    if (GetFolder(i)->GetIsHidden()) return true;
  return false;
}

bool TCloudFolderList::AnyNonReserved() const {
  for (int i = 0; i < GetCount(); ++i)
    if (!GetFolder(i)->GetReserved()) return true;
  return false;
}

TCloudFolder* TCloudFolderList::FirstSelected() const {
  for (int i = 0; i < GetCount(); ++i)
    if (GetFolder(i)->GetSelected()) return GetFolder(i);
  return nullptr;
}

TCloudFolder* TCloudFolderList::Last() const { return static_cast<TCloudFolder*>(GetLast()); }

TCloudFolder* TCloudFolderList::FindByName(const std::string& AName) const {
  for (int i = 0; i < GetCount(); ++i)
    if (GetFolder(i)->GetName() == AName) return GetFolder(i);
  return nullptr;
}

// Privacy is not compared here, so an existing private "Plans" satisfies a request for "Plans" and
// no second folder is made.
TCloudFolder* TCloudFolderList::FindOrCreateByName(const std::string& AName) {
  if (TCloudFolder* folder = FindByName(AName)) return folder;
  TCloudFolder* folder = Add();
  folder->SetName(AName);
  if (AName == "Monitoring") folder->SetExpanded(true);
  Sort();
  return folder;
}

// Compares the prefixed form, so "Plans" and "\CPlans" are two different folders to this lookup
// although GetName is the same for both.
TCloudFolder* TCloudFolderList::FindByDBName(const std::string& AName) const {
  for (int i = 0; i < GetCount(); ++i)
    if (GetFolder(i)->GetDBName() == AName) return GetFolder(i);
  return nullptr;
}

TCloudFolder* TCloudFolderList::FindOrCreateByDBName(const std::string& AName) {
  if (TCloudFolder* folder = FindByDBName(AName)) return folder;
  TCloudFolder* folder = Add();
  // Searching backwards from position 0 can match only at the very start, which makes this a
  // prefix test. "\CBudget" then yields the name "Budget" and the private flag.
  if (AName.rfind("\\C", 0) == 0) {
    folder->SetName(AName.substr(2, kMostFolderName));
    folder->SetIsPrivate(true);
  } else {
    folder->SetName(AName);
  }
  // Tested on the stored name, after the prefix is gone, so "\CMonitoring" is expanded too.
  if (folder->GetName() == "Monitoring") folder->SetExpanded(true);
  Sort();
  return folder;
}

void TCloudFolderList::EnsureReservedFoldersExist() {
  const TCloudFarm* farm = const_cast<TCloudFolderList*>(this)->GetAncestor<TCloudFarm>();
  if (farm && farm->GetStatusID() >= 0) {
    FindOrCreateByName("Monitoring");
    FindOrCreateByName("Plans");
    FindOrCreateByName("Annual Report");
  }
  // Reserved folders do not count, so the three made above cannot stand in for an ordinary one: an
  // empty list on a farm with status 0 ends up with all four.
  if (!AnyNonReserved()) FindOrCreateByName("Scenarios");
}

void TCloudFolderList::ExpandMonitoringFolders() {
  for (int i = 0; i < GetCount(); ++i)
    if (GetFolder(i)->GetName() == "Monitoring") GetFolder(i)->SetExpanded(true);
}

void TCloudFolderList::DeleteSpares() {
  int i = 0;
  while (i < GetCount()) {
    const TCloudFolder* folder = GetFolder(i);
    bool twin = false;
    // The twin is sought afresh among the folders still present. Of two empty "Budget" folders the
    // first is deleted, and the second then has no twin and stays. The index advances only when
    // nothing was deleted.
    for (int k = 0; k < GetCount() && !twin; ++k) twin = k != i && GetFolder(k)->GetName() == folder->GetName();
    if (folder->GetEmpty() && twin) DeleteItem(i);
    else ++i;
  }
}

void TCloudFolderList::ShowAll() {
  for (int i = 0; i < GetCount(); ++i) GetFolder(i)->SetIsHidden(false);
}

void TCloudFolderList::Sort() {
  // Reserved indexes decide first, so "Plans" (-3) precedes "Annual Report" (-2) despite the
  // alphabet; sort names matter only between equal indexes.
  TUndoList::Sort([](const TUndoObject* A, const TUndoObject* B) {
    const auto* a = static_cast<const TCloudFolder*>(A);
    const auto* b = static_cast<const TCloudFolder*>(B);
    if (a->GetReservedIndex() != b->GetReservedIndex()) return a->GetReservedIndex() < b->GetReservedIndex() ? -1 : 1;
    return a->GetSortName().compare(b->GetSortName());
  });
  for (int i = 0; i < GetCount(); ++i) GetFolder(i)->GetModels().Sort();
}
