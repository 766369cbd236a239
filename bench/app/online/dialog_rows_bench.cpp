// The cloud file dialog's rows over a manifest of 1,000 farms with 4 folders of 10 files each, as one keystroke in
// the farm search rebuilds them: the farm rows (a search every farm matches), then the selected farm's file rows and
// the file panel. Target: under 20 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "app/online/cloud_dialog_rules.h"
#include "support/cloud_manifest_tree.h"
#include "support/farm_set_env.h"

namespace {

void BM_CloudDialogRows(benchmark::State& state) {
  TFarmSetEnv env;
  TCloudData data(nullptr, false);
  static const char* const kFolders[] = {"Monitoring", "Plans", "Scenarios", "Budgets"};
  int32_t id = 1;
  for (int f = 0; f < 1000; ++f) {
    TCloudFarm& farm = cloud_tree::AddFarm(data, 1000 + f, "Farm " + std::to_string(f));
    farm.SetUserRole(f % 3 == 0 ? 3 : 2);
    for (const char* folder : kFolders)
      for (int m = 0; m < 10; ++m) {
        TCloudModel& model = cloud_tree::AddModel(farm, folder, id++, std::string(folder) + " " + std::to_string(m));
        model.SetIsMonitoring(m == 0 && std::string(folder) == "Monitoring");
        model.GetFiles().GetCurrent()->SetMonthCode(202402);
      }
    farm.GetFolders().ExpandMonitoringFolders();
  }
  data.GetFarms().Sort();
  TCloudDialogRules rules(data, dtOpen, &env.Set());
  rules.FarmSearch = "F";
  size_t rows = 0;
  for (auto _ : state) {
    const TCloudFarmRows farms = rules.LoadFarmList();
    const TCloudFileRows files = rules.LoadFileList();
    const TCloudFilePanel panel = rules.UpdateFilePanel();
    benchmark::DoNotOptimize(panel.OKEnabled);
    rows = farms.Rows.size() + files.Rows.size();
  }
  state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_CloudDialogRows)->Unit(benchmark::kMillisecond);

}  // namespace
