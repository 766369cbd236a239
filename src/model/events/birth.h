#pragma once

#include <string>

#include "model/events/mating_event.h"

// The birth date of a mating, as the event views know it. Type 9, sort order 9; moving it moves nothing else.
class TBirth : public TMatingEvent {
  UNDO_CLASS(TBirth, TMatingEvent)
public:
  explicit TBirth(TUndoObject* AParent) : TMatingEvent(AParent) {}

  bool GetAny() const override { return true; }
  // "Lambing" for sheep, "Calving" for beef cattle, deer and dairy.
  std::string GetCaption() const override {
    return std::string(SpeciesLabel(*this, "Lambing", "Calving", "Calving", ""));
  }
  std::string GetDescription() const override { return GetCaption(); }
  TMobEventType GetEventType() const override { return etBirth; }
  int GetSortOrder() const override { return 9; }
};
