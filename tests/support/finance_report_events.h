#pragma once

#include <cstdint>
#include <string>

#include "common/day_number.h"
#include "model/events/acquire_age.h"
#include "model/events/death.h"
#include "model/events/dispose_age.h"
#include "model/events/event_list.h"
#include "model/events/purchase.h"
#include "model/events/sale.h"
#include "model/stock/mob_class.h"
#include "model/stock/sex_object.h"
#include "support/finance_report_farm.h"

// The stock events of the financial report fixture, every number, weight and price an actual value so that no
// figure depends on a model run. On "Hill Farm": "MA Ewes" (farmlet "North") sells 50 ewes of 60 kg live at $120
// with 40 lambs of 20 kg at $60 to store on 20 September 2023 and 100 ewes of 25 kg carcass at $150 to works on 12
// March 2024; the ewe hoggets "Hoggets" of "Ewes" (farmlet "North") buy 200 of 35 kg at $90 on 5 August 2023 and lose
// 3 dead on 10 October 2023; "Steers" (farmlet "South") sell 30 of 300 kg carcass at $1 800 to works on 15 April 2024.
// On "Downs Station" the mob "MA Ewes" of its enterprise "Ewes" sells 20 of 55 kg live at $110 to store on 5 October
// 2024.
class TFinanceReportEvents {
public:
  explicit TFinanceReportEvents(TFinanceReportFarm& AFarm) : Farm(AFarm) {
    AFarm.MAEwes->GetMobClass().GetSex().SetSex(sxEwe);
    AFarm.MAEwes->SetInitialUnit(0);
    AFarm.Steers->GetMobClass().GetSex().SetSex(sxSteer);
    AFarm.Steers->SetInitialUnit(1);
    Hoggets = &AFarm.AddMob(*AFarm.Ewes, "Hoggets", {200, 197, 35});
    Hoggets->GetMobClass().GetSex().SetSex(sxEwe);
    Hoggets->SetMixedAge(false);
    Hoggets->SetStartAge(11);
    Hoggets->SetInitialUnit(0);

    StoreSale = &Sale(*AFarm.MAEwes, EncodeDate(2023, 9, 20), sdStore, 50, 60, 120);
    TDisposeAge& lambs = StoreSale->GetOffspring();
    lambs.SetActualNum(40);
    lambs.SetActualLiveWt(20);
    lambs.SetActualPricePerHead(60);
    WorksSale = &Sale(*AFarm.MAEwes, EncodeDate(2024, 3, 12), sdWorks, 100, 25, 150);
    SteerSale = &Sale(*AFarm.Steers, EncodeDate(2024, 4, 15), sdWorks, 30, 300, 1800);

    Purchase = static_cast<TPurchase*>(Hoggets->GetEvents().AddByType(etPurchase));
    Purchase->SetEventDate(EncodeDate(2023, 8, 5));
    Purchase->GetAdult().SetNumber(200);
    Purchase->GetAdult().SetLiveWt(35);
    Purchase->GetAdult().SetActualPricePerHead(90);
    Death = static_cast<TDeath*>(Hoggets->GetEvents().AddByType(etDeath));
    Death->SetEventDate(EncodeDate(2023, 10, 10));
    Death->GetSell().SetNumber(3);
    Death->GetAdult().SetActualNum(3);
    Death->SetComment("Found dead in the creek below the woolshed");
    Hoggets->GetEvents().RefreshSets();

    TEnterprise& downsEwes = TFinanceReportFarm::AddEnterprise(AFarm.DownsPlan(), spSheep, "Ewes");
    DownsEwes = &AFarm.AddMob(downsEwes, "MA Ewes", {500, 480, 55});
    DownsEwes->GetMobClass().GetSex().SetSex(sxEwe);
    DownsSale = &Sale(*DownsEwes, EncodeDate(2024, 10, 5), sdStore, 20, 55, 110);
  }
  TFinanceReportEvents(const TFinanceReportEvents&) = delete;
  TFinanceReportEvents& operator=(const TFinanceReportEvents&) = delete;

  // A sale of AAdults head of AWeight kg (carcass weight to works, else live weight) at APrice $ a head.
  static TSale& Sale(TMob& AMob, double ADate, TSaleDest ADest, int32_t AAdults, float AWeight, float APrice) {
    auto& sale = *static_cast<TSale*>(AMob.GetEvents().AddByType(etSale));
    sale.SetEventDate(ADate);
    sale.SetDest(ADest);
    sale.GetSell().SetNumber(AAdults);
    TDisposeAge& adults = sale.GetAdult();
    adults.SetActualNum(AAdults);
    adults.SetActualWt(AWeight);
    adults.SetActualPricePerHead(APrice);
    AMob.GetEvents().RefreshSets();
    return sale;
  }

  TFinanceReportFarm& Farm;
  TTestMob* Hoggets = nullptr;
  TTestMob* DownsEwes = nullptr;
  TSale* StoreSale = nullptr;
  TSale* WorksSale = nullptr;
  TSale* SteerSale = nullptr;
  TSale* DownsSale = nullptr;
  TPurchase* Purchase = nullptr;
  TDeath* Death = nullptr;
};
