#pragma once

#include <string>

#include "model/events/acquire.h"

// The mob's numbers at the opening of a month, made by the run's system events. Type 16, sort order 0.
class TMonthInitial : public TAcquire {
  UNDO_CLASS(TMonthInitial, TAcquire)
public:
  explicit TMonthInitial(TUndoObject* AParent) : TAcquire(AParent) {}

  TMobEventType GetEventType() const override { return etMonthInitial; }
  std::string GetCaption() const override { return "Open " + std::to_string(GetAdult().GetNumber()); }
  std::string GetDescription() const override { return "Open"; }
  int GetSortOrder() const override { return 0; }
};
