#pragma once

#include <memory>

#include "controls/plot/xor_lines.h"
#include "frames/base/frame_report.h"

class TCalendar;
class TDragPanel;
class TFarm;
class TMob;
class TReportCellDraw;
class TSuspendGuard;

// The live weight of one mob ("Live Weights"), a sub-frame of the monthly planning view: its body, conceptus (red)
// and fleece (white) weights over the display range, period by period, its weighings as yellow markers, a dashed line
// where its name changes, and a handle at the opening live weight of each month that starts with animals. Dragging a
// handle sets the month's target live weight and fixes the month's opening weight; a click without a drag frees or
// fixes it. The model runs once, when the button is released: the farm's change notices are held from the press.
// A locked frame draws its handles but ignores drags and clicks. The plot panel fills the frame; its outputs are off.
class TFrameLiveWeights1 : public TFrameReport {
public:
  explicit TFrameLiveWeights1(QWidget* AOwner = nullptr);
  ~TFrameLiveWeights1() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameLiveWeights1Class();

  void Refresh() override;
  // The inherited setter, then every month of the mob's run range loses its fixed opening weight.
  void SetSelObject(TUndoObject* AObject) override;

  TMob* GetMob() const { return FMob; }
  // Whether a drag holds the farm's change notices.
  bool GetDragging() const { return FSuspended != nullptr; }

  TDragPanel* pltLwt;

private:
  void GetPlotCell(TReportCell& ACell);
  void DrawPlotCell(TReportCellDraw& ACell);
  void SetAxes();
  void PaintPlot(TQtCanvas& ACanvas);
  void DragStart(TDragPanel* ASender);
  void DragMove(TDragPanel* ASender);
  void DragEnd(TDragPanel* ASender);
  void DragClick(TDragPanel* ASender);

  TMob* FMob = nullptr;       // the selection
  TCalendar* FCal = nullptr;  // the mob's calendar
  TFarm* FFarm = nullptr;     // the mob's farm
  TXORLines FXORLines;
  std::unique_ptr<TSuspendGuard> FSuspended;  // the farm's notices, held from a drag's start to its end
};

// A legend row of the live-weight plot: its caption and swatch colour.
struct TLiveWeightLegendItem {
  const char* Caption;
  TColour Colour;
};

// The legend item of row ARow (from 0): row 1 "Fleece" (white) for sheep, or "Conceptus" (red) for other species
// with a conceptus; row 2 "Conceptus" for sheep with a conceptus; none elsewhere.
const TLiveWeightLegendItem* LiveWeightLegendItem(int ARow, bool AHasConceptus, bool ASheep);
