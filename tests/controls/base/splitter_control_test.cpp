/*
 * Checks a splitter bar that stands between a left docked widget and a client in a TAlignLayout.
 * Drag sends a press, a move and a release to the bar; the left widget changes its width, the bar
 * and the client follow, and OnMoved fires once per drag.
 */
#include "controls/base/splitter_control.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include "platform/canvas/qt/qt_canvas.h"
#include "platform/canvas/system_colors.h"
#include "support/qt/widget_grab.h"

namespace {

QWidget* AddDocked(QWidget& AParent, TAlign AAlign, int AWidth, int AHeight) {
  auto* child = new QWidget(&AParent);  // owned by the parent
  child->resize(AWidth, AHeight);
  TAlignLayout::SetAlign(*child, AAlign);
  AParent.layout()->addWidget(child);
  return child;
}

// A drag of the bar from x 1 to AToX, delivered straight to it.
void Drag(QWidget& ABar, int AToX) {
  // sendEvent delivers at once, so the result can be read as soon as Drag returns. A move names no
  // changed button but has the left one held; after a release none is held.
  const auto send = [&](QEvent::Type AType, QPoint AAt, Qt::MouseButton AButton, Qt::MouseButtons AButtons) {
    QMouseEvent event(AType, QPointF(AAt), QPointF(ABar.mapToGlobal(AAt)), AButton, AButtons, Qt::NoModifier);
    QApplication::sendEvent(&ABar, &event);
  };
  send(QEvent::MouseButtonPress, {1, 100}, Qt::LeftButton, Qt::LeftButton);
  send(QEvent::MouseMove, {AToX, 100}, Qt::NoButton, Qt::LeftButton);
  send(QEvent::MouseButtonRelease, {AToX, 100}, Qt::LeftButton, Qt::NoButton);
}

TEST(SplitterControl, DraggingResizesTheControlBeforeIt) {
  QWidget parent;
  new TAlignLayout(&parent);
  QWidget* left = AddDocked(parent, alLeft, 200, 10);
  auto* splitter = new TSplitterControl(&parent);
  parent.layout()->addWidget(splitter);
  QWidget* client = AddDocked(parent, alClient, 10, 10);
  splitter->SetMinSize(50);
  int moved = 0;
  splitter->OnMoved = [&](TSplitterControl&) { ++moved; };
  parent.resize(600, 300);
  parent.show();
  // Lays out now instead of waiting for the event loop.
  parent.layout()->activate();
  ASSERT_EQ(splitter->geometry(), QRect(200, 0, 3, 300));
  EXPECT_EQ(splitter->Control(), left);
  EXPECT_EQ(splitter->cursor().shape(), Qt::SplitHCursor);

  // From x 1 to 41 is 40 pixels: 200 + 40 = 240, and the client starts 3 further on.
  Drag(*splitter, 41);
  EXPECT_EQ(left->width(), 240);
  EXPECT_EQ(splitter->x(), 240);
  EXPECT_EQ(client->x(), 243);
  EXPECT_EQ(moved, 1);

  // Never below the least size.
  Drag(*splitter, -300);
  // The drag asks for 240 - 301 = -61, so the least size of 50 holds.
  EXPECT_EQ(left->width(), 50);
  EXPECT_EQ(moved, 2);

  const QImage shot = GrabWidget(parent, 600, 300, "splitter_control");
  // The bar now covers x 50 to 52.
  EXPECT_EQ(PixelAt(shot, 51, 150), ToQColor(clBtnFace));
}

}  // namespace
