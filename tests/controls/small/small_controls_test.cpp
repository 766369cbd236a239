/*
 * Exercises several small controls: a frame sized to its panels, a modal form that is placed and
 * run, a grip that resizes its window, an image that drags its window, and a form toned from an
 * accent colour. Sizes and positions are checked as numbers, painted results as pixels of a
 * grabbed image. The mouse tests send press, move and release by hand with chosen screen points.
 * Modal forms run through a fake runner that is given its answers beforehand, and the accent
 * source is set up before the form that reads it.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include "controls/small/accent_form.h"
#include "controls/small/drag_image.h"
#include "controls/small/modal_form.h"
#include "controls/small/panel_frame.h"
#include "controls/small/size_panel.h"
#include "platform/canvas/system_colors.h"
#include "support/fake_accent_source.h"
#include "support/fake_dialog_runner.h"
#include "support/qt/widget_grab.h"

namespace {

// Delivers one mouse event to the widget at a client point; the screen point is the client point moved by AScreenShift.
void SendSmallMouse(QWidget& AWidget, QEvent::Type AType, QPoint AAt, Qt::MouseButton AButton, QPoint AScreenShift) {
  // Qt's held buttons describe the state after the event, so a release holds none. A move has no
  // button of its own but still reports the one held down.
  const Qt::MouseButtons held = AType == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(AButton);
  QMouseEvent event(AType, QPointF(AAt), QPointF(AAt + AScreenShift), AType == QEvent::MouseMove ? Qt::NoButton : AButton,
                    held, Qt::NoModifier);
  QApplication::sendEvent(&AWidget, &event);
}

// The parent owns the frame. With a bevel width of 1, a lowered bevel adds 2 pixels to a
// calculated width, one for each side.
TPanelFrame* SmallPanelFrame(QWidget* AParent, TAlign AAlign, TBevelCut AOuter) {
  auto* frame = new TPanelFrame(AParent);
  frame->SetAlign(AAlign);
  frame->SetBevelOuter(AOuter);
  frame->SetBevelWidth(1);
  return frame;
}

TCustomPanel* SmallChildPanel(QWidget* AParent, TAlign AAlign, int AWidth, int AHeight) {
  auto* panel = new TCustomPanel(AParent);
  panel->SetAlign(AAlign);
  panel->resize(AWidth, AHeight);
  return panel;
}

}  // namespace

TEST(PanelFrame, SizesToItsAlignedPanels) {
  TCustomPanel bar;
  bar.resize(400, 30);
  TPanelFrame* strip = SmallPanelFrame(&bar, alLeft, bvLowered);
  strip->resize(10, 30);
  SmallChildPanel(strip, alLeft, 100, 24);
  strip->CalcSize();
  // 100 for the panel and 2 for the bevel; the earlier width of 10 plays no part.
  EXPECT_EQ(strip->width(), 102);

  // A nested frame is sized first and its new width counted.
  TPanelFrame* outer = SmallPanelFrame(&bar, alRight, bvLowered);
  TPanelFrame* inner = SmallPanelFrame(outer, alLeft, bvNone);
  inner->resize(5, 20);
  SmallChildPanel(inner, alLeft, 30, 20);
  SmallChildPanel(inner, alLeft, 40, 20);
  outer->CalcSize();
  // 30 + 40 = 70 without a bevel, and the outer frame adds its 2 to make 72. Adding up before the
  // inner frame is sized would use its old width of 5.
  EXPECT_EQ(inner->width(), 70);
  EXPECT_EQ(outer->width(), 72);

  // Hidden panels take no room; painting works the size out again.
  SmallChildPanel(inner, alLeft, 25, 20)->hide();
  GrabWidget(bar, 400, 30, "panel_frame_strip");
  // With the hidden panel counted this would be 30 + 40 + 25 + 2 = 97.
  EXPECT_EQ(outer->width(), 72);
}

TEST(PanelFrame, KeepsItsSizeWhenTopAlignedOrEmpty) {
  TCustomPanel bar;
  TPanelFrame* top = SmallPanelFrame(&bar, alTop, bvLowered);
  top->resize(50, 20);
  SmallChildPanel(top, alLeft, 100, 20);
  top->CalcSize();
  EXPECT_EQ(top->width(), 50);
  EXPECT_EQ(top->height(), 20);

  TPanelFrame* empty = SmallPanelFrame(&bar, alLeft, bvLowered);
  empty->resize(60, 25);
  // A panel aligned alNone does not count, so the frame is taken as empty and is not shrunk to its
  // bevel.
  SmallChildPanel(empty, alNone, 100, 20);
  empty->CalcSize();
  EXPECT_EQ(empty->width(), 60);
  EXPECT_EQ(empty->height(), 25);

  // Top-aligned panels inside give the height.
  TPanelFrame* column = SmallPanelFrame(&bar, alNone, bvNone);
  column->resize(40, 5);
  SmallChildPanel(column, alTop, 40, 12);
  SmallChildPanel(column, alBottom, 40, 8);
  column->CalcSize();
  // 12 + 8 = 20. No panel is aligned to a side, so the width stays as it was.
  EXPECT_EQ(column->height(), 20);
  EXPECT_EQ(column->width(), 40);
}

TEST(ModalForm, FitsIntoTheWorkArea) {
  // Each entry is the monitor's rectangle followed by its work area, both as left, top, width and
  // height. Here the work area ends at 1000, above the monitor's bottom edge.
  const std::vector<TMonitorArea> one{{{0, 0, 1280, 1024}, {0, 0, 1280, 1000}}};
  struct Case {
    TWindowBounds Form;
    int ClientWidth;
    int Left;
    int Top;
  };
  // In the first case Left is 1280 - 600 - 9 = 671 and Top is 1000 - 500 - 9 = 491. In the fourth
  // the right edge alone would give 1280 - 1400 - 9 = -129, which the left rule then raises to 9.
  const Case cases[] = {
      {{900, 700, 600, 500}, 590, 671, 491},    // past the right and bottom edges: m = 9 inside them
      {{100, 100, 600, 500}, 590, 100, 100},    // inside: stays
      {{-50, -20, 600, 500}, 590, 9, 9},        // corner off every monitor: its own monitor, m after left and top
      {{200, 100, 1400, 500}, 1390, 9, 100},    // wider than the area: the left rule comes last
      {{200, 100, 600, 1100}, 590, 200, 9},     // taller than the area: the top rule comes last
  };
  for (const Case& c : cases) {
    const TWindowBounds fitted = FitToWorkArea(c.Form, c.ClientWidth, one, 0);
    EXPECT_EQ(fitted.Left, c.Left) << c.Form.Left << "," << c.Form.Top;
    EXPECT_EQ(fitted.Top, c.Top) << c.Form.Left << "," << c.Form.Top;
    EXPECT_EQ(fitted.Width, c.Form.Width);
  }
  // With two monitors, the last one holding the corner gives the work area.
  const std::vector<TMonitorArea> two{{{0, 0, 1280, 1024}, {0, 0, 1280, 1000}},
                                      {{1280, 0, 1920, 1080}, {1280, 40, 1920, 1040}}};
  // The corner lies on the second monitor, which therefore wins over the form's own monitor, index
  // 0. The right edge at 3300 passes 3200, so Left becomes 2791; Top 10 is above the work area's
  // 40 and becomes 49.
  const TWindowBounds second = FitToWorkArea({2900, 10, 400, 300}, 390, two, 0);
  EXPECT_EQ(second.Left, 1280 + 1920 - 400 - 9);
  EXPECT_EQ(second.Top, 40 + 9);
}

TEST(ModalForm, ShowModalRunsThroughTheDialogRunner) {
  TFakeDialogRunner runner;
  // The answer is looked up by the name given to the form's constructor, so both strings must
  // match.
  runner.Answer("TScanningForm", TModalResult::mrYes);
  TModalForm form("TScanningForm");
  form.resize(300, 200);
  EXPECT_EQ(form.ShowModal(), TModalResult::mrYes);
  // Stops the test if nothing was shown, since the next line reads the first entry.
  ASSERT_EQ(runner.Shown().size(), 1u);
  EXPECT_EQ(runner.Shown()[0], "TScanningForm");
}

// A form nobody placed opens centred over its owner, not at the screen's corner; one its code placed stays there.
TEST(ModalForm, AFormNobodyPlacedOpensCentredOverItsOwner) {
  QWidget owner;
  owner.setGeometry(50, 40, 500, 400);  // inside the offscreen screen of 800 x 600
  owner.show();
  TFakeDialogRunner runner;
  runner.Answer("TSettingsLike", TModalResult::mrOK);
  runner.Answer("TPlacedForm", TModalResult::mrOK);
  TModalForm form("TSettingsLike", &owner);
  form.resize(300, 200);
  form.ShowModal();
  // The centre is taken from the frame, so the owner's title bar and borders count. Half of the
  // form's 300 x 200 is then taken off.
  const QRect frame = owner.frameGeometry();
  EXPECT_EQ(form.pos(), QPoint(frame.center().x() - 150, frame.center().y() - 100));
  TModalForm placed("TPlacedForm", &owner);
  placed.resize(300, 200);
  // An explicit move marks the form as placed, and ShowModal must then leave its position alone.
  placed.move(250, 150);
  placed.ShowModal();
  EXPECT_EQ(placed.pos(), QPoint(250, 150));
}

TEST(SizePanel, GripCornerResizesTheWindow) {
  QWidget window;
  window.resize(500, 400);
  auto* panel = new TSizePanel(&window);
  // Puts the panel in the window's lower right corner: 200 + 300 = 500 and 370 + 30 = 400.
  panel->setGeometry(200, 370, 300, 30);
  // Makes the screen points independent of where the window really stands; only the difference
  // between two of them matters for the drag.
  const QPoint shift(1000, 1000);

  // This press is on the panel but outside the grip, so the move after it must not resize the
  // window.
  SendSmallMouse(*panel, QEvent::MouseButtonPress, {285, 15}, Qt::LeftButton, shift);
  SendSmallMouse(*panel, QEvent::MouseMove, {235, 25}, Qt::LeftButton, shift);
  SendSmallMouse(*panel, QEvent::MouseButtonRelease, {235, 25}, Qt::LeftButton, shift);
  EXPECT_EQ(window.size(), QSize(500, 400));

  SendSmallMouse(*panel, QEvent::MouseButtonPress, {295, 25}, Qt::LeftButton, shift);
  EXPECT_EQ(QGuiApplication::overrideCursor() ? QGuiApplication::overrideCursor()->shape() : Qt::ArrowCursor,
            Qt::SizeFDiagCursor);
  // The mouse goes 50 to the left and 10 down, so 500 x 400 becomes 450 x 410.
  SendSmallMouse(*panel, QEvent::MouseMove, {245, 35}, Qt::LeftButton, shift);
  SendSmallMouse(*panel, QEvent::MouseButtonRelease, {245, 35}, Qt::LeftButton, shift);
  EXPECT_EQ(window.size(), QSize(450, 410));
  // The override cursor belongs to the whole application, so one left behind would reach the other
  // tests too.
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

  const QImage image = GrabWidget(*panel, 300, 30, "size_panel_grip");
  EXPECT_EQ(PixelAt(image, 295, 25), QColor(255, 255, 255));  // the corner dot at (296, 26): highlight above left
  EXPECT_EQ(PixelAt(image, 295, 26), QColor(160, 160, 160));  // shadow at its left
  EXPECT_EQ(PixelAt(image, 296, 26), QColor(105, 105, 105));
  EXPECT_EQ(PixelAt(image, 150, 15), QColor(240, 240, 240));
}

TEST(DragImage, DragMovesTheWindowAndClickNeedsNoMove) {
  QWidget window;
  window.setGeometry(100, 100, 300, 200);
  auto* image = new TDragImage(&window);
  image->setGeometry(10, 10, 80, 40);
  int clicks = 0;
  image->OnClick = [&clicks] { ++clicks; };
  // The window's 100 plus the image's 10, so the first press has its true screen point.
  const QPoint shift(110, 110);

  SendSmallMouse(*image, QEvent::MouseButtonPress, {20, 20}, Qt::LeftButton, shift);
  SendSmallMouse(*image, QEvent::MouseMove, {30, 25}, Qt::LeftButton, shift);
  SendSmallMouse(*image, QEvent::MouseButtonRelease, {30, 25}, Qt::LeftButton, shift);
  // Moved by (10, 5) from (100, 100).
  EXPECT_EQ(window.pos(), QPoint(110, 105));
  EXPECT_EQ(clicks, 0);

  SendSmallMouse(*image, QEvent::MouseButtonPress, {20, 20}, Qt::LeftButton, shift);
  SendSmallMouse(*image, QEvent::MouseMove, {24, 23}, Qt::LeftButton, shift);
  // Back at the point of the press before the release: the window ends where it was, and the small
  // move in between does not spoil the click.
  SendSmallMouse(*image, QEvent::MouseMove, {20, 20}, Qt::LeftButton, shift);
  SendSmallMouse(*image, QEvent::MouseButtonRelease, {20, 20}, Qt::LeftButton, shift);
  EXPECT_EQ(window.pos(), QPoint(110, 105));
  EXPECT_EQ(clicks, 1);
}

TEST(AccentForm, TonesFromTheAccentColour) {
  {
    // No accent source exists in this block, so the form falls back on greys and hides its title
    // border.
    TAccentForm form;
    EXPECT_EQ(form.Color4(), 0xA0A0A0u);
    EXPECT_EQ(form.Color3(), 0xC0C0C0u);
    EXPECT_EQ(form.Color2(), 0xF0F0F0u);
    EXPECT_EQ(form.Color1(), 0xF8F8F8u);
    EXPECT_TRUE(form.TitleBarBorder().isHidden());
    EXPECT_EQ(form.GetAccent(), TFormAccent::acLight);
    EXPECT_EQ(form.GetColor(), form.Color1());
  }
  // The source gives alpha, red, green, blue from the high byte down, while the form's colours
  // hold blue, green, red. So 0xFF102030 becomes 0x302010.
  TFakeAccentSource source(0xFF102030u);
  TAccentForm form;
  EXPECT_EQ(form.Color4(), 0x302010u);
  // The three lighter tones agree with 30, 10 and 5 per cent of the accent mixed into white. For
  // the byte 0x30 = 48: 255 - 207 * 0.3 = 192.9, rounded to 193 = 0xC1.
  EXPECT_EQ(form.Color3(), 0xC1BCB7u);
  EXPECT_EQ(form.Color2(), 0xEAE9E7u);
  EXPECT_EQ(form.Color1(), 0xF5F4F3u);
  EXPECT_FALSE(form.TitleBarBorder().isHidden());
  EXPECT_EQ(form.TitleBarBorder().GetColor(), 0x302010u);
  EXPECT_EQ(form.GetColor(), 0xF5F4F3u);
  form.SetAccent(TFormAccent::acMedium);
  EXPECT_EQ(form.GetColor(), form.Color2());
  form.SetAccent(TFormAccent::acGray);
  EXPECT_EQ(form.GetColor(), clBtnFace);
  form.SetAccent(TFormAccent::acWhite);
  EXPECT_EQ(form.GetColor(), 0xFFFFFFu);
  // The dark setting uses Color3; the full accent, Color4, appears in the title border.
  form.SetAccent(TFormAccent::acDark);
  EXPECT_EQ(form.GetColor(), form.Color3());

  const QImage image = GrabWidget(form, 200, 100, "accent_form_dark");
  EXPECT_EQ(PixelAt(image, 100, 0), QColor(0x10, 0x20, 0x30));   // title border in the accent
  // 0xC1BCB7 read from its low byte up: red 0xB7, green 0xBC, blue 0xC1.
  EXPECT_EQ(PixelAt(image, 100, 50), QColor(0xB7, 0xBC, 0xC1));  // Color3
}
