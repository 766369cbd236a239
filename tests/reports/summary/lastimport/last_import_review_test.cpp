// The last-import review without widgets: its sections and rows, the events the first FarmIQ import of the fixture
// left, the balance at the import's date (or the run's end), the headings and cells of both tables, and the
// reinstate text of a superseded event.
#include <gtest/gtest.h>

#include <string>

#include "model/links/import_farm_id.h"
#include "common/day_number.h"
#include "common/persist/date_zone.h"
#include "common/persist/undo_date13.h"
#include "controls/grid/report_cell.h"
#include "model/links/import_event_id.h"
#include "model/core/plan.h"
#include "model/events/mob_event.h"
#include "model/events/mob_event_type.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob.h"
#include "model/stock/mob_period.h"
#include "model/stock/mob_period_list.h"
#include "model/stock/mob_period_list_set.h"
#include "cloud/cloud_connect.h"
#include "reports/summary/lastimport/last_import_cells.h"
#include "reports/summary/lastimport/last_import_review.h"
#include "support/fake_clock.h"
#include "support/farm_set_env.h"
#include "support/farmiq_farm.h"

namespace last_import_review_test {

TEST(BalanceDataTest, RowsColourAndSectionsCountTheirHeadings) {
  TBalanceData matched(false);
  TBalanceData unmatched(true);
  EXPECT_EQ(matched.RowCount(), 0) << "an empty section takes no rows, headings included";
  EXPECT_TRUE(matched.GetBalanced());
  const struct {
    TBalanceData* Section;
    int Tovrel, Import;
    TColour Colour;
  } kCases[] = {{&matched, 400, 400, 0x000000}, {&matched, 395, 400, 0x0000FF}, {&unmatched, 395, 0, 0x000000}};
  for (const auto& c : kCases) {
    TBalanceRow& row = c.Section->Add();
    // Only a matched row takes the warning colour when its numbers differ: 395 against 400 does,
    // while 395 against 0 in the unmatched section stays black.
    row.SetTovrelNum(c.Tovrel);
    row.SetImportNum(c.Import);
    EXPECT_EQ(row.GetTextColor(), c.Colour) << c.Tovrel << " against " << c.Import;
  }
  // A section with rows adds two heading rows: 2 + 2 = 4 here and 1 + 2 = 3 for the unmatched one.
  EXPECT_EQ(matched.RowCount(), 4);
  EXPECT_FALSE(matched.GetBalanced());
  EXPECT_EQ(unmatched.RowCount(), 3);
  // GetRow counts data rows without the headings, so 2 is out of range although RowCount is 4.
  EXPECT_THROW(matched.GetRow(2), std::out_of_range);
}

// Holds a farm built for FarmIQ, with rams added that match no FarmIQ mob, and the review and
// cells under test. Nothing is imported or loaded here; each test runs the import if it needs one
// and then calls Load.
class LastImportReviewTest : public ::testing::Test {
protected:
  LastImportReviewTest() {
    farmiq_farm::Build(FFarm);
    TEnterprise& romney = *FFarm.GetPlan()->GetEnterprises().GetEnterprise(0);
    hill_farm::AddMob(romney, "Rams", 0, 12, 90);
  }

  TMob& Mob(const char* AName) { return *FFarm.GetPlan()->GetEnterprises().FindMobByName(AName); }
  // Works out the expected count from the plan itself, not from the review. The periods are run
  // first so that they reflect the latest events, and a date without a period counts as 0.
  static int PlanCount(TMob& AMob, double ADate) {
    TMobPeriodList& periods = *AMob.GetMobPeriods().GetAllUnits();
    periods.ForceRun(false);
    const TMobPeriod* period = periods.GetByDate(ADate);
    return period ? period->GetNumber() : 0;
  }
  // Takes the filling method as a pointer to member, so one helper serves header, data and balance
  // cells. The cell is reset first because it is reused, and it stays filled afterwards, so a test
  // can go on to read its span, colour or italics.
  std::string Cell(void (TLastImportCells::*AFill)(TReportCell&) const, int ARow, int ACol) {
    FCell.Reset();
    FCell.SetRow(ARow);
    FCell.SetCol(ACol);
    (FCells.*AFill)(FCell);
    return FCell.Text();
  }

  // The clock stands at 15 March 2026, 9.5 / 24 of the day, which is 9:30 am. Members are built in
  // the order declared, so the clock exists before the farm, the connection before the import
  // data, and the review before the cells that refer to it.
  TFakeClock FClock{EncodeDate(2026, 3, 15) + 9.5 / 24};
  TFarmSetEnv FEnv;
  TFarm FFarm{nullptr};
  TCloudConnect FConnect{nullptr};
  TImportData FData{FConnect};
  TLastImportReview FReview;
  TLastImportCells FCells{FReview};
  TReportCell FCell{nullptr};
};

TEST_F(LastImportReviewTest, AFarmNeverImportedHasOnlyItsUnmatchedMobs) {
  FReview.Load(FFarm.GetPlan());
  EXPECT_EQ(FReview.InfoText(), "");
  EXPECT_EQ(FReview.Heading(), "Last Import");
  EXPECT_EQ(FReview.ImportCountHeading(), "Import Count");
  EXPECT_EQ(FReview.GetBalanceDate(), EncodeDate(2025, 7, 1)) << "the run's start";
  EXPECT_EQ(FReview.TovrelCountHeading(), "Tovrel (01 Jul)");
  EXPECT_EQ(FReview.GetData().RowCount(), 0);
  // Three mobs count as matched though no import has run, so matching does not depend on one.
  EXPECT_EQ(FReview.GetMatched().Count(), 3);
  ASSERT_EQ(FReview.GetUnmatched().Count(), 1);
  EXPECT_EQ(Cell(&TLastImportCells::EventsHeaderCell, 0, 0), "Last Import");
  // The unmatched section alone: its headings, then the ewes with "-" for the import, no difference, black.
  const int first = FReview.GetMatched().RowCount();
  EXPECT_EQ(Cell(&TLastImportCells::BalanceCell, first, 0), "Tovrel mobs not matched to FarmIQ mobs");
  EXPECT_EQ(Cell(&TLastImportCells::BalanceCell, first + 1, 2), "Import Count");
  EXPECT_EQ(Cell(&TLastImportCells::BalanceCell, first + 1, 4), "");
  EXPECT_EQ(Cell(&TLastImportCells::BalanceCell, first + 2, 1), "Rams");
  EXPECT_EQ(Cell(&TLastImportCells::BalanceCell, first + 2, 2), "-");
  EXPECT_EQ(Cell(&TLastImportCells::BalanceCell, first + 2, 3), "12");
  EXPECT_EQ(Cell(&TLastImportCells::BalanceCell, first + 2, 4), "");
  EXPECT_EQ(FCell.TextColor(), 0x000000);
}

TEST_F(LastImportReviewTest, TheFirstImportsEventsAndBalance) {
  ASSERT_TRUE(farmiq_farm::RunFirstImport(FFarm, FData)) << FData.GetError();
  // Load comes after the import, since it gathers the events and counts that the import has left
  // in the plan.
  FReview.Load(FFarm.GetPlan());
  EXPECT_EQ(FReview.InfoText(), "Import from FarmIQ, today 9:30 am");
  EXPECT_EQ(FReview.Heading(), "Imported from FarmIQ, today 9:30 am");
  EXPECT_EQ(FReview.ImportCountHeading(), "FarmIQ Count");
  EXPECT_EQ(FReview.TovrelCountHeading(), "Tovrel Count");

  const TLastImportData& data = FReview.GetData();
  // An ASSERT and not an EXPECT, because the elements are indexed right after and a shorter list
  // would be read past its end.
  ASSERT_EQ(data.GetAdded().size(), 2u);
  EXPECT_EQ(data.GetAdded()[0]->GetEventType(), etPurchase) << "by date: 5 January, then 10 February";
  EXPECT_EQ(data.GetAdded()[1]->GetEventType(), etSale);
  EXPECT_EQ(data.GetUpdated().size(), 0u);
  ASSERT_EQ(data.GetDeleted().size(), 2u);
  EXPECT_EQ(data.GetDeleted()[0]->GetEventSource().GetStatus(), esDeleted) << "T0 of 2 November";
  EXPECT_EQ(data.GetDeleted()[1]->GetEventSource().GetStatus(), esSuperseded) << "the own sale of 20 January";
  // The three lists stand side by side, so the table is as long as the longest of them: 2, 0 and 2
  // events make 2 rows, not 4.
  EXPECT_EQ(data.RowCount(), 2);
  EXPECT_EQ(data.GetMobName(licAdded, 0), "R2 Steers");
  EXPECT_EQ(data.GetLongestMobName(licDeleted), "Ewe Hoggets");
  EXPECT_EQ(data.GetLongestMobName(licUpdated), "");
  EXPECT_FALSE(data.GetReinstated(licDeleted, 1));

  EXPECT_EQ(TLastImportReview::TouchedMobs(*FFarm.GetPlan()),
            (std::vector<TMob*>{&Mob("MA Ewes"), &Mob("Ewe Hoggets"), &Mob("R2 Steers")})) << "the rams have nothing of the import";
  EXPECT_EQ(TLastImportReview::EventsOf(*FFarm.GetPlan(), &Mob("MA Ewes"), {esSuperseded, esReinstated, esDeleted}).size(),
            1u);

  // Events table: the heading over all six columns, the lists' headings over their pairs, a row per event.
  EXPECT_EQ(Cell(&TLastImportCells::EventsHeaderCell, 0, 0), "Imported from FarmIQ, today 9:30 am");
  // The span belongs to the cell filled by the call just before, so these checks must stay next to
  // each other.
  EXPECT_EQ(FCell.ColSpan(), 6);
  EXPECT_EQ(Cell(&TLastImportCells::EventsHeaderCell, 1, 2), "Updated");
  EXPECT_EQ(FCell.ColSpan(), 2);
  EXPECT_EQ(Cell(&TLastImportCells::EventsDataCell, 1, 0), "MA Ewes");
  // Each list has a pair of columns, mob name and dated caption: 0 and 1 for added, 2 and 3 for
  // updated, 4 and 5 for deleted. Row 1 is thus the second added event, the sale.
  EXPECT_EQ(Cell(&TLastImportCells::EventsDataCell, 1, 1), data.GetAdded()[1]->GetDatedCaption());
  EXPECT_EQ(FCell.ColWidth(), 1.5);
  EXPECT_EQ(Cell(&TLastImportCells::EventsDataCell, 0, 2), "") << "the updated list is empty";

  // Balance: the ewes report 250 + 150 against the plan's count at the import's date.
  const TBalanceData& matched = FReview.GetMatched();
  ASSERT_EQ(matched.Count(), 3);
  const TBalanceRow& ewes = matched.GetRow(0);
  EXPECT_EQ(ewes.GetEntName(), "Romney");
  EXPECT_EQ(ewes.GetMobName(), "MA Ewes");
  EXPECT_EQ(ewes.GetImportNum(), 400);
  // The import ran under the fake clock, so the clock's time is also the import's date.
  const int plan = PlanCount(Mob("MA Ewes"), FClock.Now());
  EXPECT_EQ(ewes.GetTovrelNum(), plan);
  // Stops the test if plan and import happen to agree, as the difference and its colour could then
  // not be shown.
  ASSERT_NE(plan, 400);
  EXPECT_FALSE(matched.GetBalanced());
  EXPECT_EQ(Cell(&TLastImportCells::BalanceCell, 2, 2), "400");
  // The difference is plan minus import, so it is negative when the plan holds fewer. Rows 0 and 1
  // are headings, which makes row 2 the ewes.
  EXPECT_EQ(Cell(&TLastImportCells::BalanceCell, 2, 4), std::to_string(plan - 400));
  EXPECT_EQ(FCell.TextColor(), TBalanceRow::kUnbalancedText);
  EXPECT_EQ(Cell(&TLastImportCells::BalanceCell, 1, 4), "Difference");
  EXPECT_TRUE(FCells.IsBalanceHeading(1));
  EXPECT_FALSE(FCells.IsBalanceHeading(2));
  EXPECT_TRUE(FCells.IsBalanceHeading(matched.RowCount() + 1));
  // Matched 3 + 2 headings and unmatched 1 + 2 headings, 8 rows in all.
  EXPECT_EQ(FCells.BalanceRowCount(), 5 + 3);

  // A last import after the run's end reads the run's last day.
  FFarm.GetImport().GetLastDate().Local().SetValue(EncodeDate(2026, 8, 3) + 9.5 / 24);
  FReview.Load(FFarm.GetPlan());
  EXPECT_EQ(FReview.TovrelCountHeading(), "Tovrel (30 Jun)");
  EXPECT_EQ(FReview.GetMatched().GetRow(0).GetTovrelNum(), PlanCount(Mob("MA Ewes"), EncodeDate(2026, 6, 30)));
}

TEST_F(LastImportReviewTest, ASupersededSaleTellsHowToReinstateIt) {
  ASSERT_TRUE(farmiq_farm::RunFirstImport(FFarm, FData)) << FData.GetError();
  FReview.Load(FFarm.GetPlan());
  // A reference to the event in the plan, not a copy, so the new date set below changes the farm
  // that is loaded again.
  TMobEvent& sale = *FReview.GetData().GetDeleted()[1];
  EXPECT_EQ(LastImportReinstateText(sale, FClock.Now()),
            "This planned event will be deleted. \rTo reinstate this event, change its date to 16 Mar 26 or later.");
  // The 16th is the day after the clock's 15 March and the earliest date the text offers, so this
  // tests the boundary itself.
  sale.SetEventDate(EncodeDate(2026, 3, 16));
  EXPECT_EQ(LastImportReinstateText(sale, FClock.Now()), "This planned event has been reinstated.");
  // The text above is worked out from the event alone, while the lists and their reinstated marks
  // belong to the review and are gathered again here. The sale keeps its place as the second
  // deleted event, shown in italics.
  FReview.Load(FFarm.GetPlan());
  EXPECT_TRUE(FReview.GetData().GetReinstated(licDeleted, 1));
  EXPECT_EQ(Cell(&TLastImportCells::EventsDataCell, 1, 5), sale.GetDatedCaption());
  EXPECT_TRUE(FCell.Italic());
  // An event the import added was not taken out of the plan, so there is nothing to reinstate and
  // the text is empty.
  EXPECT_EQ(LastImportReinstateText(*FReview.GetData().GetAdded()[0], FClock.Now()), "");
}

TEST(LastImportEventIconTest, EventPicturesByType) {
  const struct {
    int Type, Icon;
  } kCases[] = {{etSale, 1},         {etPurchase, 2}, {etDeath, 4},  {etTransferIn, 10}, {etTransferOut, 11},
                {etFound, 31},       {etLost, 32},    {etBirth4, 25}, {etWeight, -1}};
  // A type without a picture, such as etWeight, gives −1, so a caller has to check for that before
  // using the result as an index.
  for (const auto& c : kCases) EXPECT_EQ(LastImportEventIcon(c.Type), c.Icon) << c.Type;
}

}  // namespace last_import_review_test
