#pragma once

#include "frames/base/frame_plot_report.h"
#include "reports/pasture/cover_report.h"

class QAction;
class QMenu;
class TPanelButton;
class TReportCellDraw;

// The pasture cover report ("Pasture Cover") of the farm set, a pastoral block, a farm or a plan (cover_report.h): a
// "Plot" tab with the target, the minimum cover, the cover line and the measurements beside their legend, and a
// "Table" tab by month or, after a click on the month header, by ten-day third. "Smooth Minimum" chooses how the
// minimum line is smoothed, or hides it, and keeps the choice in the setting "smoothmincov". Without a view name of
// its own the class serves the cover panel of the monthly planning view, which sets Corvith; the views "cover" and
// "cover-block mean" are its two subclasses below. A new page opens on the tab of the last cover report page freed.
class TFrameCoverReport : public TFramePlotReport {
public:
  explicit TFrameCoverReport(QWidget* AOwner = nullptr);
  ~TFrameCoverReport() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameCoverReportClass();

  void Refresh() override;
  void FrameResize() override;
  // Room for the legend's captions whole beside a plot at least as wide as they are, and the page's sides and scroll
  // bar (0 before the report has a legend).
  int GetReadableWidth() const override;
  // Hosted by the monthly planning view: the farm's "hide minimum cover" then hides the minimum line.
  void SetCorvith(bool AValue) override { FReport.FCorvith = AValue; }
  bool GetCorvith() const { return FReport.FCorvith; }
  bool GetInclTarget() const { return FReport.FInclTarget; }
  void SetInclTarget(bool AValue) { FReport.FInclTarget = AValue; }

  const TCoverReport& Report() const { return FReport; }
  // A choice of the smoothing menu.
  void itmSmoothClick(QAction& AItem);

  TPanelButton* btnSmooth = nullptr;
  QMenu* mnuSmooth = nullptr;

protected:
  TCoverReport FReport;

private:
  int FLegendLaidOutFor = -1;  // the band width, pixels, the legend column was last laid out for on screen
  int FLegendRowHeight = 0;    // the tallest legend row drawn on screen, pixels

  void CheckSmooth();
  int LegendBandWidth() const;
  void GetPlotCell(TReportCell& ACell);
  void DrawPlotCell(TReportCellDraw& ACell);
  void DrawPlot(TReportCellDraw& ACell);
  void GetTableHeaderCell(TReportCell& ACell);
  void GetTableCell(TReportCell& ACell);
};

// The cover report's table cells as every cover report draws them. A column header cell: its look and text.
void CoverTableHeaderCell(TReportCell& ACell, const TCoverReport& AReport);
// A data cell's look (zeros blank) and, in the month column, its caption; true when that finishes the cell (the month
// column, or nothing bound), false when the caller puts the value in.
bool CoverTableCellLook(TReportCell& ACell, const TCoverReport& AReport);

// The view "cover": the cover of the whole farm, following the unit selected in the tree.
class TFrameCoverReportA : public TFrameCoverReport {
public:
  explicit TFrameCoverReportA(QWidget* AOwner = nullptr);
  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameCoverReportAClass();
};

// The view "cover-block mean": for a farm, the cover of its blocks combined from their own model results.
class TFrameCoverReportB : public TFrameCoverReport {
public:
  explicit TFrameCoverReportB(QWidget* AOwner = nullptr);
  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameCoverReportBClass();
};
