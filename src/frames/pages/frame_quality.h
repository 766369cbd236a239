#pragma once

#include "frames/base/frame_plot_report.h"

class TCalendar;
class TModelPeriodList;
class TReportCellDraw;

// The pasture quality page ("Pasture Quality") of the set of open farms, a pastoral block, a farm or a plan: the
// cover of the grazed area split into green, dead and stem, and the quality of the total cover (MJ ME/kg DM), period
// by period over the display range, as a stacked area plot (group "Plot") and a table (group "Table") of one row per
// month, or three per month with the ten-day periods the table's date header switches to. On a block or a farm, while
// the diagnostic feature is on, the plot also draws the controlled share of the area on a 0-120 right axis. Every
// refresh reads the calendar and the model periods of the selection again (running the model on demand); a selection
// of another kind keeps what was shown, and a new page shows an empty plot and a table of dates only.

class TFrameQuality : public TFramePlotReport {
public:
  explicit TFrameQuality(QWidget* AOwner = nullptr);
  // Remembers the report's selected group for the next page of this class.
  ~TFrameQuality() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameQualityClass();

  void Refresh() override;

  // The selection is the set of open farms, which aligns the years of its farms.
  bool GetIsOffset() const;
  bool GetIncludeCtrl() const { return FIncludeCtrl; }
  TModelPeriodList* GetModelPeriods() const { return FModelPeriods; }
  int GetMaxRow() const { return FMaxRow; }
  // The display month (index from 0) and sub-code (1 to 3 with ten-day rows, else 0) of a table row from 1.
  void RowPeriod(int ARow, int& AMonthIndex, int& ASubCode) const;

private:
  void GetPlotCell(TReportCell& ACell);
  void DrawPlotCell(TReportCellDraw& ACell);
  void DrawPlot(TReportCellDraw& ACell);
  void GetTableHeaderCell(TReportCell& ACell);
  void GetTableCell(TReportCell& ACell);

  TModelPeriodList* FModelPeriods = nullptr;  // borrowed from the model tree
  TCalendar* FCal = nullptr;                  // borrowed from the model tree
  int FMaxRow = 12;
  int FMaxCol = 5;
  bool FIncludeCtrl = false;
};
