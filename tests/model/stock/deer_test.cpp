/*
 * Checks what a deer mob adds to the general one: the velvet adjustment with its range, child
 * entry and undo, the age and Overseer classes, and velvet money. A subclass counts change notices
 * and swaps in a fake price source, so that notices and prices can be checked. The velvet test
 * mixes an entered, a modelled and a nulled event, then follows them through weight, cost and
 * income to the mob's totals.
 */
#include "model/stock/deer.h"

#include <gtest/gtest.h>

#include "model/events/event_list.h"
#include "model/events/mate_mate.h"
#include "model/events/mating.h"
#include "model/events/mating_list.h"
#include "model/stock/breed_object.h"
#include "model/stock/deer_mating.h"
#include "model/stock/mob_class.h"
#include "model/stock/sex_object.h"
#include "model/stock/velvet.h"
#include "support/fake_event_mob.h"
#include "support/livestock_farm.h"

namespace {

// A deer mob that counts its change notices and prices its events with a fake.
class TCountedDeer : public TDeer {
public:
  explicit TCountedDeer(TUndoObject* AParent) : TDeer(AParent) {}
  int Changes = 0;
  // Not owned; null until a test points it at a fake, which must happen before modelled velvet is
  // priced.
  const TEventPricingQuery* Pricing = nullptr;
  void Change() override {
    // Counted first and then passed on, so the mob's own handling of a change still runs.
    ++Changes;
    TDeer::Change();
  }
  const TEventPricingQuery* GetPricing() const override { return Pricing; }
};

}  // namespace

TEST(Deer, StartsAsNonBreedingHindsWithTheVelvetAsModelled) {
  TSpeciesFarm farm;
  auto deer = farm.NewMob<TDeer>();
  EXPECT_FALSE(deer->GetMobClass().GetIsBreeding());
  EXPECT_FLOAT_EQ(deer->GetAdjustVelvet(), 1);
}

TEST(Deer, AVelvetAdjustmentOutsideZeroToTwoIsRefusedAndTheChildUndoes) {
  TSpeciesFarm farm;
  auto deer = farm.NewMob<TCountedDeer>();
  // Building the mob may already have sent notices, so only the growth from here on counts.
  const int before = deer->Changes;
  deer->SetAdjustVelvet(2.5f);
  EXPECT_FLOAT_EQ(deer->GetAdjustVelvet(), 1);
  // A refused value still sends a notice, although the adjustment stays at 1.
  EXPECT_GT(deer->Changes, before);
  // The adjustment is the one child added after the base mob's, so its index is kChildCount, and
  // the next index gives null.
  ASSERT_EQ(deer->GetChildCount(), TMob::kChildCount + 1);
  EXPECT_EQ(deer->GetChildName(TMob::kChildCount), "AdjustVelvet");
  EXPECT_EQ(deer->GetChildID(TMob::kChildCount), 29);
  EXPECT_EQ(deer->GetChildByID(29), deer->GetChild(TMob::kChildCount));
  EXPECT_EQ(deer->GetChild(TMob::kChildCount + 1), nullptr);

  deer->SaveSnapshot();
  // Time has to move on so that the change is stamped later than the snapshot; Undo is then given
  // that time.
  farm.Clock.AdvanceSeconds(1);
  const double changed = farm.Clock.Now();
  // The top of the range is itself accepted.
  deer->SetAdjustVelvet(2);
  EXPECT_FLOAT_EQ(deer->GetAdjustVelvet(), 2);
  deer->Undo(changed);
  EXPECT_FLOAT_EQ(deer->GetAdjustVelvet(), 1);
}

TEST(Deer, AgeClassesTurnInMarchAndOverseerClassesBySex) {
  TSpeciesFarm farm;
  auto deer = farm.NewMob<TDeer>();
  deer->SetMixedAge(false);
  // Months from October: 202012 is the third (October to February), 202103 the sixth (March to September).
  // StartAge is the age in July 2020: five months older in December, eight in March.
  const struct {
    // In December the classes turn at 16 and 28 months, in March at 7 and 19. A start age of 11 is
    // 16 months in December, so class 2, but 19 in March, so class 3.
    int StartAge;
    int Code;
    int Class;
  } kAges[] = {{-2, 202012, 1}, {-1, 202012, 1}, {10, 202012, 1}, {11, 202012, 2}, {22, 202012, 2},
               {23, 202012, 3}, {-2, 202103, 1}, {-1, 202103, 2}, {10, 202103, 2}, {11, 202103, 3}};
  for (const auto& c : kAges) {
    SCOPED_TRACE(testing::Message() << c.StartAge << " months, " << c.Code);
    deer->SetStartAge(c.StartAge);
    EXPECT_EQ(deer->GetAgeClass(c.Code), c.Class);
  }
  // Age 0 gives class 4 for hinds and stags alike, and a sex that is not a deer's gives 0.
  const struct {
    TSexType Sex;
    bool Mated;
    int Age;
    int Class;
  } kClasses[] = {{sxHind, true, 30, 1},  {sxHind, false, 30, 3},      {sxHind, false, 0, 4},
                  {sxHind, true, 60, 0},  {sxStag, false, 30, 7},      {sxStag, false, 3, 6},
                  {sxMixedDeer, false, 10, 8}, {sxStag, false, 0, 4}, {sxHeifer, false, 30, 0}};
  for (const auto& c : kClasses) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.Sex) << (c.Mated ? " mated, " : ", ") << c.Age);
    EXPECT_EQ(TSpeciesFarm::OverseerClassAs(*deer, c.Sex, c.Mated, c.Age), c.Class);
  }
  deer->GetMobClass().GetSex().SetSex(sxStag);
  // A mixed-age mob counts as old: it lands in the grown stags' class 7 and the top age class 3,
  // whatever its start age.
  deer->SetMixedAge(true);
  EXPECT_EQ(deer->GetOverseerClass(), 7);
  EXPECT_EQ(deer->GetAgeClass(202012), 3);
}

TEST(Deer, VelvetEventsAddTheirCostAndIncomeToTheMobsMoney) {
  TSpeciesFarm farm;
  auto deer = farm.NewMob<TCountedDeer>();
  TFakeEventPricing pricing;
  deer->Pricing = &pricing;
  deer->GetMobClass().GetSex().SetSex(sxStag);
  TEventList& events = deer->GetEvents();
  // Every figure is entered: 40 head at 2 kg is 80 kg, sold at 120 for 9600, and costs 40 * 5 =
  // 200.
  auto* entered = static_cast<TVelvet*>(events.AddEvent(&TVelvet::ClassInfo()));
  entered->SetEventDate(EncodeDate(2020, 11, 10));
  entered->SetActualNumberVelveted(40);
  entered->SetActualVelvetWeight(2);
  entered->SetActualPricePerKg(120);
  entered->SetActualCostPerHead(5);
  // No actual figures are set, so the modelled head and live weight are used with the fake's
  // prices: 10 * 2.354 = 23.54 kg at 200 is 4708, and the cost is 10 * 7 = 70.
  auto* modelled = static_cast<TVelvet*>(events.AddEvent(&TVelvet::ClassInfo()));
  modelled->SetEventDate(EncodeDate(2020, 12, 1));
  modelled->ModelNumberVelveted = 10;
  modelled->LiveWt = 200;
  // Its large figures would show at once if a nulled event were counted: the head would be 149 and
  // not 50.
  auto* skipped = static_cast<TVelvet*>(events.AddEvent(&TVelvet::ClassInfo()));
  skipped->SetEventDate(EncodeDate(2020, 12, 20));
  skipped->SetActualNumberVelveted(99);
  skipped->SetActualCostPerHead(99);
  skipped->SetIsNull(true);
  events.RefreshSets();

  // A mixed-age mob: 2.354 kg per head at 200 kg, priced as the oldest stags.
  const double model = 10 * 2.354;
  EXPECT_NEAR(deer->GetVelvetWeight(), 80 + model, 1e-3);
  EXPECT_NEAR(deer->GetTotalVelvet(), 80 + model, 1e-3);
  EXPECT_NEAR(deer->GetVelvetingCost(), 200 + 10 * 7, 1e-3);
  EXPECT_NEAR(deer->GetVelvetIncome(), 80 * 120 + model * 200, 1e-2);
  EXPECT_EQ(deer->GetNumberVelveted(), 50);
  // The qualified call gets the general mob's expenses without the deer's share, so the difference
  // must be the velvet cost, 200 + 70.
  EXPECT_NEAR(deer->GetExpenses(), deer->TMob::GetExpenses() + 270, 1e-2);
  EXPECT_NEAR(deer->GetIncome(), deer->TMob::GetIncome() + 80 * 120 + model * 200, 1e-2);
  // The fake keeps its last query: the modelled event asks with the mixed-age 999 months and its
  // own month, December 2020.
  EXPECT_EQ(pricing.LastVelvetAge, 999);
  EXPECT_EQ(pricing.LastVelvetCode, 202012);
}
