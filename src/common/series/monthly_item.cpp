#include "common/series/monthly_item.h"

#include "common/series/undo_monthly.h"

std::string TMonthlyItem::GetChildName(int AIndex) const {
  switch (AIndex - TUndoObject::GetChildCount()) {
    case 0: return "MonthCode";
    case 1: return "SubCode";
    case 2: return "Valid";
    case 3: return "Value";
    default: return TMonthKeyedItem::GetChildName(AIndex);
  }
}

bool TMonthlyItem::GetIncludeChildInJSON(int AIndex) const {
  return AIndex - TUndoObject::GetChildCount() == 2 ? false : TMonthKeyedItem::GetIncludeChildInJSON(AIndex);
}

void TMonthlyItem::SnapshotUnlessNoUndo() {
  const TUndoObject* parent = GetParent();
  if (parent && parent->InheritsFrom(TUndoMonthly::ClassInfo())) {
    const auto* series = static_cast<const TUndoMonthly*>(parent);
    if (series->GetNoUndo() || series->GetMadeInCurrentRead()) return;
  }
  // The entry counts from the moment it is made: undone back to before then it is invalid again, not a valid entry of
  // month 0 with an empty value.
  SetValid(false);
  SaveSnapshot();
  SetValid(true);
}
