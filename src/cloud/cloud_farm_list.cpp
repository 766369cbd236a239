/*
 * Searches, selects, sorts, counts and prunes the farms of the cloud manifest, reaching down
 * through their folders to models and files. The counts and selections are worked out afresh from
 * flags on the farms, models and files, so there are no totals to keep in step. Pruning runs in an
 * order: mark everything, let the marks of what is still wanted be cleared, delete marked models,
 * then marked farms, since a farm that still has models is kept. Only FarmCountByName talks to the
 * service; the rest works on the manifest in memory.
 */
#include "cloud/cloud_farm_list.h"

#include <pugixml.hpp>

#include <set>
#include <sstream>

#include "cloud/cloud_call.h"
#include "cloud/cloud_connect.h"
#include "cloud/cloud_data.h"
#include "cloud/cloud_farm.h"
#include "cloud/cloud_file.h"
#include "cloud/cloud_file_list.h"
#include "cloud/cloud_folder.h"
#include "cloud/cloud_folder_list.h"
#include "cloud/cloud_model.h"
#include "cloud/cloud_model_list.h"
#include "cloud/cloud_text.h"
#include "cloud/sync_date.h"
#include "common/number_format.h"
#include "common/text/text_utils.h"

namespace {

// Calls AVisit with every model of every farm, folder by folder.
template <class F>
void ForEachModel(const TCloudFarmList& AFarms, F&& AVisit) {
  // Items are reached by index and the counts are read again on each pass, so AVisit may change a
  // model but must not add or remove farms, folders or models, which would shift items under the
  // loops. The list is const here, yet the models are handed out writable.
  for (int f = 0; f < AFarms.GetCount(); ++f) {
    const TCloudFolderList& folders = AFarms.GetFarm(f)->GetFolders();
    for (int d = 0; d < folders.GetCount(); ++d) {
      TCloudModelList& models = folders.GetFolder(d)->GetModels();
      for (int m = 0; m < models.GetCount(); ++m) AVisit(*models.GetModel(m));
    }
  }
}

// Reads a comma-separated list of ids, trimming spaces and skipping empty items and those that do
// not parse as a number. " 12, x,,7,12 " gives the set 7 and 12, the repeated 12 counting once.
std::set<int32_t> IDsOf(const std::string& AText) {
  std::set<int32_t> ids;
  std::stringstream in(AText);
  std::string item;
  while (std::getline(in, item, ',')) {
    int32_t id = 0;
    const size_t first = item.find_first_not_of(' ');
    if (first != std::string::npos && TryParseInt32(item.substr(first, item.find_last_not_of(' ') - first + 1), id))
      ids.insert(id);
  }
  return ids;
}

// The reverse of IDsOf, keeping the given order: 812 and 40 give "812,40", and no ids give an
// empty text.
std::string JoinIDs(const std::vector<int32_t>& AIDs) {
  std::string out;
  for (const int32_t id : AIDs) {
    if (!out.empty()) out += ',';
    out += std::to_string(id);
  }
  return out;
}

// Takes doubles so that one function serves both dates and the int32 months and statuses, which a
// double holds exactly.
int CompareNumbers(double A, double B) { return A < B ? -1 : A > B ? 1 : 0; }

}  // namespace

// The class info makes AddItem create TCloudFarm items, which the static casts in Add and GetFarm
// rely on.
TCloudFarmList::TCloudFarmList(TUndoObject* AParent) : TUndoList(AParent, &TCloudFarm::ClassInfo()) {}

TCloudFarm* TCloudFarmList::Add() { return static_cast<TCloudFarm*>(AddItem()); }

TCloudFarm* TCloudFarmList::GetFarm(int AIndex) const { return static_cast<TCloudFarm*>(GetItem(AIndex)); }

TCloudConnect* TCloudFarmList::GetConnect() const {
  // The cast lets this const method search the owner chain. A list that is not under a TCloudData
  // has no connection and gives nullptr.
  TCloudData* data = const_cast<TCloudFarmList*>(this)->GetAncestor<TCloudData>();
  return data ? data->GetConnect() : nullptr;
}

TCloudFarm* TCloudFarmList::FindByID(int32_t AID) const {
  for (int i = 0; i < GetCount(); ++i)
    if (GetFarm(i)->GetID() == AID) return GetFarm(i);
  return nullptr;
}

// A farm added here gets only its id; the caller has to fill in the rest.
TCloudFarm* TCloudFarmList::FindOrCreateByID(int32_t AID) {
  if (TCloudFarm* farm = FindByID(AID)) return farm;
  TCloudFarm* farm = Add();
  farm->SetID(AID);
  return farm;
}

// An active farm wins over an inactive one of the same name wherever it stands: with an inactive
// "Hill" at index 0 and an active one at 3, the farm at 3 is returned. Without an active match,
// the first inactive one is.
TCloudFarm* TCloudFarmList::FindByName(const std::string& AName) const {
  TCloudFarm* any = nullptr;
  for (int i = 0; i < GetCount(); ++i) {
    TCloudFarm* farm = GetFarm(i);
    if (farm->GetName() != AName) continue;
    if (farm->GetActive()) return farm;
    if (!any) any = farm;
  }
  return any;
}

// Inactive and deleted farms still in the list also count as taken, since FindByName finds them
// too. With "Hill" and "Hill 1" present, the result is "Hill 2".
std::string TCloudFarmList::UniqueName(const std::string& AName) const {
  if (!FindByName(AName)) return AName;
  for (int count = 1;; ++count) {
    const std::string name = AName + " " + std::to_string(count);
    if (!FindByName(name)) return name;
  }
}

// Counts the element children of the root, so text and comments between them do not add to it: a
// root holding two farm elements gives 2. An empty or unreadable reply gives -1, which keeps it
// apart from a true count of 0.
int TCloudFarmList::CountFromReply(const std::string& AReply) {
  pugi::xml_document document;
  if (AReply.empty() || !document.load_buffer(AReply.data(), AReply.size())) return -1;
  const pugi::xml_node root = document.document_element();
  if (!root) return -1;
  int count = 0;
  for (const pugi::xml_node& child : root.children())
    if (child.type() == pugi::node_element) ++count;
  return count;
}

// Returns -1 when the count is unknown: no connection, offline, a failed call or a reply that
// cannot be read. Callers must not take that for "no such farm", which is 0.
int TCloudFarmList::FarmCountByName(const std::string& AName) {
  TCloudConnect* connect = GetConnect();
  if (!connect || connect->Offline()) return -1;
  std::string reply;
  const bool ok = CloudCall(*connect, "application/xml", [&] {
    connect->Authenticate();
    connect->URL = "farms/by-name/" + LettersAndDigitsOnly(AName);
    return connect->Get1(reply) && connect->OK();
  });
  return ok ? CountFromReply(reply) : -1;
}

TCloudModel* TCloudFarmList::GetModelByID(int32_t AID) const {
  for (int f = 0; f < GetCount(); ++f) {
    const TCloudFolderList& folders = GetFarm(f)->GetFolders();
    for (int d = 0; d < folders.GetCount(); ++d)
      if (TCloudModel* model = folders.GetFolder(d)->GetModels().GetByID(AID)) return model;
  }
  return nullptr;
}

// Counts models, not files. A model needs a changed server date; without AIncludeNonContention the
// date of its last file must have changed as well. Of three models with changed server dates, one
// of them with a changed last file, the answer is 3 with the flag and 1 without.
int TCloudFarmList::GetDownloadCount(bool AIncludeNonContention) const {
  int count = 0;
  ForEachModel(*this, [&](TCloudModel& AModel) {
    if (!AModel.GetServerDate().Changed()) return;
    const TCloudFileList& files = AModel.GetFiles();
    if (AIncludeNonContention || (files.GetAny() && files.GetFile(files.GetCount() - 1)->GetFileDate().Changed()))
      ++count;
  });
  return count;
}

// GetSelected is false for a deleted farm, so the selection methods here pass over deleted farms
// even if their flag is still set.
TCloudFarm* TCloudFarmList::FirstSelected() const {
  for (int i = 0; i < GetCount(); ++i)
    if (GetFarm(i)->GetSelected()) return GetFarm(i);
  return nullptr;
}

int TCloudFarmList::SelCount() const {
  int count = 0;
  for (int i = 0; i < GetCount(); ++i)
    if (GetFarm(i)->GetSelected()) ++count;
  return count;
}

int TCloudFarmList::UKSelCount() const {
  int count = 0;
  // GetRegionID answers 11 for farms whose region is fixed, whatever is stored, so those are
  // counted too.
  for (int i = 0; i < GetCount(); ++i)
    if (GetFarm(i)->GetSelected() && GetFarm(i)->GetRegionID() == 11) ++count;
  return count;
}

std::string TCloudFarmList::GetSelFarms() const {
  std::vector<int32_t> ids;
  for (int i = 0; i < GetCount(); ++i)
    if (GetFarm(i)->GetSelected()) ids.push_back(GetFarm(i)->GetID());
  return JoinIDs(ids);
}

// Replaces the whole selection: farms not named are deselected, and ids that match no farm are
// ignored.
void TCloudFarmList::SetSelFarms(const std::string& AIDs) {
  const std::set<int32_t> ids = IDsOf(AIDs);
  for (int i = 0; i < GetCount(); ++i) GetFarm(i)->SetSelected(ids.count(GetFarm(i)->GetID()) > 0);
}

std::string TCloudFarmList::GetSelModels() const {
  std::vector<int32_t> ids;
  ForEachModel(*this, [&](TCloudModel& AModel) {
    if (AModel.GetSelected()) ids.push_back(AModel.GetID());
  });
  return JoinIDs(ids);
}

void TCloudFarmList::SetSelModels(const std::string& AIDs) {
  const std::set<int32_t> ids = IDsOf(AIDs);
  ForEachModel(*this, [&](TCloudModel& AModel) { AModel.SetSelected(ids.count(AModel.GetID()) > 0); });
}

// Clears the farms' flags only; the models have their own, which stay as they are.
void TCloudFarmList::ClearSelections() {
  for (int i = 0; i < GetCount(); ++i) GetFarm(i)->SetSelected(false);
}

bool TCloudFarmList::SelectionIsReadOnly(const std::string& /*AFolderDBName*/, const std::string& /*AModelName*/) const {
  return false;
}

// True when no farm is selected, as there is then none that lacks the folder. The same holds for
// AllSelectedHaveModel.
bool TCloudFarmList::AllSelectedHaveFolder(const std::string& ADBName) const {
  for (int i = 0; i < GetCount(); ++i)
    if (GetFarm(i)->GetSelected() && !GetFarm(i)->GetFolders().FindByDBName(ADBName)) return false;
  return true;
}

// Matches by folder and model name instead of by id, because the question is whether different
// farms hold a model of the same name.
bool TCloudFarmList::AllSelectedHaveModel(const std::string& ADBName, const std::string& AModelName) const {
  for (int i = 0; i < GetCount(); ++i) {
    if (!GetFarm(i)->GetSelected()) continue;
    const TCloudFolder* folder = GetFarm(i)->GetFolders().FindByDBName(ADBName);
    if (!folder || !folder->GetModels().FindByName(AModelName)) return false;
  }
  return true;
}

void TCloudFarmList::UpdateVisibility() {
  // With several farms selected, the first one's tree stands for all of them and shows only what
  // they have in common; the other farms' flags are left alone. If two farms share a folder but
  // only the first has a model "Trial" in it, the folder shows and "Trial" is hidden.
  // FirstSelected cannot be null here, as the count is above 1.
  if (SelCount() > 1) {
    TCloudFolderList& folders = FirstSelected()->GetFolders();
    for (int d = 0; d < folders.GetCount(); ++d) {
      TCloudFolder* folder = folders.GetFolder(d);
      folder->Visible = AllSelectedHaveFolder(folder->GetDBName());
      TCloudModelList& models = folder->GetModels();
      for (int m = 0; m < models.GetCount(); ++m)
        models.GetModel(m)->Visible =
            folder->Visible && AllSelectedHaveModel(folder->GetDBName(), models.GetModel(m)->GetName());
    }
    return;
  }
  // With one farm selected or none, everything is shown again, which also undoes what an earlier
  // multiple selection has hidden.
  for (int f = 0; f < GetCount(); ++f) {
    TCloudFolderList& folders = GetFarm(f)->GetFolders();
    for (int d = 0; d < folders.GetCount(); ++d) {
      folders.GetFolder(d)->Visible = true;
      folders.GetFolder(d)->GetModels().SetAllVisible(true);
    }
  }
}

void TCloudFarmList::ExpandMonitoringFolders() {
  for (int i = 0; i < GetCount(); ++i) GetFarm(i)->GetFolders().ExpandMonitoringFolders();
}

void TCloudFarmList::Sort() {
  const int column = FSortColumn;
  const int direction = FSortReverse ? -1 : 1;
  // Any other column leaves the farms in their present order; the folders below are sorted
  // regardless.
  if (column >= 0 && column <= 3) {
    TUndoList::Sort([column, direction](const TUndoObject* A, const TUndoObject* B) {
      const auto* a = static_cast<const TCloudFarm*>(A);
      const auto* b = static_cast<const TCloudFarm*>(B);
      int order = 0;
      switch (column) {
        case 0: order = NaturalCompare(a->GetName(), b->GetName()); break;
        // Month and status break each other's ties in columns 1 and 2. Farms without a monitoring
        // model have month 0 and status -1, so they come before those with higher values in an
        // ascending sort.
        case 1:
          order = CompareNumbers(a->GetStatusMonth(), b->GetStatusMonth());
          if (order == 0) order = CompareNumbers(a->GetStatusID(), b->GetStatusID());
          break;
        case 2:
          order = CompareNumbers(a->GetStatusID(), b->GetStatusID());
          if (order == 0) order = CompareNumbers(a->GetStatusMonth(), b->GetStatusMonth());
          break;
        default: order = CompareNumbers(a->GetModifiedDateUTC13(), b->GetModifiedDateUTC13()); break;
      }
      // The direction turns the tie-break round as well: for two farms of month 7 with statuses 2
      // and 1, status 1 comes first ascending and status 2 first in reverse.
      return order * direction;
    });
  }
  for (int i = 0; i < GetCount(); ++i) GetFarm(i)->GetFolders().Sort();
}

void TCloudFarmList::MarkAllFarms() {
  for (int i = 0; i < GetCount(); ++i) GetFarm(i)->Marked = true;
}

void TCloudFarmList::MarkAllModels() {
  // Created models are left unmarked, so DeleteMarkedModels keeps them. The assignment also clears
  // a mark left over from before.
  ForEachModel(*this, [](TCloudModel& AModel) { AModel.Marked = !AModel.GetCreated(); });
}

// Newly created farms and farms with models lose their mark first, so what goes is a marked farm
// that is neither. Marked models must already be gone, or they would keep their farm alive.
void TCloudFarmList::DeleteMarkedFarms() {
  for (int i = 0; i < GetCount(); ++i)
    if (GetFarm(i)->GetNewlyCreated() || GetFarm(i)->GetAnyModels()) GetFarm(i)->Marked = false;
  int i = 0;
  while (i < GetCount()) {
    // Closing an item moves the next one to index i, so i advances only when the farm stays;
    // otherwise the farm after a removed one would be skipped.
    if (GetFarm(i)->Marked) CloseItem(i);
    else ++i;
  }
}

void TCloudFarmList::DeleteMarkedModels() {
  for (int f = 0; f < GetCount(); ++f) {
    const TCloudFolderList& folders = GetFarm(f)->GetFolders();
    for (int d = 0; d < folders.GetCount(); ++d) folders.GetFolder(d)->GetModels().DeleteMarked();
  }
}

void TCloudFarmList::DeleteSpareFolders() {
  for (int i = 0; i < GetCount(); ++i) GetFarm(i)->GetFolders().DeleteSpares();
}

// Takes 10 off each file status above 9 and leaves the rest: 12 becomes 2, 10 becomes 0 and 9
// stays 9.
void TCloudFarmList::UpdateFileStatus() {
  ForEachModel(*this, [](TCloudModel& AModel) {
    TCloudFileList& files = AModel.GetFiles();
    for (int i = 0; i < files.GetCount(); ++i)
      if (files.GetFile(i)->GetStatusID() > 9) files.GetFile(i)->SetStatusID(files.GetFile(i)->GetStatusID() - 10);
  });
}

int TCloudFarmList::CreatedCount() const {
  int count = 0;
  for (int i = 0; i < GetCount(); ++i)
    if (GetFarm(i)->GetNewlyCreated()) ++count;
  return count;
}

int TCloudFarmList::CreatedModelCount() const {
  int count = 0;
  ForEachModel(*this, [&](TCloudModel& AModel) { count += AModel.GetCreated() ? 1 : 0; });
  return count;
}

// The created, modified and deleted counts each test their own flag, so one model may be in more
// than one of them and they should not be added up as a number of models.
int TCloudFarmList::ModifiedModelCount() const {
  int count = 0;
  ForEachModel(*this, [&](TCloudModel& AModel) { count += AModel.GetModified() ? 1 : 0; });
  return count;
}

int TCloudFarmList::DeletedModelCount() const {
  int count = 0;
  ForEachModel(*this, [&](TCloudModel& AModel) { count += AModel.GetDeleted() ? 1 : 0; });
  return count;
}

// Counts files, not models, and leaves out models locked by another user: two updated files in a
// free model and three in one locked by someone else give 2.
int TCloudFarmList::UpdatedFileCount() const {
  int count = 0;
  ForEachModel(*this, [&](TCloudModel& AModel) {
    if (AModel.GetLockedByOther()) return;
    const TCloudFileList& files = AModel.GetFiles();
    for (int i = 0; i < files.GetCount(); ++i) count += files.GetFile(i)->GetUpdated() ? 1 : 0;
  });
  return count;
}
