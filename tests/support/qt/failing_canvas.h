#pragma once

#include <stdexcept>
#include <vector>

#include "platform/canvas/qt/qt_canvas.h"

// A canvas whose fills, polygons and lines fail, as a lost device would: for the guards that must put canvas state
// back when drawing throws.
class TFailingCanvas : public TQtCanvas {
public:
  using TQtCanvas::TQtCanvas;
  void FillRect(const TRect&) override { throw std::runtime_error("device lost"); }
  void Polygon(const std::vector<TPoint>&) override { throw std::runtime_error("device lost"); }
  void LineTo(int, int) override { throw std::runtime_error("device lost"); }
};
