// The cluster runs of whole farms: one full run reaches the figures every further run gives, bit for bit, also on
// farms whose transfers form a loop.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/day_number.h"
#include "common/persist/suppressed_notices.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/core/mob_cluster.h"
#include "model/core/plan.h"
#include "model/events/acquire_age.h"
#include "model/events/event_list.h"
#include "model/events/event_set.h"
#include "model/events/mob_event.h"
#include "model/events/purchase.h"
#include "model/events/remote_mob.h"
#include "model/events/sale_rule.h"
#include "model/events/transfer_in.h"
#include "model/events/transfer_out.h"
#include "model/finance/plan_financial_period_list_set.h"
#include "model/finance/stock_financial_period_list_set.h"
#include "model/periods/period_list.h"
#include "model/periods/stock_period_list.h"
#include "model/periods/stock_period_list_set.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob.h"
#include "model/stock/mob_list.h"
#include "support/demo_farm.h"
#include "support/fake_clock.h"
#include "support/farm_set_env.h"
#include "support/plan_results.h"
#include "support/scaled_farm.h"
#include "support/standard_farm.h"
#include "support/transfer_farms.h"

namespace {

// Counts the passes of every cluster run of the global set while it lives.
class TPassCounter {
public:
  explicit TPassCounter(TFarmData& ASet) : FSet(ASet) {
    FSet.SetOnRunMobs([this](TPeriodList& AList) {
      FSet.RunMobs(AList);
      MostPasses = std::max(MostPasses, FSet.GetCluster().GetPasses());
      if (!FSet.GetCluster().GetSettled()) ++Unsettled;
    });
  }
  ~TPassCounter() { FSet.SetOnRunMobs([&set = FSet](TPeriodList& AList) { set.RunMobs(AList); }); }
  TPassCounter(const TPassCounter&) = delete;
  TPassCounter& operator=(const TPassCounter&) = delete;

  int MostPasses = 0;
  int Unsettled = 0;

private:
  TFarmData& FSet;
};

// The results of every plan of APlans after a full run of each.
std::string RunAndDumpPlans(const std::vector<TPlan*>& APlans) {
  std::string all;
  for (TPlan* plan : APlans) all += plan_results::RunAndDumpAll(*plan);
  return all;
}

// The first full run of the plans of AFarms, then a second and a third after TouchAll: each gives the same results,
// bit for bit. Returns the most passes a cluster run took (reported in the test's output).
int ExpectRunsSettle(const std::vector<TFarm*>& AFarms) {
  std::vector<TPlan*> plans;
  for (TFarm* farm : AFarms) plans.push_back(farm->GetPlan());
  TPassCounter passes(GetFarmData());
  const std::string first = RunAndDumpPlans(plans);
  EXPECT_EQ(passes.Unsettled, 0) << "a cluster run stopped at the limit";
  for (int again = 2; again <= 3; ++again) {
    SCOPED_TRACE("run " + std::to_string(again));
    for (TFarm* farm : AFarms) farm->TouchAll();
    const std::string next = RunAndDumpPlans(plans);
    EXPECT_TRUE(next == first) << plan_results::FirstDifference(first, next);
  }
  return passes.MostPasses;
}

void SetOpening(TMob& AMob, int32_t ANumber, float ALiveWt) {
  TAcquireAge& adult = AMob.GetEvents().GetInitialEvent().GetAdult();
  adult.SetNumber(ANumber);
  adult.SetLiveWt(ALiveWt);
  adult.SetLiveCV(0.1f);
}

// A transfer of ANumber adults out of AFrom on ADate to the destination named ADest ("[farm] enterprise: mob").
TTransferOut& Transfer(TMob& AFrom, const std::string& ADest, double ADate, int32_t ANumber) {
  TTransferOut& out = TTransferFarms::TransferOut(AFrom, ADate);
  out.SetRuleType(rtRandom);
  out.GetSell().SetVerb(svNumber);
  out.GetSell().SetNumber(ANumber);
  out.GetDest().SetName(ADest);
  AFrom.GetEvents().RefreshSets();
  return out;
}

// The head of AMob's one transfer in.
int32_t ArrivedNumber(TMob& AMob) {
  for (TMobEvent* event : AMob.GetEvents().GetAll().GetEvents())
    if (event->GetEventType() == etTransferIn) return static_cast<TTransferIn*>(event)->GetAdult().GetNumber();
  return -1;
}

// ExpectRunsSettle on the standard farm of each kind of AKinds alone.
void ExpectStandardFarmsSettle(std::initializer_list<int> AKinds) {
  for (const int kind : AKinds) {
    SCOPED_TRACE("kind " + std::to_string(kind));
    TStandardFarmScene scene(2026, {{kind}});
    const int passes = ExpectRunsSettle({&scene.Farm});
    std::cout << "[ passes   ] standard kind " << kind << ": " << passes << '\n';
  }
}

}  // namespace

TEST(MobClusterFarms, TheDemoAndScaledFarmsGiveTheirFiguresInOneRun) {
  const struct {
    const char* Name;
    int Blocks;
    int Enterprises;
  } kFarms[] = {{"demo", 1, 1}, {"scaled (10,10)", 10, 10}};
  for (const auto& f : kFarms) {
    SCOPED_TRACE(f.Name);
    const TFakeClock clock{EncodeDate(2026, 4, 1) + 0.5};
    TFarmSetEnv env;
    TFarm& farm = env.Set().AddFarm();
    BuildScaledFarm(farm, f.Blocks, f.Enterprises);
    const int passes = ExpectRunsSettle({&farm});
    std::cout << "[ passes   ] " << f.Name << ": " << passes << '\n';
  }
}

// The demo's Wethers, a mob no transfer or weaning links to another, weighed at 175 kg in December 2025, three times
// their weight of July: a weight no feed lets them reach (a weighing dated beyond a run cut short reads so, moved a
// year back into it). The passes settle well within the limit and every run gives the same figures.
TEST(MobClusterFarms, AWeightTheMobCannotReachSettlesInAFewPasses) {
  const TFakeClock clock{EncodeDate(2026, 4, 1) + 0.5};
  TFarmSetEnv env;
  TFarm& farm = env.Set().AddFarm();
  BuildScaledFarm(farm, 1, 1);
  TMob& wethers = *farm.GetPlan()->GetEnterprises().GetEnterprise(0)->GetMobs().GetMob(2);
  ASSERT_EQ(wethers.GetName(), "Wethers");
  demo_farm::AddWeighing(wethers, demo_farm::Day(2025, 12, 1), 175);
  wethers.GetEvents().RefreshSets();
  const int passes = ExpectRunsSettle({&farm});
  EXPECT_LT(passes, TMobCluster::kMaxPasses / 2);
  std::cout << "[ passes   ] demo with an unreachable weight: " << passes << '\n';
}

// The standard farms with transfers and weanings: kinds 0 and 1 (sheep whose ewes' opening follows the ageing of the
// whole flock, and whose feed constrains the gains), 2 (a beef breeding herd whose passes cycle in their last bits), 3
// (cows that run at first alone: the run makes the weanings' transfers into the calves, which link them, and the
// cluster runs again with the calves), 9 (steers aged on year by year) and 12 (heifer calves whose gains the feed
// constrains).
TEST(MobClusterFarms, StandardFarmsWithTransfersAndWeaningsGiveTheirFiguresInOneRun) {
  ExpectStandardFarmsSettle({0, 1, 2, 3, 9, 12});
}

// A chain: Ewes to Hoggets on farm A, Hoggets on to Ewe Hoggets on farm B. A loop: Ewes to Hoggets in October and
// Hoggets back to Ewes in February, on one farm. Both end, and settle.
TEST(MobClusterFarms, TransferChainsAndLoopsEndAndGiveTheirFiguresInOneRun) {
  const TFakeClock clock{EncodeDate(2026, 3, 15) + 0.5};
  const struct {
    const char* Name;
    bool Loop;
  } kCases[] = {{"chain", false}, {"loop", true}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Name);
    TTransferFarms f;
    SetOpening(*f.Ewes, 200, 60);
    SetOpening(*f.Hoggets, 100, 35);
    SetOpening(*f.EweHoggetsB, 80, 34);
    Transfer(*f.Ewes, "Sheep: Hoggets", EncodeDate(2025, 10, 15), 30);
    if (c.Loop)
      Transfer(*f.Hoggets, "Sheep: Ewes", EncodeDate(2026, 2, 16), 40);
    else
      Transfer(*f.Hoggets, "[Farm B] Sheep: Ewe Hoggets", EncodeDate(2026, 2, 16), 40);
    f.Env.Set().ResolveAllTransfers();
    const int passes = ExpectRunsSettle({&f.A, &f.B});
    EXPECT_LE(passes, TMobCluster::kMaxPasses);
    // The transfers moved the head they name.
    EXPECT_EQ(ArrivedNumber(*f.Hoggets), 30);
    EXPECT_EQ(ArrivedNumber(c.Loop ? *f.Ewes : *f.EweHoggetsB), 40);
    std::cout << "[ passes   ] transfer " << c.Name << ": " << passes << '\n';
  }
}

// A transfer's price that moved marks the money results that read it stale, and no stock result.
TEST(MobClusterFarms, AMovedTransferPriceMarksOnlyMoneyStale) {
  const TFakeClock clock{EncodeDate(2026, 3, 15) + 0.5};
  TTransferFarms f;
  SetOpening(*f.Ewes, 200, 60);
  SetOpening(*f.Hoggets, 100, 35);
  Transfer(*f.Ewes, "Sheep: Hoggets", EncodeDate(2025, 10, 15), 30);
  f.Env.Set().ResolveAllTransfers();
  TPlan& plan = *f.A.GetPlan();
  plan_results::RunAll(plan);
  TTransferIn* in = nullptr;
  for (TMobEvent* event : f.Hoggets->GetEvents().GetAll().GetEvents())
    if (event->GetEventType() == etTransferIn) in = static_cast<TTransferIn*>(event);
  ASSERT_NE(in, nullptr);
  const float price = in->GetUpdatedPricePerHead();
  EXPECT_FALSE(f.Hoggets->UpdateTransferPrice(*in));
  {
    const TSuppressedNotices quiet(*in);
    in->SetUpdatedPricePerHead(price + 1);
  }
  TStockPeriodList& stock = *plan.GetStockPeriods()->GetAllUnits();
  ASSERT_TRUE(stock.GetIntact());
  ASSERT_TRUE(plan.GetFinancialPeriods()->GetAllUnits()->GetIntact());
  EXPECT_TRUE(f.Hoggets->UpdateTransferPrice(*in));
  EXPECT_EQ(in->GetUpdatedPricePerHead(), price);
  EXPECT_TRUE(stock.GetIntact());
  EXPECT_TRUE(f.Hoggets->GetStockPeriods().GetAllUnits()->GetIntact());
  EXPECT_FALSE(f.Hoggets->GetFinancialPeriods().GetAllUnits()->GetIntact());
  EXPECT_FALSE(plan.GetFinancialPeriods()->GetAllUnits()->GetIntact());
}
