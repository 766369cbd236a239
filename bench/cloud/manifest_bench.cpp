/*
 * Times writing and reading a cloud manifest of 100 or 500 farms with 40 models each. Fill builds
 * the tree in memory, after the connection has been put offline. The save benchmark writes that
 * one tree again in every pass; the load benchmark writes it once and then reads it into a new
 * TCloudData each time.
 */
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <memory>
#include <string>

#include "cloud/cloud_connect.h"
#include "cloud/cloud_data.h"
#include "cloud/cloud_farm.h"
#include "cloud/cloud_farm_list.h"
#include "cloud/cloud_file.h"
#include "cloud/cloud_file_list.h"
#include "cloud/cloud_folder.h"
#include "cloud/cloud_folder_list.h"
#include "cloud/cloud_model.h"
#include "cloud/cloud_model_list.h"
#include "cloud/sync_date.h"
#include "common/persist/undo_date13.h"
#include "support/farm_set_env.h"
#include "common/persist/memory_stream.h"

namespace {

// Fill's folder loop runs to a fixed 4 and indexes this array, so the two must change together.
constexpr const char* kFolders[] = {"Monitoring", "Plans", "Scenarios", "\\CReview"};

// A manifest of AFarms farms, each with four folders of ten models that hold one file version each.
void Fill(TCloudData& AData, int AFarms) {
  AData.SetUserName("Ann Lee");
  for (int f = 0; f < AFarms; ++f) {
    TCloudFarm& farm = *AData.GetFarms().Add();
    farm.SetID(1000 + f);
    farm.SetName("Farm " + std::to_string(f) + " & Sons");
    farm.SetActive(true);
    farm.SetUserRole(2);
    farm.SetRegionID(3);
    farm.SetEstArea(512.5f);
    for (int d = 0; d < 4; ++d) {
      TCloudModelList& models = farm.GetFolders().FindOrCreateByDBName(kFolders[d])->GetModels();
      for (int m = 0; m < 10; ++m) {
        TCloudModel& model = *models.Add();
        // Model ids do not repeat: d * 10 + m stays below 40, inside the 100 ids set aside for
        // each farm. Farm 2, folder 3, model 4 gives 234.
        model.SetID(f * 100 + d * 10 + m);
        model.SetName("Scenario " + std::to_string(m));
        model.SetIsMonitoring(d == 0 && m == 0);
        model.GetServerDate().Source().SetValue(45300.5);
        TCloudFile& file = *model.GetFiles().GetCurrent();
        // The LL suffix makes the sum 64-bit, as the base does not fit a 32-bit int. The model
        // with id 234 gets the file name 100000000234.
        file.SetFileName(std::to_string(100000000000LL + f * 100 + d * 10 + m));
        file.SetMonthCode(202402);
        file.SetStatusID(1);
        file.SetModifiedName("Ann Lee");
        file.SetNoteContent("Fed out the last of the silage");
        file.GetModifiedDate().SetValue(45300.25);
      }
    }
  }
}

void BM_SaveManifest(benchmark::State& state) {
  TFarmSetEnv env;
  TCloudData data(nullptr, false);
  data.GetConnect()->WorkOffline();
  Fill(data, static_cast<int>(state.range(0)));
  for (auto _ : state) data.SaveToManifest();
}
BENCHMARK(BM_SaveManifest)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond);

void BM_LoadManifest(benchmark::State& state) {
  TFarmSetEnv env;
  {
    // The block frees the filled tree before the loop, so the loads start from the saved manifest
    // alone.
    TCloudData data(nullptr, false);
    data.GetConnect()->WorkOffline();
    Fill(data, static_cast<int>(state.range(0)));
    data.SaveToManifest();
  }
  for (auto _ : state) {
    auto data = std::make_unique<TCloudData>(nullptr, false);
    data->GetConnect()->WorkOffline();
    data->LoadFromManifest();
    benchmark::DoNotOptimize(data->GetFarms().GetCount());
    // The program loads the manifest once, into a new root at start-up: freeing the tree read, and the heap's work
    // on what it freed, belong to no load.
    state.PauseTiming();
    data.reset();
    malloc_trim(0);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LoadManifest)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond);

}  // namespace
