#pragma once

#include <string>

#include "platform/canvas/bitmap.h"

class TReportCell;
class TReportFarm;

// The cells of the profit and loss page: one header row and a row per statement row over six columns (three caption
// columns, the total, per area and per stock unit), and two footnote rows. The report frame gives each cell its
// standard look first (first-level header; second-level header for columns 0 and 1, data from column 2) and then
// hands it here.
class TProfitLossCells {
public:
  static constexpr int kColCount = 6;
  static constexpr int kFootNoteRows = 2;

  // After a refresh: the rows shown (none: no data rows), the currency sign, the denominator button's caption
  // ("/Farm ha") and the two divisors (ha, stock units); a divisor not above 0 leaves its column empty.
  void Update(const TReportFarm* ARows, const std::string& ADollarSign, const std::string& ADenomCaption,
              float ADenomArea, float ADenomSU);
  int RowCount() const;
  // The row that takes the thick bottom line: the last, or the profit line above its spacer.
  int LastRow() const { return FLastRow; }

  void HeaderCell(TReportCell& ACell) const;
  void DataCell(TReportCell& ACell) const;
  // The notes under the statement on the background colour given.
  void FootNoteCell(TReportCell& ACell, TColour ABackground) const;

private:
  const TReportFarm* FRows = nullptr;  // the frame's
  std::string FDollarSign = "$";
  std::string FDenomCaption;
  float FDenomArea = 0;  // ha
  float FDenomSU = 0;    // stock units
  int FLastRow = -1;
};

// The row under which a statement of rows closes with a thick line: the last row, or the one before it when the last
// two are the profit line and its spacer (category 20).
int StatementLastRow(const TReportFarm& ARows, int ASpacerCategory);
