/*
 * Stores a row's captions and works out how many columns and rows each caption cell covers. Row
 * spans are read from the following rows of the parent set, so they hold only until its rows
 * change.
 */
#include "reports/summary/rows/report_row.h"

#include <algorithm>

#include "reports/summary/rows/report_farm.h"

const std::string& TReportRow::GetCaption(int ALevel) const {
  static const std::string kNone;
  return ALevel >= 1 && ALevel <= 3 ? FCaption[static_cast<size_t>(ALevel - 1)] : kNone;
}

void TReportRow::SetCaption(int ALevel, std::string ACaption) {
  if (ALevel >= 1 && ALevel <= 3) FCaption[static_cast<size_t>(ALevel - 1)] = std::move(ACaption);
}

int TReportRow::GetColSpan(int ALevel) const {
  switch (ALevel) {
    case 1:
      if (!FCaption[1].empty()) return 1;
      return FCaption[2].empty() ? 3 : 2;
    case 2:
      return FCaption[2].empty() ? 2 : 1;
    default:
      return 1;
  }
}

int TReportRow::GetRowSpan(int ALevel) const {
  if (!FParent) return 1;
  const int index = FParent->IndexOf(this);
  if (index < 0) return 1;
  const std::string& caption = GetCaption(ALevel);
  int span = 1;
  for (int i = index + 1; i < FParent->Count() && FParent->GetRow(i).GetCaption(ALevel) == caption; ++i) ++span;
  // Keeps a merged cell inside its group: if a level 2 caption repeats over 4 rows but level 1
  // changes after 2, the span is min(4, 2) = 2.
  if (span > 1 && ALevel > 1) span = std::min(span, GetRowSpan(ALevel - 1));
  return span;
}
