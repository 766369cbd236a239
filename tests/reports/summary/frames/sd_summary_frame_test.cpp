// The supply and demand summary page offscreen: its title and tool-bar buttons, the denominator offered, the grid
// sized by the page's rules, the smoothing stored, a grab probed for the two lines and the exported tables.
#include <gtest/gtest.h>

#include <QAction>
#include <QColor>
#include <QImage>
#include <QMenu>

#include <sstream>
#include <string>

#include "common/app/tovrel_persist.h"
#include "controls/buttons/panel_button.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/quor_report_band.h"
#include "controls/grid/quor_report_group.h"
#include "frames/plot/smooth_line.h"
#include "frames/plot/smooth_period_list.h"
#include "frames/title/frame_title.h"
#include "model/periods/area_data.h"
#include "model/periods/feed_data.h"
#include "model/periods/land_data.h"
#include "model/periods/model_data.h"
#include "reports/summary/frames/frame_compare_sd_summary.h"
#include "reports/summary/select/denom_select.h"
#include "reports/summary/select/select_item.h"
#include "support/analysis_farm.h"
#include "support/qt/pixel_count.h"
#include "support/qt/widget_grab.h"

namespace {

// A year on 100 ha: net growth rising from 2 000 kg DM in January by 1 000 a month, a Romney mob eating 1 500 kg of
// pasture a month, 500 kg of it supplement in the plan's stock.
struct TSDPageFarm {
  TSDPageFarm() : Farm(202401, 12) {
    Farm.AddBlock("Home Block", 100);
    Farm.HandFillLand([](TLandPeriod& APeriod, int, int) {
      APeriod.GetData().GetArea().SetPastoral(100);
      APeriod.GetData().GetArea().GetGrazeAreaField().SetAllTotals(100 * static_cast<float>(APeriod.GetDays()));
    });
    Farm.HandFillModel([](TModelPeriod& APeriod, int ACode, int) {
      APeriod.GetData().GetFeed().GetNetGrowth1().GetDM().SetTotal(static_cast<float>(2000 + 1000 * (ACode % 100 - 1)) / 3);
    });
    Farm.HandFillPlanStock([](TStockPeriod& APeriod, int, int) {
      TDietField& diet = APeriod.GetData().GetOnFarm().GetDemandInclShed();
      diet.GetPasture().GetEaten().GetDM().SetTotal(1000.0f / 3);
      diet.GetSupplement().GetEaten().GetDM().SetTotal(500.0f / 3);
    });
    TEnterprise& romney = Farm.Farm.AddEnterprise(spSheep, "Romney");
    TTestMob& ewes = Farm.AddMob(romney, "Ewes");
    std::map<int, TAnalysisFarm::TStockMonth> months;
    for (int m = 0, code = 202401; m < 12; ++m, code = NextMonthCode(code)) months[code] = {.DM = 1500};
    Farm.HandFillStock(ewes, months);
  }
  TAnalysisFarm Farm;
};

}  // namespace

TEST(SDSummaryFrame, DenominatorSmoothingPlotsAndTables) {
  TSDPageFarm farm;
  GetPersist().SetAsString("sdsummaryDenom", "");
  GetPersist().SetAsInt("smoothsd", 7);
  TFrameCompareSDSummary page;
  EXPECT_EQ(page.Title().GetPageName(), "Supply/Demand");
  EXPECT_EQ(page.Title().GetHelpPage(), "sdsummary");
  EXPECT_EQ(page.Title().UID, 235);
  EXPECT_EQ(page.btnSmooth1->width(), 100);
  EXPECT_EQ(page.btnDenom->width(), 100);
  EXPECT_TRUE(page.mnuSmooth->actions().at(0)->isChecked());  // a stored 7 reads as daily
  EXPECT_EQ(page.Denom().GetCaption(), "/Total ha");
  EXPECT_FALSE(page.Denom().GetByCode('T')->GetVisible());
  EXPECT_FALSE(page.Denom().GetByCode('H')->GetVisible());

  page.SetSelObject(&farm.Farm.Farm.Plan);
  EXPECT_EQ(page.FGraphW, 29);
  EXPECT_EQ(page.FMaxRow, 21);
  TQuorReportGroup& group = page.QuorReport->GetGroups(0);
  EXPECT_EQ(group.Data().ColCount(), 34);
  EXPECT_EQ(group.Data().RowCount(), 22);
  EXPECT_EQ(group.ColHeader().RowCount(), 0);

  page.itmSmoothClick(2);
  EXPECT_EQ(GetPersist().GetAsInt("smoothsd"), 2);
  EXPECT_TRUE(page.mnuSmooth->actions().at(2)->isChecked());
  const QImage grab = GrabWidget(page, 1000, 700, "sd_summary");
  const QRect all(0, 0, grab.width(), grab.height());
  EXPECT_GT(CountPixels(grab, all, QColor(46, 139, 87)), 50);
  EXPECT_GT(CountPixels(grab, all, QColor(240, 128, 128)), 50);
  // Monthly: one point a month, each with its one-day step.
  const TSmoothPeriodList* supply = page.Lines().GetLine(0).Output();
  ASSERT_NE(supply, nullptr);
  EXPECT_EQ(supply->Count(), 12);

  std::ostringstream text;
  page.ExportToFile(text, false);
  for (const char* caption : {"Supply (kg DM/Total ha/d)", "Demand (kg DM/Total ha/d)", "Romney", "Avg.", "Pasture"}) {
    SCOPED_TRACE(caption);
    EXPECT_NE(text.str().find(caption), std::string::npos);
  }
  GetPersist().SetAsInt("smoothsd", 0);
}
