// The housing page's rules without a display: the shed count a move leaves, the copy of a mob's periods with its
// nodes, the moves a drag writes back (rewritten, added, deleted, kept) and the four-row table with its typed shed.
#include <gtest/gtest.h>

#include "common/day_number.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month.h"
#include "model/calendar/month_list.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/stock/mob_period.h"
#include "model/stock/mob_period_list.h"
#include "model/stock/mob_period_list_set.h"
#include "model/stock/mob_period_set.h"
#include "reports/stock/housing/housing_plan.h"
#include "reports/stock/housing/location_data.h"
#include "reports/stock/housing/location_table.h"

namespace {

TEST(LocationPeriodTest, AMoveSetsTheRunningShedCount) {
  const struct {
    const char* name;
    TShedMoveDirection direction;
    TShedMoveMeasure measure;
    float value;
    int numInit, numTot, before, want;
  } kCases[] = {
      {"set to a number", sdSetTo, smNumber, 40, 80, 80, 0, 40},
      {"set to more than the head", sdSetTo, smNumber, 40, 30, 30, 0, 30},
      {"a share of the head before", sdMoveIn, smPct, 50, 80, 80, 0, 40},
      {"a share rounds halves to even", sdMoveIn, smPct, 50, 5, 80, 0, 2},
      {"all of them", sdMoveIn, smAll, 0, 80, 80, 0, 80},
      {"out below an empty shed", sdMoveOut, smNumber, 30, 80, 80, 10, 0},
      {"no move carries the count on", sdMoveIn, smNone, 99, 80, 80, 25, 25},
      {"no move, set to: still carried", sdSetTo, smNone, 99, 80, 80, 25, 25},
      {"the head fell below the shed", sdMoveIn, smNone, 0, 80, 20, 25, 20},
      {"a huge stored value", sdMoveIn, smNumber, 3e12f, 80, 80, 10, 80},
  };
  TLocationData data;
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TLocationPeriod& period = data.Add();
    EXPECT_EQ(period.GetOwner(), &data);
    period.EventDirection = c.direction;
    period.EventMeasure = c.measure;
    period.EventValue = c.value;
    period.NumInit = c.numInit;
    period.NumTot = c.numTot;
    int shed = c.before;
    period.Update(shed);
    EXPECT_EQ(shed, c.want);
    EXPECT_EQ(period.NumShed, c.want);
    EXPECT_EQ(period.GetNumGraze(), c.numTot - c.want);
  }
  const TLocationPeriod fresh(&data);
  EXPECT_EQ(fresh.Status, lsNone);
  EXPECT_EQ(fresh.EventMeasure, smNone);
  EXPECT_EQ(fresh.EventDirection, sdMoveIn);
}

class LocationDataTest : public ::testing::Test, public THousingPlan {
protected:
  TCalendar& Cal() { return S.Farm->GetCalendar(); }
  int Day(int AYear, int AMonth, int ADay) { return static_cast<int>(EncodeDate(AYear, AMonth, ADay)); }
  int IndexOf(int ADay) {
    for (int i = 0; i < Data.Count(); ++i)
      if (Data.GetPeriod(i).StartDay == ADay) return i;
    return -1;
  }
  TMobPeriodSet& Month(int ACode) { return *Steers.GetMobPeriods().GetByUnit(-1)->GetMonthByCode(ACode, 0); }

  TLocationData Data;
};

// Without moves: no one housed, a node at every sub-month start and at the sale.
TEST_F(LocationDataTest, AMobWithoutMovesHasNodesAtMonthStartsAndTrades) {
  Data.FillFromMob(Steers);
  ASSERT_GT(Data.Count(), 12);
  EXPECT_EQ(Data.GetPeriod(0).NumInit, 0);
  EXPECT_EQ(Data.GetPeriod(0).StartDay, Day(2022, 7, 1));
  int days = 0;
  for (int i = 0; i < Data.Count(); ++i) {
    const TLocationPeriod& period = Data.GetPeriod(i);
    EXPECT_EQ(period.NumShed, 0);
    if (i > 0) EXPECT_EQ(period.NumInit, Data.GetPeriod(i - 1).NumTot);
    days += period.Days;
  }
  EXPECT_EQ(days, Cal().GetDisplay().GetDays());
  EXPECT_EQ(Data.DayOf(Data.Count()), days);
  const int sale = IndexOf(Day(2022, 9, 15));
  ASSERT_GE(sale, 0);
  EXPECT_EQ(Data.GetPeriod(sale).Status, lsTrade);
  EXPECT_EQ(Data.GetPeriod(sale).NumTot, 70);
  EXPECT_EQ(Data.FindByStartDay(Day(2022, 9, 15)), &Data.GetPeriod(sale));
  EXPECT_EQ(Data.FindByStartDay(Day(2022, 9, 16)), nullptr);

  const std::vector<TLocationHandle> handles = Data.Handles();
  ASSERT_EQ(handles.size(), 13u);
  const TMonthList& subMonths = Cal().GetDisplay().GetSubMonths();
  for (int i = 0, month = 0; i < 13; ++i) {
    const TLocationHandle& handle = handles[static_cast<size_t>(i)];
    EXPECT_EQ(handle.NumShed, 0);
    EXPECT_EQ(handle.Day, Data.DayOf(handle.Index));
    if (handle.Index == sale) continue;
    EXPECT_EQ(Data.GetPeriod(handle.Index).StartDay, subMonths.GetMonth(month++)->GetStartDateInt());
  }

  // Ten-day parts of an expanded month are nodes too.
  Cal().SetExpanded(202303, true);
  Data.FillFromMob(Steers);
  EXPECT_EQ(Data.Handles().size(), 15u);
  EXPECT_EQ(Data.GetPeriod(IndexOf(Day(2023, 3, 11))).Status, lsSubMonth);
}

// A node dragged to 40 head on 1 June writes one move; the shed stays at 40 from then on.
TEST_F(LocationDataTest, ADraggedNodeWritesOneSetToMove) {
  Data.FillFromMob(Steers);
  const int june = IndexOf(Day(2023, 6, 1));
  ASSERT_GE(june, 0);
  Data.SetEvent(june, 40);
  EXPECT_EQ(Data.GetPeriod(june).Status, lsMove);
  for (int i = 0; i < Data.Count(); ++i) EXPECT_EQ(Data.GetPeriod(i).NumShed, i >= june ? 40 : 0);
  Data.SetEvent(june, -5);
  EXPECT_EQ(Data.GetPeriod(june).EventValue, 0);
  Data.SetEvent(june, 200);
  EXPECT_EQ(Data.GetPeriod(june).NumShed, 70);  // never more than the head
  Data.SetEvent(june, 40);
  Data.SetEvent(Data.Count(), 10);  // no such period: nothing changes
  Data.DeleteDeadEvents();
  Data.UpdateMobEvents(Steers);
  const std::vector<TShedMove*> moves = Moves(Steers);
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(moves[0]->GetDateInt(), Day(2023, 6, 1));
  EXPECT_EQ(moves[0]->GetDirection(), sdSetTo);
  EXPECT_EQ(moves[0]->GetMeasure(), smNumber);
  EXPECT_FLOAT_EQ(moves[0]->GetValue(), 40);
  // The model houses them as the page showed.
  EXPECT_EQ(Month(202306).GetPeriod(0)->GetNumShed(), 40);
  EXPECT_EQ(Month(202305).GetPeriod(0)->GetNumShed(), 0);
}

// Writing back: a period with a move rewrites the move of its day, one without adds one, a dead move deletes its
// event, a trade day keeps its move, and other periods write nothing.
TEST_F(LocationDataTest, WritingBackRewritesAddsDeletesAndKeeps) {
  TShedMove& october = AddMove(Steers, EncodeDate(2022, 10, 1), sdMoveIn, smPct, 50);
  AddMove(Steers, EncodeDate(2022, 9, 15), sdMoveIn, smNumber, 5);  // on the sale's day
  AddMove(Steers, EncodeDate(2023, 2, 1), sdMoveOut, smAll, 0);
  Data.FillFromMob(Steers);
  const int sale = IndexOf(Day(2022, 9, 15));
  const int oct = IndexOf(Day(2022, 10, 1));
  const int feb = IndexOf(Day(2023, 2, 1));
  const int apr = IndexOf(Day(2023, 4, 1));
  EXPECT_EQ(Data.GetPeriod(sale).Status, lsTrade);
  EXPECT_EQ(Data.GetPeriod(sale).EventMeasure, smNumber);  // the trade keeps the move's fields
  EXPECT_EQ(Data.GetPeriod(oct).Status, lsMove);
  EXPECT_EQ(Data.GetPeriod(oct).EventMeasure, smPct);

  Data.SetEvent(oct, 30);  // rewrites October's move
  Data.SetEvent(apr, 12);  // a new move in April
  Data.Run();
  EXPECT_EQ(Data.GetPeriod(feb).NumShed, 0);
  Data.DeleteDeadEvents();
  // February's move out of all empties a shed of 30: a live move.
  EXPECT_EQ(Data.GetPeriod(feb).Status, lsMove);
  Data.SetEvent(feb, 30);  // now February leaves the count where January left it
  Data.DeleteDeadEvents();
  EXPECT_EQ(Data.GetPeriod(feb).Status, lsDeadMove);
  Data.UpdateMobEvents(Steers);

  const std::vector<TShedMove*> moves = Moves(Steers);
  ASSERT_EQ(moves.size(), 3u);
  EXPECT_EQ(moves[0]->GetDateInt(), Day(2022, 9, 15));
  EXPECT_EQ(moves[0]->GetDirection(), sdMoveIn);
  EXPECT_FLOAT_EQ(moves[0]->GetValue(), 5);
  EXPECT_EQ(moves[1], &october);
  EXPECT_EQ(october.GetDirection(), sdSetTo);
  EXPECT_EQ(october.GetMeasure(), smNumber);
  EXPECT_FLOAT_EQ(october.GetValue(), 30);
  EXPECT_EQ(moves[2]->GetDateInt(), Day(2023, 4, 1));
  EXPECT_FLOAT_EQ(moves[2]->GetValue(), 12);
}

class LocationTableTest : public LocationDataTest {
protected:
  LocationTableTest() { Table.SetSource(&Steers, &Cal()); }
  TLocationTable Table;
};

TEST_F(LocationTableTest, FourRowsOverTheDisplaySubMonths) {
  EXPECT_EQ(Table.GetColCount(), 13);
  EXPECT_FLOAT_EQ(Table.GetTotWidth(), 15);
  EXPECT_FLOAT_EQ(Table.GetMarginWidth(), 3);
  EXPECT_FLOAT_EQ(Table.GetColWidth(0), 3);
  EXPECT_FLOAT_EQ(Table.GetColWidth(1), 1);
  EXPECT_FLOAT_EQ(Table.GetColWidth(13), 0);
  const char* kLabels[] = {"End of Month", "In Shed", "OnPasture", "Total"};
  for (int row = 0; row < TLocationTable::kRows; ++row) EXPECT_EQ(Table.GetCell(row, 0, false).Text, kLabels[row]);
  EXPECT_EQ(Table.GetCell(0, 1, false).Text, "J");
  AddMove(Steers, EncodeDate(2022, 8, 1), sdSetTo, smNumber, 30);
  const TLiveWeightCell shed = Table.GetCell(1, 2, false);
  EXPECT_TRUE(shed.HasValue && shed.Editable);
  EXPECT_FLOAT_EQ(shed.Value, 30);
  EXPECT_FLOAT_EQ(Table.GetCell(2, 2, false).Value, 50);
  EXPECT_FLOAT_EQ(Table.GetCell(3, 2, false).Value, 80);
  // September ends with 70 head after the sale.
  EXPECT_FLOAT_EQ(Table.GetCell(3, 3, false).Value, 70);
  EXPECT_FALSE(Table.GetCell(1, 2, true).Editable);
  EXPECT_FALSE(Table.SetInShed(2, 10, true));
  EXPECT_FALSE(Table.SetInShed(13, 10, false));
  EXPECT_FALSE(Table.GetCell(1, 13, false).HasValue);
}

// 25 typed in the second third of an expanded March: a move dated 11 March sets 25 head, without an undo entry.
TEST_F(LocationTableTest, TypingInAnExpandedMonthsThirdWritesAMoveOnItsFirstDay) {
  ASSERT_TRUE(Table.ToggleExpanded(9));
  EXPECT_TRUE(Cal().GetExpanded(202303));
  EXPECT_EQ(Table.GetColCount(), 15);
  EXPECT_EQ(Table.GetColSpan(9), 3);
  EXPECT_EQ(Table.GetSubMonth(10)->GetSubCode(), 2);
  const int entries = S.Env.UndoLog().GetCount();
  ASSERT_TRUE(Table.SetInShed(10, 25, false));
  EXPECT_EQ(S.Env.UndoLog().GetCount(), entries);
  std::vector<TShedMove*> moves = Moves(Steers);
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(moves[0]->GetDateInt(), Day(2023, 3, 11));
  EXPECT_EQ(moves[0]->GetDirection(), sdSetTo);
  EXPECT_EQ(moves[0]->GetMeasure(), smNumber);
  EXPECT_FLOAT_EQ(moves[0]->GetValue(), 25);
  // Typed again on the same day: the same move takes the number.
  ASSERT_TRUE(Table.SetInShed(10, 20, false));
  moves = Moves(Steers);
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_FLOAT_EQ(moves[0]->GetValue(), 20);
  EXPECT_FALSE(Table.ToggleExpanded(0));
}

}  // namespace
