// The spine of the table reports: caption spans, empty rows, row sets added into each other, and comparisons with
// their difference and total sets, also over sets of unequal length.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "reports/summary/rows/report_compare.h"
#include "reports/summary/rows/report_farm.h"
#include "reports/summary/rows/report_row.h"

namespace report_rows_test {

struct TLine {
  const char* Caption1;
  const char* Caption2;
  const char* Caption3;
  float Value = 0;
  bool CanDelete = false;
};

// Rows take the categories 1, 2, 3 and so on from their place in the list. A row keeps its number
// when others are removed, so a test can still tell by category which row is left.
std::unique_ptr<TReportFarm> MakeSet(const std::vector<TLine>& ALines) {
  auto set = std::make_unique<TReportFarm>();
  int category = 0;
  for (const TLine& line : ALines) {
    TReportRow& row = set->AddRow2(++category, line.Caption1, line.Caption2, line.Caption3, line.Value, 0, false);
    row.SetCanDelete(line.CanDelete);
  }
  return set;
}

// Reads the values in row order, so a single comparison with a vector checks the row count, the
// order and the sums together.
std::vector<float> Values(const TReportFarm& ASet) {
  std::vector<float> values;
  for (int i = 0; i < ASet.Count(); ++i) values.push_back(ASet.GetRow(i).GetValue());
  return values;
}

// A caption's column span is 1 plus the run of empty captions directly to its right. With only the
// first caption filled, levels 1, 2 and 3 give 3, 2 and 1; in "Other Expenses", "", "Interest" the
// filled third caption stops level 1 at 2 and level 2 at 1. A level outside 1 to 3 gives span 1 or
// an empty caption instead of an error.
TEST(ReportRowTest, ColumnSpansFollowTheEmptyCaptions) {
  const struct {
    TLine line;
    int level1, level2, level3;
  } kCases[] = {
      {{"Revenue", "Total Revenue", ""}, 1, 2, 1},
      {{"Economic Farm Surplus (EFS)", "", ""}, 3, 2, 1},
      {{"Other Expenses", "", "Interest"}, 2, 1, 1},
      {{"Revenue", "Sheep", "Wool"}, 1, 1, 1},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.line.Caption1 + std::string("/") + c.line.Caption2);
    auto set = MakeSet({c.line});
    const TReportRow& row = set->GetRow(0);
    EXPECT_EQ(row.GetColSpan(1), c.level1);
    EXPECT_EQ(row.GetColSpan(2), c.level2);
    EXPECT_EQ(row.GetColSpan(3), c.level3);
    EXPECT_EQ(row.GetColSpan(7), 1);
    EXPECT_EQ(row.GetCaption(0), "");
  }
}

// A row span counts downwards from the row itself, so it shrinks by one on each row of a group:
// "Sheep" covers 3 rows seen from row 0 and 2 seen from row 1. A lower level is cut off where the
// level above it ends.
TEST(ReportRowTest, RowSpansStopAtTheFirstDifferenceAndAtTheGroupAbove) {
  auto set = MakeSet({{"Revenue", "Sheep", "Sales"},
                      {"Revenue", "Sheep", "Wool"},
                      {"Revenue", "Sheep", "Total"},
                      {"Revenue", "Beef", "Total"},
                      {"Expenses", "Beef", "Total"},
                      {"Farm Profit", "", ""},
                      {"", "", ""},
                      {"", "", ""}});
  EXPECT_EQ(set->GetRow(0).GetRowSpan(1), 4);
  EXPECT_EQ(set->GetRow(0).GetRowSpan(2), 3);
  EXPECT_EQ(set->GetRow(1).GetRowSpan(2), 2);
  // "Beef" runs on into "Expenses" at level 2 but not past the end of "Revenue" above it.
  EXPECT_EQ(set->GetRow(3).GetRowSpan(2), 1);
  // "Total" runs over rows 2 to 4 at level 3, but never further than the level-2 span.
  EXPECT_EQ(set->GetRow(2).GetRowSpan(3), 1);
  // The rule behind the single cases, checked on all eight rows: a cell may not reach below the
  // cell to its left, or the table cells would overlap.
  for (int i = 0; i < set->Count(); ++i)
    for (int level = 2; level <= 3; ++level)
      EXPECT_LE(set->GetRow(i).GetRowSpan(level), set->GetRow(i).GetRowSpan(level - 1)) << i << " " << level;
  // Empty captions count as equal.
  EXPECT_EQ(set->GetRow(6).GetRowSpan(1), 2);
  EXPECT_EQ(set->GetRow(6).GetRowSpan(2), 2);
  // Its empty level-2 caption equals those of rows 6 and 7, which alone would give 3.
  EXPECT_EQ(set->GetRow(5).GetRowSpan(2), 1);  // held to the span of "Farm Profit"
  EXPECT_EQ(set->GetRow(7).GetRowSpan(1), 1);
  // A row without an owning set has no neighbours to compare with, so it spans just itself.
  TReportRow loose(nullptr);
  EXPECT_EQ(loose.GetRowSpan(1), 1);
}

// A row is empty only if its value is 0 and it may be deleted. "B" fails on the flag and "C" on
// the value, so these two survive.
TEST(ReportFarmTest, EmptyRowsAreDeletableZeros) {
  auto set = MakeSet({{"A", "", "", 0, true}, {"B", "", "", 0, false}, {"C", "", "", 5, true}, {"D", "", "", 0, true}});
  EXPECT_TRUE(set->GetRow(0).Empty());
  EXPECT_FALSE(set->GetRow(1).Empty());
  EXPECT_FALSE(set->GetRow(2).Empty());
  // Negative zero compares equal to zero, so "D" must still be removed.
  set->GetRow(3).SetValue(-0.0f);
  set->RemoveEmptyRows();
  ASSERT_EQ(set->Count(), 2);
  EXPECT_EQ(set->GetRow(0).GetCaption(1), "B");
  EXPECT_EQ(set->GetRow(1).GetCaption(1), "C");
  // "C" still has category 3 although it has moved up to position 1: removal does not renumber.
  EXPECT_EQ(set->CategoryCount(3), 1);
  // A position past the end is ignored by Delete, while FindRow answers it with nullptr. FindRow
  // goes by position and not by category, since category 2 is still present as "B".
  set->Delete(5);
  EXPECT_EQ(set->Count(), 2);
  EXPECT_EQ(set->FindRow(2), nullptr);
}

// The search is by caption, and of two equal captions the later one takes the amount: 20 + 5 gives
// 25 while the first "Wool" stays at 10. Only an unknown caption adds a row, and that row takes
// its category, decimals and NA flag from the arguments.
TEST(ReportFarmTest, IncOrCreateRowFindsTheLastRowOfTheCaption) {
  TReportFarm set;
  set.AddRow(1, "Wool", 10, 0, false);
  set.AddRow(2, "Wool", 20, 0, false);
  TReportRow& found = set.IncOrCreateRow(3, "Wool", 5, 1, false);
  // Comparing addresses shows that the result is the row inside the set and not a copy.
  EXPECT_EQ(&found, &set.GetRow(1));
  EXPECT_EQ(Values(set), (std::vector<float>{10, 25}));
  TReportRow& made = set.IncOrCreateRow(4, "Velvet", 7, 2, true);
  EXPECT_EQ(set.Count(), 3);
  EXPECT_EQ(made.GetCategory(), 4);
  EXPECT_EQ(made.GetDecimals(), 2);
  EXPECT_TRUE(made.GetNA());
  EXPECT_FALSE(made.GetCanDelete());
}

TEST(ReportFarmTest, AddFromCopiesTheLayoutThenAddsAndOnlySwitchesFlagsOn) {
  auto first = MakeSet({{"Revenue", "Sheep", "Wool", 100, true}, {"Total", "", "", 40}});
  first->GetRow(0).SetTag(7);
  first->GetRow(0).SetDM(3);
  first->GetRow(1).SetIsTotal(true);
  TReportFarm sum;
  // The target has no rows yet, so this call creates them with captions, category, tag and flags
  // taken over from the source.
  sum.AddFrom(*first);
  ASSERT_EQ(sum.Count(), 2);
  EXPECT_EQ(sum.GetRow(0).GetCaption(3), "Wool");
  EXPECT_EQ(sum.GetRow(0).GetCategory(), 1);
  EXPECT_EQ(Values(sum), (std::vector<float>{100, 40}));
  EXPECT_EQ(sum.GetRow(0).GetTag(), 7);
  EXPECT_TRUE(sum.GetRow(0).GetCanDelete());
  EXPECT_TRUE(sum.GetRow(1).GetIsTotal());

  auto second = MakeSet({{"Revenue", "Sheep", "Wool", 5}, {"Total", "", "", 1}});
  second->GetRow(0).SetTag(9);
  second->GetRow(0).SetDM(2);
  second->GetRow(1).SetIsHeader(true);
  // Now the rows exist and are matched up: values and DM are summed (100 + 5, 3 + 2), the tag is
  // replaced (7 becomes 9), and flags are combined so that one set is enough to switch them on.
  sum.AddFrom(*second);
  EXPECT_EQ(Values(sum), (std::vector<float>{105, 41}));
  EXPECT_FLOAT_EQ(sum.GetRow(0).GetDM(), 5);
  EXPECT_EQ(sum.GetRow(0).GetTag(), 9);
  EXPECT_TRUE(sum.GetRow(0).GetCanDelete());  // not switched off by the second set
  EXPECT_TRUE(sum.GetRow(1).GetIsTotal());
  EXPECT_TRUE(sum.GetRow(1).GetIsHeader());
}

TEST(ReportFarmTest, ANewSetHasTheDefaultLook) {
  TReportFarm set;
  EXPECT_TRUE(set.GetEnabled());
  EXPECT_EQ(set.GetColor(), 0xE0E0E0u);
  EXPECT_TRUE(set.IsData());
  // Marking a set as a total takes it out of the data sets, which is what keeps totals out of
  // DataCount in the comparison tests below.
  set.SetIsTotal(true);
  EXPECT_FALSE(set.IsData());
  // Unlike FindRow, GetRow throws when the position does not exist.
  EXPECT_THROW(set.GetRow(0), std::out_of_range);
}

// Add hands the set over to Compare and returns a reference to it. That reference must stay usable
// while more sets are added, because the tests go on changing earlier sets through it.
class ReportCompareTest : public ::testing::Test {
protected:
  TReportFarm& Add(const std::vector<TLine>& ALines) { return Compare.AddReportFarm(MakeSet(ALines)); }
  TReportCompare Compare;
};

// Removal works across the sets so that equal positions keep meaning the same row. "B" is 0 in the
// first set but 3 in the second, so it stays in both; "A" and "C" are 0 in both and go from both.
TEST_F(ReportCompareTest, ARowGoesOnlyWhenItIsEmptyInEverySet) {
  Add({{"A", "", "", 0, true}, {"B", "", "", 0, true}, {"C", "", "", 0, true}});
  Add({{"A", "", "", 0, true}, {"B", "", "", 3, true}, {"C", "", "", 0, true}});
  Compare.RemoveEmptyRows();
  EXPECT_EQ(Compare.RowCount(), 1);
  EXPECT_EQ(Compare.GetReportFarm(0).GetRow(0).GetCaption(1), "B");
  EXPECT_EQ(Values(Compare.GetReportFarm(0)), (std::vector<float>{0}));
  EXPECT_EQ(Values(Compare.GetReportFarm(1)), (std::vector<float>{3}));
}

TEST_F(ReportCompareTest, DifferenceIsTheSecondLessTheFirst) {
  TReportFarm& a = Add({{"Wool", "Sheep", "x", 8000, true}, {"Total", "", "", 10}});
  Add({{"Wool", "Sheep", "x", 3000, true}, {"Total", "", "", 4}});
  a.GetRow(1).SetIsTotal(true);
  a.GetRow(1).SetNA(true);
  // The difference set is itself a member of the comparison, so Count is 3 while DataCount stays
  // at 2.
  TReportFarm& diff = Compare.AddReportFarm(std::make_unique<TReportFarm>());
  // Rows are paired by position: 3000 - 8000 gives -5000 and 4 - 10 gives -6. Only the first
  // caption is carried over, and the NA and total flags are picked up here from the first set.
  Compare.FillDifference(diff);
  EXPECT_EQ(diff.GetName1(), "Difference");
  EXPECT_EQ(diff.GetName2(), "");
  EXPECT_TRUE(diff.GetIsDifference());
  EXPECT_EQ(Values(diff), (std::vector<float>{-5000, -6}));
  EXPECT_EQ(diff.GetRow(0).GetCaption(1), "Wool");
  EXPECT_EQ(diff.GetRow(0).GetCaption(2), "");
  // Both source rows may be deleted, but the difference row may not, so a difference of 0 does not
  // make it an empty row.
  EXPECT_FALSE(diff.GetRow(0).GetCanDelete());
  EXPECT_TRUE(diff.GetRow(1).GetNA());
  EXPECT_TRUE(diff.GetRow(1).GetIsTotal());
  EXPECT_EQ(Compare.DataCount(), 2);
  EXPECT_EQ(Compare.Count(), 3);
}

TEST_F(ReportCompareTest, TotalSkipsDisabledSetsAndItself) {
  Add({{"A", "", "", 1}, {"B", "", "", 2}});
  Add({{"A", "", "", 10}, {"B", "", "", 20}}).SetEnabled(false);
  Add({{"A", "", "", 100}, {"B", "", "", 200}});
  TReportFarm& total = Compare.AddReportFarm(std::make_unique<TReportFarm>());
  // A leftover row shows that FillTotal clears its target first; otherwise the 9 would turn up in
  // the result.
  total.AddRow(0, "stale", 9, 0, false);
  Compare.FillTotal(total);
  EXPECT_EQ(total.GetName1(), "Total");
  EXPECT_TRUE(total.GetIsTotal());
  // 1 + 100 and 2 + 200. The disabled set adds nothing here, yet it still counts as a data set
  // below.
  EXPECT_EQ(Values(total), (std::vector<float>{101, 202}));
  EXPECT_EQ(Compare.DataCount(), 3);
}

// A set shorter than the first reads as empty rows of 0, and a difference needs two sets: neither reads past a set.
TEST_F(ReportCompareTest, ShortSetsAndTooFewSetsAreHandledAsEmpty) {
  Add({{"A", "", "", 0, true}, {"B", "", "", 4, true}, {"C", "", "", 0, true}});
  Add({{"A", "", "", 2, true}});
  // "C" is 0 in the first set and missing from the second, so it goes. "A" is kept by the 2 in the
  // second set and "B" by the 4 in the first, and the short set keeps its single row.
  Compare.RemoveEmptyRows();
  EXPECT_EQ(Compare.GetReportFarm(0).Count(), 2);
  EXPECT_EQ(Compare.GetReportFarm(1).Count(), 1);
  TReportFarm diff;
  Compare.FillDifference(diff);
  // The missing "B" of the second set is read as 0: 2 - 0 and 0 - 4.
  EXPECT_EQ(Values(diff), (std::vector<float>{2, -4}));
  TReportFarm total;
  Compare.FillTotal(total);
  EXPECT_EQ(Values(total), (std::vector<float>{2, 4}));

  TReportCompare lone;
  lone.AddReportFarm(MakeSet({{"A", "", "", 1}}));
  // The set being filled does not serve as the second operand, so with one data set the difference
  // has no rows.
  TReportFarm& loneDiff = lone.AddReportFarm(std::make_unique<TReportFarm>());
  lone.FillDifference(loneDiff);
  EXPECT_EQ(loneDiff.Count(), 0);
  TReportCompare none;
  EXPECT_EQ(none.RowCount(), 0);
  EXPECT_EQ(none.CategoryCount(1), 0);
  none.RemoveEmptyRows();
  // The total still holds the two rows from above; with no sets to add it must end up empty rather
  // than unchanged.
  none.FillTotal(total);
  EXPECT_EQ(total.Count(), 0);
}

}  // namespace report_rows_test
