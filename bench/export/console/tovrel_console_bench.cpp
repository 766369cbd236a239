#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "export/console/console_params.h"
#include "export/console/tovrel_console.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "support/console_bench_env.h"
#include "support/demo_farm.h"

namespace fs = std::filesystem;

namespace {

// The demo farm of ./run.sh, written once beside the large farm file.
const std::string& DemoFarmFile() {
  static const std::string file = [] {
    const std::string name = Env().Output("demo.tvx");
    TFarm farm(nullptr);
    BuildDemoFarm(farm);
    farm.SaveToZipFile2(name);
    return name;
  }();
  return file;
}

// One console run: load the farm file, run the action (with its parameters) into an output file.
void RunConsole(benchmark::State& state, const std::vector<std::string>& AAction, const std::string& AOutput,
                const std::string& AFarmFile = Env().FarmFile()) {
  TConsoleBenchEnv& env = Env();
  state.counters["file MB"] = static_cast<double>(fs::file_size(AFarmFile)) / 1e6;
  for (auto _ : state) {
    TConsoleParams params(false);
    std::vector<std::string> args = {AFarmFile, env.Output(AOutput)};
    args.insert(args.end(), AAction.begin(), AAction.end());
    params.Fill(args);
    std::ostringstream errors;
    TTovrelConsole console(false, errors, STDOUT_FILENO, &env.Timers());
    if (console.Execute(params) != ceDone) {
      // A skipped benchmark's iteration ends here: the timer may be neither paused nor resumed after the skip.
      state.SkipWithError(errors.str().c_str());
      GetFarmData().CloseAll();
      break;
    }
    state.PauseTiming();
    GetFarmData().CloseAll();
    state.ResumeTiming();
  }
}

void BM_ConsoleBinarySave(benchmark::State& state) { RunConsole(state, {"/X"}, "out.tvx"); }
BENCHMARK(BM_ConsoleBinarySave)->Unit(benchmark::kMillisecond);

void BM_ConsoleMetadata(benchmark::State& state) { RunConsole(state, {"/M"}, "meta.txt"); }
BENCHMARK(BM_ConsoleMetadata)->Unit(benchmark::kMillisecond);

// Loading the demo farm and running its plan's stock, land and pasture models for the cover table.
void BM_ConsoleCoverTableDemoFarm(benchmark::State& state) {
  RunConsole(state, {"/R", "cover3"}, "cover.csv", DemoFarmFile());
}
BENCHMARK(BM_ConsoleCoverTableDemoFarm)->Unit(benchmark::kMillisecond);

// The whole run of a tree outline of the demo farm, loading included: the outline reads every block's and mob's
// allocation.
void BM_ConsoleTreeDemoFarm(benchmark::State& state) { RunConsole(state, {"/T"}, "tree.txt", DemoFarmFile()); }
BENCHMARK(BM_ConsoleTreeDemoFarm)->Unit(benchmark::kMillisecond);

void BM_ConsoleTreeOfEveryMobByFarmletDemoFarm(benchmark::State& state) {
  RunConsole(state, {"/TJ", "/E*M*", "/U*"}, "tree.json", DemoFarmFile());
}
BENCHMARK(BM_ConsoleTreeOfEveryMobByFarmletDemoFarm)->Unit(benchmark::kMillisecond);

}  // namespace
