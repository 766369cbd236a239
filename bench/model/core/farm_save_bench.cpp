// Writing a loaded farm back out, as the console's binary conversion does, on the demo farm grown to N copies of its
// blocks and of its enterprises (tests/support/scaled_farm.h; 100 is the farm of the console's process benchmark), read
// from its farm file first so that the tree is the one a load makes. Timed apart: the tagged stream written into memory (the farm file's entry), and the whole farm file
// saved, deflate and the zip container included. The file is written once and read before each benchmark, outside the
// timing; each run writes into a stream of its own, as a save does.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>

#include "common/day_number.h"
#include "common/persist/memory_stream.h"
#include "common/persist/stored_size.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "support/fake_clock.h"
#include "support/farm_set_env.h"
#include "support/scaled_farm.h"

namespace fs = std::filesystem;

namespace {

// A folder of the program's own, removed when the program ends.
const fs::path& Folder() {
  static const struct TFolder {
    fs::path Path = fs::temp_directory_path() / ("tovrel_save_bench_" + std::to_string(::getpid()));
    TFolder() { fs::create_directories(Path); }
    ~TFolder() { fs::remove_all(Path); }
  } folder;
  return folder.Path;
}

// The farm file of each scale, written the first time it is asked for.
const std::string& FarmFile(int AScale) {
  static std::map<int, std::string> files;
  std::string& file = files[AScale];
  if (file.empty()) {
    const TFakeClock clock{EncodeDate(2026, 4, 1) + 0.5};
    TFarmSetEnv env;
    file = (Folder() / ("scaled-" + std::to_string(AScale) + ".tvx")).string();
    TFarm& farm = env.Set().AddFarm();
    BuildScaledFarm(farm, AScale, AScale);
    farm.SaveToZipFile2(file);
  }
  return file;
}

// The farm of AState's scale loaded from its file, as the console loads it, in a set of open farms of the run's own.
class TLoadedFarm {
public:
  explicit TLoadedFarm(const benchmark::State& AState)
      : FFile(FarmFile(static_cast<int>(AState.range(0)))), FFarm(FEnv.Set().AddFarm()) {
    FFarm.LoadFromFile(FFile);
  }
  TFarm& Get() { return FFarm; }

private:
  const std::string& FFile;
  TFakeClock FClock{EncodeDate(2026, 4, 1) + 0.5};
  TFarmSetEnv FEnv;
  TFarm& FFarm;
};

void BM_WriteScaledFarmEntry(benchmark::State& AState) {
  TLoadedFarm loaded(AState);
  const TFarm& farm = loaded.Get();
  size_t bytes = 0;
  for (auto _ : AState) {
    TMemoryStream stream;
    ReserveStoredForm(stream);
    farm.WriteStream2(stream);
    bytes = stream.Size();
    benchmark::DoNotOptimize(stream.Bytes().data());
  }
  AState.counters["entry MB"] = static_cast<double>(bytes) / 1e6;
  AState.SetBytesProcessed(static_cast<int64_t>(AState.iterations() * bytes));
}
BENCHMARK(BM_WriteScaledFarmEntry)->Arg(5)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_SaveScaledFarmFile(benchmark::State& AState) {
  TLoadedFarm loaded(AState);
  TFarm& farm = loaded.Get();
  const std::string out = (Folder() / "out.tvx").string();
  for (auto _ : AState) farm.SaveToZipFile2(out);
  AState.counters["file MB"] = static_cast<double>(fs::file_size(out)) / 1e6;
}
BENCHMARK(BM_SaveScaledFarmFile)->Arg(5)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
