/*
 * Drives a drag panel with synthetic mouse events and checks the notices it fires, the state of
 * its handle list, its cursor and its pixels. A press picks a handle up, the first move that goes
 * far enough fires the start, later moves fire the move, and the release ends the gesture as a
 * drag or as a click. The recorder turns the callbacks of one or several panels into a single list
 * of strings, so that the order across panels can be compared as well. Each test builds its own
 * panels and shares no state with the others.
 */
#include "controls/plot/drag_panel.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>

#include <memory>
#include <string>
#include <vector>

#include "controls/plot/xor_lines.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "platform/canvas/system_colors.h"
#include "support/qt/pixel_count.h"
#include "support/qt/widget_grab.h"

namespace {

// One mouse event as the window system delivers it to the panel, the left button held from press to release.
void SendDragMouse(QWidget& AWidget, QEvent::Type AType, QPoint AAt, bool AHeld = true) {
  // A move changes no button, so Qt wants NoButton here; whether the left button is down during
  // the move shows only in the held set.
  const Qt::MouseButton button = AType == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
  const Qt::MouseButtons held =
      AType == QEvent::MouseButtonRelease || !AHeld ? Qt::MouseButtons() : Qt::MouseButtons(Qt::LeftButton);
  // sendEvent delivers synchronously: the panel has handled the event when the helper returns, so
  // expectations can follow at once.
  QMouseEvent event(AType, QPointF(AAt), QPointF(AWidget.mapToGlobal(AAt)), button, held, Qt::NoModifier);
  QApplication::sendEvent(&AWidget, &event);
}

void PressAt(QWidget& AWidget, QPoint AAt) { SendDragMouse(AWidget, QEvent::MouseButtonPress, AAt); }
void MoveTo(QWidget& AWidget, QPoint AAt) { SendDragMouse(AWidget, QEvent::MouseMove, AAt); }
void HoverAt(QWidget& AWidget, QPoint AAt) { SendDragMouse(AWidget, QEvent::MouseMove, AAt, false); }
void ReleaseAt(QWidget& AWidget, QPoint AAt) { SendDragMouse(AWidget, QEvent::MouseButtonRelease, AAt); }

// The notices a panel heard, with the picked-up handle's new position where there is one.
struct TDragRecord {
  std::vector<std::string> Notices;
  // Can be shorter than Notices, since a notice heard while no handle is picked up adds no
  // position.
  std::vector<QPoint> NewPositions;
};

// Replaces all five callbacks of the panel. They hold the panel and the record by reference, so
// both must outlive any notice, while the name and the event word are copied because the strings
// passed in are temporaries. An entry reads "p start" when the sender is the panel itself, "a
// start none" when it is null and "a start other" for a different panel.
void RecordDrags(TDragPanel& APanel, TDragRecord& ARecord, const std::string& AName) {
  const auto record = [&APanel, &ARecord, AName](const std::string& AWhat) {
    return [&APanel, &ARecord, AName, AWhat](TDragPanel* ASender) {
      ARecord.Notices.push_back(AName + " " + AWhat + (ASender == &APanel ? "" : ASender ? " other" : " none"));
      if (const TDragHandle* handle = APanel.Handles().Current())
        ARecord.NewPositions.emplace_back(handle->NewX(), handle->NewY());
    };
  };
  APanel.OnDragStart = record("start");
  APanel.OnDragMove = record("move");
  APanel.OnDragEnd = record("end");
  APanel.OnDragClick = record("click");
  APanel.OnDragCancel = record("cancel");
}

// A point at (50, 60), then a horizontal line at Y 64: a press at (52, 66) is near both.
void AddPointAndLine(TDragHandleList& AHandles) {
  TDragHandle& point = AHandles.Add();
  point.X = 50;
  point.Y = 60;
  point.Code = 1;
  TDragHandle& line = AHandles.Add();
  line.Target = TDragTarget::dtHLine;
  line.Y = 64;
  line.Code = 2;
}

}  // namespace

TEST(DragPanel, PressMoveReleaseRunTheDrag) {
  TDragPanel panel;
  panel.resize(300, 200);
  TDragRecord record;
  RecordDrags(panel, record, "p");
  AddPointAndLine(panel.Handles());
  // The point lies 2 across and 6 down from here and the line only 2 down, yet the point is
  // wanted: being nearer does not win.
  EXPECT_EQ(panel.Handles().HandleAt(52, 66)->Code, 1);

  PressAt(panel, {52, 66});
  EXPECT_EQ(panel.Handles().Current(), &panel.Handles().GetHandle(0));
  EXPECT_EQ(panel.Handles().Status(), TDragStatus::dsPreDrag);
  // Only 2 across and 1 down from the press, so the handle stays in the pre-drag state and no
  // notice is due.
  MoveTo(panel, {54, 67});
  EXPECT_TRUE(record.Notices.empty());
  // Now 4 pixels below the press: this move fires the start alone, not a move notice as well.
  MoveTo(panel, {52, 70});
  EXPECT_EQ(panel.Handles().Status(), TDragStatus::dsDragging);
  // The handle shifts by the mouse's way since the press, (3, 9), so (50, 60) becomes (53, 69); it
  // does not jump to the mouse.
  MoveTo(panel, {55, 75});
  // A cursor other than the arrow is set first, so that the arrow found after the release proves a
  // reset.
  panel.setCursor(Qt::SizeVerCursor);
  ReleaseAt(panel, {55, 75});
  EXPECT_EQ(record.Notices, (std::vector<std::string>{"p start", "p move", "p end"}));
  // The start comes before the mouse position moves; the move carries it.
  EXPECT_EQ(record.NewPositions, (std::vector<QPoint>{{50, 60}, {53, 69}, {53, 69}}));
  EXPECT_EQ(panel.cursor().shape(), Qt::ArrowCursor);
  EXPECT_EQ(panel.Handles().Status(), TDragStatus::dsNone);

  // A press and release within 2 pixels is a click; the cursor stays as it is.
  record = {};
  panel.setCursor(Qt::CrossCursor);
  PressAt(panel, {52, 66});
  // Exactly 2 pixels off in both directions, the farthest move tried here that still counts as a
  // click.
  MoveTo(panel, {54, 68});
  ReleaseAt(panel, {54, 68});
  EXPECT_EQ(record.Notices, (std::vector<std::string>{"p click"}));
  EXPECT_EQ(panel.cursor().shape(), Qt::CrossCursor);
  // The second press of a double click picks the handle up as well.
  SendDragMouse(panel, QEvent::MouseButtonDblClick, {52, 66});
  EXPECT_EQ(panel.Handles().Status(), TDragStatus::dsPreDrag);
  ReleaseAt(panel, {52, 66});
  EXPECT_EQ(record.Notices, (std::vector<std::string>{"p click", "p click"}));

  record = {};
  PressAt(panel, {52, 66});
  // 8 pixels across starts the drag, so the cancel below meets a running one. The cross cursor set
  // earlier is still on until then, which makes the arrow afterwards a real change.
  MoveTo(panel, {60, 66});
  panel.Handles().CancelDrag();
  EXPECT_EQ(record.Notices, (std::vector<std::string>{"p start", "p cancel"}));
  EXPECT_EQ(panel.cursor().shape(), Qt::ArrowCursor);
  EXPECT_EQ(panel.Handles().Status(), TDragStatus::dsNone);

  // A press on no handle: nothing is picked up, and moving and releasing fire nothing.
  record = {};
  PressAt(panel, {200, 150});
  EXPECT_EQ(panel.Handles().Current(), nullptr);
  MoveTo(panel, {220, 170});
  ReleaseAt(panel, {220, 170});
  EXPECT_TRUE(record.Notices.empty());
}

// A hover within 2 pixels of a line shows that line's sizing cursor, while a point handle 5 pixels
// away and empty ground both give the arrow. At (100, 150) the two lines cross and the vertical
// one, added first, decides.
TEST(DragPanel, HoverShowsTheSizingCursorsOverLines) {
  TDragPanel panel;
  panel.resize(300, 200);
  TDragHandle& vertical = panel.Handles().Add();
  vertical.Target = TDragTarget::dtVLine;
  vertical.X = 100;
  TDragHandle& horizontal = panel.Handles().Add();
  horizontal.Target = TDragTarget::dtHLine;
  horizontal.Y = 150;
  TDragHandle& point = panel.Handles().Add();
  point.X = 250;
  point.Y = 40;
  const struct {
    QPoint At;
    Qt::CursorShape Want;
  } kCases[] = {{{102, 20}, Qt::SizeHorCursor},
                {{200, 148}, Qt::SizeVerCursor},
                {{250, 45}, Qt::ArrowCursor},
                {{200, 20}, Qt::ArrowCursor},
                {{100, 150}, Qt::SizeHorCursor}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.At.x() << "," << c.At.y());
    // Starting each case from the cross cursor means that even an expected arrow must have been
    // set by the hover.
    panel.setCursor(Qt::CrossCursor);
    HoverAt(panel, c.At);
    EXPECT_EQ(panel.cursor().shape(), c.Want);
  }
}

TEST(DragPanel, PartnersHearOnceWithoutSender) {
  TDragPanel panel;
  TDragPanel first;
  TDragPanel second;
  TDragPanel farther;
  panel.resize(300, 200);
  panel.Partners().Add(&first);
  panel.Partners().Add(&second);
  first.Partners().Add(&farther);
  // One record serves all four panels, so the list shows the order between them: the dragged panel
  // first, then its partners in the order they were added.
  TDragRecord record;
  RecordDrags(panel, record, "p");
  RecordDrags(first, record, "a");
  RecordDrags(second, record, "b");
  RecordDrags(farther, record, "c");
  AddPointAndLine(panel.Handles());
  PressAt(panel, {52, 66});
  MoveTo(panel, {52, 70});
  ReleaseAt(panel, {52, 70});
  // No "c" entry appears, because notices reach a panel's own partners but are not handed on to
  // the partners of those. The single move only starts the drag, hence no move notices either.
  EXPECT_EQ(record.Notices, (std::vector<std::string>{"p start", "a start none", "b start none", "p end",
                                                      "a end none", "b end none"}));
  {
    // A freed partner drops out.
    auto gone = std::make_unique<TDragPanel>();
    panel.Partners().Add(gone.get());
  }
  // The freed partner's slot stays in the list as null, so Count still includes it and code that
  // walks the partners must expect null entries.
  EXPECT_EQ(panel.Partners().Count(), 3);
  EXPECT_EQ(panel.Partners().GetPartner(2), nullptr);
  record = {};
  // Called directly, without a mouse event: the notice passes over the null slot and still reaches
  // both living partners.
  panel.DoDragClick(true);
  EXPECT_EQ(record.Notices, (std::vector<std::string>{"p click", "a click none", "b click none"}));
}

TEST(DragPanel, HandlesClearedDuringADragKeepThePickedUpOneUntilTheEnd) {
  TDragPanel panel;
  panel.resize(300, 200);
  TDragRecord record;
  RecordDrags(panel, record, "p");
  // Each move repaints without holding off: the handles are rebuilt, the point now at (150, 100).
  const auto rebuild = panel.OnDragMove;
  panel.OnDragMove = [&](TDragPanel* ASender) {
    rebuild(ASender);
    panel.Handles().Clear();
    TDragHandle& moved = panel.Handles().Add();
    moved.X = 150;
    moved.Y = 100;
    moved.Code = 7;
  };
  AddPointAndLine(panel.Handles());
  PressAt(panel, {52, 66});
  MoveTo(panel, {52, 70});
  MoveTo(panel, {55, 75});
  ASSERT_NE(panel.Handles().Current(), nullptr);
  // The list holds only the rebuilt handle, yet Current still gives the old one with Code 1. That
  // one is no longer found by position, which is why HandleAt(52, 66) returns null.
  EXPECT_EQ(panel.Handles().Current()->Code, 1);
  EXPECT_EQ(panel.Handles().Count(), 1);
  EXPECT_EQ(panel.Handles().HandleAt(52, 66), nullptr);
  // A second rebuild during the same drag must not lose the kept handle. Its position still counts
  // from the press: (8, 14) added to (50, 60) gives (58, 74).
  MoveTo(panel, {60, 80});
  EXPECT_EQ(panel.Handles().Current()->Code, 1);
  ReleaseAt(panel, {60, 80});
  EXPECT_EQ(record.Notices, (std::vector<std::string>{"p start", "p move", "p move", "p end"}));
  EXPECT_EQ(record.NewPositions, (std::vector<QPoint>{{50, 60}, {53, 69}, {58, 74}, {58, 74}}));
  // Once the drag is over the old handle is gone; a press finds only the new ones.
  EXPECT_EQ(panel.Handles().Current(), nullptr);
  PressAt(panel, {52, 66});
  EXPECT_EQ(panel.Handles().Current(), nullptr);
  PressAt(panel, {151, 99});
  ASSERT_NE(panel.Handles().Current(), nullptr);
  EXPECT_EQ(panel.Handles().Current()->Code, 7);
  ReleaseAt(panel, {151, 99});

  // Cleared from the click and cancel notices, and outside any drag: no handle is left dangling.
  panel.OnDragClick = [&](TDragPanel*) {
    panel.Handles().Clear();
    // Inside the notice the cleared handle must still be readable; it is let go only after the
    // callback returns, as the null check after the release shows.
    EXPECT_EQ(panel.Handles().Current()->Code, 7);
  };
  PressAt(panel, {150, 100});
  ReleaseAt(panel, {150, 100});
  EXPECT_EQ(panel.Handles().Current(), nullptr);
  // Its position is left at the default, and the press at (0, 0) below depends on that default
  // being within reach.
  panel.Handles().Add().Code = 8;
  PressAt(panel, {0, 0});
  panel.OnDragCancel = [&](TDragPanel*) {
    panel.Handles().Clear();
    EXPECT_EQ(panel.Handles().Current()->Code, 8);
  };
  panel.Handles().CancelDrag();
  EXPECT_EQ(panel.Handles().Current(), nullptr);
  panel.OnDragClick = nullptr;
  panel.Handles().Add();
  PressAt(panel, {0, 0});
  ReleaseAt(panel, {0, 0});
  // Here the clear comes after the gesture has ended, with no callback set.
  panel.Handles().Clear();
  EXPECT_EQ(panel.Handles().Current(), nullptr);
}

TEST(DragPanel, RubberLineFollowsTheDragWithoutRepaintingThePlot) {
  TDragPanel panel;
  panel.SetBevelOuter(bvNone);
  // A plain known colour, so that the complement (255, 127, 255) can be written out below.
  panel.Plot().SetColorPlot(RGBColor(0, 128, 0));
  int paints = 0;
  // Counts plot paints. The count taken after the first grab must not change, although the rubber
  // line is drawn, moved and erased and the widget is grabbed twice more.
  panel.OnPaint = [&](const void*, TQtCanvas&, const TRect&) { ++paints; };
  TXORLines rubber;
  // Each move adds one segment from the fixed point (20, Y) to the handle's new position and draws
  // it. The handle's own Y does not change during the drag; only NewX and NewY follow the mouse.
  panel.OnDragMove = [&](TDragPanel*) {
    const TDragHandle& handle = *panel.Handles().Current();
    TXORLineSegment& segment = rubber.Current().Add();
    segment.X1 = 20;
    segment.Y1 = handle.Y;
    segment.X2 = handle.NewX();
    segment.Y2 = handle.NewY();
    segment.Any = true;
    rubber.Draw(panel.Canvas());
  };
  panel.OnDragEnd = [&](TDragPanel*) { rubber.Erase(panel.Canvas()); };
  const QImage before = GrabWidget(panel, 300, 200, "drag_panel_before");
  const int paintsBefore = paints;
  ASSERT_GE(paintsBefore, 1);
  const TRect plot = panel.Plot().PlotRect();
  TDragHandle& handle = panel.Handles().Add();
  handle.X = 150;
  handle.Y = (plot.Top + plot.Bottom) / 2;
  PressAt(panel, {handle.X, handle.Y});
  // This move only starts the drag and draws nothing. The next draws a line to (170, Y + 10), and
  // the last replaces it with one to (180, Y).
  MoveTo(panel, {handle.X, handle.Y + 10});
  MoveTo(panel, {handle.X + 20, handle.Y + 10});
  MoveTo(panel, {handle.X + 30, handle.Y});
  const QImage during = GrabWidget(panel, 300, 200, "drag_panel_rubber_line");
  // The line now runs level from (20, Y) to (180, Y): each pixel the complement of what was there.
  const QColor under = PixelAt(before, 100, handle.Y);
  EXPECT_EQ(PixelAt(during, 100, handle.Y), QColor(255 - under.red(), 255 - under.green(), 255 - under.blue()));
  // The previous line, from (20, Y) to (170, Y + 10), passed here: at x 100 it had dropped 80 /
  // 150 of 10, about 5 pixels. An unchanged pixel shows that it was erased.
  EXPECT_EQ(PixelAt(during, 100, handle.Y + 5), PixelAt(before, 100, handle.Y + 5));
  EXPECT_EQ(PixelAt(during, 179, handle.Y), QColor(255, 127, 255));
  // The end point itself is not drawn, so x 179 is the last inverted pixel.
  EXPECT_EQ(PixelAt(during, 180, handle.Y), PixelAt(before, 180, handle.Y));
  ReleaseAt(panel, {handle.X + 30, handle.Y});
  EXPECT_EQ(GrabWidget(panel, 300, 200, "drag_panel_after"), before);
  EXPECT_EQ(paints, paintsBefore);
}
