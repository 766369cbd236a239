#pragma once

#include "platform/canvas/bitmap.h"

class TReportCell;
class TReportCompare;

// The cells of the profit and loss comparison: two header rows (farm names, scenario names; "Difference" over both),
// a row per statement row with the captions of the first set and one value column per set, and the two notes of the
// first set. The report frame gives each cell its standard look first and hands it here; the third footnote row (the
// coverage warning) is the frame base's.
class TCompareProfitLossCells {
public:
  static constexpr TColour kFootNoteColor = 0xE8E8E8;  // RGB (232, 232, 232)

  // After a refresh: the comparison shown (sets from column 3).
  void Update(const TReportCompare* AData) { FData = AData; }
  int ColCount() const;

  void HeaderCell(TReportCell& ACell) const;
  void DataCell(TReportCell& ACell) const;
  void FootNoteCell(TReportCell& ACell) const;

private:
  const TReportCompare* FData = nullptr;  // the frame's
};
