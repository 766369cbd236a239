#pragma once

#include <string>

#include "model/events/mating_event.h"

// The scanning (pregnancy testing) date of a mating. Type 10, sort order 75; with CanEditDate a move writes the
// scanning module's date.
class TScan : public TMatingEvent {
  UNDO_CLASS(TScan, TMatingEvent)
public:
  explicit TScan(TUndoObject* AParent) : TMatingEvent(AParent) {}

  bool GetAny() const override { return true; }
  // "Scanning" for sheep, "Preg. Testing" otherwise.
  std::string GetCaption() const override;
  std::string GetDescription() const override { return GetCaption(); }
  TMobEventType GetEventType() const override { return etScan; }
  int GetSortOrder() const override { return 75; }
  void SetEventDate(double AValue) override;
};
