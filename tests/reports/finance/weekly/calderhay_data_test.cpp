/*
 * Checks a weekly table of stock sales and purchases by block and farm, from the list of weeks to
 * the text of each cell. The lines and weeks are built first, then a number of weeks is chosen,
 * and filling the rows puts one column after the total for each chosen week. Today is passed in as
 * a fixed Wednesday, so the first week chosen by default does not depend on the clock.
 */
#include "reports/finance/weekly/calderhay_data.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/text/date_time_format.h"
#include "support/weekly_sales_farms.h"

namespace calderhay_data_test {

using TTexts = std::vector<std::string>;

class CalderhayDataTest : public ::testing::Test {
protected:
  // Leaves the rows unfilled: a test sets its week selection first and then calls FillFromFarms.
  void Build(bool AFarmlets) {
    D.BuildLines(F.Env.Set().GetFarms(), AFarmlets);
    D.BuildWeeks();
  }
  TTexts Row(int AIndex) const {
    const TCalderhayRow& row = D.Rows.Get(AIndex);
    TTexts cells;
    for (int c = 0; c < D.Rows.ColCount(); ++c) cells.push_back(row.GetCell(c));
    return cells;
  }

  TWeeklySalesFarms F;
  TCalderhayData D;
  const int FToday = static_cast<int>(EncodeDate(2025, 10, 15));
};

TEST_F(CalderhayDataTest, WeeksRunSundayToSaturdayAndTheFirstChoiceHoldsToday) {
  Build(false);
  // A star marks a week cut by the ends of the span. Tuesday 1 July leaves five days to the first
  // Saturday, 51 full weeks follow, and 28 to 30 June closes the count at 53.
  ASSERT_EQ(D.Weeks.GetCount(), 53);
  EXPECT_EQ(D.Weeks.GetWeek(0).Caption(), "Jul 1-5*");
  EXPECT_EQ(D.Weeks.GetWeek(52).Caption(), "Jun 28-30*");
  EXPECT_EQ(FormatDateTime("ddd d mmm yy", D.Weeks.GetWeek(0).Date1), "Tue 1 Jul 25");
  D.Weeks.SetSelCount(3);
  EXPECT_EQ(D.Weeks.GetSelCaption(FToday), "Oct 12-18");
  EXPECT_EQ(D.Weeks.GetSelCount(FToday), 3);
  EXPECT_EQ(D.Weeks.GetWeek(D.Weeks.GetSelIndex(FToday) + 2).Caption(), "Oct 26 - Nov 1");
  EXPECT_EQ(D.Weeks.GetEndDateAsString(FToday), "Sat 1 Nov 25");
  EXPECT_EQ(D.Weeks.GetRangeAsString(FToday), "12 Oct - 1 Nov 2025");
  // A first week near the end leaves fewer weeks.
  D.Weeks.SetSelIndex(51, FToday);
  EXPECT_EQ(D.Weeks.GetSelCaption(FToday), "Jun 21-27");
  // Weeks 51 and 52 are the last two, so the three asked for shrink to two.
  EXPECT_EQ(D.Weeks.GetSelCount(FToday), 2);
  // Today outside the span: the first week.
  TCalderhayWeekList weeks;
  weeks.Build(static_cast<int>(EncodeDate(2025, 7, 1)), static_cast<int>(EncodeDate(2025, 7, 31)));
  EXPECT_EQ(weeks.GetSelIndex(FToday), 0);
  EXPECT_EQ(weeks.GetWeek(0).Caption(), "Jul 1-5*");
}

TEST_F(CalderhayDataTest, SalesAndPurchasesByBlockFarmAndWeek) {
  Build(false);
  D.Weeks.SetSelCount(3);
  D.FillFromFarms(false, FToday);
  // Three blocks of four rows each: a header, two farms and a total. Farms without sales keep
  // their row, with empty cells rather than zeros.
  ASSERT_EQ(D.Rows.GetCount(), 12);
  EXPECT_EQ(Row(0), (TTexts{"Lambs", "Total", "Oct 12-18", "Oct 19-25", "Oct 26 - Nov 1"}));
  EXPECT_EQ(Row(1), (TTexts{"Hill Farm", "200", "120", "80", ""}));
  EXPECT_EQ(Row(2), (TTexts{"Downs Station", "", "", "", ""}));
  EXPECT_EQ(Row(3), (TTexts{"Total", "200", "120", "80", ""}));
  EXPECT_TRUE(D.Rows.Get(0).Header);
  EXPECT_TRUE(D.Rows.Get(3).LineBelow);
  EXPECT_EQ(Row(4)[0], "R1 Bulls");
  EXPECT_EQ(Row(7), (TTexts{"Total", "", "", "", ""}));
  EXPECT_EQ(Row(10), (TTexts{"Downs Station", "25", "", "", "25"}));
  EXPECT_EQ(Row(11), (TTexts{"Total", "25", "", "", "25"}));

  // Filling again replaces the rows, so the 200 lambs sold are gone from the first block when
  // purchases are shown.
  D.FillFromFarms(true, FToday);
  EXPECT_EQ(Row(6), (TTexts{"Downs Station", "40", "", "40", ""}));
  EXPECT_EQ(Row(3), (TTexts{"Total", "", "", "", ""}));
}

TEST_F(CalderhayDataTest, FarmletLinesSplitOnlyFarmsOfSeveralFarmlets) {
  Build(true);
  // Hill Farm gives two lines and Downs Station stays one under its own name.
  ASSERT_EQ(D.Farms.GetCount(), 3);
  EXPECT_EQ(D.Farms.Get(0).Name, "Hill Farm North");
  EXPECT_EQ(D.Farms.Get(1).Name, "Hill Farm South");
  EXPECT_EQ(D.Farms.Get(2).Name, "Downs Station");
  EXPECT_EQ(D.Farms.LongestName(), "Hill Farm North");
  D.Weeks.SetSelCount(3);
  D.FillFromFarms(false, FToday);
  EXPECT_EQ(Row(1), (TTexts{"Hill Farm North", "200", "120", "80", ""}));
  EXPECT_EQ(Row(2), (TTexts{"Hill Farm South", "", "", "", ""}));
}

}  // namespace calderhay_data_test
