/*
 * Tests the adjustment field, which combines a value before, an action and an amount, and the
 * event built from several such fields. The field test drives the field first by action and
 * amount, then by delta, and checks the value after. The event tests add an event to a fixture's
 * list and follow it into captions, totals and two stream layouts, where scoped guards switch the
 * layout for one write and the version for the matching read.
 */
#include "model/events/adjust_not_used.h"

#include <gtest/gtest.h>

#include "common/persist/memory_stream.h"
#include "common/persist/stream_version.h"
#include "model/events/adjust_field.h"
#include "support/event_fixture.h"

namespace {

TAdjustNotUsed& AddAdjustment(TEventFixture& AFixture) {
  auto* adjust = static_cast<TAdjustNotUsed*>(AFixture.Events().AddByType(etAdjustNotUsed));
  adjust->SetEventDate(EncodeDate(2023, 9, 4));
  return *adjust;
}

}  // namespace

TEST(AdjustFieldTest, ActionsKeepTheValueAfter) {
  TAdjustField field(nullptr);
  field.SetAction(aaRemove);
  field.SetAmount(7);
  // Nothing set Pre, so it is 0, and removing 7 stops at 0 instead of going to -7; the delta is 0
  // as well.
  EXPECT_EQ(field.GetPost(), 0);
  EXPECT_EQ(field.GetDelta(), 0);

  TAdjustField changed(nullptr);
  changed.SetAction(aaAdd);
  changed.SetAmount(5);
  changed.SetAction(aaReset);
  EXPECT_EQ(changed.GetAction(), aaReset);
  EXPECT_EQ(changed.GetAmount(), 5);
  changed.SetAction(aaRemove);
  EXPECT_EQ(changed.GetAmount(), 0);  // the value after, 5, is not below the value before, 0

  TAdjustField kept(nullptr);
  kept.Pre = 20;
  kept.SetAction(aaAdd);
  kept.SetAmount(5);
  // Adding 5 to 20 gave 25, which no removal from 20 can reach, so the amount becomes 0 and the
  // value after falls back to 20.
  kept.SetAction(aaRemove);
  EXPECT_EQ(kept.GetAmount(), 0);
  kept.SetAction(aaReset);
  EXPECT_EQ(kept.GetAmount(), 20);
  kept.SetAmount(12);
  kept.SetAction(aaRemove);
  EXPECT_EQ(kept.GetAmount(), 8);
  EXPECT_EQ(kept.GetPost(), 12);
  kept.SetAction(aaNone);
  EXPECT_EQ(kept.GetAmount(), 8);
  EXPECT_EQ(kept.GetPost(), 20);
  EXPECT_FALSE(kept.GetAny());

  const struct {
    float delta;
    TAdjustAction action;
    float amount;
  } kDeltas[] = {{-3, aaRemove, 3}, {4, aaAdd, 4}, {0, aaNone, 4}};
  TAdjustField byDelta(nullptr);
  // One field runs through the cases in order, so the delta of 0 still shows the amount 4 left by
  // the case before it.
  for (const auto& c : kDeltas) {
    SCOPED_TRACE(c.delta);
    byDelta.SetDelta(c.delta);
    EXPECT_EQ(byDelta.GetAction(), c.action);
    EXPECT_EQ(byDelta.GetAmount(), c.amount);
  }
  byDelta.SetDelta(-3);
  EXPECT_EQ(byDelta.GetPost(), 0);
  EXPECT_EQ(byDelta.GetDelta(), 0);
}

TEST(AdjustNotUsedTest, CaptionsAndTotals) {
  const struct {
    TAdjustReason reason;
    const char* caption;
  } kCaptions[] = {{arLost, "Lost -4"}, {arFound, "Found 4"}, {arReinstated, "Reinstated 4"}, {arNone, "Adjust 4"}};
  for (const auto& c : kCaptions) {
    SCOPED_TRACE(c.caption);
    TEventFixture f;
    TAdjustNotUsed& adjust = AddAdjustment(f);
    adjust.SetReason(c.reason);
    adjust.GetNumber().SetAction(aaReset);
    adjust.GetNumber().SetAmount(4);
    EXPECT_EQ(adjust.GetCaption(), c.caption);
  }
  TEventFixture f;
  TFakeEventPricing pricing;
  f.Mob->Pricing = &pricing;
  TAdjustNotUsed& adjust = AddAdjustment(f);
  EXPECT_EQ(adjust.GetSortOrder(), 20);
  EXPECT_EQ(adjust.GetDescription(), "Adjustment");
  EXPECT_EQ(EventTypeToString(adjust.GetEventType()), "EventType25");
  adjust.GetNumber().Pre = 100;
  adjust.GetNumber().SetDelta(-10);
  adjust.GetWeight().Pre = 40;
  adjust.GetWeight().SetAction(aaReset);
  adjust.GetWeight().SetAmount(50);
  adjust.GetFleeceWt().Pre = 2;
  EXPECT_EQ(adjust.GetDeltaTotNum(), -10);
  // The number goes from 100 to 90 and the weight from 40 to 50, so the total rises by 4500 - 4000
  // = 500 although the number fell.
  EXPECT_EQ(adjust.GetDeltaTotLwt(), 90 * 50 - 100 * 40);
  EXPECT_EQ(adjust.GetDeltaTotFwt(), 90 * 2 - 100 * 2);
  EXPECT_EQ(adjust.GetDeltaTotCwt(), 90 * 25 - 100 * 20);
}

TEST(AdjustNotUsedTest, ApplyToByVersionAndLayout) {
  TEventFixture f;
  TAdjustNotUsed& adjust = AddAdjustment(f);
  adjust.SetApplyTo(1);
  adjust.SetReason(arLost);
  adjust.GetField(TAdjustNotUsed::afBCS).SetDelta(0.5f);
  TMemoryStream current, old;
  adjust.WriteStream(current);
  {
    TLegacyLayoutGuard layout(true, true, true);
    adjust.WriteStream(old);
  }
  TAdjustNotUsed& read = AddAdjustment(f);
  current.SetPosition(0);
  read.ReadStream(current);
  EXPECT_EQ(current.Remaining(), 0u);
  EXPECT_EQ(read.GetApplyTo(), 1);
  EXPECT_EQ(read.GetReason(), arLost);
  EXPECT_EQ(read.GetField(TAdjustNotUsed::afBCS).GetAmount(), 0.5f);
  TAdjustNotUsed& readOld = AddAdjustment(f);
  old.SetPosition(0);
  {
    // The version has to match the layout the bytes were written in. ApplyTo comes back as 0 from
    // these bytes, while the reason survives.
    TStreamVersionGuard version(6371);
    readOld.ReadStream(old);
  }
  EXPECT_EQ(old.Remaining(), 0u);
  EXPECT_EQ(readOld.GetApplyTo(), 0);
  EXPECT_EQ(readOld.GetReason(), arLost);
}
