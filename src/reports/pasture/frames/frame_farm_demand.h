#pragma once

#include "frames/base/frame_plot_report.h"
#include "reports/pasture/farm_demand_report.h"

class TReportCellDraw;

// The farm demand page ("Farm Demand") of a farm or a plan for the selected management unit (farm_demand_report.h):
// a "Plot" tab with the daily demand and the supplements that meet it as stacked step areas per demand period, and a
// "Table" tab of the mean daily MJ ME by month or ten-day third with a "Total" row over the display range. A click
// on the header of the first two columns switches ten-day rows. A new page opens on the tab of the last one freed.
class TFrameFarmDemand : public TFramePlotReport {
public:
  explicit TFrameFarmDemand(QWidget* AOwner = nullptr);
  ~TFrameFarmDemand() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameFarmDemandClass();

  void Refresh() override;
  const TFarmDemandReport& Report() const { return FReport; }

private:
  void DrawPlotCell(TReportCellDraw& ACell);
  void DrawPlot(TReportCellDraw& ACell);

  TFarmDemandReport FReport;
  std::vector<TFarmDemandLegendEntry> FLegend;
};
