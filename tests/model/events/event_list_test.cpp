/*
 * Checks how a mob's event list orders, groups, stores, finds, deletes and converts its events,
 * with fixtures that supply the farm, calendar and mob. Small helpers add events straight to the
 * list, so a test that reads the month, display or all-events sets calls RefreshSets first, unless
 * the operation under test rebuilds them itself. The round trips write a list in one of three
 * forms, rewind the stream, read it into a second fixture's list and compare the events by writing
 * both sides again. Old layouts and damaged data come from scoped layout and version guards or
 * from bytes put together by hand.
 */
#include "model/events/event_list.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "common/persist/memory_stream.h"
#include "common/persist/read_error.h"
#include "common/persist/stream_version.h"
#include "common/persist/undo_date.h"
#include "common/persist/undo_string.h"
#include "model/links/crs_event.h"
#include "model/core/lifetime_id.h"
#include "model/events/acquire_age.h"
#include "model/events/acquire_repro.h"
#include "model/events/dairy_mating.h"
#include "model/events/event_set.h"
#include "model/events/event_sets.h"
#include "model/events/found.h"
#include "model/events/month_final.h"
#include "model/events/month_initial.h"
#include "model/events/purchase.h"
#include "model/events/remote_mob.h"
#include "model/events/transfer_in.h"
#include "model/events/wean_in.h"
#include "model/stock/old_purchase.h"
#include "model/stock/old_sale.h"
#include "support/event_fixture.h"
#include "support/form_seeds.h"
#include "support/legacy_bytes.h"
#include "support/stock_out_list.h"

namespace {

// The cast is unchecked, so AType must be a type whose class derives from TAcquire. The sets are
// not refreshed here; the caller does that once all its events are in.
TAcquire& AddDated(TEventList& AList, int AType, double ADate, int32_t AAdults = 1) {
  auto* event = static_cast<TAcquire*>(AList.AddByType(AType));
  event->SetEventDate(ADate);
  event->GetAdult().SetNumber(AAdults);
  return *event;
}

// Adds by class instead of by type number, which the tests use for the month opening and closing
// events. The same unchecked cast applies, so AClass must derive from TAcquire.
TAcquire& AddClass(TEventList& AList, TUndoClass AClass, double ADate, int32_t AAdults = 1) {
  auto* event = static_cast<TAcquire*>(AList.AddEvent(AClass));
  event->SetEventDate(ADate);
  event->GetAdult().SetNumber(AAdults);
  return *event;
}

// Copies the set's pointers into a plain vector, so that one comparison checks both which events
// are present and their order, by identity and not by content.
std::vector<const TMobEvent*> EventsOf(const TEventSet& ASet) {
  return std::vector<const TMobEvent*>(ASet.GetEvents().begin(), ASet.GetEvents().end());
}

// The round-trip list of the stored forms: an opening event, a purchase priced per kg, an off-farm transfer in, an
// off-farm wean-in, a wean-in from a named mob, a found event, a null event, a temporary month opening and an event
// dated before the run.
void FillRoundTripList(TEventList& AList) {
  // The opening event is not one of the list's counted events; it is held apart and stored in its
  // own place, so its number and weight are checked separately after reading.
  TPurchase& initial = AList.GetInitialEvent();
  initial.GetAdult().SetNumber(50);
  initial.GetAdult().SetLiveWt(62);
  TAcquire& p = AddDated(AList, etPurchase, EncodeDate(2023, 9, 4), 20);
  p.GetAdult().SetLiveWt(45);
  p.GetAdult().SetActualPricePerKg(3.5f);
  p.SetComment("Bought, \"in\" Sep");
  p.SetPAMID("PAM-1");
  p.GetCRS().GetID().SetValue("CRS-1");
  // The last field of this comma-separated text is what comes back as the event type, PURCHASE,
  // once the list has been read.
  p.GetCRS().SetFieldList("*a,b,CRS-1,2023-09-04,PURCHASE");
  p.GetEventSource().SetSource(esCRS);
  p.GetPreg().SetMissing(false);
  p.GetPreg().SetScanned(true);
  // The third figure is the twins count: the tagged and JSON forms bring back 8, while the legacy
  // form brings back 0.
  p.GetPreg().SetCounts(2, 10, 8, 0);
  p.SetSortIndex(2);
  auto& in = static_cast<TTransferIn&>(AddDated(AList, etTransferIn, EncodeDate(2023, 10, 2), 12));
  in.SetSaleSource(2);
  in.SetUpdatedPricePerHead(80);
  AddDated(AList, etWeanIn, EncodeDate(2023, 12, 20), 30).GetAdult().SetLiveWt(28);
  auto& named = static_cast<TWeanIn&>(AddDated(AList, etWeanIn, EncodeDate(2024, 1, 10), 40));
  named.GetSourceEvent().SetName("Sheep: Ewes");
  AddDated(AList, etFound, EncodeDate(2024, 2, 1), 3).SetComment("Reinstated");
  // This event and the two after it do not survive a round trip. They stand last on purpose of the
  // comparison: the five kept events then have the same indexes in the source list and in the list
  // read back.
  AddDated(AList, etPurchase, EncodeDate(2024, 3, 1), 9).SetIsNull(true);
  TAcquire& temporary = AddClass(AList, &TMonthInitial::ClassInfo(), EncodeDate(2024, 4, 1), 100);
  temporary.Temporary = true;
  AddDated(AList, etPurchase, EncodeDate(2023, 6, 30), 5);
}

// Form 0 is the legacy layout, 1 the tagged one and 2 JSON; the loops over forms and ReadForm use
// the same numbers.
void WriteForm(const TEventList& AList, TMemoryStream& AStream, int AForm) {
  if (AForm == 0) AList.WriteStream(AStream);
  if (AForm == 1) AList.WriteStream2(AStream);
  if (AForm == 2) AList.WriteJSON(AStream, "events", "", "", "");
}

// The mirror of WriteForm. The caller must set the stream back to position 0 first, since writing
// leaves it at the end.
void ReadForm(TEventList& AList, TMemoryStream& AStream, int AForm) {
  if (AForm == 0) AList.ReadStream(AStream);
  if (AForm == 1) AList.ReadStream2(AStream);
  if (AForm == 2) {
    std::string key;
    // WriteForm puts the list under a key, and ReadJSON of the list expects to start at the value,
    // so the key has to be consumed first; its text is not used.
    TUndoObject::ReadJSONItem(AStream, key);  // "events":
    AList.ReadJSON(AStream);
  }
}

}  // namespace

// Four events share one day and are added in a scrambled order, so only the sorting rules can give
// the expected result: month opening, plain purchase, purchase with a PAMID, month closing.
TEST(EventListTest, EventOrderWithinADay) {
  TEventFixture f;
  TEventList& list = f.Events();
  const double day = EncodeDate(2023, 9, 4);
  TAcquire& close = AddClass(list, &TMonthFinal::ClassInfo(), day);
  TAcquire& imported = AddDated(list, etPurchase, day);
  imported.SetPAMID("X");
  TAcquire& purchase = AddDated(list, etPurchase, day);
  TAcquire& open = AddClass(list, &TMonthInitial::ClassInfo(), day);
  list.RefreshSets();
  EXPECT_EQ(EventsOf(list.GetAll()), (std::vector<const TMobEvent*>{&open, &purchase, &imported, &close}));

  // A lower sort index wins over the class order; equal keys fall back to the UID.
  close.SetSortIndex(-1);
  // Has the same day, class and sort index as the first purchase and no PAMID either, so only the
  // UID can separate the two; the one added first comes first.
  TAcquire& twin = AddDated(list, etPurchase, day);
  list.RefreshSets();
  EXPECT_EQ(EventsOf(list.GetAll()),
            (std::vector<const TMobEvent*>{&close, &open, &purchase, &twin, &imported}));
  // A negative result means that the first argument sorts before the second.
  EXPECT_LT(TEventList::CompareEvents(&purchase, &twin), 0);
  // The twin has neighbours of the same day on both sides and so can move either way, while the
  // closing event, now first, has nothing to move back past.
  EXPECT_TRUE(twin.GetCanSortBack());
  EXPECT_TRUE(twin.GetCanSortFwd());
  EXPECT_FALSE(close.GetCanSortBack());
}

// The second argument of GetMonthByCode picks the part of the month: 0 is the whole month and 1 to
// 3 are its parts. The 11th falls in part 2 and the 21st opens part 3.
TEST(EventListTest, MonthSetsAndTheirDates) {
  TEventFixture f;
  TEventList& list = f.Events();
  TAcquire& e = AddDated(list, etPurchase, EncodeDate(2023, 9, 11));
  list.RefreshSets();
  EXPECT_EQ(list.GetMonthByCode(202309, 0)->IndexOf(&e), 0);
  EXPECT_EQ(list.GetMonthByCode(202309, 2)->IndexOf(&e), 0);
  EXPECT_EQ(list.GetMonthByCode(202309, 1)->IndexOf(&e), -1);
  EXPECT_EQ(list.GetMonthByCode(202309, 2)->GetParent(), &list);

  // The last part runs to the real end of the month, so in the leap year 2024 it covers 21 to 29
  // February.
  const TEventSet* feb = list.GetMonthByCode(202402, 3);
  EXPECT_EQ(feb->GetStartDate(), EncodeDate(2024, 2, 21));
  EXPECT_EQ(feb->GetEndDate(), EncodeDate(2024, 2, 29));
  const TEventSet* sep = list.GetMonthByCode(202309, 0);
  EXPECT_EQ(sep->GetStartDate(), EncodeDate(2023, 9, 1));
  EXPECT_EQ(sep->GetEndDate(), EncodeDate(2023, 9, 30));
  EXPECT_EQ(sep->GetDays(), 30);
  // The middle is rounded down: days 1 to 30 give the 15th, and the 31 days of October below give
  // the 16th.
  EXPECT_EQ(sep->GetMidDate(), EncodeDate(2023, 9, 15));

  // A month set's AddEvent dates the event at the set's middle and refreshes the sets.
  TMobEvent* added = list.GetMonthByCode(202310, 0)->AddEvent(&TPurchase::ClassInfo());
  EXPECT_EQ(added->GetEventDate(), EncodeDate(2023, 10, 16));
  EXPECT_EQ(list.GetMonthByCode(202310, 0)->IndexOf(added), 0);
}

// The run covers 24 months from July 2023, and the display window 12 months from September 2023,
// so it ends on 31 August 2024. Dairy matings are the exception to the window: they are displayed
// even when dated outside it.
TEST(EventListTest, DisplaySetsAndFutureDairyMatings) {
  TEventFixture f(202307, 24);
  f.Cal.GetDisplay().SetStart1Code(202309);
  f.Cal.GetDisplay().SetCount(12);
  f.SetCurrent(202308);
  TEventList& list = f.Events();
  TAcquire& inside = AddDated(list, etPurchase, EncodeDate(2023, 9, 1));
  TAcquire& outside = AddDated(list, etPurchase, EncodeDate(2024, 9, 1));
  TMobEvent* pastMating = list.AddEvent(&TDairyMating::ClassInfo());
  pastMating->SetEventDate(EncodeDate(2023, 7, 20));
  TMobEvent* futureMating = list.AddEvent(&TDairyMating::ClassInfo());
  futureMating->SetEventDate(EncodeDate(2024, 11, 20));
  list.RefreshSets();
  // The mating of July 2023 lies before the window and is in both sets. The one of November 2024
  // lies after it and is displayed but kept out of the so-far set. An ordinary purchase one day
  // past the window is in neither.
  const struct {
    const TMobEvent* event;
    bool display, soFar;
  } kCases[] = {{&inside, true, true}, {&outside, false, false}, {pastMating, true, true}, {futureMating, true, false}};
  for (const auto& c : kCases) {
    EXPECT_EQ(list.GetDisplay().IndexOf(c.event) >= 0, c.display);
    EXPECT_EQ(list.GetDisplaySoFar().IndexOf(c.event) >= 0, c.soFar);
  }
  EXPECT_EQ(list.GetAll().GetCount(), 4);
  // The set of all events starts with the run and not with its earliest event, which is dated 20
  // July.
  EXPECT_EQ(list.GetAll().GetStartDate(), EncodeDate(2023, 7, 1));
  EXPECT_EQ(list.GetDisplay().GetEndDate(), EncodeDate(2024, 8, 31));
}

// Runs the same list through each form and expects five events back: the null event, the temporary
// month opening and the purchase dated one day before the run are gone.
TEST(EventListTest, EveryFormKeepsTheStoredEventsAndDropsTheRest) {
  for (int form = 0; form < 3; ++form) {
    SCOPED_TRACE(form);
    TEventFixture f;
    f.Mob->MatureLwt = 100;
    FillRoundTripList(f.Events());
    TMemoryStream stream;
    WriteForm(f.Events(), stream, form);
    if (form == 2) {
      const std::string text = stream.AsString();
      // Pins the exact text, including the CRLF line end, of the first event type in the JSON: it
      // must be Initial, ahead of the types of the other events.
      const size_t first = text.find("\"EventType\"");
      const std::string expected = "\"EventType\": \"Initial\",\r\n";
      EXPECT_EQ(text.substr(first, expected.size()), expected);
    }
    // Reading goes into a separate fixture, so a value that the form fails to store cannot be
    // hidden by one already there.
    TEventFixture g;
    stream.SetPosition(0);
    ReadForm(g.Events(), stream, form);
    const TEventList& source = f.Events();
    const TEventList& read = g.Events();
    ASSERT_EQ(read.GetCount(), 5);
    for (int i = 0; i < 5; ++i) {
      SCOPED_TRACE(i);
      const TMobEvent* a = source.GetEvent(i);
      const TMobEvent* b = read.GetEvent(i);
      ASSERT_EQ(&a->GetClass(), &b->GetClass());
      TMemoryStream x, y;
      // Events are compared through the bytes they write, which covers every field that layout
      // stores. The legacy form must be compared in its own layout: it loses details such as the
      // twins count, and the tagged bytes would then differ.
      if (form == 0) {
        a->WriteStream(x);
        b->WriteStream(y);
      } else {
        a->WriteStream2(x);
        b->WriteStream2(y);
      }
      EXPECT_EQ(x.Bytes(), y.Bytes());
      EXPECT_EQ(a->GetEventDate(), b->GetEventDate());
    }
    const auto& p = static_cast<const TAcquire&>(*read.GetEvent(0));
    // The price has to come back with its basis: 3.5 is kept as a price per kg, not merely as a
    // number.
    EXPECT_EQ(p.GetAdult().GetUserField(), pufPricePerKg);
    EXPECT_FLOAT_EQ(p.GetAdult().GetActualPrice(), 3.5f);
    EXPECT_EQ(p.GetCRS().GetFields().EventType, "PURCHASE");
    EXPECT_EQ(p.GetEventSource().GetSource(), esCRS);
    EXPECT_EQ(p.GetPreg().GetTwins(), form == 0 ? 0 : 8);
    // The legacy form does not bring back an assigned identity, so a reader of that form must not
    // rely on finding one.
    EXPECT_EQ(p.GetLifetimeID().GetStatus(), form == 0 ? idsUnassigned : idsInternal);
    EXPECT_EQ(static_cast<const TTransferIn&>(*read.GetEvent(3)).GetSourceEvent().GetName(), "Sheep: Ewes");
    const TPurchase& initial = read.GetInitialEvent();
    EXPECT_EQ(initial.GetAdult().GetNumber(), 50);
    EXPECT_FLOAT_EQ(initial.GetAdult().GetStoredLiveWt(), 62);
    EXPECT_EQ(initial.GetSource1(), psInitial);
    EXPECT_EQ(initial.GetEventDate(), EncodeDate(2023, 7, 1));
    // RefreshSets is not called anywhere in this test, so a count of 5 here shows that reading
    // rebuilds the sets itself.
    EXPECT_EQ(read.GetAll().GetCount(), 5);
  }
}

// The count is written ahead of the records, so a temporary event has to be left out of both.
// Counting it without writing it would make a reader take the opening event for a list record.
TEST(EventListTest, TemporaryEventsAreNotCounted) {
  TEventFixture f;
  AddClass(f.Events(), &TMonthInitial::ClassInfo(), EncodeDate(2023, 8, 1)).Temporary = true;
  TMemoryStream s;
  f.Events().WriteStream(s);
  TMemoryStream initial;
  f.Events().GetInitialEvent().WriteStream(initial);
  TLegacyBytes expected;
  // A list with nothing to store is a 4-byte count of 0 followed directly by the opening event.
  expected.Int(0).Append(initial);
  EXPECT_EQ(s.Bytes(), expected.Stream().Bytes());
  TMemoryStream tagged;
  f.Events().WriteStream2(tagged);
  EXPECT_EQ(tagged.Bytes()[0], 0);
  // GetSize must follow the same rule as the writer: if it counted the temporary event, the
  // announced size would not match the bytes.
  EXPECT_EQ(static_cast<int>(tagged.Size()), f.Events().GetSize());
}

TEST(EventListTest, OlderLayoutLeavesOutWhatOldProgramsCannotRead) {
  TEventFixture f;
  FillRoundTripList(f.Events());
  TMemoryStream s;
  {
    // The guard acts only inside this block, so the reading below depends on the stream version
    // alone.
    TLegacyLayoutGuard layout(true, true, true);
    f.Events().WriteStream(s);
  }
  TEventFixture g;
  s.SetPosition(0);
  {
    TStreamVersionGuard v(6371);
    g.Events().ReadStream(s);
  }
  // Nothing left over means that the reader took exactly the bytes that the older layout wrote,
  // opening event included.
  EXPECT_EQ(s.Remaining(), 0u);
  // The null event is left out too: the older layout has no null flag and would bring it back to life.
  ASSERT_EQ(g.Events().GetCount(), 3);
  EXPECT_EQ(g.Events().GetEvent(0)->GetEventType(), etPurchase);
  EXPECT_EQ(g.Events().GetEvent(1)->GetEventType(), etTransferIn);
  EXPECT_EQ(g.Events().GetEvent(2)->GetEventType(), etWeanIn);
  // The number 30 identifies the off-farm wean-in. The one from a named mob, with 40 animals, is
  // left out, and so is the found event.
  EXPECT_EQ(static_cast<const TAcquire*>(g.Events().GetEvent(2))->GetBaseNumber(), 30);
  EXPECT_EQ(g.Events().GetInitialEvent().GetBaseNumber(), 50);
}

// Three repairs made on reading: a date before the run is moved into it, an event without animals
// is dropped, and an event without animals that has a PAMID is kept.
TEST(EventListTest, ReadCleanUp) {
  TEventFixture f;
  TEventList& list = f.Events();
  TAcquire& early = AddDated(list, etPurchase, EncodeDate(2023, 9, 4), 4);
  TAcquire& empty = AddDated(list, etPurchase, EncodeDate(2023, 9, 5), 0);
  TAcquire& imported = AddDated(list, etPurchase, EncodeDate(2023, 9, 6), 0);
  imported.SetPAMID("P");
  TLegacyBytes bytes;
  // The list is laid out by hand as the legacy form has it: a 4-byte count, a type byte before
  // each record, and the opening event at the end.
  bytes.Int(3);
  for (TAcquire* e : {&early, &empty, &imported}) {
    TMemoryStream one;
    e->WriteStream(one);
    bytes.Byte(etPurchase).Append(one);
  }
  TMemoryStream initial;
  list.GetInitialEvent().WriteStream(initial);
  bytes.Append(initial);
  // Move the first record's date 30 months back: its date follows the 4-byte reserved integer and the empty name.
  TMemoryStream s = bytes.Stream();
  std::vector<uint8_t>& raw = s.Bytes();
  const double moved = EncodeDate(2021, 1, 4);
  // The offset is 13: 4 bytes of count, 1 of type, 4 reserved and 4 for the empty name. It is not
  // aligned for a double, hence the byte copy instead of a write through a double pointer.
  std::memcpy(raw.data() + 4 + 1 + 4 + 4, &moved, 8);

  TEventFixture g;
  g.Events().ReadStream(s);
  ASSERT_EQ(g.Events().GetCount(), 2);
  // The month and day are kept and the year moves from 2021 to 2024. 4 January 2023 would still be
  // too early for a run that starts in July 2023.
  EXPECT_EQ(g.Events().GetEvent(0)->GetEventDate(), EncodeDate(2024, 1, 4));
  EXPECT_EQ(g.Events().GetEvent(1)->GetPAMID(), "P");
}

TEST(EventListTest, ImpossibleDatesAreRemovedOnReading) {
  // NaN compares false with every bound, so a plain test for too early or too late lets it
  // through. 1e300 fits no integer type, so it has to be caught before any conversion to a day
  // number.
  for (const double date : {std::nan(""), EncodeDate(9999, 12, 31) + 1, -693594.0, 1e300}) {
    SCOPED_TRACE(date);
    TEventFixture f;
    TAcquire& bad = AddDated(f.Events(), etPurchase, EncodeDate(2023, 9, 4), 4);
    AddDated(f.Events(), etPurchase, EncodeDate(2023, 9, 5), 4);
    TMemoryStream s;
    f.Events().WriteStream2(s);
    bad.GetEventDateLeaf().SetValue(date);
    // Rewrite with the damaged date (it is no longer before the run only for the dates after it).
    TMemoryStream damaged;
    // The count, type bytes and records are written one by one, so that both events reach the
    // reader whatever their dates are.
    TUndoObject::WriteInt(damaged, 2);
    for (int i = 0; i < 2; ++i) {
      damaged.WriteByte(etPurchase);
      f.Events().GetEvent(i)->WriteStream2(damaged);
    }
    f.Events().GetInitialEvent().WriteStream2(damaged);
    damaged.SetPosition(0);
    TEventFixture g;
    g.Events().ReadStream2(damaged);
    // A bad date costs only its own event: the reading does not fail, and the sound event after it
    // is still read.
    ASSERT_EQ(g.Events().GetCount(), 1);
    EXPECT_EQ(g.Events().GetEvent(0)->GetEventDate(), EncodeDate(2023, 9, 5));
  }
}

TEST(EventListTest, OldestLayoutsAndUnknownTypes) {
  // Version 5558: records in the old event layout are passed over; no opening event before 5561.
  TLegacyBytes old;
  old.Int(1).Int(3).Zeros(3).Zeros(1 + 1 + 4 + 4 + 1 + 1 + 4);
  TMemoryStream s = old.Stream();
  TEventFixture f;
  // The 7 is a marker. Had an opening event been read from the old bytes, it would have replaced
  // this number.
  f.Events().GetInitialEvent().SetBaseNumber(7);
  {
    // Scoped to this one reading, so that the cases below run at the program's version again.
    TStreamVersionGuard v(5558);
    f.Events().ReadStream(s);
  }
  EXPECT_EQ(s.Remaining(), 0u);
  EXPECT_EQ(f.Events().GetCount(), 0);
  EXPECT_EQ(f.Events().GetInitialEvent().GetBaseNumber(), 7);

  TLegacyBytes unknown;
  unknown.Int(1).Byte(etDummy);
  TMemoryStream u = unknown.Stream();
  try {
    f.Events().ReadStream(u);
    // Without this, a reader that accepted the unknown type and returned normally would pass the
    // test.
    FAIL();
  } catch (const TReadError& e) {
    EXPECT_STREQ(e.what(), "A mob's events hold an event of unknown type 4.");
  }

  // The tagged reader skips an unknown type by its size; the JSON reader skips the element.
  TEventFixture g;
  AddDated(g.Events(), etPurchase, EncodeDate(2023, 9, 4), 4);
  TMemoryStream tagged;
  g.Events().WriteStream2(tagged);
  // Byte 0 is the count, which takes a single byte in the tagged form when it is small, and byte 1
  // is the type of the first event. Changing it leaves the record and its size intact.
  tagged.Bytes()[1] = etMate;
  tagged.SetPosition(0);
  g.Events().ReadStream2(tagged);
  EXPECT_EQ(g.Events().GetCount(), 0);
  // The opening event follows the skipped record, so reaching the exact end shows that the skip
  // landed on the right byte.
  EXPECT_EQ(tagged.Remaining(), 0u);

  // The unknown element holds nested objects and an array, so skipping it takes matching of
  // brackets; stopping at the first closing brace would lose the Found event behind it.
  TMemoryStream json(std::string(
      "[\r\n{\"EventType\": \"EventType8\", \"Content\": {\"name\": \"x\", \"sub\": {\"a\": [1, {\"b\": 2}]}}},\r\n"
      "{\"EventType\": \"Found\", \"Content\": {\"eventDate\": \"2023-09-04\", \"number\": 6}}\r\n]\r\n"));
  g.Events().ReadJSON(json);
  ASSERT_EQ(g.Events().GetCount(), 1);
  EXPECT_EQ(g.Events().GetEvent(0)->GetEventType(), etFound);
  EXPECT_EQ(static_cast<const TAcquire*>(g.Events().GetEvent(0))->GetBaseNumber(), 6);
}

TEST(EventListTest, FindersAndQueries) {
  TEventFixture f;
  TEventList& list = f.Events();
  auto& wean = static_cast<TWeanIn&>(AddDated(list, etWeanIn, EncodeDate(2023, 9, 10), 20));
  TFakeEventMob parent(&f.Farm);
  wean.GetSourceEvent().SetName("Ewes");
  wean.GetSourceEvent().GetMobPart().SetTarget(&parent);
  // A mob counts as just weaned on the day of the wean-in and for two days after it, never before.
  // The parent mob is found at less than 180 days from the wean-in on either side: 179 days after
  // it still works, 180 in either direction does not.
  const struct {
    double date;
    bool weaned;
    bool parentFound;
  } kCases[] = {{EncodeDate(2023, 9, 10), true, true},     {EncodeDate(2023, 9, 12), true, true},
                {EncodeDate(2023, 9, 13), false, true},    {EncodeDate(2023, 9, 9), false, true},
                {EncodeDate(2023, 9, 10) + 179, false, true}, {EncodeDate(2023, 9, 10) + 180, false, false},
                {EncodeDate(2023, 9, 10) - 180, false, false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.date);
    EXPECT_EQ(list.JustWeaned(c.date), c.weaned);
    EXPECT_EQ(list.FindParentMob(c.date), c.parentFound ? &parent : nullptr);
  }

  TAcquire& p = AddDated(list, etPurchase, EncodeDate(2023, 9, 4), 3);
  p.GetEventSource().SetSource(esFarmIQ);
  p.GetEventSource().AddID("F9");
  p.GetCRS().GetID().SetValue("C9");
  AddDated(list, etPurchase, EncodeDate(2023, 9, 5), 3).SetIsNull(true);
  // The wean-in is not a buy event and the null purchase is not counted, which leaves one.
  EXPECT_EQ(list.BuyEventCount(), 1);
  EXPECT_EQ(list.FindByUID(p.GetUID()), &p);
  EXPECT_EQ(list.FindByCRSID("C9", etPurchase), &p);
  // The ID alone is not enough: the event must also be of the type asked for.
  EXPECT_EQ(list.FindByCRSID("C9", etWeanIn), nullptr);
  EXPECT_EQ(list.FindBySourceID("F9"), &p);
  EXPECT_EQ(list.FindBySource(etPurchase, esFarmIQ, "F9", 0), &p);
  EXPECT_EQ(list.FindEventOn(etPurchase, EncodeDate(2023, 9, 4)), &p);
  EXPECT_EQ(list.FindEventOn(etPurchase, EncodeDate(2023, 9, 5)), nullptr);
  // An event with the same type, source and ID is returned as it is, so importing the same record
  // twice does not add a second event.
  EXPECT_EQ(list.FindOrCreateBySource(etPurchase, esFarmIQ, "F9", 0, false), &p);
  p.GetEventSource().SetStatus(esDeleted);
  // An event whose source is marked deleted is passed over, although its type, source and ID still
  // match.
  EXPECT_EQ(list.FindBySource(etPurchase, esFarmIQ, "F9", 0), nullptr);
  TMobEvent* made = list.FindOrCreateBySource(etFound, esFarmIQ, "F10", 0, false);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->GetEventType(), etFound);
  EXPECT_TRUE(made->GetEventSource().ContainsID("F10"));
  EXPECT_EQ(made->GetEventSource().GetSource(), esFarmIQ);
  p.GetEventSource().Reset();
  EXPECT_TRUE(p.GetEventSource().ContainsID("F9"));
  p.GetEventSource().SetStatus(esNormal);
  // Reset keeps the IDs, and the status is normal again, so it is the source that no longer
  // matches esFarmIQ.
  EXPECT_EQ(list.FindBySource(etPurchase, esFarmIQ, "F9", 0), nullptr);
  p.SetPAMID("Z");
  EXPECT_EQ(list.FindByPAMID("Z", etPurchase, 0), &p);
  EXPECT_EQ(list.FindByPAMID("Z", etPurchase, 1), nullptr);
}

// The deleters run one after another on the same five events, so each expected count depends on
// the steps before it: 4 after the PAMID, 3 after the named wean-in, 2 after the null event, 1
// after the off-farm wean-in, then 0.
TEST(EventListTest, Deleters) {
  TEventFixture f;
  TEventList& list = f.Events();
  AddDated(list, etPurchase, EncodeDate(2023, 9, 4)).SetPAMID("A");
  AddDated(list, etPurchase, EncodeDate(2023, 9, 5)).SetPAMID("A");
  AddDated(list, etWeanIn, EncodeDate(2023, 9, 6));
  auto& named = static_cast<TWeanIn&>(AddDated(list, etWeanIn, EncodeDate(2023, 9, 7)));
  named.GetSourceEvent().SetName("Ewes");
  AddDated(list, etFound, EncodeDate(2023, 9, 8)).SetIsNull(true);
  list.DeleteByPAMID("A");
  ASSERT_EQ(list.GetCount(), 4);
  // Two purchases carry the PAMID A and one call removes only the first, so the one of 5 September
  // now leads the list.
  EXPECT_EQ(list.GetEvent(0)->GetEventDate(), EncodeDate(2023, 9, 5));
  list.DeleteRedundantWeanings();
  // The wean-in from a named mob is the redundant one; the off-farm wean-in stays until
  // RemoveStaticWeaning.
  EXPECT_EQ(list.IndexOf(&named), -1);
  list.DeleteNullEvents();
  EXPECT_EQ(list.GetCount(), 2);
  list.RemoveStaticWeaning();
  EXPECT_EQ(list.GetCount(), 1);
  list.ClearTransactions();
  EXPECT_EQ(list.GetCount(), 0);
  AddDated(list, etFound, EncodeDate(2023, 9, 8));
  list.DeleteByType(etFound);
  EXPECT_EQ(list.GetCount(), 0);
  EXPECT_EQ(list.GetAll().GetCount(), 0);
}

TEST(EventListTest, ScaleMoveYearAndConversions) {
  TEventFixture f;
  TEventList& list = f.Events();
  TAcquire& five = AddDated(list, etPurchase, EncodeDate(2023, 9, 4), 5);
  TAcquire& three = AddDated(list, etPurchase, EncodeDate(2023, 9, 5), 3);
  TAcquire& found = AddDated(list, etFound, EncodeDate(2023, 9, 6), 5);
  list.GetInitialEvent().SetBaseNumber(10);
  list.Scale(1.5);
  // Halves go to the even number: 5 times 1.5 is 7.5 and becomes 8, 3 times 1.5 is 4.5 and becomes
  // 4. The found event keeps its 5, while the opening number is scaled too.
  EXPECT_EQ(five.GetBaseNumber(), 8);
  EXPECT_EQ(three.GetBaseNumber(), 4);
  EXPECT_EQ(found.GetBaseNumber(), 5);
  EXPECT_EQ(list.GetInitialEvent().GetBaseNumber(), 15);

  TAcquire& temporary = AddClass(list, &TMonthInitial::ClassInfo(), EncodeDate(2023, 9, 1));
  temporary.Temporary = true;
  list.MoveYear(1);
  EXPECT_EQ(five.GetEventDate(), EncodeDate(2024, 9, 4));
  EXPECT_EQ(list.GetInitialEvent().GetEventDate(), EncodeDate(2024, 7, 1));
  // Temporary events stay where they are when the list moves by a year; stored events and the
  // opening event move.
  EXPECT_EQ(temporary.GetEventDate(), EncodeDate(2023, 9, 1));

  TEventFixture g;
  TOldPurchase bought(g.Mob.get());
  bought.SetUnitsPerBin(1);
  bought.SetTransfer(true);
  // The first figure becomes the live weight of the new purchase and the last its number of
  // animals.
  bought.SetNormal(44, 6.6f, 12);
  g.Events().ConvertFixedPurchase(3, bought);
  ASSERT_EQ(g.Events().GetCount(), 1);
  const auto* fixed = static_cast<const TAcquire*>(g.Events().GetEvent(0));
  EXPECT_EQ(fixed->GetEventType(), etPurchase);
  EXPECT_EQ(fixed->GetEventDate(), EncodeDate(2024, 2, 1));
  EXPECT_EQ(fixed->GetBaseNumber(), 12);
  EXPECT_FLOAT_EQ(fixed->GetAdult().GetStoredLiveWt(), 44);
  bought.Clear();
  // A cleared old purchase holds no animals and adds no event, so the count stays at 1.
  g.Events().ConvertFixedPurchase(4, bought);
  EXPECT_EQ(g.Events().GetCount(), 1);

  TEventFixture h;
  h.Events().GetInitialEvent().SetBaseNumber(40);
  h.Events().GetInitialEvent().GetAdult().SetLiveWt(30);
  // The opening stock turns into a wean-in: its 40 animals and their weight of 30 move to the new
  // event and the opening number drops to 0. Leaving it at 40 would count the animals twice.
  h.Events().ConvertInitialWeaning(6);
  ASSERT_EQ(h.Events().GetCount(), 1);
  const auto* wean = static_cast<const TAcquire*>(h.Events().GetEvent(0));
  EXPECT_EQ(wean->GetEventType(), etWeanIn);
  EXPECT_EQ(wean->GetBaseNumber(), 40);
  EXPECT_FLOAT_EQ(wean->GetAdult().GetStoredLiveWt(), 30);
  EXPECT_EQ(wean->GetEventDate(), EncodeDate(2024, 3, 16));
  EXPECT_EQ(h.Events().GetInitialEvent().GetBaseNumber(), 0);
  EXPECT_EQ(h.Events().GetInitialEvent().GetEventDate(), EncodeDate(2023, 7, 1));
  // The conversions must leave the stream version as they found it, or every later reading or
  // writing would use the wrong layout.
  EXPECT_EQ(GetStreamVersion(), ProgramVersion);
}

// Extending from month 12 of a run that starts in July 2023 fills the months from July 2024 on,
// with the template's events moved one year ahead. One of the two transfers in and the temporary
// month opening are not copied.
TEST(EventListTest, ExtendCopiesTheTemplatesEvents) {
  TEventFixture f(202307, 24);
  TFakeEventMob source(&f.Farm);
  TEventList& from = source.Events();
  TAcquire& bought = AddDated(from, etPurchase, EncodeDate(2023, 7, 12), 6);
  bought.GetAdult().SetActualPricePerHead(90);
  bought.SetComment("note");
  bought.GetCRS().GetID().SetValue("C");
  bought.GetEventSource().SetSource(esFarmIQ);
  AddDated(from, etTransferIn, EncodeDate(2023, 7, 13), 2);
  auto& named = static_cast<TTransferIn&>(AddDated(from, etTransferIn, EncodeDate(2023, 7, 14), 2));
  named.GetSourceEvent().SetName("Hoggets");
  AddClass(from, &TMonthInitial::ClassInfo(), EncodeDate(2023, 7, 1)).Temporary = true;
  AddDated(from, etPurchase, EncodeDate(2023, 8, 2), 1);

  f.Events().Extend(12);
  EXPECT_EQ(f.Events().GetCount(), 0);  // no template
  f.Mob->Template = &source;
  f.Events().Extend(12);
  // The three copies and the closing housing move at the start of the first new month.
  ASSERT_EQ(f.Events().GetCount(), 4);
  // Read through the sorted set, where the date decides the place, and not by the order in which
  // Extend added the events.
  const TMobEvent* closing = f.Events().GetAll().GetEvent(0);
  EXPECT_EQ(closing->GetEventType(), etShedMove);
  EXPECT_EQ(closing->GetEventDate(), EncodeDate(2024, 7, 1));
  const auto* copy = static_cast<const TAcquire*>(f.Events().GetAll().GetEvent(1));
  EXPECT_EQ(copy->GetEventDate(), EncodeDate(2024, 7, 12));
  EXPECT_EQ(copy->GetBaseNumber(), 6);
  // A copy keeps the date pattern and the number, but not what belongs to the original deal: the
  // actual price, the comment, the CRS data and the outside source are all cleared.
  EXPECT_FALSE(copy->GetAdult().GetHasActualPrice());
  EXPECT_EQ(copy->GetComment(), "");
  EXPECT_FALSE(copy->GetCRS().GetAny());
  EXPECT_EQ(copy->GetEventSource().GetSource(), esTovrel);
  EXPECT_EQ(f.Events().GetAll().GetEvent(2)->GetEventType(), etTransferIn);
  EXPECT_EQ(f.Events().GetAll().GetEvent(3)->GetEventDate(), EncodeDate(2024, 8, 2));
}

// The current event and the sets refer to events that the list owns. Each way of freeing events,
// by clearing, reading or purging, must drop those references too, or they would point at freed
// memory.
TEST(EventListTest, NothingKeepsAFreedEvent) {
  TEventFixture f;
  TEventList& list = f.Events();
  TAcquire& e = AddDated(list, etPurchase, EncodeDate(2023, 9, 4));
  list.RefreshSets();
  e.SetIsCurrent(true);
  EXPECT_TRUE(e.GetIsCurrent());
  list.ClearWithoutUndo();
  EXPECT_EQ(list.GetCurrentEvent(), nullptr);
  EXPECT_EQ(list.GetAll().GetCount(), 0);
  EXPECT_EQ(list.GetMonthByCode(202309, 0)->GetCount(), 0);

  TAcquire& second = AddDated(list, etPurchase, EncodeDate(2023, 9, 4));
  list.RefreshSets();
  list.SetCurrentEvent(&second);
  TMemoryStream s;
  list.WriteStream2(s);
  s.SetPosition(0);
  // Reading into the list that was just written replaces its events, so the current event set
  // above no longer exists afterwards.
  list.ReadStream2(s);
  EXPECT_EQ(list.GetCurrentEvent(), nullptr);

  // A deleted event freed by a purge.
  TMobEvent* third = list.GetEvent(0);
  list.SetCurrentEvent(third);
  list.DeleteItem(0);
  // DeleteItem by itself does not free the event; the purge does, and that is when a reference
  // left behind would become dangling.
  list.Purge(1e9);
  EXPECT_EQ(list.GetCurrentEvent(), nullptr);
  EXPECT_EQ(list.GetAll().GetCount(), 0);
}

TEST(EventListTest, StockOutEventsInEveryForm) {
  for (int form = 0; form < 3; ++form) {
    SCOPED_TRACE(form);
    TEventFixture f;
    FillStockOutList(f.Events());
    TMemoryStream stream;
    WriteForm(f.Events(), stream, form);
    TEventFixture g;
    stream.SetPosition(0);
    ReadForm(g.Events(), stream, form);
    const TEventList& source = f.Events();
    const TEventList& read = g.Events();
    ASSERT_EQ(read.GetCount(), source.GetCount() - 1);  // the old scan is gone
    // Pairing by index works because the old scan, the one event that is dropped, stands after the
    // others in the source list.
    for (int i = 0; i < read.GetCount(); ++i) {
      SCOPED_TRACE(i);
      const TMobEvent* a = source.GetEvent(i);
      const TMobEvent* b = read.GetEvent(i);
      ASSERT_EQ(&a->GetClass(), &b->GetClass());
      // A sale's actual number does not survive the tagged and JSON forms.
      if (form != 0 && a->GetEventType() == etSale) continue;
      TMemoryStream x, y;
      if (form == 0) {
        a->WriteStream(x);
        b->WriteStream(y);
      } else {
        a->WriteStream2(x);
        b->WriteStream2(y);
      }
      EXPECT_EQ(x.Bytes(), y.Bytes());
    }
    for (int i = 0; i < read.GetCount(); ++i) EXPECT_NE(read.GetEvent(i)->GetEventType(), etOldScan);
    const auto& weight = static_cast<const TWeight&>(*read.GetEvent(5));
    // The legacy form does not keep this flag, so a weight that was operative comes back as not
    // operative from form 0 alone.
    EXPECT_EQ(weight.GetOperative(), form != 0);
    const auto& adjust = static_cast<const TAdjustNotUsed&>(*read.GetEvent(6));
    EXPECT_EQ(adjust.GetApplyTo(), 1);
    EXPECT_EQ(static_cast<const TDeath&>(*read.GetEvent(3)).GetReason(), drKilledForUse);
    if (form == 2) {
      EXPECT_NE(stream.AsString().find("\"EventType\": \"EventType25\""), std::string::npos);
    }
  }
}

TEST(EventListTest, The6371LayoutLeavesOutLossesAndAdjustments) {
  TEventFixture f;
  FillStockOutList(f.Events());
  TMemoryStream stream;
  {
    TLegacyLayoutGuard layout(true, true, true);
    f.Events().WriteStream(stream);
  }
  stream.SetPosition(0);
  // The stream begins with the count, which already excludes the loss and the adjustment, so the
  // writer must filter before it counts.
  EXPECT_EQ(stream.ReadInt32(), f.Events().GetCount() - 2);
  TEventFixture g;
  stream.SetPosition(0);
  {
    TStreamVersionGuard version(6371);
    g.Events().ReadStream(stream);
  }
  EXPECT_EQ(stream.Remaining(), 0u);
  for (int i = 0; i < g.Events().GetCount(); ++i) {
    EXPECT_NE(g.Events().GetEvent(i)->GetEventType(), etLost);
    EXPECT_NE(g.Events().GetEvent(i)->GetEventType(), etAdjustNotUsed);
  }
  // One fewer than was written: the old scan is still stored in this layout, but the reader drops
  // it.
  EXPECT_EQ(g.Events().GetCount(), f.Events().GetCount() - 3);
}

TEST(EventListTest, StockOutListOperations) {
  TEventFixture f;
  TEventList& list = f.Events();
  const double day = EncodeDate(2023, 9, 4);
  const auto sale = [&](double ADate, int32_t AAdults) {
    auto* s = static_cast<TSale*>(list.AddByType(etSale));
    s->SetEventDate(ADate);
    s->GetSell().SetNumber(AAdults);
    // The model number is what GetAdult().GetNumber() gives back below, so the number asked for
    // and the number sold agree.
    s->GetAdult().SetModelNum(AAdults);
    return s;
  };
  sale(day, 0);
  sale(day, 3);
  sale(day + 1, 0);
  AddDated(list, etPurchase, day, 0);
  AddDated(list, etPurchase, day, 2);
  // Of the five events, the empty sale and the empty purchase of that day go. The empty sale of
  // the next day stays, since only the given day is cleaned.
  list.DeleteEmptyEventsOn(day);
  ASSERT_EQ(list.GetCount(), 3);
  EXPECT_EQ(static_cast<TSale*>(list.GetEvent(0))->GetAdult().GetNumber(), 3);
  EXPECT_EQ(list.GetEvent(1)->GetEventDate(), day + 1);

  TEventFixture g;
  g.SetCurrent(202310);
  TEventList& past = g.Events();
  for (const int month : {9, 10, 11}) {
    auto* s = static_cast<TSale*>(past.AddByType(etSale));
    s->SetEventDate(EncodeDate(2023, month, 4));
    s->GetSell().SetVerb(svPercent);
    s->GetSell().SetPercent(50);
    // The month's own number serves as the modelled count, so a converted sale shows which event
    // its figure came from.
    s->GetAdult().SetModelNum(month);
  }
  past.SimplifyPastEvents();
  EXPECT_EQ(static_cast<TSale*>(past.GetEvent(0))->GetSell().GetVerb(), svNumber);
  // The 50 percent is replaced by the number the model arrived at, 9 for September. The current
  // month, October, is converted as well; November keeps its percentage.
  EXPECT_EQ(static_cast<TSale*>(past.GetEvent(0))->GetSell().GetNumber(), 9);
  EXPECT_EQ(static_cast<TSale*>(past.GetEvent(1))->GetSell().GetVerb(), svNumber);
  EXPECT_EQ(static_cast<TSale*>(past.GetEvent(2))->GetSell().GetVerb(), svPercent);

  TSale* byNumber = sale(day, 5);
  TSale* byPercent = sale(day, 0);
  byPercent->GetSell().SetVerb(svPercent);
  byPercent->GetSell().SetPercent(5);
  byNumber->GetKeep().SetVerb(svNumber);
  byNumber->GetKeep().SetNumber(3);
  auto* death = static_cast<TDeath*>(list.AddByType(etDeath));
  death->GetSell().SetNumber(2);
  list.Scale(1.5);
  EXPECT_EQ(byNumber->GetSell().GetNumber(), 8);  // 7.5 to the even 8
  EXPECT_EQ(byNumber->GetKeep().GetNumber(), 4);  // 4.5 to the even 4
  // A percentage is left alone: it already follows the size of the mob, and scaling it would apply
  // the factor twice.
  EXPECT_EQ(byPercent->GetSell().GetPercent(), 5);
  EXPECT_EQ(death->GetSell().GetNumber(), 3);
}

TEST(EventListTest, ConversionsAndImportsOfSales) {
  TEventFixture f;
  TEventList& list = f.Events();
  TOldSale old(f.Mob.get());
  old.GetAboveRule().SetVerb(osvNumber);
  old.GetAboveRule().SetAmount(30);
  old.GetAboveXcpt().SetVerb(osvNumber);
  old.GetAboveXcpt().SetAmount(4);
  old.GetBelowRule().SetVerb(osvNumber);  // a number of 0 holds nothing
  old.GetRandomRule().SetVerb(osvPercent);
  old.GetRandomRule().SetAmount(10);
  old.SetRandomDest(osdStore);
  // Four rules are filled in but two sales result, one above a weight and one at random. The rule
  // with a number of 0 adds nothing, and the exception to the above rule does not become an event
  // of its own.
  list.ConvertFixedSale(3, old);
  ASSERT_EQ(list.GetCount(), 2);
  const auto& above = static_cast<const TSale&>(*list.GetEvent(0));
  const auto& random = static_cast<const TSale&>(*list.GetEvent(1));
  EXPECT_EQ(above.GetRuleType(), rtAboveWt);
  EXPECT_EQ(above.GetSell().GetNumber(), 30);
  EXPECT_EQ(above.GetDest(), sdWorks);
  EXPECT_EQ(above.GetEventDate(), EncodeDate(2024, 2, 1));
  EXPECT_EQ(random.GetRuleType(), rtRandom);
  EXPECT_EQ(random.GetSell().GetVerb(), svPercent);
  EXPECT_EQ(random.GetSell().GetPercent(), 10);
  EXPECT_EQ(random.GetDest(), sdStore);
  // The sets are up to date without a call to RefreshSets, so the conversion refreshes them.
  EXPECT_EQ(list.GetAll().GetCount(), 2);

  // With true as the last argument the new sale goes to the works and picks animals above a
  // weight; with false, as for F2 below, it picks at random.
  auto* works = static_cast<TSale*>(list.FindOrCreateBySource(etSale, esFarmIQ, "F1", 0, true));
  EXPECT_EQ(works->GetDest(), sdWorks);
  EXPECT_EQ(works->GetRuleType(), rtAboveWt);
  EXPECT_EQ(list.FindOrCreateBySource(etSale, esFarmIQ, "F1", 0, true), works);
  auto* store = static_cast<TSale*>(list.FindOrCreateBySource(etSale, esFarmIQ, "F2", 0, false));
  EXPECT_EQ(store->GetRuleType(), rtRandom);
  // In a mob of mixed age even a sale to the works picks at random, unlike F1, which was created
  // before this was set.
  f.Mob->MixedAge = true;
  auto* mixed = static_cast<TSale*>(list.FindOrCreateBySource(etSale, esFarmIQ, "F3", 0, true));
  EXPECT_EQ(mixed->GetRuleType(), rtRandom);
  auto* death = static_cast<TDeath*>(list.FindOrCreateBySource(etDeath, esFarmIQ, "F4", 0, false));
  EXPECT_EQ(death->GetRuleType(), rtRandom);
}
