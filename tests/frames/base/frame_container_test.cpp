// The container frame: its tab buttons and their widths, the remembered tab, the refresh of every child and the
// colours of the chosen tab.
#include "frames/base/frame_container.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/app/tovrel_persist.h"
#include "controls/buttons/panel_button.h"
#include "controls/palette/tovrel_palette.h"
#include "frames/printing/print_windows.h"
#include "model/core/farm.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "platform/canvas/system_colors.h"
#include "support/fake_printer.h"
#include "support/fake_screen.h"
#include "support/farm_set_env.h"
#include "support/qt/pixel_count.h"
#include "support/qt/widget_grab.h"

#include "frames/base/demo_container_frame.h"

namespace {

// Each test builds its frames as locals, so they are destroyed before this fixture's destructor
// runs. Until then the palette and printer installed here stay valid for them.
class FrameContainerTest : public ::testing::Test {
protected:
  FrameContainerTest() {
    // The globals are given the addresses of members, so the destructor has to reset both before
    // those members go.
    SetGlobalPalette(&FPalette);
    SetPrinter(&FPrinter);
  }
  ~FrameContainerTest() override {
    // Comes first, while printer and palette are still installed, so nothing freed here meets a
    // null global.
    FreePrintWindows();
    SetPrinter(nullptr);
    SetGlobalPalette(nullptr);
  }

  // The child shown: the one parented to the display area; null when none is.
  static TFrameDisplay* Shown(const TFrameContainer& AContainer) {
    TFrameDisplay* shown = nullptr;
    for (int i = 0; i < AContainer.Count(); ++i)
      if (AContainer.GetFrame(i).parentWidget()) {
        // A non-fatal check: with two parented children the test fails, but the loop goes on and
        // the later one is returned.
        EXPECT_EQ(shown, nullptr) << "two children shown";
        EXPECT_EQ(AContainer.GetFrame(i).parentWidget(), AContainer.pnlDisplayBack);
        shown = &AContainer.GetFrame(i);
      }
    return shown;
  }
  static int Highlighted(const TFrameContainer& AContainer) {
    // Stays -1 when no button has the highlight colour. With several highlighted the last index
    // wins, without a failure.
    int highlighted = -1;
    for (int i = 0; i < AContainer.Count(); ++i)
      if (AContainer.GetButton(i).GetColor() == clHighlight) highlighted = i;
    return highlighted;
  }

  // Declared first and so destroyed last, after the palette, the printer and the screen.
  TFarmSetEnv FEnv;
  TTovrelPalette FPalette;
  TFakePrinter FPrinter;
  TFakeScreen FScreen{1920, 1080};
};

TEST_F(FrameContainerTest, TabsAreCaptionedAndShareTheWidthLeftOfTheCloseButton) {
  {
    TDemoContainerFrame demo;
    ASSERT_EQ(demo.Count(), 3);
    EXPECT_EQ(demo.GetButton(0).GetCaption(), "Feed Demand");
    EXPECT_EQ(demo.GetButton(2).GetCaption(), "Properties") << "an empty caption takes the child's page name";
    EXPECT_EQ(demo.GetButton(1).width(), 150);
    EXPECT_EQ(demo.GetButton(1).GetFont().Name, "Tahoma");
    EXPECT_EQ(demo.GetButton(1).GetFont().Size, 9);
    EXPECT_FALSE(demo.GetButton(1).GetBevelled());
    // The frame is never shown here, so isVisible would be false for every panel. isHidden tells
    // whether the panel itself was hidden.
    EXPECT_TRUE(demo.pnlHeader->isHidden());
    EXPECT_TRUE(demo.pnlToolBar1->isHidden());
    EXPECT_FALSE(demo.pnlToolBar2->isHidden());
    EXPECT_EQ(demo.pnlToolBar2->height(), 28);
  }
  // The close button takes 24 pixels of the width when shown. The rest is divided by the tabs,
  // rounded down and capped at 150: 700 − 24 = 676, a quarter is 169, so 150; 500 − 24 = 476, a
  // fifth is 95.2, so 95.
  const struct {
    const char* name;
    int tabs;
    int width;
    bool close;
    int tab;
  } kCases[] = {
      {"four in 700", 4, 700, true, 150},   // min(150, 676 div 4)
      {"four in 400", 4, 400, true, 94},    // 376 div 4
      {"five in 500", 5, 500, true, 95},    // 476 div 5
      {"four in 400 without the close button", 4, 400, false, 100},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TFrameContainer frame;
    for (int i = 0; i < c.tabs; ++i)
      frame.AddFrame(TDemoPropertyFrame::Class(), std::string("Tab ") + std::to_string(i));
    frame.SetShowCloseBox(c.close);
    frame.Refresh();
    EXPECT_EQ(frame.btnClose->isHidden(), !c.close);
    frame.resize(c.width, 300);
    // Called by hand because Qt holds back the resize event of a widget that is not visible.
    frame.FrameResize();
    for (int i = 0; i < c.tabs; ++i) EXPECT_EQ(frame.GetButton(i).width(), c.tab);
  }
  // With no tabs there is nothing to divide the width by; getting through FrameResize is the
  // check.
  TFrameContainer empty;
  empty.resize(300, 200);
  empty.FrameResize();
  EXPECT_EQ(empty.Count(), 0);
}

// The first container is gone before the second is built, so the index can reach the second only
// through the settings store.
TEST_F(FrameContainerTest, TheChosenTabIsRememberedUnderTheHelpPageKey) {
  {
    TDemoContainerFrame frame;
    frame.Refresh();
    EXPECT_EQ(frame.GetSelIndex(), 0) << "a fresh settings store opens on the first child";
    EXPECT_EQ(Shown(frame), &frame.GetFrame(0));
    frame.GetButton(2).Click();
    EXPECT_EQ(Shown(frame), &frame.GetFrame(2));
  }
  // The key is the container's help page, "demo", followed by "index".
  EXPECT_EQ(GetPersist().GetAsInt("demoindex"), 2);
  TDemoContainerFrame next;
  // Has to stay ahead of the refresh, or it would no longer show that the help page alone is
  // enough to load the index.
  EXPECT_EQ(next.GetHelpPage(), next.GetFrame(2).GetHelpPage()) << "asking for the help page reads the index";
  next.Refresh();
  EXPECT_EQ(Shown(next), &next.GetFrame(2));
  EXPECT_EQ(Highlighted(next), 2);
}

TEST_F(FrameContainerTest, AStoredIndexThatNamesNoChildShowsNoneUntilATabIsClicked) {
  // The children are 0 to 2, so 7 is past the end. It is neither clamped to the last child nor
  // reset to the first.
  GetPersist().SetAsInt("demoindex", 7);
  TDemoContainerFrame frame;
  frame.Refresh();
  EXPECT_EQ(Shown(frame), nullptr);
  EXPECT_EQ(Highlighted(frame), -1);
  EXPECT_EQ(frame.GetHelpPage(), "");
  std::vector<TFrameDisplay*> announced;
  frame.OnNewFrame = [&](TFrameDisplay& ASender) { announced.push_back(&ASender); };
  auto& properties = static_cast<TDemoPropertyFrame&>(frame.GetFrame(2));
  const int refreshes = properties.Refreshes;
  frame.GetButton(1).Click();
  EXPECT_EQ(Shown(frame), &frame.GetFrame(1));
  EXPECT_EQ(Highlighted(frame), 1);
  EXPECT_EQ(frame.GetHelpPage(), frame.GetFrame(1).GetHelpPage());
  // The handler is called once, and with the container itself, not the child that was opened.
  EXPECT_EQ(announced, (std::vector<TFrameDisplay*>{&frame}));
  EXPECT_GT(properties.Refreshes, refreshes) << "the click refreshed the container";
}

TEST_F(FrameContainerTest, EveryChildIsRefreshedWithTheContainersLockAndObject) {
  TFarm& farm = FEnv.Set().AddFarm();
  TDemoContainerFrame frame;
  auto& properties = static_cast<TDemoPropertyFrame&>(frame.GetFrame(2));
  frame.SetLocked(true);
  frame.SetSelObject(&farm);
  // Counted after the lock and the object are set, so a refresh caused by either setter is left
  // out of the exact + 1 below.
  const int refreshes = properties.Refreshes;
  frame.Refresh();
  EXPECT_EQ(properties.Refreshes, refreshes + 1) << "refreshed though not shown";
  for (int i = 0; i < frame.Count(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(frame.GetFrame(i).GetLocked());
    EXPECT_EQ(frame.GetFrame(i).GetSelObject(), &farm);
  }
  // The chosen tab in the highlight colours, the others in the menu panel's.
  const TColorPair& tabs = frame.Palette().MenuPanel();
  // No tab was clicked in this test, so the first child is the chosen one.
  EXPECT_EQ(frame.GetButton(0).GetColor(), clHighlight);
  EXPECT_EQ(frame.GetButton(0).GetFont().Color, clHighlightText);
  for (int i : {1, 2}) {
    EXPECT_EQ(frame.GetButton(i).GetColor(), tabs.Face());
    EXPECT_EQ(frame.GetButton(i).GetFont().Color, tabs.Text());
  }
  EXPECT_EQ(frame.pnlToolBar2->GetColor(), tabs.Face());
  EXPECT_EQ(frame.btnClose->GetColor(), tabs.Face());
}

TEST_F(FrameContainerTest, TheCloseButtonClosesTheView) {
  TDemoContainerFrame frame;
  int closed = 0;
  frame.OnCloseBox = [&](TViewFrame& ASender) {
    EXPECT_EQ(&ASender, &frame);
    ++closed;
  };
  frame.btnClose->Click();
  EXPECT_EQ(closed, 1);
}

TEST_F(FrameContainerTest, TheTabsAboveTheChildShown) {
  TFarm& farm = FEnv.Set().AddFarm();
  TDemoContainerFrame frame;
  frame.SetShowCloseBox(true);
  frame.SetSelObject(&farm);
  frame.GetButton(2).Click();
  const QImage grab = GrabWidget(frame, 600, 360, "frame_container_tabs");
  // Mapped after the grab, so the point fits the layout that was painted.
  const QPoint chosen = frame.GetButton(2).mapTo(&frame, QPoint(4, 4));
  EXPECT_EQ(PixelAt(grab, chosen.x(), chosen.y()), ToQColor(clHighlight));
  const QPoint other = frame.GetButton(0).mapTo(&frame, QPoint(4, 4));
  EXPECT_EQ(PixelAt(grab, other.x(), other.y()), ToQColor(FPalette.MenuPanel().Face()));
  // The property page's sheet below the tabs.
  auto& page = static_cast<TDemoPropertyFrame&>(frame.GetFrame(2));
  // mapTo needs the frame to be an ancestor of the sheet, which holds only once the click on tab 2
  // has parented the page to the display area.
  const QPoint sheet = page.PanelBack->mapTo(&frame, QPoint(20, 0));
  // The tool bar is 28 high, so the sheet's top row, where the black pixel is expected, must lie
  // at 28 or lower down.
  EXPECT_GE(sheet.y(), 28);
  EXPECT_EQ(PixelAt(grab, sheet.x(), sheet.y()), kBlack);
}

}  // namespace
