/*
 * Keeps the stored state of one cloud model, sends its local changes to the service and fetches
 * its file. Edits set a flag beside the new value, and the sending methods clear the flag only
 * after the service has answered with success, so a failed call leaves the change pending. Lock
 * and Unlock try to send at once, while Rename and Delete just mark the model for a later send. A
 * download passes from DownloadIfNeeded through DownloadFile to TakeDownloadedFile, and the dates
 * are settled only when the farm has also been cached. Inside the program lock id -1 means this
 * user; it is replaced by the account's id on sending.
 */
#include "cloud/cloud_model.h"

#include <exception>

#include "cloud/cloud_activity_list.h"
#include "cloud/cloud_call.h"
#include "cloud/cloud_connect.h"
#include "cloud/cloud_data.h"
#include "cloud/cloud_farm.h"
#include "cloud/cloud_file.h"
#include "cloud/cloud_file_list.h"
#include "cloud/cloud_folder.h"
#include "cloud/cloud_folder_list.h"
#include "model/links/cloud_info.h"
#include "cloud/cloud_model_list.h"
#include "cloud/cloud_sync_progress.h"
#include "cloud/cloud_text.h"
#include "cloud/cloud_xml_body.h"
#include "cloud/location_id.h"
#include "cloud/sync_date.h"
#include "common/day_number.h"
#include "common/persist/memory_stream.h"
#include "common/persist/undo_boolean.h"
#include "common/persist/undo_byte.h"
#include "common/persist/undo_date13.h"
#include "common/persist/undo_integer.h"
#include "common/persist/undo_string.h"
#include "model/calendar/calendar.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/land/note_list.h"
#include "platform/cursor/busy_cursor.h"
#include "platform/net/http_client.h"
#include "platform/progress/progress_display.h"

namespace {

// The order must match the case numbers in GetChild. ReadStream and WriteStream take the first 16
// by position, so inserting or swapping an entry there would change the stored record.
const char* const kModelChildNames[TCloudModel::kChildren] = {
    "ID",          "Name",  "IsMonitoring", "ReadOnly", "Created",  "Deleted",  "Renamed", "Moved",     "LockChanged",
    "Files",       "NewStatus", "LockDate", "LockName", "LockID",   "Locked",   "ServerDate", "Selected"};

const char* ModelTrueFalse(bool AValue) { return AValue ? "true" : "false"; }

// Only the letters a to z change.
std::string UpperModelText(std::string AText) {
  for (char& c : AText)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return AText;
}

}  // namespace

TCloudModel::TCloudModel(TUndoObject* AParent)
    : TUndoObject(AParent),
      FID(std::make_unique<TUndoInteger>(this)),
      FName(std::make_unique<TUndoString>(this)),
      FIsMonitoring(std::make_unique<TUndoBoolean>(this)),
      FReadOnly(std::make_unique<TUndoBoolean>(this)),
      FCreated(std::make_unique<TUndoBoolean>(this)),
      FDeleted(std::make_unique<TUndoBoolean>(this)),
      FRenamed(std::make_unique<TUndoBoolean>(this)),
      FMoved(std::make_unique<TUndoBoolean>(this)),
      FLockChanged(std::make_unique<TUndoBoolean>(this)),
      FFiles(std::make_unique<TCloudFileList>(this)),
      FNewStatus(std::make_unique<TUndoByte>(this)),
      FLockDate(std::make_unique<TUndoDate13>(this)),
      FLockName(std::make_unique<TUndoString>(this)),
      FLockID(std::make_unique<TUndoInteger>(this)),
      FLocked(std::make_unique<TUndoBoolean>(this)),
      FServerDate(std::make_unique<TSyncDate>(this)),
      FSelected(std::make_unique<TUndoBoolean>(this)) {}

// A farm open from this model loses its link rather than keep a pointer to a freed model.
TCloudModel::~TCloudModel() { TCloudInfo::ForgetModel(this); }

int32_t TCloudModel::GetID() const { return FID->GetValue(); }
void TCloudModel::SetID(int32_t AValue) { FID->SetValue(AValue); }

std::string TCloudModel::GetName() const {
  const std::string stored = FName->GetValue();
  return stored == "Actual" && GetIsMonitoring() ? "Monitoring" : stored;
}

std::string TCloudModel::GetStoredName() const { return FName->GetValue(); }
void TCloudModel::SetName(const std::string& AValue) { FName->SetValue(AValue); }
bool TCloudModel::GetIsMonitoring() const { return FIsMonitoring->GetValue(); }
void TCloudModel::SetIsMonitoring(bool AValue) { FIsMonitoring->SetValue(AValue); }
bool TCloudModel::GetReadOnly() const { return FReadOnly->GetValue(); }
bool TCloudModel::GetCreated() const { return FCreated->GetValue(); }
void TCloudModel::SetCreated(bool AValue) { FCreated->SetValue(AValue); }
bool TCloudModel::GetDeleted() const { return FDeleted->GetValue(); }
void TCloudModel::SetDeleted(bool AValue) { FDeleted->SetValue(AValue); }
bool TCloudModel::GetRenamed() const { return FRenamed->GetValue(); }
void TCloudModel::SetRenamed(bool AValue) { FRenamed->SetValue(AValue); }
bool TCloudModel::GetMoved() const { return FMoved->GetValue(); }
void TCloudModel::SetMoved(bool AValue) { FMoved->SetValue(AValue); }
bool TCloudModel::GetLockChanged() const { return FLockChanged->GetValue(); }
void TCloudModel::SetLockChanged(bool AValue) { FLockChanged->SetValue(AValue); }
uint8_t TCloudModel::GetNewStatus() const { return FNewStatus->GetValue(); }
std::string TCloudModel::GetLockName() const { return FLockName->GetValue(); }
void TCloudModel::SetLockName(const std::string& AValue) { FLockName->SetValue(AValue); }
int32_t TCloudModel::GetLockID() const { return FLockID->GetValue(); }
void TCloudModel::SetLockID(int32_t AValue) { FLockID->SetValue(AValue); }
bool TCloudModel::GetLocked() const { return FLocked->GetValue(); }
void TCloudModel::SetLocked(bool AValue) { FLocked->SetValue(AValue); }
// The stored flag is not altered by hiding or deleting, so a model that becomes visible again is
// selected as before.
bool TCloudModel::GetSelected() const { return !GetDeleted() && Visible && FSelected->GetValue(); }
void TCloudModel::SetSelected(bool AValue) { FSelected->SetValue(AValue); }

// The cast is needed because the owner search is called on a non-const object. The result is null
// for a model without such an owner, which the getters below check for.
TCloudData* TCloudModel::GetData() const { return const_cast<TCloudModel*>(this)->GetAncestor<TCloudData>(); }
TCloudFolder* TCloudModel::GetFolder() const { return const_cast<TCloudModel*>(this)->GetAncestor<TCloudFolder>(); }
TCloudFarm* TCloudModel::GetFarm() const { return const_cast<TCloudModel*>(this)->GetAncestor<TCloudFarm>(); }

TCloudConnect* TCloudModel::GetConnect() const {
  TCloudData* data = GetData();
  return data ? data->GetConnect() : nullptr;
}

bool TCloudModel::GetCanDelete() const { return !GetIsMonitoring() && !GetDeleted(); }
bool TCloudModel::GetModified() const { return GetMoved() || GetRenamed() || GetLockChanged(); }

// "Plan (02)" ends in "2" and "0" before the bracket and matches; "Plan (2)" does not, since the
// third character from the end is "(". The length test comes first to keep the indexes inside
// short names.
bool TCloudModel::GetIsContention() const {
  const std::string name = GetName();
  const size_t n = name.size();
  const auto digit = [](char c) { return c >= '0' && c <= '9'; };
  return n > 2 && name[n - 1] == ')' && digit(name[n - 2]) && digit(name[n - 3]) && name.find('(') != std::string::npos;
}

// Both tests are needed: Unlock clears the flag but leaves the id at -1.
bool TCloudModel::GetLockedByMe() const { return GetLocked() && GetLockID() == -1; }
bool TCloudModel::GetLockedByOther() const { return GetLocked() && !GetLockedByMe(); }
std::string TCloudModel::GetLockName1() const { return DoubleAmpersands(GetLockName()); }

std::string TCloudModel::GetLockCaption() const {
  if (!GetLocked()) return "Unlocked";
  return "Locked by " + (GetLockID() == -1 ? std::string("you") : GetLockName1());
}

std::string TCloudModel::GetFolderName() const {
  const TCloudFolder* folder = GetFolder();
  return folder ? folder->GetName() : std::string();
}

std::string TCloudModel::GetFolderDBName() const {
  const TCloudFolder* folder = GetFolder();
  return folder ? folder->GetDBName() : std::string();
}

int32_t TCloudModel::GetFarmID() const {
  const TCloudFarm* farm = GetFarm();
  return farm ? farm->GetID() : 0;
}

std::string TCloudModel::GetFarmName() const {
  const TCloudFarm* farm = GetFarm();
  return farm ? farm->GetName() : std::string();
}

float TCloudModel::GetFarmArea() const {
  const TCloudFarm* farm = GetFarm();
  return farm ? farm->GetEstArea() : 0.0f;
}

int32_t TCloudModel::GetFarmRole() const {
  const TCloudFarm* farm = GetFarm();
  return farm ? farm->GetUserRole() : 0;
}

int32_t TCloudModel::GetFarmPriceCode() const {
  const TCloudFarm* farm = GetFarm();
  return farm ? farm->GetPriceFileCode() : 0;
}

int32_t TCloudModel::GetFarmRegion() const {
  const TCloudFarm* farm = GetFarm();
  return farm ? farm->GetRegionID() : 0;
}

int32_t TCloudModel::GetFarmDistrict() const {
  const TCloudFarm* farm = GetFarm();
  return farm ? farm->GetDistrictID() : 0;
}

std::string TCloudModel::GetPseudoFileName() const {
  return std::to_string(GetID()) + "::" + GetFarmName() + " | " + GetName();
}

std::string TCloudModel::GetPseudoFileName1() const { return GetFarmName() + " | " + GetName(); }

std::string TCloudModel::GetLogName() const {
  return "[" + std::to_string(GetID()) + " | " + GetFarmName() + " | " + GetName() + "]";
}

void TCloudModel::LogLine(const std::string& ALine) const {
  if (TCloudConnect* connect = GetConnect()) connect->Log(ALine);
}

// On failure Created stays set, so the model still counts as one to be created. The farm's id goes
// into the path, so the model must already sit in a cloud farm.
bool TCloudModel::CreateOnServer() {
  TCloudConnect* connect = GetConnect();
  if (!connect || connect->Offline()) return false;
  const std::string body =
      TCloudXMLBody("Model").Value("IsMonitoring", ModelTrueFalse(GetIsMonitoring())).Text("ModelName", GetName()).Finish();
  LogLine(body);
  const bool ok = CloudCall(*connect, "application/xml", [&] {
    connect->Authenticate();
    connect->URL = "models/create-model/" + std::to_string(GetFarmID());
    TMemoryStream source(body), response;
    connect->Post2(source, response);
    if (!connect->OK()) return false;
    if (const auto id = NewIDFromLocation(connect->HeaderLines())) SetID(*id);
    // A success reply that leaves the model without a positive id is treated as a failure, because
    // the later calls name the model by that id. The message is set here, as the request itself
    // went through.
    if (GetID() <= 0) {
      connect->ErrMessage = "The service did not return the new model's id.";
      return false;
    }
    return true;
  });
  if (ok) SetCreated(false);
  return ok;
}

// Sends nothing and answers false when no change is pending, so false does not always mean a
// failed request.
bool TCloudModel::UploadMetadata() {
  TCloudConnect* connect = GetConnect();
  if (!connect || connect->Offline() || !GetModified() || GetID() == 0) return false;
  // The service knows holders by account id: for user 12 a lock id of -1 is sent as 12, and
  // another holder's id goes out as it is.
  const int32_t holder = GetLockID() == -1 ? connect->GetUserID() : GetLockID();
  // Must come before the body is built, which writes this date. A model being renamed or moved
  // passes here too, so a date before 1950 is replaced even when the lock did not change.
  if (FLockDate->Native().GetValue() < EncodeDate(1950, 1, 1)) FLockDate->SetToNow();
  // The whole set of fields is sent whichever flag caused the call. That is why one success may
  // clear all three flags below.
  const std::string body = TCloudXMLBody("Model")
                               .Element(FLockDate->TaggedXMLString("CheckedOutDate"))
                               .Value("CheckedOutUser", std::to_string(holder))
                               .Text("FolderName", GetFolderDBName())
                               .Value("IsMonitoring", ModelTrueFalse(GetIsMonitoring()))
                               .Value("Locked", ModelTrueFalse(GetLocked()))
                               .Value("ModelID", std::to_string(GetID()))
                               .Text("ModelName", GetName())
                               .Finish();
  const bool ok = CloudCall(*connect, "application/xml", [&] {
    connect->Authenticate();
    connect->URL = "models/update-model/";
    TMemoryStream source(body), response;
    connect->Post2(source, response);
    return connect->OK();
  });
  if (ok) {
    SetRenamed(false);
    SetMoved(false);
    SetLockChanged(false);
  }
  return ok;
}

bool TCloudModel::DeleteFromServer() {
  TCloudConnect* connect = GetConnect();
  if (!connect || connect->Offline()) return false;
  const bool ok = CloudCall(*connect, "application/xml", [&] {
    connect->Authenticate();
    connect->URL = "models/delete-model/" + std::to_string(GetID());
    TMemoryStream source, response;
    connect->Post2(source, response);
    return connect->OK();
  });
  if (ok) {
    // With the flag cleared the deletion is not sent a second time. The object itself stays in its
    // folder here; the next merge leaves it marked if the service no longer lists it.
    SetDeleted(false);
    TCloudFile* current = FFiles->GetCurrent();
    if (!current->GetFileName().empty()) current->ArchiveFile("deleted");
  }
  return ok;
}

// Handles its own exceptions and error dialog instead of going through CloudCall. AFarm is touched
// only after the transfer has succeeded, in TakeDownloadedFile.
bool TCloudModel::DownloadFile(TFarm& AFarm) {
  TCloudConnect* connect = GetConnect();
  if (!connect || connect->Offline() || GetID() == 0) return false;
  LogLine("Downloading File " + std::to_string(GetID()) + " " + GetFarmName() + ":" + GetName());
  TMemoryStream stream;
  bool ok = false;
  try {
    // This state belongs to the connection and outlives the call, so both settings are made afresh
    // before the request rather than taken from an earlier one.
    THttpClientState& state = connect->HTTP().State();
    state.FollowRedirects = true;
    state.ContentType.clear();
    connect->Authenticate();
    connect->URL = "files/" + std::to_string(GetID());
    ok = connect->Get2(stream) && connect->OK();
  } catch (const std::exception& e) {
    connect->ErrMessage = e.what();
    ok = false;
  }
  if (!ok) {
    connect->DisplayErrorMessage();
    return false;
  }
  return TakeDownloadedFile(stream, AFarm);
}

bool TCloudModel::TakeDownloadedFile(TMemoryStream& AReply, TFarm& AFarm) {
  try {
    // Reading has to start at the beginning, wherever the transfer left the position.
    AReply.SetPosition(0);
    AFarm.ReadStreamZipped(AReply);
  } catch (const std::exception& e) {
    // A reply that is no farm must not be cached as an empty one; the service is not at fault, so no dialog.
    LogLine("Downloaded file unreadable: " + GetLogName() + " " + e.what());
    return false;
  }
  // Reached only when the reply was read as a farm, so a failed read changes neither the link nor
  // the file entry.
  TCloudFile* current = FFiles->GetCurrent();
  AFarm.SetFileName(GetFarmName() + " | " + GetName());
  TCloudInfo& link = AFarm.GetCloud();
  link.SetIsCloud(true);
  link.SetFarmID(GetFarmID());
  link.SetModelID(GetID());
  link.SetIsMonitoring(GetIsMonitoring());
  // Month and status come from the manifest's entry and go into the farm; the notes and the
  // long-term flag below go the other way, from the farm just read into the entry.
  link.SetMonthCode(current->GetMonthCode());
  link.SetStatus(static_cast<uint8_t>(current->GetStatusID()));
  // The link holds a plain pointer to this model, which is why the destructor makes links forget
  // it.
  link.SetModel(this);
  if (TCalendar* cal = AFarm.GetCal()) cal->UpdateCurrentMonth(current->GetMonthCode());
  const TNoteList& notes = AFarm.GetNotes();
  current->SetNoteContent(notes.LastNote());
  current->SetNoteHeader(notes.LastHdr());
  current->GetNoteDate().SetValue(notes.LastDateUTC13());
  current->SetLongTerm(AFarm.GetLongTerm());
  // Comes last, so that the settings made above do not leave a freshly downloaded farm counted as
  // changed.
  AFarm.SetSaved(true);
  return true;
}

void TCloudModel::DownloadIfNeeded() {
  TCloudFile* current = FFiles->GetCurrent();
  // Either reason is enough: the service's date differs from the cached version's, or there is no
  // cached file at all.
  if (!FServerDate->Changed() && !current->GetNoFile()) return;
  LogLine("Downloading on Demand");
  TBusyCursorGuard busy;
  std::unique_ptr<TCloudSyncProgress> dialog = MakeCloudSyncProgress();
  if (dialog) {
    dialog->SetBarVisible(false);
    dialog->SetText("Downloading File...");
    dialog->Show();
  }
  // Lets the dialog be drawn before the download, which keeps this thread busy until it returns.
  GetProgressDisplay().ProcessEvents();
  // Shared by the normal and the exception exit, and does nothing when no dialog was made.
  const auto close = [&] {
    if (dialog) dialog->Close();
  };
  try {
    // The farm is a temporary one that serves to fill the cache; it is gone at the end of this
    // block, before the dialog closes.
    TFarmData scratch(nullptr);
    TFarm& farm = scratch.AddFarm();
    // The dates are brought up to date only if both the download and the caching worked. After a
    // failure they still differ, so the next call tries again.
    if (DownloadFile(farm) && current->SaveToCache(farm, false)) {
      current->GetFileDate().Update();
      FServerDate->Update();
    }
  } catch (...) {
    close();
    throw;
  }
  close();
}

void TCloudModel::UpdateFarmFromDataLinker(TFarm& AFarm) {
  if (!NeedsUpdate) return;
  // Cleared before the lock is looked at, so the update is offered once per opening; a model no
  // longer locked by then drops it.
  NeedsUpdate = false;
  if (GetLocked()) FFiles->GetCurrent()->UpdatePrices(AFarm);
}

// A read-only session (a second window while another runs) edits nothing, so it neither takes a lock nor lets go
// of one: the lock it sees is the other window's, held for the same account.
void TCloudModel::Lock() {
  // Any existing lock stops this, another user's included, so a caller that needs the lock should
  // ask GetLockedByMe afterwards.
  if (GetLocked() || TFarm::GetReadOnlySession()) return;
  SetLocked(true);
  SetLockName("me");
  SetLockID(-1);
  FLockDate->SetToNow();
  // UploadMetadata sends nothing unless a change flag is set, so this must come first. Its result
  // is not used: when offline or refused, the flag stays set, the lock stands locally and CopyLock
  // keeps a merge from overwriting it.
  SetLockChanged(true);
  UploadMetadata();
}

void TCloudModel::Unlock() {
  if (!GetLocked() || TFarm::GetReadOnlySession()) return;
  // Holder and date are left as they were; the service is told of the release by the Locked value
  // alone.
  SetLocked(false);
  SetLockChanged(true);
  UploadMetadata();
}

void TCloudModel::Rename(const std::string& AName) {
  // Compares with the displayed name, so giving "Monitoring" to a monitoring model stored as
  // "Actual" changes nothing and sets no flag.
  if (GetName() == AName) return;
  SetName(AName);
  SetRenamed(true);
}

// Only marks the model; DeleteFromServer does the deletion and clears the mark.
void TCloudModel::Delete() { SetDeleted(true); }

// Reaches across all folders of this model's farm, and clears the folders' own selection too.
// Models of other farms keep theirs.
void TCloudModel::SelectExclusively() {
  TCloudFarm* farm = GetFarm();
  if (!farm) return;
  TCloudFolderList& folders = farm->GetFolders();
  for (int f = 0; f < folders.GetCount(); ++f) {
    TCloudFolder* folder = folders.GetFolder(f);
    folder->SetSelected(false);
    TCloudModelList& models = folder->GetModels();
    // One pass both clears the others and sets this one, so no separate step is needed for the
    // model itself.
    for (int m = 0; m < models.GetCount(); ++m) models.GetModel(m)->SetSelected(models.GetModel(m) == this);
  }
}

// Searches the displayed name, ignoring case for a to z: "mon" finds a monitoring model stored as
// "Actual". An empty text matches any model.
bool TCloudModel::FilterMatch(const std::string& AText) const {
  return AText.empty() || UpperModelText(GetName()).find(UpperModelText(AText)) != std::string::npos;
}

void TCloudModel::LogActivity(int32_t ACode) {
  if (TCloudData* data = GetData()) data->GetActivities().Log(ACode, GetID());
}

// Own children follow the inherited ones, so the inherited count is taken off first. An index
// outside 0 to 16 after that goes to the base class with its original value.
TUndoObject* TCloudModel::GetChild(int AIndex) const {
  switch (AIndex - TUndoObject::GetChildCount()) {
    case 0: return FID.get();
    case 1: return FName.get();
    case 2: return FIsMonitoring.get();
    case 3: return FReadOnly.get();
    case 4: return FCreated.get();
    case 5: return FDeleted.get();
    case 6: return FRenamed.get();
    case 7: return FMoved.get();
    case 8: return FLockChanged.get();
    case 9: return FFiles.get();
    case 10: return FNewStatus.get();
    case 11: return FLockDate.get();
    case 12: return FLockName.get();
    case 13: return FLockID.get();
    case 14: return FLocked.get();
    case 15: return FServerDate.get();
    case 16: return FSelected.get();
    default: return TUndoObject::GetChild(AIndex);
  }
}

std::string TCloudModel::GetChildName(int AIndex) const {
  const int own = AIndex - TUndoObject::GetChildCount();
  return own >= 0 && own < kChildren ? kModelChildNames[own] : TUndoObject::GetChildName(AIndex);
}

// The children are read one after another with no tag or count between them, so the order and
// number must equal those in WriteStream; otherwise each later field would be read from the wrong
// place. The selection is not part of the record and keeps its value.
void TCloudModel::ReadStream(TMemoryStream& AStream) {
  for (int i = 0; i < kLegacyChildren; ++i) GetChild(TUndoObject::GetChildCount() + i)->ReadStream(AStream);
}

void TCloudModel::WriteStream(TMemoryStream& AStream) const {
  for (int i = 0; i < kLegacyChildren; ++i) GetChild(TUndoObject::GetChildCount() + i)->WriteStream(AStream);
}

int32_t LinkedModelRole(const TCloudInfo& ALink) {
  const TCloudModel* model = ALink.GetModel();
  return model ? model->GetFarmRole() : 0;
}

std::string LinkedModelRoleName(const TCloudInfo& ALink) {
  const int32_t role = LinkedModelRole(ALink);
  // The range is checked before RoleText is asked, so the 0 that stands for a link without a model
  // gives an empty name.
  return role >= 1 && role <= 6 ? TCloudFarm::RoleText(role) : std::string();
}

// Goes through Unlock, so a read-only session or a model that is not locked changes and sends
// nothing.
void UnlockLinkedModel(const TCloudInfo& ALink) {
  if (TCloudModel* model = ALink.GetModel()) model->Unlock();
}
