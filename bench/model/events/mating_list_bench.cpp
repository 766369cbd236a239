#include <benchmark/benchmark.h>

#include <memory>

#include "common/day_number.h"
#include "common/persist/undo_list.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/events/mating.h"
#include "model/events/mating_list.h"
#include "support/fake_event_mob.h"
#include "support/temp_settings_store.h"
#include "support/test_farm.h"

namespace {

// A long-term farm with a ten-year run and a mixed-age mob that opens aged from a mob that itself opens aged, each
// with one mating: three apparent matings, the list rebuilt on every question. Every day of the run asks whether the
// mob is pregnant and whether it is lactating (7,300 questions an iteration).
void BM_MatingListDayQueries(benchmark::State& state) {
  const TTempSettingsStore settings;
  TCalendar cal(nullptr);
  cal.GetRun().SetStart1Code(201407);
  cal.GetRun().SetCount(120);
  cal.GetDisplay().SetStart1Code(201407);
  cal.GetDisplay().SetCount(120);
  TTestFarm farm;
  farm.Cal = &cal;
  farm.LongTerm = true;
  TUndoList mobs(&farm, &TFakeEventMob::ClassInfo());
  TFakeEventMob* previous = nullptr;
  for (const int day : {1, 10, 20}) {
    auto* mob = static_cast<TFakeEventMob*>(mobs.AddItem());
    mob->MixedAge = true;
    mob->OpenState = 0;
    mob->OtherMob = previous;
    mob->Matings().AddMating()->SetMateDate(EncodeDate(2015, 4, day));
    previous = mob;
  }
  TMatingList& list = previous->Matings();
  const double start = cal.GetRun().GetStartDate(), end = cal.GetRun().GetEndDate();
  for (auto _ : state) {
    int pregnant = 0, lactating = 0;
    for (double d = start; d < start + 3650 && d <= end; ++d) {
      pregnant += list.GetIsPregnant(d);
      lactating += list.GetIsLactating(d);
    }
    benchmark::DoNotOptimize(pregnant + lactating);
  }
}
BENCHMARK(BM_MatingListDayQueries)->Unit(benchmark::kMillisecond);

}  // namespace
