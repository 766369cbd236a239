// The view menu's rows of the summary and comparison pages in the main window: on the demo farm shown by farmlets,
// "Demand " under "Compare Farmlets" shows the demand comparison of the two farmlets, and "Farm " and "Pasture  "
// show the farm and pasture summaries; "Stock", "Supply/Demand   " and, with report containers on, "Summaries" show
// theirs.
#include <gtest/gtest.h>

#include <QApplication>

#include <memory>
#include <string>

#include "app/frm_tovrel_sb_main.h"
#include "app/shell/frame_class_registry.h"
#include "common/app/tovrel_persist.h"
#include "common/persist/undo_property.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/quor_report_band.h"
#include "controls/grid/quor_report_group.h"
#include "controls/grid/report_cell.h"
#include "controls/palette/tovrel_palette.h"
#include "frames/hosting/form_registry.h"
#include "frames/hosting/panel_registry.h"
#include "frames/navigation/frame_tree_view.h"
#include "frames/pages/page_cells.h"
#include "frames/printing/print_windows.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "reports/summary/frames/frame_compare_demand.h"
#include "reports/summary/frames/frame_compare_farm_summary.h"
#include "reports/summary/frames/frame_compare_pasture_summary.h"
#include "reports/summary/frames/frame_compare_sd_summary.h"
#include "reports/summary/frames/frame_compare_stock.h"
#include "reports/summary/frames/frame_summaries.h"
#include "support/demo_farm.h"
#include "support/fake_held_keys.h"
#include "support/fake_printer.h"
#include "support/fake_screen.h"
#include "support/farm_set_env.h"

namespace {

// Holds what the main window needs and registers it as process-wide globals for the length of one
// test. FWindow is declared last, and the destructor also resets it by hand, because the window
// has to go before the globals are cleared.
class SummaryRowsTest : public ::testing::Test {
protected:
  SummaryRowsTest() {
    EndUndoMoments();
    SetGlobalPalette(&FPalette);
    SetPrinter(&FPrinter);
    SetPanelRegistry(&FPanels);
    SetFormRegistry(&FForms);
  }
  // The order matters: the window and the print windows go first, while the palette, printer and
  // registries are still registered, then the farms are closed. The global pointers are set to
  // null last, since they point at members that are destroyed right after this body.
  ~SummaryRowsTest() override {
    FWindow.reset();
    FreePrintWindows();
    FEnv.Set().CloseAll();
    SetFormRegistry(nullptr);
    SetPanelRegistry(nullptr);
    SetPrinter(nullptr);
    SetGlobalPalette(nullptr);
  }
  // Makes the window that Select and the tests work on, so it has to be called before Select,
  // which dereferences FWindow without a check. A second call would destroy the first window and
  // leave earlier references dangling.
  TfrmTovrelSBMain& Window() {
    FWindow = std::make_unique<TfrmTovrelSBMain>(GetFrameClasses());
    FWindow->SetHeldKeys(&FKeys);
    FWindow->resize(1000, 800);
    return *FWindow;
  }
  void Select(TStoreObject* AObject) {
    FWindow->Tree().Sel().SetSelUnit(-1);
    FWindow->Tree().Sel().SetSelObject(AObject);
  }

  TFarmSetEnv FEnv;
  TTovrelPalette FPalette;
  TFakePrinter FPrinter;
  TPanelRegistry FPanels;
  TFormRegistry FForms;
  TFakeHeldKeys FKeys;
  TFakeScreen FScreen{1920, 1080};
  std::unique_ptr<TfrmTovrelSBMain> FWindow;
};

}  // namespace

TEST_F(SummaryRowsTest, TheDemoFarmsRowsShowTheComparisonsAndSummaries) {
  TFarm& farm = FEnv.Set().AddFarm();
  BuildDemoFarm(farm);
  farm.SetShowFarmlets(true);
  TfrmTovrelSBMain& window = Window();
  Select(&farm);
  // The trailing blanks are part of the text passed: one here, two in "Pasture  " and three in
  // "Supply/Demand   ". Trimming them would ask for a different name.
  window.MenuPanelSelect("Demand ");
  // The cast gives null both for no frame and for a frame of another type, so the assertion has to
  // stop the test before the grid is read.
  auto* demand = dynamic_cast<TFrameCompareDemand*>(window.Frame());
  ASSERT_NE(demand, nullptr);
  TQuorReport& grid = *demand->QuorReport;
  const std::string kColumns[] = {"Home Block", "Runoff", "Total", "Difference"};
  // Data column 0 holds the month labels, so the farmlet headers start at column 1 and the array
  // index is one less: c = 1 is "Home Block", c = 4 is "Difference".
  for (int c = 1; c <= 4; ++c) {
    auto cell = page_cells::Ask(grid, 1, btColHeader, c, 0);
    EXPECT_EQ(cell->MultiLineText(), kColumns[c - 1]);
  }
  // One row for each month of the year, rows 0 to 11. A wrong count stops the test before row 11
  // is asked for.
  ASSERT_EQ(grid.GetGroups(1).Data().RowCount(), 12);
  EXPECT_EQ(page_cells::Ask(grid, 1, btData, 0, 0)->Text(), "Jul 25");
  EXPECT_EQ(page_cells::Ask(grid, 1, btData, 0, 11)->Text(), "Jun 26");

  window.MenuPanelSelect("Farm ");
  EXPECT_NE(dynamic_cast<TFrameCompareFarmSummary*>(window.Frame()), nullptr);
  window.MenuPanelSelect("Pasture  ");
  EXPECT_NE(dynamic_cast<TFrameComparePastureSummary*>(window.Frame()), nullptr);
}

TEST_F(SummaryRowsTest, StockSupplyDemandAndTheSummariesContainer) {
  TFarm& farm = FEnv.Set().AddFarm();
  BuildDemoFarm(farm);
  TfrmTovrelSBMain& window = Window();
  Select(&farm);
  window.MenuPanelSelect("Stock");
  auto* stock = dynamic_cast<TFrameCompareStock*>(window.Frame());
  ASSERT_NE(stock, nullptr);
  EXPECT_GT(stock->Page().Classes().Count(), 0);
  window.MenuPanelSelect("Supply/Demand   ");
  EXPECT_NE(dynamic_cast<TFrameCompareSDSummary*>(window.Frame()), nullptr);

  GetPersist().SetAsBool("ReportContainers", true);
  window.MenuPanelSelect("Summaries");
  auto* summaries = dynamic_cast<TFrameSummaries*>(window.Frame());
  // An expectation and not an assertion: a failed assertion would return at once and leave the
  // setting switched on.
  EXPECT_NE(summaries, nullptr);
  GetPersist().SetAsBool("ReportContainers", false);
}
