#include "analysis/modify/modify_sell.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "analysis/plantools/farm_generator.h"
#include "model/events/acquire.h"
#include "model/events/event_list.h"
#include "model/events/event_set.h"
#include "modify_scene.h"

namespace modify_sell_test {

// The overstocked ewes: August and September short.
struct TSellScene : TModifyScene {
  TSellScene() : TModifyScene({{0, 1000}}) { TFarmGenerator::ScaleEnterprise(*Enterprises[0], 1.5); }
  // The mob's sales of each month from June 2026, the month before the display range.
  std::map<int, int32_t> Sales(const std::string& AMob) const {
    std::map<int, int32_t> sales;
    Mob(AMob).GetEvents().RefreshSets();  // the scaled events, not the sets read before scaling
    std::vector<int> codes = DisplayCodes();
    codes.insert(codes.begin(), 202606);
    for (const int code : codes)
      if (TEventSet* set = Mob(AMob).GetEvents().GetMonthByCode(code, 0)) sales[code] = set->SaleNumber(saMain);
    return sales;
  }
};

TEST(ModifySell, RaisesTheSalesOfTheMonthBeforeEachInfeasibleMonth) {
  TSellScene scene;
  ASSERT_EQ(scene.Months(), "100111111111");
  const std::map<int, int32_t> ewes = scene.Sales("Ewes");
  const std::map<int, int32_t> hoggets = scene.Sales("Ewe Hoggets");
  TModifySell tool(scene.Plan());
  const TSearchRun run = RunSearch(tool, [](TModify& ATool) { Tick(ATool, {"Ewes"}); });
  EXPECT_EQ(run.Finished, 1);
  EXPECT_EQ(scene.Months(), "111111111111");
  const std::map<int, int32_t> after = scene.Sales("Ewes");
  for (const auto& [code, sales] : ewes) EXPECT_GE(after.at(code), sales) << code;
  EXPECT_GT(after.at(202607), ewes.at(202607));  // for August
  EXPECT_EQ(after.at(202606), ewes.at(202606));  // the first display month is never tested
  EXPECT_EQ(scene.Sales("Ewe Hoggets"), hoggets);
}

}  // namespace modify_sell_test
