#pragma once

#include "frames/base/frame_plot_report.h"
#include "reports/pasture/compare_cover_report.h"

class TReportCellDraw;

// The cover comparison page ("Cover" with the title's compare flag) of the open farms, or of the management units of
// a farm's or a plan's plan (compare_cover_report.h): a "Plot" tab with one cover line per farm or unit beside its
// legend, and a "Table" tab of the end cover by month or ten-day third, one column per farm or unit and
// "Difference" when two are compared. A click on the "End Cover" header switches ten-day rows. A new page opens on
// the tab of the last comparison page freed.
class TFrameCompareCover : public TFramePlotReport {
public:
  explicit TFrameCompareCover(QWidget* AOwner = nullptr);
  ~TFrameCompareCover() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameCompareCoverClass();

  void Refresh() override;
  const TCompareCoverReport& Report() const { return FReport; }

private:
  void DrawPlotCell(TReportCellDraw& ACell);
  void DrawPlot(TReportCellDraw& ACell);

  TCompareCoverReport FReport;
};
