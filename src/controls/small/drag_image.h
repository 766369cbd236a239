#pragma once

#include <QLabel>

#include <functional>

// An image that moves its window when dragged with the left button and reports a click (OnClick) only when the window
// did not move: a press and a release on it with the pointer back where it was pressed. An image that is its own
// window moves nothing.
class TDragImage : public QLabel {
public:
  explicit TDragImage(QWidget* AParent = nullptr);

  std::function<void()> OnClick;

protected:
  void mousePressEvent(QMouseEvent* AEvent) override;
  void mouseMoveEvent(QMouseEvent* AEvent) override;
  void mouseReleaseEvent(QMouseEvent* AEvent) override;

private:
  bool FDragging = false;
  QWidget* FForm = nullptr;
  double FStartX = 0;  // screen position of the pointer at the press
  double FStartY = 0;
  int FStartW = 0;  // the window's left and top at the press
  int FStartH = 0;
  bool FMoved = false;  // the pointer is away from where it was pressed
  bool FPressed = false;  // the left button went down on the image
};
