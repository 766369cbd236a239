// The monthly planning grid's cost on the demo farm and on farms of 2 E enterprises and 6 E mobs (E up to 34: 204
// mobs, about 2 700 rows with every row shown), over two display years (27 columns): reloading the rows, and what one
// screen paint asks of the grid — the row count, every visible row and the cells of one screen of 40 rows. The model
// runs once before the timing; the periods it fills are then read as they stand.
#include <benchmark/benchmark.h>

#include <memory>

#include "common/day_number.h"
#include "controls/grid/report_cell.h"
#include "frames/properties/corvith/model/corvith_cells.h"
#include "frames/properties/corvith/model/grid_data.h"
#include "model/core/corvith_info.h"
#include "model/core/general.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "support/fake_clock.h"
#include "support/farm_set_env.h"
#include "support/scaled_farm.h"

namespace {

constexpr int kScreenRows = 40;

class TCorvithScene {
public:
  explicit TCorvithScene(int AEnterprises) {
    BuildScaledFarm(FFarm, 1, AEnterprises);
    FFarm.GetCalendar().GetDisplay().SetCount(24);
    TCorvithInfo& flags = FFarm.GetGeneral().GetCorvith();
    for (bool* flag : {&flags.ShowArea, &flags.ShowPGR, &flags.ShowNitrogen, &flags.ShowCrops, &flags.ShowCover,
                       &flags.ShowDeaths, &flags.ShowIntake, &flags.ShowOffspring, &flags.ShowLwg, &flags.ShowLwt,
                       &flags.ShowNum, &flags.ShowOpen, &flags.ShowPurchases, &flags.ShowSales, &flags.ShowTransferIn,
                       &flags.ShowTransferOut, &flags.ShowWeans, &flags.ShowLostFound})
      *flag = true;
    flags.SetShowFeeds(true);
    flags.SetShowSummary(true);
    TEnterpriseList& enterprises = FFarm.GetPlan()->GetEnterprises();
    for (int e = 0; e < enterprises.GetCount(); ++e) enterprises.GetEnterprise(e)->SetCorvithShow(true);
    Data.ThePlan = FFarm.GetPlan();
    Data.Load();
    Data.Reload();
    Cells = std::make_unique<TCorvithCells>(Data);
    // The first paint runs the model and fills the periods every later one reads.
    for (int first = 0; first < Data.RowCount(); first += kScreenRows) FillScreen(first);
  }

  // The cells of the rows from AFirst, as the grid asks for one screen.
  int FillScreen(int AFirst) {
    int filled = 0;
    TReportCell cell(nullptr);
    cell.SetBandType(btData);
    for (int r = AFirst; r < AFirst + kScreenRows && r < Data.RowCount(); ++r)
      for (int c = 0; c < Cells->ColCount(); ++c) {
        cell.Reset();
        cell.SetRow(r);
        cell.SetCol(c);
        Cells->GetDataCell(cell);
        filled += cell.State() == csEditable;
      }
    return filled;
  }

  TGridData Data;
  std::unique_ptr<TCorvithCells> Cells;

private:
  TFakeClock FClock{EncodeDate(2025, 9, 20) + 0.5};
  TFarmSetEnv FEnv;
  TFarm& FFarm = FEnv.Set().AddFarm();
};

// The row count, every visible row and one screen of cells from the middle of the mob rows: the target is 16 ms for
// about 2 600 rows.
void BM_CorvithScreen(benchmark::State& AState) {
  TCorvithScene scene(static_cast<int>(AState.range(0)));
  const int first = scene.Data.RowCount() / 2;
  for (auto _ : AState) {
    const int rows = scene.Data.RowCount();
    int visible = 0;
    for (int r = 0; r < rows; ++r) visible += scene.Data.GetRow(r) != nullptr;
    benchmark::DoNotOptimize(visible);
    benchmark::DoNotOptimize(scene.FillScreen(first));
  }
  AState.counters["rows"] = scene.Data.RowCount();
  AState.counters["cols"] = scene.Cells->ColCount();
}
BENCHMARK(BM_CorvithScreen)->Arg(1)->Arg(17)->Arg(34)->Unit(benchmark::kMillisecond);

// Rebuilding the rows and their index on a refresh.
void BM_CorvithReload(benchmark::State& AState) {
  TCorvithScene scene(static_cast<int>(AState.range(0)));
  for (auto _ : AState) {
    scene.Data.Reload();
    benchmark::DoNotOptimize(scene.Data.RowCount());
  }
  AState.counters["rows"] = scene.Data.RowCount();
}
BENCHMARK(BM_CorvithReload)->Arg(1)->Arg(17)->Arg(34)->Unit(benchmark::kMillisecond);

}  // namespace
