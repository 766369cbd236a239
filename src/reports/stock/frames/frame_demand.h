#pragma once

#include "frames/base/frame_plot_report.h"
#include "reports/stock/demand/demand_cells.h"

class TCalendar;
class TMob;
class TPanelButton;
class TReportCellDraw;

// The feed demand of one mob ("Demand Per Head") over the display range, read for the selected management unit: group
// "Plot" stacks its daily demand per head as maintenance, growth, pregnancy, lactation and the offspring's share under
// its potential intake, period by period, with a dashed line where the mob's name changes and a legend; groups
// "Table" (kg StdDM/hd/d) and "Percent" (% of live weight, its button shown only with the diagnostic feature) list it
// by month or ten-day part with a "Total /hd" row. The view last shown on any page of this class opens on the next
// one. An object that is not a mob shows empty groups.
class TFrameDemand : public TFramePlotReport {
public:
  explicit TFrameDemand(QWidget* AOwner = nullptr);
  // Remembers the view shown for the next page of this class.
  ~TFrameDemand() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameDemandClass();

  void Refresh() override;
  void SubButtonClick() override;

  // The view the next page of this class opens on: 0 plot, 1 table, 2 percent table. Program-wide.
  static int LastView();
  static void SetLastView(int AValue);

  const TDemandCells& GetTableCells() const { return FTable; }
  const TDemandCells& GetPercentCells() const { return FPercent; }

  TPanelButton* btnPercent;

private:
  void GetPlotCell(TReportCell& ACell);
  void DrawPlotCell(TReportCellDraw& ACell);
  void DrawPlot(TReportCellDraw& ACell);

  TMob* FMob = nullptr;       // the selection
  TCalendar* FCal = nullptr;  // the calendar of the mob's farm
  int FMaxRow = -1;           // the last data row of the tables
  TDemandCells FTable{false};
  TDemandCells FPercent{true};
};
