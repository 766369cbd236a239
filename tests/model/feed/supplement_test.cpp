/*
 * Checks how the stock of a supplement is kept through a run of 36 periods, three parts a month
 * from July 2023, so index 0 is July part 1 and index 3 is August part 1. Amounts enter through
 * the setters of TSupplement or from mob diets, farmlet feeding and crops, and are read back per
 * part, per day or through the period list. Each period opens with what the one before it closed
 * with, except for the calf milk feed, which restarts every month. Derived figures are cached, so
 * several tests check when a change reaches the next read. Part 0 in a call means the whole month,
 * or the run's opening when the opening stock is set.
 */
#include "model/feed/supplement.h"

#include <gtest/gtest.h>

#include "common/series/daily_single.h"
#include "common/series/missing_single.h"
#include "model/core/farmlet.h"
#include "model/core/farmlet_data.h"
#include "model/feed/crop.h"
#include "model/feed/crop_list.h"
#include "model/feed/diet_item.h"
#include "model/feed/diet_sub_item.h"
#include "model/feed/mob_intake.h"
#include "model/feed/unit_feed.h"
#include "model/feed/unit_intake.h"
#include "model/feed/unit_sub_feed.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_list.h"
#include "support/period_builder.h"
#include "support/supp_scene.h"

namespace {

// Googletest builds a new fixture for each test, so stock, feeds and notices left by one test
// can't reach another.
class SupplementTest : public ::testing::Test {
protected:
  TSuppScene S;

  // Opening on hand AOpen and AFed units fed to the farm in each of the first three parts of July 2023.
  TSupplement& FedThreeParts(TFeed* AFeed, float AOpen, float AFed) {
    TSupplement& supp = S.Supp(AFeed);
    supp.SetOpenOnHand(AOpen);
    // The false flag means the amount is as fed out; true would mean the utilised share, after the
    // feed's losses.
    for (int part = 1; part <= 3; ++part) supp.SetFedToFarm(202307, part, false, AFed);
    return supp;
  }
};

}  // namespace

// With 10 on hand and 4 fed per part the stock runs 10, 6, 2 and then -2. Parts 3 and 4 feed
// nothing, yet still report a deficit of 2, because the deficit follows the negative balance and
// not just that part's feeding.
TEST_F(SupplementTest, AShortfallIsCarriedAsNegativeStockUntilReplenished) {
  TSupplement& hay = FedThreeParts(S.Hay, 10, 4);
  const struct {
    int index;
    float open, deficit, close;
  } kParts[] = {{0, 10, 0, 6}, {1, 6, 0, 2}, {2, 2, 2, -2}, {3, -2, 2, -2}, {4, -2, 2, -2}};
  for (const auto& c : kParts) {
    SCOPED_TRACE(c.index);
    const TSuppPeriod& p = S.Period(hay, c.index);
    // A part of 11 days spreads 4 units as 4/11 a day: the sums come back within single-precision rounding.
    EXPECT_NEAR(p.GetOpen(), c.open, 1e-5);
    EXPECT_NEAR(p.GetDeficit(), c.deficit, 1e-5);
    EXPECT_NEAR(p.GetClose(), c.close, 1e-5);
    EXPECT_EQ(p.GetSold(), 0);
  }
  // A purchase in August part 1 pays the carried shortfall back.
  hay.SetBought(202308, 1, 5);
  // The opening stays at -2, since the purchase belongs to this part and not to the one before: -2
  // + 5 closes at 3 and leaves no deficit.
  EXPECT_NEAR(S.Period(hay, 3).GetOpen(), -2, 1e-5);
  EXPECT_EQ(S.Period(hay, 3).GetDeficit(), 0);
  EXPECT_NEAR(S.Period(hay, 3).GetClose(), 3, 1e-5);
}

// The third part opens with 2 and feeds 4. The missing 2 is still reported as a deficit, but it is
// also counted as bought, so the part closes at 0 and the next one starts clear instead of at -2.
TEST_F(SupplementTest, WithAutoBuyTheShortfallIsBoughtAndNotCarried) {
  S.Hay->SetAutoBuy(true);
  TSupplement& hay = FedThreeParts(S.Hay, 10, 4);
  EXPECT_NEAR(S.Period(hay, 2).GetDeficit(), 2, 1e-5);
  EXPECT_NEAR(S.Period(hay, 2).GetBoughtInclAuto(), 2, 1e-5);
  EXPECT_FLOAT_EQ(S.Period(hay, 2).GetClose(), 0);
  EXPECT_FLOAT_EQ(S.Period(hay, 3).GetOpen(), 0);
  EXPECT_FLOAT_EQ(S.Period(hay, 3).GetDeficit(), 0);
}

// Feeding comes before selling: of the 2 on hand 1 is fed, which leaves 1 to sell out of the 3
// asked for. The entered sale itself is lowered to 1, so the stored series and the period agree.
TEST_F(SupplementTest, SalesAreCutToWhatIsOnHandAndStoredCutWithoutANotice) {
  TSupplement& hay = S.Supp(S.Hay);
  hay.SetOpenOnHand(2);
  hay.SetFedToFarm(202307, 1, false, 1);
  hay.SetSold(202307, 1, 3);
  // The result is dropped on purpose: this takes up any notice raised by the entries above, so
  // that the later check covers just the cutting of the sale.
  S.PlanNotified();
  const TSuppPeriod& p = S.Period(hay, 0);
  EXPECT_FLOAT_EQ(p.GetSold(), 1);
  EXPECT_EQ(p.GetDeficit(), 0);
  EXPECT_EQ(p.GetClose(), 0);
  EXPECT_FLOAT_EQ(hay.GetSold(202307, 1), 1);
  EXPECT_FLOAT_EQ(hay.GetSoldSeries().GetValueAt(D(2023, 7, 10)), 1);  // on the part's last day
  EXPECT_FALSE(S.PlanNotified());
  // Storing the lowered sale must not mark the periods stale again, or reading them would call for
  // another refill.
  EXPECT_TRUE(hay.GetPeriods().GetIntact());
}

// July closes at 5 - 1 = 4, but August opens at 0 and not at 4. The 3 fed in August are therefore
// all deficit, and the next part opens at 0 and not at -3.
TEST_F(SupplementTest, ColostrumStartsEachMonthEmptyAndNeverCarriesADeficit) {
  TFeed& milk = S.Farm.GetFeeds().AddFeed("Colostrum/Milk", fcCalfFeed, "litres", 1, 12, 16, 100, 90, 0, 0, 1, 0, 0,
                                          0, 0);
  TSupplement& supp = S.Supp(&milk);
  ASSERT_EQ(supp.GetName(), "Colostrum/Milk");
  supp.SetOpenOnHand(5);
  supp.SetFedToFarm(202307, 1, false, 1);
  supp.SetFedToFarm(202308, 1, false, 3);
  EXPECT_FLOAT_EQ(S.Period(supp, 2).GetClose(), 4);
  EXPECT_EQ(S.Period(supp, 3).GetOpen(), 0);
  EXPECT_FLOAT_EQ(S.Period(supp, 3).GetDeficit(), 3);
  EXPECT_EQ(S.Period(supp, 3).GetClose(), 0);
  EXPECT_EQ(S.Period(supp, 4).GetOpen(), 0);
}

TEST_F(SupplementTest, MobFeedingTakesTheRemovedEnergyOfTheDietsInFeedUnits) {
  TTestMob& mob = S.Mobs->AddMob();
  TDietItem& hay = mob.GetIntake().AddDietItem();
  hay.SetFeed(S.Hay);
  hay.GetField().SetMEEaten(202307, 1, 24);
  mob.GetIntake().AddDietItem();  // no feed: passed over
  // The 100 is the head count: 0.00588 bales times 100 head times 10 days gives the 5.882 expected
  // below, or 0.5882 on each day.
  S.Mobs->FillPeriods(mob, {{202307, 1, 100, 0, 150, 24}});
  TSupplement& supp = S.Supp(S.Hay);
  // 24 MJ eaten at 80 % utilisation is 30 MJ removed: 2.5 kg DM of 425 kg a bale, 0.00588 bales a head a day.
  EXPECT_NEAR(supp.GetFedToMobs(202307, 1, false), 5.882, 0.001);
  EXPECT_NEAR(supp.GetFedToMobsSeries().GetValueAt(D(2023, 7, 4)), 0.5882, 0.0001);
  // The true flag asks for the utilised share: 80 % of 5.882 is 4.706.
  EXPECT_NEAR(supp.GetFedToMobs(202307, 1, true), 4.706, 0.001);
  EXPECT_EQ(supp.GetFedToMobs(202307, 2, false), 0);
  // The diet item without a feed must not create a supplement of its own.
  EXPECT_EQ(S.Supps().GetCount(), 1);
  EXPECT_NEAR(S.Period(supp, 0).GetFedToMobs(), 5.882, 0.001);
  EXPECT_TRUE(supp.GetInUseByMobs());

  // Not rebuilt until the mob feeding is touched.
  hay.GetField().SetMEEaten(202307, 1, 48);
  S.Mobs->FillPeriods(mob, {{202307, 1, 100, 0, 150, 48}});
  EXPECT_NEAR(supp.GetFedToMobs(202307, 1, false), 5.882, 0.001);
  S.Supps().TouchMobFeeding();
  EXPECT_NEAR(supp.GetFedToMobs(202307, 1, false), 11.765, 0.001);
}

TEST_F(SupplementTest, UnitFeedingSpreadsFieldAndShedUnitsOverThePart) {
  TUnitIntake& intake = S.Plan().GetFarmlets().GetUnit(0)->GetIntake();
  TUnitFeed& feed = intake.AddFeed();
  feed.SetFeed(S.Barley);
  feed.GetField().SetUnitsFed(202307, 2, 6);
  feed.GetShed().SetUnitsFed(202307, 2, 4);
  intake.AddFeed();  // no feed: passed over
  TSupplement& barley = S.Supp(S.Barley);
  // Field and shed are added, 6 + 4 = 10, and part 2 has ten days, so each day carries 1. Asking
  // for part 0 gives the same 10 because the rest of July has no feeding.
  EXPECT_FLOAT_EQ(barley.GetFedToUnits(202307, 2, false), 10);
  EXPECT_FLOAT_EQ(barley.GetFedToUnitsSeries().GetValueAt(D(2023, 7, 15)), 1);
  EXPECT_FLOAT_EQ(barley.GetFedToUnits(202307, 0, false), 10);
  EXPECT_EQ(S.Supps().GetCount(), 1);
}

// A production cost is booked at the crop's first date, a regrassing cost at its second and the
// yield at its feeding date. Costs dated outside the run move to its first or last period, while a
// yield fed before the run is left out.
TEST_F(SupplementTest, CropsBookYieldAndCostsToTheirPeriods) {
  // AddItem returns a base type, so these casts hold only while the lists create pastoral blocks
  // and crops.
  auto& block = static_cast<TPastoralBlock&>(*S.Plan().GetPastoralBlocks().AddItem());
  block.SetArea(100);
  auto& crop = *static_cast<TCrop*>(block.GetCrops().AddItem());
  crop.SetFeed(S.Kale);
  crop.SetDate1(D(2023, 5, 1));  // before the run
  crop.SetDate2(D(2024, 8, 31));  // after it
  crop.SetArea(10);
  crop.SetRawYieldPerHa(8);
  crop.GetProductionCostActual().SetValue(3000);
  crop.GetRegrassingCostActual().SetValue(1200);
  auto& inside = *static_cast<TCrop*>(block.GetCrops().AddItem());
  inside.SetFeed(S.Kale);
  inside.SetDate1(D(2023, 10, 5));
  inside.SetDate2(D(2024, 2, 12));
  inside.SetArea(5);
  inside.SetRawYieldPerHa(4);
  inside.GetProductionCostActual().SetValue(500);
  inside.GetRegrassingCostActual().SetValue(200);
  TSupplement& kale = S.Supp(S.Kale);
  TSuppPeriodList& periods = kale.GetPeriods();
  EXPECT_FLOAT_EQ(periods.GetPeriod(0)->GetProdCost(), 3000);
  EXPECT_FLOAT_EQ(periods.GetPeriod(35)->GetRegrassingCost(), 1200);
  EXPECT_FLOAT_EQ(periods.GetByDate(D(2023, 10, 5))->GetProdCost(), 500);
  EXPECT_FLOAT_EQ(periods.GetByDate(D(2024, 2, 12))->GetRegrassingCost(), 200);
  // The yield is area times yield per hectare: 5 * 4 = 20 here, and 5 * 6 = 30 after the change
  // below.
  EXPECT_FLOAT_EQ(periods.GetByDate(inside.GetFeedingDate())->GetProduced(), 20);
  EXPECT_FLOAT_EQ(periods.GetAll().GetProduced(), 20);  // the first crop is fed before the run
  EXPECT_FLOAT_EQ(periods.GetAll().GetProdCost(), 3500);

  // A crop's change makes the periods stale; the next read refills them.
  inside.SetRawYieldPerHa(6);
  EXPECT_FALSE(periods.GetIntact());
  EXPECT_FLOAT_EQ(periods.GetAll().GetProduced(), 30);
}

// A lowered total is taken from the latest sales backwards, and a raised total of purchases goes
// into the first part of the range.
TEST_F(SupplementTest, TotalsOverTheDisplayRangeSpreadTheDifference) {
  TSupplement& hay = S.Supp(S.Hay);
  // The large opening stock covers all sales, so none is cut for lack of stock and the changes
  // below come from the totals alone.
  hay.SetOpenOnHand(100);
  hay.SetSold(202312, 3, 4);
  hay.SetSold(202406, 3, 3);
  // The sales add up to 7. A total of 5 takes 2 from June, leaving 1; a total of 2 then takes that
  // 1 and another 2 from December.
  hay.SetTotalSold(5);
  EXPECT_FLOAT_EQ(hay.GetSold(202406, 3), 1);  // the end of the range gives first
  EXPECT_FLOAT_EQ(hay.GetSold(202312, 3), 4);
  hay.SetTotalSold(2);
  EXPECT_EQ(hay.GetSold(202406, 3), 0);
  EXPECT_FLOAT_EQ(hay.GetSold(202312, 3), 2);

  hay.SetBought(202403, 2, 7);
  hay.SetTotalBought(10);
  EXPECT_FLOAT_EQ(hay.GetBought(202307, 1), 3);  // the whole difference in the first ten days
  EXPECT_FLOAT_EQ(hay.GetTotalBought(), 10);
  // A purchase lies whole on the first day of its part, not spread as 0.3 a day; a sale lies on
  // the last day.
  EXPECT_FLOAT_EQ(hay.GetBoughtSeries().GetValueAt(D(2023, 7, 1)), 3);
}

// The opening of a part is a result, so setting it has to change the trading of the part before. A
// rise first cancels sales and then adds purchases, and a fall does the reverse, so the two aren't
// raised against each other.
TEST_F(SupplementTest, SetOpenMovesThePreviousPartsPurchasesAndSales) {
  TSupplement& hay = S.Supp(S.Hay);
  hay.SetOpenOnHand(10);
  hay.SetSold(202307, 1, 2);
  const float open = hay.GetOpen(202307, 2);
  ASSERT_FLOAT_EQ(open, 8);
  // The rise of 3 first removes the sale of 2 and then buys 1: 10 + 1 = 11.
  hay.SetOpen(202307, 2, open + 3);
  EXPECT_EQ(hay.GetSold(202307, 1), 0);
  EXPECT_FLOAT_EQ(hay.GetBought(202307, 1), 1);
  EXPECT_FLOAT_EQ(hay.GetOpen(202307, 2), 11);
  // Lower again: purchases go first, then sales rise.
  hay.SetOpen(202307, 2, 6);
  EXPECT_EQ(hay.GetBought(202307, 1), 0);
  EXPECT_FLOAT_EQ(hay.GetSold(202307, 1), 4);
  // The run's first part sets the opening on hand.
  hay.SetOpen(202307, 0, 12);
  EXPECT_FLOAT_EQ(hay.GetOpenOnHand(), 12);
  // Part 1 of a later month moves part 3 of the month before.
  hay.SetOpen(202309, 1, hay.GetOpen(202309, 1) + 2);
  EXPECT_FLOAT_EQ(hay.GetBought(202308, 3), 2);
}

// The purchases match the balance as it stood before the call. August part 2 opens at -2, buys 1
// and feeds 3, a deficit of 4, and that 4 replaces the entered 1 instead of being added to it.
TEST_F(SupplementTest, BuyToFillDeficitReplacesEachPurchaseByTheDeficit) {
  TSupplement& hay = FedThreeParts(S.Hay, 10, 4);
  hay.SetFedToFarm(202308, 2, false, 3);
  hay.SetBought(202308, 2, 1);
  hay.BuyToFillDeficit();
  EXPECT_NEAR(hay.GetBought(202307, 3), 2, 1e-5);
  EXPECT_NEAR(hay.GetBought(202308, 1), 2, 1e-5);  // the carried shortfall shows again
  EXPECT_FLOAT_EQ(hay.GetBought(202308, 2), 4);
}

TEST_F(SupplementTest, NegativeAmountsStoreNothingAndNotify) {
  TSupplement& hay = S.Supp(S.Hay);
  hay.SetOpenOnHand(4);
  hay.SetBought(202307, 1, 2);
  hay.SetSold(202307, 3, 1);
  S.PlanNotified();
  const struct {
    const char* name;
    // Lambdas without captures convert to plain function pointers, so each case can be run on the
    // same supplement.
    void (*set)(TSupplement&);
  } kCases[] = {
      {"SetBought", [](TSupplement& AS) { AS.SetBought(202307, 1, -1); }},
      {"SetSold", [](TSupplement& AS) { AS.SetSold(202307, 3, -1); }},
      {"SetOpen", [](TSupplement& AS) { AS.SetOpen(202307, 2, -1); }},
      {"SetOpenOnHand", [](TSupplement& AS) { AS.SetOpenOnHand(-1); }},
      {"TotalBought", [](TSupplement& AS) { AS.SetTotalBought(-1); }},
      {"TotalSold", [](TSupplement& AS) { AS.SetTotalSold(-1); }},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    c.set(hay);
    // Reading the notice in every pass also clears it for the next case, so each setter has to
    // raise its own.
    EXPECT_TRUE(S.PlanNotified());
    EXPECT_FLOAT_EQ(hay.GetOpenOnHand(), 4);
    EXPECT_FLOAT_EQ(hay.GetBought(202307, 1), 2);
    EXPECT_FLOAT_EQ(hay.GetSold(202307, 3), 1);
  }
  // Kept out of the table because no notice is checked here, just that the negative amount leaves
  // the part at 0.
  hay.SetFedToFarm(202307, 1, false, -5);
  EXPECT_EQ(hay.GetFedToFarm(202307, 1, false), 0);
}

TEST_F(SupplementTest, FedToFarmByStandardDMAndUtilisation) {
  TSupplement& hay = S.Supp(S.Hay);
  // 1020 kg of utilised standard DM: 11016 MJ utilised, 13770 MJ offered, 1147.5 kg DM, 2.7 bales.
  hay.SetFedToFarmStdDM(202307, 1, true, 1020);
  // Standard DM is counted at 10.8 MJ a kg, so 1020 * 10.8 = 11016. The calls below walk the same
  // chain back from the stored bales.
  EXPECT_NEAR(hay.GetFedToFarm(202307, 1, false), 2.7, 1e-4);
  EXPECT_NEAR(hay.GetFedToFarmStdDM(202307, 1, true), 1020, 0.05);
  EXPECT_NEAR(hay.GetFedToFarmDM(202307, 1, false), 1147.5, 0.05);
  EXPECT_NEAR(hay.GetFedToFarmME(202307, 1, true), 11016, 0.5);
  EXPECT_NEAR(hay.GetFedToFarmSeries().GetValueAt(D(2023, 7, 5)), 0.27, 1e-5);
}

TEST_F(SupplementTest, StateQueries) {
  TSupplement& hay = S.Supp(S.Hay);
  EXPECT_TRUE(hay.GetIsEmpty());
  EXPECT_TRUE(hay.GetIsDisplayEmpty());
  EXPECT_FALSE(hay.GetBeingFed());
  EXPECT_FALSE(hay.GetHasTrading());
  EXPECT_EQ(hay.GetPctBought(), 0);
  // A mark alone is enough to make a supplement count as not empty, even with no amounts.
  hay.SetMarked(true);
  EXPECT_FALSE(hay.GetIsEmpty());
  hay.SetMarked(false);
  hay.SetOpenOnHand(20);
  hay.SetFedToFarm(202308, 0, false, 6);
  hay.SetFedToFarm(202309, 2, false, 4);
  hay.SetBought(202309, 1, 3);
  hay.SetSold(202310, 1, 2);
  EXPECT_FALSE(hay.GetIsEmpty());
  EXPECT_TRUE(hay.GetBeingFed());
  EXPECT_FALSE(hay.GetBeingProduced());
  EXPECT_TRUE(hay.GetHasTrading());
  // The largest feeding is the 6 entered for the whole of August, against 4 in September.
  EXPECT_FLOAT_EQ(hay.GetMaxFedOut(), 6);
  EXPECT_FLOAT_EQ(hay.GetPctBought(), 1);  // bought and nothing produced: a fraction
  // Two bales of 425 kg DM at 12 MJ are turned into standard DM at 10.8 MJ a kg, about 944 kg.
  EXPECT_FLOAT_EQ(hay.GetDMSold(), static_cast<float>(2 * 425 * 12 / 10.8));
  EXPECT_EQ(S.Supp(S.Barley).GetPctBought(), 1);  // a bought feed
  hay.Clear();
  EXPECT_TRUE(hay.GetIsEmpty());
}

TEST_F(SupplementTest, NameIsTheFeedsCaptionAndOtherwiseTheStoredName) {
  TSupplement& hay = S.Supp(S.Hay);
  EXPECT_EQ(hay.GetName(), "Hay");
  S.Hay->SetName("Meadow Hay");
  EXPECT_EQ(hay.GetName(), "Meadow Hay");
  // Without a feed the name falls back to the stored one, which the renaming of the feed didn't
  // change.
  hay.SetFeed(nullptr);
  EXPECT_EQ(hay.GetName(), "Hay");
  EXPECT_EQ(hay.GetCode(), 'U');
}
