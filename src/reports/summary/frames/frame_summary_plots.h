#pragma once

#include "frames/base/frame_plot_report.h"

class TReportCell;
class TReportCellDraw;
class TSummaryPage;

// The base of the farm and pasture summary pages: one report grid whose data band holds, over rows 0-14, a cover plot
// with the first farm's target band and a potential growth plot side by side with their legend, and the page's
// modules below them (TSummaryPage holds the rules, the subclass owns the page). The plot object only paints into the
// owner-drawn cells. The page is read-only; every refresh rebuilds it from the model.
class TFrameSummaryPlots : public TFramePlotReport {
public:
  TFrameSummaryPlots(QWidget* AOwner, TSummaryPage& APage, bool AFillActualMonths);

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameSummaryPlotsClass();

  void Refresh() override;
  // Prints with the group header 9 points high and the plot free of its aspect ratio; afterwards, also when printing
  // fails, the header is 15 points high again and the aspect ratio 0.
  void AddToPrintQueue(bool ANewItem) override;

protected:
  void DataGetCell(TReportCell& ACell);
  void DataDrawCell(TReportCellDraw& ACell);

private:
  void DrawCoverPlot(TReportCellDraw& ACell);
  void DrawGrowthPlot(TReportCellDraw& ACell);
  void DrawLegend(TReportCellDraw& ACell);
  // The plot's common start in the cell: its look, the axes' captions and limits, the plot frame painted and the
  // drawing clipped to the plot area. False without a canvas.
  bool StartPlot(TReportCellDraw& ACell, bool AHideRight, const char* ACaption, const char* AValueCaption, float AMin,
                 float AMax);
  void EndPlot(TReportCellDraw& ACell);
  int LineWidth();

  TSummaryPage& FPage;
  bool FFillActualMonths;  // the growth plot's actual months on the plot-area colour first
};
