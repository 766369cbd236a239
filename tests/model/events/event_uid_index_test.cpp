/*
 * Checks that an index from UID to event keeps giving the right event while the list under it
 * changes. The index is built once and then queried after each step of a sequence of additions,
 * deletions and re-datings, with the list's linear answer as the reference. The steps build on one
 * another, so their order matters.
 */
#include "model/events/event_uid_index.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>

#include "common/day_number.h"
#include "model/events/event_list.h"
#include "model/events/mob_event.h"
#include "support/event_fixture.h"

namespace {

// Dates the event after adding it; since re-dating gives a new UID, read the UID from the returned
// event only after this.
TMobEvent& AddOn(TEventList& AList, int ADay) {
  TMobEvent& e = *AList.AddByType(etWeight);
  e.SetEventDate(EncodeDate(2023, 8, ADay));
  return e;
}

}  // namespace

// One index kept while the list changes in every way an update of the generated events (or anything it sets off)
// can change it: each time it answers as the list's own search does, for every UID the list has or has had.
TEST(EventUIDIndexTest, AnswersAsTheListsOwnSearchWhateverTheListWentThrough) {
  TEventFixture f;
  TEventList& list = f.Events();
  for (int day = 1; day <= 8; ++day) AddOn(list, day);
  TEventUIDIndex index(list);
  // UIDs gathered here are never dropped, so those of deleted or re-dated events are asked for
  // again after every later step. The three starting values are extra probes; the list decides
  // what the answer to them is.
  std::set<int32_t> seen{0, -1, 999999999};
  const struct {
    const char* Name;
    std::function<void()> Change;
  } kSteps[] = {
      {"as built", [] {}},
      {"an event added at the end", [&] { AddOn(list, 20); }},
      {"two events re-dated, taking new UIDs", [&] {
         list.GetEvent(0)->SetEventDate(EncodeDate(2023, 9, 1));
         list.GetEvent(list.GetCount() - 1)->SetEventDate(EncodeDate(2023, 9, 2));
       }},
      {"an event deleted in the middle", [&] { list.DeleteItem(3); }},
      {"one deleted and one added: the same count", [&] {
         // The count ends where it began, so an index that watched the length alone would miss
         // this change.
         list.DeleteItem(1);
         AddOn(list, 21);
       }},
      {"one deleted and two added: a longer list", [&] {
         list.DeleteItem(0);
         AddOn(list, 22);
         AddOn(list, 23);
       }},
      {"the last deleted, then re-dated and added again", [&] {
         list.DeleteItem(list.GetCount() - 1);
         list.GetEvent(2)->SetEventDate(EncodeDate(2023, 10, 1));
         AddOn(list, 24);
       }},
      {"every event deleted", [&] {
         while (list.GetCount() > 0) list.DeleteItem(0);
       }},
      {"events added to an empty list", [&] {
         AddOn(list, 25);
         AddOn(list, 26);
       }},
  };
  for (const auto& step : kSteps) {
    SCOPED_TRACE(step.Name);
    step.Change();
    for (int i = 0; i < list.GetCount(); ++i) seen.insert(list.GetEvent(i)->GetUID());
    for (const int32_t uid : seen) {
      SCOPED_TRACE(uid);
      EXPECT_EQ(index.Find(uid), list.FindByUID(uid));
    }
    // Compares with the event itself, so the index and the list's search cannot pass by both
    // missing it.
    for (int i = 0; i < list.GetCount(); ++i) EXPECT_EQ(index.Find(list.GetEvent(i)->GetUID()), list.GetEvent(i));
  }
}
