#pragma once

#include <cstdint>

class TMating;

// A reference from an event to a mating it does not own. The mating may be deleted, undone away or freed with its
// mob while the event still names it, and another mating may later take its place in memory: the link keeps the
// mating's serial (a number no other mating ever gets) and answers the mating only while a mating with that serial is
// alive and neither it nor any owner above it is hidden from its list (deleted, or undone away). Otherwise it reads as
// no mating, and the event behaves as one without a mating.
class TMatingLink {
public:
  TMatingLink() = default;
  TMatingLink& operator=(TMating* AMating) {
    Set(AMating);
    return *this;
  }

  // The mating while it still exists; none otherwise.
  TMating* Get() const;
  void Set(TMating* AMating);
  operator TMating*() const { return Get(); }
  TMating* operator->() const { return Get(); }

private:
  TMating* FMating = nullptr;  // not owned; checked before every use
  uint64_t FSerial = 0;
};
