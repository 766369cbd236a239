#pragma once

#include "frames/base/frame_plot_report.h"
#include "reports/pasture/net_growth_report.h"

class QAction;
class QMenu;
class TPanelButton;
class TReportCellDraw;

// The net pasture growth report ("Pasture Growth") of the farm set, a pastoral block, a farm or a plan
// (net_growth_report.h): three bar plots over the display range, chosen by the second tool bar's "Potential"
// (potential growth and the nitrogen boost), "Losses" (loss of potential, decay and net growth) and "Net", and a
// "Table" of the growth components by month, or by ten-day third after a click on the month header, with their
// totals. A new page opens on the tab of the last one freed. The page is read-only; its "(/Graze Ha)" button shows
// the unit and does nothing.
class TFrameNetGrowth1 : public TFramePlotReport {
public:
  explicit TFrameNetGrowth1(QWidget* AOwner = nullptr);
  ~TFrameNetGrowth1() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameNetGrowth1Class();

  void Refresh() override;
  void RefreshColor() override;
  void SubButtonClick() override;

  TNetGrowthReport& Report() { return FReport; }

  TPanelButton* btnPot = nullptr;
  TPanelButton* btnNet = nullptr;
  TPanelButton* btnDenom = nullptr;
  QMenu* mnuDenom = nullptr;
  QAction* itmPerGrazeHa = nullptr;
  QAction* itmUnweighted = nullptr;

private:
  void DrawPlotCell(int AGroup, TReportCellDraw& ACell);
  void DrawPlot(int AGroup, TReportCellDraw& ACell);

  TNetGrowthReport FReport;
};
