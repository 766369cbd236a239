/*
 * Exercises a list of borrowed object pointers used as a cached view. An owner fills and sorts the
 * list, marks it intact and hands it out until Touch makes it stale; the next query then builds it
 * again. Further tests check that destroying the list leaves its objects usable and that a bad
 * comparison loses no pointer.
 */
#include "common/persist/aux_list.h"

#include <gtest/gtest.h>

#include <memory>

#include "common/persist/undo_integer.h"

namespace {

// An owner's cached view: rebuilt (counted) whenever it is not intact.
struct TOwner {
  std::vector<std::unique_ptr<TUndoInteger>> Members;
  TAuxList Visible;
  int Builds = 0;

  const TAuxList& GetVisible() {
    if (Visible.GetIntact()) return Visible;
    ++Builds;
    Visible.Clear();
    for (const auto& m : Members)
      if (m->GetValue() >= 0) Visible.Add(m.get());
    Visible.SetIntact(true);
    Visible.Sort([](const TUndoObject* A, const TUndoObject* B) {
      // Ascending order: for 2 and 5 the result is -3, so 2 goes first. The subtraction cannot
      // overflow with the small values used here.
      return static_cast<const TUndoInteger*>(A)->GetValue() - static_cast<const TUndoInteger*>(B)->GetValue();
    });
    return Visible;
  }
};

TEST(AuxList, TouchMakesTheNextQueryRebuild) {
  TOwner owner;
  for (int v : {5, -1, 2}) {
    owner.Members.push_back(std::make_unique<TUndoInteger>(nullptr));
    owner.Members.back()->SetValue(v);
  }
  EXPECT_EQ(owner.GetVisible().GetCount(), 2);
  // This query finds the list intact, so Builds stays at 1. Of 5, -1 and 2 the negative is left
  // out and 2 sorts to the front.
  EXPECT_EQ(owner.GetVisible().GetItem(0), owner.Members[2].get());
  EXPECT_EQ(owner.Builds, 1);
  owner.Visible.Touch();
  EXPECT_FALSE(owner.Visible.GetIntact());
  owner.GetVisible();
  EXPECT_EQ(owner.Builds, 2);
  EXPECT_EQ(owner.Visible.IndexOf(owner.Members[0].get()), 1);
  EXPECT_EQ(owner.Visible.IndexOf(owner.Members[1].get()), -1);
  owner.Visible.Clear();
  EXPECT_TRUE(owner.Visible.GetIntact());
  EXPECT_TRUE(owner.Visible.GetNone());
  EXPECT_FALSE(owner.Visible.GetAny());
}

TEST(AuxList, FreeingItLeavesTheObjectsAlive) {
  TUndoInteger a(nullptr), b(nullptr);
  {
    TAuxList list;
    list.Add(&a);
    list.Add(&b);
  }
  a.SetValue(1);  // still usable: under ASan a freed object would be reported here
  EXPECT_EQ(a.GetValue(), 1);
}

TEST(AuxList, SortingWithAnInconsistentComparisonStaysInsideTheList) {
  std::vector<std::unique_ptr<TUndoInteger>> objects;
  TAuxList list;
  for (int i = 0; i < 100; ++i) {
    objects.push_back(std::make_unique<TUndoInteger>(nullptr));
    list.Add(objects.back().get());
  }
  // Claiming that each of two objects comes before the other is no valid ordering, and std::sort
  // has undefined behaviour for it. The list's own Sort must still keep all 100 pointers.
  list.Sort([](const TUndoObject*, const TUndoObject*) { return -1; });
  EXPECT_EQ(list.GetCount(), 100);
  for (const auto& o : objects) EXPECT_GE(list.IndexOf(o.get()), 0);
}

}  // namespace
