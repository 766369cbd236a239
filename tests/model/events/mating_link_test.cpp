#include "model/events/mating_link.h"

#include <gtest/gtest.h>

#include "common/persist/undo_list.h"
#include "model/events/mating_list.h"
#include "support/mating_fixture.h"

namespace {

// A point in time that undo can go back to.
double Snapshot(TMatingFixture& AFixture, TMatingList& AList) {
  AFixture.Clock.AdvanceSeconds(1);
  AList.SaveSnapshot();
  const double time = AFixture.Clock.Now();
  AFixture.Clock.AdvanceSeconds(1);
  return time;
}

}  // namespace

TEST(MatingLinkTest, ReadsNoMatingOnceTheMatingIsGone) {
  TMatingFixture f;
  TMatingLink link;
  EXPECT_EQ(link.Get(), nullptr);
  TMating* mating = f.Mob->Matings().AddMating();
  link = mating;
  EXPECT_EQ(link.Get(), mating);

  // Deleted, then the deletion undone: the link follows.
  TMatingList& list = f.Mob->Matings();
  const double beforeDeletion = Snapshot(f, list);
  list.DeleteItem(list.IndexOf(mating));
  EXPECT_EQ(link.Get(), nullptr);
  list.Undo(beforeDeletion);
  ASSERT_EQ(list.IndexOf(mating), 0);
  EXPECT_EQ(link.Get(), mating);

  // A mating added after a point undone back to.
  const double beforeAdding = Snapshot(f, list);
  TMatingLink later;
  later = list.AddMating();
  EXPECT_NE(later.Get(), nullptr);
  list.Undo(beforeAdding);
  EXPECT_EQ(later.Get(), nullptr);
  EXPECT_EQ(link.Get(), mating);

  // The mating's mob deleted from its list.
  f.Mobs->DeleteItem(f.Mobs->IndexOf(f.Mob));
  EXPECT_EQ(link.Get(), nullptr);
}

TEST(MatingLinkTest, AFreedMatingIsNeverAnswered) {
  TMatingFixture f;
  TMatingLink link;
  link = f.Mob->Matings().AddMating();
  f.Mob->Matings().ClearWithoutUndo();
  EXPECT_EQ(link.Get(), nullptr);
  // Matings made afterwards, wherever they lie in memory, are other matings.
  for (int i = 0; i < 8; ++i) f.Mob->Matings().AddMating();
  EXPECT_EQ(link.Get(), nullptr);
  link = nullptr;
  EXPECT_EQ(link.Get(), nullptr);
}
