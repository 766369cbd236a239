#pragma once

#include <string>

#include "common/day_number.h"
#include "common/series/monthly_string.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/core/farmlet.h"
#include "model/core/farmlet_data.h"
#include "model/core/farmlet_list.h"
#include "model/core/plan.h"
#include "model/events/acquire_age.h"
#include "model/events/dispose_age.h"
#include "model/events/event_list.h"
#include "model/events/purchase.h"
#include "model/events/sale.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob.h"
#include "model/stock/mob_class.h"
#include "model/stock/mob_list.h"
#include "model/stock/sex_object.h"
#include "support/fake_clock.h"
#include "support/farm_set_env.h"
#include "support/open_farms.h"

// Two open farms for the weekly sales report, both run July 2025 - June 2026, the clock at 15 October 2025: "Hill
// Farm" (farmlets "North" and "South") with wether hoggets of 13 months in October ("North") that sell 120 on 14
// October and 80 on 25 October, a switched-off sale of 10 of them on 16 October, and mixed-age steers ("South") that
// sell 50 on 15 October; "Downs Station" (one farmlet) with bulls of 20 months in October that sell 25 on 27 October
// and bulls of 10 months that buy 40 on 20 October.
class TWeeklySalesFarms {
public:
  static constexpr int kStartCode = 202507;

  TWeeklySalesFarms() {
    TPlan& hill = *Hill.GetPlan();
    hill.GetFarmlets().GetUnit(0)->SetName("North");
    static_cast<TFarmlet*>(hill.GetFarmlets().GetList().AddItem())->SetName("South");
    TEnterprise& sheep = AddEnterprise(hill, spSheep, "Sheep");
    Hoggets = &AddMob(sheep, "Wether Hoggets", sxWether, 10);
    Hoggets->SetInitialUnit(0);
    Sell(*Hoggets, EncodeDate(2025, 10, 14), 120);
    Sell(*Hoggets, EncodeDate(2025, 10, 25), 80);
    Sell(*Hoggets, EncodeDate(2025, 10, 16), 10).SetIsNull(true);
    TEnterprise& cattle = AddEnterprise(hill, spBeef, "Cattle");
    Steers = &AddMob(cattle, "MA Steers", sxSteer, 0);
    Steers->SetInitialUnit(1);
    Sell(*Steers, EncodeDate(2025, 10, 15), 50);

    TEnterprise& bulls = AddEnterprise(*Downs.GetPlan(), spBeef, "Bulls");
    R2 = &AddMob(bulls, "R2 Bulls", sxBull, 17);
    Sell(*R2, EncodeDate(2025, 10, 27), 25);
    R1 = &AddMob(bulls, "R1 Bulls", sxBull, 7);
    auto& buy = *static_cast<TPurchase*>(R1->GetEvents().AddByType(etPurchase));
    buy.SetEventDate(EncodeDate(2025, 10, 20));
    buy.GetAdult().SetNumber(40);
    buy.GetAdult().SetLiveWt(250);
    R1->GetEvents().RefreshSets();
  }
  TWeeklySalesFarms(const TWeeklySalesFarms&) = delete;
  TWeeklySalesFarms& operator=(const TWeeklySalesFarms&) = delete;

  static TEnterprise& AddEnterprise(TPlan& APlan, TSpecies ASpecies, const std::string& AName) {
    auto& enterprise = *static_cast<TEnterprise*>(APlan.GetEnterprises().AddItem());
    enterprise.SetSpecies(ASpecies);
    enterprise.SetName(AName);
    return enterprise;
  }
  // A mob of the sex, AStartAge months old at the run's start (0: mixed age).
  static TMob& AddMob(TEnterprise& AEnterprise, const std::string& AName, TSexType ASex, int AStartAge) {
    TMob& mob = *AEnterprise.GetMobs().AddSpeciesItem(AEnterprise.GetSpecies());
    mob.GetNames().SetByCode(kStartCode, AName);
    mob.GetMobClass().GetSex().SetSex(ASex);
    mob.SetMixedAge(AStartAge == 0);
    if (AStartAge > 0) mob.SetStartAge(AStartAge);
    mob.GetEvents().GetInitialEvent().GetAdult().SetNumber(500);
    return mob;
  }
  static TSale& Sell(TMob& AMob, double ADate, int AHead) {
    auto& sale = *static_cast<TSale*>(AMob.GetEvents().AddByType(etSale));
    sale.SetEventDate(ADate);
    sale.SetDest(sdStore);
    sale.GetSell().SetNumber(AHead);
    sale.GetAdult().SetActualNum(AHead);
    AMob.GetEvents().RefreshSets();
    return sale;
  }

  TFakeClock Clock{EncodeDate(2025, 10, 15) + 0.5};
  TFarmSetEnv Env;
  TFarm& Hill = AddOpenFarm(Env.Set(), "Hill Farm", kStartCode, 12);
  TFarm& Downs = AddOpenFarm(Env.Set(), "Downs Station", kStartCode, 12);
  TMob* Hoggets = nullptr;
  TMob* Steers = nullptr;
  TMob* R2 = nullptr;
  TMob* R1 = nullptr;
};
