/*
 * Checks how a beef mob is classed by age and, for Overseer, by sex, mating and age. One mob is
 * reused throughout: the age cases change its start age, while the Overseer cases pass their
 * values as arguments.
 */
#include "model/stock/beef.h"

#include <gtest/gtest.h>

#include "model/events/mate_mate.h"
#include "model/events/mating.h"
#include "model/events/mating_list.h"
#include "model/stock/beef_mating.h"
#include "model/stock/breed_object.h"
#include "model/stock/mob_class.h"
#include "model/stock/sex_object.h"
#include "support/livestock_farm.h"

TEST(Beef, AddsNoChildrenToTheMob) {
  TSpeciesFarm farm;
  EXPECT_EQ(farm.NewMob<TBeef>()->GetChildCount(), TMob::kChildCount);
}

TEST(Beef, AgeAndOverseerClasses) {
  TSpeciesFarm farm;
  auto beef = farm.NewMob<TBeef>();
  beef->SetMixedAge(false);
  const struct {
    int StartAge;
    int Code;
    int Class;
  } kAges[] = {{15, 202007, 1}, {16, 202007, 2}, {28, 202007, 3}, {3, 202010, 1}, {4, 202010, 2}};
  // The class depends on the month as well as the start age: a start age of 15 is still class 1
  // for July 2020, while 4 is already class 2 for October.
  for (const auto& c : kAges) {
    SCOPED_TRACE(testing::Message() << c.StartAge << " months, " << c.Code);
    beef->SetStartAge(c.StartAge);
    EXPECT_EQ(beef->GetAgeClass(c.Code), c.Class);
  }
  const struct {
    TSexType Sex;
    bool Mated;
    int Age;
    int Class;
  } kClasses[] = {{sxHeifer, true, 30, 1}, {sxHeifer, false, 30, 3}, {sxHeifer, false, 10, 7},
                  {sxHeifer, true, 10, 2}, {sxHeifer, true, 0, 4},   {sxBull, false, 3, 6},
                  {sxMixedBeef, false, 60, 9}, {sxSteer, false, 12, 8}, {sxEwe, false, 12, 0}};
  for (const auto& c : kClasses) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.Sex) << (c.Mated ? " mated, " : ", ") << c.Age);
    // For mated heifers the age decides between 1, 2 and 4; a sheep sex gives 0.
    EXPECT_EQ(TSpeciesFarm::OverseerClassAs(*beef, c.Sex, c.Mated, c.Age), c.Class);
  }
  // The start age is still 4 from the loop, yet a mixed-age mob is class 3.
  beef->SetMixedAge(true);
  EXPECT_EQ(beef->GetAgeClass(202007), 3);
}
