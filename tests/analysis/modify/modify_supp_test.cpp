/*
 * Runs the supplement search on an overstocked farm and checks which feed is fed, which is bought
 * and which is left alone. TSuppScene builds the farm, and its Feed method ticks one feed, hands
 * it to the tool and runs the search. The tests then compare the plan's supplements and the tool's
 * before and after profiles with what was read beforehand. The last test starts a search with
 * nothing ticked and expects an unchanged farm.
 */
#include "analysis/modify/modify_supp.h"

#include <gtest/gtest.h>

#include <string>

#include "analysis/plantools/farm_generator.h"
#include "model/feed/feed.h"
#include "model/feed/supplement.h"
#include "model/feed/supplement_list.h"
#include "modify_scene.h"

namespace modify_supp_test {

// The overstocked ewes (August and September short), fed hay.
struct TSuppScene : TModifyScene {
  // The scaling needs the base constructed first, as the base supplies Enterprises.
  TSuppScene() : TModifyScene({{0, 1000}}) { TFarmGenerator::ScaleEnterprise(*Enterprises[0], 1.5); }

  // Runs the search with the feed AFeed ticked and chosen; AOnPass may stop it.
  TSearchRun Feed(TModifySupp& ATool, const std::string& AFeed, const std::function<void(TModify&, int)>& AOnPass = {}) {
    return RunSearch(
        ATool,
        [&](TModify& ASearch) {
          // The tick has to come first: the loop below finds the feed to set by its selected flag.
          Tick(ASearch, {AFeed});
          for (int i = 0; i < ASearch.Count(); ++i)
            if (ASearch.GetItem(i)->GetSelected())
              ATool.SetFeed(static_cast<TModifySuppFeed*>(ASearch.GetItem(i))->GetFeed());
        },
        AOnPass);
  }
  TSupplement* Supplement(const TFeed* AFeed) const { return Plan().GetSupps().FindByFeed(AFeed); }
  // A feed without a supplement counts as 0 bought, so a caller expecting 0 must check separately
  // that the supplement exists.
  float Bought(const TFeed* AFeed) const {
    float bought = 0;
    if (TSupplement* supplement = Supplement(AFeed))
      for (const int code : DisplayCodes()) bought += supplement->GetBought(code, 0);
    return bought;
  }
};

TEST(ModifySupp, FeedsTheShortMonthsAndBuysTheDeficitOfAFeedThatDoesNotBuyItself) {
  const struct {
    bool autoBuy;
    int stopAt;  // pass after which to stop, 0 never
  } kCases[] = {{false, 0}, {true, 0}, {false, 2}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.autoBuy << " " << c.stopAt);
    TSuppScene scene;
    // This tool only finds the hay and reads the figures before the search; a second one does the
    // searching, once auto-buy is set.
    TModifySupp tool(scene.Plan());
    tool.FillObjectList();
    TFeed* hay = nullptr;
    for (int i = 0; i < tool.Count(); ++i)
      if (tool.GetItem(i)->GetName() == "Hay Big") hay = static_cast<TModifySuppFeed*>(tool.GetItem(i))->GetFeed();
    ASSERT_NE(hay, nullptr);
    hay->SetAutoBuy(c.autoBuy);
    const float otherFed = tool.GetItem(0)->GetBefore().GetStartValue(202608);
    TModifySupp search(scene.Plan());
    const TSearchRun run = scene.Feed(search, "Hay Big", [&](TModify& ATool, int APass) {
      // Passes count from 1, so a stopAt of 0 matches none of them.
      if (APass == c.stopAt) ATool.RequestStop();
    });
    EXPECT_EQ(run.Finished, 1);
    EXPECT_EQ(hay->GetAutoBuy(), c.autoBuy);
    ASSERT_NE(scene.Supplement(hay), nullptr);
    EXPECT_GT(scene.Supplement(hay)->GetFedToFarm(202608, 0, false), 0);
    if (c.autoBuy) {
      EXPECT_EQ(scene.Bought(hay), 0);
    } else {
      EXPECT_GT(scene.Bought(hay), 0);
    }
    if (c.stopAt == 0) {
      EXPECT_TRUE(scene.RunFeasible());
      // Progress is measured against 15 passes, so a search of exactly 15 ends at 1.
      EXPECT_EQ(search.GetProgressPos(), static_cast<float>(run.Passes) / 15);
    } else {
      EXPECT_EQ(run.Passes, c.stopAt);
    }
    // The first listed feed is not hay, and keeps what it was fed.
    EXPECT_NE(search.GetItem(0)->GetName(), "Hay Big");
    EXPECT_EQ(search.GetItem(0)->GetAfter().GetStartValue(202608), otherFed);
  }
}

TEST(ModifySupp, ASearchWithoutAFeedChangesNothing) {
  TSuppScene scene;
  TModifySupp tool(scene.Plan());
  tool.FillObjectList();  // sorts the farm's feeds
  // Taken after the listing, or the sorting of the feeds could pass for a change made by the
  // search.
  const std::string stream = scene.Tagged();
  int finished = 0;
  tool.SetOnFinished([&](TModify&, const std::string&) { ++finished; });
  EXPECT_FALSE(tool.AnySelected());
  tool.Start();
  tool.Join();
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(scene.Tagged(), stream);
  // Only the months short when listed need feed.
  EXPECT_TRUE(tool.GetNeedsFeed(202608));
  EXPECT_FALSE(tool.GetNeedsFeed(202607));
}

}  // namespace modify_supp_test
