/*
 * Turns a mouse drag on the bar into a new size for the docked sibling next to it. The press picks
 * the sibling and keeps its size and the pointer's global position. Each move works out the size
 * afresh from those kept values and has the parent's layout place everything again; the release
 * ends the drag and fires OnMoved. The alignment held by TAlignLayout decides the axis and the
 * side.
 */
#include "controls/base/splitter_control.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

#include "controls/base/event_guard.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "platform/canvas/system_colors.h"

TSplitterControl::TSplitterControl(QWidget* AParent) : QWidget(AParent) {
  resize(3, 100);
  SetAlign(alLeft);
}

void TSplitterControl::SetAlign(TAlign AAlign) {
  TAlignLayout::SetAlign(*this, AAlign);
  setCursor(AAlign == alTop || AAlign == alBottom ? Qt::SplitVCursor : Qt::SplitHCursor);
}

bool TSplitterControl::Horizontal() const { return GetAlign() == alTop || GetAlign() == alBottom; }

int TSplitterControl::SizeOf(const QWidget& AWidget) const {
  return Horizontal() ? AWidget.height() : AWidget.width();
}

QWidget* TSplitterControl::Control() const {
  if (!parentWidget()) return nullptr;
  const TAlign align = GetAlign();
  const QRect bar = geometry();
  for (QObject* child : parentWidget()->children()) {
    auto* widget = qobject_cast<QWidget*>(child);
    if (!widget || widget == this || !widget->isVisibleTo(parentWidget()) || TAlignLayout::AlignOf(*widget) != align)
      continue;
    const QRect place = widget->geometry();
    // QRect's right() and bottom() name the last pixel inside, hence the + 1: a panel at x 0 with
    // width 100 has right() 99 and touches a bar whose left() is 100.
    const bool touches = (align == alLeft && place.right() + 1 == bar.left()) ||
                         (align == alRight && place.left() == bar.right() + 1) ||
                         (align == alTop && place.bottom() + 1 == bar.top()) ||
                         (align == alBottom && place.top() == bar.bottom() + 1);
    if (touches) return widget;
  }
  return nullptr;
}

void TSplitterControl::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  TQtCanvas canvas(painter);
  const TRect rect{0, 0, width(), height()};
  GuardEvent([&] {
    if (OnPaint) {
      OnPaint(*this, canvas, rect);
      return;
    }
    canvas.SetBrushStyle(TBrushStyle::bsSolid);
    canvas.SetBrushColour(clBtnFace);
    canvas.FillRect(rect);
  });
}

void TSplitterControl::mousePressEvent(QMouseEvent* AEvent) {
  if (AEvent->button() != Qt::LeftButton) return;
  FControl = Control();
  FStart = AEvent->globalPosition().toPoint();
  FStartSize = FControl ? SizeOf(*FControl) : 0;
}

void TSplitterControl::mouseMoveEvent(QMouseEvent* AEvent) {
  if (!FControl) return;
  // Global positions, because the bar itself moves with the layout during the drag and local ones
  // would shift with it.
  const QPoint delta = AEvent->globalPosition().toPoint() - FStart;
  // Dragging away from a left or top dock makes it larger; from a right or bottom dock, smaller.
  const TAlign align = GetAlign();
  const int along = Horizontal() ? delta.y() : delta.x();
  const int grow = align == alLeft || align == alTop ? along : -along;
  // With a left dock of 100 pixels and FMinSize 30, a drag of -90 gives max(30, 10) = 30.
  const int size = std::max(FMinSize, FStartSize + grow);
  if (Horizontal())
    FControl->resize(FControl->width(), size);
  else
    FControl->resize(size, FControl->height());
  if (parentWidget() && parentWidget()->layout()) {
    parentWidget()->layout()->invalidate();
    parentWidget()->layout()->activate();
  }
}

void TSplitterControl::mouseReleaseEvent(QMouseEvent* AEvent) {
  if (AEvent->button() != Qt::LeftButton || !FControl) return;
  // Cleared before OnMoved runs, so a move event handled inside the callback no longer resizes
  // anything.
  FControl = nullptr;
  GuardEvent([this] {
    if (OnMoved) OnMoved(*this);
  });
}
