/*
 * Checks the shed move event through the arithmetic of a housing step, the bytes it is stored as,
 * whole lists written in older layouts, and the move out that extending a run adds. Events come
 * from AddHousingMove or from the list itself, are applied or written, and are then read back
 * through their own fields. For an older record a layout guard is in force while writing and a
 * version guard while reading, each in an inner block so that it ends before the next step.
 */
#include "model/events/shed_move.h"

#include <gtest/gtest.h>

#include "common/persist/memory_stream.h"
#include "common/persist/stream_version.h"
#include "common/series/missing_integer.h"
#include "model/calendar/month_range.h"
#include "model/events/mgt_event.h"
#include "support/event_fixture.h"
#include "support/event_list_copy.h"
#include "support/legacy_bytes.h"

namespace {

// The cast relies on etShedMove creating a TShedMove. The reference points into the fixture's
// event list, so it holds only while the fixture and that event last.
TShedMove& AddHousingMove(TEventFixture& AFixture, TShedMoveDirection ADirection, TShedMoveMeasure AMeasure,
                          float AValue) {
  auto* move = static_cast<TShedMove*>(AFixture.Events().AddByType(etShedMove));
  move->SetEventDate(EncodeDate(2023, 8, 1));
  move->SetDirection(ADirection);
  move->SetMeasure(AMeasure);
  move->SetValue(AValue);
  return *move;
}

}  // namespace

TEST(ShedMoveTest, TheHousingStep) {
  // A percentage gives a whole number: 20 % of 102 is 20.4 and moves 20, 50 % of 101 is 50.5 and
  // moves 50, not 51. A move by number is held to what is there: 12 housed when moving out, 100 -
  // 90 = 10 grazing when moving in.
  const struct {
    const char* name;
    TShedMoveDirection direction;
    TShedMoveMeasure measure;
    float value;
    int32_t head, housed;
    int32_t moved, housedAfter;
    TShedMoveDirection storedDirection;
  } kCases[] = {
      {"20 % of 102 in", sdMoveIn, smPct, 20, 102, 0, 20, 20, sdMoveIn},
      {"50 % of 101 in, halves to even", sdMoveIn, smPct, 50, 101, 0, 50, 50, sdMoveIn},
      {"out of more than are housed", sdMoveOut, smNumber, 30, 100, 12, 12, 0, sdMoveOut},
      {"in of more than graze", sdMoveIn, smNumber, 30, 100, 90, 10, 100, sdMoveIn},
      {"all out", sdMoveOut, smAll, 0, 100, 40, 40, 0, sdMoveOut},
      {"none", sdMoveIn, smNone, 30, 100, 10, 0, 10, sdMoveIn},
      {"set to 30 with 50 housed", sdSetTo, smNumber, 30, 100, 50, 20, 30, sdMoveOut},
      {"set to 30 with 10 housed", sdSetTo, smNumber, 30, 100, 10, 20, 30, sdMoveIn},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TEventFixture f;
    TShedMove& m = AddHousingMove(f, c.direction, c.measure, c.value);
    // No live weight is set on these moves, so the 40 passed in must come back unchanged.
    const TShedMoveResult r = m.Apply(c.head, c.housed, 40);
    EXPECT_EQ(m.NumMoved, c.moved);
    EXPECT_EQ(r.Housed, c.housedAfter);
    EXPECT_EQ(m.NumShed, c.housedAfter);
    EXPECT_EQ(m.NumTot, c.head);
    EXPECT_EQ(m.GetNumGraze(), c.head - c.housedAfter);
    EXPECT_FLOAT_EQ(r.LiveWt, 40);
    EXPECT_FLOAT_EQ(m.DefaultLiveWt, 40);
    EXPECT_EQ(m.GetDirection(), c.storedDirection);
    // Applying a set-to rewrites the event as the difference: 50 housed against a target of 30
    // becomes 20 out, 10 housed becomes 20 in. The target itself is no longer held afterwards.
    if (c.direction == sdSetTo) {
      EXPECT_EQ(m.GetMeasure(), smNumber);
      EXPECT_FLOAT_EQ(m.GetValue(), 20);
      // Kept as the move by number: applied again it moves 20 whatever is housed.
      m.Apply(100, c.storedDirection == sdMoveOut ? 60 : 0, 40);
      // With 60 housed for the move out, or none housed for the move in, there is room for the
      // full 20, so no cap hides a wrong value.
      EXPECT_EQ(m.NumMoved, 20);
    }
  }
  TEventFixture f;
  TShedMove& out = AddHousingMove(f, sdMoveOut, smNumber, 10);
  out.SetLiveWt(45);
  // The result is weighted by head: (90 x 40 + 10 x 45) / 100 = 40.5.
  EXPECT_FLOAT_EQ(out.Apply(100, 10, 40).LiveWt, 40.5f);
  EXPECT_EQ(out.GetCaption(), "Move Out 10");
  // With 10 head in all, the ten moved are the whole mob, so their 45 is the result.
  EXPECT_FLOAT_EQ(out.Apply(10, 10, 40).LiveWt, 45);
  EXPECT_TRUE(out.GetCanDelete());
  EXPECT_EQ(AddHousingMove(f, sdSetTo, smNone, 0).GetCaption(), "Set to 0");
}

TEST(ShedMoveTest, StoredForms) {
  // Direction is read from version 6518 on: a 6.3.71 head is followed by Measure and Value only.
  for (const bool older : {true, false}) {
    SCOPED_TRACE(older);
    TEventFixture f;
    TShedMove& m = AddHousingMove(f, sdMoveIn, smNone, 0);
    // The qualified call to TMobEvent::WriteStream bypasses an override, so this holds the base
    // part alone and the shed move's own bytes are laid down by hand after it.
    TMemoryStream head;
    if (older) {
      TLegacyLayoutGuard layout(true, false, false);
      m.TMobEvent::WriteStream(head);
    } else {
      m.TMobEvent::WriteStream(head);
    }
    TLegacyBytes record;
    record.Append(head);
    // The event was created as a move in, so reading back sdMoveOut proves that this byte was
    // taken as the direction.
    if (!older) record.Byte(sdMoveOut);
    record.Byte(smPct).Single(25);
    TMemoryStream stream = record.Stream();
    {
      TStreamVersionGuard guard(older ? 6371 : ProgramVersion);
      m.ReadStream(stream);
    }
    EXPECT_EQ(stream.Remaining(), 0u);
    EXPECT_EQ(m.GetDirection(), older ? sdMoveIn : sdMoveOut);
    EXPECT_EQ(m.GetMeasure(), smPct);
    EXPECT_FLOAT_EQ(m.GetValue(), 25);
  }
  for (int form = 0; form < 3; ++form) {
    SCOPED_TRACE(form);
    TEventFixture f;
    TShedMove& m = AddHousingMove(f, sdMoveOut, smNumber, 12);
    m.SetLiveWt(45);
    TEventFixture g;
    CopyEventListThroughForm(f.Events(), g.Events(), form);
    ASSERT_EQ(g.Events().GetCount(), 1);
    ASSERT_TRUE(g.Events().GetEvent(0)->InheritsFrom(TShedMove::ClassInfo()));
    const auto& read = static_cast<const TShedMove&>(*g.Events().GetEvent(0));
    EXPECT_EQ(read.GetDirection(), sdMoveOut);
    EXPECT_EQ(read.GetMeasure(), smNumber);
    EXPECT_FLOAT_EQ(read.GetValue(), 12);
    // Form 0 does not carry the live weight, so 45 comes back as 0; the other two forms keep it.
    EXPECT_FLOAT_EQ(read.GetLiveWt(), form == 0 ? 0 : 45);
  }
}

// A list saved in an older layout reads back whole at that layout's version: the housing move without the direction
// (which came with 6518, so it reads as a move in) and a treatment without the expiry date (which came with 6501),
// with everything after them in its place.
TEST(ShedMoveTest, AListInAnOlderLayoutReadsBackAtItsVersion) {
  // Each layout sets its own flag and those of the later ones. All three versions lie below 6501,
  // so each lacks both the expiry date and the direction.
  const struct {
    const char* Name;
    bool A6371, A645, A646;
    uint16_t Version;
  } kLayouts[] = {{"6.3.71", true, true, true, 6371}, {"6.4.5", false, true, true, 6405},
                  {"6.4.6", false, false, true, 6406}};
  for (const auto& l : kLayouts) {
    SCOPED_TRACE(l.Name);
    TEventFixture f;
    AddHousingMove(f, sdMoveOut, smNumber, 12);
    auto& drench = static_cast<TMgtEvent&>(*f.Events().AddByType(etMgte));
    drench.SetEventDate(EncodeDate(2023, 9, 1));
    drench.SetTreatment("Drench");
    drench.SetBatch("B7");
    drench.GetExpiryDate().SetAsDate(EncodeDate(2025, 6, 30));
    // The dates rise in the order of adding, which gives the fixed indexes 0, 1 and 2 used after
    // reading.
    AddHousingMove(f, sdMoveIn, smPct, 25).SetEventDate(EncodeDate(2023, 10, 1));
    TMemoryStream s;
    {
      TLegacyLayoutGuard layout(l.A6371, l.A645, l.A646);
      f.Events().WriteStream(s);
    }
    TEventFixture g;
    TMemoryStream in(s.AsString());
    {
      TStreamVersionGuard version(l.Version);
      g.Events().ReadStream(in);
    }
    EXPECT_EQ(in.Remaining(), 0u);
    ASSERT_EQ(g.Events().GetCount(), 3);
    const auto* out = dynamic_cast<const TShedMove*>(g.Events().GetEvent(0));
    const auto* treatment = dynamic_cast<const TMgtEvent*>(g.Events().GetEvent(1));
    const auto* in25 = dynamic_cast<const TShedMove*>(g.Events().GetEvent(2));
    ASSERT_TRUE(out && treatment && in25);
    EXPECT_EQ(out->GetDirection(), sdMoveIn);
    EXPECT_EQ(out->GetMeasure(), smNumber);
    EXPECT_FLOAT_EQ(out->GetValue(), 12);
    EXPECT_EQ(treatment->GetTreatment(), "Drench");
    EXPECT_EQ(treatment->GetBatch(), "B7");
    EXPECT_FALSE(treatment->GetExpiryDate().GetExists());
    // This event comes last, so its values are right only if the reader took the exact length of
    // the two before it.
    EXPECT_EQ(in25->GetMeasure(), smPct);
    EXPECT_FLOAT_EQ(in25->GetValue(), 25);
    EXPECT_EQ(in25->GetEventDate(), EncodeDate(2023, 10, 1));
  }
}

TEST(ShedMoveTest, ExtendingTheRunEmptiesTheShedAtTheFirstNewMonth) {
  // Declared before f so that it is destroyed after it, since f's mob is handed a pointer to this
  // fixture's mob.
  TEventFixture templ;
  TEventFixture f;
  f.Mob->Template = templ.Mob.get();
  // Of 14 months the last 2 are new, so the first new one is the 13th: July 2024 for a run
  // starting in July 2023.
  f.Cal.GetRun().SetCount(14);
  f.Events().Extend(2);
  ASSERT_EQ(f.Events().GetCount(), 1);
  ASSERT_TRUE(f.Events().GetEvent(0)->InheritsFrom(TShedMove::ClassInfo()));
  const auto& out = static_cast<const TShedMove&>(*f.Events().GetEvent(0));
  EXPECT_EQ(out.GetEventDate(), EncodeDate(2024, 7, 1));
  EXPECT_EQ(out.GetDirection(), sdMoveOut);
  EXPECT_EQ(out.GetMeasure(), smAll);
  // No Template is assigned here, and the list stays empty.
  TEventFixture alone;
  alone.Events().Extend(2);
  EXPECT_EQ(alone.Events().GetCount(), 0);
}
