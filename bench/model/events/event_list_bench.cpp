#include <benchmark/benchmark.h>

#include "common/month_code.h"
#include "model/events/event_list.h"
#include "model/events/event_set.h"
#include "model/events/month_final.h"
#include "model/events/month_initial.h"
#include "model/events/sub_month_final.h"
#include "model/events/sub_month_initial.h"
#include "support/event_fixture.h"

namespace {

// A mob of a ten-year run with the generated month events of every month (an opening and a closing event of the
// month and of each of its two later thirds: 720 in all) and 1,280 purchases spread over the run.
void BM_RefreshSets(benchmark::State& state) {
  TEventFixture f(201407, 120);
  TEventList& list = f.Events();
  int code = 201407;
  for (int m = 0; m < 120; ++m, code = NextMonthCode(code)) {
    const double first = SubMonthStartDate(code, 1);
    const TUndoClassInfo* const kClasses[] = {&TMonthInitial::ClassInfo(), &TSubMonthInitial::ClassInfo(),
                                              &TSubMonthInitial::ClassInfo(), &TSubMonthFinal::ClassInfo(),
                                              &TSubMonthFinal::ClassInfo(), &TMonthFinal::ClassInfo()};
    const double kDays[] = {first, first + 10, first + 20, first + 9, first + 19, SubMonthEndDate(code, 3)};
    for (int k = 0; k < 6; ++k) {
      TMobEvent* e = list.AddEvent(kClasses[k]);
      e->SetEventDate(kDays[k]);
      e->Temporary = true;
    }
  }
  const double start = SubMonthStartDate(201407, 1);
  for (int i = 0; i < 1280; ++i) list.AddByType(etPurchase)->SetEventDate(start + (i * 2.853));
  for (auto _ : state) {
    list.RefreshSets();
    benchmark::DoNotOptimize(list.GetAll().GetCount());
  }
}
BENCHMARK(BM_RefreshSets)->Unit(benchmark::kMicrosecond);

}  // namespace
