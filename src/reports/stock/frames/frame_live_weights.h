#pragma once

#include <memory>

#include "frames/base/frame_plot_report.h"
#include "reports/stock/lwt/live_weight_month_table.h"

class TCalendar;
class TCustomPanel;
class TDragPanel;
class TFarm;
class TFrameAllEventsDisplay;
class TLiveWeightPlotDrawer;
class TMob;
class TPanelButton;
class TReportCellEdit;
class TSplitterControl;

// The earlier live-weights page of a mob ("Live Weights", reached by the page name "live weights [old]"): a table of
// the display months (opening weight, daily gain, closing weight) on the left, the live-weight plot over a day axis
// with draggable month-start handles on the right (two thirds of the page), and the mob's shearings and weighings
// below. Typed values and drags change the model as the live-weights page does. Printing, export and copies take the
// report grid: the table, or the plot group drawn by the report's own plot with its legend, never the drag plot.
// Weighings that failed calibration raise a warning.
class TFrameLiveWeights : public TFramePlotReport {
public:
  explicit TFrameLiveWeights(QWidget* AOwner = nullptr);
  ~TFrameLiveWeights() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameLiveWeightsClass();

  void Refresh() override;
  void FrameResize() override;
  void Splitter1Moved();
  // Opens the target live-weight editor on the mob, modally.
  void btnTargetsClick();

  const TLiveWeightMonthTable& Table() const { return FTable; }
  TFrameAllEventsDisplay& FrameEvents() const { return *FFrame; }

  TCustomPanel* pnlRight;
  TDragPanel* pltLwt;
  TSplitterControl* Splitter1;
  TCustomPanel* pnlEvents;
  TPanelButton* btnTargets;

private:
  void GetHeaderCell(TReportCell& ACell);
  void GetDataCell(TReportCell& ACell);
  void DataAfterEdit(TReportCellEdit& ACell);
  void GetPlotCell(TReportCell& ACell);
  void DrawPlotCell(TReportCellDraw& ACell);
  void DrawLegendCell(TReportCellDraw& ACell);

  TMob* FMob = nullptr;
  TFarm* FFarm = nullptr;
  TCalendar* FCal = nullptr;
  TLiveWeightMonthTable FTable;
  std::unique_ptr<TLiveWeightPlotDrawer> FDrawer;
  TFrameAllEventsDisplay* FFrame;  // owned through the widget tree
};
