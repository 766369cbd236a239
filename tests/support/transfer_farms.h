#pragma once

#include <string>

#include "common/day_number.h"
#include "common/series/monthly_string.h"
#include "model/core/farm.h"
#include "model/core/farmlet.h"
#include "model/core/farmlet_data.h"
#include "model/core/farmlet_list.h"
#include "model/core/plan.h"
#include "model/events/event_list.h"
#include "model/events/remote_mob.h"
#include "model/events/transfer_out.h"
#include "model/stock/enterprise.h"
#include "model/stock/mob.h"
#include "model/stock/mob_class.h"
#include "model/stock/mob_list.h"
#include "model/stock/sex_object.h"
#include "support/farm_set_env.h"
#include "support/open_farms.h"

// Two open farms for transfers between mobs, both run July 2025 to June 2026. "Farm A" holds the sheep enterprise
// "Sheep" with "Ewes" (the usual source: ewes of 30 months), "Hoggets" (ewes, 14 months), "Rams", "Mixed" (a mixed
// sheep mob), "Lambs" (ewes of 1 month), a mob without a name, and the beef enterprise "Cattle" with "Cows"; its plan
// has one farmlet. "Farm B" holds the sheep enterprise "Sheep" with "Ewe Hoggets" (14 months, in "Flat") on a plan
// with the shown farmlets "Hill", "Flat" and "River".
class TTransferFarms {
public:
  static constexpr int kStartCode = 202507;

  TTransferFarms() {
    SheepA = &AddFarmEnterprise(A, spSheep, "Sheep");
    Ewes = &AddMob(*SheepA, "Ewes", sxEwe, 30);
    Hoggets = &AddMob(*SheepA, "Hoggets", sxEwe, 14);
    Rams = &AddMob(*SheepA, "Rams", sxRam, 30);
    Mixed = &AddMob(*SheepA, "Mixed", sxMixedSheep, 30);
    Lambs = &AddMob(*SheepA, "Lambs", sxEwe, 1);
    Unnamed = &AddMob(*SheepA, "", sxEwe, 14);
    Cows = &AddMob(AddFarmEnterprise(A, spBeef, "Cattle"), "Cows", sxHeifer, 30);
    SheepB = &AddFarmEnterprise(B, spSheep, "Sheep");
    TFarmletData& farmlets = B.GetPlan()->GetFarmlets();
    farmlets.GetUnit(0)->SetName("Hill");
    for (const char* name : {"Flat", "River"})
      static_cast<TFarmlet*>(farmlets.GetList().AddItem())->SetName(name);
    farmlets.GetUnit(1)->SetColor(0x00C000);
    B.SetShowFarmlets(true);
    EweHoggetsB = &AddMob(*SheepB, "Ewe Hoggets", sxEwe, 14);
    EweHoggetsB->SetInitialUnit(1);
  }

  static TMob& AddMob(TEnterprise& AEnterprise, const std::string& AName, TSexType ASex, int AStartAge) {
    TMob& mob = *AEnterprise.GetMobs().AddSpeciesItem(AEnterprise.GetSpecies());
    if (!AName.empty()) mob.GetNames().SetByCode(kStartCode, AName);
    mob.GetMobClass().GetSex().SetSex(ASex);
    mob.SetMixedAge(false);
    mob.SetStartAge(AStartAge);
    return mob;
  }

  // A transfer out of AFrom dated ADate (15 October 2025 when 0), its destination empty (off the farm).
  static TTransferOut& TransferOut(TMob& AFrom, double ADate = 0) {
    auto& out = *static_cast<TTransferOut*>(AFrom.GetEvents().AddEvent(&TTransferOut::ClassInfo()));
    out.SetEventDate(ADate != 0 ? ADate : EncodeDate(2025, 10, 15));
    AFrom.GetEvents().RefreshSets();
    return out;
  }

  TFarmSetEnv Env;
  TFarm& A = AddOpenFarm(Env.Set(), "Farm A", kStartCode, 12);
  TFarm& B = AddOpenFarm(Env.Set(), "Farm B", kStartCode, 12);
  TEnterprise* SheepA = nullptr;
  TEnterprise* SheepB = nullptr;
  TMob* Ewes = nullptr;
  TMob* Hoggets = nullptr;
  TMob* Rams = nullptr;
  TMob* Mixed = nullptr;
  TMob* Lambs = nullptr;
  TMob* Unnamed = nullptr;
  TMob* Cows = nullptr;
  TMob* EweHoggetsB = nullptr;
};
