#pragma once

#include <functional>

#include "controls/plot/plot_legend.h"
#include "frames/base/frame_report.h"
#include "reports/pasture/pasture_growth_report.h"

class QAction;
class QMenu;
class TCustomPanel;
class TDragPanel;
class TFarm;
class TFramePasture;
class TReportCellDraw;
class TReportCellEdit;
class TReportCellID;

// The potential pasture growth page ("Potential Pasture Growth") of a pastoral block, or of every pastoral block of
// a farm: a plot of the daily potential growth rate over the display range above a table of the rate of every month
// (or ten-day third of an expanded month), an annual total and, where the blocks take user decay, the decay row. The
// table takes the edits (see TPastureGrowthReport); a click on a month initial expands the month in the calendar. The
// "Smooth" menu chooses the plot's resolution, kept in the setting "smoothpgr"; "Library" opens the pasture growth
// library, whose apply step copies a site's curve into the block. With the diagnostic feature a right click on the
// tool bar offers "Always Show Pasture Growth" (when a pasture covers page hosts the page) and "Show Base Growth
// Rate". The view "pasture growth " shows it; the pasture covers page hosts one.
class TFramePastureGrowth2 : public TFrameReport {
public:
  explicit TFramePastureGrowth2(QWidget* AOwner = nullptr);
  ~TFramePastureGrowth2() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FramePastureGrowth2Class();

  void Refresh() override;
  // The base command, then the print queue ready again.
  void btnPrintClick() override;

  bool GetIncludeBase() const { return FReport.FIncludeBase; }
  void SetIncludeBase(bool AValue) { FReport.FIncludeBase = AValue; }
  bool GetHide() const { return FHide; }
  void SetHide(bool AValue) { FHide = AValue; }
  const TPastureGrowthReport& GetReport() const { return FReport; }
  TPastureGrowthReport& Report() { return FReport; }
  TPlotLegend& Legend() { return FLegend; }

  void btnLibrary1Click();
  void itmSmoothClick(QAction& AItem);
  void itmIncludeBaseClick();
  void itmAlwaysShowPGRClick();
  void mnuDiagnosticPopup();

  // The grid's table callbacks, as the grid calls them.
  void TableClick(TReportCellID& ACell);
  void TableAfterEdit(TReportCellEdit& ACell);

  // The host page when a pasture covers page owns this one; null otherwise.
  TFramePasture* Host() const;

  TDragPanel* pltGrowth;
  TPanelButton* btnSmooth;
  TPanelButton* btnLibrary21;
  TCustomPanel* Panel1;
  TCustomPanel* pnlShowHide;
  QMenu* mnuSmooth;
  QAction* itmDaily;
  QAction* itmTenDaily;
  QAction* itmMonthly;
  QMenu* mnuDiagnostic;
  QAction* itmAlwaysShowPGR;
  QAction* itmIncludeBase;

protected:
  bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
  void GetPlotCell(TReportCell& ACell);
  void DrawPlotCell(TReportCellDraw& ACell);
  void GetTableCell(TReportCell& ACell);
  void DrawTableCell(TReportCellDraw& ACell);
  void PaintPlot(TQtCanvas& ACanvas);
  void CheckSmooth();

  TPastureGrowthReport FReport;
  TPlotLegend FLegend;
  bool FHide = false;
};

// The library country of a farm: Australia or the United Kingdom by its region, New Zealand otherwise.
int LibraryCountry(const TFarm* AFarm);
