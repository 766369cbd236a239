#pragma once

#include <gtest/gtest.h>

#include <string>

#include "common/persist/memory_stream.h"
#include "common/persist/undo_guid.h"
#include "common/series/annual_single.h"
#include "common/series/daily_single.h"
#include "model/core/farm.h"
#include "model/core/farmlet.h"
#include "model/core/farmlet_data.h"
#include "model/core/lifetime_id.h"
#include "model/core/plan.h"
#include "model/core/plan_list.h"
#include "model/feed/feed.h"
#include "model/feed/feed_list.h"
#include "model/feed/unit_feed.h"
#include "model/feed/unit_intake.h"
#include "model/feed/unit_sub_feed.h"
#include "support/legacy_bytes.h"

// Two feeds as the stored-form tests hold them, in sorted order: "Hay Big" (conserved big bales with two steps of ME,
// two of utilisation, two cash prices, a colour and a residual) and "Kale" (a forage crop of one step each), with
// DefaultFeed 1. DefaultFeed changes only through a reader: it is read from a legacy list of no feeds first. The cash
// prices start on the first days of AFirstPriceDay's and of the next month (their list dates).
inline void AddTestFeeds(TFeedList& AList, int32_t AFirstPriceDay, int32_t ASecondPriceDay) {
  TMemoryStream defaultOnly = TLegacyBytes().Int(0).Int(1).Stream();
  AList.ReadStream(defaultOnly);
  TFeed& hay = AList.AddFeed("Hay Big", fcConserved, "big bales", 270, 85, 9.2f, 80, 85, 50, 18, 0, 0, 35, 1500, 1);
  hay.GetME2().SetValueAt(182, 10.5f);
  hay.GetUtil2().SetValueAt(100, 70);
  hay.GetCashPrices().SetValueAt(AFirstPriceDay, 85);
  hay.GetCashPrices().SetValueAt(ASecondPriceDay, 95);
  hay.SetColor(0x3060C0);
  hay.SetFeedDelay(5);
  hay.SetCrudeProtein(12.5f);
  hay.SetOnHandAtStart(40);
  hay.GetLifetimeID().GetGUID()->SetAsString("00000000-0000-0000-0000-000000000041");
  TFeed& kale = AList.AddFeed("Kale", fcForage, "tonnes DM", 1000, 100, 11.5f, 80, 85, 50, 12, 0, 1200, 0, 0, 0);
  kale.SetColor(0xC6C18A);
  kale.GetLifetimeID().GetGUID()->SetAsString("00000000-0000-0000-0000-000000000042");
}

// The feeds of AddTestFeeds as a form gives them back: the tagged form and JSON keep the series; the legacy record
// holds their means alone (and the price as it stood over the display range). Only the binary streams carry
// DefaultFeed.
enum class TTestFeedForm { Tagged, JSON, Legacy };

inline void ExpectTestFeeds(const TFeedList& AList, TTestFeedForm AForm, int32_t AFirstPriceDay,
                            int32_t ASecondPriceDay) {
  ASSERT_EQ(AList.GetCount(), 2);
  const TFeed& hay = *AList.GetFeed(0);
  const TFeed& kale = *AList.GetFeed(1);
  EXPECT_EQ(hay.GetName(), "Hay Big");
  EXPECT_EQ(hay.GetFeedClass(), fcConserved);
  EXPECT_EQ(hay.GetUnitName(), "big bales");
  EXPECT_EQ(hay.GetUnitSize(), 270);
  EXPECT_EQ(hay.GetDM(), 85);
  EXPECT_EQ(hay.GetCostUnit(), 35);
  EXPECT_EQ(hay.GetDefYield(), 18);
  EXPECT_EQ(hay.GetDigestibility(), 85);
  EXPECT_EQ(hay.GetNDF(), 50);
  EXPECT_TRUE(hay.GetHasResidual());
  EXPECT_EQ(hay.GetResidual(), 1500);
  EXPECT_TRUE(hay.GetAutoBuy());
  EXPECT_EQ(hay.GetFeedDelay(), 5);
  EXPECT_EQ(hay.GetOnHandAtStart(), 40);
  EXPECT_TRUE(hay.GetPostHarvest());
  EXPECT_EQ(kale.GetName(), "Kale");
  EXPECT_EQ(kale.GetFeedClass(), fcForage);
  EXPECT_EQ(kale.GetCostHa(), 1200);
  EXPECT_FALSE(kale.GetPostHarvest());
  EXPECT_EQ(kale.GetME2().GetMean(), 11.5f);
  if (AForm == TTestFeedForm::Legacy) {
    EXPECT_EQ(hay.GetME2().GetCount(), 1);
    EXPECT_NEAR(hay.GetME2().GetMean(), hay.GetMD(), 1e-4);
    EXPECT_EQ(hay.GetUtil2().GetCount(), 1);
    EXPECT_EQ(hay.GetCrudeProtein(), -1);  // not in the legacy record
    EXPECT_EQ(hay.GetLifetimeID().GetStatus(), idsUnassigned);
  } else {
    ASSERT_EQ(hay.GetME2().GetCount(), 2);
    EXPECT_EQ(hay.GetME2().GetValueAt(181), 9.2f);
    EXPECT_EQ(hay.GetME2().GetValueAt(182), 10.5f);
    ASSERT_EQ(hay.GetUtil2().GetCount(), 2);
    EXPECT_EQ(hay.GetUtil2().GetValueAt(100), 70);
    EXPECT_EQ(hay.GetCashPrices().GetValueAt(AFirstPriceDay), 85);
    EXPECT_EQ(hay.GetCashPrices().GetValueAt(ASecondPriceDay), 95);
    EXPECT_EQ(hay.GetCrudeProtein(), 12.5f);
    EXPECT_EQ(hay.GetColor(), 0x3060C0u);  // legacy files before 6394 take the default colours
    EXPECT_EQ(hay.GetLifetimeID().GetGUID()->GetAsString(), "00000000-0000-0000-0000-000000000041");
  }
  EXPECT_EQ(AList.GetDefaultFeed(), AForm == TTestFeedForm::JSON ? 0 : 1);
}

// The whole farm of each plan fed 4 units of the farm's first feed in the field over the first part of AMonthCode
// (yyyymm): a farmlet's feeding as the seeds hold it (JSON holds one plan).
inline void AddTestFeeding(TFarm& AFarm, int AMonthCode) {
  for (int i = 0; i < AFarm.GetPlans().GetCount(); ++i) {
    TUnitFeed& fed = AFarm.GetPlans().GetPlan(i)->GetFarmlets().GetWholeFarm().GetIntake().AddFeed();
    fed.SetFeed(AFarm.GetFeeds().GetFeed(0));
    fed.GetField().SetUnitsFed(AMonthCode, 1, 4);
  }
}

// Whether the whole farm of AFarm's plan in use holds the feeding of AddTestFeeding.
inline bool HoldsTestFeeding(TFarm& AFarm, int AMonthCode) {
  TUnitIntake& intake = AFarm.GetPlan()->GetFarmlets().GetWholeFarm().GetIntake();
  return intake.GetCount() == 1 && intake.GetFeed(0)->GetFeed() == AFarm.GetFeeds().GetFeed(0) &&
         intake.GetFeed(0)->GetField().GetUnitsFed(AMonthCode, 1) > 3.99f;
}
