#include "reports/pasture/frames/plot_row_report.h"

#include "controls/plot/drag_panel.h"
#include "controls/plot/plot_frame.h"
#include "reports/pasture/frames/cover_plot.h"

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
