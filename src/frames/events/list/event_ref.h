#pragma once

#include <array>
#include <cstdint>
#include <vector>

class TMobEvent;

// A checked reference to a mob's event, for views that keep a selection across model runs: a run regenerates the
// system events (freeing the old ones), and a delete or an undo takes events away. The reference keeps the event's
// lifetime identity and is resolved only against events that are alive (a set's current members), so a regenerated
// or deleted event reads as not listed. An event without an identity (read from an older file) is named by its
// address and run-time UID together, compared without reading the old event.
class TEventRef {
public:
  TEventRef() = default;
  explicit TEventRef(const TMobEvent* AEvent);

  bool Empty() const { return !FSet; }
  void Clear() { *this = TEventRef(); }
  // Whether the live event AEvent is the one named.
  bool Names(const TMobEvent& AEvent) const;
  // The named event among AEvents (live events), or null.
  TMobEvent* FindIn(const std::vector<TMobEvent*>& AEvents) const;

private:
  bool FSet = false;
  bool FHasIdentity = false;
  std::array<uint8_t, 16> FIdentity{};
  const TMobEvent* FAddress = nullptr;  // compared only, never read
  int32_t FUID = 0;
};
