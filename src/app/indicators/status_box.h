#pragma once

#include <functional>
#include <string>

#include "controls/base/custom_panel.h"
#include "platform/canvas/canvas.h"

class TQtCanvas;

// How one feasibility line reads: its text, colour and weight.
struct TStatusLook {
  std::string Text;  // empty: nothing is written
  TColour Colour = 0;
  bool Bold = false;
  bool operator==(const TStatusLook&) const = default;
};

// One feasibility line of the toolbar: "Feasible" in blue or "Not Feasible" in red once the pasture model's result is
// up to date (bold when the line stands alone), else "Feasibility" in grey alone and nothing as one of two lines.
class TStatusItem {
public:
  static constexpr TColour kDefaultColour = 14935014;

  bool FActive = true;
  TColour FColor = kDefaultColour;
  bool FFeasible = false;
  bool FIntact = false;

  TStatusLook Look(bool ASingle) const;
  // Fills ARect with the line's colour and writes its text centred, Arial 8 pt.
  void Draw(TQtCanvas& ACanvas, const TRect& ARect, bool ASingle) const;
};

// The farm's feasibility line and the selected farmlet's. They share the rectangle, split at (top + bottom) div 2 - 1
// (the farm's above, the farmlet's below, overlapping by one row), when the farmlet's line is active and one of the
// two is up to date; otherwise the farm's line stands alone.
class TStatusSet {
public:
  TStatusItem FFarm;
  TStatusItem FUnit;

  bool Split() const { return FUnit.FActive && (FFarm.FIntact || FUnit.FIntact); }
  TRect FarmRect(const TRect& ARect) const;
  TRect UnitRect(const TRect& ARect) const;
  void Draw(TQtCanvas& ACanvas, const TRect& ARect) const;
};

// The feasibility box of the toolbar: a panel without bevel that paints its set while the farm's line is active.
class TStatusBox : public TCustomPanel {
public:
  explicit TStatusBox(QWidget* AParent = nullptr);

  TStatusSet& Status() { return FStatus; }
  // A click on the box (the left button released over it).
  std::function<void()> OnClick;
  // The panel's colour and both lines'.
  void SetBoxColor(TColour AColor);

protected:
  void Paint(TQtCanvas& ACanvas) override;
  void mouseReleaseEvent(QMouseEvent* AEvent) override;

private:
  TStatusSet FStatus;
};
