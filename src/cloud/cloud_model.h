#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "common/persist/undo_object.h"

class TCloudConnect;
class TCloudData;
class TCloudFarm;
class TCloudFileList;
class TCloudInfo;
class TCloudFolder;
class TFarm;
class TSyncDate;
class TUndoBoolean;
class TUndoByte;
class TUndoDate13;
class TUndoInteger;
class TUndoString;

// One farm file kept by the cloud service (item of a folder's TCloudModelList): the monitoring file of a farm, a plan,
// a scenario or a contention copy. It holds the model's service id and name, the local changes still to send (flags
// the synchronisation sends and clears; a failed send leaves them set), the service's lock and its modification
// stamps, and the versions of its file. Folder, cloud farm and manifest root are found up the owner chain; what an
// open cloud file asks of its farm (id, name, area, role, region, price-file code) is answered from the cloud farm.
//
// Children, ids 0-16: "ID", "Name", "IsMonitoring", "ReadOnly", "Created", "Deleted", "Renamed", "Moved",
// "LockChanged", "Files", "NewStatus", "LockDate", "LockName", "LockID" (-1: this user holds the lock), "Locked",
// "ServerDate" (TSyncDate: Source the service's date of the model, Current that of the cached version), "Selected".
// The legacy record holds ids 0-15 in that order; "Selected" is in no legacy form.
//
// The service calls follow the connection's order: nothing (false) in training mode or offline; Authenticate; path;
// send; OK; a failed call shows the connection's error dialog once, which takes the session offline.
class TCloudModel : public TUndoObject {
  UNDO_CLASS(TCloudModel, TUndoObject)
public:
  static constexpr int kChildren = 17;
  static constexpr int kLegacyChildren = 16;

  explicit TCloudModel(TUndoObject* AParent);
  ~TCloudModel() override;

  int32_t GetID() const;
  void SetID(int32_t AValue);
  // The stored name, but "Monitoring" for a monitoring model stored as "Actual".
  std::string GetName() const;
  std::string GetStoredName() const;
  void SetName(const std::string& AValue);
  bool GetIsMonitoring() const;
  void SetIsMonitoring(bool AValue);
  bool GetReadOnly() const;
  bool GetCreated() const;
  void SetCreated(bool AValue);
  bool GetDeleted() const;
  void SetDeleted(bool AValue);
  bool GetRenamed() const;
  void SetRenamed(bool AValue);
  bool GetMoved() const;
  void SetMoved(bool AValue);
  bool GetLockChanged() const;
  void SetLockChanged(bool AValue);
  TCloudFileList& GetFiles() const { return *FFiles; }
  uint8_t GetNewStatus() const;
  TUndoDate13& GetLockDate() const { return *FLockDate; }
  std::string GetLockName() const;
  void SetLockName(const std::string& AValue);
  int32_t GetLockID() const;
  void SetLockID(int32_t AValue);
  bool GetLocked() const;
  void SetLocked(bool AValue);
  TSyncDate& GetServerDate() const { return *FServerDate; }
  // False when deleted or not visible, else the stored flag.
  bool GetSelected() const;
  void SetSelected(bool AValue);

  // Not stored. Marked: the merge's work flag. Visible: shown by the cloud dialog. NeedsUpdate: opened locked, its
  // farm's prices still to be brought up to date.
  bool Marked = false;
  bool Visible = true;
  bool NeedsUpdate = false;

  TCloudData* GetData() const;
  TCloudFolder* GetFolder() const;
  TCloudFarm* GetFarm() const;
  TCloudConnect* GetConnect() const;

  bool GetCanDelete() const;
  bool GetModified() const;
  // A contention copy: the name ends in two digits and ")" and holds a "(".
  bool GetIsContention() const;
  bool GetLockedByMe() const;
  bool GetLockedByOther() const;
  std::string GetLockName1() const;
  std::string GetLockCaption() const;
  std::string GetFolderName() const;
  std::string GetFolderDBName() const;
  int32_t GetFarmID() const;
  std::string GetFarmName() const;
  float GetFarmArea() const;  // ha
  int32_t GetFarmRole() const;
  int32_t GetFarmPriceCode() const;
  int32_t GetFarmRegion() const;
  int32_t GetFarmDistrict() const;
  std::string GetPseudoFileName() const;   // "77::Hill | Plan"
  std::string GetPseudoFileName1() const;  // "Hill | Plan"
  std::string GetLogName() const;          // "[77 | Hill | Plan]"

  // POST "models/create-model/<farm id>"; the id comes from the reply's "Location:" lines. True when the service
  // answered success with an id; Created is then cleared.
  bool CreateOnServer();
  // POST "models/update-model/" with name, folder, monitoring flag and lock, when Modified and the model has an id;
  // clears Renamed, Moved and LockChanged on success.
  bool UploadMetadata();
  // POST "models/delete-model/<id>"; on success clears Deleted and archives the current version's copy as "deleted".
  bool DeleteFromServer();
  // GET "files/<id>" into AFarm, which then is this model's file: its name, cloud link, month and last note. A reply
  // that does not read as a farm answers false, links nothing and is logged; no dialog.
  bool DownloadFile(TFarm& AFarm);
  // The reading step of DownloadFile: the reply (a zip container whose first entry holds the farm, or the bare
  // stream) into AFarm, which is then linked to this model. False, logged, when the reply does not read as a farm.
  bool TakeDownloadedFile(TMemoryStream& AReply, TFarm& AFarm);
  // Downloads and caches the current version when the service has a newer one or none is cached, under a progress
  // dialog reading "Downloading File..." (when a dialog factory is installed).
  void DownloadIfNeeded();
  // Opened locked (NeedsUpdate): the flag is cleared and a locked model brings AFarm's prices up to date.
  void UpdateFarmFromDataLinker(TFarm& AFarm);
  void Lock();
  void Unlock();
  void Rename(const std::string& AName);
  void Delete();
  void SelectExclusively();
  bool FilterMatch(const std::string& AText) const;
  void LogActivity(int32_t ACode);

  int GetChildCount() const override { return TUndoObject::GetChildCount() + kChildren; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;

private:
  void LogLine(const std::string& ALine) const;

  std::unique_ptr<TUndoInteger> FID;
  std::unique_ptr<TUndoString> FName;
  std::unique_ptr<TUndoBoolean> FIsMonitoring;
  std::unique_ptr<TUndoBoolean> FReadOnly;
  std::unique_ptr<TUndoBoolean> FCreated;
  std::unique_ptr<TUndoBoolean> FDeleted;
  std::unique_ptr<TUndoBoolean> FRenamed;
  std::unique_ptr<TUndoBoolean> FMoved;
  std::unique_ptr<TUndoBoolean> FLockChanged;
  std::unique_ptr<TCloudFileList> FFiles;
  std::unique_ptr<TUndoByte> FNewStatus;
  std::unique_ptr<TUndoDate13> FLockDate;
  std::unique_ptr<TUndoString> FLockName;
  std::unique_ptr<TUndoInteger> FLockID;
  std::unique_ptr<TUndoBoolean> FLocked;
  std::unique_ptr<TSyncDate> FServerDate;
  std::unique_ptr<TUndoBoolean> FSelected;
};

// What a farm's stored link (TCloudInfo) says through the model it points at: the user's role on the model's cloud
// farm (0 without a model), its name (1 "Farmer" ... 6 "Limited User"; empty for any other role, 0 included), whether
// the user is an associate (role 3) of the model's farm, and the release of the model's lock (nothing without a
// model).
int32_t LinkedModelRole(const TCloudInfo& ALink);
std::string LinkedModelRoleName(const TCloudInfo& ALink);
inline bool LinkedModelIsReadOnly(const TCloudInfo& ALink) { return LinkedModelRole(ALink) == 3; }
void UnlockLinkedModel(const TCloudInfo& ALink);
