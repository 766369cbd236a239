#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "export/console/tovrel_console.h"
#include "export/dumps/column_dump.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "platform/console/text_output.h"
#include "support/console_bench_env.h"
#include "support/demo_farm.h"

namespace {

// The demo farm of ./run.sh in the set of open farms, its lists filled by a first dump of the same columns.
TFarm& DemoFarm(const std::string& AParams) {
  static TFarm& farm = [&]() -> TFarm& {
    Env();
    TFarm& demo = GetFarmData().AddFarm();
    BuildDemoFarm(demo);
    return demo;
  }();
  TColumnDump warm;
  warm.SetOperand(&farm);
  warm.SetParams(AParams);
  warm.SetInterval(ciDaily);
  warm.SetFormat(cfCSV);
  TTextOutput output{TOutputTarget("", -1)};
  warm.WriteTo(output, true, true);
  return farm;
}

// The dump's own work: 730 daily rows of the fourteen intake and cover columns of the demo farm, as CSV in memory.
void BM_ColumnDumpDailyCSV(benchmark::State& state) {
  const std::string params = "report.intake,report.cover";
  TFarm& farm = DemoFarm(params);
  size_t bytes = 0;
  for (auto _ : state) {
    TColumnDump dump;
    dump.SetOperand(&farm);
    dump.SetParams(params);
    dump.SetInterval(ciDaily);
    dump.SetFormat(cfCSV);
    TTextOutput output{TOutputTarget("", -1)};
    dump.WriteTo(output, true, true);
    bytes = output.Text().size();
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_ColumnDumpDailyCSV)->Unit(benchmark::kMillisecond);

// "/C?X" without a filter: a farm with the defaults added, its plan run, every name written to a file.
void BM_ColumnCatalogueExpanded(benchmark::State& state) {
  TConsoleBenchEnv& env = Env();
  std::ostringstream errors;
  TTovrelConsole console(false, errors);
  for (auto _ : state) console.ShowColumnHelp(env.Output("columns.txt"), "", false);
}
BENCHMARK(BM_ColumnCatalogueExpanded)->Unit(benchmark::kMillisecond);

}  // namespace
