// Converting a Parvolin 4 file on opening: a scaled file of 12 enterprises (four of each kind, every class record
// present) and 40 blocks of 15 crops, short and long term,, read through the farm loader with the converter installed. The file is built
// outside the timed loop; each iteration reads it into a new farm of the set of open farms.
#include <benchmark/benchmark.h>

#include <string>

#include "common/persist/memory_stream.h"
#include "import/predecessor/parvolin_farm.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "support/farm_set_env.h"
#include "support/pvl_seeds.h"

namespace {

TPvlFile ScaledFile(bool AShortTerm) {
  TPvlFile file;
  file.Version = 4080;
  file.ShortTerm = AShortTerm ? 1 : 0;
  file.StartPosition = 7;
  file.InitialCover = 1800;
  for (int i = 0; i < 4; ++i)
    for (uint8_t kind = 1; kind <= 3; ++kind)
      file.Enterprises.push_back(PvlSampleEnterprise(kind, "Enterprise " + std::to_string(file.Enterprises.size())));
  for (int b = 0; b < 40; ++b) file.Blocks.push_back(PvlSampleBlock("Block " + std::to_string(b), 15));
  PvlSamplePrices(file);
  PvlSampleFeeds(file);
  file.Supplements = {{2, 1.5}, {3, 0.8}};
  return file;
}

void BM_ConvertScaledParvolinFile(benchmark::State& AState) {
  TFarmSetEnv env;
  TParvolinConverterInstall converter;
  const std::string bytes = PvlBytes(ScaledFile(AState.range(0) != 0));
  for (auto _ : AState) {
    TFarm& farm = env.Set().AddFarm();
    TMemoryStream stream{bytes};
    farm.ReadStream(stream);
    benchmark::DoNotOptimize(&farm);
    AState.PauseTiming();
    env.Set().CloseAll();
    AState.ResumeTiming();
  }
  AState.counters["bytes"] = static_cast<double>(bytes.size());
}
// 1: a short-term file (opening weights as stored); 0: a long-term one, whose growing and mature classes read their
// weights from the model.
BENCHMARK(BM_ConvertScaledParvolinFile)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
