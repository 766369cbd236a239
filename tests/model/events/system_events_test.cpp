/*
 * Exercises the events that an event list generates for itself: month openings and closings, the
 * events of a mating, and the sale that breaks a dependency loop between mobs. Most tests build a
 * TSystemFixture, change the calendar, a mating or an event, call UpdateSystemEvents and look at
 * what the list then holds. Many call it again, because an update must settle: some events keep
 * their object and UID from pass to pass, while others are re-dated or replaced. The fixture's
 * callback feeds the same tallies to the matings at each tally update and counts those updates.
 * Pointers taken before an update stay usable only for events which that update keeps.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <stdexcept>
#include <vector>

#include "common/month_code.h"
#include "common/persist/memory_stream.h"
#include "common/series/missing_integer.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/events/birth3.h"
#include "model/events/death.h"
#include "model/events/dispose_age.h"
#include "model/events/event_list.h"
#include "model/events/event_set.h"
#include "model/events/mate.h"
#include "model/events/mate_birth.h"
#include "model/events/mate_scan.h"
#include "model/events/mate_wean.h"
#include "model/events/mating_list.h"
#include "model/events/month_final.h"
#include "model/events/month_initial.h"
#include "model/events/remote_mob.h"
#include "model/events/resolve_object.h"
#include "model/events/sale.h"
#include "model/events/scan.h"
#include "model/events/tail3.h"
#include "model/events/transfer_out.h"
#include "support/mating_fixture.h"

namespace {

// The run of July 2020 to June 2021 of the fixture's ewes; a sheep mating of theirs mates on 16 April 2021.
struct TSystemFixture {
  // The callback captures this, so a fixture must stay where it was built; a copy or a move would
  // leave the callback pointing at the old object.
  TSystemFixture() {
    F.Mob->OnUpdateMatingTallies = [this](TFakeEventMob& AMob) {
      ++TallyUpdates;
      // The mob may have no mating list, in which case the update is counted and nothing is
      // copied.
      if (TMatingList* list = AMob.GetMatings())
        for (int i = 0; i < list->Count(); ++i) list->GetMating(i)->GetTallies() = Tallies;
    };
  }
  TEventList& Events() { return F.Mob->Events(); }
  // Compatibility mode is switched off here, so a test that needs it must turn it on itself. The
  // cast relies on the fixture's list creating TTestMating objects.
  TTestMating& AddMating() {
    auto* m = static_cast<TTestMating*>(F.Mob->Matings().AddMating());
    m->SetCompatibilityMode(false);
    return *m;
  }
  // Returns a snapshot in list order; a null list means the fixture's own mob. The pointers are
  // not refreshed, so collect them again after an update that may remove or replace events.
  std::vector<TMobEvent*> OfType(int AType, TEventList* AList = nullptr) {
    std::vector<TMobEvent*> found;
    TEventList& list = AList ? *AList : Events();
    for (int i = 0; i < list.GetCount(); ++i)
      if (list.GetEvent(i)->GetEventType() == AType) found.push_back(list.GetEvent(i));
    return found;
  }
  // The one event of the type with the comment (any comment when empty).
  template <class T>
  T* One(int AType, const char* AComment = "", TEventList* AList = nullptr) {
    // Null when nothing matches, so callers check before use. A second match is reported as a
    // failure without stopping the test, and the later one is returned. The cast trusts that the
    // type code and T belong together.
    T* found = nullptr;
    for (TMobEvent* e : OfType(AType, AList))
      if (*AComment == 0 || e->GetComment() == AComment) {
        EXPECT_EQ(found, nullptr) << "more than one";
        found = static_cast<T*>(e);
      }
    return found;
  }

  TMatingFixture F;
  // Written over the tallies of each mating at each tally update, so a test sets its figures here;
  // values set on a mating directly last only until the next one.
  TMatingTallies Tallies;
  // Counts since construction or since a test last put it back to 0.
  int TallyUpdates = 0;
};

}  // namespace

TEST(SystemEventsTest, MonthOpeningsAndClosings) {
  TSystemFixture s;
  s.Events().UpdateSystemEvents();
  const auto opens = s.OfType(etMonthInitial), subOpens = s.OfType(etSubMonthInitial);
  const auto closes = s.OfType(etMonthFinal), subCloses = s.OfType(etSubMonthFinal);
  // Each of the 12 months gets 6 events: one opening, two part openings, two part closings and one
  // closing, 72 in all.
  ASSERT_EQ(opens.size(), 12u);
  ASSERT_EQ(subOpens.size(), 24u);
  ASSERT_EQ(closes.size(), 12u);
  ASSERT_EQ(subCloses.size(), 24u);
  // Multisets keep repeated days, so a day's count is the number of months that have an event on
  // it.
  std::multiset<int> openDays, closeDays;
  int editable = 0;
  for (const auto* group : {&opens, &subOpens, &closes, &subCloses})
    for (const TMobEvent* e : *group) {
      EXPECT_TRUE(e->Temporary);
      EXPECT_FALSE(e->Marked);
      EXPECT_FALSE(e->CanDelete1);
      editable += e->CanEdit ? 1 : 0;
      // The group is told by the address of the vector being walked, which works because the loop
      // iterates over pointers to the four named vectors.
      const bool opening = group == &opens || group == &subOpens;
      (opening ? openDays : closeDays).insert(e->GetEventDay());
    }
  // Among the 72 only the opening on the first day of the run can be edited.
  EXPECT_EQ(editable, 1);
  EXPECT_TRUE(s.Events().FindEventOn(etMonthInitial, EncodeDate(2020, 7, 1))->CanEdit);
  EXPECT_EQ(openDays.count(1), 12u);
  EXPECT_EQ(openDays.count(11), 12u);
  EXPECT_EQ(openDays.count(21), 12u);
  EXPECT_EQ(closeDays.count(10), 12u);
  EXPECT_EQ(closeDays.count(20), 12u);
  // February 2021 ends on the 28th, four months of the run on the 30th and seven on the 31st: 1 +
  // 4 + 7 = 12.
  EXPECT_EQ(closeDays.count(28) + closeDays.count(30) + closeDays.count(31), 12u);
  // The whole-month closing is the last: a sub-month closing on day 20, the month closing on the month's last day.
  EXPECT_NE(s.Events().FindEventOn(etMonthFinal, EncodeDate(2021, 2, 28)), nullptr);
  EXPECT_NE(s.Events().FindEventOn(etSubMonthFinal, EncodeDate(2021, 2, 20)), nullptr);

  // Again with nothing changed: the same objects and UIDs.
  std::map<TMobEvent*, int32_t> before;
  // Keyed by object, so the comparison below catches an event that was rebuilt as well as one that
  // got a new UID.
  for (int i = 0; i < s.Events().GetCount(); ++i) before[s.Events().GetEvent(i)] = s.Events().GetEvent(i)->GetUID();
  s.Events().UpdateSystemEvents();
  ASSERT_EQ(s.Events().GetCount(), 72);
  for (int i = 0; i < s.Events().GetCount(); ++i) {
    TMobEvent* e = s.Events().GetEvent(i);
    // Asserted first because operator[] on the next line would insert a 0 for an unknown event
    // instead of failing.
    ASSERT_EQ(before.count(e), 1u);
    EXPECT_EQ(before[e], e->GetUID());
  }

  // One removed is made again.
  TMobEvent* gone = s.Events().FindEventOn(etSubMonthInitial, EncodeDate(2020, 9, 11));
  // The pointer is not used after this; the event made in its place is looked up by type and date.
  s.Events().DeleteItem(s.Events().IndexOf(gone));
  s.Events().UpdateSystemEvents();
  EXPECT_EQ(s.Events().GetCount(), 72);
  EXPECT_NE(s.Events().FindEventOn(etSubMonthInitial, EncodeDate(2020, 9, 11)), nullptr);

  // Generated events are never written.
  EXPECT_FALSE(s.Events().GetIncluded(*opens.front()));
}

// An update that finds the events as the last one left them keeps the sets it built; one after the display range
// moved, or after an event was re-dated, added or removed, builds them again.
TEST(SystemEventsTest, SetsFollowTheEventsAndTheDisplayRangeFromUpdateToUpdate) {
  TSystemFixture s;
  // A null set counts as not holding the event, so the lambda can be given the result of a month
  // lookup directly.
  const auto holds = [](const TEventSet* ASet, const TMobEvent* AEvent) {
    return ASet && std::find(ASet->GetEvents().begin(), ASet->GetEvents().end(), AEvent) != ASet->GetEvents().end();
  };
  s.Events().UpdateSystemEvents();
  EXPECT_EQ(s.Events().GetDisplay().GetCount(), 72);
  s.Events().UpdateSystemEvents();
  EXPECT_EQ(s.Events().GetAll().GetCount(), 72);
  // Part 0 stands for the whole month, here its three openings and three closings; parts 1 to 3
  // are its thirds.
  EXPECT_EQ(s.Events().GetMonthByCode(202009, 0)->GetCount(), 6);

  s.F.Cal.GetDisplay().SetCount(6);
  s.Events().UpdateSystemEvents();
  // Six displayed months of 6 events make 36, while the run itself still has 12 months.
  EXPECT_EQ(s.Events().GetDisplay().GetCount(), 36);

  TMobEvent* sale = s.Events().AddEvent(&TSale::ClassInfo());
  sale->SetEventDate(EncodeDate(2020, 8, 5));
  s.Events().UpdateSystemEvents();
  // Day 5 falls in part 1, days 1 to 10. The set of all events grows to 72 + 1 = 73.
  EXPECT_TRUE(holds(s.Events().GetMonthByCode(202008, 1), sale));
  EXPECT_EQ(s.Events().GetAll().GetCount(), 73);
  // Moves the sale to another month and to part 3, from day 21 on. October is still inside the six
  // displayed months, July to December, so the display set must hold it too.
  sale->SetEventDate(EncodeDate(2020, 10, 25));
  s.Events().UpdateSystemEvents();
  EXPECT_FALSE(holds(s.Events().GetMonthByCode(202008, 0), sale));
  EXPECT_TRUE(holds(s.Events().GetMonthByCode(202010, 3), sale));
  EXPECT_TRUE(holds(&s.Events().GetDisplay(), sale));
  s.Events().DeleteItem(s.Events().IndexOf(sale));
  s.Events().UpdateSystemEvents();
  EXPECT_EQ(s.Events().GetAll().GetCount(), 72);
  // Back to the month's own 6, which shows that the set did not keep the deleted sale.
  EXPECT_EQ(s.Events().GetMonthByCode(202010, 0)->GetCount(), 6);
}

// An update that finds the month openings and closings as the last one left it takes each again as its search by UID
// would: a null one is reinstated, one holding a pregnancy the mob no longer has drops it, flags changed since are
// put back, one moved by hand is made again on its day (the moved one goes), and a run that starts a month earlier
// gets that month's events too, update after update.
TEST(SystemEventsTest, AnUpdateTakesTheMonthEventsAgainAsItsSearchWould) {
  // Each change is made to a settled list, and its check must hold after one update and again
  // after a second.
  const struct {
    const char* name;
    std::function<void(TSystemFixture&)> change;
    std::function<void(TSystemFixture&)> check;
  } kCases[] = {
      {"nothing changed", [](TSystemFixture&) {},
       [](TSystemFixture& s) { EXPECT_EQ(s.Events().GetCount(), 72); }},
      {"a null closing",
       [](TSystemFixture& s) { s.Events().FindEventOn(etSubMonthFinal, EncodeDate(2020, 9, 20))->SetIsNull(true); },
       [](TSystemFixture& s) {
         EXPECT_FALSE(s.Events().FindEventOn(etSubMonthFinal, EncodeDate(2020, 9, 20))->GetIsNull());
       }},
      {"a pregnancy held",
       [](TSystemFixture& s) {
         // The cast relies on a part opening being a TAcquire. Clearing the missing flag makes the
         // event hold a pregnancy, which the next update has to drop.
         static_cast<TAcquire*>(s.Events().FindEventOn(etSubMonthInitial, EncodeDate(2020, 10, 11)))
             ->GetPreg()
             .SetMissing(false);
       },
       [](TSystemFixture& s) {
         EXPECT_TRUE(static_cast<TAcquire*>(s.Events().FindEventOn(etSubMonthInitial, EncodeDate(2020, 10, 11)))
                         ->GetPreg()
                         .GetMissing());
       }},
      {"flags changed",
       [](TSystemFixture& s) {
         TMobEvent* e = s.Events().FindEventOn(etSubMonthInitial, EncodeDate(2020, 8, 21));
         // Flags are upset in both directions: a part opening is made editable and deletable, and
         // the run's first opening is locked. The update must restore each to its own value, not
         // set one value for all.
         e->CanEdit = true;
         e->CanDelete1 = true;
         s.Events().FindEventOn(etMonthInitial, EncodeDate(2020, 7, 1))->CanEdit = false;
       },
       [](TSystemFixture& s) {
         const TMobEvent* e = s.Events().FindEventOn(etSubMonthInitial, EncodeDate(2020, 8, 21));
         EXPECT_FALSE(e->CanEdit);
         EXPECT_FALSE(e->CanDelete1);
         EXPECT_TRUE(s.Events().FindEventOn(etMonthInitial, EncodeDate(2020, 7, 1))->CanEdit);
       }},
      {"an opening moved by hand",
       [](TSystemFixture& s) {
         s.Events().FindEventOn(etSubMonthInitial, EncodeDate(2020, 11, 11))->SetEventDate(EncodeDate(2020, 11, 12));
       },
       [](TSystemFixture& s) {
         // A count of 72 rules out a leftover: the opening of the 11th is back and the one on the
         // 12th is gone, not kept beside it.
         EXPECT_EQ(s.Events().GetCount(), 72);
         EXPECT_NE(s.Events().FindEventOn(etSubMonthInitial, EncodeDate(2020, 11, 11)), nullptr);
         EXPECT_EQ(s.Events().FindEventOn(etSubMonthInitial, EncodeDate(2020, 11, 12)), nullptr);
       }},
      {"a run a month earlier",
       [](TSystemFixture& s) {
         // Starting in June 2020 with 13 months keeps the end at June 2021, so only one month is
         // new: 13 x 6 = 78. The editable opening moves with the start, and July's must lose the
         // flag.
         s.F.Cal.GetRun().SetStart1Code(202006);
         s.F.Cal.GetRun().SetCount(13);
       },
       [](TSystemFixture& s) {
         EXPECT_EQ(s.Events().GetCount(), 78);
         EXPECT_EQ(s.OfType(etMonthInitial).size(), 13u);
         EXPECT_NE(s.Events().FindEventOn(etMonthFinal, EncodeDate(2020, 6, 30)), nullptr);
         EXPECT_TRUE(s.Events().FindEventOn(etMonthInitial, EncodeDate(2020, 6, 1))->CanEdit);
         EXPECT_FALSE(s.Events().FindEventOn(etMonthInitial, EncodeDate(2020, 7, 1))->CanEdit);
       }},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TSystemFixture s;
    // Two updates before the change, so that the next one meets a list which the previous update
    // had already found in order.
    s.Events().UpdateSystemEvents();
    s.Events().UpdateSystemEvents();
    c.change(s);
    s.Events().UpdateSystemEvents();
    c.check(s);
    // Again, as the next pass of a cluster finds the list.
    std::vector<std::pair<TMobEvent*, int32_t>> before;
    // Recorded in list order, so the comparison after the next update covers position as well as
    // object and UID.
    for (int i = 0; i < s.Events().GetCount(); ++i)
      before.emplace_back(s.Events().GetEvent(i), s.Events().GetEvent(i)->GetUID());
    s.Events().UpdateSystemEvents();
    c.check(s);
    ASSERT_EQ(static_cast<size_t>(s.Events().GetCount()), before.size());
    for (int i = 0; i < s.Events().GetCount(); ++i) {
      EXPECT_EQ(s.Events().GetEvent(i), before[static_cast<size_t>(i)].first);
      EXPECT_EQ(s.Events().GetEvent(i)->GetUID(), before[static_cast<size_t>(i)].second);
      EXPECT_FALSE(s.Events().GetEvent(i)->Marked);
    }
    // The set of all events must agree with the list, whatever number the change left in it.
    EXPECT_EQ(s.Events().GetAll().GetCount(), s.Events().GetCount());
  }
}

// The generated openings and closings are found again through their UIDs by run month and part; a month or part
// never given one answers 0, and a part outside 1-3 is refused.
TEST(SystemEventsTest, MonthUIDsNameTheGeneratedEventsByMonthAndPart) {
  TSystemFixture s;
  TEventList& events = s.Events();
  events.UpdateSystemEvents();
  // Any day of the month gives the same code; the 5th is no event's day, so the lookup cannot lean
  // on a date match.
  const int november = DateToMonthCode(EncodeDate(2020, 11, 5));
  // Openings of parts 1 to 3 fall on days 1, 11 and 21, closings on days 10, 20 and 30. The
  // whole-month opening is therefore part 1, while the whole-month closing is part 3.
  const struct {
    const char* name;
    int type;
    bool final;
    int part;
    int day;  // of November 2020
  } kCases[] = {{"opening", etMonthInitial, false, 1, 1},          {"opening day 11", etSubMonthInitial, false, 2, 11},
                {"opening day 21", etSubMonthInitial, false, 3, 21}, {"closing day 10", etSubMonthFinal, true, 1, 10},
                {"closing day 20", etSubMonthFinal, true, 2, 20},    {"closing", etMonthFinal, true, 3, 30}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const TMobEvent* e = events.FindEventOn(c.type, EncodeDate(2020, 11, c.day));
    ASSERT_NE(e, nullptr);
    const int32_t uid =
        c.final ? events.GetMonthFinalUID(c.part, november) : events.GetMonthInitialUID(c.part, november);
    EXPECT_EQ(uid, e->GetUID());
    // The UID is also followed back to its event, so it must be the one the list itself searches
    // by.
    EXPECT_EQ(events.FindByUID(uid), e);
  }
  // A year before November 2020 and outside the run, so no update has given this month a UID.
  const int beforeRun = DateToMonthCode(EncodeDate(2019, 11, 5));
  EXPECT_EQ(events.GetMonthInitialUID(1, beforeRun), 0);
  EXPECT_EQ(events.GetMonthFinalUID(3, beforeRun), 0);
  // A month set out of order keeps its place among the others; a 0 for a month never set still reads 0.
  events.SetMonthFinalUID(2, beforeRun, 7);
  events.SetMonthInitialUID(1, PrevMonthCode(beforeRun), 0);
  EXPECT_EQ(events.GetMonthFinalUID(2, beforeRun), 7);
  // Openings and closings are kept apart: the 7 stored as a closing for this month does not show
  // up as an opening.
  EXPECT_EQ(events.GetMonthInitialUID(2, beforeRun), 0);
  EXPECT_EQ(events.GetMonthInitialUID(1, PrevMonthCode(beforeRun)), 0);
  // November must still answer with its own UID after an earlier month was put in ahead of it.
  EXPECT_EQ(events.GetMonthInitialUID(1, november),
            events.FindEventOn(etMonthInitial, EncodeDate(2020, 11, 1))->GetUID());
  // The nearest values on each side of the valid parts, tried on a getter and on a setter.
  for (const int part : {0, 4}) {
    EXPECT_THROW(events.GetMonthInitialUID(part, november), std::out_of_range);
    EXPECT_THROW(events.SetMonthFinalUID(part, november, 1), std::out_of_range);
  }
}

TEST(SystemEventsTest, MatingEventsByDateAndPlan) {
  {
    SCOPED_TRACE("born after the run: a mate event only");
    TSystemFixture s;
    TTestMating& m = s.AddMating();
    // The case depends on this: the mating is inside the run but its birth is not, so only the
    // mate event is due.
    ASSERT_GT(m.GetBirthDate(), s.F.Cal.GetRun().GetEndDate());
    s.Events().UpdateSystemEvents();
    auto* mate = s.One<TMate>(etMate);
    ASSERT_NE(mate, nullptr);
    EXPECT_EQ(mate->GetEventDate(), m.GetMateDate());
    EXPECT_EQ(mate->Mating.Get(), &m);
    EXPECT_TRUE(mate->CanEditDate && mate->CanDelete1 && mate->CanEdit && mate->Temporary);
    for (const int type : {etScan, etBirth3, etTail3, etDeath, etTransferOut}) EXPECT_TRUE(s.OfType(type).empty());
    // One update of the events asks for the tallies once.
    EXPECT_EQ(s.TallyUpdates, 1);
  }
  {
    SCOPED_TRACE("long-term mixed-age: the whole cycle in the run year");
    TSystemFixture s;
    s.F.Farm.LongTerm = true;
    s.F.Mob->MixedAge = true;
    TTestMating& m = s.AddMating();
    // Marked as scanned so that the missing scan event further down is due to the long-term plan
    // and not to an unscanned mating.
    m.GetScan().SetScanned(true);
    const double mateDate = m.GetMateDate();
    s.Events().UpdateSystemEvents();
    const TMonthRange& run = s.F.Cal.GetRun();
    auto* birth = s.One<TBirth3>(etBirth3);
    auto* tail = s.One<TTail3>(etTail3);
    // Tailing and weaning both give a death event, so the comment is needed to tell them apart.
    auto* death = s.One<TDeath>(etDeath, "Losses to tailing.");
    ASSERT_TRUE(birth && tail && death);
    // The birth lies beyond the run's end, so its event is expected at the date MakeInRange gives
    // for it; the tailing is placed the same way, and its death shares the tailing's date.
    EXPECT_EQ(birth->GetEventDate(), run.MakeInRange(m.GetBirthDate()));
    EXPECT_EQ(tail->GetEventDate(), run.MakeInRange(m.GetBirth().GetTailDate()));
    EXPECT_EQ(death->GetEventDate(), tail->GetEventDate());
    // The casts give the braced list a single element type, which its deduction requires.
    for (const TMobEvent* e : {static_cast<TMobEvent*>(s.One<TMate>(etMate)), static_cast<TMobEvent*>(birth),
                               static_cast<TMobEvent*>(tail), static_cast<TMobEvent*>(death)})
      EXPECT_TRUE(run.GetDateInRange(e->GetEventDate()));
    EXPECT_TRUE(s.OfType(etScan).empty());  // no scan in a long-term plan
    EXPECT_EQ(tail->Mating.Get(), &m);
    EXPECT_FALSE(tail->CanDelete1);
    EXPECT_EQ(death->Mating.Get(), &m);
    EXPECT_EQ(m.GetMateDate(), mateDate);  // placing the events moved nothing of the mating
    EXPECT_NE(s.One<TTransferOut>(etTransferOut, "Wean females"), nullptr);
    EXPECT_NE(s.One<TDeath>(etDeath, "Losses to weaning."), nullptr);
  }
  {
    SCOPED_TRACE("a scanned mating of a short-term plan");
    TSystemFixture s;
    TTestMating& m = s.AddMating();
    // Mating early in the run leaves room for the scan and the birth to fall inside it as well.
    m.SetMateDate(EncodeDate(2020, 8, 1));
    m.GetScan().SetScanned(true);
    m.GetWean().SetPctFemale(45);
    m.GetBirth().SetTailNumActual(88);
    s.Events().UpdateSystemEvents();
    auto* scan = s.One<TScan>(etScan);
    ASSERT_NE(scan, nullptr);
    EXPECT_EQ(scan->GetEventDate(), m.GetScan().GetScanDate());
    EXPECT_FALSE(scan->CanDelete1);
    auto* birth = s.One<TBirth3>(etBirth3);
    ASSERT_NE(birth, nullptr);
    // The birth event carries what it needs from the mating: birth weight, share of females at
    // weaning, and the tailing number as its target.
    EXPECT_FLOAT_EQ(birth->GetBirthWt(), m.GetBirthWt());
    EXPECT_FLOAT_EQ(birth->WeanPctFemale, 45);
    EXPECT_EQ(birth->TargetNum, m.GetBirth().GetTailNum());
    EXPECT_EQ(birth->Mating.Get(), &m);
  }
}

TEST(SystemEventsTest, AMovedMatingDateMovesItsEvents) {
  TSystemFixture s;
  TTestMating& m = s.AddMating();
  m.SetMateDate(EncodeDate(2020, 8, 1));
  s.Events().UpdateSystemEvents();
  TMate* mate = s.One<TMate>(etMate);
  TDeath* death = s.One<TDeath>(etDeath, "Losses to tailing.");
  ASSERT_TRUE(mate && death);
  const int32_t uid = mate->GetUID();

  // Four days later. The first update after this keeps the mate event's object but gives it a new
  // date and UID; the update after that replaces the object.
  m.SetMateDate(EncodeDate(2020, 8, 5));
  s.Events().UpdateSystemEvents();
  EXPECT_EQ(s.One<TMate>(etMate), mate);  // re-dated, with a new UID
  EXPECT_EQ(mate->GetEventDate(), EncodeDate(2020, 8, 5));
  EXPECT_NE(mate->GetUID(), uid);
  // The death keeps its object through both updates, unlike the mate event.
  EXPECT_EQ(s.One<TDeath>(etDeath, "Losses to tailing."), death);

  s.Events().UpdateSystemEvents();
  TMate* again = s.One<TMate>(etMate);
  ASSERT_NE(again, nullptr);
  // From here on mate is only a value to search for; the test does not read through it again.
  EXPECT_EQ(s.Events().IndexOf(mate), -1);  // replaced
  EXPECT_EQ(again->GetEventDate(), EncodeDate(2020, 8, 5));
  EXPECT_EQ(s.One<TDeath>(etDeath, "Losses to tailing."), death);  // deaths keep their object
  EXPECT_EQ(death->GetEventDate(), m.GetBirth().GetTailDate());
}

TEST(SystemEventsTest, TailingAndWeaningDeaths) {
  TSystemFixture s;
  TTestMating& m = s.AddMating();
  m.SetMateDate(EncodeDate(2020, 6, 1));  // weaned in the run
  // The expected figures are sums over both sexes: 2 + 1 = 3 died before tailing. The numbers
  // differ from each other, so a mix-up of stage or of died and weaned would show.
  s.Tallies.PreTail.Died.Female = 2;
  s.Tallies.PreTail.Died.Male = 1;
  s.Tallies.PreTail.Weaned.Male = 4;
  s.Tallies.PreWean.Died.Female = 6;
  s.Tallies.PreWean.Weaned.Female = 5;
  m.GetTallies() = s.Tallies;  // the tailing death reads the tallies of the pass before
  const struct {
    const char* name;
    bool compatible, actual;
  } kCases[] = {
      {"no actual numbers", false, false}, {"actual numbers", false, true}, {"compatibility mode", true, false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    m.SetCompatibilityMode(c.compatible);
    // Sets -1 to clear the recorded number. The same mating serves all three cases, so the value
    // has to be written each time or the 90 and 80 of the second case would carry over.
    m.GetBirth().SetTailNumActual(c.actual ? 90 : -1);
    m.GetWean().SetWeanNumActual(c.actual ? 80 : -1);
    s.TallyUpdates = 0;
    s.Events().UpdateSystemEvents();
    EXPECT_EQ(s.TallyUpdates, 1);
    auto* tailing = s.One<TDeath>(etDeath, "Losses to tailing.");
    auto* weaning = s.One<TDeath>(etDeath, "Losses to weaning.");
    ASSERT_TRUE(tailing && weaning);
    EXPECT_TRUE(tailing->Repro && tailing->ReproTailing);
    EXPECT_TRUE(weaning->Repro && !weaning->ReproTailing);
    EXPECT_FLOAT_EQ(tailing->ReproLoss, m.GetBirth().GetTailLoss());
    EXPECT_FLOAT_EQ(weaning->ReproLoss, m.GetWean().GetWeanLoss());
    EXPECT_EQ(tailing->ReproDied, 3);
    EXPECT_EQ(tailing->ReproWeaned, 4);
    EXPECT_EQ(weaning->ReproDied, 6);
    EXPECT_EQ(weaning->ReproWeaned, 5);
    // A target is set when a number was recorded or in compatibility mode; otherwise it is -1 for
    // none. The third case has no recorded number yet still expects the mating's own figures.
    const bool target = c.compatible || c.actual;
    EXPECT_EQ(tailing->ReproTarget, target ? m.GetBirth().GetTailNum() : -1);
    EXPECT_EQ(weaning->ReproTarget, target ? m.GetWean().GetWeanNum() : -1);
    EXPECT_EQ(weaning->GetEventDate(), m.GetWeanDate());
    EXPECT_FALSE(weaning->CanDelete1);
    EXPECT_EQ(weaning->GetSortOrder(), 45);
    // The search by weaning date must find the weaning death although a tailing death is in the
    // same list.
    EXPECT_EQ(s.Events().FindWeanDeath(m.GetWeanDate()), weaning);
  }
}

TEST(SystemEventsTest, WeaningTransfers) {
  TSystemFixture s;
  TFakeEventMob* hoggets = s.F.AddMob("Hoggets");
  // The name stored under January 2021 differs from the mob's own, and the transfer's destination
  // is expected to show this one.
  hoggets->Names[202101] = "Ewe hoggets";
  TTestMating& m = s.AddMating();
  m.SetMateDate(EncodeDate(2020, 6, 1));
  TMateWean& wean = m.GetWean();
  wean.SetMobFemale(hoggets);
  wean.SetVariationFemale(12);
  wean.SetWtFemaleActual(28);
  // Cut to a whole day so that the offsets below decide which day a transfer belongs to.
  const double day = std::trunc(m.GetWeanDate());
  auto userWeaning = [&](double ADate, TSaleSource ASource) {
    auto* out = static_cast<TTransferOut*>(s.Events().AddByType(etTransferOut));
    out->SetEventDate(ADate);
    out->SetSource(ASource);
    return out;
  };
  userWeaning(day, dpsOffspringFemale);
  // The half day still belongs to the weaning day, so this transfer must go like the one above it.
  userWeaning(day + 0.5, dpsOffspringMale);
  // The next two must survive: one is of female young but a day early, the other is on the day but
  // moves adults.
  TTransferOut* otherDay = userWeaning(day - 1, dpsOffspringFemale);
  TTransferOut* adults = userWeaning(day, dpsAll);
  s.Events().UpdateSystemEvents();

  std::vector<TTransferOut*> outs;
  for (TMobEvent* e : s.OfType(etTransferOut)) outs.push_back(static_cast<TTransferOut*>(e));
  // Six would mean that the user's two weanings of that day were left beside the generated ones.
  ASSERT_EQ(outs.size(), 4u);  // the two generated ones, the user's of another day and of the adults
  EXPECT_NE(std::find(outs.begin(), outs.end(), otherDay), outs.end());
  EXPECT_NE(std::find(outs.begin(), outs.end(), adults), outs.end());
  auto* female = s.One<TTransferOut>(etTransferOut, "Wean females");
  auto* male = s.One<TTransferOut>(etTransferOut, "Wean males");
  ASSERT_TRUE(female && male);
  EXPECT_EQ(female->GetSource(), dpsOffspringFemale);
  EXPECT_EQ(female->GetSell().GetVerb(), svAll);
  EXPECT_EQ(female->GetKeep().GetVerb(), svNone);
  // The number in the leaf is the calculated one and is present although HasActualNum is false, so
  // the two must be read together.
  EXPECT_EQ(female->GetOffspring().GetActualNumLeaf().GetValue(), wean.GetWeanNumFinalFemale());
  EXPECT_FALSE(female->GetOffspring().GetHasActualNum());  // no recorded weaning number
  EXPECT_FLOAT_EQ(female->GetOffspring().GetActualLiveWt(), 28);
  EXPECT_FLOAT_EQ(female->GetOffspring().WeightCV, 12);
  EXPECT_TRUE(female->IsWeanFemale);
  EXPECT_TRUE(female->Temporary && !female->CanDelete1 && female->CanEdit);
  EXPECT_EQ(female->GetDest().GetMobPart().GetName(), "Ewe hoggets");
  EXPECT_EQ(female->Mating.Get(), &m);
  EXPECT_EQ(male->GetSource(), dpsOffspringMale);
  EXPECT_TRUE(male->IsWeanMale);
  EXPECT_EQ(male->GetDest().GetMobPart().GetName(), "");  // no destination mob
  EXPECT_EQ(male->GetOffspring().GetActualNumLeaf().GetValue(), wean.GetWeanNumFinalMale());

  // Recording a number updates the existing transfer in place: same object, but HasActualNum is
  // now true.
  wean.SetWeanNumActual(70);
  s.Events().UpdateSystemEvents();
  EXPECT_EQ(s.One<TTransferOut>(etTransferOut, "Wean females"), female);
  EXPECT_TRUE(female->GetOffspring().GetHasActualNum());
  EXPECT_EQ(female->GetOffspring().GetActualNum(), wean.GetWeanNumFinalFemale());
}

TEST(SystemEventsTest, FemaleWeaningTransferGoesToTheMobTheDamsAgedInto) {
  // Long-term: the ewe hoggets age into two-tooths, and those into mixed-age ewes, whose list shows the hoggets'
  // mating two years back. Its weaning falls in the run, when the dams are two-tooths.
  TSystemFixture s;
  s.F.Farm.LongTerm = true;
  TFakeEventMob* hoggets = s.F.Mob;
  TFakeEventMob* twoTooths = s.F.AddMob("Two-tooths");
  TFakeEventMob* ewes = s.F.AddMob("Mixed-age");
  // The chain is linked both ways: AgesInto leads from the hoggets forward, OtherMob leads each
  // older mob back to the one it came from.
  hoggets->AgesInto = twoTooths;
  twoTooths->OtherMob = hoggets;
  twoTooths->OpenState = 0;  // aged
  ewes->OtherMob = twoTooths;
  ewes->OpenState = 0;
  twoTooths->Matings();  // every mob keeps a mating list
  ewes->Matings();
  TTestMating& m = s.AddMating();
  // Seen two years back this is 1 June 2020, whose weaning falls in the run of July 2020 to June
  // 2021.
  m.SetMateDate(EncodeDate(2022, 6, 1));
  // Only the mixed-age mob is updated, yet the female transfer appears in the two-tooths' list.
  // The male transfer and the weaning death stay in the mixed-age list.
  ewes->Events().UpdateSystemEvents();
  auto* female = s.One<TTransferOut>(etTransferOut, "Wean females", &twoTooths->Events());
  ASSERT_NE(female, nullptr);
  EXPECT_TRUE(female->Temporary);
  EXPECT_EQ(s.One<TTransferOut>(etTransferOut, "Wean females", &ewes->Events()), nullptr);
  EXPECT_NE(s.One<TTransferOut>(etTransferOut, "Wean males", &ewes->Events()), nullptr);
  EXPECT_NE(s.One<TDeath>(etDeath, "Losses to weaning.", &ewes->Events()), nullptr);
  // The other mob's own update removes it; the next one of the mixed-age ewes makes it again.
  twoTooths->Events().UpdateSystemEvents();
  EXPECT_EQ(s.One<TTransferOut>(etTransferOut, "Wean females", &twoTooths->Events()), nullptr);
  ewes->Events().UpdateSystemEvents();
  // Looked up again because the earlier object was removed by the two-tooths' own update.
  female = s.One<TTransferOut>(etTransferOut, "Wean females", &twoTooths->Events());
  ASSERT_NE(female, nullptr);
  EXPECT_EQ(female->Mating.Get(), &m);

  // The mating's mob deleted: the transfer left in the other list names no mating, and goes with its next update.
  s.F.Mobs->DeleteItem(s.F.Mobs->IndexOf(hoggets));
  // The transfer is still in the two-tooths' list at this point; its link to the mating reads null
  // at once, before an update removes the event.
  EXPECT_EQ(female->Mating.Get(), nullptr);
  twoTooths->Events().UpdateSystemEvents();
  EXPECT_EQ(twoTooths->Events().IndexOf(female), -1);
}

TEST(SystemEventsTest, EventsOfADeletedMating) {
  TSystemFixture s;
  TTestMating& m = s.AddMating();
  m.SetMateDate(EncodeDate(2020, 8, 1));
  m.SetCompatibilityMode(true);
  s.Events().UpdateSystemEvents();
  auto* tail = s.One<TTail3>(etTail3);
  auto* death = s.One<TDeath>(etDeath, "Losses to tailing.");
  ASSERT_TRUE(tail && death);
  m.GetBirth().SetTailNumActual(50);
  // The tailing event answers from its mating without an update in between: 50 while the mating
  // exists, -1 once it is gone.
  EXPECT_EQ(tail->GetNumActual(), 50);
  s.F.Mob->Matings().DeleteItem(s.F.Mob->Matings().IndexOf(&m));
  EXPECT_EQ(tail->Mating.Get(), nullptr);
  EXPECT_EQ(death->Mating.Get(), nullptr);
  EXPECT_EQ(tail->GetNumActual(), -1);
  // Must work without a mating. The mating was in compatibility mode, so the verb shows that the
  // setting went with it.
  death->BuildReproDeath(10);
  EXPECT_EQ(death->GetSell().GetVerb(), svNumber);  // as not in compatibility mode
  s.Events().UpdateSystemEvents();
  // With no mating behind them, both events go at the next update.
  EXPECT_EQ(s.Events().IndexOf(tail), -1);
  EXPECT_EQ(s.Events().IndexOf(death), -1);
  EXPECT_TRUE(s.OfType(etTail3).empty());
}

TEST(SystemEventsTest, LoopBreaker) {
  // A weans its females into B and depends on B.
  struct TLoop {
    // Sets up every condition for the automatic sale: a long-term plan, females weaned into B, and
    // A depending on B. A is the fixture's own mob. The cases below each take one condition away.
    TLoop() {
      F.F.Farm.LongTerm = true;
      B = F.F.AddMob("B");
      B->FinalNumber = 140;
      mating = &F.AddMating();
      mating->GetWean().SetMobFemale(B);
      F.F.Mob->DependsOn = {B};
    }
    // Looks in B's list, since that is where the sale is added, not in the list of the mob that
    // weans into it.
    std::vector<TSale*> Sales() {
      std::vector<TSale*> sales;
      for (TMobEvent* e : F.OfType(etSale, &B->Events())) sales.push_back(static_cast<TSale*>(e));
      return sales;
    }
    TSystemFixture F;
    TFakeEventMob* B = nullptr;
    TTestMating* mating = nullptr;
  };
  {
    TLoop l;
    // The loop breaker has its own call; UpdateSystemEvents is not used in this test.
    l.B->Events().UpdateLoopBreaker();
    ASSERT_EQ(l.Sales().size(), 1u);
    TSale& sale = *l.Sales().front();
    EXPECT_EQ(sale.GetEventDate(), l.F.F.Cal.GetRun().GetEndDate());
    EXPECT_TRUE(sale.GetKeep().GetActive());
    EXPECT_EQ(sale.GetKeep().GetVerb(), svNumber);
    // The sale keeps B's final number of 140 and sells all above it, on the last day of the run,
    // so B ends at that number.
    EXPECT_EQ(sale.GetKeep().GetNumber(), 140);
    EXPECT_EQ(sale.GetSell().GetVerb(), svAll);
    EXPECT_EQ(sale.GetRuleType(), rtAboveWt);
    EXPECT_EQ(sale.GetComment(), "Added automatically to stabilise mating numbers.");
    // Unlike the month and mating events this sale is not temporary, and so it is included when
    // the list is written.
    EXPECT_FALSE(sale.Temporary);
    EXPECT_TRUE(l.B->Events().GetIncluded(sale));
    // A second call must find the sale from the first and add no other.
    l.B->Events().UpdateLoopBreaker();
    EXPECT_EQ(l.Sales().size(), 1u);
    EXPECT_FALSE(l.F.F.Farm.GetSuspended());

    // Stored with the farm: a tagged round trip keeps it.
    TMemoryStream stream;
    l.B->Events().WriteStream2(stream);
    TFakeEventMob copy(&l.F.F.Farm);
    // Back to the start, or the copy would begin reading where writing ended.
    stream.SetPosition(0);
    copy.Events().ReadStream2(stream);
    ASSERT_EQ(copy.Events().GetCount(), 1);
    EXPECT_EQ(copy.Events().GetEvent(0)->GetComment(), "Added automatically to stabilise mating numbers.");
  }
  {
    SCOPED_TRACE("a user's sale of all after day 0");
    TLoop l;
    auto* user = static_cast<TSale*>(l.B->Events().AddByType(etSale));
    user->SetEventDate(EncodeDate(2020, 9, 1));
    user->GetSell().SetVerb(svAll);
    l.B->Events().UpdateLoopBreaker();
    // The one sale is the user's own; selling all on 1 September already breaks the loop, so none
    // is added.
    EXPECT_EQ(l.Sales().size(), 1u);
  }
  // Taking away any one of these conditions is enough for no sale to be added.
  const struct {
    const char* name;
    std::function<void(TLoop&)> change;
  } kNone[] = {
      {"A does not depend on B", [](TLoop& l) { l.F.F.Mob->DependsOn.clear(); }},
      {"A weans elsewhere", [](TLoop& l) { l.mating->GetWean().SetMobFemale(nullptr); }},
      {"a short-term plan", [](TLoop& l) { l.F.F.Farm.LongTerm = false; }},
  };
  for (const auto& c : kNone) {
    SCOPED_TRACE(c.name);
    TLoop l;
    c.change(l);
    l.B->Events().UpdateLoopBreaker();
    EXPECT_TRUE(l.Sales().empty());
  }
  {
    SCOPED_TRACE("a failure restores the farm's change notices");
    TLoop l;
    // Makes the fake mob's final number throw, so the update is left by an exception; the farm
    // must not stay suspended afterwards.
    l.B->FinalNumberFails = true;
    EXPECT_THROW(l.B->Events().UpdateLoopBreaker(), std::runtime_error);
    EXPECT_FALSE(l.F.F.Farm.GetSuspended());
  }
}

TEST(SystemEventsTest, LoopBreakersAndUserWeaningsOfADay) {
  TSystemFixture s;
  const double day = EncodeDate(2020, 12, 1);
  auto sale = [&](double ADate, TSaleVerb AVerb, bool ANull) {
    auto* e = static_cast<TSale*>(s.Events().AddByType(etSale));
    e->SetEventDate(ADate);
    e->GetSell().SetVerb(AVerb);
    e->SetIsNull(ANull);
  };
  // None of these three counts: the first is null, the second is on the day itself and not after
  // it, the third sells a number and not all.
  sale(day + 5, svAll, true);
  sale(day, svAll, false);
  sale(day + 5, svNumber, false);
  EXPECT_FALSE(s.Events().HasLoopBreakerSince(day));
  // One day later, not null and selling all: the first sale that meets every condition.
  sale(day + 1, svAll, false);
  EXPECT_TRUE(s.Events().HasLoopBreakerSince(day));

  const struct {
    const char* name;
    double date;
    TSaleSource source;
    bool temporary, stays;
  } kCases[] = {
      {"female young of the day", day + 0.3, dpsOffspringFemale, false, false},
      {"male young of the day", day, dpsOffspringMale, false, false},
      {"all the young", day, dpsOffspringAll, false, true},
      {"adults", day, dpsAll, false, true},
      {"another day", day + 1, dpsOffspringFemale, false, true},
      {"a generated one", day, dpsOffspringFemale, true, true},
  };
  std::vector<TMobEvent*> made;
  for (const auto& c : kCases) {
    auto* out = static_cast<TTransferOut*>(s.Events().AddByType(etTransferOut));
    out->SetEventDate(c.date);
    out->SetSource(c.source);
    out->Temporary = c.temporary;
    made.push_back(out);
  }
  // Takes a whole day number, so the time of day in an event's date must not matter.
  s.Events().DeleteWeaningsOn(static_cast<int>(day));
  for (size_t i = 0; i < made.size(); ++i) {
    // The events were added in table order, so the same index gives the case for each. IndexOf
    // answers below 0 for one that was removed.
    SCOPED_TRACE(kCases[i].name);
    EXPECT_EQ(s.Events().IndexOf(made[i]) >= 0, kCases[i].stays);
  }
}
