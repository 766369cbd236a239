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

// Sales only rise, in the month before each infeasible month, and only for the ticked mob; the first display month
// is never tested. Selling the ewes fixes August and September. The rams are too few to matter: selling them up to
// 100 % in July leaves August short, so the search leaves it and tests September, where 100 % of the few rams left
// fixes nothing either: twenty steps of 5 % for each month.
TEST(ModifySell, RaisesTheSalesOfTheMonthBeforeEachInfeasibleMonth) {
  const struct {
    const char* ticked;
    const char* unticked;
    const char* months;  // after the search
    int passes;          // -1: not checked
    bool forSeptember;   // August's sales raised too
  } kCases[] = {{"Ewes", "Ewe Hoggets", "111111111111", -1, false},
                {"Rams", "Ewes", "100111111111", 2 * 20, true}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.ticked);
    TSellScene scene;
    ASSERT_EQ(scene.Months(), "100111111111");
    const std::map<int, int32_t> ticked = scene.Sales(c.ticked);
    const std::map<int, int32_t> unticked = scene.Sales(c.unticked);
    TModifySell tool(scene.Plan());
    const TSearchRun run = RunSearch(tool, [&](TModify& ATool) { Tick(ATool, {c.ticked}); });
    if (c.passes >= 0) {
      EXPECT_EQ(run.Passes, c.passes);
    }
    EXPECT_EQ(run.Finished, 1);
    EXPECT_EQ(run.Error, "");
    EXPECT_EQ(scene.Months(), c.months);
    const std::map<int, int32_t> after = scene.Sales(c.ticked);
    for (const auto& [code, sales] : ticked) EXPECT_GE(after.at(code), sales) << code;
    EXPECT_GT(after.at(202607), ticked.at(202607));  // for August
    if (c.forSeptember) {
      EXPECT_GT(after.at(202608), ticked.at(202608));
    }
    EXPECT_EQ(after.at(202606), ticked.at(202606));  // the first display month is never tested
    EXPECT_EQ(scene.Sales(c.unticked), unticked);
  }
}

}  // namespace modify_sell_test
