/*
 * Wraps the three output actions of a report in a temporary axis font size and sets up the grid
 * group that holds a plot row above a table. The grid's events are routed to virtual handlers that
 * the derived report supplies.
 */
#include "reports/pasture/frames/plot_row_report.h"

#include "controls/grid/quor_report.h"
#include "controls/grid/quor_report_band.h"
#include "controls/grid/quor_report_group.h"
#include "controls/plot/drag_panel.h"
#include "controls/plot/plot_frame.h"
#include "reports/pasture/frames/cover_plot.h"

// The base method is named in full inside the callback; a plain call would dispatch back to this
// override and never end.
void TPlotRowReport::btnPrintClick() {
  WithAxisFontSize(RowPlot().Plot().AxisLeft(), kPrintAxisFontSize, [this] { TFrameReport::btnPrintClick(); });
}

void TPlotRowReport::AddToPrintQueue(bool ANewItem) {
  WithAxisFontSize(RowPlot().Plot().AxisLeft(), kPrintAxisFontSize,
                   [this, ANewItem] { TFrameReport::AddToPrintQueue(ANewItem); });
}

void TPlotRowReport::itmCopyImageClick() {
  WithAxisFontSize(RowPlot().Plot().AxisLeft(), kPrintAxisFontSize, [this] { TFrameReport::itmCopyImageClick(); });
}

TQuorReportGroup& TPlotRowReport::SetupPlotRow(int ADataCols, int ATotalCols, int ATotalRows) {
  TQuorReportGroup& group = SetupPlotRowGrid(*QuorReport);
  // Neither band is used here, so both get no rows.
  for (TQuorReportBand* band : {&group.ColHeader(), &group.FootNote()}) band->SetRowCount(0);
  group.Data().SetColCount(ADataCols);
  group.Data().SetRowCount(1);
  group.Total().SetColCount(ATotalCols);
  group.Total().SetRowCount(ATotalRows);
  // The handlers capture this report, so it must live as long as the grid can raise events.
  group.Data().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) { GetPlotCell(ACell); };
  group.Data().Events().OnDrawCell = [this](TQuorReport&, TReportCellDraw& ACell) { DrawPlotCell(ACell); };
  group.Total().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) { GetTableCell(ACell); };
  group.Total().Events().OnDrawCell = [this](TQuorReport&, TReportCellDraw& ACell) { DrawTableCell(ACell); };
  group.Total().Events().OnAfterEdit = [this](TQuorReport&, TReportCellEdit& ACell) { TableAfterEdit(ACell); };
  group.Total().Events().OnClick = [this](TQuorReport&, TReportCellID& ACell) { TableClick(ACell); };
  return group;
}
