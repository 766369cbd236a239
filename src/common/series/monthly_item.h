#pragma once

#include <string>

#include "common/series/month_keyed_item.h"

// An entry of a monthly series (TUndoMonthly): children "MonthCode", "SubCode", "Valid" and the kind's "Value". JSON
// leaves "Valid" out. A kind's constructor arms the new entry for undo, unless its series has NoUndo set or is made by
// a read that still goes on, so that its first code and value settings are recorded, and records the entry's validity
// as made then: an undo back to before the entry existed leaves it invalid.
class TMonthlyItem : public TMonthKeyedItem {
  UNDO_CLASS(TMonthlyItem, TMonthKeyedItem)
public:
  explicit TMonthlyItem(TUndoObject* AParent) : TMonthKeyedItem(AParent) {}

  std::string GetChildName(int AIndex) const override;
  bool GetIncludeChildInJSON(int AIndex) const override;

protected:
  // Called last by the kinds' constructors, once the value exists.
  void SnapshotUnlessNoUndo();
};
