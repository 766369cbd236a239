/*
 * Checks velveting events and the older velvet record, which share one yield model: 0.048 kg per
 * month of age, plus 0.005 kg for each kg of live weight above or below the expected weight once
 * past 20 months. Events are made inside an event list whose fake mob supplies age, mixed-age
 * state and prices. Values the farmer entered take precedence over modelled ones in the best
 * values, and totals and averages build on those. The last test drives the old record directly,
 * without a list.
 */
#include "model/stock/velvet.h"

#include <gtest/gtest.h>

#include "common/persist/memory_stream.h"
#include "model/events/event_list.h"
#include "model/stock/deer.h"
#include "model/stock/old_velvet.h"
#include "support/event_fixture.h"
#include "support/event_list_copy.h"
#include "support/fake_event_mob.h"
#include "support/livestock_farm.h"

namespace {

// The cast relies on the list making an object of the class that was passed in. The reference is
// used only while the fixture lives.
TVelvet& AddVelvet(TEventFixture& AFixture, double ADate = EncodeDate(2023, 11, 1)) {
  auto& velvet = static_cast<TVelvet&>(*AFixture.Events().AddEvent(&TVelvet::ClassInfo()));
  velvet.SetEventDate(ADate);
  return velvet;
}

}  // namespace

TEST(Velvet, ModelYieldByAgeAndLiveWeight) {
  TEventFixture f;
  TVelvet& velvet = AddVelvet(f);
  const struct {
    const char* Name;
    bool MixedAge;
    int Age;
    float LiveWt;
    double Yield;
  } kCases[] = {{"mixed-age stags of 200 kg", true, 0, 200, 48 * 0.048 + 10 * 0.005},
                {"15 months, heavy", false, 15, 300, 0.72},
                {"15 months, light", false, 15, 10, 0.72},
                {"20 months: no weight term yet", false, 20, 0, 0.96},
                {"30 months, lighter than its age", false, 30, 120, 1.44 + (120 - 140.4) * 0.005},
                {"a weight term below nothing", true, 0, -400, 0}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Name);
    f.Mob->MixedAge = c.MixedAge;
    f.Mob->Age = c.Age;
    velvet.LiveWt = c.LiveWt;
    EXPECT_NEAR(velvet.GetModelVelvetWeight(), c.Yield, 1e-5);
  }

  // A deer mob scales it by its velvet adjustment.
  TSpeciesFarm farm;
  auto deer = farm.NewMob<TDeer>();
  auto& own = static_cast<TVelvet&>(*deer->GetEvents().AddEvent(&TVelvet::ClassInfo()));
  own.SetEventDate(EncodeDate(2020, 11, 1));
  own.LiveWt = 200;
  deer->SetAdjustVelvet(0.5f);
  // The new mob is expected to count as mixed age, so 200 kg gives the same 2.354 as above before
  // the 0.5 is applied.
  EXPECT_NEAR(own.GetModelVelvetWeight(), 2.354 / 2, 1e-5);
}

TEST(Velvet, BestValuesTotalsAndTheWeightRemoved) {
  TEventFixture f;
  f.Mob->MixedAge = true;
  TVelvet& velvet = AddVelvet(f);
  velvet.LiveWt = 200;
  velvet.ModelNumberVelveted = 40;
  // Nothing has been entered yet, so the number, the caption and the average all come from the
  // model.
  EXPECT_EQ(velvet.GetBestNumberVelveted(), 40);
  EXPECT_EQ(velvet.GetCaption(), "Velvet 40");
  EXPECT_EQ(velvet.GetDescription(), "Velveting");
  EXPECT_EQ(velvet.GetEventType(), etVelvet);
  EXPECT_EQ(velvet.GetSortOrder(), 50);
  EXPECT_NEAR(velvet.GetAvgVelvetRemoved(), 2.354, 1e-5);
  EXPECT_NEAR(velvet.GetTotalVelvetModel(), 40 * 2.354, 1e-4);
  velvet.SetActualNumberVelveted(30);
  velvet.SetActualVelvetWeight(2);
  EXPECT_EQ(velvet.GetCaption(), "Velvet 30");
  // The weight removed is spread over all 40 animals, not just the 30 velveted: 60 kg / 40 = 1.5
  // kg.
  EXPECT_NEAR(velvet.GetAvgVelvetRemoved(), 2.0 * 30 / 40, 1e-6);
  EXPECT_NEAR(velvet.GetTotalVelvet(), 60, 1e-5);
  EXPECT_NEAR(velvet.GetTotalVelvetModel(), 40 * 2.354, 1e-4);  // the model's, whatever was entered
  velvet.SetActualNumberVelveted(50);
  // The average caps the number at 40, but the totals below do not: 50 animals at 2 kg are priced
  // as 100 kg.
  EXPECT_NEAR(velvet.GetAvgVelvetRemoved(), 2, 1e-6);  // no more than the mob holds

  // Prices from the mob's pricing query, the farmer's where given.
  TFakeEventPricing pricing;
  f.Mob->Pricing = &pricing;
  EXPECT_FLOAT_EQ(velvet.GetBestPricePerKg(), 200);
  EXPECT_FLOAT_EQ(velvet.GetBestCostPerHead(), 7);
  EXPECT_NEAR(velvet.GetTotalPrice(), 100 * 200, 1e-3);
  EXPECT_NEAR(velvet.GetTotalCost(), 50 * 7, 1e-3);
  // This is per velveted animal, 2 kg at 200, and so does not depend on how many were velveted.
  EXPECT_NEAR(velvet.GetPricePerHead(), 2 * 200, 1e-3);
  velvet.SetActualPricePerKg(90);
  velvet.SetActualCostPerHead(4);
  EXPECT_NEAR(velvet.GetTotalPrice(), 100 * 90, 1e-3);
  EXPECT_NEAR(velvet.GetTotalCost(), 50 * 4, 1e-3);
  velvet.ModelNumberVelveted = 0;
  // With no animals the average is 0 instead of a division by zero.
  EXPECT_EQ(velvet.GetAvgVelvetRemoved(), 0);
}

TEST(Velvet, AnOldFilesMultiplierBecomesAnEnteredWeightOnce) {
  TEventFixture f;
  f.Mob->MixedAge = true;
  TVelvet& velvet = AddVelvet(f);
  velvet.LiveWt = 200;
  velvet.Adjust = 1.2f;
  // Turns the multiplier into an entered weight, 2.354 * 1.2 = 2.8248 kg, and sets it to 0 so that
  // it cannot be applied again.
  velvet.AdjustYield();
  EXPECT_NEAR(velvet.GetActualVelvetWeight(), 2.354 * 1.2, 1e-5);
  EXPECT_EQ(velvet.Adjust, 0);
  // A heavier animal would model a larger yield; the second call must leave the first result
  // alone.
  velvet.LiveWt = 300;
  velvet.AdjustYield();
  EXPECT_NEAR(velvet.GetActualVelvetWeight(), 2.354 * 1.2, 1e-5);

  // Nothing to do for a multiplier of 1, or over an entered weight.
  for (const float adjust : {1.0f, 1.5f}) {
    TVelvet& other = AddVelvet(f);
    if (adjust != 1) other.SetActualVelvetWeight(3);
    other.Adjust = adjust;
    other.AdjustYield();
    EXPECT_EQ(other.GetActualVelvetWeight(), adjust == 1 ? 0 : 3);
    // When there is nothing to convert the multiplier keeps its value; only a conversion clears
    // it.
    EXPECT_EQ(other.Adjust, adjust);
  }
}

TEST(Velvet, ChildrenAndStoredFormsInsideAnEventList) {
  TEventFixture f;
  TVelvet& velvet = AddVelvet(f);
  // The qualified call asks the base class for its own count, so the four velvet children are
  // checked by their place after it, however many come first.
  const int base = velvet.TMobEvent::GetChildCount();
  ASSERT_EQ(velvet.GetChildCount(), base + 4);
  const char* const kNames[] = {"ActualVelvetWeight", "ActualNumberVelveted", "ActualPricePerKg",
                                "ActualCostPerHead"};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(kNames[i]);
    EXPECT_EQ(velvet.GetChildName(base + i), kNames[i]);
    // Children are also found by number, 12 to 15 in this order, and both ways must reach the same
    // object.
    EXPECT_EQ(velvet.GetChildID(base + i), 12 + i);
    EXPECT_EQ(velvet.GetChildByID(12 + i), velvet.GetChild(base + i));
  }
  velvet.SetActualVelvetWeight(2.5f);
  velvet.SetActualNumberVelveted(35);
  velvet.SetActualPricePerKg(140);
  velvet.SetActualCostPerHead(6.5f);
  velvet.SetComment("Spiker velvet");
  for (int form = 0; form < 3; ++form) {
    SCOPED_TRACE(form);
    TEventFixture g;
    CopyEventListThroughForm(f.Events(), g.Events(), form);
    ASSERT_EQ(g.Events().GetCount(), 1);
    // The cast below is valid only if the list rebuilt the right class, so a wrong one ends the
    // test here.
    ASSERT_TRUE(g.Events().GetEvent(0)->InheritsFrom(TVelvet::ClassInfo()));
    const auto& read = static_cast<const TVelvet&>(*g.Events().GetEvent(0));
    EXPECT_EQ(read.GetEventDate(), EncodeDate(2023, 11, 1));
    EXPECT_FLOAT_EQ(read.GetActualVelvetWeight(), 2.5f);
    EXPECT_EQ(read.GetActualNumberVelveted(), 35);
    EXPECT_FLOAT_EQ(read.GetActualPricePerKg(), 140);
    EXPECT_FLOAT_EQ(read.GetActualCostPerHead(), 6.5f);
    EXPECT_EQ(read.GetComment(), "Spiker velvet");
  }
  // The type number must lead back to this class.
  EXPECT_EQ(TEventList::GetEventClass(etVelvet), &TVelvet::ClassInfo());
}

// The legacy velvet record's yield: by age alone up to 20 months, then with the weight above the expected one; 0 for
// a record that does not exist.
TEST(OldVelvet, YieldByAgeAndLiveWeightAndTheHalfMonthBefore) {
  TOldVelvet velvet(nullptr);
  velvet.SetNumberVelveted(40);
  velvet.CalculateYield(250, 30, false);
  // Without a record the getter reads 0, but the 40 is kept: the totals below use it once the
  // record exists, without setting it again.
  EXPECT_EQ(velvet.GetNumberVelveted(), 0) << "no record";
  EXPECT_EQ(velvet.GetYieldPerHead(), 0);
  EXPECT_EQ(velvet.GetYieldTotal(), 0);
  velvet.SetExists(true);
  const struct {
    const char* Name;
    float LiveWt;
    int Age;
    bool MixedAge;
    float Adjust;
    // The adjustment multiplies the sum after the weight term: for mixed age, 2.304 + (170 - 190)
    // * 0.005 = 2.204, times 1.5 = 3.306. A negative age gives -0.24, which is raised to 0.
    float Want;  // kg a head
  } kCases[] = {
      {"a yearling: age alone", 300, 14, false, 1, 14 * 0.048f},
      {"at 20 months: age alone still", 300, 20, false, 1, 20 * 0.048f},
      {"30 months, above the expected 140.4 kg", 250, 30, false, 1, 1.44f + (250 - 140.4f) * 0.005f},
      {"mixed age: 48 months against 190 kg", 170, 7, true, 1.5f, 1.5f * (2.304f - 0.1f)},
      {"never below 0", 100, -5, false, 1, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Name);
    velvet.SetAdjustVelvet(c.Adjust);
    velvet.CalculateYield(c.LiveWt, c.Age, c.MixedAge);
    EXPECT_NEAR(velvet.GetYieldPerHead(), c.Want, 1e-5);
    EXPECT_NEAR(velvet.GetYieldTotal(), 40 * c.Want, 1e-4);
  }
  const struct {
    int32_t Date, Before;
  } kHalfMonths[] = {{1, 24}, {2, 1}, {24, 23}};
  for (const auto& c : kHalfMonths) {
    velvet.SetVelvetDate(c.Date);
    EXPECT_EQ(velvet.PreVelvetHm(), c.Before) << c.Date;
  }
}
