#include <benchmark/benchmark.h>

#include <memory>

#include "model/stock/mob_period_list.h"
#include "model/stock/mob_period_list_set.h"
#include "support/period_builder.h"
#include "support/temp_settings_store.h"
#include "support/test_farm.h"
#include "support/test_mob.h"
#include "support/test_mob_period.h"

namespace {

// A mixed-age sheep mob of the test species with a year of ten-day periods (36), 100 head of 40 kg gaining 0.1 kg a
// day, on a farm whose run is that year.
struct TMobPeriodBenchScene {
  TMobPeriodBenchScene() {
    Farm.Cal = Cal.get();
    Mob = std::make_unique<TTestMob>(&Farm, spSheep);
    TMobPeriodList& list = *Mob->GetMobPeriods().GetAllUnits();
    for (int month = 0; month < 12; ++month)
      for (int part = 0; part < 3; ++part) {
        const int year = 2020 + (month + 6) / 12;
        const int m = (month + 6) % 12 + 1;
        const double start = Day(year, m, 1 + part * 10);
        const double end = part < 2 ? start + 9 : Day(year + m / 12, m % 12 + 1, 1) - 1;
        TMobPeriod& p = list.Add();
        p.SetStartDate(start);
        p.SetEndDate(end);
        p.SetNumber(100);
        p.SetStartLiveWt(40);
        p.SetBodyWtGain(0.1f);
      }
    list.MarkAsIntact();
    list.RefreshSets();
  }
  TMobPeriodList& List() { return *Mob->GetMobPeriods().GetAllUnits(); }

  const TTempSettingsStore Settings;
  TScopedMobSpecies Sheep{spSheep, {nullptr, &TTestMobPeriod::Make, &TTestMating::ClassInfo()}};
  std::unique_ptr<TCalendar> Cal = MakeTestCalendar(202007, 12, 202007, 12);
  TTestFarm Farm;
  std::unique_ptr<TTestMob> Mob;
};

// The search for the gain the potential intake allows, from a gain far above it, as the run asks it of every period.
void BM_MobPeriodConstrainLWG(benchmark::State& state) {
  TMobPeriodBenchScene scene;
  TMobPeriod& period = *scene.List().GetPeriod(0);
  for (auto _ : state) {
    period.SetBodyWtGain(1);
    benchmark::DoNotOptimize(period.ConstrainLWG(false));
  }
}
BENCHMARK(BM_MobPeriodConstrainLWG);

// A year's head-day mean of the total demand after every period's gain changed (the caches all stale).
void BM_MobPeriodYearDemand(benchmark::State& state) {
  TMobPeriodBenchScene scene;
  TMobPeriodSet& all = scene.List().GetAll();
  float gain = 0.1f;
  for (auto _ : state) {
    gain = gain > 0.1f ? 0.1f : 0.11f;
    for (int i = 0; i < all.GetCount(); ++i) all.GetPeriod(i)->SetBodyWtGain(gain);
    benchmark::DoNotOptimize(all.GetAvgDailyMEPerHead(efTotal));
  }
}
BENCHMARK(BM_MobPeriodYearDemand);

}  // namespace
