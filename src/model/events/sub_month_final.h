#pragma once

#include "model/events/month_final.h"

// The mob's numbers at the close of a third of a month (day 10 or 20, or the month's end). Type 32, sort order 2000.
class TSubMonthFinal : public TMonthFinal {
  UNDO_CLASS(TSubMonthFinal, TMonthFinal)
public:
  explicit TSubMonthFinal(TUndoObject* AParent) : TMonthFinal(AParent) {}

  TMobEventType GetEventType() const override { return etSubMonthFinal; }
};
