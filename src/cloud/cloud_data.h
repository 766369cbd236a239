#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "cloud/cloud_cache_owner.h"
#include "common/app/cloud_status.h"
#include "common/persist/undo_date_time.h"
#include "common/persist/undo_object.h"

namespace cloud {
class TCloudHelp;
class TCloudUpdate;
}  // namespace cloud

class TCloudActivityList;
class TCloudBanner;
class TCloudCoverList;
class TCloudPaddockList;
class TCloudCache;
class TCloudConnect;
class TCloudFarm;
class TCloudFarmList;
class TCloudFolder;
class TCloudModel;
class TCloudPriceList;
class TCloudRecordList;
class TCloudSyncProgress;
class TFarm;
class TUndoBoolean;
class TUndoString;

// The root of what the program knows locally of the user's cloud farms, kept on disk as the manifest: the connection,
// the user's name and company, the farms with their folders, models and file versions, the price files, the activity
// counters and the cache folder. The global set of open farms makes one (no owner, not dairy) and installs it as the
// program's cloud status; other instances are temporaries. Owns every member; the server listing of a merge
// (Records) is not stored.
//
// Children, ids 0-8: "Connect", "UserName", "UserCompany", "SavedDate" (local), "HideInactive", "Farms", "Prices",
// "Activities", "Cache".
//
// The manifest files in the cache folder, copies in its "Archive": "index.dat" (a zip container whose entry "data"
// holds 54 45 04 03 and the tagged stream) and "284630943651" (the legacy stream, plain). The legacy stream: the
// version word 1007, then Connect, UserName, SavedDate, HideInactive, Farms, Prices, Activities, Cache (no
// UserCompany). Older versions read: below 1001 no HideInactive (true), below 1006 the old price form, below 1007
// nothing after the prices. The version read is the manifest version (GetManifestVersion) while the children read,
// and the earlier one comes back after, also on failure.
//
// A legacy read never throws: after a 1007 stream whose cache names another folder (and is not portable) the cache is
// reset unless the Training switch is on; on a read error, offline, the user is told "Stream read error - please
// connect to the internet and restart Tovrel." and what was read stays; online the cache is reset.
class TCloudData : public TUndoObject, public TCloudStatus, public TCloudCacheOwner {
  UNDO_CLASS(TCloudData, TUndoObject)
public:
  static constexpr int kChildren = 9;
  static constexpr uint16_t kLegacyVersion = 1007;
  static constexpr const char* kIndexFile = "index.dat";
  static constexpr const char* kLegacyFile = "284630943651";
  static constexpr const char* kStreamReadMessage =
      "Stream read error - please connect to the internet and restart Tovrel.";

  TCloudData(TUndoObject* AParent, bool AIsDairy);
  ~TCloudData() override;

  TCloudActivityList& GetActivities() const { return *FActivities; }
  TCloudCache& GetCache() const { return *FCache; }
  TCloudConnect* GetConnect() const override { return FConnect.get(); }
  TCloudRecordList& GetRecords() const { return *FRecords; }
  TCloudFarmList& GetFarms() const { return *FFarms; }
  TCloudPriceList& GetPrices() const { return *FPrices; }
  // The relayed paddocks and observations, the help sets, the update service and the news banner: made after the
  // other members, never stored.
  TCloudPaddockList& GetPaddocks() const { return *FPaddocks; }
  TCloudCoverList& GetCovers() const { return *FCovers; }
  cloud::TCloudHelp& GetHelp() const { return *FHelp; }
  cloud::TCloudUpdate& GetUpdates() const { return *FUpdates; }
  TCloudBanner& GetBanner() const { return *FBanner; }
  bool GetIsDairy() const { return FIsDairy; }

  std::string GetUserName() const override;
  void SetUserName(const std::string& AValue);
  // The stored company text after StripAsterisks.
  std::string GetUserCompany() const;
  void SetUserCompany(const std::string& AValue);
  std::string GetStoredUserCompany() const;
  TUndoDate& GetSavedDate() const { return *FSavedDate; }
  bool GetHideInactive() const;
  void SetHideInactive(bool AValue);
  double GetLastSync() const { return FLastSync; }
  void SetLastSync(double AValue) { FLastSync = AValue; }
  bool GetSyncInProgress() const { return FSyncInProgress; }
  void SetSyncInProgress(bool AValue) { FSyncInProgress = AValue; }

  // Caption texts: "&" doubled; the first character and each one after a space.
  std::string GetUserDisplayName() const;
  std::string GetUserInitials() const;
  // One leading and one trailing "*" dropped, then blanks at both ends.
  static std::string StripAsterisks(const std::string& AText);

  TCloudFarm* GetSelFarm() const;
  TCloudFolder* GetSelFolder() const;
  TCloudModel* GetSelModel() const;
  bool GetAnySelFarm() const { return GetSelFarm() != nullptr; }
  bool GetAnySelFolder() const { return GetSelFolder() != nullptr; }
  bool GetAnySelModel() const { return GetSelModel() != nullptr; }

  // The cloud status and the cache's owner: the connection's state and the global set's Diagnostic switch.
  bool GetOffline() const override;
  bool GetAwaitingSignIn() const override;
  int32_t GetUserID() const override;
  bool GetDiagnostic() const override;
  // The global set's Training switch (off without a set).
  static bool GetTrainingFeature();

  // "index.dat" (AOld false) or the legacy file, in the cache folder or in its archive.
  std::string GetManifestFilePath(bool AOld) const;
  std::string GetManifestBackupPath(bool AOld) const;
  // Replaces the farm tree from the manifest files ("index.dat" first, then the legacy file; an "index.dat" that
  // cannot be read falls back to the legacy file), then sorts the farms and lowers stored file states above 9.
  // Errors never reach the caller.
  void LoadFromManifest();
  // Writes the legacy form and then the zip form, archive copies first; nothing in a read-only session. Write
  // failures are TWriteError.
  void SaveToManifest();
  // A fresh cache folder (the old one moved aside), no farms, every price file forgotten. Nothing is written.
  void ResetCache();
  // GET "users/companyname" (text/plain): a non-empty reply becomes the company text.
  void UpdateUserCompany();

  // The one entry of the rest of the program: brings the manifest and the service into step (SynchroniseRemote when
  // online; SynchroniseLocal in a read-only session, which never saves), saves the manifest and reselects the farms by
  // name (letter case ignored). A call while a run is going returns at once. An error raised by a run skips the
  // reselection and the save and reaches the caller.
  void Synchronise(bool AAlways, bool ADownloadAll, bool AShowDialog);
  // The online run: counters, listing and merge (full runs only: Always, or 10 seconds after the last), then the
  // pushes, price files, downloads and uploads. True when the listing was read (or not needed).
  bool SynchroniseRemote(bool AAlways, bool ADownloadAll, bool AShowDialog);
  // The read-only session: merges the manifest the main session saved for the same user and database when it was
  // saved later. Always false.
  bool SynchroniseLocal();
  // The service's listing into Records: false offline or when it fails; an empty listing needs the user's details.
  bool LoadRecordsFromServer();
  // Merges Records into the manifest and empties it (local changes still to send win). Always true.
  bool UpdateFromRecords();
  // Merges another manifest (the main session's) into this one.
  void UpdateFromManifest(TCloudData& ASource);

  void CreateFarms();
  void CreateModels();
  void UploadMetadata();
  void DeactivateFarmsOnServer();
  void DeleteModelsFromServerAndList();
  void UpdatePriceFiles();
  void DownloadFiles(bool AIncludeNonContention);
  void UploadFiles();

  // The progress dialog of the running synchronisation, or none.
  TCloudSyncProgress* GetDialog() const { return FDialog.get(); }

  int GetChildCount() const override { return TUndoObject::GetChildCount() + kChildren; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;

private:
  void ReadLegacy(TMemoryStream& AStream);
  // What a legacy manifest that cannot be read leaves: the message offline, a fresh cache online.
  void LegacyReadFailed();
  // Reads the legacy file; false when it fails in a form the legacy reader does not catch itself.
  bool LoadLegacyFile(const std::string& APath);

  std::unique_ptr<TCloudActivityList> FActivities;
  std::unique_ptr<TCloudCache> FCache;
  std::unique_ptr<TCloudConnect> FConnect;
  std::unique_ptr<TCloudRecordList> FRecords;
  std::unique_ptr<TCloudFarmList> FFarms;
  std::unique_ptr<TCloudPriceList> FPrices;
  std::unique_ptr<TUndoString> FUserName;
  std::unique_ptr<TUndoString> FUserCompany;
  std::unique_ptr<TUndoDateTime> FSavedDate;
  std::unique_ptr<TUndoBoolean> FHideInactive;
  bool FIsDairy;
  double FLastSync = 0;
  bool FSyncInProgress = false;
  bool FReadingIndex = false;
  std::unique_ptr<TCloudSyncProgress> FDialog;
  std::unique_ptr<TCloudPaddockList> FPaddocks;
  std::unique_ptr<TCloudCoverList> FCovers;
  std::unique_ptr<cloud::TCloudHelp> FHelp;
  std::unique_ptr<cloud::TCloudUpdate> FUpdates;
  std::unique_ptr<TCloudBanner> FBanner;

  // The synchronisation's helpers: the next bar position of a counted step; pending window events let through.
  void Advance(int& APosition);
  void LetEventsThrough();
  void CloseDialog();
  // A counted step: with work, the dialog shows Text with a bar of ACount positions, then AStep runs.
  void CountedStep(int ACount, bool AShowDialog, const char* AText, void (TCloudData::*AStep)());
  // The contention copy of AModel: ALocal (the cached local version) kept as a new model of the same folder.
  void MakeContentionCopy(TCloudModel& AModel, TFarm& ALocal);  // a legacy stream inside "index.dat" lets its error pass
};
