#pragma once

#include <string>

#include "model/events/mating_event.h"

// The mating date of a mating. Type 8, sort order 5; with CanEditDate a move writes the mating's mate date.
class TMate : public TMatingEvent {
  UNDO_CLASS(TMate, TMatingEvent)
public:
  explicit TMate(TUndoObject* AParent) : TMatingEvent(AParent) {}

  bool GetAny() const override { return true; }
  std::string GetCaption() const override { return "Mating"; }
  std::string GetDescription() const override { return "Mating"; }
  TMobEventType GetEventType() const override { return etMate; }
  int GetSortOrder() const override { return 5; }
  void SetEventDate(double AValue) override;
};
