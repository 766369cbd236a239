// The sales comparison of the farm set on the financial report fixture with its events: painted offscreen, probed,
// and exported after one paint.
#include <gtest/gtest.h>

#include <QImage>

#include <string>
#include <vector>

#include "common/app/tovrel_persist.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/quor_report_band.h"
#include "controls/grid/quor_report_group.h"
#include "frames/title/frame_title.h"
#include "model/core/farm.h"
#include "reports/stock/report_scene.h"
#include "reports/summary/frames/frame_compare_sales.h"
#include "support/finance_report_events.h"
#include "support/qt/report_page_lines.h"
#include "support/qt/widget_grab.h"

namespace compare_sales_page_test {

// Follows sales from the farms' events into the side-by-side table and its exported text. The
// frame is given the whole farm set and lays out a pair of columns, Store and Works, for each farm
// and for the difference. Leaving a farm out of the reports takes its pair and the difference
// away.
class CompareSalesPageTest : public ::testing::Test {
protected:
  CompareSalesPageTest() {
    GetPersist().SetAsInt("RowShading", 3);
    F.Set().SetCurrent(F.Hill);
  }

  TFinanceReportFarm F;
  // Built on F, so it must stay declared after it.
  TFinanceReportEvents E{F};
  TReportScene FScene;
};

TEST_F(CompareSalesPageTest, TwoFarmsSideBySideWithTheirDifference) {
  TFrameCompareSales frame;
  EXPECT_EQ(frame.Title().GetHelpPage(), "comparesales");
  EXPECT_EQ(frame.Title().UID, 233);
  frame.SetSelObject(&F.Set());
  // Two label columns plus three pairs: Hill, Downs and Difference.
  EXPECT_EQ(frame.GetCells().ColCount(), 8);
  EXPECT_EQ(frame.GetCells().RowCount(), 15);
  const std::vector<std::string> lines = ExportedLines(frame, "compare_sales");
  // Differences are Downs less Hill, and a blank counts as zero: 20 - 50 = -30 for store ewes, 0 -
  // 100 = -100 for works. The weights follow suit, 55.0 - 42.2 = 12.8 for all sheep.
  ExpectLinesInOrder(lines, {
                                R"x("Stock Class",,"Hill",,"Downs",,"Difference")x",
                                R"x(,,"Base",,"Plan B")x",
                                R"x(,,"Store","Works","Store","Works","Store","Works")x",
                                R"x("Ewe","Number Sold",50,100,20,,-30,-100)x",
                                R"x(,"Weight (kg)",60.0,"25.0 (cw)",55.0,,-5.0,-25.0)x",
                                R"x(,"$/head",120.00,150.00,110.00,,-10.00,-150.00)x",
                                R"x("All Sheep","Number Sold",90,100,20,,-70,-100)x",
                                R"x(,"Weight (kg)",42.2,"25.0 (cw)",55.0,,12.8,-25.0)x",
                            });
  EXPECT_EQ(frame.QuorReport->GetGroups(0).FootNote().RowCount(), F.Set().RangeWarning() ? 1 : 0);
  GrabWidget(frame, 1200, 900, "compare_sales_1200");

  // One farm included: four columns, no difference.
  F.Downs->SetIncludeInReports(false);
  // The flag was changed on the farm, so the page must rebuild its cells: two labels and one pair
  // make four.
  frame.Refresh();
  EXPECT_EQ(frame.GetCells().ColCount(), 4);
}

}  // namespace compare_sales_page_test
