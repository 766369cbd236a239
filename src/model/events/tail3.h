#pragma once

#include <cstdint>
#include <string>

#include "model/events/mating_link.h"
#include "model/events/mob_event.h"

// The tailing (marking) of a mating's young. Type 30, sort order 51. The system-event pass keeps one per mating at
// its tailing date; during the run it sets the young to the recorded tailing number when there is one, and TailNum
// then receives the young present. Nothing is stored beyond the base event, and the stored-event factory makes none.
class TTail3 : public TMobEvent {
  UNDO_CLASS(TTail3, TMobEvent)
public:
  explicit TTail3(TUndoObject* AParent) : TMobEvent(AParent) {}

  float WeanPctFemale = 50;  // percent of the young that are female
  int32_t TailNum = 0;  // young present at tailing, set by the run
  TMatingLink Mating;  // the mating tailed

  // The recorded tailing number of the mating's birth module; -1 without one (or without a mating).
  int32_t GetNumActual() const;
  bool GetHasActual() const { return GetNumActual() >= 0; }

  bool GetAny() const override { return TailNum > 0; }
  // Sheep: the farm's tailing label ("Tailing", or "Count" on a UK farm); beef cattle and deer "Marking"; otherwise
  // empty.
  std::string GetCaption() const override;
  std::string GetDescription() const override { return GetCaption(); }
  TMobEventType GetEventType() const override { return etTail3; }
  int GetSortOrder() const override { return 51; }
};
