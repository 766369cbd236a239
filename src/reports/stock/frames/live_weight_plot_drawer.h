#pragma once

#include <memory>
#include <vector>

#include "controls/plot/xor_lines.h"

class TCalendar;
class TDragPanel;
class TFarm;
class TMob;
class TPlotFrame;
class TQtCanvas;
class TSuspendGuard;
struct TLiveWeightSpan;

// The live-weight plot both live-weights pages draw and drag: the body, conceptus (red) and fleece (white) weights
// period by period, the weighings as yellow markers, the month-start handles and the dashed lines where the mob's
// name changes, on a drag panel's plot or on a printed cell's; and the drag of a handle.
//
// A drag runs the mob at every move with the dragged weight as the month's opening target, holds the farm's notices
// from the press to the release, records one undo entry ("Weight Plot") and, at the release, fixes the month and runs
// the mob's all-units list twice. Start, end and click act only with a sender (the own panel) on a page that is not
// locked; a relayed or locked move still redraws the rubber line from the model as it stands. A click without a drag
// frees or fixes the month and records nothing.
//
// The panel, mob, calendar and farm are not owned; the drawer reads them as they stand on every call.
class TLiveWeightPlotDrawer {
public:
  struct TOptions {
    bool ByDay = false;        // x in day counts (the earlier page) rather than month widths
    bool Handles = true;       // the month-start handles, laid out on the panel
    bool UnitColors = false;   // the months underlaid with the mob's management-unit colours
    bool MonthEnds = true;     // a grid line at every month end
  };

  TLiveWeightPlotDrawer(TDragPanel& APanel, bool AByDay);
  ~TLiveWeightPlotDrawer();
  TLiveWeightPlotDrawer(const TLiveWeightPlotDrawer&) = delete;
  TLiveWeightPlotDrawer& operator=(const TLiveWeightPlotDrawer&) = delete;

  // A plot panel laid over a report's plot row: header grey around a white plot area with grey grid lines, no bottom
  // labels or ticks, the left axis from 0 to 4000 with labels, ticks and an automatic grid; AMargin pixels of margin.
  static void StyleRowPlot(TDragPanel& APanel, int AMargin, bool ABottomGrid);

  // The dashed black lines where the mob's name changes, at bottom-axis positions AAt (TLiveWeightPlotModel's
  // NameChanges).
  static void DrawNameChanges(TPlotFrame& APlot, TQtCanvas& ACanvas, const std::vector<double>& AAt);
  // The rubber line of a drag: a segment per period from its opening to its closing live weight, at 0 kg where the
  // period holds no animals, in APlot's pixels.
  static void BuildRubberLine(TXORLine& ALine, const std::vector<TLiveWeightSpan>& ASpans, TPlotFrame& APlot);
  // A grey grid line at the end of every display month, whole or in thirds, on a bottom axis in month widths.
  static void DrawMonthEnds(TPlotFrame& APlot, TQtCanvas& ACanvas, const TCalendar& ACal);

  void SetSource(TMob* AMob, TCalendar* ACal, TFarm* AFarm);
  bool GetDragging() const { return FSuspended != nullptr; }

  void Paint(TPlotFrame& APlot, TQtCanvas& ACanvas, const TOptions& AOptions);

  void DragStart(TDragPanel* ASender, bool ALocked);
  void DragMove(TDragPanel* ASender, bool ALocked);
  void DragEnd(TDragPanel* ASender, bool ALocked);
  void DragClick(TDragPanel* ASender, bool ALocked);
  // The rubber line rebuilt from the mob's periods as they stand and drawn over the panel.
  void DrawXORLine();

private:
  TDragPanel& FPanel;
  bool FByDay;
  TMob* FMob = nullptr;
  TCalendar* FCal = nullptr;
  TFarm* FFarm = nullptr;
  TXORLines FXORLines;
  std::unique_ptr<TSuspendGuard> FSuspended;  // the farm's notices, held from a drag's start to its end
};
