#pragma once

#include <string>

#include "controls/plot/legend_layout.h"
#include "platform/canvas/canvas.h"

class TPlotLegend;
class TQtCanvas;

// One row of a plot legend: a symbol in the series colour and the series caption. The owning legend gives the row
// metrics, the caption font size and the background behind the caption.
class TPlotLegendItem {
public:
  explicit TPlotLegendItem(TPlotLegend& AParent) : FParent(AParent) {}

  const std::string& GetCaption() const { return FCaption; }
  void SetCaption(const std::string& ACaption) { FCaption = ACaption; }
  TColour GetColor() const { return FColor; }
  void SetColor(TColour AColor) { FColor = AColor; }
  TLegendShape GetShape() const { return FShape; }
  void SetShape(TLegendShape AShape) { FShape = AShape; }
  // The hatching of a square symbol: grey hatch lines over the colour; solid for none.
  TBrushStyle GetStyle() const { return FStyle; }
  void SetStyle(TBrushStyle AStyle) { FStyle = AStyle; }

  // The row in ARect (right and bottom excluded); the canvas's brush style is as on entry afterwards.
  void Draw(TQtCanvas& ACanvas, const TRect& ARect) const;

private:
  void HatchRect(TQtCanvas& ACanvas, const TRect& ARect) const;

  std::string FCaption;
  TColour FColor = 0x000000;
  TLegendShape FShape = lsSquare;
  TPlotLegend& FParent;
  TBrushStyle FStyle = TBrushStyle::bsSolid;
};
