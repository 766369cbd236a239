#pragma once

#include <cstdint>

#include "common/series/month_item.h"
#include "common/series/month_keyed_series.h"

// A base for arrays keyed by month code and sub-code whose entry class (a TMonthItem descendant) a descendant sets in
// its constructor, as the monthly kinds do; without one, creating entries raises std::logic_error. Storage, index and
// entry rules are those of TMonthKeyedSeries. It has no value access of its own, no NoUndo, and no JSON or XML form:
// the generic writers and reader ask for its children and so raise "Array GetChildCount". Its legacy reader reads
// into a scratch entry that has no parent.
class TMonthArray : public TMonthKeyedSeries {
  UNDO_CLASS(TMonthArray, TMonthKeyedSeries)
public:
  // Stored only; the array itself does not consult it.
  enum TDataType : uint8_t { dtRate = 0, dtEndPoint = 1, dtSimple = 2, dtTotal = 3 };

  explicit TMonthArray(TUndoObject* AParent) : TMonthKeyedSeries(AParent) {}

  TDataType GetDataType() const { return static_cast<TDataType>(FDataType); }
  void SetDataType(TDataType AValue) { FDataType = AValue; }

  TMonthItem* GetItem(int AIndex) const { return static_cast<TMonthItem*>(TMonthKeyedSeries::GetItem(AIndex)); }
  TMonthItem* GetValidItem(int AIndex) const {
    return static_cast<TMonthItem*>(TMonthKeyedSeries::GetValidItem(AIndex));
  }

protected:
  TUndoObject* LegacyScratchParent() override { return nullptr; }
};
