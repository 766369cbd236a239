#pragma once

#include <memory>

#include "frames/base/frame_plot_report.h"
#include "frames/plot/smooth_line_list.h"
#include "reports/pasture/supply_demand_report.h"

class QAction;
class QMenu;
class TDenomSelect;
class TPanelButton;
class TReportCellDraw;

// The supply and demand page ("Supply/Demand") of the farm set, a pastoral block, a farm or a plan
// (supply_demand_report.h): a "Plot" tab with the daily supply, demand and demand met lines, smoothed by the "Smooth"
// menu (kept in the setting "smoothsd"), and the deficit shaded between demand and demand met; a "Table" tab of the
// parts of supply and demand by month, or by ten-day third after a click on the month header, with their difference
// and the display range's average and total. "Units" chooses DM, standard DM or ME and the denominator button the
// divisor; the page always reports the field diet, so its housing button stays hidden. A new page opens on the tab
// and in the unit of the last one freed. The page is read-only.
class TFrameSupplyDemand2 : public TFramePlotReport {
public:
  explicit TFrameSupplyDemand2(QWidget* AOwner = nullptr);
  ~TFrameSupplyDemand2() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameSupplyDemand2Class();

  void Refresh() override;

  void itmSmoothClick(QAction& AItem);
  void itmUnitsClick(QAction& AItem);
  void itmHousingClick(QAction& AItem);

  TSupplyDemandReport& Report() { return FReport; }
  TSmoothLineList& Lines() { return FLines; }
  TDenomSelect& Denom() { return *FDenom; }

  TPanelButton* btnSmooth;
  TPanelButton* btnHousing;
  TPanelButton* btnUnits;
  TPanelButton* btnDenom;
  QMenu* mnuSmooth;
  QMenu* mnuUnits;
  QMenu* mnuHousing;
  QAction* itmDaily;
  QAction* itmTenDaily;
  QAction* itmMonthly;
  QAction* itmDM;
  QAction* itmStdDM;
  QAction* itmME;
  QAction* itmSU;
  QAction* itmField;
  QAction* itmShed;
  QAction* itmAllHousing;

private:
  void CheckItems();
  void DrawPlotCell(TReportCellDraw& ACell);
  void DrawPlot(TReportCellDraw& ACell);

  TSupplyDemandReport FReport;
  TSmoothLineList FLines;
  std::unique_ptr<TDenomSelect> FDenom;
};
