#pragma once

#include <string>

#include "platform/canvas/bitmap.h"

class TReportCell;
class TReportFarm;

// The cells of the gross margin page: one header row and a row per statement row over six columns (three caption
// columns, the total, per area and cents per kg DM), and one footnote row for a farmlet or a mob system. The report
// frame gives each cell its standard look first (first-level header; second-level header for columns 0 to 2, data
// from column 3) and then hands it here. Zero values are blank.
class TGrossMarginCells {
public:
  static constexpr int kColCount = 6;
  static constexpr TColour kFootNoteColor = 0xE8E8E8;  // red, green and blue 232

  // After a refresh: the rows shown (none: no data rows), the currency and cent signs, the denominator button's
  // caption ("/Farm ha") and the area divisor (ha; not above 0 leaves column 4 empty).
  void Update(const TReportFarm* ARows, const std::string& ADollarSign, const std::string& ACentSign,
              const std::string& ADenomCaption, float ADenomArea);
  int RowCount() const;

  void HeaderCell(TReportCell& ACell) const;
  void DataCell(TReportCell& ACell) const;
  void FootNoteCell(TReportCell& ACell) const;

  // "Stock and feed costs are divided between farmlets in proportion to feed demand."
  static std::string FootNoteText();

private:
  // The texts of the value columns' headers: "$ Total", "$/Farm ha", "c/kg DM"; empty for another column.
  std::string ValueHeader(int ACol) const;

  const TReportFarm* FRows = nullptr;  // the frame's
  std::string FDollarSign = "$";
  std::string FCentSign = "c";
  std::string FDenomCaption;
  float FDenomArea = 0;  // ha
};
