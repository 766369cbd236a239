#pragma once

#include <memory>
#include <vector>

class TQtCanvas;
class TRubberLineOverlay;

// One segment of a rubber line, in the canvas's pixels. Any: the segment is drawn (else the pen only moves);
// AnyPrev: it joins the previous segment, the pen drawing from where it stands to the start point.
struct TXORLineSegment {
  int X1 = 0;
  int Y1 = 0;
  int X2 = 0;
  int Y2 = 0;
  bool Any = false;
  bool AnyPrev = false;
};

// A polyline drawn with the inverting pen, so that drawing it again puts back the picture underneath. Owns its
// segments. Each line leaves its end pixel to the next segment, so joined segments invert their shared pixel once.
class TXORLine {
public:
  // A zeroed segment, appended.
  TXORLineSegment& Add();
  void Clear() { FList.clear(); }
  int Count() const { return static_cast<int>(FList.size()); }
  TXORLineSegment& GetItem(int AIndex) { return *FList.at(static_cast<size_t>(AIndex)); }

  // The segments in order on ACanvas with the inverting pen; the pen mode is restored (also on failure) and the pen
  // colour left black. The first segment always starts with a move.
  void Draw(TQtCanvas& ACanvas) const;
  // The drawn segments toggled on an overlay of the widget, so that a widget that paints only in its paint events
  // shows the line over its picture and takes it off again without repainting itself.
  void Draw(TRubberLineOverlay& AOverlay) const;

private:
  std::vector<std::unique_ptr<TXORLineSegment>> FList;
};
