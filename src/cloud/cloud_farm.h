#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "common/persist/undo_object.h"

class TCloudConnect;
class TCloudData;
class TCloudFile;
class TCloudFolderList;
class TCloudModel;
class TUndoBoolean;
class TUndoDate13;
class TUndoInteger;
class TUndoSingle;
class TUndoString;

// One of the user's farms on the cloud service as the manifest knows it (item of TCloudFarmList): its identity and
// data from the service, the user's role on it, its folders of models and the local changes still to send (flags
// that a failed send leaves set). The manifest root is found up the owner chain.
//
// Children, ids 0-20: "ID", "Name", "IsDairy", "IsTarnwick", "PriceFileCode", "Folders", "NewlyCreated", "Deleted",
// "Deactivated", "Renamed", "UserRole", "RegionID", "DistrictID", "EstArea" (ha), "IsReal", "GSTNumber",
// "Subscription", "Active", "CreatedOn" (native), "CreatedBy", "Selected".
//
// Legacy record: ID, Name, IsDairy, IsTarnwick, Folders, NewlyCreated, Deleted, Renamed, UserRole, RegionID,
// DistrictID, EstArea, IsReal, GSTNumber, Active, Deactivated, Subscription, PriceFileCode, CreatedOn, CreatedBy.
// Reading follows the manifest version (GetManifestVersion): up to 1000 without Active, Deactivated and Subscription
// (true, false, 0), below 1003 without PriceFileCode, below 1004 without CreatedOn, below 1005 without CreatedBy.
//
// Roles: 1 "Farmer", 2 "Consultant", 3 "Associate", 4 "2° Farmer", 5 "2° Consultant", 6 "Limited User", else "?".
class TCloudFarm : public TUndoObject {
  UNDO_CLASS(TCloudFarm, TUndoObject)
public:
  static constexpr int kChildren = 21;

  explicit TCloudFarm(TUndoObject* AParent);
  ~TCloudFarm() override;

  int32_t GetID() const;
  void SetID(int32_t AValue);
  std::string GetName() const;
  void SetName(const std::string& AValue);
  bool GetIsDairy() const;
  void SetIsDairy(bool AValue);
  bool GetIsTarnwick() const;
  void SetIsTarnwick(bool AValue);
  // The stored code when above 0; else 3 for a dairy farm, 5 in region 11, 2 for a consultancy-firm farm, else 1.
  int32_t GetPriceFileCode() const;
  int32_t GetStoredPriceFileCode() const;
  void SetPriceFileCode(int32_t AValue);
  TCloudFolderList& GetFolders() const { return *FFolders; }
  bool GetNewlyCreated() const;
  void SetNewlyCreated(bool AValue);
  TUndoDate13& GetCreatedOn() const { return *FCreatedOn; }
  int32_t GetCreatedBy() const;
  void SetCreatedBy(int32_t AValue);
  bool GetDeleted() const;
  bool GetDeactivated() const;
  void SetDeactivated(bool AValue);
  bool GetRenamed() const;
  void SetRenamed(bool AValue);
  int32_t GetUserRole() const;
  void SetUserRole(int32_t AValue);
  // 11 and 0 for the farms whose region is fixed, else the stored values.
  int32_t GetRegionID() const;
  void SetRegionID(int32_t AValue);
  int32_t GetDistrictID() const;
  void SetDistrictID(int32_t AValue);
  // Region × 100, plus the district when above 0.
  int32_t GetRegionCode() const;
  float GetEstArea() const;  // ha
  void SetEstArea(float AValue);
  bool GetIsReal() const;
  void SetIsReal(bool AValue);
  std::string GetGSTNumber() const;
  void SetGSTNumber(const std::string& AValue);
  int32_t GetSubscription() const;
  void SetSubscription(int32_t AValue);
  bool GetActive() const;
  void SetActive(bool AValue);
  // False for a deleted farm, else the flag.
  bool GetSelected() const;
  void SetSelected(bool AValue);
  // Not stored: the merge's work flag.
  bool Marked = false;

  TCloudData* GetData() const;
  TCloudConnect* GetConnect() const;
  bool GetInactive() const { return !GetActive(); }
  bool GetReadOnly() const { return GetIsAssociate() || GetInactive(); }
  bool GetIsFarmer() const;
  bool GetIsConsultant() const;
  bool GetIsAssociate() const { return GetUserRole() == 3; }
  bool GetIsCreator() const;
  static std::string RoleText(int32_t ARole);
  std::string GetRoleName() const { return RoleText(GetUserRole()); }
  bool GetAnyModels() const;
  // The first model, folder by folder, that is a monitoring model; nullptr if none.
  TCloudModel* GetMonitoringModel() const;
  // The monitoring model's current version's status text, "Analysis only" without one; "Inactive" when inactive.
  std::string GetStatusAsString() const;
  std::string GetMonthAsString() const;
  int32_t GetStatusID() const;    // -1 without a monitoring model
  int32_t GetStatusMonth() const;  // 0 without
  std::string GetModifiedAsString() const;
  double GetModifiedDateUTC13() const;
  std::string GetLogName() const;  // "[812 | Hill]"

  // POST "farms" with the farm's body; the id comes from the digits after "farms/" of a "Location:" line.
  bool CreateOnServer();
  // DELETE "farms/<id>" when a deactivation waits; clears it on success.
  bool DeactivateOnServer();
  // PUT "farms" with id and name when renamed and created on the service; clears Renamed on success.
  void UploadMetadata();
  void Rename(const std::string& AName);
  void Delete();
  void Deactivate();
  void SelectExclusively();
  bool FilterMatch(const std::string& AText) const;
  bool ActiveMatch(bool AHideInactive) const { return !AHideInactive || GetActive(); }

  int GetChildCount() const override { return TUndoObject::GetChildCount() + kChildren; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;

private:
  // The monitoring model's current version, or nullptr.
  TCloudFile* MonitoringFile() const;
  bool FixedRegion() const;

  std::unique_ptr<TUndoInteger> FID;
  std::unique_ptr<TUndoString> FName;
  std::unique_ptr<TUndoBoolean> FIsDairy;
  std::unique_ptr<TUndoBoolean> FIsTarnwick;
  std::unique_ptr<TUndoInteger> FPriceFileCode;
  std::unique_ptr<TCloudFolderList> FFolders;
  std::unique_ptr<TUndoBoolean> FNewlyCreated;
  std::unique_ptr<TUndoDate13> FCreatedOn;
  std::unique_ptr<TUndoInteger> FCreatedBy;
  std::unique_ptr<TUndoBoolean> FDeleted;
  std::unique_ptr<TUndoBoolean> FDeactivated;
  std::unique_ptr<TUndoBoolean> FRenamed;
  std::unique_ptr<TUndoInteger> FUserRole;
  std::unique_ptr<TUndoInteger> FRegionID;
  std::unique_ptr<TUndoInteger> FDistrictID;
  std::unique_ptr<TUndoSingle> FEstArea;
  std::unique_ptr<TUndoBoolean> FIsReal;
  std::unique_ptr<TUndoString> FGSTNumber;
  std::unique_ptr<TUndoInteger> FSubscription;
  std::unique_ptr<TUndoBoolean> FActive;
  std::unique_ptr<TUndoBoolean> FSelected;
};
