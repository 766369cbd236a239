// The rules of the price pages without a display: the display mode, the month of a column, the undo label of each
// edit by grid and mode, the commands' range arithmetic, and the layouts of the store and animal health tables.
#include <gtest/gtest.h>

#include <string>

#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/finance/price.h"
#include "model/finance/price_list.h"
#include "model/finance/sheep_prices.h"
#include "model/finance/stock_prices.h"
#include "reports/finance/prices/health_price_table.h"
#include "reports/finance/prices/schedule_group_view.h"
#include "reports/finance/prices/store_price_table.h"
#include "support/farm_set_env.h"
#include "support/open_farms.h"

namespace price_rules_test {

TEST(PriceRules, TheDisplayModeAndTheMonthOfAColumn) {
  // The first flag wins: with it set, the second makes no difference. Only when it is false does
  // the second choose between long-term and current.
  EXPECT_EQ(ScheduleDisplayStatus(true, false), dsSimple);
  EXPECT_EQ(ScheduleDisplayStatus(true, true), dsSimple);
  EXPECT_EQ(ScheduleDisplayStatus(false, true), dsLongTerm);
  EXPECT_EQ(ScheduleDisplayStatus(false, false), dsCurrent);
  // Columns run from October to September, not by calendar year. The two grids start one column
  // apart, so October is column 2 of the indicator grid but column 1 of the class grid, hence i +
  // 2 against i + 1.
  const int kIndicator[] = {10, 11, 12, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  for (int i = 0; i < 12; ++i) {
    EXPECT_EQ(TScheduleGroupView::CalMonthOfIndicatorCol(i + 2), kIndicator[i]) << i;
    EXPECT_EQ(TScheduleGroupView::CalMonthOfClassCol(i + 1), kIndicator[i]) << i;
  }
  // The span is twelve months with both ends counted, so an end of May 2024 starts in June 2023. A
  // December end is the edge case, as its start stays in the same year.
  EXPECT_EQ(TScheduleGroupView::StartEndingOn(202405), 202306);
  EXPECT_EQ(TScheduleGroupView::StartEndingOn(202412), 202401);
}

TEST(PriceRules, EachEditHasItsLabelInItsModes) {
  TFarmSetEnv env;
  TFarm& farm = AddOpenFarm(env.Set(), "Hill Farm", 202307, 12);
  auto& price = *static_cast<TPrice*>(farm.GetSchedules().AddItem());
  TStockPriceGroup& sheep = price.GetStockPrices().GetSheep();
  TScheduleGroupView view({});
  // An empty label means that the cell has no edit in that mode. Indicator column 3, row 2 is
  // "Market %" in the current mode only, while the charge labels are the same in all three modes.
  const struct {
    TScheduleGrid grid;
    int col, row;
    const char* simple;
    const char* longTerm;
    const char* current;
  } kCases[] = {
      {sgIndicator, 3, 1, "Seasonal %", "LT Seasonal %", "Seasonal %"},
      {sgIndicator, 3, 2, "", "", "Market %"},
      {sgIndicator, 3, 3, "", "", "Indicator $"},
      {sgIndicator, 0, 2, "Seasonal Average", "", ""},
      {sgIndicator, 1, 1, "", "", ""},
      {sgPrices, 3, 2, "Price", "", "Price"},
      {sgPrices, 3, 0, "", "", ""},
      {sgRelativities, 3, 5, "LT Relativity", "LT Relativity", "Relativity"},
      {sgRelativities, 0, 5, "", "", ""},
      {sgCharges, 1, 0, "Transport Charge", "Transport Charge", "Transport Charge"},
      {sgCharges, 2, 1, "Commission", "Commission", "Commission"},
      {sgCharges, 3, 2, "Headage", "Headage", "Headage"},
      {sgCharges, 4, 2, "Kill Charge", "Kill Charge", "Kill Charge"},
      {sgCharges, 4, 1, "", "", ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.grid << " " << c.col << "," << c.row);
    // EditElement takes no mode, so the view must be updated before each lookup or it would answer
    // for the previous mode.
    view.Update(&price, &sheep, dsSimple, false);
    EXPECT_EQ(view.EditElement(c.grid, c.col, c.row), c.simple);
    view.Update(&price, &sheep, dsLongTerm, false);
    EXPECT_EQ(view.EditElement(c.grid, c.col, c.row), c.longTerm);
    view.Update(&price, &sheep, dsCurrent, false);
    EXPECT_EQ(view.EditElement(c.grid, c.col, c.row), c.current);
  }
  view.Update(&price, &sheep, dsCurrent, false);
  EXPECT_EQ(view.MaxCol(), 12);
  EXPECT_EQ(view.IndicatorRows(), 4);
  EXPECT_EQ(view.ClassRows(), 13);
  EXPECT_EQ(view.DisplayCode(0), price.GetPriceCal().GetDisplay().GetStart1Code());
  // Grid row 2 gives class index 1, one less than the row. A row without a works class gives null,
  // as row 4 does.
  EXPECT_EQ(view.WorksClassOfRow(2), sheep.GetClassByIndex(1));
  EXPECT_EQ(view.WorksClassOfRow(4), nullptr);
}

TEST(PriceRules, TheStoreAndHealthTables) {
  // Class indexes run on across the tabs: tab 1 starts at 9, so its row 3 is 9 + 3 = 12, and tab 2
  // starts at 21, so its row 7 is 28. A row or tab out of range gives -1 and an empty name.
  const struct {
    int tab, row, index;
    const char* name;
  } kStore[] = {{0, 0, 0, "Ewe Lamb"}, {0, 8, 8, "Wether"}, {1, 3, 12, "Cow"},   {1, 11, 20, "Steer"},
                {2, 7, 28, "3-Year Stag"}, {2, 9, -1, ""}, {3, 0, -1, ""}};
  for (const auto& c : kStore) {
    EXPECT_EQ(TStorePriceTable::ClassIndex(c.tab, c.row), c.index) << c.tab << "," << c.row;
    EXPECT_EQ(TStorePriceTable::ClassName(c.tab, c.row), c.name);
  }
  // Periods count from 1 and span two months, so period p ends in month 2p.
  EXPECT_EQ(TStorePriceTable::PeriodCaption(1), "Jan-Feb");
  EXPECT_EQ(TStorePriceTable::PeriodCaption(6), "Nov-Dec");
  // A null first argument gives a price of 0.
  EXPECT_EQ(TStorePriceTable::Price(nullptr, 0, 0, 1), 0);
  const struct {
    // The indexes match the store table's, with columns 1, 3 and 5 starting at 0, 9 and 21. Row 9
    // of column 1 must give -1 and not run on into the next block's index 9.
    int row, col, index;
  } kHealth[] = {{0, 1, 0}, {8, 1, 8}, {9, 1, -1}, {3, 3, 12}, {11, 3, 20}, {7, 5, 28}, {9, 5, -1}, {0, 6, -1}};
  for (const auto& c : kHealth)
    EXPECT_EQ(THealthPriceTable::ClassIndex(c.row, c.col), c.index) << c.row << "," << c.col;
  EXPECT_EQ(THealthPriceTable::HeaderText(1, 3, "£"), "£ / hd / yr");
  EXPECT_EQ(THealthPriceTable::HeaderText(1, 4, "$"), "Deer");
  // NameSample is a C string, so the text is compared and not the pointers.
  EXPECT_STREQ(THealthPriceTable::BlockOfCol(2)->NameSample, "2-Year Heifer");
}

}  // namespace price_rules_test
