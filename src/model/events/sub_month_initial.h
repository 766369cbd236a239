#pragma once

#include "model/events/month_initial.h"

// The mob's numbers at the opening of a third of a month (day 11 or 21). Type 31, sort order 0.
class TSubMonthInitial : public TMonthInitial {
  UNDO_CLASS(TSubMonthInitial, TMonthInitial)
public:
  explicit TSubMonthInitial(TUndoObject* AParent) : TMonthInitial(AParent) {}

  TMobEventType GetEventType() const override { return etSubMonthInitial; }
};
