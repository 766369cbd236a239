/*
 * Tests the events that show a mating in a mob's event list: mating, scanning, birth and weaning.
 * The helper adds an event by its class and dates it; a test then assigns Mating and CanEditDate,
 * which decide whether a later change of date reaches the mating. Captions, types and sort orders
 * are compared with fixed tables, some of them by species. The weaning event also takes its total
 * weight from the mating's weaning figures.
 */
#include "model/events/mating_event.h"

#include <gtest/gtest.h>

#include <string>

#include "model/events/birth.h"
#include "model/events/event_list.h"
#include "model/events/event_set.h"
#include "model/events/mate.h"
#include "model/events/mate_scan.h"
#include "model/events/mate_wean.h"
#include "model/events/mating_list.h"
#include "model/events/scan.h"
#include "model/events/wean_out.h"
#include "support/mating_fixture.h"

namespace {

// The list makes the object from TEvent's own class info, which is what makes the downcast valid.
// The date is set while Mating is still null, so placing an event cannot shift a mating.
template <class TEvent>
TEvent& AddMatingEventTo(TFakeEventMob& AMob, double ADate) {
  auto& event = static_cast<TEvent&>(*AMob.Events().AddEvent(&TEvent::ClassInfo()));
  event.SetEventDate(ADate);
  return event;
}

}  // namespace

TEST(MatingEvent, KindsCaptionsAndOrder) {
  TMatingFixture f;
  const double day = EncodeDate(2021, 3, 1);
  const struct {
    TMatingEvent& Event;
    const char* Caption;
    TMobEventType Type;
    int SortOrder;
  } kCases[] = {{AddMatingEventTo<TMate>(*f.Mob, day), "Mating", etMate, 5},
                {AddMatingEventTo<TScan>(*f.Mob, day), "Scanning", etScan, 75},
                {AddMatingEventTo<TBirth>(*f.Mob, day), "Lambing", etBirth, 9},
                {AddMatingEventTo<TWeanOut>(*f.Mob, day), "Weaning", etWeanOut, 20}};
  // A new event has no mating and may not have its date edited; a test that wants either has to
  // set it.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Caption);
    EXPECT_EQ(c.Event.GetCaption(), c.Caption);
    EXPECT_EQ(c.Event.GetDescription(), c.Caption);
    EXPECT_EQ(c.Event.GetEventType(), c.Type);
    EXPECT_EQ(c.Event.GetSortOrder(), c.SortOrder);
    EXPECT_TRUE(c.Event.GetAny());
    EXPECT_TRUE(c.Event.GetIsMatingEvent());
    EXPECT_FALSE(c.Event.CanEditDate);
    EXPECT_EQ(c.Event.Mating, nullptr);
  }
  // None of them is made from a stored type code.
  for (const int type : {etMate, etScan, etBirth, etWeanOut}) EXPECT_EQ(TEventList::GetEventClass(type), nullptr);

  // Mating-cycle events are shown in every display range.
  AddMatingEventTo<TMate>(*f.Mob, EncodeDate(2025, 3, 1));
  // The four events of March 2021 and the one of 2025 make 5.
  f.Mob->Events().RefreshSets();
  EXPECT_EQ(f.Mob->Events().GetDisplay().GetCount(), 5);
}

TEST(MatingEvent, ScanAndBirthCaptionsBySpecies) {
  const struct {
    TSpecies Species;
    const char* Scan;
    const char* Birth;
  } kCases[] = {{spSheep, "Scanning", "Lambing"},
                {spBeef, "Preg. Testing", "Calving"},
                {spDeer, "Preg. Testing", "Calving"},
                {spDairy, "Preg. Testing", "Calving"},
                {static_cast<TSpecies>(7), "Preg. Testing", ""}};
  // The value 7 is none of the species named above it: scanning falls back to the general caption,
  // while a birth has an empty one.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Scan + std::string(" ") + c.Birth);
    TMatingFixture f;
    f.Mob->Species = c.Species;
    const TScan& scan = AddMatingEventTo<TScan>(*f.Mob, EncodeDate(2021, 3, 1));
    EXPECT_EQ(scan.GetCaption(), c.Scan);
    EXPECT_EQ(scan.GetDescription(), c.Scan);
    EXPECT_EQ(AddMatingEventTo<TBirth>(*f.Mob, EncodeDate(2021, 3, 1)).GetCaption(), c.Birth);
  }
}

// With CanEditDate a move carries the mating's date along; without it only the event moves.
TEST(MatingEvent, MovingTheEventMovesTheMatingsDateOnlyWhenAllowed) {
  TMatingFixture f;
  auto* mating = static_cast<TTestMating*>(f.Mob->Matings().AddMating());
  const double mate = EncodeDate(2021, 3, 20);
  mating->SetMateDate(mate);
  const double birth = mating->GetBirthDate();
  const double scan = mate + 50;
  mating->GetScan().SetScanDate(scan);
  const double wean = mating->GetWeanDate();

  // From has to equal the date the mating holds when a case starts. Add and Read hide the event
  // class and the date behind plain function pointers, and a null Reset marks the case in which
  // the mating must stay put.
  const struct {
    const char* Name;
    TMatingEvent& (*Add)(TFakeEventMob&, double);
    double From, To;
    double (*Read)(TTestMating&);
    void (*Reset)(TTestMating&, double);
  } kCases[] = {
      {"mate", [](TFakeEventMob& AMob, double ADate) -> TMatingEvent& { return AddMatingEventTo<TMate>(AMob, ADate); },
       mate, mate + 4, [](TTestMating& AMating) { return AMating.GetMateDate(); },
       [](TTestMating& AMating, double ADate) { AMating.SetMateDate(ADate); }},
      {"scan", [](TFakeEventMob& AMob, double ADate) -> TMatingEvent& { return AddMatingEventTo<TScan>(AMob, ADate); },
       scan, scan + 6, [](TTestMating& AMating) { return AMating.GetScan().GetScanDate(); },
       [](TTestMating& AMating, double ADate) { AMating.GetScan().SetScanDate(ADate); }},
      {"wean",
       [](TFakeEventMob& AMob, double ADate) -> TMatingEvent& { return AddMatingEventTo<TWeanOut>(AMob, ADate); },
       wean, birth + 100, [](TTestMating& AMating) { return AMating.GetWeanDate(); },
       [](TTestMating& AMating, double ADate) { AMating.SetWeanDate(ADate); }},
      // A birth event never moves the mating.
      {"birth",
       [](TFakeEventMob& AMob, double ADate) -> TMatingEvent& { return AddMatingEventTo<TBirth>(AMob, ADate); },
       birth, birth + 3, [](TTestMating& AMating) { return AMating.GetBirthDate(); }, nullptr},
  };
  for (const auto& c : kCases) {
    for (const bool canEdit : {false, true}) {
      SCOPED_TRACE(std::string(c.Name) + (canEdit ? " editable" : " fixed"));
      mating->GetScan().SetScanDate(scan);  // a new mate date moves it
      TMatingEvent& event = c.Add(*f.Mob, c.From);
      event.Mating = mating;
      event.CanEditDate = canEdit;
      event.SetEventDate(c.To);
      EXPECT_EQ(event.GetEventDate(), c.To);
      // With editing allowed, moving the mate event from 20 to 24 March takes the mating to 24
      // March; when fixed, the mating stays on the 20th. The birth case expects From both times
      // because its Reset is null.
      EXPECT_EQ(c.Read(*mating), canEdit && c.Reset ? c.To : c.From);
      // Put the date back, since the From values were worked out once, before the loop, and the
      // next round relies on them.
      if (c.Reset) c.Reset(*mating, c.From);
    }
  }

  // Without a mating the move stays with the event.
  TMate& alone = AddMatingEventTo<TMate>(*f.Mob, mate);
  // Being editable is not enough by itself: with no mating attached there is no other date to
  // carry along.
  alone.CanEditDate = true;
  alone.SetEventDate(mate + 9);
  EXPECT_EQ(alone.GetEventDate(), mate + 9);
  EXPECT_EQ(mating->GetMateDate(), mate);
}

TEST(MatingEvent, WeanOutWeighsTheYoungItWeans) {
  TMatingFixture f;
  auto* mating = static_cast<TTestMating*>(f.Mob->Matings().AddMating());
  mating->SetMateDate(EncodeDate(2021, 3, 20));
  TMateWean& wean = mating->GetWean();
  wean.SetWeanNumActual(100);
  wean.SetPctFemale(40);
  wean.SetWtMaleActual(32);
  wean.SetWtFemaleActual(30);
  TWeanOut& event = AddMatingEventTo<TWeanOut>(*f.Mob, mating->GetWeanDate());
  EXPECT_EQ(event.GetTotWeight(), 0);  // no mating yet
  event.Mating = mating;
  // Of 100 weaned, 40 % are females: 60 males at 32 kg and 40 females at 30 kg make 3120 kg.
  EXPECT_FLOAT_EQ(event.GetTotWeight(), 60 * 32 + 40 * 30);
}
