/*
 * Checks a sheep mob's own rules on top of its base mob: wool settings, age and overseer classes,
 * child objects with undo, and shearing money. Each test builds a farm and asks it for a new mob,
 * so none shares state with another. Money flows from shear events in the mob's event list into
 * its totals, with the base class's income and expenses added underneath. Where change notices or
 * prices matter, a derived mob stands in for the plain one.
 */
#include "model/stock/sheep.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/canvas/system_colors.h"
#include "common/palette.h"
#include "common/persist/undo_single.h"
#include "common/series/missing_integer.h"
#include "common/series/missing_single.h"
#include "model/events/event_list.h"
#include "model/events/mate_mate.h"
#include "model/events/mating.h"
#include "model/events/mating_list.h"
#include "model/events/old_shear.h"
#include "model/events/shear.h"
#include "model/stock/breed_object.h"
#include "model/stock/mob_class.h"
#include "model/stock/sex_object.h"
#include "model/stock/sheep_mating.h"
#include "common/draw/tree_image.h"
#include "support/bitmap_text.h"
#include "support/fake_event_mob.h"
#include "support/livestock_farm.h"

namespace {

// A sheep mob that counts its change notices and prices its events with a fake.
class TCountedSheep : public TSheep {
public:
  explicit TCountedSheep(TUndoObject* AParent) : TSheep(AParent) {}
  int Changes = 0;
  // Not owned, and null until a test points it at its fake; here only the shearing test does so.
  const TEventPricingQuery* Pricing = nullptr;
  // Counts first and then passes the notice on, so the mob still reacts as an uncounted one would.
  void Change() override {
    ++Changes;
    TSheep::Change();
  }
  const TEventPricingQuery* GetPricing() const override { return Pricing; }
};

}  // namespace

TEST(Sheep, StartsAsCrossbredWoolGrownAtOneAndAHalf) {
  TSpeciesFarm farm;
  auto sheep = farm.NewMob<TSheep>();
  EXPECT_EQ(sheep->GetWoolType(), wtCrossBred);
  EXPECT_FLOAT_EQ(sheep->GetAdjustWool(), 1.5f);
  TWoolType type = wtUltraFine;
  // This overload returns whether there is a wool type and writes it to its argument. Starting
  // from wtUltraFine, which the mob does not have, shows that the call really wrote the value.
  EXPECT_TRUE(static_cast<const TMobOwnerQuery&>(*sheep).GetWoolType(type));
  EXPECT_EQ(type, wtCrossBred);
  sheep->SetWoolType(wtSuperFine);
  EXPECT_TRUE(static_cast<const TMobOwnerQuery&>(*sheep).GetWoolType(type));
  EXPECT_EQ(type, wtSuperFine);
}

// The rows share one mob, so each depends on the one before: 2.5 is refused and leaves the
// starting 1.5, 0 and 2 are accepted as the inclusive limits, and -0.1 is refused and leaves the 2
// just stored. Reordering the rows changes the expected values.
TEST(Sheep, AWoolAdjustmentOutsideZeroToTwoIsRefusedButReported) {
  TSpeciesFarm farm;
  auto sheep = farm.NewMob<TCountedSheep>();
  const struct {
    float Value;
    float Stored;
  } kCases[] = {{2.5f, 1.5f}, {0, 0}, {2, 2}, {-0.1f, 2}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Value);
    const int before = sheep->Changes;
    sheep->SetAdjustWool(c.Value);
    EXPECT_FLOAT_EQ(sheep->GetAdjustWool(), c.Stored);
    // Holds for the refused values too: a notice goes out even when nothing was stored.
    EXPECT_GT(sheep->Changes, before);
  }
}

// The rows fix the limits by the mob's age in October: up to 6 months is class 1, 7 to 18 is class
// 2 and 19 or more is class 3. A start age of 15 in July 2020 was 6 months the October before,
// hence class 1, while 16 was 7 months, hence class 2.
TEST(Sheep, AgeClassesCountFromOctober) {
  TSpeciesFarm farm;
  auto sheep = farm.NewMob<TSheep>();
  sheep->SetMixedAge(false);
  // The age at the run's start (July 2020), the month asked and its class: July is the tenth month from October,
  // and by October the mob is three months older.
  const struct {
    int StartAge;
    int Code;
    int Class;
  } kRows[] = {{10, 202007, 1}, {15, 202007, 1}, {16, 202007, 2}, {27, 202007, 2},
               {28, 202007, 3}, {3, 202010, 1},  {4, 202010, 2},  {40, 202010, 3}};
  for (const auto& c : kRows) {
    SCOPED_TRACE(testing::Message() << c.StartAge << " months, " << c.Code);
    sheep->SetStartAge(c.StartAge);
    EXPECT_EQ(sheep->GetAgeClass(c.Code), c.Class);
  }
  // A mixed-age mob goes to the oldest class whatever its start age; the last row left that at 40
  // months.
  sheep->SetMixedAge(true);
  EXPECT_EQ(sheep->GetAgeClass(202007), 3);
}

// The table passes sex, mating and age as arguments, so the mob's own values do not decide the
// class. Mating matters for ewes: at 30 months a mated ewe is class 1 and an unmated one class 4.
// A mixed mob at 17 months shares class 2 with an unmated ewe of 12.
TEST(Sheep, OverseerClassesBySexAgeAndMatings) {
  TSpeciesFarm farm;
  auto sheep = farm.NewMob<TSheep>();
  sheep->SetMixedAge(false);
  const struct {
    TSexType Sex;
    bool Mated;
    int Age;
    int Class;
  } kCases[] = {{sxEwe, true, 30, 1},   {sxEwe, false, 30, 4},  {sxEwe, true, 0, 5},     {sxEwe, false, 3, 6},
                {sxEwe, true, 12, 3},   {sxEwe, false, 12, 2},  {sxEwe, true, 60, 0},    {sxRam, false, 5, 7},
                {sxRam, false, 20, 9},  {sxMixedSheep, false, 17, 2}, {sxWether, false, 18, 8},
                {sxWether, false, 51, 8}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.Sex) << (c.Mated ? " mated, " : ", ") << c.Age);
    EXPECT_EQ(TSpeciesFarm::OverseerClassAs(*sheep, c.Sex, c.Mated, c.Age), c.Class);
  }
  // From here the class comes from the mob itself, so its sex, a mating and the mixed-age flag are
  // set to match the mated ewe of 60 months in the table, class 0.
  sheep->GetMobClass().GetSex().SetSex(sxEwe);
  sheep->GetMatings()->AddMating();
  sheep->SetMixedAge(true);
  EXPECT_EQ(sheep->GetOverseerClass(), 0);  // 999 months, mated
}

TEST(Sheep, FiveChildrenFollowTheMobsAndASnapshotUndoesThem) {
  TSpeciesFarm farm;
  auto sheep = farm.NewMob<TSheep>();
  ASSERT_EQ(sheep->GetChildCount(), TMob::kChildCount + 5);
  const struct {
    const char* Name;
    int ID;
  } kChildren[] = {{"OldShear1", 29}, {"OldShear2", 30}, {"AdjustWool", 31}, {"StartFwt", 32}, {"WoolType", 33}};
  std::set<int> ids;
  // Collects the base mob's IDs first, so that the inserts below fail if a sheep child reuses one
  // of them or repeats another's.
  for (int i = 0; i < TMob::kChildCount; ++i) ids.insert(sheep->GetChildID(i));
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(kChildren[i].Name);
    const int index = TMob::kChildCount + i;
    EXPECT_EQ(sheep->GetChildName(index), kChildren[i].Name);
    EXPECT_EQ(sheep->GetChildID(index), kChildren[i].ID);
    EXPECT_EQ(sheep->GetChildByID(kChildren[i].ID), sheep->GetChild(index));
    EXPECT_NE(sheep->GetChild(index), nullptr);
    EXPECT_TRUE(ids.insert(kChildren[i].ID).second);
  }
  EXPECT_EQ(sheep->GetChild(TMob::kChildCount), &sheep->GetOldShear1());
  // One past the last child gives null, not an error.
  EXPECT_EQ(sheep->GetChild(TMob::kChildCount + 5), nullptr);
  EXPECT_EQ(sheep->GetChildName(0), "Name");

  sheep->SaveSnapshot();
  // Moves the clock past the snapshot, so that the changes have a later time than the saved state
  // and Undo can tell them apart.
  farm.Clock.AdvanceSeconds(1);
  const double changed = farm.Clock.Now();
  sheep->SetAdjustWool(0.5f);
  sheep->SetWoolType(wtSuperFine);
  sheep->Undo(changed);
  EXPECT_FLOAT_EQ(sheep->GetAdjustWool(), 1.5f);
  EXPECT_EQ(sheep->GetWoolType(), wtCrossBred);
}

// The entered shearing gives 100 head x 4 kg = 400 kg, worth 2000 at 5 per kg, and costs 100 x 3 =
// 300. The modelled one adds 60 x 2 = 120 kg, for 520 kg over 160 head, or 3.25 per head.
TEST(Sheep, ShearingsAddTheirCostAndWoolToTheMobsMoney) {
  TSpeciesFarm farm;
  auto sheep = farm.NewMob<TCountedSheep>();
  TFakeEventPricing pricing;
  sheep->Pricing = &pricing;
  // With no shearings the divisor is zero, and the result must still be 0.
  EXPECT_EQ(sheep->GetFleecePerHead(), 0);  // nobody shorn
  TEventList& events = sheep->GetEvents();
  // A shearing with the farmer's figures, one the model prices, and a null one that counts for nothing.
  auto* entered = static_cast<TShear*>(events.AddEvent(&TShear::ClassInfo()));
  entered->SetEventDate(EncodeDate(2020, 11, 10));
  entered->GetActualNumberShorn().SetValue(100);
  entered->GetActualFleeceWeight().SetValue(4);
  entered->GetActualPricePerKg().SetValue(5);
  entered->GetActualShearCostPerHead().SetValue(3);
  auto* modelled = static_cast<TShear*>(events.AddEvent(&TShear::ClassInfo()));
  modelled->SetEventDate(EncodeDate(2021, 3, 10));
  modelled->InitialCount = 60;
  modelled->InitialFleece = 2;
  modelled->UpdateModelFleeceWeight();
  auto* skipped = static_cast<TShear*>(events.AddEvent(&TShear::ClassInfo()));
  skipped->SetEventDate(EncodeDate(2021, 4, 10));
  skipped->GetActualNumberShorn().SetValue(500);
  skipped->GetActualShearCostPerHead().SetValue(100);
  // The figures of 500 head at 100 each are large on purpose: if the null event were counted, the
  // totals below would be far off.
  skipped->SetIsNull(true);
  // Comes after the dates, figures and null flag are set and before any total is read.
  events.RefreshSets();

  const double modelCost = 60.0 * modelled->GetModelShearCostPerHead();
  const double modelWool = 60.0 * 2 * modelled->GetModelPricePerKg();
  // Asserts that the fake's prices are above zero; with zero prices the sums below could not show
  // whether the modelled shearing was counted.
  ASSERT_GT(modelCost, 0);
  ASSERT_GT(modelWool, 0);
  // Counts the entered head alone, while the fleece per head below divides by all 160.
  EXPECT_EQ(sheep->GetNumberSheepShorn(), 100);
  EXPECT_NEAR(sheep->GetShearCost(), 300 + modelCost, 1e-3);
  EXPECT_NEAR(sheep->GetFleeceTotal(), 400 + 120, 1e-3);
  EXPECT_NEAR(sheep->GetTotalWool(), 520, 1e-3);
  EXPECT_NEAR(sheep->GetFleecePerHead(), 520.0 / 160, 1e-5);
  EXPECT_NEAR(sheep->GetWoolIncome(), 2000 + modelWool, 1e-2);
  // The qualified call runs the base mob's version, so the difference is exactly what the sheep
  // class adds.
  EXPECT_NEAR(sheep->GetExpenses(), sheep->TMob::GetExpenses() + 300 + modelCost, 1e-2);
  EXPECT_NEAR(sheep->GetIncome(), sheep->TMob::GetIncome() + 2000 + modelWool, 1e-2);
}
