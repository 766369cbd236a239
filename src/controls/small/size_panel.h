#pragma once

#include "controls/base/custom_panel.h"

// A bottom panel with a size grip in its lower right corner: a left press in the corner triangle
// ((width − x) + (height − y) < 20) and a drag resize the panel's window by the pointer's movement. The grip is drawn
// as six small raised dots. A panel that is its own window resizes nothing.
class TSizePanel : public TCustomPanel {
public:
  explicit TSizePanel(QWidget* AParent = nullptr);

  // Whether the client point lies in the grip's corner triangle.
  bool InGrip(int AX, int AY) const;

protected:
  void Paint(TQtCanvas& ACanvas) override;
  void mousePressEvent(QMouseEvent* AEvent) override;
  void mouseMoveEvent(QMouseEvent* AEvent) override;
  void mouseReleaseEvent(QMouseEvent* AEvent) override;

private:
  bool FDragging = false;
  QWidget* FForm = nullptr;
  double FStartX = 0;  // screen position of the pointer at the press
  double FStartY = 0;
  int FStartW = 0;  // the window's size at the press
  int FStartH = 0;
};
