/*
 * Checks how a tailing event names itself, where it gets its actual number, how a list finds it by
 * date and how the sets add up the young it counts. The event holds no actual number of its own:
 * it reads it through its mating's birth. AddTailing adds events by class, and the sets' counts
 * are read after RefreshSets.
 */
#include "model/events/tail3.h"

#include <gtest/gtest.h>

#include "model/core/farm.h"
#include "model/core/farm_context.h"
#include "model/events/event_set.h"
#include "model/events/mate_birth.h"
#include "support/event_fixture.h"
#include "support/farm_set_env.h"

namespace {

TTail3& AddTailing(TEventList& AList, double ADate, int32_t ATailNum = 0) {
  auto* tail = static_cast<TTail3*>(AList.AddEvent(&TTail3::ClassInfo()));
  tail->SetEventDate(ADate);
  tail->TailNum = ATailNum;
  return *tail;
}

}  // namespace

TEST(Tail3Test, CaptionByTheMobsSpeciesAndTheFarmsRegion) {
  TEventFixture f;
  TTail3& tail = AddTailing(f.Events(), EncodeDate(2023, 9, 20));
  EXPECT_EQ(tail.GetEventType(), etTail3);
  EXPECT_EQ(tail.GetSortOrder(), 51);
  EXPECT_FALSE(tail.GetAny());
  tail.TailNum = 1;
  EXPECT_TRUE(tail.GetAny());
  const struct {
    TSpecies species;
    const char* caption;
  } kCases[] = {{spSheep, "Tailing"}, {spBeef, "Marking"}, {spDeer, "Marking"}, {spDairy, ""}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.caption);
    f.Mob->Species = c.species;
    EXPECT_EQ(tail.GetCaption(), c.caption);
    EXPECT_EQ(tail.GetDescription(), c.caption);
  }

  // A sheep farm in the United Kingdom counts its lambs.
  TFarm farm(nullptr);
  farm.GetContext().SetRegion(TFarmContext::kRegionUK);
  TFakeEventMob mob(&farm);
  EXPECT_EQ(AddTailing(mob.Events(), EncodeDate(2023, 9, 20)).GetCaption(), "Count");

  // Tailings are made by the system events only: files hold none.
  EXPECT_EQ(f.Events().AddByType(etTail3), nullptr);
}

TEST(Tail3Test, ActualNumberOfItsMating) {
  TFarmSetEnv env{false};
  TEventFixture f;
  TTail3& tail = AddTailing(f.Events(), EncodeDate(2023, 9, 20));
  // With no mating, or a mating without a number, the answer is -1; a stored 0 further down is a
  // real count and makes GetHasActual true.
  EXPECT_EQ(tail.GetNumActual(), -1);  // no mating
  EXPECT_FALSE(tail.GetHasActual());
  TMating* mating = f.Mob->Matings().AddMating();
  tail.Mating = mating;
  EXPECT_EQ(tail.GetNumActual(), -1);
  mating->GetBirth().SetTailNumActual(80);
  EXPECT_EQ(tail.GetNumActual(), 80);
  EXPECT_TRUE(tail.GetHasActual());
  mating->GetBirth().SetTailNumActual(0);
  EXPECT_TRUE(tail.GetHasActual());
  // The tailing still referred to this mating, so deleting it must clear that reference; the
  // number falls back from 0 to -1.
  f.Mob->Matings().DeleteItem(f.Mob->Matings().IndexOf(mating));
  EXPECT_EQ(tail.GetNumActual(), -1);
}

TEST(Tail3Test, FindingTailingsAndCountingTheYoungTailed) {
  TEventFixture f;
  const double day = EncodeDate(2023, 10, 1);
  // Exactly 180 days away is too far for FindTailing, while 179 is near enough. From day - 100
  // this one is 80 days off and the other 279.
  TTail3& far = AddTailing(f.Events(), day - 180, 7);
  EXPECT_EQ(f.Events().FindTailing(day), nullptr);
  TTail3& near = AddTailing(f.Events(), day + 179, 11);
  EXPECT_EQ(f.Events().FindTailing(day), &near);
  EXPECT_EQ(f.Events().FindTailing(day - 100), &far);
  AddTailing(f.Events(), day + 5, 20).SetIsNull(true);
  // Noon on the last day still belongs to October: 6 October falls in part 1, this one in part 3.
  AddTailing(f.Events(), EncodeDate(2023, 10, 31) + 0.5, 3);

  f.Events().RefreshSets();
  EXPECT_EQ(f.Events().GetMonthByCode(202310, 0)->TailNumber(), 3);
  EXPECT_EQ(f.Events().GetMonthByCode(202310, 3)->TailNumber(), 3);
  EXPECT_EQ(f.Events().GetMonthByCode(202310, 1)->TailNumber(), 0);
  EXPECT_EQ(f.Events().GetMonthByCode(202310, 1)->GetCount(), 1);  // the null tailing counts nothing
  EXPECT_EQ(f.Events().GetAll().TailNumber(), 11 + 3);  // the earliest lies before the run
}
