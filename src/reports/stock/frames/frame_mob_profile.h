#pragma once

#include "frames/base/frame_plot_report.h"
#include "reports/stock/profile/profile_cells.h"

class TCalendar;
class TMob;
class TReportCellDraw;

// The profile of one mob ("Mob Profile") over the display range: group "Plot" draws its live weight split into body
// (silver), conceptus (red) and fleece (white) period by period, with a dashed line where the mob's name changes,
// and a legend; group "Table" lists the month-by-month profile with its "Final" and "Average" rows. It follows the
// selected management unit. The group last shown when a page of this class closed opens on the next one.
class TFrameMobProfile : public TFramePlotReport {
public:
  explicit TFrameMobProfile(QWidget* AOwner = nullptr);
  ~TFrameMobProfile() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameMobProfileClass();

  void Refresh() override;

  const TMobProfileCells& GetCells() const { return FCells; }

private:
  void GetPlotCell(TReportCell& ACell);
  void DrawPlotCell(TReportCellDraw& ACell);
  void DrawPlot(TReportCellDraw& ACell);

  TMob* FMob = nullptr;       // the selection
  TCalendar* FCal = nullptr;  // the mob's calendar
  TMobProfileCells FCells;
};
