#pragma once

#include "frames/base/frame_report.h"

class TDragPanel;
class TQuorReportGroup;
class TReportCell;
class TReportCellDraw;
class TReportCellEdit;
class TReportCellID;

// A report part whose plot panel lies over its plot row, above a table on the same columns: one plot group whose data
// band is the plot row and whose total band is the table. Printing, queueing and copying its picture draw the plot
// with the left axis's fonts at 7 points, given back their size afterwards.
class TPlotRowReport : public TFrameReport {
public:
  using TFrameReport::TFrameReport;

  void btnPrintClick() override;
  void AddToPrintQueue(bool ANewItem) override;
  void itmCopyImageClick() override;

  // The table's edits and clicks, as the grid passes them on.
  virtual void TableAfterEdit(TReportCellEdit& ACell) = 0;
  virtual void TableClick(TReportCellID& ACell) = 0;

protected:
  virtual TDragPanel& RowPlot() = 0;
  // The grid (SetupPlotRowGrid) without column header or foot note rows: a plot row of ADataCols columns and a table
  // of ATotalCols columns and ATotalRows rows, their cells, drawing, edits and clicks passed to the handlers.
  TQuorReportGroup& SetupPlotRow(int ADataCols, int ATotalCols, int ATotalRows);
  virtual void GetPlotCell(TReportCell& ACell) = 0;
  virtual void DrawPlotCell(TReportCellDraw& ACell) = 0;
  virtual void GetTableCell(TReportCell& ACell) = 0;
  virtual void DrawTableCell(TReportCellDraw& ACell) = 0;
};
