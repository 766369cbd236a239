#pragma once

#include "common/persist/undo_string.h"
#include "common/series/monthly_item.h"

// An entry of TMonthlyString: a text; empty when it has no characters.
class TMonthlyStringItem : public TMonthKeyedValueItem<TMonthlyItem, TUndoString> {
  UNDO_CLASS(TMonthlyStringItem, TMonthlyItem)
public:
  explicit TMonthlyStringItem(TUndoObject* AParent) : TMonthKeyedValueItem(AParent) { SnapshotUnlessNoUndo(); }

  bool IsEmpty() const override { return GetValueLeaf().IsBlank(); }
};
