#pragma once

#include "frames/base/frame_plot_report.h"
#include "reports/pasture/growth_compare_report.h"

class TPanelButton;
class TReportCellDraw;

// The growth comparison page ("Pasture Growth", view "compare growth") of a farm or a plan
// (growth_compare_report.h): a "Plot" of the farm's modelled potential growth beside the farm's pasture curves, with a
// legend whose close boxes remove curves, and a "Table" of the rates by month, or by ten-day third after a click on
// the month header, with annual totals. "Add..." opens the growth library in report mode to add curves. A new page
// opens on the tab of the last one freed.
class TFramePastureHistory : public TFramePlotReport {
public:
  explicit TFramePastureHistory(QWidget* AOwner = nullptr);
  ~TFramePastureHistory() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FramePastureHistoryClass();

  void Refresh() override;
  void RefreshColor() override;
  void btnLibraryClick();
  // A click in the plot group's close-box column on row ARow.
  void CloseBoxClick(int ARow);

  TGrowthCompareReport& Report() { return FReport; }

  TPanelButton* btnLibrary = nullptr;

private:
  void DrawPlotCell(TReportCellDraw& ACell);
  void DrawPlot(TReportCellDraw& ACell);

  TGrowthCompareReport FReport;
};
