#pragma once

#include "common/persist/undo_integer.h"
#include "common/series/monthly_item.h"

// An entry of TMonthlyInteger: a whole number (32-bit); empty when 0.
class TMonthlyIntegerItem : public TMonthKeyedValueItem<TMonthlyItem, TUndoInteger> {
  UNDO_CLASS(TMonthlyIntegerItem, TMonthlyItem)
public:
  explicit TMonthlyIntegerItem(TUndoObject* AParent) : TMonthKeyedValueItem(AParent) { SnapshotUnlessNoUndo(); }

  bool IsEmpty() const override { return GetValue() == 0; }
};
