#pragma once

#include "common/series/month_keyed_item.h"

// An entry of a month array (TMonthArray): month code, sub-code and validity as in a monthly series, but with the
// generic child names ("Field0", ...), every child in JSON, and no undo snapshot when it is created. Descendants add
// the value.
class TMonthItem : public TMonthKeyedItem {
  UNDO_CLASS(TMonthItem, TMonthKeyedItem)
public:
  explicit TMonthItem(TUndoObject* AParent) : TMonthKeyedItem(AParent) {}
};
