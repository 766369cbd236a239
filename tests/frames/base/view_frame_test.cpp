/*
 * Exercises a view frame: which calls a change of object, unit or override triggers, how the
 * header follows the display states, and where its images land. The call tests use a recording
 * subclass whose Calls list is cleared before the action and then compared whole, so an extra or
 * misplaced call fails too. The layout and drawing tests put the frame in a parent with a
 * TAlignLayout, which has to size it before geometry or pixels are read.
 */
#include "frames/base/view_frame.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>

#include <memory>
#include <string>
#include <vector>

#include "controls/base/custom_panel.h"
#include "frames/base/header_image.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "platform/canvas/system_colors.h"
#include "support/qt/mouse_input.h"
#include "support/qt/widget_grab.h"
#include "support/recording_view_frame.h"
#include "support/test_tree.h"

namespace {

using TCalls = std::vector<std::string>;

// Two model objects to show.
struct TObjects {
  // Root must stay first: members are initialised in declaration order, and the two pointers below
  // are made through it.
  TTestObject Root{nullptr};
  TTestObject* Ewes = Root.Add<TTestObject>("Ewes");
  TTestObject* Hoggets = Root.Add<TTestObject>("Hoggets");
};

TEST(ViewFrame, ObjectAndUnitChangesAreBracketedByTidyUpAndRefresh) {
  TObjects objects;
  TUndoObject* ewes = objects.Ewes;
  TUndoObject* hoggets = objects.Hoggets;
  // Each step runs on a frame prepared by the one before it; the calls are those of the step alone.
  const struct {
    const char* Name;
    std::function<void(TRecordingViewFrame&)> Step;
    TCalls Want;
    // What GetSelUnit answers after the step: -1 before a unit is set and while the override is
    // on, otherwise the last unit set, with or without an object.
    int WantUnit;
  } kSteps[] = {
      {"an object on an empty frame", [&](auto& f) { f.SetSelObject(ewes); }, {"Refresh"}, -1},
      {"the same object again", [&](auto& f) { f.SetSelObject(ewes); }, {}, -1},
      {"a new object", [&](auto& f) { f.SetSelObject(hoggets); }, {"TidyUp", "Refresh"}, -1},
      {"a new unit with an object", [&](auto& f) { f.SetSelUnit(2); }, {"TidyUp", "Refresh"}, 2},
      {"the same unit", [&](auto& f) { f.SetSelUnit(2); }, {}, 2},
      {"header double-click", [&](auto& f) { f.ToggleUnitOverride(); }, {"RefreshTitle", "RefreshColor", "Refresh"},
       -1},
      {"the same unit with the override on", [&](auto& f) { f.SetSelUnit(2); }, {}, 2},
      {"no object", [&](auto& f) { f.SetSelObject(nullptr); }, {"TidyUp", "Refresh"}, 2},
      {"a unit without an object", [&](auto& f) { f.SetSelUnit(4); }, {}, 4},
      {"an object after it", [&](auto& f) { f.SetSelObject(ewes); }, {"Refresh"}, 4},
      {"ClearSelObject", [&](auto& f) { f.ClearSelObject(); }, {}, 4},
      {"the former object again", [&](auto& f) { f.SetSelObject(ewes); }, {"Refresh"}, 4},
  };
  // One frame goes through the whole table, so a step can't be moved or dropped alone. Setting
  // unit 2 again under the override makes no call yet brings the unit back from -1 to 2.
  // ClearSelObject makes none either, but it forgets the object, which is why the same object then
  // gives Refresh without TidyUp.
  TRecordingViewFrame frame;
  for (const auto& step : kSteps) {
    SCOPED_TRACE(step.Name);
    frame.Calls.clear();
    step.Step(frame);
    EXPECT_EQ(frame.Calls, step.Want);
    EXPECT_EQ(frame.GetSelUnit(), step.WantUnit);
  }
  EXPECT_EQ(frame.GetSelObject(), ewes);
  EXPECT_FALSE(frame.GetUnitOverride());
}

TEST(ViewFrame, HeaderDoubleClickTogglesTheUnitOverride) {
  TObjects objects;
  QWidget host;
  host.resize(300, 200);
  auto* frame = new TRecordingViewFrame(&host);
  frame->resize(300, 200);
  frame->SetSelUnit(3);
  frame->SetSelObject(objects.Ewes);
  // Drops the calls made by setting the unit and object, so that those of the double-click stand
  // alone.
  frame->Calls.clear();
  // The middle of a header 300 wide and 18 high, clear of the 17 pixel images at its ends.
  DoubleClickThroughWindow(*frame->pnlHeader, {150, 9});
  EXPECT_EQ(frame->Calls, (TCalls{"RefreshTitle", "RefreshColor", "Refresh"}));
  EXPECT_TRUE(frame->GetUnitOverride());
  EXPECT_EQ(frame->GetSelUnit(), -1);
}

TEST(ViewFrame, BaseAnswersAndItsOwnClass) {
  TViewFrame frame;
  EXPECT_EQ(frame.GetDefaultWidth(), 500);
  EXPECT_EQ(frame.GetDefaultHeight(), 500);
  EXPECT_EQ(frame.GetDisplayCaption(), "");
  EXPECT_TRUE(frame.GetSizeable());
  EXPECT_EQ(&frame.GetFrameClass(), &TViewFrame::ViewFrameClass());
  EXPECT_EQ(frame.GetParentForm(), nullptr);
  QWidget owner;
  // Made without a parent, so the unique_ptr must delete it; the child further down belongs to its
  // parent widget, which deletes it.
  std::unique_ptr<TViewFrame> made(TViewFrame::ViewFrameClass().Create(nullptr));
  EXPECT_EQ(&made->GetFrameClass(), &TViewFrame::ViewFrameClass());
  TViewFrame* child = TRecordingViewFrame::Class().Create(&owner);
  EXPECT_EQ(child->parentWidget(), &owner);
  EXPECT_EQ(child->GetParentForm(), &owner);
  EXPECT_EQ(&child->GetFrameClass(), &TRecordingViewFrame::Class());
}

TEST(ViewFrame, HeaderFollowsTheDisplayStates) {
  TViewFrame frame;
  frame.resize(200, 100);
  TCustomPanel& header = *frame.pnlHeader;
  EXPECT_EQ(header.height(), 18);
  EXPECT_EQ(header.GetColor(), clInactiveCaption);
  EXPECT_EQ(header.GetFont(), (TFont{.Name = "Arial", .Size = 10, .Bold = true}));
  EXPECT_EQ(frame.imgPopout->size(), QSize(17, 17));
  EXPECT_EQ(frame.imgClose->size(), QSize(17, 17));
  // isHidden and not isVisible: the frame is never shown, so isVisible would be false for both
  // images.
  EXPECT_FALSE(frame.imgPopout->isHidden());
  EXPECT_TRUE(frame.imgClose->isHidden());

  const struct {
    bool Miniature;
    int Height, FontSize, ImageTop;
  } kSizes[] = {{true, 14, 8, -1}, {false, 18, 10, 2}};
  // The normal size comes second, which checks the way back from miniature and leaves the normal
  // header for the checks below.
  for (const auto& size : kSizes) {
    SCOPED_TRACE(size.Miniature);
    frame.SetMiniature(size.Miniature);
    EXPECT_EQ(frame.GetMiniature(), size.Miniature);
    EXPECT_EQ(header.height(), size.Height);
    EXPECT_EQ(header.GetFont().Size, size.FontSize);
    EXPECT_EQ(frame.imgPopout->y(), size.ImageTop);
    EXPECT_EQ(frame.imgClose->y(), size.ImageTop);
  }

  // Fading hides both images whatever their own switches say. The switches still take changes
  // meanwhile: the pop-out is turned off while faded, so when the fading ends the close image
  // returns alone.
  frame.SetShowCloseBox(true);
  frame.SetFaded(true);
  EXPECT_TRUE(frame.imgPopout->isHidden());
  EXPECT_TRUE(frame.imgClose->isHidden());
  frame.SetShowPopout(false);
  frame.SetFaded(false);
  EXPECT_TRUE(frame.imgPopout->isHidden());
  EXPECT_FALSE(frame.imgClose->isHidden());
  frame.SetShowPopout(true);
  frame.SetShowCloseBox(false);
  EXPECT_FALSE(frame.imgPopout->isHidden());
  EXPECT_TRUE(frame.imgClose->isHidden());

  frame.SetIsFloating(true);
  EXPECT_TRUE(header.isHidden());
  frame.SetIsFloating(false);
  EXPECT_FALSE(header.isHidden());
}

TEST(ViewFrame, ResizePutsTheCloseImageAtTheRightEdge) {
  QWidget host;
  new TAlignLayout(&host);
  auto* frame = new TViewFrame(&host);
  frame->SetShowCloseBox(true);
  for (const int width : {240, 333}) {
    SCOPED_TRACE(width);
    GrabWidget(host, width, 120, "view_frame_resized");
    EXPECT_EQ(frame->geometry(), QRect(0, 0, width, 120)) << "the frame fills its parent";
    EXPECT_EQ(frame->pnlHeader->width(), width);
    EXPECT_EQ(frame->imgPopout->x(), 0);
    EXPECT_EQ(frame->imgClose->x(), width - 17);
  }
}

TEST(ViewFrame, CloseImageFiresOnCloseBoxWithTheFrame) {
  QWidget host;
  new TAlignLayout(&host);
  host.resize(200, 100);
  auto* frame = new TViewFrame(&host);
  frame->SetShowCloseBox(true);
  std::vector<TViewFrame*> closed;
  frame->OnCloseBox = [&](TViewFrame& ASender) { closed.push_back(&ASender); };
  // The host is never shown, so the layout has to be run by hand to put the close image in place
  // before the click.
  host.layout()->activate();
  ClickThroughWindow(*frame->imgClose, {8, 8});
  EXPECT_EQ(closed, std::vector<TViewFrame*>{frame});
}

// The header of a 240 × 60 frame in each state, on one picture: normal, shelved (close image), miniature and faded.
TEST(ViewFrame, HeaderStatesRender) {
  QWidget sheet;
  sheet.setAutoFillBackground(true);
  QPalette palette = sheet.palette();
  palette.setColor(QPalette::Window, Qt::white);
  sheet.setPalette(palette);
  // Each holder is 240 by 40 and the tops are 45 apart, which leaves 5 white rows between frames
  // and ends the last at 175, the height grabbed below.
  const auto place = [&](int ATop) {
    auto* holder = new QWidget(&sheet);
    new TAlignLayout(holder);
    holder->setGeometry(0, ATop, 240, 40);
    auto* frame = new TViewFrame(holder);
    frame->pnlHeader->SetCaption("Ewes");
    return frame;
  };
  place(0);
  TViewFrame* shelved = place(45);
  shelved->SetShowPopout(false);
  shelved->SetShowCloseBox(true);
  TViewFrame* miniature = place(90);
  miniature->SetMiniature(true);
  miniature->SetShowCloseBox(true);
  TViewFrame* faded = place(135);
  faded->SetShowCloseBox(true);
  faded->SetFaded(true);
  const QImage image = GrabWidget(sheet, 240, 175, "view_frame_header_states");
  const QColor caption = ToQColor(clInactiveCaption);
  const QColor face = ToQColor(clBtnFace);
  EXPECT_EQ(PixelAt(image, 120, 1), caption) << "the header band";
  EXPECT_EQ(PixelAt(image, 120, 30), face) << "the frame below it";
  EXPECT_EQ(PixelAt(image, 120, 45 + 17), caption);
  EXPECT_EQ(PixelAt(image, 120, 45 + 19), face);
  EXPECT_EQ(PixelAt(image, 120, 90 + 13), caption) << "a miniature header is 14 high";
  EXPECT_EQ(PixelAt(image, 120, 90 + 15), face);
  // The pop-out picture draws at the left of the normal header, the close picture at the right of the shelved one.
  const auto drawnIn = [&](int ALeft, int ATop) {
    // Counts what differs from the plain caption colour in a box 17 wide and 15 high. The close
    // image's box starts at 223, which is 240 less 17, and 2 rows below the holder's top, where a
    // normal header places its images.
    int drawn = 0;
    for (int y = ATop; y < ATop + 15; ++y)
      for (int x = ALeft; x < ALeft + 17; ++x)
        if (PixelAt(image, x, y) != caption) ++drawn;
    return drawn;
  };
  EXPECT_GT(drawnIn(0, 2), 20);
  EXPECT_EQ(drawnIn(223, 2), 0);
  EXPECT_EQ(drawnIn(0, 47), 0);
  EXPECT_GT(drawnIn(223, 47), 20);
  EXPECT_EQ(drawnIn(0, 137), 0) << "faded";
  EXPECT_EQ(drawnIn(223, 137), 0) << "faded";
}

}  // namespace
