#pragma once

#include <cstdint>
#include <utility>
#include <vector>

class TEventList;
class TMobEvent;

// A list's events by UID for one pass over the list (an update of its generated events): Find answers what
// TEventList::FindByUID answers, the first event of the list with the UID, without walking the list for each UID.
//
// It keeps positions, never events, and a position answers only while the event there still has the UID asked for.
// Events added at the list's end are taken in on the next look-up; a list grown shorter is indexed again from the
// start; a UID not indexed, or whose position no longer holds it (a re-dated event takes a new UID, a deletion moves
// the events after it), is looked for in the list itself. A UID is handed out once, to one event, so an event that
// still has the UID at its indexed position is the first with it. Nothing clears the index: it is made for the pass
// and dropped with it.
//
// An update asks for its events mostly in the order it made them, which is their order in the list: until a look-up
// finds nothing there, the events from the one after the last found on are looked through and the table is not
// built; once it is built, the event after the last found is tried before it. The debug build checks every answer so
// given against the list's own search.
class TEventUIDIndex {
public:
  explicit TEventUIDIndex(const TEventList& AList);

  // The first event of the list with the UID, or none.
  TMobEvent* Find(int32_t AUID);

private:
  // Indexes the list's events from position AFrom on (from 0: afresh).
  void Index(int AFrom);
  // The event at the position when it has the UID; the next position is tried on the next look-up.
  TMobEvent* AtIfUID(int APosition, int32_t AUID);

  const TEventList& FList;
  // (UID, position) of the events indexed afresh, in order of UID and then position; the events taken in later
  // follow in list order, from position FSorted.
  std::vector<std::pair<int32_t, int>> FPositions;
  int FSorted = 0;
  int FIndexed = 0;
  bool FBuilt = false;
  // The position after the last event found.
  int FNext = 0;
};
