#include <benchmark/benchmark.h>

#include <vector>

#include "common/series/daily_single.h"
#include "model/events/acquire_age.h"
#include "model/events/event_list.h"
#include "model/events/mating.h"
#include "model/events/mating_list.h"
#include "model/events/purchase.h"
#include "model/events/sale.h"
#include "model/events/sale_rule.h"
#include "model/events/shear.h"
#include "model/events/transfer_out.h"
#include "model/events/weight.h"
#include "model/stock/mob.h"
#include "model/stock/mob_period_list.h"
#include "model/stock/mob_period_list_set.h"
#include "support/period_builder.h"
#include "support/test_mob.h"

namespace {

// Twenty mobs of a test plan over two years, half sheep and half beef cattle, each with a mating a year, a sale, a
// transfer out, a weighing and (sheep) a shearing a year.
struct TMobRunBenchScene {
  TMobRunBenchScene() {
    for (int i = 0; i < 20; ++i) {
      const bool sheep = i % 2 == 0;
      TTestMob& mob = Fixture.AddMob(sheep ? spSheep : spBeef);
      TAcquireAge& adult = mob.GetEvents().GetInitialEvent().GetAdult();
      adult.SetNumber(100 + i);
      adult.SetLiveWt(sheep ? 50.0f : 450.0f);
      adult.SetLiveCV(0.1f);
      adult.SetWoolWt(sheep ? 3.0f : 0.0f);
      mob.GetBWG().SetDailyByMonth(202007, 0, sheep ? 0.05f : 0.5f);
      for (int year = 2020; year <= 2021; ++year) {
        TMating& mating = *mob.GetMatings()->AddMating();
        mating.SetMateDate(D(year + 1, sheep ? 3 : 11, sheep ? 20 : 10) - 365);
        auto& sale = static_cast<TSale&>(*mob.GetEvents().AddEvent(&TSale::ClassInfo()));
        sale.SetEventDate(D(year, 12, 5));
        sale.SetRuleType(rtAboveWt);
        sale.GetSell().SetVerb(svNumber);
        sale.GetSell().SetNumber(10);
        auto& transfer = static_cast<TTransferOut&>(*mob.GetEvents().AddEvent(&TTransferOut::ClassInfo()));
        transfer.SetEventDate(D(year + 1, 2, 12));
        transfer.SetRuleType(rtRandom);
        transfer.GetSell().SetVerb(svNumber);
        transfer.GetSell().SetNumber(5);
        auto& weighing = static_cast<TWeight&>(*mob.GetEvents().AddEvent(&TWeight::ClassInfo()));
        weighing.SetEventDate(D(year, 10, 14));
        weighing.SetLiveWeight(sheep ? 55.0f : 480.0f);
        weighing.SetOperative(true);
        if (sheep) {
          auto& shear = static_cast<TShear&>(*mob.GetEvents().AddEvent(&TShear::ClassInfo()));
          shear.SetEventDate(D(year, 9, 25));
        }
      }
      mob.GetEvents().RefreshSets();
      mob.SaveBWGs();
      Mobs.push_back(&mob);
    }
  }

  TMobFixture Fixture{202007, 24};
  std::vector<TTestMob*> Mobs;
};

// One pass of the cluster driver over twenty mobs: each gain table restored, each mob run with its list held.
void BM_MobRunTwentyMobsTwoYears(benchmark::State& state) {
  TMobRunBenchScene scene;
  for (auto _ : state) {
    for (TTestMob* mob : scene.Mobs) {
      mob->RestoreBWGs();
      TMobPeriodList& list = *mob->GetMobPeriods().GetAllUnits();
      list.MarkAsRunning();
      mob->RunMob(true, true, true);
      list.MarkAsIntact();
    }
    benchmark::DoNotOptimize(scene.Mobs.back()->GetFinalLiveWt());
  }
}
BENCHMARK(BM_MobRunTwentyMobsTwoYears)->Unit(benchmark::kMillisecond);

}  // namespace
