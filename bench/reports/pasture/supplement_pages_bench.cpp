// The supplement pages' cost on the demo farm and on the scaled farm of 30 blocks and 30 mobs: a page's refresh (the
// plan's supplements brought up to date, its lines chosen) and every cell of its column-header, data and total
// bands, as one screen paint asks for them. The inventory is that of baleage; the others are the farm's. The model
// runs once before the timing. Targets: under 50 ms a page on the demo farm, under 500 ms on the scaled farm.
#include <benchmark/benchmark.h>

#include <functional>

#include "common/day_number.h"
#include "controls/grid/report_cell.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/core/plan.h"
#include "model/feed/feed.h"
#include "model/feed/feed_list.h"
#include "model/feed/supplement.h"
#include "model/feed/supplement_list.h"
#include "reports/pasture/supp/supp_feeding_cells.h"
#include "reports/pasture/supp/supp_financial_cells.h"
#include "reports/pasture/supp/supp_inventory_cells.h"
#include "reports/pasture/supp/supp_rec_cells.h"
#include "support/fake_clock.h"
#include "support/farm_set_env.h"
#include "support/scaled_farm.h"

namespace {

class TSuppBenchScene {
public:
  // (1, 1) the demo farm; (10, 5) the scaled farm.
  TSuppBenchScene(int ABlocks, int AEnterprises) {
    BuildScaledFarm(FFarm, ABlocks, AEnterprises);
    Plan = FFarm.GetPlan();
    Baleage = Plan->GetSupps().FindByFeed(FFarm.GetFeeds().FindByNameAndClass("Baleage", fcConserved));
    // The first run fills the model's periods that every later refresh reads.
    Inventory();
    Summary();
    Financial();
    Feeding();
  }

  // The cells of one band, ACols by ARows, as the grid asks for them.
  template <class TCells>
  static int Band(const TCells& ACells, void (TCells::*AGet)(TReportCell&) const, TBandType ABand, int ACols,
                  int ARows) {
    int filled = 0;
    TReportCell cell(nullptr);
    for (int r = 0; r < ARows; ++r)
      for (int c = 0; c < ACols; ++c) {
        cell.Reset();
        cell.SetBandType(ABand);
        cell.SetPreview(true);
        cell.SetRow(r);
        cell.SetCol(c);
        (ACells.*AGet)(cell);
        filled += !cell.Text().empty();
      }
    return filled;
  }

  int Inventory() {
    TSuppInventoryCells cells;
    cells.Update(Baleage, fmTDM, false, false, false);
    const int cols = TSuppInventoryCells::kColCount;
    return Band(cells, &TSuppInventoryCells::HeaderCell, btColHeader, cols, 2) +
           Band(cells, &TSuppInventoryCells::DataCell, btData, cols, cells.RowCount()) +
           Band(cells, &TSuppInventoryCells::TotalCell, btTotal, cols, 1);
  }
  int Summary() {
    TSuppRecCells cells;
    cells.Update(Plan, fmTDM);
    const int cols = TSuppRecCells::kColCount;
    return Band(cells, &TSuppRecCells::HeaderCell, btColHeader, cols, 2) +
           Band(cells, &TSuppRecCells::DataCell, btData, cols, cells.MaxRow() + 1) +
           Band(cells, &TSuppRecCells::TotalCell, btTotal, cols, cells.TotalRows());
  }
  int Financial() {
    TSuppFinancialCells cells;
    cells.Update(Plan);
    const int cols = TSuppFinancialCells::kColCount;
    return Band(cells, &TSuppFinancialCells::HeaderCell, btColHeader, cols, 2) +
           Band(cells, &TSuppFinancialCells::DataCell, btData, cols, cells.MaxRow() + 1) +
           Band(cells, &TSuppFinancialCells::TotalCell, btTotal, cols, 1);
  }
  int Feeding() {
    TSuppFeedingCells cells;
    cells.Update(Plan, suPct, false, false);
    const int cols = cells.MaxCol() + 1;
    return Band(cells, &TSuppFeedingCells::HeaderCell, btColHeader, cols, cells.HeaderRows()) +
           Band(cells, &TSuppFeedingCells::DataCell, btData, cols, cells.MaxRow() + 1) +
           Band(cells, &TSuppFeedingCells::TotalCell, btTotal, cols, 1);
  }

  TPlan* Plan = nullptr;
  TSupplement* Baleage = nullptr;

private:
  TFakeClock FClock{EncodeDate(2025, 9, 20) + 0.5};
  TFarmSetEnv FEnv;
  TFarm& FFarm = FEnv.Set().AddFarm();
};

// Arg 0 the demo farm, 1 the scaled farm (30 blocks, 30 mobs); each benchmark builds its own, outside the timing.
void Run(benchmark::State& AState, int (TSuppBenchScene::*APage)()) {
  const bool scaled = AState.range(0) == 1;
  TSuppBenchScene scene(scaled ? 10 : 1, scaled ? 5 : 1);
  int cells = 0;
  for (auto _ : AState) {
    cells = (scene.*APage)();
    benchmark::DoNotOptimize(cells);
  }
  AState.counters["filled"] = cells;
}

void BM_SuppInventoryPage(benchmark::State& AState) { Run(AState, &TSuppBenchScene::Inventory); }
void BM_SuppSummaryPage(benchmark::State& AState) { Run(AState, &TSuppBenchScene::Summary); }
void BM_SuppFinancialPage(benchmark::State& AState) { Run(AState, &TSuppBenchScene::Financial); }
void BM_SuppFeedingPage(benchmark::State& AState) { Run(AState, &TSuppBenchScene::Feeding); }
BENCHMARK(BM_SuppInventoryPage)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SuppSummaryPage)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SuppFinancialPage)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SuppFeedingPage)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
