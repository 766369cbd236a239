#pragma once

#include "controls/plot/plot_legend.h"
#include "frames/base/frame_report.h"
#include "reports/pasture/target_cover_table.h"

class QLabel;
class TDragPanel;
class TLegendPanel;
class TReportCellDraw;
class TReportCellEdit;

// The target cover editor ("Target Cover") of a farm (its plan) or a plan: the farm's monthly target cover with the
// range above and below it, as a plot of the target line over the shaded range and a four-row table with a
// "Start" column for the month before the display range and a column per display month. Typing a value writes the
// farm's target of that month at once, its own undo step; the plot follows at the next refresh. The view "target
// cover" shows it, and the pasture cover part's "Target Range..." opens it in a host dialog. Outside a miniature the
// legend is painted in the plot's label margin; in a miniature a legend panel shows it at the top left.
class TFrameTargetCover2 : public TFrameReport {
public:
  explicit TFrameTargetCover2(QWidget* AOwner = nullptr);
  ~TFrameTargetCover2() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameTargetCover2Class();

  void Refresh() override;
  // The base operations with the left axis's fonts at 7 points meanwhile.
  void btnPrintClick() override;
  void AddToPrintQueue(bool ANewItem) override;

  const TTargetCoverTable& GetTable() const { return FTable; }
  TPlotLegend& Legend() { return FLegend; }
  int GetTableHeight() const { return 20 * (FTable.FMaxRow + 1); }

  // The table's after-edit callback, as the grid calls it.
  void TableAfterEdit(TReportCellEdit& ACell);

  TDragPanel* pltCover;
  TLegendPanel* LegendPanel1;
  QLabel* Label1;

private:
  void GetPlotCell(TReportCell& ACell);
  void DrawPlotCell(TReportCellDraw& ACell);
  void GetTableCell(TReportCell& ACell);
  void PaintPlot(TQtCanvas& ACanvas);

  TTargetCoverTable FTable;
  TPlotLegend FLegend;
};
