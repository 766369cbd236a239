/*
 * Keeps the local picture of the user's cloud farms and stores it as a manifest in two forms, a
 * zipped index and a plain legacy stream. LoadFromManifest tries the index first and falls back to
 * the legacy file; SaveToManifest writes both. Both forms share the child objects, and
 * FReadingIndex decides whether a legacy stream that fails to read throws to the caller or is
 * dealt with on the spot. When nothing can be read, LegacyReadFailed either tells the user
 * (offline) or starts a fresh cache (online).
 */
#include "cloud/cloud_data.h"

#include "cloud/cloud_banner.h"
#include "cloud/cloud_cover.h"
#include "cloud/cloud_paddock.h"
#include "cloud/cloud_help.h"
#include "cloud/cloud_update.h"

#include <exception>
#include <filesystem>
#include <system_error>

#include "cloud/cloud_activity_list.h"
#include "cloud/cloud_cache.h"
#include "cloud/cloud_call.h"
#include "cloud/cloud_connect.h"
#include "cloud/cloud_farm.h"
#include "cloud/cloud_farm_list.h"
#include "cloud/cloud_folder.h"
#include "cloud/cloud_folder_list.h"
#include "cloud/cloud_model.h"
#include "cloud/cloud_model_list.h"
#include "cloud/cloud_price_list.h"
#include "cloud/cloud_record_list.h"
#include "cloud/cloud_sync_progress.h"
#include "cloud/cloud_text.h"
#include "cloud/manifest_version.h"
#include "common/app/feature_set.h"
#include "common/persist/atomic_save.h"
#include "common/persist/memory_stream.h"
#include "common/persist/undo_boolean.h"
#include "common/persist/undo_date_time.h"
#include "common/persist/undo_string.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "platform/clock/clock.h"
#include "platform/prompt/message_prompt.h"

namespace {

// The order must match the cases of GetChild, since GetChildName uses the same index into this
// table.
const char* const kDataChildNames[TCloudData::kChildren] = {"Connect", "UserName", "UserCompany", "SavedDate",
                                                            "HideInactive", "Farms", "Prices", "Activities", "Cache"};

// The first stream versions that hold each part. ReadLegacy compares against them and fills in or
// skips what an older stream lacks.
constexpr uint16_t kHideInactiveFrom = 1001;
constexpr uint16_t kNewPricesFrom = 1006;
constexpr uint16_t kActivitiesFrom = 1007;

// The overload with an error code answers false when the path cannot be examined, where the other
// would throw; LoadFromManifest calls this outside its try block.
bool ManifestFileExists(const std::string& APath) {
  std::error_code error;
  return std::filesystem::is_regular_file(APath, error);
}

}  // namespace

// Members are built in the order the class declares them, not the order written here. FConnect
// must stay declared before the paddock, cover, help, update and banner objects, which take a
// reference to it; they are then also destroyed before it.
TCloudData::TCloudData(TUndoObject* AParent, bool AIsDairy)
    : TUndoObject(AParent),
      FActivities(std::make_unique<TCloudActivityList>(this)),
      FCache(std::make_unique<TCloudCache>(this)),
      FConnect(std::make_unique<TCloudConnect>(this)),
      FRecords(std::make_unique<TCloudRecordList>(AIsDairy)),
      FFarms(std::make_unique<TCloudFarmList>(this)),
      FPrices(std::make_unique<TCloudPriceList>(this)),
      FUserName(std::make_unique<TUndoString>(this)),
      FUserCompany(std::make_unique<TUndoString>(this)),
      FSavedDate(std::make_unique<TUndoDateTime>(this)),
      FHideInactive(std::make_unique<TUndoBoolean>(this)),
      FIsDairy(AIsDairy),
      FPaddocks(std::make_unique<TCloudPaddockList>(*FConnect)),
      FCovers(std::make_unique<TCloudCoverList>(*FConnect)),
      FHelp(std::make_unique<cloud::TCloudHelp>(*FConnect)),
      FUpdates(std::make_unique<cloud::TCloudUpdate>(*FConnect)),
      FBanner(std::make_unique<TCloudBanner>(*FConnect)) {
  // A plain pointer without ownership. FConnect is declared before FRecords, so it is still alive
  // when the records are destroyed.
  FRecords->Connect = FConnect.get();
}

// Defined here because the header only forward-declares the member types, and unique_ptr needs
// them complete to delete them.
TCloudData::~TCloudData() = default;

std::string TCloudData::GetUserName() const { return FUserName->GetValue(); }
void TCloudData::SetUserName(const std::string& AValue) { FUserName->SetValue(AValue); }
std::string TCloudData::GetUserCompany() const { return StripAsterisks(FUserCompany->GetValue()); }
void TCloudData::SetUserCompany(const std::string& AValue) { FUserCompany->SetValue(AValue); }
std::string TCloudData::GetStoredUserCompany() const { return FUserCompany->GetValue(); }
bool TCloudData::GetHideInactive() const { return FHideInactive->GetValue(); }
void TCloudData::SetHideInactive(bool AValue) { FHideInactive->SetValue(AValue); }

std::string TCloudData::GetUserDisplayName() const { return DoubleAmpersands(GetUserName()); }

std::string TCloudData::GetUserInitials() const { return InitialsOf(GetUserName()); }

// The asterisks go before the blanks, and one at most from each end: "* Acme *" gives "Acme" and
// "**Acme" gives "*Acme". In " *Acme" the blank comes first, so the asterisk stays. A lone "*"
// gives an empty text, which is why emptiness is tested again before the second removal.
std::string TCloudData::StripAsterisks(const std::string& AText) {
  std::string text = AText;
  if (!text.empty() && text.front() == '*') text.erase(0, 1);
  if (!text.empty() && text.back() == '*') text.pop_back();
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return std::string();
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

TCloudFarm* TCloudData::GetSelFarm() const { return FFarms->FirstSelected(); }

// Searches the folders of the selected farm in list order; the first folder holding a selected
// model decides.
TCloudModel* TCloudData::GetSelModel() const {
  const TCloudFarm* farm = GetSelFarm();
  if (!farm) return nullptr;
  const TCloudFolderList& folders = farm->GetFolders();
  for (int i = 0; i < folders.GetCount(); ++i)
    if (TCloudModel* model = folders.GetFolder(i)->GetModels().FirstSelected()) return model;
  return nullptr;
}

// A folder selected directly wins; otherwise the folder of the selected model counts as selected.
TCloudFolder* TCloudData::GetSelFolder() const {
  const TCloudFarm* farm = GetSelFarm();
  if (!farm) return nullptr;
  if (TCloudFolder* folder = farm->GetFolders().FirstSelected()) return folder;
  const TCloudModel* model = GetSelModel();
  return model ? model->GetFolder() : nullptr;
}

bool TCloudData::GetOffline() const { return FConnect->Offline(); }

bool TCloudData::GetAwaitingSignIn() const { return FConnect->OfflineOnlyForSignIn(); }

int32_t TCloudData::GetUserID() const { return FConnect->GetUserID(); }

bool TCloudData::GetDiagnostic() const {
  const TFarmData* set = FindFarmData();
  return set && set->GetFeatures().Diagnostic().GetActive();
}

bool TCloudData::GetTrainingFeature() {
  const TFarmData* set = FindFarmData();
  return set && set->GetFeatures().Training().GetActive();
}

std::string TCloudData::GetManifestFilePath(bool AOld) const {
  return FCache->Dir() + "/" + (AOld ? kLegacyFile : kIndexFile);
}

std::string TCloudData::GetManifestBackupPath(bool AOld) const {
  return FCache->ArchiveDir() + "/" + (AOld ? kLegacyFile : kIndexFile);
}

// Offline, whatever the children had read before the error is kept; online, the farms and price
// files are dropped along with the cache.
void TCloudData::LegacyReadFailed() {
  if (FConnect->Offline()) GetMessagePrompt().Show(kStreamReadMessage, TPromptKind::Error, {});
  else ResetCache();
}

// A true result does not prove that the stream was read in full: ReadStream deals with its own
// errors while FReadingIndex is off. False covers failures raised outside that handling.
bool TCloudData::LoadLegacyFile(const std::string& APath) {
  try {
    LoadFromFile(APath);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

void TCloudData::LoadFromManifest() {
  FFarms->ClearWithoutUndo();
  const std::string index = GetManifestFilePath(false);
  const std::string legacy = GetManifestFilePath(true);
  if (ManifestFileExists(index)) {
    bool read = false;
    try {
      // A legacy stream met inside "index.dat" raises its error here, so the legacy file gets its turn.
      FReadingIndex = true;
      LoadFromFile(index);
      read = true;
    } catch (const std::exception&) {
    }
    // The flag must be down before the legacy file is tried; otherwise ReadStream would let that
    // file's errors pass instead of handling them through LegacyReadFailed.
    FReadingIndex = false;
    if (!read) {
      // Farms read before the index failed are dropped so that they cannot mix with those of the
      // legacy file. A missing legacy file counts as a failed read here, whereas finding neither
      // file at all simply leaves an empty farm list.
      FFarms->ClearWithoutUndo();
      if (!ManifestFileExists(legacy) || !LoadLegacyFile(legacy)) LegacyReadFailed();
    }
  } else if (ManifestFileExists(legacy)) {
    if (!LoadLegacyFile(legacy)) LegacyReadFailed();
  }
  FFarms->Sort();
  FFarms->UpdateFileStatus();
}

void TCloudData::SaveToManifest() {
  if (TFarm::GetReadOnlySession()) return;
  // Set before either form is written, so all four files carry the same saved date.
  FSavedDate->SetValue(GetClock().Now());
  std::error_code error;
  // An error here is not examined; if the folder is still missing, the writes that follow fail.
  std::filesystem::create_directories(FCache->ArchiveDir(), error);
  // Each form is made once and written to both of its files, each replaced whole as SaveToFile and SaveToZipFile2
  // replace theirs; the archive copy goes first.
  TMemoryStream legacy;
  WriteStream(legacy);
  WriteFileAtomically(GetManifestBackupPath(true), legacy);
  WriteFileAtomically(GetManifestFilePath(true), legacy);
  // The index is written after the legacy form, and its live copy last of all. A write that throws
  // earlier leaves the old "index.dat", the file LoadFromManifest prefers, in place.
  TMemoryStream zipped;
  WriteStreamZipped2(zipped);
  WriteFileAtomically(GetManifestBackupPath(false), zipped);
  WriteFileAtomically(GetManifestFilePath(false), zipped);
}

// Only the cache, farms and price files are affected; the connection, user name, company and
// activity counters keep their values.
void TCloudData::ResetCache() {
  FCache->Reset();
  FFarms->ClearWithoutUndo();
  FPrices->Reset();
}

void TCloudData::UpdateUserCompany() {
  if (FConnect->Offline()) return;
  std::string reply;
  const bool ok = CloudCall(
      *FConnect, "text/plain",
      [&] {
        FConnect->Authenticate();
        FConnect->URL = "users/companyname";
        return FConnect->Get1(reply) && FConnect->OK();
      },
      "text/plain");
  // A failed call or an empty reply keeps the company text already stored.
  if (ok && !reply.empty()) SetUserCompany(StripAsterisks(reply));
}

// Inherited children come first, so the base count is subtracted to reach the own ids. An index
// outside 0 to 8 falls to the base class with its original number.
TUndoObject* TCloudData::GetChild(int AIndex) const {
  switch (AIndex - TUndoObject::GetChildCount()) {
    case 0: return FConnect.get();
    case 1: return FUserName.get();
    case 2: return FUserCompany.get();
    case 3: return FSavedDate.get();
    case 4: return FHideInactive.get();
    case 5: return FFarms.get();
    case 6: return FPrices.get();
    case 7: return FActivities.get();
    case 8: return FCache.get();
    default: return TUndoObject::GetChild(AIndex);
  }
}

std::string TCloudData::GetChildName(int AIndex) const {
  const int own = AIndex - TUndoObject::GetChildCount();
  return own >= 0 && own < kChildren ? kDataChildNames[own] : TUndoObject::GetChildName(AIndex);
}

// The stream carries no field names, so this order must mirror WriteStream exactly. The user's
// company is not part of it and keeps its value.
void TCloudData::ReadLegacy(TMemoryStream& AStream) {
  const uint16_t version = AStream.ReadUInt16();
  // Publishes the version for the duration of the read; TCloudFarm::ReadStream fetches it through
  // GetManifestVersion to decide which fields are present.
  const TManifestVersionGuard guard(version);
  FConnect->ReadStream(AStream);
  FUserName->ReadStream(AStream);
  FSavedDate->ReadStream(AStream);
  if (version >= kHideInactiveFrom) FHideInactive->ReadStream(AStream);
  else FHideInactive->SetValue(true);
  FFarms->ReadStream(AStream);
  if (version >= kNewPricesFrom) FPrices->ReadStream(AStream);
  else FPrices->ReadStreamOld(AStream);
  // Streams older than this end after the prices, so the cache check below is not made for them: a
  // version 1006 stream leaves FActivities and FCache as they were.
  if (version < kActivitiesFrom) return;
  FActivities->ReadStream(AStream);
  FCache->ReadStream(AStream);
  // A manifest copied from another user's or machine's cache describes files this cache does not hold.
  if (!FCache->Valid() && !GetTrainingFeature()) ResetCache();
}

// While the index is being read, errors must reach LoadFromManifest, which then tries the legacy
// file. In every other case they end here.
void TCloudData::ReadStream(TMemoryStream& AStream) {
  if (FReadingIndex) {
    ReadLegacy(AStream);
    return;
  }
  try {
    ReadLegacy(AStream);
  } catch (const std::exception&) {
    LegacyReadFailed();
  }
}

// Writes every block without conditions, because the version word put first is above all the
// thresholds ReadLegacy tests. A change of layout needs a new version number and a matching branch
// there.
void TCloudData::WriteStream(TMemoryStream& AStream) const {
  AStream.WriteUInt16(kLegacyVersion);
  FConnect->WriteStream(AStream);
  FUserName->WriteStream(AStream);
  FSavedDate->WriteStream(AStream);
  FHideInactive->WriteStream(AStream);
  FFarms->WriteStream(AStream);
  FPrices->WriteStream(AStream);
  FActivities->WriteStream(AStream);
  FCache->WriteStream(AStream);
}
