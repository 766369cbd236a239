#include <benchmark/benchmark.h>

#include <string>

#include "analysis/kpi_data.h"
#include "export/dumps/kpi_dump.h"
#include "model/calendar/calendar.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "platform/console/text_output.h"
#include "support/console_bench_env.h"
#include "support/demo_farm.h"

namespace {

// The demo farm of ./run.sh (24 months) in the set of open farms, its plan's lists filled by a first ten-day fill.
TFarm& DemoFarm() {
  static TFarm& farm = [&]() -> TFarm& {
    Env();
    TFarm& demo = GetFarmData().AddFarm();
    BuildDemoFarm(demo);
    TKPIData warm;
    warm.Fill(*demo.GetPlan(), kpTenDay);
    return demo;
  }();
  return farm;
}

// The fill that "/KT" runs before its layout: every indicator of the demo farm's plan by ten-day parts.
void BM_KPIDumpFillTenDay(benchmark::State& state) {
  TFarm& farm = DemoFarm();
  for (auto _ : state) {
    TKPIData data;
    data.Fill(*farm.GetPlan(), kpTenDay);
    benchmark::DoNotOptimize(data.GetCount());
  }
}
BENCHMARK(BM_KPIDumpFillTenDay)->Unit(benchmark::kMillisecond);

// The dump's own layout after the fill: 72 ten-day periods of every indicator, as text tables (state 0) or JSON
// (state 1) in memory.
void BM_KPIDumpTenDayLayout(benchmark::State& state) {
  TFarm& farm = DemoFarm();
  TKPIData data;
  data.Fill(*farm.GetPlan(), kpTenDay);
  size_t bytes = 0;
  for (auto _ : state) {
    TKPIDump dump;
    dump.SetFormat(state.range(0) == 0 ? kfText : kfJSON);
    dump.MakePeriods(farm.GetCalendar().GetRun());
    dump.AddRows(data);
    TTextOutput output{TOutputTarget("", -1)};
    dump.WriteTo(output);
    bytes = output.Text().size();
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["bytes"] = static_cast<double>(bytes);
  state.counters["periods"] = farm.GetCalendar().GetRun().GetCount() * 3;
}
BENCHMARK(BM_KPIDumpTenDayLayout)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
