#pragma once

#include "controls/plot/plot_legend.h"
#include "frames/base/frame_report.h"
#include "reports/stock/lwt/target_lwt_table.h"

class TCalendar;
class TDragPanel;
class TMob;
class TReportCellEdit;

// The target live-weight editor ("Target Live Weight"): a mob's target live weight and the band above and below it,
// month by month over the display range with a "Start" column for the month before it, typed into a four-row table
// under a plot row that draws the month grid only. Each edit is one undo entry. Shown modally by the earlier
// live-weights page (Open).
class TFrameTargetLwt2 : public TFrameReport {
public:
  explicit TFrameTargetLwt2(QWidget* AOwner = nullptr);
  ~TFrameTargetLwt2() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameTargetLwt2Class();

  void Refresh() override;
  int GetTableHeight() const;
  const TTargetLwtTable& Table() const { return FTable; }
  TPlotLegend& Legend() { return FLegend; }

  // Records "Edit Target Lwts" for the mob, snapshots the set of open farms and shows the editor on the mob in an
  // 800 × 600 window, modally; a locked host opens it locked.
  static void Open(TMob& AMob, QWidget* AParent, bool ALocked);

  TDragPanel* pltCover;

private:
  void GetPlotCell(TReportCell& ACell);
  void DrawPlotCell(TReportCellDraw& ACell);
  void GetTableCell(TReportCell& ACell);
  void TableAfterEdit(TReportCellEdit& ACell);
  void PaintPlot(TQtCanvas& ACanvas);

  TMob* FMob = nullptr;
  TCalendar* FCal = nullptr;
  TTargetLwtTable FTable;
  TPlotLegend FLegend;
};
