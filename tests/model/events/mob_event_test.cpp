/*
 * Exercises what purchases and transfers share as mob events: half-month numbering, era and actual
 * flags, dates moved into the run, captions, and the stored head of a record. Events come from a
 * fixture's list, and the fixture's start and current month decide how a date is read. The last
 * test writes one event in the current and an older layout and reads both back under matching
 * stream versions.
 */
#include "model/events/mob_event.h"

#include <gtest/gtest.h>

#include "common/persist/memory_stream.h"
#include "common/persist/stream_version.h"
#include "model/links/crs_event.h"
#include "model/links/import_event_id.h"
#include "model/core/lifetime_id.h"
#include "model/events/event_list.h"
#include "model/events/purchase.h"
#include "model/events/transfer_in.h"
#include "model/events/remote_mob.h"
#include "common/persist/undo_string.h"
#include "support/event_fixture.h"
#include "support/legacy_bytes.h"

namespace {

// AddByType returns null for a code it cannot make; etPurchase is one it can, so the result is
// dereferenced unchecked.
TMobEvent& AddPurchaseOn(TEventFixture& AFixture, double ADate) {
  TMobEvent* event = AFixture.Events().AddByType(etPurchase);
  event->SetEventDate(ADate);
  return *event;
}

}  // namespace

TEST(MobEventTest, HalfMonthsOfADate) {
  // Half months count through the calendar year, so month m owns 2m-1 and 2m: 7 October is 19 and
  // 16 October 20. The nearest one moves on late in the month, 23 October giving 21. In a run from
  // July, late December wraps from 24 to 1, but the run's own last half month does not round out
  // of it: 24 stays for a January start and 12 for a July start.
  const struct {
    const char* name;
    int start;
    double date;
    int nearest, half;
  } kCases[] = {
      {"25 Dec, run from July", 202307, EncodeDate(2023, 12, 25), 1, 24},
      {"25 Dec, run from January", 202401, EncodeDate(2024, 12, 25), 24, 24},
      {"16 Oct", 202307, EncodeDate(2023, 10, 16), 20, 20},
      {"7 Oct", 202307, EncodeDate(2023, 10, 7), 19, 19},
      {"23 Oct", 202307, EncodeDate(2023, 10, 23), 21, 20},
      {"25 Jun, run from July", 202307, EncodeDate(2024, 6, 25), 12, 12},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TEventFixture f(c.start);
    TMobEvent& e = AddPurchaseOn(f, c.date);
    EXPECT_EQ(e.GetNearestHalfMonth(), c.nearest);
    EXPECT_EQ(e.GetEventHalfMonth(), c.half);
  }
}

TEST(MobEventTest, EraAndTimeFlags) {
  TEventFixture f;
  TMobEvent& e = AddPurchaseOn(f, EncodeDate(2023, 9, 11));
  EXPECT_EQ(e.GetMonthCode(), 202309);
  EXPECT_EQ(e.GetSubCode(), 2);
  // With no current month set the era is none, yet the event still counts as future.
  EXPECT_EQ(e.GetEra(), meNone);
  EXPECT_FALSE(e.GetIsPast());
  EXPECT_TRUE(e.GetIsFuture());
  const struct {
    int current;
    TMonthEra era;
    bool past, future, actual;
  } kCases[] = {{202310, mePast, true, false, true},
                {202309, mePresent, false, false, true},
                {202308, meFuture, false, true, false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.current);
    // Cleared for each case, because the update below sets the flag for past and present events
    // but does not clear it.
    e.SetActual(false);
    f.SetCurrent(c.current);
    EXPECT_EQ(e.GetEra(), c.era);
    EXPECT_EQ(e.GetIsPast(), c.past);
    EXPECT_EQ(e.GetIsFuture(), c.future);
    e.UpdateActualFlag();
    EXPECT_EQ(e.GetActual(), c.actual);
  }
  // A future event keeps a flag that was set.
  e.SetActual(true);
  // The last case left 202308 as the current month, so the September event is still ahead here.
  e.UpdateActualFlag();
  EXPECT_TRUE(e.GetActual());
}

TEST(MobEventTest, EnsureDateIsWithinCurrentYearKeepsTheLeapDay) {
  TEventFixture f(201907);
  TMobEvent& e = AddPurchaseOn(f, EncodeDate(2016, 2, 29));
  e.EnsureDateIsWithinCurrentYear();
  // The run from July 2019 reaches February in 2020, itself a leap year, so the 29th survives; the
  // August date further down lands in 2019 instead.
  EXPECT_EQ(e.GetEventDate(), EncodeDate(2020, 2, 29));
  TMobEvent& other = AddPurchaseOn(f, EncodeDate(2011, 8, 3));
  other.EnsureDateIsWithinCurrentYear();
  EXPECT_EQ(other.GetEventDate(), EncodeDate(2019, 8, 3));
  TMobEvent& inside = AddPurchaseOn(f, EncodeDate(2019, 12, 1));
  inside.EnsureDateIsWithinCurrentYear();
  EXPECT_EQ(inside.GetEventDate(), EncodeDate(2019, 12, 1));
}

TEST(MobEventTest, CommentTextDropsLineEndsAndCutsLongComments) {
  TEventFixture f;
  TMobEvent& e = AddPurchaseOn(f, EncodeDate(2023, 9, 1));
  const std::string c52(52, 'x');
  e.SetComment(c52);
  EXPECT_EQ(e.GetCommentText(), c52);
  e.SetComment(std::string(53, 'y'));
  // 52 characters still fit; an input of 53 becomes its first 50 plus three dots, again 53 long.
  const std::string cut = std::string(50, 'y').append(3, '.');
  EXPECT_EQ(e.GetCommentText(), cut);
  e.SetComment("two\r\nlines");
  EXPECT_EQ(e.GetCommentText(), "twolines");
}

TEST(MobEventTest, UIDIsRenewedOnlyWhenADateMoves) {
  TEventFixture f;
  TMobEvent* e = f.Events().AddByType(etPurchase);
  const int32_t first = e->GetUID();
  // A new event has date 0, and giving it its first date does not count as a move.
  e->SetEventDate(EncodeDate(2023, 9, 1));
  EXPECT_EQ(e->GetUID(), first);
  e->SetEventDate(EncodeDate(2023, 9, 1));
  EXPECT_EQ(e->GetUID(), first);
  e->SetEventDate(EncodeDate(2023, 9, 2));
  EXPECT_NE(e->GetUID(), first);
  EXPECT_NE(f.Events().AddByType(etPurchase)->GetUID(), e->GetUID());
}

TEST(MobEventTest, NullEventMovedPastItsTempDateIsReinstated) {
  const struct {
    const char* name;
    double moveTo;
    bool stillNull;
  } kCases[] = {{"later", EncodeDate(2023, 9, 11), false},
                {"on it", EncodeDate(2023, 9, 10), true},
                {"before", EncodeDate(2023, 9, 2), true}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TEventFixture f;
    TMobEvent& e = AddPurchaseOn(f, EncodeDate(2023, 9, 1));
    e.SetIsNull(true);
    // The null flag and temp date must be in place before the date is set, since the setter
    // compares the two dates and reinstates only when the new one is strictly later.
    e.TempDate = EncodeDate(2023, 9, 10);
    e.SetEventDate(c.moveTo);
    EXPECT_EQ(e.GetIsNull(), c.stillNull);
    EXPECT_EQ(e.GetEventSource().GetStatus(), c.stillNull ? esNormal : esReinstated);
  }
}

TEST(MobEventTest, CaptionsSortOrderAndUpdateableFlags) {
  TEventFixture f;
  auto& p = static_cast<TPurchase&>(AddPurchaseOn(f, EncodeDate(2023, 9, 4)));
  p.GetAdult().SetNumber(12);
  EXPECT_EQ(p.GetCaption(), "Buy 12");
  EXPECT_EQ(p.GetDatedCaption(), "04 Sep 23  Buy 12");
  EXPECT_EQ(p.GetDatedShortCaption(), "04 Sep 23 Buy 12");
  EXPECT_EQ(p.GetDatedCaptionWithMob(), "04 Sep 23 : Buy 12 : Ewes");
  EXPECT_EQ(p.DateAsString(), "04 Sep");
  EXPECT_EQ(p.YearAsString(), "23");
  EXPECT_EQ(p.GetSortOrder1(), 40);
  p.SetPAMID("A7");
  EXPECT_EQ(p.GetSortOrder1(), 1000);
  EXPECT_TRUE(p.GetCRSUpdateable());
  EXPECT_TRUE(p.GetFarmIQUpdateable());
  EXPECT_TRUE(p.GetKestraneUpdateable());
  EXPECT_EQ(p.GetCode(), 'T');
  p.GetEventSource().SetSource(esFarmIQ);
  EXPECT_FALSE(p.GetCanDelete());

  auto* in = static_cast<TTransferIn*>(f.Events().AddByType(etTransferIn));
  EXPECT_TRUE(in->GetFarmIQUpdateable());
  // Naming the source takes the transfer out of the FarmIQ updates it was open to while unnamed.
  in->GetSourceEvent().SetName("Hoggets");
  EXPECT_FALSE(in->GetFarmIQUpdateable());
  EXPECT_FALSE(in->GetCRSUpdateable());
}

TEST(MobEventTest, LegacyHeadFollowsTheVersionSteps) {
  TEventFixture f;
  TMobEvent& e = AddPurchaseOn(f, EncodeDate(2023, 9, 4));
  e.SetName("N");
  e.SetComment("c");
  e.SetPAMID("P1");
  e.SetSortIndex(3);
  e.SetPermanent(true);
  e.GetCRS().GetID().SetValue("C1");
  e.SetActual(true);
  e.GetEventSource().AddID("F1");
  TMemoryStream current;
  // The qualified call bypasses virtual dispatch, so just the shared head is written and not the
  // purchase's own fields.
  e.TMobEvent::WriteStream(current);
  TMemoryStream old;
  {
    TLegacyLayoutGuard layout(true, true, true);
    e.TMobEvent::WriteStream(old);
  }
  // 4 + name 5 + date 8 + system 1 + PAMID as 4 + comment 5.
  EXPECT_EQ(old.Size(), 27u);

  TMobEvent* back = f.Events().AddByType(etPurchase);
  current.SetPosition(0);
  back->TMobEvent::ReadStream(current);
  EXPECT_EQ(current.Remaining(), 0u);
  EXPECT_EQ(back->GetPAMID(), "P1");
  EXPECT_EQ(back->GetSortIndex(), 3);
  EXPECT_TRUE(back->GetPermanent());
  EXPECT_TRUE(back->GetActual());
  EXPECT_EQ(back->GetEventSource().GetSource(), esCRS);  // a Cashmanager RURAL record marks the source
  EXPECT_TRUE(back->GetEventSource().ContainsID("F1"));

  TMobEvent* older = f.Events().AddByType(etPurchase);
  old.SetPosition(0);
  {
    TStreamVersionGuard v(6371);
    older->TMobEvent::ReadStream(old);
  }
  EXPECT_EQ(old.Remaining(), 0u);
  EXPECT_EQ(older->GetComment(), "c");
  EXPECT_EQ(older->GetPAMID(), "");
  EXPECT_EQ(older->GetEventDate(), EncodeDate(2023, 9, 4));

  // Before 6118 a day and a month byte: 0 gives the run's first day.
  const TLegacyBytes bytes = TLegacyBytes().Text("").Byte(0).Byte(3).Bool(false).Int(0).Text("");
  TMemoryStream s = bytes.Stream();
  TMobEvent* oldest = f.Events().AddByType(etPurchase);
  {
    TStreamVersionGuard v(6100);
    oldest->TMobEvent::ReadStream(s);
  }
  EXPECT_EQ(oldest->GetEventDate(), EncodeDate(2023, 7, 1));
}
