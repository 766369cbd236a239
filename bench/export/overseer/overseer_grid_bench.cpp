// The Overseer field grid without widgets: Prepare, then every header and data cell of every tab and the list of
// every list cell, as a view draws them all once. The demo farm and the demo grown to 30 blocks and 30 mobs
// (BuildScaledFarm (10, 5)); the template is loaded and updated from the plan outside the timing. Targets: under
// 50 ms for the demo farm and under 500 ms for the grown one, optimised. Counter: the cells read.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <vector>

#include "common/day_number.h"
#include "export/overseer/overseer_file.h"
#include "export/overseer/overseer_grid_model.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "support/fake_clock.h"
#include "support/fake_message_prompt.h"
#include "support/farm_set_env.h"
#include "support/scaled_farm.h"

namespace {

int ReadEveryCell(TOverseerGridModel& AGrid) {
  int cells = 0;
  AGrid.Prepare();
  for (int t = 0; t < AGrid.TabCount(); ++t) {
    const TOverseerGridModel::TTab& tab = AGrid.GetTab(t);
    for (int row = 0; row < TOverseerGridModel::kHeaderRows; ++row)
      for (int col = 0; col < tab.HeaderColumns; ++col, ++cells)
        benchmark::DoNotOptimize(AGrid.HeaderCell(t, row, col).Text.size());
    for (int row = 0; row < tab.DataRows; ++row) {
      for (int col = 0; col < tab.DataColumns; ++col, ++cells) {
        const TOverseerGridCell cell = AGrid.DataCell(t, row, col);
        benchmark::DoNotOptimize(cell.Text.size());
        if (cell.List) benchmark::DoNotOptimize(AGrid.CellList(t, row, col).size());
      }
    }
  }
  return cells;
}

void BM_OverseerGridEveryCell(benchmark::State& AState) {
  const TFakeClock clock{EncodeDate(2026, 4, 1) + 0.5};
  // The console benchmarks of this program keep the global set of open farms, with the objects around it, for the
  // whole run: the grid's farm joins that set then, and an environment of its own is made only when there is none.
  std::optional<TFarmSetEnv> env;
  if (!FindFarmData()) env.emplace();
  TFakeMessagePrompt prompt;
  TFarm& farm = GetFarmData().AddFarm();
  BuildScaledFarm(farm, static_cast<int>(AState.range(0)), static_cast<int>(AState.range(1)));
  TOverseerFile file;
  file.LoadFromLines({"object TFarmV5", "  Region = 3", "  object TPastoralBlockv5", "    BlockType = 1",
                      "    Name = 'Flats'", "  end", "end"},
                     "template.ovp");
  file.UpdateFromTovrel(*farm.GetPlan());
  TOverseerGridModel grid;
  grid.SetOverseerFile(&file);
  int cells = 0;
  for (auto _ : AState) cells = ReadEveryCell(grid);
  AState.counters["cells"] = cells;
  GetFarmData().CloseAll();
}
BENCHMARK(BM_OverseerGridEveryCell)->Args({1, 1})->Args({10, 5})->Unit(benchmark::kMillisecond);

}  // namespace
