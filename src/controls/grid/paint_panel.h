#pragma once

#include <QWidget>

#include <functional>

#include "controls/base/click_tracker.h"
#include "platform/canvas/bitmap.h"

class QMouseEvent;
class QWheelEvent;
class TQtCanvas;

// A surface that leaves its painting to its owner: each paint event fills the panel with its colour, wraps the
// painter in a TQtCanvas at 96 pixels per inch and calls OnPaint with it. Its mouse events go to its owner's handlers
// as well: a press, a move, a release, a click (left press and release on the panel) and a double-click; Qt's
// double-click event, which stands for the second press, reaches OnMouseDown first and then OnDblClick. A wheel
// event that OnMouseWheel leaves unaccepted goes on to the parent.
class TPaintPanel : public QWidget {
public:
  explicit TPaintPanel(QWidget* AParent = nullptr);

  TColour Color() const { return FColor; }
  void SetColor(TColour AColor);

  std::function<void(TQtCanvas& ACanvas)> OnPaint;
  // After every change of the panel's size.
  std::function<void()> OnResize;
  std::function<void(QMouseEvent& AEvent)> OnMouseDown;
  std::function<void(QMouseEvent& AEvent)> OnMouseMove;
  std::function<void(QMouseEvent& AEvent)> OnMouseUp;
  std::function<void()> OnClick;
  std::function<void()> OnDblClick;
  std::function<void(QWheelEvent& AEvent)> OnMouseWheel;

protected:
  void paintEvent(QPaintEvent* AEvent) override;
  void resizeEvent(QResizeEvent* AEvent) override;
  void mousePressEvent(QMouseEvent* AEvent) override;
  void mouseMoveEvent(QMouseEvent* AEvent) override;
  void mouseReleaseEvent(QMouseEvent* AEvent) override;
  void mouseDoubleClickEvent(QMouseEvent* AEvent) override;
  void wheelEvent(QWheelEvent* AEvent) override;

private:
  TColour FColor;
  TClickTracker FClicks;
};
