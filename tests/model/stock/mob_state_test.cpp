/*
 * Applies acquisitions and shed moves straight to a mob's running stock and checks the adults, the
 * young, the milking group and the head housed, without running a mob. The fixture's mob only
 * supplies the events; the stock under test is a separate object, so nothing but the calls in a
 * test changes it. The later tests cover the copies of the stock that an event keeps from before
 * and after it, including what they give when read after the stock has moved on.
 */
#include "model/stock/mob_state.h"

#include <gtest/gtest.h>

#include "model/events/acquire_age.h"
#include "model/events/acquire_repro.h"
#include "model/events/event_list.h"
#include "model/events/mob_event.h"
#include "model/events/purchase.h"
#include "model/events/shed_move.h"
#include "model/stock/herd.h"
#include "model/stock/hist.h"
#include "model/stock/lactation.h"
#include "model/stock/mob_hist.h"
#include "support/period_builder.h"
#include "support/test_mob.h"

namespace {

class MobState : public ::testing::Test {
protected:
  // Each call adds one more event, so successive calls build up successive arrivals. The young
  // come from the percentage: 100 adults at 80 bring 80. With all arguments 0 the event brings
  // nothing and serves only to receive copies of the stock.
  TPurchase& Purchase(int32_t AAdults, float ALiveWt, float ALactPct) {
    auto& event = static_cast<TPurchase&>(*Mob.GetEvents().AddEvent(&TPurchase::ClassInfo()));
    event.SetEventDate(D(2020, 8, 1));
    event.GetAdult().SetNumber(AAdults);
    event.GetAdult().SetLiveWt(ALiveWt);
    event.GetAdult().SetLiveCV(0.1f);
    event.GetLact().SetMissing(false);
    event.GetLact().SetPct(ALactPct);
    event.GetOffspring().SetLiveWt(10);
    event.GetOffspring().SetLiveCV(0);  // none given
    return event;
  }
  // Sets no date, since the tests hand the event straight to ShedMoveStock, and no weight unless a
  // test adds one.
  TShedMove& Move(TShedMoveDirection ADirection, TShedMoveMeasure AMeasure, float AValue) {
    auto& event = static_cast<TShedMove&>(*Mob.GetEvents().AddEvent(&TShedMove::ClassInfo()));
    event.SetDirection(ADirection);
    event.SetMeasure(AMeasure);
    event.SetValue(AValue);
    return event;
  }

  TMobFixture F;
  // Bound to a mob owned by F, so F has to be declared first.
  TTestMob& Mob = F.AddMob();
  TMobState State{spSheep};
};

TEST_F(MobState, AnAcquisitionSharesItsYoungHalfFemaleTheRestMale) {
  const struct {
    float LactPct;
    int32_t Females, Males;
  } kCases[] = {{80, 40, 40}, {81, 40, 41}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.LactPct);
    // A new state for each case, as acquisitions add to what is already there.
    TMobState state(spSheep);
    state.AcquireStock(Purchase(100, 40, c.LactPct));
    EXPECT_EQ(state.GetMain().GetNumber(), 100);
    EXPECT_NEAR(state.GetMain().GetLiveWt(), 40, 0.5);
    EXPECT_EQ(state.GetOffspring().GetNumber(hsFemale), c.Females);
    EXPECT_EQ(state.GetOffspring().GetNumber(hsMale), c.Males);
    EXPECT_EQ(state.GetLact().Adults(), 100);
    EXPECT_TRUE(state.GetLactating());
  }
}

TEST_F(MobState, AnAcquisitionAddsWoolPerHeadAndRecordsTheDefaultWeights) {
  TPurchase& first = Purchase(50, 40, 0);
  first.GetAdult().SetWoolWt(2);
  State.AcquireStock(first);
  TPurchase& second = Purchase(50, 40, 0);
  second.GetAdult().SetWoolWt(4);
  State.AcquireStock(second);
  // Wool is averaged by head: 50 at 2 kg and 50 at 4 kg make 3 kg.
  EXPECT_NEAR(State.GetMain().WoolWt, 3, 1e-5);
  EXPECT_NEAR(second.GetAdult().DefaultLiveWt, 40, 0.5);
  TPurchase& none = Purchase(0, 40, 0);
  // A marker the code would not produce; finding it unchanged shows that an empty acquisition
  // leaves the event's default weight alone.
  none.GetAdult().DefaultLiveWt = -1;
  State.AcquireStock(none);  // nothing comes in
  EXPECT_EQ(none.GetAdult().DefaultLiveWt, -1);
  EXPECT_EQ(State.GetMain().GetNumber(), 100);
}

TEST_F(MobState, WithoutAYoungCVTheHerdsCVServesThenOneTenth) {
  State.AcquireStock(Purchase(100, 40, 100));
  // Neither the event nor the still empty herd has a variation to offer, so 0.1 is used.
  EXPECT_NEAR(State.GetOffspring().GetLwtCV(hsAll), 0.1, 0.02);
  TPurchase& spread = Purchase(100, 40, 100);
  spread.GetOffspring().SetLiveCV(0.3f);
  TMobState wide(spSheep);
  wide.AcquireStock(spread);
  const float herdCV = wide.GetOffspring().GetLwtCV(hsAll);
  EXPECT_NEAR(herdCV, 0.3, 0.05);
  wide.AcquireStock(Purchase(100, 40, 100));  // no CV of its own: the herd's
  // Both groups average 10 kg, so the herd keeps about 0.3. Falling back to 0.1 here would pull
  // the pooled variation down to about 0.22 and fail.
  EXPECT_NEAR(wide.GetOffspring().GetLwtCV(hsAll), herdCV, 0.05);
}

TEST_F(MobState, ShedMovesHouseNoMoreThanTheMobHoldsAndRewriteASetTo) {
  State.AcquireStock(Purchase(50, 40, 0));
  State.SetNumShed(10);
  TShedMove& share = Move(sdMoveIn, smPct, 30);
  State.ShedMoveStock(share);
  // The share is of all 50 adults, not of those outside: 30 percent is 15, added to the 10 already
  // housed.
  EXPECT_EQ(State.GetNumShed(), 25);
  EXPECT_EQ(share.NumMoved, 15);
  EXPECT_EQ(share.NumTot, 50);

  State.SetNumShed(10);
  State.ShedMoveStock(Move(sdMoveIn, smNumber, 100));
  // Only 40 are left outside, so a request for 100 stops at 50.
  EXPECT_EQ(State.GetNumShed(), 50);

  State.SetNumShed(25);
  TShedMove& setTo = Move(sdSetTo, smNumber, 20);
  State.ShedMoveStock(setTo);
  EXPECT_EQ(State.GetNumShed(), 20);
  EXPECT_EQ(setTo.GetMeasure(), smNumber);
  // Going from 25 to 20 is stored as a move out of 5, so the event afterwards reads as a plain
  // move and no longer as a target.
  EXPECT_EQ(setTo.GetDirection(), sdMoveOut);
  EXPECT_FLOAT_EQ(setTo.GetValue(), 5);
}

TEST_F(MobState, AMoveOutWithAWeightAveragesTheFieldAndTheReturned) {
  State.AcquireStock(Purchase(50, 40, 0));
  State.SetNumShed(20);
  // Taken before the move, which changes the live weight. It is the total for the 30 adults
  // outside the shed.
  const double field = 30 * static_cast<double>(State.GetMain().GetLiveWt());
  TShedMove& out = Move(sdMoveOut, smNumber, 10);
  out.SetLiveWt(50);
  State.ShedMoveStock(out);
  EXPECT_EQ(State.GetNumShed(), 10);
  // The 10 still housed are left out: at 40 kg in the field this is (1200 + 500) / 40 = 42.5 kg.
  EXPECT_NEAR(State.GetMain().GetLiveWt(), (field + 10 * 50) / 40, 1e-3);
}

TEST_F(MobState, HeadHousedNeverReadAboveTheAdults) {
  State.AcquireStock(Purchase(50, 40, 0));
  State.SetNumShed(80);
  EXPECT_EQ(State.GetNumShed(), 50);
  State.GetMain().SetNumber(30);
  // The limit follows the adults as they fall, without another call to SetNumShed.
  EXPECT_EQ(State.GetNumShed(), 30);
}

TEST_F(MobState, EventCopiesRoundTheCarriedRemainderIntoTheMean) {
  State.AcquireStock(Purchase(50, 40, 50));
  const struct {
    float Shift;
    float MeanShift;
  } kCases[] = {{0.7f, 1}, {-0.7f, -1}, {0.2f, 0}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Shift);
    TMobHist& main = State.GetMain();
    // Takes the carried remainder out of the mean, so that each shift below becomes the new
    // remainder in full.
    const float base = main.GetHist().GetMean() - main.GetHist().GetCarry() * main.GetHist().GetUnitsPerBin();
    main.SetLiveWt(base + c.Shift);
    TPurchase& event = Purchase(0, 0, 0);
    State.SavePreEventData(event);
    // A remainder past half a unit moves the copy's mean by a whole one, so 0.7 gives +1 and -0.7
    // gives -1, while 0.2 is simply dropped.
    EXPECT_NEAR(event.GetMain().GetMeanPre(), main.GetLiveWt() + c.MeanShift, 1e-4);
    EXPECT_EQ(event.GetMain().GetHistPre().GetCarry(), 0);
    EXPECT_EQ(event.GetMain().GetHistPre().GetCount(), main.GetHist().GetCount());
    EXPECT_NEAR(event.GetLamb().GetMeanPre(), State.GetOffspring().GetLwtMean(hsAll), 1e-4);
    EXPECT_EQ(event.GetLamb().GetHistPre().GetCount(), 25);
    State.SavePostEventData(event);
    // Nothing happened between the two copies, so the after must equal the before.
    EXPECT_NEAR(event.GetMain().GetMeanPost(), event.GetMain().GetMeanPre(), 1e-4);
  }
}

// The event's copies are made whole when first read: what they give is what the stock was when they were saved,
// whatever the stock does in between, and what a whole copy made at once (THist::Assign) gives.
TEST_F(MobState, EventCopiesReadLaterGiveTheStockAsItWasSaved) {
  State.AcquireStock(Purchase(37, 41.3f, 50));
  TMobHist& main = State.GetMain();
  main.SetLiveWt(42.77f);
  THist expected;
  // A whole copy made at once, taken before anything changes, to serve as the yardstick.
  expected.Assign(main.GetHist());
  const float liveWt = main.GetLiveWt();
  THist expectedYoung;
  expectedYoung.Assign(State.GetOffspring().GetAsHist(false));
  TPurchase& event = Purchase(0, 0, 0);
  State.SavePreEventData(event);
  State.SaveUnchangedPostEventData(event);
  // Changes the weight, the shape of the distribution and the young, so a copy that still leaned
  // on the live stock would read wrong.
  main.SetLiveWt(60);
  main.GetHist().Smooth();
  State.GetOffspring().Clear();
  // The after is read first, while the before has not been read yet, so it cannot rely on an
  // earlier reading.
  for (THist* copy : {&event.GetMain().GetHistPost(), &event.GetMain().GetHistPre()}) {
    EXPECT_EQ(copy->GetMinBin(), expected.GetMinBin());
    EXPECT_EQ(copy->GetMaxBin(), expected.GetMaxBin());
    for (int32_t i = expected.GetMinBin(); i <= expected.GetMaxBin(); ++i)
      EXPECT_EQ(copy->GetData(i), expected.GetData(i)) << i;
    EXPECT_EQ(copy->GetCarry(), 0);
  }
  const float carry = expected.GetCarry();
  EXPECT_EQ(event.GetMain().GetMeanPre(), liveWt + (carry > 0.5f ? 1 : carry < -0.5f ? -1 : 0));
  EXPECT_EQ(event.GetMain().GetMeanPost(), event.GetMain().GetMeanPre());
  EXPECT_EQ(event.GetLamb().GetHistPre().GetCount(), expectedYoung.GetCount());
  EXPECT_EQ(event.GetLamb().GetHistPost().GetCount(), expectedYoung.GetCount());
  // Rules out the comparisons above passing because both sides are empty.
  EXPECT_GT(event.GetLamb().GetHistPre().GetCount(), 0);

  // An after that is the before keeps that before when a new before is recorded, read or not in between.
  TPurchase& again = Purchase(0, 0, 0);
  for (const bool readBetween : {false, true}) {
    SCOPED_TRACE(readBetween);
    main.SetLiveWt(42.77f);
    State.SavePreEventData(again);
    State.SaveUnchangedPostEventData(again);
    const float before = again.GetMain().GetMeanPre();
    // Covers both states of the after: already read, and still unread when the before is replaced.
    if (readBetween) {
      EXPECT_EQ(again.GetMain().GetMeanPost(), before);
    }
    main.SetLiveWt(60);
    State.SavePreEventData(again);
    // Recording a new before must not drag the older after along with it, although the two were
    // the same until now.
    EXPECT_EQ(again.GetMain().GetMeanPost(), before);
    EXPECT_NE(again.GetMain().GetMeanPre(), before);
    EXPECT_EQ(again.GetMain().GetHistPost().GetCount(), expected.GetCount());
  }
}

TEST_F(MobState, ClearKeepsTheHeadHoused) {
  State.AcquireStock(Purchase(50, 40, 80));
  State.SetNumShed(5);
  State.Clear();
  EXPECT_EQ(State.GetMain().GetNumber(), 0);
  EXPECT_EQ(State.GetOffspring().GetNumber(hsAll), 0);
  EXPECT_EQ(State.GetLact().Adults(), 0);
  // The head housed are never read above the adults, so with none left the answer would be 0
  // whatever was kept. Adults are put back first to let the 5 show.
  State.GetMain().GetHist().SetNormal(40, 4, 10);
  EXPECT_EQ(State.GetNumShed(), 5);
}

}  // namespace
