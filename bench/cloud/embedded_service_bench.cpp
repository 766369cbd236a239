// Saving and opening a farm through the embedded cloud service, as the cloud layer does it (the version's record
// and content requests; the download of the model's current version read into a farm), beside the local farm file's
// save and open of the same farm: the demo and the demo grown to 30 copies of its blocks and of its enterprises
// (tests/support/scaled_farm.h). The store is a file in the temporary folder, written with the same durability as in
// the program. Counter: the farm file's bytes.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "cloud/cloud_data.h"
#include "cloud/cloud_farm.h"
#include "cloud/cloud_file.h"
#include "cloud/cloud_file_list.h"
#include "cloud/cloud_model.h"
#include "common/day_number.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "support/cloud_manifest_tree.h"
#include "support/embedded_cloud_scene.h"
#include "support/fake_clock.h"
#include "support/scaled_farm.h"

namespace fs = std::filesystem;

namespace {

void BM_LocalFileSave(benchmark::State& AState) {
  const TFakeClock clock{EncodeDate(2026, 4, 1) + 0.5};
  TFarmSetEnv env;
  TFarm& farm = env.Set().AddFarm();
  BuildScaledFarm(farm, static_cast<int>(AState.range(0)), static_cast<int>(AState.range(1)));
  const std::string file = env.Root() + "/bench.tvx";
  for (auto _ : AState) farm.SaveToZipFile2(file);
  AState.counters["bytes"] = static_cast<double>(fs::file_size(file));
}

void BM_LocalFileOpen(benchmark::State& AState) {
  const TFakeClock clock{EncodeDate(2026, 4, 1) + 0.5};
  TFarmSetEnv env;
  const std::string file = env.Root() + "/bench.tvx";
  {
    TFarm& farm = env.Set().AddFarm();
    BuildScaledFarm(farm, static_cast<int>(AState.range(0)), static_cast<int>(AState.range(1)));
    farm.SaveToZipFile2(file);
    env.Set().CloseCurrent();
  }
  for (auto _ : AState) {
    TFarm& farm = env.Set().AddFarm();
    farm.LoadFromFile(file);
    AState.PauseTiming();
    env.Set().CloseCurrent();
    AState.ResumeTiming();
  }
}

// A cloud farm and model on the service, for the scene's farms.
TCloudModel& ServiceModel(TEmbeddedCloudScene& AScene) {
  TCloudFarm& farm = cloud_tree::AddFarm(AScene.Data, 0, "Bench");
  farm.CreateOnServer();
  TCloudModel& model = cloud_tree::AddModel(farm, "Plans", 0, "Plan");
  model.CreateOnServer();
  return model;
}

void BM_ServiceSave(benchmark::State& AState) {
  const TFakeClock clock{EncodeDate(2026, 4, 1) + 0.5};
  TEmbeddedCloudScene scene;
  TCloudModel& model = ServiceModel(scene);
  TFarm& farm = scene.Env.Set().AddFarm();
  BuildScaledFarm(farm, static_cast<int>(AState.range(0)), static_cast<int>(AState.range(1)));
  TCloudFile& file = *model.GetFiles().GetCurrent();
  for (auto _ : AState)
    if (!file.UploadToServer(farm)) AState.SkipWithError("the upload failed");
}

void BM_ServiceOpen(benchmark::State& AState) {
  const TFakeClock clock{EncodeDate(2026, 4, 1) + 0.5};
  TEmbeddedCloudScene scene;
  TCloudModel& model = ServiceModel(scene);
  TFarmData& set = scene.Env.Set();
  {
    TFarm& farm = set.AddFarm();
    BuildScaledFarm(farm, static_cast<int>(AState.range(0)), static_cast<int>(AState.range(1)));
    model.GetFiles().GetCurrent()->UploadToServer(farm);
    set.CloseCurrent();
  }
  for (auto _ : AState) {
    TFarm& farm = set.AddFarm();
    if (!model.DownloadFile(farm)) AState.SkipWithError("the download failed");
    AState.PauseTiming();
    set.CloseCurrent();
    AState.ResumeTiming();
  }
}

BENCHMARK(BM_LocalFileSave)->Args({1, 1})->Args({30, 30})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ServiceSave)->Args({1, 1})->Args({30, 30})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LocalFileOpen)->Args({1, 1})->Args({30, 30})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ServiceOpen)->Args({1, 1})->Args({30, 30})->Unit(benchmark::kMillisecond);

}  // namespace
