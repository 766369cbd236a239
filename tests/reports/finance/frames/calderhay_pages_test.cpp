// The weekly sales and purchases pages of the farm set on the two-farm weekly fixture: painted offscreen, probed and
// exported after one paint.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>

#include <string>
#include <vector>

#include "common/app/tovrel_persist.h"
#include "controls/buttons/panel_button.h"
#include "controls/fields/list_panel.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/quor_report_band.h"
#include "controls/grid/quor_report_group.h"
#include "frames/title/frame_title.h"
#include "reports/finance/frames/frame_calderhay.h"
#include "reports/stock/report_scene.h"
#include "support/qt/report_page_lines.h"
#include "support/qt/widget_grab.h"
#include "support/weekly_sales_farms.h"

namespace calderhay_pages_test {

// Builds the weekly pages on a fixture of two farms with a known row shading. The pages remember
// the chosen weeks outside any one frame, so that memory is cleared before and after each test;
// otherwise the late week picked below would be the starting week of whichever test runs next.
class CalderhayPagesTest : public ::testing::Test {
protected:
  CalderhayPagesTest() {
    GetPersist().SetAsInt("RowShading", 3);
    TFrameCalderhay::ResetRemembered();
  }
  ~CalderhayPagesTest() override { TFrameCalderhay::ResetRemembered(); }

  TWeeklySalesFarms F;
  TReportScene FScene;
};

TEST_F(CalderhayPagesTest, TheWeeksAroundTodayByFarm) {
  {
    TFrameCalderhaySales frame;
    EXPECT_EQ(frame.Title().GetHelpPage(), "calderhaysales");
    EXPECT_EQ(frame.Title().UID, 210);
    EXPECT_TRUE(frame.FPrintWithLogo2);
    frame.SetSelObject(&F.Env.Set());
    EXPECT_EQ(frame.btnFarmlets->GetCaption(), "Farms");
    // The list opens on the year's first day, a Tuesday, and the weeks begin on Sundays: 1 Jul,
    // then the 52 Sundays from 6 Jul 25 to 28 Jun 26, make 53.
    ASSERT_EQ(frame.edtDate1->GetItems().size(), 53u);
    EXPECT_EQ(frame.edtDate1->GetItems().front(), "Tue 1 Jul 25");
    EXPECT_EQ(frame.edtDate1->GetText(), "Sun 12 Oct 25");
    EXPECT_EQ(frame.edtWeeks->GetText(), "3");
    // Three weeks from Sunday 12 Oct are 21 days, so the last day is Saturday 1 Nov.
    EXPECT_EQ(frame.lblEndDate->text().toStdString(), "to Sat 1 Nov 25");
    EXPECT_EQ(frame.Title().GetDateRange(), "12 Oct - 1 Nov 2025");
    const std::vector<std::string> lines = ExportedLines(frame, "weekly_sales");
    // Weeks without sales are left blank, not 0: the 25 bulls fall in the third week, while the
    // lambs add up as 120 + 80 = 200.
    ExpectLinesInOrder(lines, {
                                  R"x("Lambs","Total","Oct 12-18","Oct 19-25","Oct 26 - Nov 1")x",
                                  R"x("Hill Farm",200,120,80)x",
                                  R"x("Downs Station")x",
                                  R"x("Total",200,120,80)x",
                                  R"x("R2 Bulls","Total","Oct 12-18","Oct 19-25","Oct 26 - Nov 1")x",
                                  R"x("Downs Station",25,,,25)x",
                              });
    GrabWidget(frame, 1200, 900, "weekly_sales_1200");

    frame.itmFarmlets->trigger();
    EXPECT_EQ(frame.btnFarmlets->GetCaption(), "Farmlets");
    // By farmlet the data has three entries, where the farm view above lists two farms.
    EXPECT_EQ(frame.GetData().Farms.GetCount(), 3);
    frame.edtDate1->SetItemIndex(51);
    // The handler is called by hand to apply the new index. Entry 51 is the last start but one, so
    // just two weeks remain and the 3 is cut to 2.
    frame.edtDate1Validate();
    EXPECT_EQ(frame.edtWeeks->GetText(), "2");
  }
  // The chosen weeks are the next weekly sales page's, not the purchases page's.
  TFrameCalderhaySales again;
  again.SetSelObject(&F.Env.Set());
  EXPECT_EQ(again.edtDate1->GetItemIndex(), 51);
  EXPECT_EQ(again.edtWeeks->GetText(), "2");
  TFrameCalderhayPurchases purchases;
  EXPECT_EQ(purchases.Title().UID, 209);
  purchases.SetSelObject(&F.Env.Set());
  EXPECT_EQ(purchases.edtDate1->GetText(), "Sun 12 Oct 25");
  const std::vector<std::string> lines = ExportedLines(purchases, "weekly_purchases");
  ExpectLinesInOrder(lines, {R"x("R1 Bulls","Total","Oct 12-18","Oct 19-25","Oct 26 - Nov 1")x",
                             R"x("Downs Station",40,,40)x"});
}

}  // namespace calderhay_pages_test
