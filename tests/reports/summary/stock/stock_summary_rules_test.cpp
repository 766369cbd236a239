/*
 * Checks the rules that decide what the stock summary offers and how it is scaled: the menu
 * entries, the item a chosen tag leads to, the graph's width and the ranges of its axes. Menu and
 * choice share one numbering, with classes tagged from 0 and mobs from 100 by their place in their
 * own list, so the two have to change together.
 */
#include "reports/summary/stock/stock_summary_rules.h"

#include <gtest/gtest.h>

#include "model/calendar/calendar.h"
#include "reports/summary/stock/farm_sc_list.h"
#include "support/analysis_farm.h"

namespace {

// Takes the top level alone; the entries of a submenu are in Items and are checked by themselves.
std::vector<std::string> Captions(const std::vector<TStockMenuEntry>& AEntries) {
  std::vector<std::string> result;
  for (const TStockMenuEntry& e : AEntries) result.push_back(e.Caption);
  return result;
}

}  // namespace

TEST(StockSummaryRulesTest, MenuListsClassesThenMobsByEnterprise) {
  TFarmSCList classes, mobs;
  classes.FindOrAdd("", "Ewes");
  classes.FindOrAdd("", "Hoggets");
  mobs.FindOrAdd("Romney", "Ewes");
  mobs.FindOrAdd("Romney", "Hoggets");

  std::vector<TStockMenuEntry> menu = BuildStockMenu(classes, mobs, 101);
  EXPECT_EQ(Captions(menu), (std::vector<std::string>{"Stock Classes:", "Ewes", "Hoggets", "-", "Mobs:", "Ewes",
                                                      "Hoggets"}));
  EXPECT_FALSE(menu[0].Enabled);
  EXPECT_EQ(menu[1].Tag, 0);
  EXPECT_EQ(menu[2].Tag, 1);
  EXPECT_TRUE(menu[3].Separator);
  EXPECT_FALSE(menu[4].Enabled);
  EXPECT_EQ(menu[5].Tag, 100);
  EXPECT_EQ(menu[6].Tag, 101);
  EXPECT_TRUE(menu[6].Checked);
  EXPECT_FALSE(menu[2].Checked);

  // A second enterprise turns the flat list of mobs into one submenu per enterprise.
  mobs.FindOrAdd("Angus", "Steers");
  mobs.FindOrAdd("Romney", "Rams");
  menu = BuildStockMenu(classes, mobs, 1);
  ASSERT_EQ(menu.size(), 7u);
  EXPECT_TRUE(menu[2].Checked);
  EXPECT_EQ(menu[5].Caption, "Romney");
  EXPECT_EQ(Captions(menu[5].Items), (std::vector<std::string>{"Ewes", "Hoggets", "Rams"}));
  // Tags follow the mob list, not the menu: "Rams" was added after "Steers", so it has 103
  // although it stands above the 102 of "Steers".
  EXPECT_EQ(menu[5].Items[2].Tag, 103);
  EXPECT_EQ(menu[6].Caption, "Angus");
  EXPECT_EQ(menu[6].Items.at(0).Tag, 102);
}

TEST(StockSummaryRulesTest, ChoiceFallsBackToTheFirstClass) {
  TFarmSCList classes, mobs;
  EXPECT_EQ(ChooseStockItem(classes, mobs, -1), nullptr);
  TFarmSC& ewes = classes.FindOrAdd("", "Ewes");
  TFarmSC& hoggets = classes.FindOrAdd("", "Hoggets");
  TFarmSC& mob = mobs.FindOrAdd("Romney", "Ewes");
  // Tags 2 and 101 lie one past the end of their lists, and -1 means no choice; these three lead
  // to the first class.
  const struct {
    int sel;
    TFarmSC* want;
  } kCases[] = {{-1, &ewes}, {1, &hoggets}, {2, &ewes}, {100, &mob}, {101, &ewes}};
  for (const auto& c : kCases) EXPECT_EQ(ChooseStockItem(classes, mobs, c.sel), c.want) << c.sel;
}

TEST(StockSummaryRulesTest, GraphWidthRoundsHalvesToEven) {
  // A single item takes half the columns: 9 give 4.5, which rounds to the even 4. With two or
  // three items the graph is narrower, 14 of 32 columns in both cases.
  const struct {
    int cols, items, want;
  } kCases[] = {{32, 1, 16}, {32, 3, 14}, {32, 2, 14}, {8 + 2 * 24, 1, 28}, {10, 2, 4}, {9, 1, 4}};
  for (const auto& c : kCases) EXPECT_EQ(StockGraphWidth(c.cols, c.items), c.want) << c.cols << " " << c.items;
}

TEST(StockSummaryRulesTest, ScalesFrameTheChosenItemsPeriods) {
  TAnalysisFarm farm(202401, 2);
  TFarmSC item("", "Ewes");
  TFarmSCPeriodList& periods = item.GetByIndex(&farm.Cal(), 0).GetPeriods();
  ASSERT_EQ(periods.Count(), 2);
  // Periods keep totals, so each value per head is multiplied by the 10 head that the scales
  // divide by again.
  const auto set = [&](int AIndex, float ALwt1, float ALwt2, float AIntake1, float AIntake2) {
    TFarmSCPeriod& p = periods.GetPeriod(AIndex);
    p.FNumber = 10;
    p.FTotLwt1 = 10 * ALwt1;
    p.FTotLwt2 = 10 * ALwt2;
    p.FTotIntake1 = 10 * AIntake1;
    p.FTotIntake2 = 10 * AIntake2;
  };
  set(0, 40, 40, 0.5f, 0.4f);
  set(1, 40, 40, 0.3f, 0.5f);
  // A flat line at 40 has no range of its own, so the scale opens by 1 kg on each side.
  EXPECT_NEAR(LiveWeightScale(item).Min, 39, 1e-9);
  EXPECT_NEAR(LiveWeightScale(item).Max, 41, 1e-9);
  EXPECT_NEAR(IntakeScale(item).Min, 0, 1e-9);
  EXPECT_NEAR(IntakeScale(item).Max, 0.6, 1e-6);

  set(0, 30, 80, 2.5f, 1);
  set(1, 80, 130, 1, 2);
  // The weights run from 30 to 130, and a tenth of that range, 10, is added at both ends.
  EXPECT_NEAR(LiveWeightScale(item).Min, 20, 1e-9);
  EXPECT_NEAR(LiveWeightScale(item).Max, 140, 1e-9);
  // Headroom over the highest intake is a tenth here, 2.5 + 0.25, but was 0.1 over the 0.5 above.
  EXPECT_NEAR(IntakeScale(item).Max, 2.75, 1e-6);

  set(0, 1, 100, 0, 0);
  EXPECT_EQ(LiveWeightScale(item).Min, 0);  // 1 less a tenth of 129, not below 0
}
