#pragma once

#include <memory>

#include "controls/plot/plot_legend.h"
#include "controls/show_hide.h"
#include "frames/base/frame_report.h"
#include "reports/stock/frames/live_weight_plot_drawer.h"
#include "reports/stock/lwt/live_weight_table.h"

class QMenu;
class TCalendar;
class TCustomPanel;
class TDragPanel;
class TFarm;
class TMob;
class TPlan;
class TPlotFrame;
class TReportCellEdit;
class TReportCellID;

// The live-weight part of the live-weights page ("Live Weights"): one mob's body, conceptus (red) and fleece (white)
// weights over the display range in a plot, with its weighings as yellow markers, a dashed line where its name
// changes and a handle at the opening live weight of each month that starts with animals; under the plot, on the same
// month columns, a table of each (sub-)month's closing live weight and daily gain. A click on a month initial splits
// the month into three ten-day columns (in the calendar, so every page that uses them follows) or joins them again.
//
// Dragging a handle runs the mob at every move with the dragged weight as the month's opening target and fixes the
// month at the release; the farm's notices are held from the press to the release, so the rest of the program hears
// of the drag once. A click without a drag frees or fixes the month. Typed weights and gains go to the model. Each
// drag and edit is one undo entry. A locked part changes nothing, but its rubber line still follows the mouse.
//
// The plot and table switches are read from the settings under "lwts" and never written.
class TFrameLiveWeights2 : public TFrameReport {
public:
  explicit TFrameLiveWeights2(QWidget* AOwner = nullptr);
  ~TFrameLiveWeights2() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameLiveWeights2Class();

  void Refresh() override;
  void btnPrintClick() override;
  void AddToPrintQueue(bool ANewItem) override;
  void itmCopyImageClick() override;

  TShowHide& Show() { return FShow; }
  bool GetShowPGR() const { return FShowPGR; }
  void SetShowPGR(bool AValue) { FShowPGR = AValue; }
  int GetTableHeight() const;
  bool GetShowUnitColors() const { return FShowUnitColors; }
  bool GetDragging() const { return FDrawer->GetDragging(); }
  TMob* GetMob() const { return FMob; }
  const TLiveWeightTable& Table() const { return FTable; }
  TPlotLegend& Legend() { return FLegend; }

  // The blank panel at the right of the tool bar: a double-click switches the unit colours under the plot.
  void Panel1DblClick();
  void itmShowPlotClick();
  void itmShowTableClick();
  void itmShowAllClick();
  void itmHideAllClick();

  // The rubber line rebuilt from the model and drawn: the drag step a move makes after the model has run.
  void DrawXORLine();

  TDragPanel* pltLwt;
  TCustomPanel* Panel1;
  TCustomPanel* pnlShow;
  QMenu* mnuShow;
  QAction* itmShowPlot;
  QAction* itmShowTable;
  QAction* itmShowAll;
  QAction* itmHideAll;

private:
  void GetPlotCell(TReportCell& ACell);
  void DrawPlotCell(TReportCellDraw& ACell);
  void GetTableCell(TReportCell& ACell);
  void DrawTableCell(TReportCellDraw& ACell);
  void TableAfterEdit(TReportCellEdit& ACell);
  void TableClick(TReportCellID& ACell);
  // The left axis's label and caption fonts at 7 points for AWork, then back at their size.
  void WithPrintAxisFonts(const std::function<void()>& AWork);

  TShowHide FShow;
  TMob* FMob = nullptr;
  TPlan* FPlan = nullptr;
  TFarm* FFarm = nullptr;
  TCalendar* FCal = nullptr;
  TLiveWeightTable FTable;
  TPlotLegend FLegend;
  std::unique_ptr<TLiveWeightPlotDrawer> FDrawer;
  bool FCanEditInitial = false;
  bool FShowUnitColors = false;
  bool FShowPGR = true;
  bool FPrinting = false;  // the plot is drawn into a printed or copied cell: no handles
};
