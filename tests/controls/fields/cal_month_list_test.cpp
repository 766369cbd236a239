// The months of the date field's calendar and their cells, without a window.
#include "controls/fields/cal_month_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/day_number.h"
#include "controls/fields/cal_cell_list.h"

namespace {

// Collects the captions in list order, so one comparison checks the number of months, their order
// and their names.
std::vector<std::string> CalMonthCaptions(const TCalMonthList& AList) {
  std::vector<std::string> captions;
  for (int i = 0; i < AList.Count(); ++i) captions.push_back(AList.GetMonth(i).AsString());
  return captions;
}

// A date without a time is a whole day number, so the cast loses nothing.
int CalDay(int AYear, int AMonth, int ADay) { return static_cast<int>(EncodeDate(AYear, AMonth, ADay)); }

}  // namespace

// Day 0 is 30 December 1899, which is why that month starts at -29. Days of the month count from
// 1, so the 15th is the start plus 14: 45352 + 14 = 45366 for March 2024.
TEST(CalMonth, DaysDatesAndCaption) {
  const struct {
    int year, month;
    int start, days;
    const char* caption;
  } kCases[] = {
      {2024, 3, 45352, 31, "March 2024"},
      {2024, 2, 45323, 29, "February 2024"},
      {2023, 2, 44958, 28, "February 2023"},
      {1899, 12, -29, 31, "December 1899"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.caption);
    const TCalMonth month(c.year, c.month);
    EXPECT_EQ(month.StartDate(), c.start);
    EXPECT_EQ(month.Days(), c.days);
    EXPECT_EQ(month.AsString(), c.caption);
    EXPECT_EQ(month.GetDateByDay(15), c.start + 14);
  }
}

// A month belongs to the list when the range touches any part of it: 20 November to 1 February
// gives four months. With no lower bound, or with crossed bounds, only the month of the selected
// date is left. A date outside the range leaves the index untouched, even at 7 with three months.
TEST(CalMonthList, BuildsTheMonthsOfTheRange) {
  const struct {
    const char* name;
    int first, last, selected;
    int selBefore;
    std::vector<std::string> months;
    int selIndex;
  } kCases[] = {
      {"Min to Max", 45352, 45443, 45397, 0, {"March 2024", "April 2024", "May 2024"}, 1},
      {"over the year's end",
       CalDay(2024, 11, 20),
       CalDay(2025, 2, 1),
       CalDay(2025, 1, 9),
       0,
       {"November 2024", "December 2024", "January 2025", "February 2025"},
       2},
      {"the last day starts a month",
       CalDay(2024, 4, 30),
       CalDay(2024, 6, 1),
       CalDay(2024, 6, 1),
       0,
       {"April 2024", "May 2024", "June 2024"},
       2},
      {"date outside keeps the index",
       45352,
       45443,
       CalDay(2024, 7, 1),
       7,
       {"March 2024", "April 2024", "May 2024"},
       7},
      {"no lower bound", 0, 45443, 45397, 5, {"April 2024"}, 0},
      {"bounds crossed", 45443, 45352, 45397, 5, {"April 2024"}, 0},
      {"date 0", 0, 0, 0, 0, {"December 1899"}, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TCalMonthList list;
    // Set before Build() so that a row can tell an index that was kept (7 stays 7) from one that
    // was found anew (5 becomes 0).
    list.SetSelIndex(c.selBefore);
    list.Build(c.first, c.last, c.selected);
    EXPECT_EQ(CalMonthCaptions(list), c.months);
    EXPECT_EQ(list.SelIndex(), c.selIndex);
  }
}

// Sel() is where the index is brought into range, and the corrected value is stored: with three
// months, 3 becomes 2 and -4 becomes 0. An empty list has no month to return, so Sel() throws.
TEST(CalMonthList, SelClampsAndKeepsTheIndex) {
  TCalMonthList list;
  EXPECT_THROW(list.Sel(), std::logic_error);
  list.Build(45352, 45443, 45397);
  list.SetSelIndex(3);  // the scroll bar's last position
  EXPECT_EQ(list.Sel().AsString(), "May 2024");
  EXPECT_EQ(list.SelIndex(), 2);
  list.SetSelIndex(-4);
  EXPECT_EQ(list.Sel().AsString(), "March 2024");
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.SelIndex(), 0);
}

TEST(CalMonthList, EndsAtTheLastRepresentableMonth) {
  TCalMonthList list;
  // The upper bound lies far beyond the last month that can be represented. The list has to end at
  // December 9999 without stepping into year 10000.
  list.Build(CalDay(9999, 11, 3), std::numeric_limits<int>::max(), CalDay(9999, 12, 1));
  EXPECT_EQ(CalMonthCaptions(list), (std::vector<std::string>{"November 9999", "December 9999"}));
  EXPECT_EQ(list.SelIndex(), 1);
}

// The calendar surface of the date field is 181 × 127.
TEST(CalCellList, LaysTheMonthOnASevenBySevenGrid) {
  // Grid lines at sevenths of the surface, rounded to the nearest pixel: 181 * 3 / 7 = 77.6 gives
  // 78, and 127 * 4 / 7 = 72.6 gives 73. Cells lie one pixel inside these lines.
  const int xs[] = {0, 26, 52, 78, 103, 129, 155, 181};
  const int ys[] = {0, 18, 36, 54, 73, 91, 109, 127};
  TCalCellList cells;
  cells.Build(TCalMonth(2024, 3), 181, 127, 0, 0, 15);
  // The title comes first, then seven weekday letters, then the days. Without bounds, day d is
  // therefore found at index 7 + d.
  ASSERT_EQ(cells.Count(), 1 + 7 + 31);
  const TCalCell& title = cells.GetDay(0);
  EXPECT_EQ(title.AsString(), "March 2024");
  EXPECT_EQ(title.Rect().Left, 1);
  EXPECT_EQ(title.Rect().Right, 180);
  EXPECT_EQ(title.Rect().Bottom, ys[1] - 1);
  for (int i = 0; i < 7; ++i) {
    SCOPED_TRACE(i);
    const TCalCell& letter = cells.GetDay(1 + i);
    EXPECT_EQ(letter.AsString(), std::string(1, "SMTWTFS"[i]));
    EXPECT_EQ(letter.Day(), 0);
    const TRect r = letter.Rect();
    // Compared as vectors so that a failure prints all four edges. For the first letter they are
    // 1, 19, 25 and 35.
    EXPECT_EQ((std::vector<int>{r.Left, r.Top, r.Right, r.Bottom}),
              (std::vector<int>{xs[i] + 1, ys[1] + 1, xs[i + 1] - 1, ys[2] - 1}));
  }
  // March 2024 starts on a Friday; its 31st wraps into the first week row under S.
  const struct {
    int day;
    TRect rect;
  } kDays[] = {{1, {130, 37, 154, 53}},
               {2, {156, 37, 180, 53}},
               {3, {1, 55, 25, 72}},
               {30, {156, 110, 180, 126}},
               {31, {1, 37, 25, 53}}};
  for (const auto& d : kDays) {
    SCOPED_TRACE(d.day);
    const TCalCell& cell = cells.GetDay(7 + d.day);
    EXPECT_EQ(cell.Day(), d.day);
    EXPECT_EQ(cell.Date(), CalDay(2024, 3, d.day));
    EXPECT_EQ(cell.AsString(), std::to_string(d.day));
    const TRect r = cell.Rect();
    EXPECT_EQ((std::vector<int>{r.Left, r.Top, r.Right, r.Bottom}),
              (std::vector<int>{d.rect.Left, d.rect.Top, d.rect.Right, d.rect.Bottom}));
    EXPECT_FALSE(cell.Selected());
  }
  EXPECT_TRUE(cells.GetDay(7 + 15).Selected());
}

// A cell includes its left and top edges but not its right and bottom ones: the 31st spans x 1 to
// 25, so 1 hits and 25 misses.
TEST(CalCellList, OnlyDayCellsAnswerAPress) {
  TCalCellList cells;
  cells.Build(TCalMonth(2024, 3), 181, 127, 0, 0, 15);
  const struct {
    const char* name;
    int x, y;
    int day;  // 0: nothing
  } kCases[] = {
      {"the 31st", 10, 40, 31},      {"its top-left corner", 1, 37, 31},
      {"its right edge", 25, 40, 0}, {"the 1st", 140, 45, 1},
      {"the title", 90, 8, 0},       {"a weekday letter", 10, 25, 0},
      {"a gap", 26, 40, 0},          {"an empty place", 60, 45, 0},
      {"outside", 300, 300, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const TCalCell* cell = cells.DayAt(c.x, c.y);
    // No cell under the point comes back as a null pointer, which the table writes as day 0.
    EXPECT_EQ(cell ? cell->Day() : 0, c.day);
  }
}

// Both bounds are inclusive, and 0 means that side is open. The selected day is 0 in these rows.
TEST(CalCellList, BoundsLeaveDaysOutAndZeroIsNoBound) {
  const struct {
    const char* name;
    TCalMonth month;
    double min, max;
    int firstDay, lastDay;
    int lastRow;  // the lowest week row used (2-6)
  } kCases[] = {
      {"10 to 20 March", TCalMonth(2024, 3), EncodeDate(2024, 3, 10), EncodeDate(2024, 3, 20), 10, 20, 5},
      {"from 10 March", TCalMonth(2024, 3), EncodeDate(2024, 3, 10), 0, 10, 31, 6},  // the 31st wraps into row 2
      {"to 20 March", TCalMonth(2024, 3), 0, EncodeDate(2024, 3, 20), 1, 20, 5},
      {"February 2015 from a Sunday", TCalMonth(2015, 2), 0, 0, 1, 28, 5},
  };
  const int ys[] = {0, 18, 36, 54, 73, 91, 109, 127};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TCalCellList cells;
    cells.Build(c.month, 181, 127, c.min, c.max, 0);
    std::vector<int> days;
    int lowest = 0;
    // Starts after the title and the seven letters. Days outside the bounds get no cell at all, so
    // the list closes up: with a minimum of 10 March the 10th is at index 8, not 17.
    for (int i = 8; i < cells.Count(); ++i) {
      days.push_back(cells.GetDay(i).Day());
      lowest = std::max(lowest, cells.GetDay(i).Rect().Top);
    }
    // Stops the test here, because front() and back() must not be called on an empty vector.
    ASSERT_FALSE(days.empty());
    EXPECT_EQ(days.front(), c.firstDay);
    EXPECT_EQ(days.back(), c.lastDay);
    EXPECT_EQ(static_cast<int>(days.size()), c.lastDay - c.firstDay + 1);
    // The top of the lowest cell tells the last row used: 20 March falls in row 5, so the top is
    // 91 + 1 = 92.
    EXPECT_EQ(lowest, ys[c.lastRow] + 1);
  }
}
