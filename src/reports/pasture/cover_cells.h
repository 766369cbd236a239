#pragma once

#include "platform/canvas/bitmap.h"

class TCoverPartReport;
class TReportCell;

// The cells of the pasture cover part: the plot row, one header-grey owner-drawn cell spanning the row, and the
// table: the row labels, the "Start" column and a column per display sub-month, covers whole numbers with zeros
// blank and growth rates with one decimal. Cover cells are editable and white unless the page is locked or the farm
// a long-term model; other cells on screen take the read-only colour. Covers of months that are not future months are
// written in the actual-data colour, minimum covers of periods that miss feed demand in red. The frame gives each
// cell its basic look first and then hands it here.
class TCoverCells {
public:
  explicit TCoverCells(const TCoverPartReport& AReport) : FReport(AReport) {}

  // AShowTable: the table shows under the plot (the plot's bottom border is then thin).
  void PlotCell(TReportCell& ACell, bool AShowTable) const;
  void TableCell(TReportCell& ACell, bool ALocked) const;

private:
  const TCoverPartReport& FReport;
};

// A read-only data cell on screen: a light ivory.
inline constexpr TColour kCoverReadOnlyColor = 0xF0FBFF;
