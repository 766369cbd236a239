// Opening hostile farm files as the console does: each list of the demo farm's JSON form (the farm's, its plan's and
// its first enterprise's) filled to about a megabyte with its smallest valid element (tests/support/
// repeated_elements.h). The read either refuses the file (a list beyond its bound) or reads it. Counters: the items
// the list then holds, whether the file was refused, and the heap the open farm holds afterwards.
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/day_number.h"
#include "common/persist/memory_stream.h"
#include "common/persist/read_error.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "support/demo_farm.h"
#include "support/fake_clock.h"
#include "support/farm_set_env.h"
#include "support/repeated_elements.h"

namespace fs = std::filesystem;

namespace {

constexpr size_t kFileBytes = 1000 * 1000;
constexpr int kLists = 19;  // the demo's JSON form holds this many at the three levels

void BM_OpenFileOfRepeatedElements(benchmark::State& AState) {
  const TFakeClock clock{EncodeDate(2026, 4, 1) + 0.5};
  TFarmSetEnv env;
  std::string demo;
  {
    TFarm& farm = env.Set().AddFarm();
    BuildDemoFarm(farm);
    TMemoryStream out;
    farm.WriteJSON(out, "", "", "", "");
    demo = out.AsString();
    env.Set().CloseCurrent();
  }
  const std::vector<repeated_elements::TJSONList> lists = repeated_elements::FarmJSONLists(demo);
  const auto index = static_cast<size_t>(AState.range(0));
  if (index >= lists.size()) {
    AState.SkipWithError("the demo's JSON form holds fewer lists");
    return;
  }
  const repeated_elements::TJSONList& list = lists[index];
  int added = 0;
  const std::string text = repeated_elements::RepeatSmallestElement(demo, list, kFileBytes, added);
  const fs::path file =
      fs::temp_directory_path() / ("tovrel_read_bounds_bench_" + std::to_string(::getpid()) + ".json");
  std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
  bool refused = false;
  double held = 0;
  for (auto _ : AState) {
    const size_t before = mallinfo2().uordblks;
    TFarm& farm = env.Set().AddFarm();
    try {
      farm.LoadFromFile(file.string());
    } catch (const TReadError&) {
      refused = true;
    }
    held = static_cast<double>(mallinfo2().uordblks) - static_cast<double>(before);
    AState.PauseTiming();
    env.Set().CloseCurrent();
    AState.ResumeTiming();
  }
  fs::remove(file);
  AState.SetLabel(list.Path);
  AState.counters["items"] = list.Count + added;
  AState.counters["refused"] = refused ? 1 : 0;
  AState.counters["held MiB"] = held / (1 << 20);
}

BENCHMARK(BM_OpenFileOfRepeatedElements)->DenseRange(0, kLists - 1)->Unit(benchmark::kMillisecond);

}  // namespace
