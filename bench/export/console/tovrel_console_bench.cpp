#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "export/console/console_params.h"
#include "export/console/tovrel_console.h"
#include "model/core/farm_data.h"
#include "support/console_bench_env.h"

namespace fs = std::filesystem;

namespace {

// One console run: load the farm file, run the action into an output file.
void RunConsole(benchmark::State& state, const std::string& AAction, const std::string& AOutput) {
  TConsoleBenchEnv& env = Env();
  state.counters["file MB"] = static_cast<double>(fs::file_size(env.FarmFile())) / 1e6;
  for (auto _ : state) {
    TConsoleParams params(false);
    params.Fill({env.FarmFile(), env.Output(AOutput), AAction});
    std::ostringstream errors;
    TTovrelConsole console(false, errors, STDOUT_FILENO, &env.Timers());
    if (console.Execute(params) != ceDone) state.SkipWithError(errors.str().c_str());
    state.PauseTiming();
    GetFarmData().CloseAll();
    state.ResumeTiming();
  }
}

void BM_ConsoleBinarySave(benchmark::State& state) { RunConsole(state, "/X", "out.tvx"); }
BENCHMARK(BM_ConsoleBinarySave)->Unit(benchmark::kMillisecond);

void BM_ConsoleMetadata(benchmark::State& state) { RunConsole(state, "/M", "meta.txt"); }
BENCHMARK(BM_ConsoleMetadata)->Unit(benchmark::kMillisecond);

}  // namespace
