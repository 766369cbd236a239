/*
 * Keeps a folder's stored state in five undoable children and derives from it the captions, the
 * sort keys and the name used on the service. Plain setters change only their child; Rename and
 * ChangePrivacy also flag the folder's models. Child lookup and streaming share one fixed index
 * order. The farm is looked up among the ancestors on each call and may be absent, which the
 * callers here allow for.
 */
#include "cloud/cloud_folder.h"

#include "cloud/cloud_farm.h"
#include "cloud/cloud_folder_list.h"
#include "cloud/cloud_model.h"
#include "cloud/cloud_model_list.h"
#include "common/palette.h"
#include "common/persist/undo_boolean.h"
#include "common/persist/undo_string.h"

namespace {

// Must stay in the order of the cases in GetChild, since both are indexed by the same offset past
// the base class's children.
const char* const kFolderChildNames[TCloudFolder::kChildren] = {"Name", "Expanded", "IsPrivate", "IsHidden", "Models"};

}  // namespace

TCloudFolder::TCloudFolder(TUndoObject* AParent)
    : TUndoObject(AParent),
      FName(std::make_unique<TUndoString>(this)),
      FExpanded(std::make_unique<TUndoBoolean>(this)),
      FIsPrivate(std::make_unique<TUndoBoolean>(this)),
      FIsHidden(std::make_unique<TUndoBoolean>(this)),
      FModels(std::make_unique<TCloudModelList>(this)) {}

TCloudFolder::~TCloudFolder() = default;

std::string TCloudFolder::GetName() const { return FName->GetValue(); }
void TCloudFolder::SetName(const std::string& AValue) { FName->SetValue(AValue); }
bool TCloudFolder::GetExpanded() const { return FExpanded->GetValue(); }
void TCloudFolder::SetExpanded(bool AValue) { FExpanded->SetValue(AValue); }
bool TCloudFolder::GetIsPrivate() const { return FIsPrivate->GetValue(); }
void TCloudFolder::SetIsPrivate(bool AValue) { FIsPrivate->SetValue(AValue); }
bool TCloudFolder::GetIsHidden() const { return FIsHidden->GetValue(); }
void TCloudFolder::SetIsHidden(bool AValue) { FIsHidden->SetValue(AValue); }

TCloudFarm* TCloudFolder::GetFarm() const { return const_cast<TCloudFolder*>(this)->GetAncestor<TCloudFarm>(); }

// The prefix is two characters, a backslash and a C, so a private folder "Budget" becomes
// "\CBudget".
std::string TCloudFolder::GetDBName() const { return GetIsPrivate() ? "\\C" + GetName() : GetName(); }

std::string TCloudFolder::GetCaption() const {
  return GetIsPrivate() ? GetName() + " (Consultants Only)" : GetName();
}

// The count follows the privacy suffix: a private "Budget" with 3 visible models reads "Budget
// (Consultants Only) (3)".
std::string TCloudFolder::GetCaptionWithCount() const {
  return GetCaption() + " (" + std::to_string(FModels->VisibleCount()) + ")";
}

// Looks at the bare name, so privacy plays no part. The values are negative so that reserved
// folders come before ordinary ones, which share 0.
int TCloudFolder::GetReservedIndex() const {
  const std::string name = GetName();
  if (name == "Invisible") return -5;
  if (name == "Monitoring") return -4;
  if (name == "Plans") return -3;
  if (name == "Annual Report") return -2;
  return 0;
}

// A single space has a lower character code than letters and digits, which puts "Scenarios" ahead
// of names starting with those. Other names fold ASCII letters only, so "Plan b" gives "PLAN B"
// and bytes outside a-z stay as they are.
std::string TCloudFolder::GetSortName() const {
  std::string name = GetName();
  if (name == "Scenarios") return " ";
  for (char& c : name)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return name;
}

bool TCloudFolder::GetEmpty() const { return !FModels->Any(); }

int32_t TCloudFolder::GetFarmID() const {
  const TCloudFarm* farm = GetFarm();
  return farm ? farm->GetID() : 0;
}

int32_t TCloudFolder::GetBackColor() const { return GetListViewFaceColor(); }

void TCloudFolder::MarkModelsMoved() {
  for (int i = 0; i < FModels->GetCount(); ++i) FModels->GetModel(i)->SetMoved(true);
}

// An unchanged name returns early, so the models are not flagged for nothing.
void TCloudFolder::Rename(const std::string& AName) {
  if (AName == GetName()) return;
  SetName(AName);
  MarkModelsMoved();
}

void TCloudFolder::ChangePrivacy(bool AValue) {
  if (AValue == GetIsPrivate()) return;
  SetIsPrivate(AValue);
  MarkModelsMoved();
}

// Model selections are cleared in every folder of the farm, this one included, so that the folder
// is left as the sole selection. Without a farm there are no siblings to reach and only this
// folder is handled.
void TCloudFolder::SelectExclusively() {
  TCloudFarm* farm = GetFarm();
  if (!farm) {
    SetSelected(true);
    FModels->ClearSelections();
    return;
  }
  TCloudFolderList& folders = farm->GetFolders();
  for (int i = 0; i < folders.GetCount(); ++i) {
    TCloudFolder* folder = folders.GetFolder(i);
    folder->SetSelected(folder == this);
    folder->GetModels().ClearSelections();
  }
}

bool TCloudFolder::FilterMatch(const std::string& AText) const {
  for (int i = 0; i < FModels->GetCount(); ++i)
    if (FModels->GetModel(i)->FilterMatch(AText)) return true;
  return false;
}

TUndoObject* TCloudFolder::GetChild(int AIndex) const {
  // An index belonging to the base class gives a negative difference and falls through to the
  // default case.
  switch (AIndex - TUndoObject::GetChildCount()) {
    case 0: return FName.get();
    case 1: return FExpanded.get();
    case 2: return FIsPrivate.get();
    case 3: return FIsHidden.get();
    case 4: return FModels.get();
    default: return TUndoObject::GetChild(AIndex);
  }
}

std::string TCloudFolder::GetChildName(int AIndex) const {
  const int own = AIndex - TUndoObject::GetChildCount();
  return own >= 0 && own < kChildren ? kFolderChildNames[own] : TUndoObject::GetChildName(AIndex);
}

// Reads the five own children in index order with no tag or count between them, so the order must
// match WriteStream exactly; moving a child would misread data already stored.
void TCloudFolder::ReadStream(TMemoryStream& AStream) {
  for (int i = 0; i < kChildren; ++i) GetChild(TUndoObject::GetChildCount() + i)->ReadStream(AStream);
}

void TCloudFolder::WriteStream(TMemoryStream& AStream) const {
  for (int i = 0; i < kChildren; ++i) GetChild(TUndoObject::GetChildCount() + i)->WriteStream(AStream);
}
