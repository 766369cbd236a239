#pragma once

#include <memory>

#include "controls/plot/xor_lines.h"
#include "reports/pasture/frames/plot_row_report.h"
#include "reports/pasture/perf/prod_table.h"

class TBusyCursorGuard;
class TCalendar;
class TDragPanel;
class TFarm;
class TFramePerformance;
class TMob;
class TPlan;
class TReportCellDraw;
class TReportCellEdit;
class TReportCellID;
class TSuspendGuard;

// The live-weight part of the performance page ("Live Weight"): one mob's weight through the display range as
// stacked bands (the fleece white between live and pregnant weight, the conceptus red while the mob can be mated by
// the end of the display range, the body light grey from 0), its weighings as yellow markers and a dashed line where
// its name changes, over a three-row table of month-end live weights and daily gains (TProdTable). A click on a
// month initial splits the month into ten-day thirds or joins them, and the page's other parts follow.
//
// Dragging a month-start handle sets the month's target live weight and runs the mob at every move, the rubber line
// following the model; the release fixes the month's start weight. The farm's notices and the busy cursor are held
// from the press to the release or a cancel, and given back if the part is freed meanwhile. A click without a drag
// frees or fixes the month and records nothing. Start, click and cancel act only on this plot's own drags; a drag
// relayed from the intake plot only redraws the rubber line. Fixed start weights last while the part shows the same
// mob: a new mob clears them.
//
// The part is created by the performance page, whose intake plot is its plot's drag partner.
class TFrameProd : public TPlotRowReport {
public:
  explicit TFrameProd(QWidget* AOwner = nullptr);
  ~TFrameProd() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameProdClass();

  void Refresh() override;
  int TableHeight() const { return TProdTable::kTableHeight; }

  TProdTable& Table() { return FTable; }
  TMob* GetMob() const { return FMob; }
  bool GetCanEditInitial() const { return FCanEditInitial; }
  // Whether a drag holds the farm's notices.
  bool GetDragging() const { return FSuspended != nullptr; }

  // The grid's table callbacks, as the grid calls them.
  void TableAfterEdit(TReportCellEdit& ACell) override;
  void TableClick(TReportCellID& ACell) override;

  // The plot's drag events; ASender is the plot on its own drags, none on a relayed one.
  void DragStart(TDragPanel* ASender);
  void DragMove(TDragPanel* ASender);
  void DragEnd(TDragPanel* ASender);
  void DragClick(TDragPanel* ASender);
  void DragCancel(TDragPanel* ASender);

  TDragPanel* pltLwt;

protected:
  TDragPanel& RowPlot() override { return *pltLwt; }

private:
  void GetPlotCell(TReportCell& ACell) override;
  void DrawPlotCell(TReportCellDraw& ACell) override;
  void GetTableCell(TReportCell& ACell) override;
  void DrawTableCell(TReportCellDraw& ACell) override;
  void pltProdPaint(TQtCanvas& ACanvas);
  void pltLwtPaint(TQtCanvas& ACanvas);
  void DrawXORLine();

  TFramePerformance* FPage = nullptr;  // the page that owns this part, if it is one
  TMob* FMob = nullptr;
  TPlan* FPlan = nullptr;
  TFarm* FFarm = nullptr;
  TCalendar* FCal = nullptr;
  TMob* FLastMob = nullptr;  // compared, never followed: the mob shown at the last refresh
  TProdTable FTable;
  TXORLines FXORLines;
  bool FCanEditInitial = false;
  std::unique_ptr<TSuspendGuard> FSuspended;  // the farm's notices, held from a drag's start to its end
  std::unique_ptr<TBusyCursorGuard> FBusy;    // the busy cursor over the same span
};
