#pragma once

#include <cstdint>
#include <string>
#include <vector>

class TCloudData;
class TCloudFarm;
class TCloudFarmList;
class TCloudFolder;
class TCloudModel;
class TFarm;

// The cloud dialog's small dialogs apart from their widgets: the monitoring status, the new farm and its
// confirmation, the new model and the new folder. Each form shows and feeds these; the texts are the dialogs' own.

// The monitoring status dialog over a farm holding the model's current file (the open farm when saving, else a copy
// loaded from the cache). Status codes: 0 farmer, 1 consultant, 2 reviewed; 10 more asks for an e-mail.
class TCloudStatusRules {
public:
  // AFarm is none when the cached copy could not be read: everything but Cancel is disabled.
  TCloudStatusRules(TCloudModel& AModel, TFarm* AFarm);

  bool GetConsultant() const { return FConsultant; }
  bool GetDisabled() const { return FFarm == nullptr; }
  std::string GetMonthText() const;   // "Could not open file" when disabled
  std::string GetStatusText() const;
  const std::vector<std::string>& Months() const { return FMonths; }
  // The code of the first run month whose short text is AText; 0 when none.
  int MonthCodeOf(const std::string& AText) const;

  // The controls' states.
  bool Updated = false, Verified = false, Email = false;
  int MonthIndex = -1;  // the chosen entry of the month list
  bool UpdatedEnabled = false, VerifiedEnabled = false, MonthEnabled = false, EmailEnabled = false;
  bool OKEnabled = true;
  std::string EmailCaption = "Send email to Farmer";

  void ClickUpdated(bool ATicked);
  void ClickVerified(bool ATicked);
  void ClickEmail(bool ATicked);
  void ChooseMonth(int AIndex);
  void UpdateControls();
  // OK: the code stored and, for a consultant's review, the next month's version started. The code applied.
  int ApplyStatus();

private:
  int ChosenCode() const;
  int CurrentMonthCode() const;
  TCloudModel& FModel;
  TFarm* FFarm;
  bool FConsultant;
  std::vector<std::string> FMonths;
  std::vector<int> FCodes;
};

// The new-farm dialog's rules.
struct TCloudRegionEntry {
  int32_t ID;
  std::string Name;
};

class TCloudNewFarmRules {
public:
  TCloudNewFarmRules();
  const std::vector<TCloudRegionEntry>& Regions() const { return FRegions; }
  // The fields; RegionIndex and DistrictIndex are list positions (-1: no choice).
  std::string Name;
  int RegionIndex = -1;
  int DistrictIndex = -1;
  float Area = 0;
  bool IsReal = true;
  int32_t GetRegionID() const;
  int32_t GetDistrictID() const { return DistrictIndex > 0 ? DistrictIndex : 0; }
  bool DistrictEnabled = false;
  std::vector<std::string> Districts;
  bool CreateEnabled = false;
  // Every field change: the district list refilled when the region really changed, then "Create Farm".
  void Refresh();
  // The name box keeps a-z, A-Z, 0-9 and blanks of what is typed.
  static std::string FilterName(const std::string& ATyped);
  // The farm's name as the dialog answers it: the name box's text trimmed.
  std::string GetFarmName() const;
  // The server's answer to the name check (-1 unreachable): the message to show, empty when accepted.
  static std::string NameCheckMessage(const std::string& AName, int ACount);
  // "Create Farm"'s name check: the service is asked how many cloud farms bear the name (through the manifest's farm
  // list), except in training, where the name is accepted without asking. The message to show, empty when accepted.
  std::string CheckNameOnServer(TCloudFarmList& AFarms, bool ATraining) const;
  // A name accepted and confirmed goes into the log: "New farm created " and the name.
  void LogCreated(const TCloudFarmList& AFarms) const;
  // The confirmation's area text, "12.3 ha".
  static std::string AreaText(float AArea);

private:
  std::vector<TCloudRegionEntry> FRegions;
  int32_t FRegion = 0;
};

// The cloud farm name dialog's rules: a new cloud farm's name and, for a real farm, its region, approximate area (ha)
// and GST number; in rename mode the name alone. The name is checked with the service before the dialog closes.
class TCloudFarmNameRules {
public:
  // The region list: an empty entry (no region), then the twelve regions; the index is the region's id.
  static const std::vector<std::string>& Regions();

  bool Rename = false;
  std::string Name;
  bool IsReal = true;
  int RegionIndex = 0;
  float Area = 0;  // ha
  std::string GSTNumber;

  bool GetIsRealEnabled() const { return !Rename; }
  // Region, area and GST number.
  bool GetDetailsEnabled() const { return IsReal && !Rename; }
  // A trimmed name, and for each enabled field a region, an area other than 0 and a trimmed GST number.
  bool GetOKEnabled() const;
  std::string GetFarmName() const;
  int32_t GetRegionID() const { return RegionIndex; }
  float GetEstArea() const { return GetDetailsEnabled() ? Area : 0.0f; }
  std::string GetGSTNumber() const;
  // The service's count of cloud farms bearing the name (negative: unreachable, offline or in training): the
  // message to show, empty when the name is free.
  std::string NameCheckMessage(int ACount) const;
  // Asks the service through the manifest's farm list.
  std::string CheckName(TCloudFarmList& AFarms) const;
};

// The new-model dialog's rules over the manifest.
class TCloudNewModelRules {
public:
  explicit TCloudNewModelRules(TCloudData& AData);
  const std::vector<TCloudFarm*>& Farms() const { return FFarms; }
  const std::vector<TCloudFolder*>& Folders() const { return FFolders; }
  TCloudFarm* SelFarm = nullptr;
  TCloudFolder* SelFolder = nullptr;
  std::string SelName;
  bool OKEnabled = false;
  // The list positions to mark (-1: none).
  int FarmIndex() const;
  int FolderIndex() const;
  void LoadFarms();
  void LoadFolders();
  void SuggestName();
  void ChooseFarm(int AIndex);
  void ChooseFolder(int AIndex);
  void EditName(const std::string& AText);

private:
  TCloudData& FData;
  std::vector<TCloudFarm*> FFarms;
  std::vector<TCloudFolder*> FFolders;
};

// The new-folder dialog's two choices for a farm.
std::string CloudNewFolderPublicCaption(const std::string& AFarmName);
std::string CloudNewFolderPrivateCaption(const std::string& AFarmName);
