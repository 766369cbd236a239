/*
 * Checks how a period list set hands out one list for all units and one per unit index, each made
 * on first request through the list class it was given. The lists fill through a single handler
 * held by the set, which tells them apart by their unit index. The set's own operations differ in
 * what they leave behind: marked stale, emptied but kept, or dropped.
 */
#include "model/periods/period_list_set.h"

#include <vector>

#include <gtest/gtest.h>

#include "common/persist/memory_stream.h"
#include "model/calendar/calendar.h"
#include "model/periods/period.h"
#include "support/fake_period_owner.h"
#include "support/period_builder.h"

namespace {

// A list class of its own, to see that the set makes its lists through it.
class TTypedList : public TPeriodList {
public:
  explicit TTypedList(TUndoObject* AOwner) : TPeriodList(AOwner) {}
};

}  // namespace

// Any negative index gives the all-units list, and GetCount leaves that list out: units 5 and 1000
// make 2. Handlers run in the order the lists are read, not made, hence 5 before -1.
TEST(PeriodListSet, UnitListsAreMadeOnceAndFillThroughTheOwnersHandler) {
  TFakePeriodOwner owner;
  TPeriodListSet set(&owner, TPeriodList::ClassOf<TTypedList>());
  std::vector<int> filled;
  set.SetOnFill([&](TPeriodList& AList) {
    EXPECT_EQ(AList.GetParent(), &owner);
    filled.push_back(AList.GetUnitIndex());
  });
  TPeriodList* all = set.GetAllUnits();
  EXPECT_NE(dynamic_cast<TTypedList*>(all), nullptr);
  EXPECT_EQ(all->GetUnitIndex(), -1);
  EXPECT_EQ(set.GetUnitList(-1), all);
  EXPECT_EQ(set.GetUnitList(-2), all);
  TPeriodList* five = set.GetUnitList(5);
  EXPECT_EQ(set.GetUnitList(5), five);
  EXPECT_NE(five, all);
  EXPECT_NE(dynamic_cast<TTypedList*>(five), nullptr);
  EXPECT_EQ(five->GetUnitIndex(), 5);
  EXPECT_EQ(set.GetUnitList(1000)->GetUnitIndex(), 1000);
  EXPECT_EQ(set.GetCount(), 2);
  EXPECT_EQ(set.GetItem(0), five);
  five->RunIfNeeded();
  all->RunIfNeeded();
  EXPECT_EQ(filled, (std::vector<int>{5, -1}));
}

// With no handler set, a read simply marks the list intact, and the all-units list does not add to
// the count.
TEST(PeriodListSet, ANewSetWaitsForItsOwnersHandler) {
  TPeriodListSet set(nullptr, TPeriodList::ClassOf<TPeriodList>());
  set.GetAllUnits()->RunIfNeeded();
  EXPECT_TRUE(set.GetAllUnits()->GetIntact());
  EXPECT_EQ(set.GetCount(), 0);
}

TEST(PeriodListSet, TouchClearAndCleanUp) {
  TFakePeriodOwner owner;
  TPeriodListSet set(&owner, TPeriodList::ClassOf<TPeriodList>());
  int fills = 0;
  set.SetOnFill([&](TPeriodList& AList) {
    ++fills;
    AddTestPeriod(AList, Day(2024, 1, 1), Day(2024, 1, 31));
  });
  TPeriodList* three = set.GetUnitList(3);
  set.GetAllUnits()->RunIfNeeded();
  three->RunIfNeeded();
  EXPECT_EQ(fills, 2);
  set.Touch();
  EXPECT_FALSE(set.GetAllUnits()->GetIntact());
  EXPECT_FALSE(three->GetIntact());

  set.GetAllUnits()->RunIfNeeded();
  three->RunIfNeeded();
  // CleanUp empties the lists and leaves them stale but keeps the objects, so the pointer to unit
  // 3's list stays valid and the next read would fill it again.
  set.CleanUp();
  EXPECT_EQ(set.GetCount(), 1);
  EXPECT_EQ(set.GetUnitList(3), three);
  EXPECT_EQ(three->GetCount(), 0);
  EXPECT_FALSE(three->GetIntact());
  EXPECT_EQ(set.GetAllUnits()->GetCount(), 0);
  EXPECT_FALSE(set.GetAllUnits()->GetIntact());

  set.GetAllUnits()->RunIfNeeded();
  // Clear drops the unit lists, so three must not be used from here on. The all-units list is
  // emptied yet stays intact, unlike after CleanUp.
  set.Clear();
  EXPECT_EQ(set.GetCount(), 0);
  EXPECT_EQ(set.GetAllUnits()->GetCount(), 0);
  EXPECT_TRUE(set.GetAllUnits()->GetIntact());
}

TEST(PeriodListSet, RefreshAndWriteUseTheAllUnitsList) {
  auto cal = MakeTestCalendar(202401, 12, 202401, 12);
  TFakePeriodOwner owner;
  owner.Cal = cal.get();
  TPeriodListSet set(&owner, TPeriodList::ClassOf<TPeriodList>());
  AddTestPeriod(*set.GetAllUnits(), Day(2024, 1, 1), Day(2024, 1, 31));
  AddTestPeriod(*set.GetUnitList(0), Day(2024, 2, 1), Day(2024, 2, 29));
  set.RefreshSets();
  EXPECT_EQ(set.GetAllUnits()->GetAll().GetCount(), 1);
  EXPECT_EQ(set.GetUnitList(0)->GetAll().GetDays(), 29);
  // A plain period has no day form, so the array is empty; it is not null, because the written
  // list does hold a period.
  TMemoryStream stream;
  set.WriteJSON(stream, "LandPeriods", "  ", "", "D");
  EXPECT_EQ(stream.AsString(), "  \"LandPeriods\":\r\n  [\r\n  ]\r\n");
}
