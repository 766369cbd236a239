#pragma once

#include "controls/plot/xor_line.h"

// A rubber line that follows the mouse: two lines used in turn, one on the screen (Previous) and one being filled
// (Current). At each move the owner fills Current and calls Draw, which takes Previous off the screen and puts
// Current on; at the end Erase takes the last one off.
class TXORLines {
public:
  TXORLine& Line1() { return FLine1; }
  TXORLine& Line2() { return FLine2; }
  bool GetToggle() const { return FToggle; }
  // The line the owner fills for the next drawing.
  TXORLine& Current() { return FToggle ? FLine1 : FLine2; }
  // The line on the screen.
  TXORLine& Previous() { return FToggle ? FLine2 : FLine1; }

  // Previous off, Current on; Previous emptied and the two swapped, so that the line just drawn is Previous.
  void Draw(TQtCanvas& ACanvas);
  // Previous off and emptied.
  void Erase(TQtCanvas& ACanvas);
  // The same on an overlay of the widget.
  void Draw(TRubberLineOverlay& AOverlay);
  void Erase(TRubberLineOverlay& AOverlay);
  // Both emptied without drawing.
  void Clear();

private:
  TXORLine FLine1;
  TXORLine FLine2;
  bool FToggle = false;
};
