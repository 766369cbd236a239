#pragma once

#include "common/persist/undo_boolean.h"
#include "common/series/monthly_item.h"

// An entry of TMonthlyBoolean: a flag; empty when false.
class TMonthlyBooleanItem : public TMonthKeyedValueItem<TMonthlyItem, TUndoBoolean> {
  UNDO_CLASS(TMonthlyBooleanItem, TMonthlyItem)
public:
  explicit TMonthlyBooleanItem(TUndoObject* AParent) : TMonthKeyedValueItem(AParent) { SnapshotUnlessNoUndo(); }

  bool IsEmpty() const override { return !GetValue(); }
};
