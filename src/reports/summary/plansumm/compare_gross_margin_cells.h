#pragma once

#include "platform/canvas/bitmap.h"

class TGrossMarginCompare;
class TReportCell;

// The cells of the gross margin comparison: three caption columns (the first set's three caption levels), then one
// value column per compared statement. The header has the statements' heading lines in their colours and, with tick
// boxes, a third row of check boxes for the farmlets that count in the total. A statement that is not counted shows
// its values grey on screen and is left out (width 0) when printed or written out. The frame gives each cell its
// standard look first (first-level header; second-level header in columns 0 to 2, data after them).
class TCompareGrossMarginCells {
public:
  static constexpr TColour kHeaderColor = 0xE0E0E0;    // RGB (224, 224, 224)
  static constexpr TColour kDisabledText = 0x808080;   // RGB (128, 128, 128)
  static constexpr int kMarginCategory = 16;           // the gross margin row and its blank follower
  static constexpr int kPerAreaCategory = 17;          // the gross margin per hectare

  // After a refresh: the comparison shown and whether the tick-box row shows.
  void Update(const TGrossMarginCompare* AData, bool AShowTickBoxes);
  // While set, the cells are asked for the text written out: left-out statements get width 0 as on paper.
  void SetExporting(bool AValue) { FExporting = AValue; }
  int ColCount() const;
  int HeaderRowCount() const { return FShowTickBoxes ? 3 : 2; }

  void HeaderCell(TReportCell& ACell) const;
  void DataCell(TReportCell& ACell) const;
  // The statement of grid column ACol whose tick box row 2 shows, or -1: a farmlet column with tick boxes shown.
  int TickBoxStatement(int ACol, int ARow) const;

private:
  // Printed or written out, a statement not counted is left out.
  bool LeftOut(const TReportCell& ACell, int AStatement) const;

  const TGrossMarginCompare* FData = nullptr;  // the frame's
  bool FShowTickBoxes = false;
  bool FExporting = false;
};
