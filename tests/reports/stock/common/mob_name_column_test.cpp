// The mob-name column shared by the monthly stock tables: whether it shows, which row starts each name and how many
// rows it spans (three a month with ten-day rows), and the months whose first day gets a plot's name-change line.
#include "reports/stock/common/mob_name_column.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/enterprise_plan.h"

namespace {

// Shown January to December 2022; a sheep mob "Ewes" from January.
class MobNameColumnTest : public ::testing::Test {
protected:
  const TMonthRange& Display() const { return S.Farm->GetCalendar().GetDisplay(); }

  TEnterprisePlan S{202201, 12};
  TMob& FEwes = S.AddMob(S.AddEnterprise(), "Ewes");
};

TEST_F(MobNameColumnTest, AConstantNameHasNoColumnAndNoLines) {
  EXPECT_FALSE(MobNameVaries(FEwes.GetNames(), Display()));
  EXPECT_TRUE(MobNameChanges(FEwes.GetNames(), Display()).empty());
  const TMobNameCell first = MobNameCellAt(FEwes.GetNames(), Display(), 0, 1);
  EXPECT_TRUE(first.Starts);
  EXPECT_EQ(first.Name, "Ewes");
  EXPECT_EQ(first.RowSpan, 12);
  // A name given again unchanged is no change either.
  FEwes.GetNames().SetByCode(202205, "Ewes");
  EXPECT_FALSE(MobNameVaries(FEwes.GetNames(), Display()));
}

// Renamed "Old Ewes" from March and back to "Ewes" from June: three cells, two lines.
TEST_F(MobNameColumnTest, EachNameSpansItsMonthsAndEachChangeGetsALine) {
  FEwes.GetNames().SetByCode(202203, "Old Ewes");
  FEwes.GetNames().SetByCode(202206, "Ewes");
  ASSERT_TRUE(MobNameVaries(FEwes.GetNames(), Display()));

  const std::vector<TMobNameChange> changes = MobNameChanges(FEwes.GetNames(), Display());
  ASSERT_EQ(changes.size(), 2u);
  EXPECT_EQ(changes[0].MonthCode, 202203);
  EXPECT_FLOAT_EQ(changes[0].Day, 59);  // January and February
  EXPECT_EQ(changes[1].MonthCode, 202206);
  EXPECT_FLOAT_EQ(changes[1].Day, 151);

  const struct {
    int row, rowsPerMonth;
    bool starts;
    const char* name;
    int span;
  } kCells[] = {{0, 1, true, "Ewes", 2},      {1, 1, false, "Ewes", 0},      {2, 1, true, "Old Ewes", 3},
                {4, 1, false, "Old Ewes", 0}, {5, 1, true, "Ewes", 7},       {11, 1, false, "Ewes", 0},
                {0, 3, true, "Ewes", 6},      {1, 3, false, "Ewes", 0},      {6, 3, true, "Old Ewes", 9},
                {7, 3, false, "Old Ewes", 0}, {15, 3, true, "Ewes", 21},     {35, 3, false, "Ewes", 0},
                {12, 1, false, "", 0},        {36, 3, false, "", 0},         {-1, 1, false, "", 0}};
  for (const auto& c : kCells) {
    SCOPED_TRACE("row " + std::to_string(c.row) + " of " + std::to_string(c.rowsPerMonth));
    const TMobNameCell cell = MobNameCellAt(FEwes.GetNames(), Display(), c.row, c.rowsPerMonth);
    EXPECT_EQ(cell.Starts, c.starts);
    EXPECT_EQ(cell.Name, c.name);
    EXPECT_EQ(cell.RowSpan, c.span);
  }
}

// A change before the display range, or after it, draws no line inside it.
TEST_F(MobNameColumnTest, OnlyChangesWithinTheDisplayRangeCount) {
  FEwes.GetNames().SetByCode(202301, "Old Ewes");
  EXPECT_FALSE(MobNameVaries(FEwes.GetNames(), Display()));
  EXPECT_TRUE(MobNameChanges(FEwes.GetNames(), Display()).empty());
  S.Farm->GetCalendar().GetDisplay().SetStart1Code(202302);
  EXPECT_FALSE(MobNameVaries(FEwes.GetNames(), Display()));
  EXPECT_EQ(MobNameCellAt(FEwes.GetNames(), Display(), 0, 1).Name, "Old Ewes");
}

}  // namespace
