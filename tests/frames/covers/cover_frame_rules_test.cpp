/*
 * Checks the rules behind the cover frames: the days a list shows, the date a new occasion gets,
 * selection, buttons, texts, the feed wedge and the height dialog's conversion. These are
 * functions called directly, so no frame is built. The date and edit tests need a farm from the
 * cover fixture, and the edit test also moves a fake clock, because undoing goes back to a point
 * in time.
 */
#include "frames/covers/cover_frame_rules.h"

#include <vector>

#include <gtest/gtest.h>

#include "model/core/farm.h"
#include "model/core/plan.h"
#include "model/land/cover_event.h"
#include "model/land/cover_log.h"
#include "support/cover_farm.h"
#include "support/fake_clock.h"
#include "support/farm_set_env.h"

using cover_farm::Day;

TEST(CoverFrameRules, TheListShowsAPointWhoseDayOrTheNextLiesInTheDisplay) {
  // A point counts if its own day or the day after lies from start to end: 30 June 2025 passes
  // through 1 July, while 29 June reaches no further than 30 June, and 1 July 2026 lies past the
  // end.
  const int start = Day(2025, 7, 1), end = Day(2026, 6, 30);
  EXPECT_TRUE(CoverListShows(Day(2025, 6, 30), start, end));
  EXPECT_FALSE(CoverListShows(Day(2025, 6, 29), start, end));
  EXPECT_TRUE(CoverListShows(Day(2026, 6, 30), start, end));
  EXPECT_FALSE(CoverListShows(Day(2026, 7, 1), start, end));
}

TEST(CoverFrameRules, NewOccasionsTakeTheFirstFreeDayFromTodayOrTheMonth) {
  TFakeClock clock{Day(2026, 3, 15) + 0.5};
  TFarmSetEnv env;
  TFarm& farm = env.Set().AddFarm();
  cover_farm::Build(farm);
  TCoverLog& log = farm.GetPlan()->GetCovers();  // holds 15 March 2026 already
  const double today = Day(2026, 3, 15) + 0.5;
  EXPECT_EQ(NewCoverDate(log, 202507, 12, 0, today), Day(2026, 3, 16));
  log.DeleteByDate(Day(2026, 3, 15), false);
  EXPECT_EQ(NewCoverDate(log, 202507, 12, 0, today), Day(2026, 3, 15));
  // With a month given, today doesn't count: the month's last day is tried first, then its days
  // from the 1st, so 31 May is followed by 1 May and 2 May, not by a day in June.
  EXPECT_EQ(NewCoverDate(log, 202507, 12, 202605, today), Day(2026, 5, 31));
  log.FindOrCreateOn(Day(2026, 5, 31));
  EXPECT_EQ(NewCoverDate(log, 202507, 12, 202605, today), Day(2026, 5, 1));
  log.FindOrCreateOn(Day(2026, 5, 1));
  EXPECT_EQ(NewCoverDate(log, 202507, 12, 202605, today), Day(2026, 5, 2));
  // Today 29 February 2028 with a display February of 28 days; a display without today's month.
  EXPECT_EQ(NewCoverDate(log, 202607, 12, 0, Day(2028, 2, 29)), Day(2027, 2, 28));
  // Three months from July 2025 hold no March, so the first month is used with today's day number,
  // 15.
  EXPECT_EQ(NewCoverDate(log, 202507, 3, 0, today), Day(2025, 7, 15));
}

TEST(CoverFrameRules, DeletingSelectsTheNextOrTheLastAndTheButtonsFollowTheLock) {
  EXPECT_EQ(SelectionAfterDelete(1, 2), 1);   // the middle of three: the one that was third
  EXPECT_EQ(SelectionAfterDelete(2, 2), 1);   // the last: the new last
  EXPECT_EQ(SelectionAfterDelete(0, 0), -1);  // the only one: nothing
  const struct {
    // New needs an unlocked plan. Delete needs an occasion, and on a locked plan the diagnostic
    // switch as well, which is no help without an occasion.
    bool occasion, locked, diagnostic, wantNew, wantDelete;
  } kCases[] = {{false, false, false, true, false},
                {true, false, false, true, true},
                {true, true, false, false, false},
                {true, true, true, false, true},
                {false, true, true, false, false}};
  for (const auto& c : kCases) {
    const TCoverEventsButtons buttons = CoverEventsButtons(c.occasion, c.locked, c.diagnostic);
    EXPECT_EQ(buttons.New, c.wantNew);
    EXPECT_EQ(buttons.Delete, c.wantDelete);
  }
}

TEST(CoverFrameRules, EditorTextsSayWhereTheCoverComesFrom) {
  EXPECT_EQ(CoverFieldCaption(true), "Farm Average Cover");
  EXPECT_EQ(CoverFieldCaption(false), "Block Average Cover");
  EXPECT_EQ(CoverSourceNote(cfPaddocks, true, false), "(from paddocks)");
  EXPECT_EQ(CoverSourceNote(cfBlocks, true, false), "(from blocks)");
  EXPECT_EQ(CoverSourceNote(cfModel, false, true), "(from farm cover)");
  EXPECT_EQ(CoverSourceNote(cfModel, false, false), "");
  EXPECT_EQ(CoverSourceNote(cfModel, true, true), "");
  EXPECT_EQ(CoverSourceNote(cfSupplied, false, true), "");
  EXPECT_EQ(BlockAreaText(8.5f), "8.5");
  EXPECT_EQ(BlockAreaText(45), "45");
  EXPECT_EQ(BlockAreaText(0), "");
}

TEST(CoverFrameRules, TheTableTotalsAndWarnsOfTooFewMeasuredPaddocks) {
  EXPECT_EQ(CoverTotalCaption(1), "Total (1 Paddock measured)");
  EXPECT_EQ(CoverTotalCaption(3), "Total (3 Paddocks measured)");
  EXPECT_EQ(CoverTotalCaption(0), "Total");
  EXPECT_TRUE(CoverTooFewMeasured(1, 8));
  EXPECT_FALSE(CoverTooFewMeasured(2, 8));
  EXPECT_FALSE(CoverTooFewMeasured(0, 0));
}

TEST(CoverFrameRules, TheWedgeStacksMeasuredPaddocksFromNoughtWithTheirMean) {
  // The 5 wide paddock has no mass and is left out, so the second bar runs from 10 to 25. The mean
  // is weighted by width, (10 × 2000 + 15 × 2600) / 25 = 2360, and the left axis ends a tenth
  // above the tallest bar: 2600 × 1.1 = 2860.
  const TFeedWedge wedge = MakeFeedWedge({{10, 2000}, {5, 0}, {15, 2600}});
  ASSERT_EQ(wedge.Bars.size(), 2u);
  EXPECT_EQ(wedge.Bars[0].Left, 0);
  EXPECT_EQ(wedge.Bars[0].Right, 10);
  EXPECT_EQ(wedge.Bars[0].Height, 2000);
  EXPECT_EQ(wedge.Bars[1].Left, 10);
  EXPECT_EQ(wedge.Bars[1].Right, 25);
  EXPECT_EQ(wedge.BottomMax, 25);
  EXPECT_FLOAT_EQ(wedge.LeftMax, 2860);
  EXPECT_FLOAT_EQ(wedge.Mean, 2360);
  const TFeedWedge empty = MakeFeedWedge({});
  EXPECT_TRUE(empty.Bars.empty());
  EXPECT_EQ(empty.Mean, 0);
}

TEST(CoverFrameRules, TheHeightDialogShowsSlopePerCentimetreAndMassAtOneCentimetre) {
  // The dialog's slope is ten times the stored one, and its intercept is the stored one plus the
  // shown slope: 2.5 and 500 show as 25 and 500 + 25 = 525. The way back takes 30 and 600 to 3 and
  // 600 - 30 = 570.
  const TPastureHeightFields shown = PastureHeightFields(2.5f, 500);
  EXPECT_FLOAT_EQ(shown.Slope, 25);
  EXPECT_FLOAT_EQ(shown.Intercept, 525);
  float slope = 0, intercept = 0;
  PastureHeightFromFields({30, 600}, slope, intercept);
  EXPECT_FLOAT_EQ(slope, 3);
  EXPECT_FLOAT_EQ(intercept, 570);
  TCoverEvent july(nullptr);
  july.SetDate(Day(2025, 7, 20));
  const TPastureHeightFields defaults = PastureHeightFields(july.GetSlope(), july.GetIntercept());
  EXPECT_NEAR(defaults.Slope, 158, 1e-3);
  EXPECT_NEAR(defaults.Intercept, 826, 1e-3);
}

TEST(CoverFrameRules, OccasionEditsAreRecordedForUndoAndMoveThePointsBelow) {
  TFakeClock clock{Day(2026, 3, 15) + 0.5};
  TFarmSetEnv env;
  TFarm& farm = env.Set().AddFarm();
  cover_farm::Build(farm);
  // Puts the edits a minute after the fixture's own changes, so that undoing back to began leaves
  // the 20 April occasion standing.
  clock.AdvanceSeconds(60);
  TPastoralBlock& hill = *farm.GetPlan()->GetPastoralBlocks().GetBlock(1);
  TCoverLog& log = hill.GetCovers();  // 20 April 2026
  TCoverLog& north = cover_farm::Paddock(farm, 1, 0).GetCovers();
  const double began = clock.Now();
  TCoverPoint& may = AddCoverOccasion(log, Day(2026, 5, 10));
  AddCoverOccasion(log, Day(2026, 6, 1));
  EXPECT_EQ(env.UndoLog().GetItem(env.UndoLog().GetCount() - 1)->Element(), "Cover Event");
  north.SetMassOn(Day(2026, 5, 10), 2100);
  north.SetMassOn(Day(2026, 6, 1), 2300);
  ASSERT_EQ(log.GetCount(), 3);

  clock.AdvanceSeconds(60);
  const double moved = clock.Now();
  // Moving onto a taken day replaces what was there: June's occasion and paddock mass go, and
  // May's 2100 arrives in place of 2300.
  TCoverPoint& onJune = ChangeCoverOccasionDate(log, may.GetDate(), Day(2026, 6, 1));
  EXPECT_EQ(onJune.GetDate(), Day(2026, 6, 1));
  EXPECT_EQ(log.GetCount(), 2);
  EXPECT_EQ(north.GetMassOn(Day(2026, 6, 1)), 2100);  // June's own cover went first
  EXPECT_EQ(env.UndoLog().GetItem(env.UndoLog().GetCount() - 1)->GetAction(), "Edit");
  EXPECT_EQ(env.UndoLog().GetItem(env.UndoLog().GetCount() - 1)->Element(), "Cover Date");
  farm.GetPlan()->Undo(moved);
  EXPECT_EQ(log.GetCount(), 3);
  EXPECT_EQ(north.GetMassOn(Day(2026, 6, 1)), 2300);
  EXPECT_EQ(north.GetMassOn(Day(2026, 5, 10)), 2100);

  // The neighbours expected from the deletions below are those by date, so the log is sorted after
  // the undo.
  log.SortByDate();
  const double deleted = clock.Now();
  EXPECT_EQ(DeleteCoverOccasion(log, *log.GetByDate(Day(2026, 5, 10))), log.GetByDate(Day(2026, 6, 1)));
  EXPECT_EQ(env.UndoLog().GetItem(env.UndoLog().GetCount() - 1)->GetAction(), "Delete");
  EXPECT_FALSE(north.GetAnyOn(Day(2026, 5, 10)));
  EXPECT_EQ(DeleteCoverOccasion(log, *log.GetByDate(Day(2026, 6, 1))), log.GetByDate(Day(2026, 4, 20)));
  EXPECT_EQ(DeleteCoverOccasion(log, *log.GetByDate(Day(2026, 4, 20))), nullptr);
  EXPECT_EQ(log.GetCount(), 0);
  // One undo back to this time restores all three deleted occasions and the paddock mass that went
  // with May's; going back to began also removes the two that were added.
  farm.GetPlan()->Undo(deleted);
  EXPECT_EQ(log.GetCount(), 3);
  EXPECT_EQ(north.GetMassOn(Day(2026, 5, 10)), 2100);
  farm.GetPlan()->Undo(began);
  EXPECT_EQ(log.GetCount(), 1);
}
