#pragma once

#include <QWidget>

#include <functional>

#include "controls/base/align_layout.h"
#include "platform/canvas/canvas.h"

class TQtCanvas;

// A splitter bar among docked panels of a TAlignLayout: aligned like its neighbours (alLeft by default, 3 pixels
// wide), it resizes, while dragged, the visible sibling of the same alignment that ends where the bar begins (for
// alLeft its right edge, for alTop its bottom edge, and so on), never below MinSize. OnMoved follows each drag. The
// bar shows a resize cursor and paints the button face, or what OnPaint draws instead.
class TSplitterControl : public QWidget {
public:
  explicit TSplitterControl(QWidget* AParent = nullptr);

  TAlign GetAlign() const { return TAlignLayout::AlignOf(*this); }
  void SetAlign(TAlign AAlign);
  int GetMinSize() const { return FMinSize; }
  void SetMinSize(int AValue) { FMinSize = AValue; }
  // The control the bar resizes now; null when there is none.
  QWidget* Control() const;

  std::function<void(TSplitterControl& ASender)> OnMoved;
  std::function<void(TSplitterControl& ASender, TQtCanvas& ACanvas, const TRect& ARect)> OnPaint;

protected:
  void paintEvent(QPaintEvent* AEvent) override;
  void mousePressEvent(QMouseEvent* AEvent) override;
  void mouseMoveEvent(QMouseEvent* AEvent) override;
  void mouseReleaseEvent(QMouseEvent* AEvent) override;

private:
  bool Horizontal() const;  // the bar lies across a top or bottom dock
  int SizeOf(const QWidget& AWidget) const;

  int FMinSize = 30;
  QWidget* FControl = nullptr;  // while dragging
  QPoint FStart;                // global press point
  int FStartSize = 0;
};
