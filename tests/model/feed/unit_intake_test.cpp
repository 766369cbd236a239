/*
 * Checks the feeding of farmlets: units fed in field and shed, their conversion to dry matter and
 * energy, and the energy demand gathered from mobs. A TUnitIntake holds TUnitFeed entries, each
 * with a feed and one TUnitSubFeed for the field and one for the shed. Changed amounts pass a
 * touch on to the plan, where the fake records the unit touched. Demand goes the other way: it is
 * summed from the fake's table on first read and kept until touched. In both, index -1 stands for
 * the whole farm.
 */
#include "model/feed/unit_intake.h"

#include <gtest/gtest.h>

#include <vector>

#include "common/persist/memory_stream.h"
#include "common/series/annual_single.h"
#include "common/series/daily_single.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/farmlet.h"
#include "model/core/farmlet_data.h"
#include "model/core/farmlet_list.h"
#include "model/core/plan.h"
#include "model/feed/feed_list.h"
#include "model/feed/unit_feed.h"
#include "model/feed/unit_sub_feed.h"
#include "support/fake_clock.h"
#include "support/fake_unit_mob_plan.h"
#include "support/period_builder.h"

namespace {

// The feeding of the farmlets of a plan of a farm whose run starts July 2025; the plan has two farmlets and answers
// the mob query from a table. The feed: 500 kg units at 85 % DM, ME 12, utilisation 80 %.
class UnitIntakeTest : public ::testing::Test {
protected:
  UnitIntakeTest() {
    FFarm.GetCalendar().GetRun().SetStart1Code(202507);
    FPlan.Farmlets->GetList().AddItem();
    FNuts = &FFarm.GetFeeds().AddFeed("Nuts", fcBought, "bags", 500, 85, 12, 80, 85, 50, 0, 0, 0, 0, 0, 1);
    // One bale is 200 * 0.80 = 160 kg DM at 9 MJ, half of it utilised, so its ratios differ
    // clearly from those of the nuts.
    FHay = &FFarm.GetFeeds().AddFeed("Hay", fcConserved, "bales", 200, 80, 9, 50, 85, 50, 0, 0, 0, 0, 0, 0);
  }

  TUnitIntake& Unit(int AUnit) { return FPlan.Farmlets->GetUnit(AUnit)->GetIntake(); }
  // Each call adds a new entry, even for a feed the farmlet already has.
  TUnitFeed& Feed(int AUnit, TFeed* AFeed) {
    TUnitFeed& feed = Unit(AUnit).AddFeed();
    feed.SetFeed(AFeed);
    return feed;
  }

  // Members are built in this order and destroyed in reverse: the clock exists before the farm,
  // and the farm before the plan that takes its address.
  TFakeClock FClock{46000.5};
  TFarm FFarm{nullptr};
  TFakeUnitMobPlan FPlan{&FFarm};
  TFeed* FNuts = nullptr;
  TFeed* FHay = nullptr;
};

}  // namespace

TEST_F(UnitIntakeTest, AmountsSpreadOverTheirPartAndConvertToDryMatter) {
  TUnitSubFeed& field = Feed(0, FNuts).GetField();
  field.SetUnitsFed(202508, 3, 3);  // 21-31 August: 11 days
  EXPECT_FLOAT_EQ(field.GetAmountFed().GetValueAt(D(2025, 8, 25)), 3.0f / 11);
  EXPECT_FLOAT_EQ(field.GetUnitsFed(202508, 3), 3);
  EXPECT_EQ(field.GetUnitsFed(202508, 2), 0);

  field.SetUnitsFed(202509, 1, 2);
  // Two units of 500 kg at 85 % are 850 kg DM, and 80 % of that is 680. The setters divide back by
  // the same factors, so 680 utilised gives 2 units again and 425 kg DM gives 1.
  EXPECT_FLOAT_EQ(field.GetDMFed(202509, 1), 850);
  EXPECT_FLOAT_EQ(field.GetUtilDMFed(202509, 1), 680);
  field.SetUtilDMFed(202510, 1, 680);
  EXPECT_FLOAT_EQ(field.GetUnitsFed(202510, 1), 2);
  field.SetDMFed(202510, 2, 425);
  EXPECT_FLOAT_EQ(field.GetUnitsFed(202510, 2), 1);

  // Between two days: DM, ME at the feed's energy, ME eaten at its utilisation.
  EXPECT_FLOAT_EQ(field.GetDMTotalBetween(D(2025, 9, 1), D(2025, 9, 10)), 850);
  EXPECT_FLOAT_EQ(field.GetMETotalBetween(D(2025, 9, 1), D(2025, 9, 10)), 10200);
  EXPECT_FLOAT_EQ(field.GetMEEatenBetween(D(2025, 9, 1), D(2025, 9, 10)), 8160);

  // A feed of no unit size, no dry matter or no utilisation takes no amount by dry matter.
  TFeed& loose = FFarm.GetFeeds().AddFeed("Loose", fcBought, "t", 0, 85, 12, 0, 85, 50, 0, 0, 0, 0, 0, 1);
  TUnitSubFeed& none = Feed(0, &loose).GetField();
  none.SetDMFed(202509, 1, 100);
  none.SetUtilDMFed(202509, 2, 100);
  // The conversion would divide by the zero unit size or utilisation, so nothing is stored at all,
  // not even an entry of 0.
  EXPECT_EQ(none.GetAmountFed().GetCount(), 0);
  EXPECT_EQ(none.GetDMFed(202509, 1), 0);
}

TEST_F(UnitIntakeTest, QualityUtilisationAndDailyMECountTheFieldOnly) {
  TUnitIntake& intake = Unit(0);
  const int d1 = D(2025, 9, 1);
  const int d2 = D(2025, 9, 10);
  // With nothing fed there is no dry matter or energy to divide by, so fixed values stand in: 10.8
  // for quality and 1 for utilisation.
  EXPECT_EQ(intake.GetQuality(d1, d2), 10.8f);
  EXPECT_EQ(intake.GetUtilisation(d1, d2), 1);
  EXPECT_EQ(intake.GetDailyMEField(d1, d2), 0);

  Feed(0, FNuts).GetField().SetUnitsFed(202509, 1, 2);  // 850 kg DM, 10200 MJ, 8160 eaten
  TUnitFeed& hay = Feed(0, FHay);
  hay.GetField().SetUnitsFed(202509, 1, 5);  // 800 kg DM, 7200 MJ, 3600 eaten
  // The 50 bales in the shed are ten times the field's hay, so counting them would visibly shift
  // every ratio below.
  hay.GetShed().SetUnitsFed(202509, 1, 50);
  // Quality is total energy over total dry matter, (10200 + 7200) / (850 + 800), and not an
  // average of the two feeds. Utilisation is weighted by energy in the same way, and the daily
  // figure is the 11760 MJ eaten over ten days.
  EXPECT_FLOAT_EQ(intake.GetQuality(d1, d2), 17400.0f / 1650);
  EXPECT_FLOAT_EQ(intake.GetUtilisation(d1, d2), 11760.0f / 17400);
  EXPECT_FLOAT_EQ(intake.GetDailyMEField(d1, d2), 1176);
  // A range whose end comes before its start gives 0.
  EXPECT_EQ(intake.GetDailyMEField(d2, d1), 0);
  EXPECT_TRUE(intake.GetInUse(FHay));
  EXPECT_TRUE(intake.Using(FNuts));
  EXPECT_FALSE(Unit(1).GetInUse(FHay));
  EXPECT_FLOAT_EQ(hay.GetUtilisation(), 0.5f);
  EXPECT_EQ(hay.GetQuality(202509, 1), 9);
  EXPECT_EQ(hay.GetCaption(), "Hay");
  EXPECT_EQ(hay.GetColor(), FHay->GetColor());
  EXPECT_EQ(hay.GetByLocation(1), &hay.GetShed());
  EXPECT_EQ(hay.GetByLocation(2), nullptr);

  // A farmlet's feeding puts its feed in use: the farm answers from every plan's farmlets.
  EXPECT_FALSE(FNuts->GetIsInUse());  // the fake plan is not one of the farm's plans
  FFarm.GetPlan()->GetFarmlets().GetWholeFarm().GetIntake().AddFeed().SetFeed(FNuts);
  EXPECT_TRUE(FNuts->GetIsInUse());
  EXPECT_FALSE(FNuts->GetCanDelete());
  EXPECT_FALSE(FHay->GetIsInUse());
}

// Amounts are counted in units of the feed, so 2 bags can't stand as 2 bales. Field and shed are
// both emptied, but setting the same feed again must keep them.
TEST_F(UnitIntakeTest, ChangingTheFeedEmptiesTheAmounts) {
  TUnitFeed& feed = Feed(1, FNuts);
  feed.GetField().SetUnitsFed(202509, 1, 2);
  feed.GetShed().SetUnitsFed(202603, 2, 4);
  feed.SetFeed(FNuts);
  EXPECT_FLOAT_EQ(feed.GetField().GetUnitsFed(202509, 1), 2);
  feed.SetFeed(FHay);
  EXPECT_EQ(feed.GetField().GetAmountFed().GetCount(), 0);
  EXPECT_EQ(feed.GetShed().GetAmountFed().GetCount(), 0);
}

TEST_F(UnitIntakeTest, AChangeOfAnAmountTouchesTheMobsOnTheUnit) {
  TUnitFeed& feed = Feed(1, FNuts);
  // Setting up the feed may already have touched the unit, so the record is emptied to leave just
  // what the amount causes.
  FPlan.Touched.clear();
  feed.GetField().SetUnitsFed(202509, 1, 2);
  ASSERT_FALSE(FPlan.Touched.empty());
  // The number of touches is left open; the comparison asks only that each of them names unit 1.
  EXPECT_EQ(FPlan.Touched, std::vector<int>(FPlan.Touched.size(), 1));
  FPlan.Touched.clear();
  FPlan.Farmlets->GetWholeFarm().GetIntake().AddFeed().SetFeed(FHay);
  FPlan.Farmlets->GetWholeFarm().GetIntake().GetFeed(0)->GetShed().SetUnitsFed(202509, 1, 2);
  ASSERT_FALSE(FPlan.Touched.empty());
  EXPECT_EQ(FPlan.Touched.back(), -1);
}

// The first period gives 100 a day and the second 200. The five shared days hold 500 of the first,
// which joins the 2000 of the second over its ten days: 250 a day from 6 to 15 September, where
// plain adding would give 300 on the 10th. The total stays 500 + 2500 = 3000.
TEST_F(UnitIntakeTest, DemandSumsTheMobPeriodsOfTheUnitUntilTouched) {
  FPlan.Periods[0] = {{D(2025, 9, 1), D(2025, 9, 10), 1000}, {D(2025, 9, 6), D(2025, 9, 15), 2000}};
  FPlan.Periods[-1] = {{D(2025, 9, 1), D(2025, 9, 30), 9000}};
  TUnitIntake& intake = Unit(0);
  TDailySingle& demand = intake.GetDemandME();
  EXPECT_TRUE(intake.GetDemandIntact());
  EXPECT_NEAR(demand.GetTotalBetween(D(2025, 8, 1), D(2025, 10, 31)), 3000, 1e-2);
  // Overlaps merge into an even spread over the later period's days.
  EXPECT_NEAR(demand.GetValueAt(D(2025, 9, 10)), (2000 + 500) / 10.0, 1e-3);
  EXPECT_NEAR(demand.GetValueAt(D(2025, 9, 3)), 100, 1e-3);
  // The whole farm has its own periods under -1: its 9000 doesn't include the 3000 of unit 0.
  EXPECT_NEAR(FPlan.Farmlets->GetWholeFarm().GetIntake().GetDemandME().GetTotalBetween(D(2025, 9, 1), D(2025, 9, 30)),
              9000, 1e-2);

  FPlan.Periods[0].push_back({D(2025, 10, 1), D(2025, 10, 1), 50});
  EXPECT_NEAR(intake.GetDemandME().GetTotalBetween(D(2025, 8, 1), D(2025, 10, 31)), 3000, 1e-2);  // still intact
  FPlan.Farmlets->TouchDemand();
  EXPECT_FALSE(intake.GetDemandIntact());
  EXPECT_FALSE(FPlan.Farmlets->GetWholeFarm().GetIntake().GetDemandIntact());
  EXPECT_NEAR(intake.GetDemandME().GetTotalBetween(D(2025, 8, 1), D(2025, 10, 31)), 3050, 1e-2);
  // The read above made the demand intact again, so it is this touch of the farmlet alone that
  // drops it.
  FPlan.Farmlets->GetUnit(0)->Touch();
  EXPECT_FALSE(intake.GetDemandIntact());
}

TEST_F(UnitIntakeTest, FarmletFeedingRoundTripsAndTheTaggedReadDropsUnresolvedFeeds) {
  TFarmlet& unit = *FPlan.Farmlets->GetUnit(0);
  Feed(0, FHay).GetField().SetUnitsFed(202509, 1, 5);
  Feed(0, FNuts).GetShed().SetUnitsFed(202509, 2, 1);
  TMemoryStream tagged, json;
  unit.WriteStream2(tagged);
  unit.WriteJSON(json, "", "", "", "");
  // The farmlet's feeding is an array under "intake".
  const std::string text = json.AsString();
  const size_t intakeAt = text.find("\"intake\":");
  ASSERT_NE(intakeAt, std::string::npos);
  // The search starts 9 characters on, just past the quoted key and its colon, and skips white
  // space so that the layout of the JSON doesn't matter.
  const size_t valueAt = text.find_first_not_of(" \r\n", intakeAt + 9);
  ASSERT_NE(valueAt, std::string::npos);
  EXPECT_EQ(text[valueAt], '[');
  for (TMemoryStream* stream : {&tagged, &json}) {
    // The copy is added to the same plan, so its feed references are looked up in the same farm's
    // feeds.
    TFarmlet& copy = static_cast<TFarmlet&>(*FPlan.Farmlets->GetList().AddItem());
    // Writing leaves the stream at its end, so it has to be rewound before it is read.
    stream->SetPosition(0);
    if (stream == &tagged)
      copy.ReadStream2(*stream);
    else
      copy.ReadJSON(*stream);
    TUnitIntake& intake = copy.GetIntake();
    ASSERT_EQ(intake.GetCount(), 2);
    EXPECT_EQ(intake.GetFeed(0)->GetFeed(), FHay);
    EXPECT_FLOAT_EQ(intake.GetFeed(0)->GetField().GetUnitsFed(202509, 1), 5);
    EXPECT_EQ(intake.GetFeed(1)->GetFeed(), FNuts);
    EXPECT_FLOAT_EQ(intake.GetFeed(1)->GetShed().GetUnitsFed(202509, 2), 1);
  }

  // A reference past the end of the farm's feeds resolves to none: the tagged reader drops that feeding.
  TMemoryStream stale;
  // Written while both feeds still exist, so the stream holds references that the deletions below
  // leave without a target.
  unit.WriteStream2(stale);
  // The higher index goes first, because deleting item 0 would move the other feed down and leave
  // index 1 past the end.
  FFarm.GetFeeds().DeleteItem(1);
  FFarm.GetFeeds().DeleteItem(0);
  stale.SetPosition(0);
  TFarmlet& reread = static_cast<TFarmlet&>(*FPlan.Farmlets->GetList().AddItem());
  reread.ReadStream2(stale);
  EXPECT_EQ(reread.GetIntake().GetCount(), 0);
}
