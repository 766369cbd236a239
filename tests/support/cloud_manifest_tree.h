#pragma once

#include <string>

#include "cloud/cloud_activity.h"
#include "cloud/cloud_activity_list.h"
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
#include "cloud/cloud_price.h"
#include "cloud/cloud_price_list.h"
#include "cloud/sync_date.h"
#include "common/day_number.h"
#include "common/persist/undo_date.h"
#include "common/persist/undo_date13.h"
#include "support/legacy_bytes.h"

// Builders of cloud manifest trees for the cloud tests.
namespace cloud_tree {

// A farm in a manifest: name, id and the flags most tests need.
inline TCloudFarm& AddFarm(TCloudData& AData, int32_t AID, const std::string& AName) {
  TCloudFarm& farm = *AData.GetFarms().Add();
  farm.SetID(AID);
  farm.SetName(AName);
  farm.SetActive(true);
  return farm;
}

inline TCloudModel& AddModel(TCloudFarm& AFarm, const std::string& AFolderDBName, int32_t AID,
                             const std::string& AName) {
  TCloudFolder& folder = *AFarm.GetFolders().FindOrCreateByDBName(AFolderDBName);
  TCloudModel& model = *folder.GetModels().Add();
  model.SetID(AID);
  model.SetName(AName);
  return model;
}

// Two farms, a private and an ordinary folder, three models (one with two files), two price entries and two
// counters, with a value other than the default in every stored child.
inline void Fill(TCloudData& AData) {
  AData.SetUserName("Ann Lee");
  AData.SetUserCompany("*Acme Ltd*");
  AData.GetSavedDate().SetValue(45000.25);
  AData.SetHideInactive(true);

  TCloudFarm& hill = AddFarm(AData, 812, "Hill");
  hill.SetIsTarnwick(true);
  hill.SetPriceFileCode(7);
  hill.SetUserRole(2);
  hill.SetRegionID(3);
  hill.SetDistrictID(5);
  hill.SetEstArea(512.75f);
  hill.SetIsReal(true);
  hill.SetGSTNumber("12-345-678");
  hill.SetSubscription(4);
  hill.GetCreatedOn().SetValue(EncodeDate(2020, 6, 1) + 0.5);
  hill.SetCreatedBy(42);
  hill.SetRenamed(true);
  hill.SetSelected(true);
  TCloudModel& plan = AddModel(hill, "\\CReview", 77, "Plan");
  plan.GetFolder()->SetExpanded(true);
  plan.GetFolder()->SetIsHidden(true);
  plan.SetLocked(true);
  plan.SetLockID(-1);
  plan.SetLockName("me");
  plan.GetLockDate().SetValue(EncodeDate(2024, 3, 5) + 23.0 / 24);
  plan.SetLockChanged(true);
  plan.SetRenamed(true);
  plan.SetSelected(true);
  plan.GetServerDate().Source().SetValue(45300.5);
  plan.GetServerDate().Current().SetValue(45200.5);
  TCloudFile& older = *plan.GetFiles().Add();
  older.SetFileName("111111111111");
  older.SetMonthCode(202401);
  older.DeleteMe = true;
  TCloudFile& current = *plan.GetFiles().Add();
  current.SetFileName("123456780123");
  current.GetFileDate().Source().SetValue(45301.25);
  current.GetFileDate().Current().SetValue(45300.25);
  current.SetLongTerm(true);
  current.GetModifiedDate().SetValue(EncodeDate(2024, 3, 5) + 0.5);
  current.SetModifiedName("Ann Lee");
  current.SetMonthCode(202402);
  current.SetNoteContent("Fed out");
  current.SetNoteHeader("Ann");
  current.GetNoteDate().SetValue(EncodeDate(2024, 2, 1));
  current.SetStatusID(11);
  current.SetStatusChanged(true);
  current.GetPriceDate().Source().SetValue(45100.0);
  current.GetPriceDate().Current().SetValue(45000.0);
  TCloudModel& monitoring = AddModel(hill, "Monitoring", 78, "Actual");
  monitoring.SetIsMonitoring(true);
  monitoring.SetMoved(true);

  TCloudFarm& dale = AddFarm(AData, 900, "Dale");
  dale.SetIsDairy(true);
  dale.SetNewlyCreated(true);
  dale.Deactivate();
  dale.SetUserRole(1);
  TCloudModel& alt = AddModel(dale, "Scenarios", 79, "Alt");
  alt.SetCreated(true);
  alt.SetDeleted(true);

  TCloudPrice& north = *AData.GetPrices().Add();
  north.SetPriceCode(1);
  north.SetName("North");
  north.SetFileName("222222222222");
  north.GetFileDate().Source().SetValue(45010.5);
  north.GetFileDate().Current().SetValue(45005.5);
  AData.GetPrices().FindOrCreateByCode(7);

  AData.GetActivities().Log(115, 77);
  AData.GetActivities().Log(115, 77);
  AData.GetActivities().Log(116, 78);
}

// The farm of the legacy examples (ID 812 "Hill", consultancy-firm farm, role 2, region 3, district 5, 512.75 ha,
// real, active, created by 42) in the legacy form of manifest version AVersion.
inline TLegacyBytes& LegacyFarm(TLegacyBytes& ABytes, int AVersion) {
  ABytes.Int(812).Text("Hill").Bool(false).Bool(true).Int(0).Bool(false).Bool(false).Bool(false);
  ABytes.Int(2).Int(3).Int(5).Single(512.75f).Bool(true).Text("");
  if (AVersion > 1000) ABytes.Bool(true).Bool(false).Int(0);
  if (AVersion >= 1003) ABytes.Int(0);
  if (AVersion >= 1004) ABytes.Double(0);
  if (AVersion >= 1005) ABytes.Int(42);
  return ABytes;
}

// A legacy manifest of AVersion holding the farm above (user 42, "Ann", saved 45000.5, HideInactive false), with
// the cache's stored folder ACacheDir and portable flag.
inline TLegacyBytes LegacyManifest(int AVersion, const std::string& ACacheDir, bool APortable = false) {
  TLegacyBytes bytes;
  bytes.Word(static_cast<uint16_t>(AVersion)).Int(42);
  if (AVersion <= 1001) bytes.Byte(0);
  else bytes.Int(0);
  bytes.Text("Ann").Double(45000.5);
  if (AVersion >= 1001) bytes.Bool(false);
  bytes.Int(1);
  LegacyFarm(bytes, AVersion);
  if (AVersion < 1006) {
    for (int i = 0; i < 3; ++i) bytes.Text("").Double(0).Double(0);
  } else {
    bytes.Int(1).Int(4).Text("South").Text("333333333333").Double(45001).Double(45000);
  }
  if (AVersion >= 1007) bytes.Int(1).Int(115).Int(77).Int(2).Text(ACacheDir).Bool(APortable);
  return bytes;
}

}  // namespace cloud_tree
