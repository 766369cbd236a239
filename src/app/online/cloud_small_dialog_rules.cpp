/*
 * Decides what the small cloud dialogs show, enable and store, without touching widgets:
 * monitoring status, new farm, farm name, new model and the new folder's captions. Choices sit in
 * plain fields, and enabled states and suggestions are worked out from them. The status and
 * new-model rules recompute after each click or choice, while the new-farm rules do so when
 * Refresh is called. ApplyStatus is the step that writes files to the cache; LoadFolders can add a
 * folder to a farm.
 */
#include "app/online/cloud_small_dialog_rules.h"

#include <cctype>
#include <cstdio>

#include "cloud/cloud_connect.h"
#include "cloud/cloud_data.h"
#include "cloud/cloud_farm.h"
#include "cloud/cloud_farm_list.h"
#include "cloud/cloud_file.h"
#include "cloud/cloud_file_list.h"
#include "cloud/cloud_folder.h"
#include "cloud/cloud_folder_list.h"
#include "cloud/cloud_model.h"
#include "cloud/cloud_model_list.h"
#include "common/text/text_utils.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month.h"
#include "model/calendar/month_list.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/farm_context.h"

// The monitoring status dialog.

TCloudStatusRules::TCloudStatusRules(TCloudModel& AModel, TFarm* AFarm)
    : FModel(AModel), FFarm(AFarm), FConsultant(AModel.GetFarm() && AModel.GetFarm()->GetIsConsultant()) {
  // With no farm there are no months to list: OK goes off, GetMonthText gives the failure text,
  // and the month and status lookups below are skipped.
  if (!FFarm) {
    EmailCaption = "Send email";
    OKEnabled = false;
    return;
  }
  const int status = FModel.GetFiles().GetCurrent()->GetStatusID();
  // The codes are those ApplyStatus builds: 1 updated, 2 verified, plus 10 when an email is
  // wanted. So 12 ticks both boxes and 11 ticks Updated alone.
  Updated = status == 1 || status == 2 || status == 11 || status == 12;
  Verified = status == 2 || status == 12;
  Email = false;
  TCalendar& cal = *FFarm->GetCal();
  TMonthList& months = cal.GetRun().GetMonths();
  const int current = cal.GetCurrent1Code();
  for (int i = 0; i < months.GetCount(); ++i) {
    FMonths.push_back(months.GetMonth(i)->GetAsString3());
    FCodes.push_back(months.GetMonth(i)->GetCode());
  }
  for (int i = 0; i < static_cast<int>(FCodes.size()); ++i)
    if (FCodes[static_cast<size_t>(i)] == current) {
      // Offers the month after the current one, or the last month when there is none after it: of
      // 12 months, current index 4 gives 5 and 11 stays 11.
      MonthIndex = i + 1 < static_cast<int>(FCodes.size()) ? i + 1 : i;
      break;
    }
  UpdateControls();
}

std::string TCloudStatusRules::GetMonthText() const {
  return FFarm ? FModel.GetFiles().GetCurrent()->GetMonthAsString() : "Could not open file";
}

std::string TCloudStatusRules::GetStatusText() const {
  return FFarm ? FModel.GetFiles().GetCurrent()->GetStatusAsString1() : std::string();
}

// FMonths and FCodes are filled in step, so a position in one serves the other; unknown text gives
// 0.
int TCloudStatusRules::MonthCodeOf(const std::string& AText) const {
  for (size_t i = 0; i < FMonths.size(); ++i)
    if (FMonths[i] == AText) return FCodes[i];
  return 0;
}

// An index outside the list gives 0, which ApplyStatus rejects as a month.
int TCloudStatusRules::ChosenCode() const {
  return MonthIndex >= 0 && MonthIndex < static_cast<int>(FCodes.size()) ? FCodes[static_cast<size_t>(MonthIndex)]
                                                                         : 0;
}

int TCloudStatusRules::CurrentMonthCode() const { return FModel.GetFiles().GetCurrent()->GetMonthCode(); }

void TCloudStatusRules::ClickUpdated(bool ATicked) {
  Updated = ATicked;
  // Ticking and unticking both request an email; ClickEmail can withdraw it afterwards.
  Email = true;
  UpdateControls();
}

void TCloudStatusRules::ClickVerified(bool ATicked) {
  Verified = ATicked;
  Email = true;
  UpdateControls();
}

void TCloudStatusRules::ClickEmail(bool ATicked) {
  Email = ATicked;
  UpdateControls();
}

void TCloudStatusRules::ChooseMonth(int AIndex) {
  MonthIndex = AIndex;
  // Picking the month the file already has clears the email request, as nothing moves on.
  Email = ChosenCode() != CurrentMonthCode();
  UpdateControls();
}

void TCloudStatusRules::UpdateControls() {
  if (!FFarm) {
    UpdatedEnabled = VerifiedEnabled = MonthEnabled = EmailEnabled = false;
    return;
  }
  VerifiedEnabled = Updated && FConsultant;
  // Must come before the lines below, which read Verified. Unticking Updated thereby clears
  // Verified too, while a ticked Verified locks Updated until it is itself unticked.
  if (!Updated) Verified = false;
  UpdatedEnabled = !Verified;
  MonthEnabled = Verified && FConsultant;
  if (Updated && !Verified) {
    EmailCaption = "Send email to Consultant";
    EmailEnabled = true;
  } else {
    EmailCaption = "Send email to Farmer";
    // The farmer is written to about a change of month, so the box opens only for a consultant who
    // has verified and chosen a different month.
    EmailEnabled = FConsultant && ChosenCode() != CurrentMonthCode() && MonthEnabled;
  }
}

int TCloudStatusRules::ApplyStatus() {
  int code = 0;
  if (Updated) code = 1;
  // Replaces the 1 instead of adding to it, so updated, verified and email together give 2 + 10 =
  // 12.
  if (Verified) code = 2;
  if (Email) code += 10;
  if (TCloudConnect* connect = FModel.GetConnect())
    connect->Log("Updated status; New code " + std::to_string(code) + " for Model " + std::to_string(FModel.GetID()));
  if (!FFarm) return code;
  TCloudFile& file = *FModel.GetFiles().GetCurrent();
  // Codes 2 and 12 mean verified and are stored for a consultant only; other users can store 0, 1,
  // 10 and 11.
  const bool allowed = code == 0 || code == 1 || code == 10 || code == 11 || FConsultant;
  if (code != file.GetStatusID() && allowed) {
    file.SetStatusChanged(true);
    file.SetStatusID(code);
    // The status is set before the save, and an unchanged status causes no write.
    file.SaveToCache(*FFarm, true);
  }
  if ((code == 2 || code == 12) && FConsultant && MonthEnabled) {
    const int month = ChosenCode();
    if (month > 0 && month != file.GetMonthCode()) {
      TCloudFile& next = *FModel.GetFiles().Add();
      // The farm's calendar moves to the chosen month only after the verified file has been saved
      // above, and before the new file is saved from the same farm.
      FFarm->GetCal()->SetCurrent1Code(month);
      next.SetMonthCode(month);
      next.SetStatusChanged(true);
      // The new month starts neither updated nor verified but keeps the email request: 12 becomes
      // 10 and 2 becomes 0.
      next.SetStatusID(code - 2);
      next.SaveToCache(*FFarm, true);
    }
  }
  // This is the code the ticks stand for, even when it was not stored.
  return code;
}

// The new-farm dialog.

TCloudNewFarmRules::TCloudNewFarmRules() {
  // The ID is kept beside the name because skipped regions make list positions differ from region
  // numbers.
  for (int id = 0; id < TFarmContext::RegionCount(); ++id)
    if (TFarmContext::IncludeRegion(id, true)) FRegions.push_back({id, TFarmContext::RegionNameByIndex(id)});
}

int32_t TCloudNewFarmRules::GetRegionID() const {
  return RegionIndex >= 0 && RegionIndex < static_cast<int>(FRegions.size())
             ? FRegions[static_cast<size_t>(RegionIndex)].ID
             : 0;
}

void TCloudNewFarmRules::Refresh() {
  // Districts are reloaded only when the region changes, so editing the name or area keeps the
  // chosen district. A new region starts at its first district, or at -1 if it has none.
  if (GetRegionID() != FRegion) {
    FRegion = GetRegionID();
    Districts.clear();
    const int count = TFarmContext::DistrictCount(FRegion);
    DistrictEnabled = count > 0;
    DistrictIndex = -1;
    if (DistrictEnabled) {
      for (int i = 0; i < count; ++i) Districts.push_back(TFarmContext::DistrictNameByIndex(FRegion, i));
      DistrictIndex = 0;
    }
  }
  // A region without districts passes with none chosen. The area limit is inclusive: 0.1 is
  // accepted and 0.05 is not.
  CreateEnabled = !TrimBlanks(Name).empty() && GetRegionID() > 0 && (GetDistrictID() > 0 || !DistrictEnabled) && Area >= 0.1f;
}

std::string TCloudNewFarmRules::FilterName(const std::string& ATyped) {
  std::string out;
  for (char c : ATyped)
    if (std::isalnum(static_cast<unsigned char>(c)) || c == ' ') out += c;
  return out;
}

std::string TCloudNewFarmRules::NameCheckMessage(const std::string& AName, int ACount) {
  // A negative count stands for a failed request, so it must not be read as a free name; an empty
  // result means the name can be used.
  if (ACount < 0) return "Problem creating farm - unable to connect to the server.";
  if (ACount == 0) return {};
  return "There is already a Tovrel farm called " + AName + "." + "\r\r" +
         "Try adding more information to the name (e.g. district or owner)" + " to make it unique.";
}

std::string TCloudNewFarmRules::GetFarmName() const { return TrimBlanks(Name); }

std::string TCloudNewFarmRules::CheckNameOnServer(TCloudFarmList& AFarms, bool ATraining) const {
  // A training session accepts the name without asking the server.
  if (ATraining) return {};
  return NameCheckMessage(GetFarmName(), AFarms.FarmCountByName(GetFarmName()));
}

void TCloudNewFarmRules::LogCreated(const TCloudFarmList& AFarms) const {
  if (TCloudConnect* connect = AFarms.GetConnect()) connect->Log("New farm created " + GetFarmName());
}

std::string TCloudNewFarmRules::AreaText(float AArea) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f ha", static_cast<double>(AArea));
  return text;
}

// The cloud farm name dialog.

const std::vector<std::string>& TCloudFarmNameRules::Regions() {
  // The blank first entry means no region chosen, which is why GetOKEnabled wants an index above
  // 0. The list is static so the returned reference stays valid.
  static const std::vector<std::string> kRegions = {"",
                                                    "Northland/Auckland",
                                                    "Waikato/King Country",
                                                    "Bay of Plenty",
                                                    "Gisborne",
                                                    "Hawkes Bay",
                                                    "Taranaki to Wellington",
                                                    "Wairarapa",
                                                    "Nelson/Marlborough",
                                                    "West Coast",
                                                    "Canterbury",
                                                    "Otago",
                                                    "Southland"};
  return kRegions;
}

bool TCloudFarmNameRules::GetOKEnabled() const {
  if (GetFarmName().empty()) return false;
  // When details are not asked for, a non-blank name is enough.
  if (!GetDetailsEnabled()) return true;
  return RegionIndex > 0 && Area != 0 && !TrimBlanks(GSTNumber).empty();
}

std::string TCloudFarmNameRules::GetFarmName() const { return TrimBlanks(Name); }

std::string TCloudFarmNameRules::GetGSTNumber() const {
  return GetDetailsEnabled() ? TrimBlanks(GSTNumber) : std::string();
}

std::string TCloudFarmNameRules::NameCheckMessage(int ACount) const {
  if (ACount < 0)
    return std::string("Problem ") + (Rename ? "renam" : "creat") + "ing farm - unable to connect to the server.";
  if (ACount == 0) return {};
  return "There is already a Tovrel farm called " + GetFarmName() + "." + "\r\r" +
         "Try adding more information to the name (e.g. district or owner)" + " to make it unique.";
}

std::string TCloudFarmNameRules::CheckName(TCloudFarmList& AFarms) const {
  return NameCheckMessage(AFarms.FarmCountByName(GetFarmName()));
}

// The new-model dialog.

TCloudNewModelRules::TCloudNewModelRules(TCloudData& AData) : FData(AData) {}

int TCloudNewModelRules::FarmIndex() const {
  for (size_t i = 0; i < FFarms.size(); ++i)
    if (FFarms[i] == SelFarm) return static_cast<int>(i);
  return -1;
}

int TCloudNewModelRules::FolderIndex() const {
  for (size_t i = 0; i < FFolders.size(); ++i)
    if (FFolders[i] == SelFolder) return static_cast<int>(i);
  return -1;
}

void TCloudNewModelRules::LoadFarms() {
  FFarms.clear();
  SelFarm = nullptr;
  TCloudFarmList& farms = FData.GetFarms();
  // Read-only farms are not offered. The first selected farm wins, then the first in the list;
  // with none left SelFarm stays null and LoadFolders stops early.
  for (int i = 0; i < farms.GetCount(); ++i)
    if (!farms.GetFarm(i)->GetReadOnly()) FFarms.push_back(farms.GetFarm(i));
  for (TCloudFarm* farm : FFarms)
    if (farm->GetSelected()) {
      SelFarm = farm;
      break;
    }
  if (!SelFarm && !FFarms.empty()) SelFarm = FFarms.front();
}

void TCloudNewModelRules::LoadFolders() {
  FFolders.clear();
  SelFolder = nullptr;
  if (!SelFarm) return;
  TCloudFolderList& folders = SelFarm->GetFolders();
  for (int i = 0; i < folders.GetCount(); ++i) {
    TCloudFolder* folder = folders.GetFolder(i);
    // A selected folder that is hidden or a monitoring folder is left out here, so it cannot
    // become the preselection below.
    if (folder->Visible && !folder->GetIsMonitoring()) FFolders.push_back(folder);
  }
  for (TCloudFolder* folder : FFolders)
    if (folder->GetSelected()) {
      SelFolder = folder;
      break;
    }
  if (!SelFolder) {
    // This may add the folder to the farm merely by loading the list, before OK is pressed.
    SelFolder = folders.FindOrCreateByName("Scenarios");
    // A folder made here is offered too.
    if (SelFolder && SelFolder->Visible && FolderIndex() < 0) {
      // Rebuilding instead of appending keeps the rows in the farm's own folder order.
      FFolders.clear();
      for (int i = 0; i < folders.GetCount(); ++i) {
        TCloudFolder* folder = folders.GetFolder(i);
        if (folder->Visible && !folder->GetIsMonitoring()) FFolders.push_back(folder);
      }
    }
  }
}

void TCloudNewModelRules::SuggestName() {
  SelName.clear();
  // Without a folder the name stays empty, which turns OK off.
  if (SelFolder) SelName = SelFolder->GetModels().UniqueName("New File");
  OKEnabled = !SelName.empty();
}

void TCloudNewModelRules::ChooseFarm(int AIndex) {
  // An index outside the list keeps the farm, but the folders and suggested name are still redone,
  // replacing a typed name.
  if (AIndex >= 0 && AIndex < static_cast<int>(FFarms.size())) SelFarm = FFarms[static_cast<size_t>(AIndex)];
  LoadFolders();
  SuggestName();
}

void TCloudNewModelRules::ChooseFolder(int AIndex) {
  if (AIndex >= 0 && AIndex < static_cast<int>(FFolders.size())) SelFolder = FFolders[static_cast<size_t>(AIndex)];
  SuggestName();
}

void TCloudNewModelRules::EditName(const std::string& AText) {
  // Trimmed before the test, so a name of blanks alone turns OK off; uniqueness is not checked
  // here.
  SelName = TrimBlanks(AText);
  OKEnabled = !SelName.empty();
}

// The new-folder dialog.

std::string CloudNewFolderPublicCaption(const std::string& AFarmName) {
  return "Public (visible to all " + AFarmName + " users)";
}

std::string CloudNewFolderPrivateCaption(const std::string& AFarmName) {
  return "Private (visible to " + AFarmName + " consultants only)";
}
