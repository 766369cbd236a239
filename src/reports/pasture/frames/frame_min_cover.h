#pragma once

#include "frames/base/frame_plot_report.h"
#include "reports/pasture/min_cover_report.h"

class TReportCellDraw;

// The minimum cover page ("Minimum Cover") of the farm set, an enterprise, a farm, a species group, a mob or a plan
// (min_cover_report.h): a "Plot" tab with the minimum cover as a stepped area on a fixed 0-3000 axis, dashed lines
// where a mob takes another name, and a "Table" tab by month or ten-day third, with the mob's name beside the month
// while it changes within the display range. A click on the header of the name or month column switches ten-day
// rows. A new page opens on the tab of the last minimum cover page freed.
class TFrameMinCover : public TFramePlotReport {
public:
  explicit TFrameMinCover(QWidget* AOwner = nullptr);
  ~TFrameMinCover() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameMinCoverClass();

  void Refresh() override;
  const TMinCoverReport& Report() const { return FReport; }

private:
  void DrawPlotCell(TReportCellDraw& ACell);
  void DrawPlot(TReportCellDraw& ACell);
  void GetTableHeaderCell(TReportCell& ACell);
  void GetTableCell(TReportCell& ACell);

  TMinCoverReport FReport;
};
