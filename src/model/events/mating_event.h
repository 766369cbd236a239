#pragma once

#include <string_view>

#include "model/events/mating_link.h"
#include "model/events/mob_event.h"

class TMating;

// An event that stands for one date of a mating: its mating, scanning, birth or weaning. The system-event pass makes
// them and sets Mating (a checked link: it reads as none once the mating is gone); with
// CanEditDate, moving the event moves that date of the mating too. The events store nothing beyond the base event,
// and the stored-event factory makes none of them. They belong to the mating cycle, so every display range shows
// them.
class TMatingEvent : public TMobEvent {
  UNDO_CLASS(TMatingEvent, TMobEvent)
public:
  explicit TMatingEvent(TUndoObject* AParent) : TMobEvent(AParent) {}

  bool GetIsMatingEvent() const override { return true; }

  TMatingLink Mating;
  bool CanEditDate = false;
};

// A label by the species of the event's mob: sheep, beef cattle or deer, dairy; AOther without a mob.
std::string_view SpeciesLabel(const TMobEvent& AEvent, std::string_view ASheep, std::string_view ABeefOrDeer,
                              std::string_view ADairy, std::string_view AOther);
