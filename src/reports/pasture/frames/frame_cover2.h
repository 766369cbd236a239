#pragma once

#include <functional>
#include <memory>

#include "controls/plot/plot_legend.h"
#include "controls/show_hide.h"
#include "frames/base/frame_report.h"
#include "reports/pasture/cover_cells.h"
#include "reports/pasture/cover_part_report.h"

class QAction;
class QLabel;
class QMenu;
class TCustomPanel;
class TDragPanel;
class TReportCellDraw;
class TReportCellEdit;
class TReportCellID;

// The pasture cover part: the cover of a pastoral block, or of the whole farm of a farm or plan, over the display
// range, as a plot over a small table whose month columns line up with the plot's time axis. The plot draws the
// farm's target (line or shaded range), the minimum cover line (grey where feed demand is met, red where not,
// smoothed as "Smooth Minimum" chooses), the cover line dashed in future months and the cover measurements; the
// table gives the end-of-period covers, minimum covers and, with ShowPGR, potential growth rates. A click on a month
// initial expands the month into ten-day thirds (the calendar keeps it, so every page follows). Typing a cover
// records a measurement at the end of its period, or the initial cover in "Start". "Target Range..." opens the target
// cover editor in a host dialog. The part is created by the page that hosts it and has no view name of its own. The
// smoothing is kept in the setting "smoothmincov"; the show/hide switches, once the host activates them, under
// "coverhideplot" and "coverhidetable", written when the part closes.
class TFrameCover2 : public TFrameReport {
public:
  explicit TFrameCover2(QWidget* AOwner = nullptr);
  ~TFrameCover2() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameCover2Class();

  void Refresh() override;
  void SetFaded(bool AValue) override;
  // The base operations with the left axis's fonts at 7 points meanwhile.
  void btnPrintClick() override;
  void AddToPrintQueue(bool ANewItem) override;

  bool GetShowPGR() const { return FReport.FShowPGR; }
  void SetShowPGR(bool AValue) { FReport.FShowPGR = AValue; }
  TShowHide& Show() { return FShow; }
  const TCoverPartReport& GetReport() const { return FReport; }
  TPlotLegend& Legend() { return FLegend; }
  int GetHeaderHeight() const;
  int GetTableHeight() const;

  void itmSmoothClick(QAction& AItem);
  void itmShowPlotClick();
  void itmShowTableClick();
  void itmShowAllClick();
  void itmHideAllClick();
  void btnTargetsClick();

  // The grid's table callbacks, as the grid calls them.
  void TableClick(TReportCellID& ACell);
  void TableAfterEdit(TReportCellEdit& ACell);

  // Told after a month header click expanded or collapsed a month: a host page refreshes what else follows it.
  std::function<void()> OnMonthsChange;
  // Told after a show/hide choice: a host page lays itself out again.
  std::function<void()> OnShowChange;

  TDragPanel* pltCover;
  TPanelButton* btnSmooth;
  TPanelButton* btnTargets;
  TCustomPanel* pnlShow;
  TPanelButton* btnShow;
  QMenu* mnuSmooth;
  QMenu* mnuShow;
  QAction* itmDaily;
  QAction* itmTenDaily;
  QAction* itmMonthly;
  QAction* itmHide;
  QAction* itmShowPlot;
  QAction* itmShowTable;
  QAction* itmShowAll;
  QAction* itmHideAll;
  // "N iterations" of the last pasture model run, shown while the diagnostic feature is on.
  QLabel* lblIterations;

private:
  void GetPlotCell(TReportCell& ACell);
  void DrawPlotCell(TReportCellDraw& ACell);
  void GetTableCell(TReportCell& ACell);
  void DrawTableCell(TReportCellDraw& ACell);
  void PaintPlot(TQtCanvas& ACanvas);
  void CheckSmooth();
  void FillLegend();

  TCoverPartReport FReport;
  TCoverCells FCells;
  TShowHide FShow;
  TPlotLegend FLegend;
};

// The pasture cover part without the growth-rate row, as the pasture covers page shows it.
class TFrameCover2b : public TFrameCover2 {
public:
  explicit TFrameCover2b(QWidget* AOwner = nullptr);

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameCover2bClass();
};

// The plot's line width: half a millimetre in whole pixels, at least 1.
int CoverLineWidth(float APixelsPerMm);
