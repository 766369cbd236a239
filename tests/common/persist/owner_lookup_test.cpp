#include "common/persist/owner_lookup.h"

#include <gtest/gtest.h>

#include "support/test_tree.h"

namespace {

// An owner that answers the query the lookups search for.
class TAnsweringOwner : public TTestObject {
public:
  using TTestObject::TTestObject;
};

// Plan A <- Mob <- Item, and a second owner B: the item's lookup searches up its chain for an answering owner and
// counts the searches it runs.
struct TOwners {
  TAnsweringOwner A{nullptr};
  TAnsweringOwner B{nullptr};
  TTestObject* Mob = A.Add<TTestObject>("Mob");
  TTestObject* Item = Mob->Add<TTestObject>("Item");
  TTestObject* Elsewhere = B.Add<TTestObject>("Elsewhere");
  TOwnerLookup<TAnsweringOwner> Lookup;
  int Searches = 0;

  TAnsweringOwner* Find() {
    return Lookup.Get([this]() -> TAnsweringOwner* {
      ++Searches;
      for (TUndoObject* o = Item; o; o = o->GetParent())
        if (auto* owner = dynamic_cast<TAnsweringOwner*>(o)) return owner;
      return nullptr;
    });
  }
};

}  // namespace

TEST(OwnerLookup, KeepsTheOwnerFoundUntilAParentChanges) {
  TOwners t;
  EXPECT_EQ(t.Find(), &t.A);
  EXPECT_EQ(t.Find(), &t.A);
  EXPECT_EQ(t.Searches, 1);

  // A move anywhere, even of an object on no chain of the item's, clears every kept answer.
  t.Elsewhere->SetParent(&t.A);
  EXPECT_EQ(t.Find(), &t.A);
  EXPECT_EQ(t.Searches, 2);

  // The item's mob moves to the other owner: the item follows.
  t.Mob->SetParent(&t.B);
  EXPECT_EQ(t.Find(), &t.B);
  EXPECT_EQ(t.Searches, 3);

  // Setting the parent it already has changes nothing.
  t.Mob->SetParent(&t.B);
  EXPECT_EQ(t.Find(), &t.B);
  EXPECT_EQ(t.Searches, 3);
}

TEST(OwnerLookup, NothingFoundIsNotKept) {
  TOwners t;
  t.Mob->SetParent(nullptr);
  EXPECT_EQ(t.Find(), nullptr);
  EXPECT_EQ(t.Find(), nullptr);
  EXPECT_EQ(t.Searches, 2);
  t.Mob->SetParent(&t.A);
  EXPECT_EQ(t.Find(), &t.A);
}
