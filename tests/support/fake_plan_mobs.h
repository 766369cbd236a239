#pragma once

#include <map>
#include <memory>
#include <vector>

#include "common/month_code.h"
#include "common/persist/undo_list.h"
#include "model/feed/plan_mobs_query.h"
#include "model/periods/period_list.h"
#include "model/stock/mob_period.h"
#include "model/stock/mob_period_list.h"
#include "model/stock/mob_period_list_set.h"
#include "model/stock/mob_registry.h"
#include "test_mob.h"

// A mob period whose demand is fixed by the test: Demand MJ ME per head per day for maintenance, nothing for gain,
// pregnancy or lactation.
class TFixedDemandMobPeriod : public TMobPeriod {
public:
  explicit TFixedDemandMobPeriod(TPeriodList* AParent) : TMobPeriod(AParent) {}

  float Demand = 0;  // MJ ME/head/day

  float GetAB() const override { return 0.5f; }
  float GetTZero() const override { return 0; }
  float GetMetabolicAge(TPeriodPos /*AWhen*/) override { return 24; }
  float GetDailyMEMainPerHead(TPeriodPos /*AWhen*/) override { return Demand; }
  float GetDailyMEGainPerHead(TPeriodPos /*AWhen*/) override { return 0; }
  float GetDailyMEPregPerHead(TPeriodPos /*AWhen*/) override { return 0; }
  float GetDailyMELactPerHead(TPeriodPos /*AWhen*/) override { return 0; }
};

// The plan mobs query of supplement tests: sheep mobs of the test species in a list under the given plan, whose
// all-units mob periods come from a table the test gives (in place of the mob run).
class TFakePlanMobs : public TPlanMobsQuery {
public:
  struct TPart {
    int Code, Part;
    int Number, Shed;
    float Demand;  // MJ ME/head/day
    float FieldSupp;  // MJ ME/head/day
  };

  explicit TFakePlanMobs(TUndoObject& APlan) : Mobs(std::make_unique<TUndoList>(&APlan, &TTestSheepMob::ClassInfo())) {}

  int GetPlanMobCount() const override { return Mobs->GetCount(); }
  TMob& GetPlanMob(int AIndex) const override { return *static_cast<TMob*>(Mobs->GetItem(AIndex)); }

  TTestMob& AddMob(const char* AName = "Ewes") {
    auto* mob = static_cast<TTestMob*>(Mobs->Add(TMobSpeciesRegistry::NewMob(spSheep, Mobs.get())));
    mob->SetName(AName);
    return *mob;
  }

  // From now on the mob's all-units periods are those of the table (one per ten-day part), rebuilt whenever a change
  // of the mob made them stale.
  void FillPeriods(TMob& AMob, std::vector<TPart> AParts) {
    FParts[&AMob] = std::move(AParts);
    AMob.GetMobPeriods().SetOnFill([this, mob = &AMob](TPeriodList& AList) {
      if (AList.GetUnitIndex() < 0) Build(AList, FParts[mob]);
    });
    AMob.GetMobPeriods().GetAllUnits()->Touch();
  }

  std::unique_ptr<TUndoList> Mobs;

private:
  static void Build(TPeriodList& AList, const std::vector<TPart>& AParts) {
    AList.Clear();
    for (const TPart& part : AParts) {
      auto period = std::make_unique<TFixedDemandMobPeriod>(&AList);
      period->SetStartDate(SubMonthStartDay(part.Code, part.Part));
      period->SetEndDate(SubMonthEndDay(part.Code, part.Part));
      period->SetNumber(part.Number);
      period->SetNumShed(part.Shed);
      period->Demand = part.Demand;
      period->GetSuppField().SetDailyMEPerHead(part.FieldSupp);
      AList.Add(std::move(period));
    }
    AList.RefreshSets();
  }

  std::map<const TMob*, std::vector<TPart>> FParts;
};
