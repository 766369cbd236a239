#pragma once

#include "controls/base/splitter_control.h"

// The program's own splitter look: a white bar 4 pixels thick plus one for each edge line, with Frame1 a light grey
// (204, 204, 204) line along its leading edge (top or left) and Frame2 along its trailing edge (bottom or right).
// Its thickness follows its alignment and the two flags; across the other way it is placed by its parent's layout.
class TSplitter : public TSplitterControl {
public:
  explicit TSplitter(QWidget* AParent = nullptr);

  bool GetFrame1() const { return FFrame1; }
  void SetFrame1(bool AValue);
  bool GetFrame2() const { return FFrame2; }
  void SetFrame2(bool AValue);
  // The alignment, with the thickness taken across it.
  void SetAlign(TAlign AAlign);
  // 4 pixels plus one per edge line.
  int Thickness() const { return 4 + (FFrame1 ? 1 : 0) + (FFrame2 ? 1 : 0); }

private:
  void UpdateThickness();
  void Paint(TQtCanvas& ACanvas, const TRect& ARect);

  bool FFrame1 = false;
  bool FFrame2 = false;
};
