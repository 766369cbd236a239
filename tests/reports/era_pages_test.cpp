// Month cells in their era's look on a monitoring copy of the demo farm (current month January 2026): the text of
// past and present months in the actual-data colour, later months in plain text, on the live-weight part, the
// pasture cover part and the unit supplements page (probed in grabs) and the enterprise's numbers by month; without a
// current month every month is plain.
#include <gtest/gtest.h>

#include <QImage>

#include <memory>
#include <string>

#include "common/palette.h"
#include "controls/grid/quor_report.h"
#include "model/calendar/calendar.h"
#include "model/core/farmlet_data.h"
#include "model/feed/unit_feed.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob.h"
#include "reports/pasture/frames/frame_cover2.h"
#include "reports/pasture/frames/frame_unit_supp.h"
#include "reports/pasture/pasture_pages_scene.h"
#include "reports/stock/events/report_cells.h"
#include "reports/stock/frames/frame_live_weights2.h"
#include "reports/stock/frames/frame_mob_rec.h"
#include "support/qt/pixel_count.h"
#include "support/qt/widget_grab.h"

namespace {

std::unique_ptr<TReportCell> Ask(TQuorReport& AReport, TBandType ABand, int ACol, int ARow, int AGroup = 0) {
  const TCellEvent& get = AReport.GetBand(AGroup, ABand)->Resolved(&TCellEvents::OnGetCell);
  return AskCell([&](TReportCell& ACell) { get(AReport, ACell); }, ABand, ACol, ARow);
}


class EraPagesTest : public ::testing::Test {
protected:
  EraPagesTest() {
    TCalendar& cal = S.Farm.GetCalendar();
    cal.SetMonitoring(true);
    cal.SetCurrent1Code(202601);
  }
  TMob& Mob(const std::string& AName) { return *S.Plan().GetEnterprises().FindMobByName(AName); }

  // A page's cell of a past, the present and a future month: its text colour, and its text in a grab.
  struct TProbe {
    const char* Month;
    int Col, Row;
    bool Actual;
  };
  void Probe(QWidget& APage, TQuorReport& AGrid, TBandType ABand, const TProbe* AProbes, size_t ACount,
             const char* AGrab) {
    const QImage image = GrabWidget(APage, 1000, 600, AGrab);
    for (size_t i = 0; i < ACount; ++i) {
      const TProbe& p = AProbes[i];
      SCOPED_TRACE(p.Month);
      std::unique_ptr<TReportCell> cell = Ask(AGrid, ABand, p.Col, p.Row);
      ASSERT_FALSE(cell->Text().empty());
      EXPECT_EQ(cell->TextColor() == static_cast<TColour>(GetActualDataColor()), p.Actual);
      const QRect rect = TPasturePagesScene::CellInGrab(APage, AGrid, ABand, p.Col, p.Row);
      if (p.Actual)
        EXPECT_GT(CountActualTextPixels(image, rect), 5) << "the month's text in the actual-data colour";
      else
        EXPECT_EQ(CountActualTextPixels(image, rect), 0) << "plain text";
    }
  }

  TPasturePagesScene S;
};

}  // namespace

TEST_F(EraPagesTest, TheLiveWeightPartWritesPastAndPresentMonthsInTheActualColour) {
  TFrameLiveWeights2 page;
  page.SetSelObject(&Mob("Ewes"));
  // Row 1 the live weights, column 2 + i the display month i (July 2025 first).
  const TProbe kProbes[] = {{"Aug 25", 3, 1, true}, {"Jan 26", 8, 1, true}, {"Feb 26", 9, 1, false},
                            {"Jun 26", 13, 1, false}};
  Probe(page, *page.QuorReport, btTotal, kProbes, std::size(kProbes), "era_live_weights");
}

TEST_F(EraPagesTest, ThePastureCoverPartWritesPastAndPresentMonthsInTheActualColour) {
  TFrameCover2 page;
  page.SetSelObject(&S.Farm);
  const TProbe kProbes[] = {{"Jul 25", 2, 1, true}, {"Jan 26", 8, 1, true}, {"Mar 26", 10, 1, false}};
  Probe(page, *page.QuorReport, btTotal, kProbes, std::size(kProbes), "era_cover_part");
}

TEST_F(EraPagesTest, TheUnitSupplementsWritePastAndPresentMonthsInTheActualColour) {
  TFrameUnitSupp page;
  page.SetSelUnit(0);
  page.SetSelObject(&S.Farm);
  // The baleage column (1) of Home Block, fed in July and August; rows are the display months from July 2025. Bales
  // typed for January and February show the present and a future month.
  TQuorReport& grid = *page.QuorReport;
  for (int row : {6, 7}) {
    std::unique_ptr<TReportCell> cell = Ask(grid, btData, 1, row);
    cell->SetText("5");
    grid.GetBand(0, btData)->Resolved(&TCellEvents::OnAfterEdit)(grid, *cell);
  }
  page.Refresh();
  const TProbe kProbes[] = {{"Jul 25", 1, 0, true}, {"Jan 26", 1, 6, true}, {"Feb 26", 1, 7, false}};
  Probe(page, *page.QuorReport, btData, kProbes, std::size(kProbes), "era_unit_supplements");

  // Without a current month the same cells are plain.
  S.Farm.GetCalendar().SetMonitoring(false);
  page.Refresh();
  EXPECT_NE(Ask(*page.QuorReport, btData, 1, 0)->TextColor(), static_cast<TColour>(GetActualDataColor()));
}

// The enterprise's numbers by month: mob rows and the total row take the era of their month's column.
TEST_F(EraPagesTest, TheNumbersByMonthTakeTheirMonthsEra) {
  TFrameMobRec page;
  page.SetSelObject(S.Plan().GetEnterprises().GetEnterprise(0));
  TQuorReport& grid = *page.QuorReport;
  const TColour actual = static_cast<TColour>(GetActualDataColor());
  const struct {
    TBandType Band;
    int Col;
    bool Actual;
  } kCases[] = {{btData, 1, true}, {btData, 7, true}, {btData, 8, false}, {btTotal, 1, true}, {btTotal, 12, false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Col);
    EXPECT_EQ(Ask(grid, c.Band, c.Col, 0, 1)->TextColor() == actual, c.Actual);
  }
}
