#pragma once

#include "platform/canvas/bitmap.h"

class TProdPeriod;
class TProductionReport;
class TReportCell;

// The table of the monthly production report: two heading rows; a row per display month (three per month with
// ten-day rows) of the opening weight, the weight that came in (bought, transferred, weaned, found) and went out
// (sold, shorn, transferred, weaned, lost, died) with their totals, the closing weight, the gain and the gain a day,
// each divided as the denominator asks; the average live weight while the diagnostic feature is on; then the total
// band: the display range, and for product weight the product, total product, feed conversion and gross margin
// rows. The detail columns of the incoming and outgoing groups show only while their group is expanded. Found, lost
// and died weights are grey while they are not counted. When the selected mob's name changes within the range, a
// narrow first column shows the name in force, rotated over the months it lasts. The report frame gives each cell its
// standard look first and then hands it here.
class TProductionCells {
public:
  explicit TProductionCells(const TProductionReport& AReport) : FReport(AReport) {}

  // The background of the total band's separator and filler cells.
  void SetFaceColor(TColour AColor) { FFaceColor = AColor; }

  void HeaderCell(TReportCell& ACell) const;
  void DataCell(TReportCell& ACell) const;
  void TotalCell(TReportCell& ACell) const;
  // Header cells drawn by the frame (for their expand and collapse glyphs): row 0 of columns 1, 7 and 14, of 3 and
  // 8 while their group is expanded, and of 0 while it shows.
  bool HeaderOwnerDrawn(int ACol, int ARow) const;

private:
  void SetColumn(TReportCell& ACell) const;
  void SetGroupLines(TReportCell& ACell) const;
  void SetGrey(TReportCell& ACell) const;
  void ValueCell(TReportCell& ACell, const TProdPeriod* APeriod, int AStockRow, bool ADisplay) const;
  void NameCell(TReportCell& ACell, int ARow) const;
  void ProductTotalCell(TReportCell& ACell, int ARow) const;

  const TProductionReport& FReport;
  TColour FFaceColor = 0xF0F0F0;
};
