/*
 * Pins down which of three answers a unit lookup gives: the shared all-units list, a list of the
 * unit's own, or null. Fake owners supply the allocation facts for each unit, and pointer
 * comparison with GetAllUnits tells sharing from a separate list. The table at the end checks the
 * same choice on bare facts.
 */
#include "model/periods/stock_period_list_set.h"

#include <gtest/gtest.h>

#include "support/fake_family_owner.h"

TEST(StockPeriodListSet, AMobInOneUnitGetsTheAllUnitsListThereAndNoneElsewhere) {
  TFakeFamilyOwner mob('M');
  mob.OnlyIn(akStock, 3);
  TStockPeriodListSet set(&mob, &mob);
  EXPECT_EQ(set.GetByUnit(3), set.GetAllUnits());
  EXPECT_EQ(set.GetByUnit(4), nullptr);
  EXPECT_EQ(set.GetByUnit(-1), set.GetAllUnits());
  // Handing out the all-units list or null adds nothing to the set, so the count is still 0 after
  // three lookups.
  EXPECT_EQ(set.GetCount(), 0);
}

TEST(StockPeriodListSet, SharedUnitsGetTheirOwnList) {
  TFakeFamilyOwner enterprise('E');
  enterprise.Answers[akStock] = true;
  // One cleared second flag is enough to give unit 2 a list of its own; unit 5 has the first flag
  // cleared in both allocations and gets null.
  enterprise.Facts[{akStock, 2}] = {{true, true}, {true, false}};
  enterprise.Facts[{akStock, 5}] = {{false, true}, {false, false}};
  TStockPeriodListSet set(&enterprise, nullptr);
  TStockPeriodList* own = set.GetByUnit(2);
  ASSERT_NE(own, nullptr);
  EXPECT_NE(own, set.GetAllUnits());
  EXPECT_EQ(own->GetUnitIndex(), 2);
  // A second lookup must give the same object, or amounts written through one pointer would be
  // missing from the other.
  EXPECT_EQ(set.GetByUnit(2), own);
  EXPECT_EQ(set.GetByUnit(5), nullptr);
  // An owner with no allocations below it (an empty enterprise) shares the all-units list.
  EXPECT_EQ(set.GetByUnit(7), set.GetAllUnits());
}

TEST(StockPeriodListSet, Unit1000GetsItsOwnListWithoutAllocationQuestions) {
  TFakeFamilyOwner mob('M');
  mob.OnlyIn(akStock, 3);
  TStockPeriodListSet set(&mob, &mob);
  TStockPeriodList* system = set.GetByUnit(1000);
  ASSERT_NE(system, nullptr);
  EXPECT_NE(system, set.GetAllUnits());
  EXPECT_EQ(system->GetUnitIndex(), 1000);
  // The same allocations give null for unit 4 in the first test, so unit 1000 has to be recognised
  // before they are consulted.
  EXPECT_TRUE(mob.FactQuestions.empty());
}

TEST(StockPeriodListSet, OwnersWithoutAllocationsGetTheAllUnitsList) {
  TFakeFamilyOwner block('B');  // answers no allocation question for stock
  TStockPeriodListSet blockSet(&block, &block);
  EXPECT_EQ(blockSet.GetByUnit(4), blockSet.GetAllUnits());
  TFakePeriodOwner group;  // a species group: no allocation owner at all
  TStockPeriodListSet groupSet(&group, nullptr);
  EXPECT_EQ(groupSet.GetByUnit(4), groupSet.GetAllUnits());
}

TEST(StockPeriodListSet, UnitListsTakeTheSetsAreaSource) {
  TFakeFamilyOwner plan('P');
  plan.Answers[akStock] = true;
  plan.Default[akStock] = {{true, false}};
  TStockPeriodListSet set(&plan, &plan);
  EXPECT_EQ(set.GetAllUnits()->GetAreaSource(), &plan);
  TStockPeriodList* unit = set.GetByUnit(6);
  ASSERT_NE(unit, nullptr);
  EXPECT_EQ(unit->GetAreaSource(), &plan);
  EXPECT_EQ(set.GetUnitList(1001)->GetParent(), &plan);
  EXPECT_EQ(static_cast<TStockPeriodList*>(set.GetUnitList(1001))->GetAreaSource(), &plan);
}

TEST(UnitUseOf, RulesOverTheAllocations) {
  const struct {
    const char* Name;
    std::vector<TUnitFacts> Facts;
    TUnitUse Want;
  } kCases[] = {
      {"none", {}, uuAllUnits},
      {"all exclusive", {{true, true}, {true, true}}, uuAllUnits},
      {"one shares", {{true, true}, {true, false}}, uuOwnList},
      {"one elsewhere", {{true, true}, {false, true}}, uuOwnList},
      {"nobody", {{false, true}, {false, false}}, uuNone},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(UnitUseOf(c.Facts), c.Want);
  }
}
