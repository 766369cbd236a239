#pragma once

#include <string>

#include "model/events/mating_event.h"

// The weaning date of a mating, as the event views know it. Type 7, sort order 20; with CanEditDate a move writes the
// mating's wean date. It starts without a mating.
class TWeanOut : public TMatingEvent {
  UNDO_CLASS(TWeanOut, TMatingEvent)
public:
  explicit TWeanOut(TUndoObject* AParent) : TMatingEvent(AParent) {}

  // kg: the weight of the young the mating weans, males and females at their wean weights; 0 without a mating.
  float GetTotWeight() const;

  bool GetAny() const override { return true; }
  std::string GetCaption() const override { return "Weaning"; }
  std::string GetDescription() const override { return "Weaning"; }
  TMobEventType GetEventType() const override { return etWeanOut; }
  int GetSortOrder() const override { return 20; }
  void SetEventDate(double AValue) override;
};
