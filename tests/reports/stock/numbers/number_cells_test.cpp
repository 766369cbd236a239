// The stock numbers table's rules without a display: its rows by month or ten-day part, the columns a mob shows, the
// numbers of a row and of the total row, which cells take a number and what a typed number writes and undoes, the
// event types under each column and the balance warning.
#include <gtest/gtest.h>

#include "common/day_number.h"
#include "model/calendar/calendar.h"
#include "model/core/farm.h"
#include "model/events/mob_event_type.h"
#include "model/stock/mob_class.h"
#include "model/stock/ownership.h"
#include "model/stock/sex_object.h"
#include "model/stock/sex_type.h"
#include "reports/stock/housing/housing_plan.h"
#include "reports/stock/numbers/number_cells.h"
#include "reports/stock/numbers/number_data.h"

namespace {

class NumberCellsTest : public ::testing::Test, public THousingPlan {
protected:
  TNumberCells& Cells(TMob& AMob, TNumberCells::TOptions AOptions = {}) {
    Data.Build(AMob, AOptions.TenDaily);
    FCells.SetSource(&AMob, &Data, AOptions);
    return FCells;
  }

  TNumberData Data;
  TNumberCells FCells;
};

TEST_F(NumberCellsTest, RowsFollowTheDisplayMonthsAndTheView) {
  Data.Build(Steers, false);
  ASSERT_EQ(Data.Count(), 12);
  EXPECT_EQ(Data.GetRow(0).MonthCode, 202207);
  EXPECT_EQ(Data.GetRow(0).SubCode, 0);
  EXPECT_EQ(Data.GetRow(11).MonthCode, 202306);
  EXPECT_EQ(Data.GetRow(0).RowType, 0);
  Data.SetViewState(vsOffspring);
  Data.Build(Steers, true);
  ASSERT_EQ(Data.Count(), 36);
  EXPECT_EQ(Data.GetRow(4).MonthCode, 202208);
  EXPECT_EQ(Data.GetRow(4).SubCode, 2);
  EXPECT_EQ(Data.GetRow(4).RowType, 1);
  EXPECT_TRUE(Data.GetRow(4).FrameTop && Data.GetRow(4).FrameBottom);
}

// Steers 30 months old at the start: no births, no weaning; their name never changes and no units are shown.
TEST_F(NumberCellsTest, ASteerMobShowsNeitherBornNorWean) {
  Steers.GetMobClass().GetSex().SetSex(sxSteer);
  TNumberCells& cells = Cells(Steers);
  EXPECT_FALSE(cells.GetCanGiveBirth());
  const float kWidths[TNumberCells::kCols] = {0, 0, 1, 0.5f, 1, 0, 0, 1, 1, 1, 1, 1, 1};
  for (int col = 0; col < TNumberCells::kCols; ++col) EXPECT_FLOAT_EQ(cells.GetColWidth(col), kWidths[col]) << col;
  TNumberCells& units = Cells(Steers, {.ShowColors = true});
  EXPECT_FLOAT_EQ(units.GetColWidth(0), 0.1f);
  EXPECT_FLOAT_EQ(units.GetColWidth(2), 0.9f);
  EXPECT_EQ(TNumberCells::GetTitle(0, 10), "Transfer");
  EXPECT_EQ(TNumberCells::GetTitle(1, 10), "In");
  EXPECT_EQ(TNumberCells::GetTitle(1, 3), "(m)");
  EXPECT_EQ(TNumberCells::GetTitle(0, 12), "Close");
}

TEST_F(NumberCellsTest, ARowShowsItsMonthsNumbersAndTheTotalTheRange) {
  TNumberCells& cells = Cells(Steers);
  const int september = 2;
  EXPECT_EQ(cells.GetValue(september, 4, saMain).Number, 80);
  EXPECT_EQ(cells.GetValue(september, 9, saMain).Number, 10);
  EXPECT_EQ(cells.GetValue(september, 12, saMain).Number, 70);
  EXPECT_EQ(cells.GetValue(september, 12, saMinor).Number, 0);
  EXPECT_EQ(cells.GetValue(september, 3, saMain).Number, 0);  // no number left of "Open"
  EXPECT_EQ(cells.GetAgeText(september), "32");
  EXPECT_EQ(cells.GetTotal(4, saMain), 80);
  EXPECT_EQ(cells.GetTotal(9, saMain), 10);
  EXPECT_EQ(cells.GetTotal(12, saMain), 70);
  EXPECT_EQ(cells.GetValue(12, 4, saMain).Number, 0);  // beyond the rows
}

TEST_F(NumberCellsTest, WhichCellsTakeANumber) {
  TNumberCells& cells = Cells(Steers);
  const struct {
    int row, col;
    bool editable;
  } kCases[] = {{0, 4, true}, {1, 4, false}, {3, 5, false}, {3, 6, false}, {3, 7, true}, {3, 8, true},
                {3, 9, true}, {3, 10, false}, {3, 11, true}, {3, 12, false}, {3, 2, false}};
  for (const auto& c : kCases) EXPECT_EQ(cells.GetEditable(c.row, c.col), c.editable) << c.row << "," << c.col;
  EXPECT_TRUE(Cells(Steers, {.OffFarmTransfers = true}).GetEditable(3, 10));
  EXPECT_FALSE(Cells(Steers, {.Locked = true}).GetEditable(3, 7));
  Steers.SetOwnership(osGrazedOn);
  TNumberCells& grazed = Cells(Steers);
  EXPECT_FALSE(grazed.GetEditable(3, 8));
  EXPECT_FALSE(grazed.GetEditable(3, 9));
  EXPECT_TRUE(grazed.GetEditable(3, 10));
}

// Deaths typed in March: recorded as "Mar 23 Deaths" for the steers, written for the adults, taken back by Undo.
TEST_F(NumberCellsTest, ATypedDeathNumberIsWrittenAndUndone) {
  TNumberCells& cells = Cells(Steers);
  const int march = 8;
  EXPECT_EQ(cells.GetEnterElement(march, 7), "Mar 23 Deaths");
  EXPECT_EQ(cells.GetEnterElement(march, 4), "Mar 23 Initials");
  EXPECT_EQ(cells.GetEnterElement(march, 2), "Mar 23 ");
  const double start = S.Clock.Now();
  S.Clock.AdvanceDays(1.0 / 24);
  ASSERT_TRUE(cells.SetValue(march, 7, 3));
  EXPECT_EQ(LastEntry().Element(), "Mar 23 Deaths");
  EXPECT_EQ(LastEntry().Operand(), "Steers");
  EXPECT_EQ(cells.GetValue(march, 7, saMain).Number, 3);
  EXPECT_EQ(cells.GetValue(march, 12, saMain).Number, 67);
  S.Plan.Undo(start + 0.5 / 24);
  EXPECT_EQ(cells.GetValue(march, 7, saMain).Number, 0);
  EXPECT_EQ(cells.GetValue(march, 12, saMain).Number, 70);

  // The opening number of the adults; never on a young row.
  ASSERT_TRUE(cells.SetValue(0, 4, 90));
  EXPECT_EQ(LastEntry().Element(), "Initial Number");
  EXPECT_EQ(cells.GetValue(0, 4, saMain).Number, 90);
  Data.SetViewState(vsOffspring);
  Data.Build(Steers, false);
  EXPECT_FALSE(cells.SetValue(0, 4, 50));
  EXPECT_FALSE(cells.SetValue(march, 12, 50));
}

TEST_F(NumberCellsTest, EachColumnListsItsEvents) {
  const auto bit = [](int AType) { return uint64_t{1} << AType; };
  TNumberCells& monthly = Cells(Steers);
  EXPECT_EQ(monthly.GetFilter(2), ~uint64_t{0});
  EXPECT_EQ(monthly.GetFilter(4), bit(etMonthInitial));
  EXPECT_EQ(monthly.GetFilter(5), bit(28) | bit(30));
  EXPECT_EQ(monthly.GetFilter(7), bit(etDeath) | bit(etLost) | bit(etFound));
  EXPECT_EQ(monthly.GetFilter(10), bit(etTransferIn));
  EXPECT_EQ(monthly.GetFilter(12), bit(etMonthFinal));
  TNumberCells& tenDaily = Cells(Steers, {.ShowColors = true, .TenDaily = true});
  EXPECT_EQ(tenDaily.GetFilter(4), bit(etMonthInitial) | bit(etSubMonthInitial));
  EXPECT_EQ(tenDaily.GetFilter(11), bit(etTransferOut) | bit(etUnitMove2));
  EXPECT_EQ(tenDaily.GetFilter(12), bit(etMonthFinal) | bit(etSubMonthFinal));
}

TEST_F(NumberCellsTest, ALongTermMixedAgeMobOutOfBalanceIsWarned) {
  EXPECT_FALSE(Cells(Steers).GetUnbalanced());  // a single age
  Steers.SetMixedAge(true);
  EXPECT_FALSE(Cells(Steers).GetUnbalanced());  // a short-term farm
  S.SetLongTerm(true);
  EXPECT_TRUE(Cells(Steers).GetUnbalanced());   // 80 open, 70 close
  EXPECT_EQ(Cells(Steers).GetAgeText(0), "MA");
}

}  // namespace

namespace {

// Ten-day rows cover days 1-10, 11-20 and 21 to the month's end; in the current month the bottom border is heavy on
// the month's last row in every column and on every row of columns 0-2; without a current month nowhere.
TEST_F(NumberCellsTest, RowDaysAndThePresentMonthBorder) {
  TNumberCells& cells = Cells(Steers, {.TenDaily = true});
  const int kNovember = 3 * 4;  // November 2022's first part
  int32_t start = 0;
  int32_t end = 0;
  ASSERT_TRUE(cells.GetRowDays(kNovember + 1, start, end));
  EXPECT_EQ(start, static_cast<int32_t>(EncodeDate(2022, 11, 11)));
  EXPECT_EQ(end, static_cast<int32_t>(EncodeDate(2022, 11, 20)));
  ASSERT_TRUE(cells.GetRowDays(kNovember + 2, start, end));
  EXPECT_EQ(end, static_cast<int32_t>(EncodeDate(2022, 11, 30)));
  EXPECT_FALSE(cells.GetPresentBorder(kNovember + 2, 7));

  TCalendar& cal = S.Farm->GetCalendar();
  cal.SetMonitoring(true);
  cal.SetCurrent1Code(202211);
  const struct {
    int Row, Col;
    bool Heavy;
  } kCases[] = {{kNovember, 7, false}, {kNovember, 2, true},     {kNovember, 0, true}, {kNovember + 2, 7, true},
                {kNovember + 2, 12, true}, {kNovember - 1, 7, false}, {kNovember - 1, 2, false}};
  for (const auto& c : kCases) EXPECT_EQ(cells.GetPresentBorder(c.Row, c.Col), c.Heavy) << c.Row << " " << c.Col;
  TNumberCells& monthly = Cells(Steers);
  EXPECT_TRUE(monthly.GetPresentBorder(4, 9));
  EXPECT_FALSE(monthly.GetPresentBorder(5, 9));
}

}  // namespace
