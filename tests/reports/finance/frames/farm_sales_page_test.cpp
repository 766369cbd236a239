// The sales page of a farm's plan by stock class on the financial report fixture with its events: painted
// offscreen, probed, and exported after one paint.
#include <gtest/gtest.h>

#include <QImage>

#include <string>
#include <vector>

#include "common/app/tovrel_persist.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/quor_report_band.h"
#include "controls/grid/quor_report_group.h"
#include "frames/title/frame_title.h"
#include "reports/finance/frames/frame_farm_sales.h"
#include "reports/stock/report_scene.h"
#include "support/finance_report_events.h"
#include "support/qt/report_page_lines.h"
#include "support/qt/widget_grab.h"

namespace farm_sales_page_test {

const QColor kHeaderGrey(224, 224, 224);

// Sets up the sales page with Hill as the current farm and a fixed shading level. The exported
// text checks the figures, and the grabbed image checks the header colour.
class FarmSalesPageTest : public ::testing::Test {
protected:
  FarmSalesPageTest() {
    GetPersist().SetAsInt("RowShading", 3);
    F.Set().SetCurrent(F.Hill);
  }

  TFinanceReportFarm F;
  // Built on F, so it has to be declared after it.
  TFinanceReportEvents E{F};
  TReportScene FScene;
};

TEST_F(FarmSalesPageTest, APlansSalesByStockClassStoreBesideWorks) {
  TFrameFarmSales frame;
  EXPECT_EQ(frame.Title().GetPageName(), "Sales");
  EXPECT_EQ(frame.Title().GetHelpPage(), "farmsales");
  EXPECT_EQ(frame.Title().UID, 268);
  frame.SetSelObject(&F.HillPlan());
  EXPECT_EQ(frame.QuorReport->GetGroups(0).FootNote().RowCount(), 0);
  const std::vector<std::string> lines = ExportedLines(frame, "farm_sales_hill");
  // The sheep line sums numbers and money but averages the rest by head: 50 + 40 = 90 head, 8400 /
  // 90 = 93.33, and (50 x 60 + 40 x 20) / 90 = 42.2 live weight. A plain mean of the two weights
  // would give 40.
  ExpectLinesInOrder(lines, {
                                R"x("Stock Class","Store",,,,"Works")x",
                                R"x(,"Number","Live Wt.","$/head","$ Total","Number","Carc. Wt.","$/head","$ Total")x",
                                R"x("Ewe",50,60.0,120.00,6000,100,25.0,150.00,15000)x",
                                R"x("Pre-Wean Lambs",40,20.0,60.00,2400)x",
                                R"x("All Sheep",90,42.2,93.33,8400,100,25.0,150.00,15000)x",
                                R"x("Steer",,,,,30,300,1800.00,54000)x",
                                R"x("All Beef",,,,,30,300,1800.00,54000)x",
                            },
                     true);
  const QImage image = GrabWidget(frame, 1200, 900, "farm_sales_hill_1200");
  // The fill is sampled from the grabbed picture at the place of the cell, so it checks what was
  // painted.
  EXPECT_EQ(CellFill(image, CellInGrab(frame, btColHeader, 1, 0)), kHeaderGrey);

  frame.SetSelUnit(0);
  // The rows are read after a refresh, so that they belong to the unit just chosen. Unit 1 leaves
  // the steers alone.
  frame.Refresh();
  EXPECT_EQ(frame.GetData().All().GetCount(), 3);
  frame.SetSelUnit(1);
  frame.Refresh();
  ASSERT_EQ(frame.GetData().All().GetCount(), 1);
  EXPECT_EQ(frame.GetData().All().GetRow(0).Caption(), "Steer");
}

}  // namespace farm_sales_page_test
