#pragma once

#include <string>
#include <vector>

#include "model/events/acquire_age.h"
#include "model/events/event_list.h"
#include "model/events/purchase.h"
#include "model/events/sale.h"
#include "model/events/wean_in.h"
#include "model/stock/mob_class.h"
#include "model/stock/sex_object.h"
#include "model/stock/stock_class_line.h"
#include "model/stock/stock_class_scheme.h"
#include "model/stock/stock_class_scheme_list.h"
#include "reports/stock/events/stock_events_plan.h"
#include "support/enterprise_plan.h"

// A stock class scheme made current for a test and the default one made current again after it: sheep line 0 "Ewe
// Lambs", "Ewe Hoggets" (July), "2th Ewes" (July), "Ewes" (January); line 1 "Ram Lambs", "Ewe Hoggets" (a name
// twice); beef line 4 "Heifer Calves", "Cows" (July); deer line 8 "Hind Fawns", "Hinds" (July); dairy line 11 "Dairy
// Cows".
class TTestClassScheme {
public:
  TTestClassScheme() {
    TStockClassSchemeList& schemes = GetStockClassSchemes();
    FScheme = schemes.Add();
    FScheme->SetName("Stock Rec Test");
    const std::vector<std::vector<std::pair<const char*, int>>> lines = {
        {{"Ewe Lambs", 7}, {"Ewe Hoggets", 7}, {"2th Ewes", 7}, {"Ewes", 1}},
        {{"Ram Lambs", 7}, {"Ewe Hoggets", 7}},
        {},
        {},
        {{"Heifer Calves", 7}, {"Cows", 7}},
        {},
        {},
        {},
        {{"Hind Fawns", 7}, {"Hinds", 7}},
        {},
        {},
        {{"Dairy Cows", 7}}};
    for (size_t i = 0; i < lines.size(); ++i)
      for (const auto& [name, month] : lines[i]) FScheme->GetLine(static_cast<int>(i))->Add1(name, month);
    schemes.SetCurrentByName("Stock Rec Test");
  }
  ~TTestClassScheme() {
    GetStockClassSchemes().DeleteScheme(FScheme);
  }
  TTestClassScheme(const TTestClassScheme&) = delete;
  TTestClassScheme& operator=(const TTestClassScheme&) = delete;

private:
  TStockClassScheme* FScheme;
};

// An open farm run and shown July 2022 - June 2023 whose mobs run, with builders of sheep, beef and deer mobs of a
// sex, head and age (months at the run's start; mixed-age when 0) and of the events the reconciliations count.
class TStockRecPlan : public TEnterprisePlan {
public:
  TStockRecPlan() : TEnterprisePlan(202207, 12, true) {}

  TMob& AddStock(TEnterprise& AEnt, const std::string& AName, TSexType ASex, int32_t AHead, int AAge,
                 float AWeight = 60) {
    TMob& mob = AddMob(AEnt, AName);
    mob.GetMobClass().GetSex().SetSex(ASex);
    TAcquireAge& adults = mob.GetEvents().GetInitialEvent().GetAdult();
    adults.SetNumber(AHead);
    adults.SetLiveWt(AWeight);
    adults.SetLiveCV(0.1f);
    mob.SetMixedAge(AAge == 0);
    if (AAge > 0) mob.SetStartAge(AAge);
    return mob;
  }

  template <typename TEvent>
  static TEvent& Add(TMob& AMob, double ADate) {
    return TStockEventsPlan::Add<TEvent>(AMob, ADate);
  }
  static TSale& AddSale(TMob& AMob, double ADate, int32_t AAdults, int32_t AYoung) {
    TSale& sale = Add<TSale>(AMob, ADate);
    sale.GetAdult().SetActualNum(AAdults);
    sale.GetOffspring().SetActualNum(AYoung);
    sale.GetSell().SetNumber(AAdults);
    AMob.GetEvents().RefreshSets();
    return sale;
  }
  // A death of AAdults that the run takes off the mob.
  static TDeath& AddDeath(TMob& AMob, double ADate, int32_t AAdults) {
    TDeath& death = TStockEventsPlan::AddDeath(AMob, ADate, AAdults, 0, "");
    death.GetSell().SetNumber(AAdults);
    AMob.GetEvents().RefreshSets();
    return death;
  }
  static TPurchase& AddPurchase(TMob& AMob, double ADate, int32_t AAdults, int32_t AYoung) {
    TPurchase& buy = Add<TPurchase>(AMob, ADate);
    buy.GetAdult().SetNumber(AAdults);
    buy.GetOffspring().SetNumber(AYoung);
    AMob.GetEvents().RefreshSets();
    return buy;
  }
  static TWeanIn& AddWeanIn(TMob& AMob, double ADate, int32_t AAdults) {
    TWeanIn& wean = Add<TWeanIn>(AMob, ADate);
    wean.GetAdult().SetNumber(AAdults);
    AMob.GetEvents().RefreshSets();
    return wean;
  }
  static double Day(int AYear, int AMonth, int ADay) { return EncodeDate(AYear, AMonth, ADay); }

  TTestClassScheme Scheme;
};
