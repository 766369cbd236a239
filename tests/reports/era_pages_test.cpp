// Month cells in their era's look on a monitoring copy of the demo farm (current month January 2026): the text of
// past and present months in the actual-data colour, later months in plain text, on the live-weight part, the
// pasture cover part and the unit supplements page (probed in grabs), the enterprise's numbers by month and a table
// of the other pages with month rows or columns; without a current month every month is plain.
#include <gtest/gtest.h>

#include <QImage>

#include <functional>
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
#include "model/feed/feed.h"
#include "model/feed/feed_list.h"
#include "model/feed/supplement_list.h"
#include "reports/analysis/frames/frame_kpi.h"
#include "reports/pasture/frames/frame_cover2.h"
#include "reports/pasture/frames/frame_mob_intake.h"
#include "reports/pasture/frames/frame_net_growth1.h"
#include "reports/pasture/frames/frame_net_growth2.h"
#include "reports/pasture/frames/frame_pasture_history.h"
#include "reports/pasture/frames/frame_prod.h"
#include "reports/pasture/frames/frame_supp_feeding.h"
#include "reports/pasture/frames/frame_supp_inventory.h"
#include "reports/pasture/frames/frame_supply_demand2.h"
#include "reports/pasture/frames/frame_unit_supp.h"
#include "reports/pasture/pasture_pages_scene.h"
#include "reports/stock/events/report_cells.h"
#include "reports/stock/frames/frame_housing.h"
#include "reports/stock/frames/frame_live_weights.h"
#include "reports/stock/frames/frame_live_weights2.h"
#include "reports/stock/frames/frame_mob_rec.h"
#include "reports/summary/annual/annual_cells.h"
#include "reports/summary/annual/combined_annual_cells.h"
#include "reports/summary/frames/frame_annual_report.h"
#include "reports/summary/frames/frame_combined_annual_report.h"
#include "support/qt/pixel_count.h"
#include "support/qt/widget_grab.h"

namespace {

// Makes a page of class T showing AObject.
template <class T>
std::function<std::unique_ptr<TFrameReport>()> PageOf(TUndoObject* AObject) {
  return [AObject] {
    auto page = std::make_unique<T>();
    page->SetSelObject(AObject);
    return std::unique_ptr<TFrameReport>(std::move(page));
  };
}

std::unique_ptr<TReportCell> Ask(TQuorReport& AReport, TBandType ABand, int ACol, int ARow, int AGroup = 0) {
  const TCellEvent& get = AReport.GetBand(AGroup, ABand)->Resolved(&TCellEvents::OnGetCell);
  return AskCell([&](TReportCell& ACell) { get(AReport, ACell); }, ABand, ACol, ARow);
}


class EraPagesTest : public ::testing::Test {
protected:
  EraPagesTest() { SetMonitoring(true); }
  // The farm's calendar and the set of open farms' (which the combined pages read) with January 2026 current, or
  // with no current month.
  void SetMonitoring(bool AOn) {
    for (TCalendar* cal : {&S.Farm.GetCalendar(), &S.Env.Set().GetCal()}) {
      cal->SetMonitoring(AOn);
      if (AOn) cal->SetCurrent1Code(202601);
    }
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


// The other pages whose month cells take their month's era: for each, a value cell of a past month, of the present
// month and of a future month (band, group, column and row), and the same cells plain without a current month. The
// KPI table takes the era of the display range's first month (July 2025, past) in every value cell, and later of a
// display range starting in the future.
TEST_F(EraPagesTest, MonthCellsOfTheOtherPagesTakeTheirMonthsEra) {
  TFeed& baleage = *S.Farm.GetFeeds().FindByNameAndClass("Baleage", fcConserved);
  struct TCell {
    int Col, Row;
  };
  const struct {
    const char* Name;
    std::function<std::unique_ptr<TFrameReport>()> Make;
    TBandType Band;
    int Group;
    TCell Past, Present, Future;
  } kPages[] = {
      // Rows are the display months from July 2025 (January 2026 is row 6); columns likewise from the first month
      // column.
      {"housing", PageOf<TFrameHousing>(&Mob("Ewes")), btTotal, 0, {2, 1}, {7, 1}, {8, 3}},
      {"live weights, earlier page", PageOf<TFrameLiveWeights>(&Mob("Ewes")), btData, 1, {2, 1}, {4, 6}, {3, 7}},
      {"growth comparison", PageOf<TFramePastureHistory>(&S.Farm), btData, 1, {1, 0}, {1, 6}, {1, 7}},
      {"growth diagnostic", PageOf<TFrameNetGrowth2>(&S.Farm), btData, 0, {1, 2}, {3, 6}, {1, 11}},
      {"supply and demand", PageOf<TFrameSupplyDemand2>(&S.Farm), btData, 1, {1, 0}, {2, 6}, {1, 7}},
      {"net pasture growth", PageOf<TFrameNetGrowth1>(&S.Farm), btData, 3, {1, 3}, {1, 6}, {2, 9}},
      {"supplement inventory", PageOf<TFrameSuppInventory>(S.Plan().GetSupps().FindByFeed(&baleage)), btData, 0,
       {1, 0}, {8, 6}, {1, 7}},
      {"supplement feeding", PageOf<TFrameSuppFeeding>(&S.Farm), btData, 0, {1, 1}, {1, 6}, {1, 7}},
      {"performance live weights", PageOf<TFrameProd>(&Mob("Ewes")), btTotal, 0, {2, 1}, {8, 1}, {9, 1}},
      {"annual report, PGR", PageOf<TFrameAnnualReport>(&S.Farm), btData, agPGR, {1, 0}, {1, 6}, {1, 7}},
      {"annual report, Demand(Mth)", PageOf<TFrameAnnualReport>(&S.Farm), btData, agDemandMth, {1, 1}, {2, 6},
       {3, 7}},
      {"combined annual report", PageOf<TFrameCombinedAnnualReport>(&S.Env.Set()), btData, cgDemandMth, {1, 0},
       {2, 6}, {3, 11}},
  };
  const TColour actual = static_cast<TColour>(GetActualDataColor());
  for (const auto& page : kPages) {
    SCOPED_TRACE(page.Name);
    SetMonitoring(true);
    std::unique_ptr<TFrameReport> frame = page.Make();
    TQuorReport& grid = *frame->QuorReport;
    // The group is shown for the grab only: pages keep their last tab for the next page of their class.
    const int shown = grid.SelGroup();
    grid.SetSelGroup(page.Group);
    GrabWidget(*frame, 1000, 600, std::string("era_") + page.Name);
    grid.SetSelGroup(shown);
    const auto colour = [&](const TCell& AAt) {
      return Ask(grid, page.Band, AAt.Col, AAt.Row, page.Group)->TextColor();
    };
    EXPECT_EQ(colour(page.Past), actual) << "a past month";
    EXPECT_EQ(colour(page.Present), actual) << "the present month";
    EXPECT_NE(colour(page.Future), actual) << "a future month";
    SetMonitoring(false);
    frame->Refresh();
    EXPECT_NE(colour(page.Past), actual) << "no current month";
  }
}

// The mob intake table's month columns start after its four caption columns; its rows are of several kinds, the
// header rows taking no era.
TEST_F(EraPagesTest, TheMobIntakeTableTakesItsMonthColumnsEra) {
  TFrameMobIntake page;
  page.SetSelObject(&Mob("Ewes"));
  TQuorReport& grid = *page.QuorReport;
  int row = 0;
  while (page.Table().IsHeader1(row)) ++row;
  const TColour actual = static_cast<TColour>(GetActualDataColor());
  const int first = TIntakeTable::kCaptionCols;
  EXPECT_EQ(Ask(grid, btTotal, first, row)->TextColor(), actual) << "July 2025";
  EXPECT_EQ(Ask(grid, btTotal, first + 6, row)->TextColor(), actual) << "January 2026";
  EXPECT_NE(Ask(grid, btTotal, first + 7, row)->TextColor(), actual) << "February 2026";
}

// The KPI figures take the era of the display range's first month, whichever month is chosen.
TEST_F(EraPagesTest, TheKPIFiguresTakeTheEraOfTheDisplayRangesFirstMonth) {
  TFrameKPI page;
  page.SetSelObject(&S.Farm);
  TQuorReport& grid = *page.QuorReport;
  const TColour actual = static_cast<TColour>(GetActualDataColor());
  GrabWidget(page, 1000, 600, "era_kpi");
  EXPECT_EQ(Ask(grid, btData, 2, 3)->TextColor(), actual) << "July 2025 is past";
  EXPECT_NE(Ask(grid, btData, 1, 3)->TextColor(), actual) << "the species labels keep the header look";
  page.RangeClick(202603);
  EXPECT_EQ(Ask(grid, btData, 4, 7)->TextColor(), actual) << "a chosen future month keeps the range's era";
  S.Farm.GetCalendar().SetCurrent1Code(202505);
  page.Refresh();
  EXPECT_NE(Ask(grid, btData, 2, 3)->TextColor(), actual) << "July 2025 after a current month of May 2025";
}
