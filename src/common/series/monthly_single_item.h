#pragma once

#include "common/persist/undo_single.h"
#include "common/series/monthly_item.h"

// An entry of TMonthlySingle: a 32-bit float; empty when 0.0.
class TMonthlySingleItem : public TMonthKeyedValueItem<TMonthlyItem, TUndoSingle> {
  UNDO_CLASS(TMonthlySingleItem, TMonthlyItem)
public:
  explicit TMonthlySingleItem(TUndoObject* AParent) : TMonthKeyedValueItem(AParent) { SnapshotUnlessNoUndo(); }

  bool IsEmpty() const override { return GetValue() == 0; }
};
