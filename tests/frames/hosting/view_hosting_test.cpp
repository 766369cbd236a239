/*
 * Moves views out of the main view into floating windows and shelf panels, and checks how the two
 * registries create, arrange, refresh, close and free them. The fixture installs both registries
 * globally and builds a host window with a shelf, while recording frames keep a list of the calls
 * that reach them, so tests can check which calls came and in what order. Closing a window or
 * panel only schedules its deletion, so tests run the deferred deletions before expecting a
 * pointer to be null, whereas Clear frees at once. The last test needs no registry: it draws a
 * lone splitter and compares its pixels.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QPointer>

#include <memory>
#include <string>
#include <vector>

#include "common/app/undo_log.h"
#include "controls/base/align_layout.h"
#include "controls/base/custom_panel.h"
#include "frames/base/header_image.h"
#include "frames/hosting/form_registry.h"
#include "frames/hosting/panel_registry.h"
#include "frames/hosting/splitter.h"
#include "frames/hosting/view_form.h"
#include "frames/hosting/view_panel.h"
#include "frames/printing/print_info.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "support/farm_set_env.h"
#include "support/fake_screen.h"
#include "support/qt/widget_grab.h"
#include "support/recording_view_frame.h"
#include "support/test_tree.h"

namespace {

using TCalls = std::vector<std::string>;

// The cast to a reference throws std::bad_cast for a frame of another class, so a registry that
// built the wrong kind fails the test at once. The pointer itself must not be null.
TRecordingViewFrame& Recording(TViewFrame* AFrame) { return dynamic_cast<TRecordingViewFrame&>(*AFrame); }

// Qt carries out deleteLater from an event loop, and none runs here, so the posted deletions are
// delivered by hand. The null receiver means every object of this thread.
void FreeDeferred() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// A left click delivered straight to the widget, with no event processing after it.
void Click(QWidget& AWidget) {
  for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    // The buttons argument is the state after the event: left is held during the press and nothing
    // is held at the release, though both events name the left button as their cause.
    QMouseEvent event(type, QPointF(8, 8), QPointF(AWidget.mapToGlobal(QPoint(8, 8))), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&AWidget, &event);
  }
}

// Both registries installed for the test, the shelf in a 120 × 301 right-hand panel of a host window with a splitter
// beside it, on a 1000 × 800 screen, with the set of open farms' environment (undo log).
class ViewHosting : public ::testing::Test {
protected:
  ViewHosting() {
    SetFormRegistry(&Forms);
    SetPanelRegistry(&Panels);
    // A layout built with the widget as its parent becomes that widget's layout, which the
    // Host.layout() call below depends on.
    new TAlignLayout(&Host);
    Host.resize(400, 301);
    Shelf = new TCustomPanel(&Host);
    Shelf->SetAlign(alRight);
    // The shelf tests expect panels to start at (0, 0) and span the full 120 pixels, so no bevel
    // may take an edge.
    Shelf->SetBevelOuter(bvNone);
    Shelf->resize(120, 301);
    ShelfSplitter = new TSplitter(&Host);
    dynamic_cast<TAlignLayout*>(Host.layout())->addWidget(ShelfSplitter);
    ShelfSplitter->SetAlign(alRight);
    Panels.SetParentPanel(Shelf);
    Panels.SetParentSplitter(ShelfSplitter);
  }
  // Clear frees what is still registered and FreeDeferred what was closed but still waits for
  // deletion. Both run while Host and the installed registries still exist, because the members
  // are destroyed only after this body.
  ~ViewHosting() override {
    Forms.Clear();
    Panels.Clear();
    FreeDeferred();
    SetPanelRegistry(nullptr);
    SetFormRegistry(nullptr);
  }

  TFarmSetEnv Env;
  TFakeScreen Screen{1000, 800};
  TFormRegistry Forms;
  TPanelRegistry Panels;
  QWidget Host;
  // Host owns the shelf and its splitter as their Qt parent, so neither is deleted here.
  TCustomPanel* Shelf;
  TSplitter* ShelfSplitter;
  TTestObject Root{nullptr};
};

TEST_F(ViewHosting, PopoutOpensAFloatingWindowWithTheSameView) {
  TTestObject* ewes = Root.Add<TTestObject>("Ewes");
  for (const bool overrideOn : {false, true}) {
    SCOPED_TRACE(overrideOn);
    TRecordingViewFrame frame;
    // The doubled ampersand is expected to reach the window title unchanged.
    frame.Caption = overrideOn ? "Profit && Loss" : "Ewes";
    frame.SetSelUnit(2);
    frame.SetSelObject(ewes);
    if (overrideOn) frame.ToggleUnitOverride();
    // Setting the unit and the object records calls too; clearing them leaves only what the popout
    // causes.
    frame.Calls.clear();
    // The window of the first pass stays registered during the second, so the new one is found at
    // index 0 and then at index 1.
    const int before = Forms.Count();
    frame.PopoutMouseUp(false);
    ASSERT_EQ(Forms.Count(), before + 1);
    TViewForm& form = *Forms.GetForm(before);
    TRecordingViewFrame& popped = Recording(form.Frame());
    EXPECT_EQ(frame.Calls, TCalls{"TidyUp"}) << "the old frame is tidied up once and left as it is";
    EXPECT_EQ(frame.GetSelObject(), ewes);
    EXPECT_EQ(frame.GetUnitOverride(), overrideOn);
    EXPECT_EQ(popped.GetSelObject(), ewes);
    // With the override on, the new window's view has unit -1 instead of the frame's own 2.
    EXPECT_EQ(popped.GetSelUnit(), overrideOn ? -1 : 2);
    EXPECT_TRUE(popped.GetIsFloating());
    EXPECT_TRUE(popped.pnlHeader->isHidden());
    EXPECT_EQ(form.windowTitle().toStdString(), frame.Caption);
    EXPECT_EQ(form.size(), QSize(500, 500));
    // On the 1000 × 800 screen a 500 × 500 window is centred at ((1000 - 500) / 2, (800 - 500) /
    // 2) = (250, 150).
    EXPECT_EQ(form.pos(), QPoint(250, 150)) << "centred on the screen of the program's window";
    EXPECT_TRUE(form.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(popped.parentWidget()->geometry(), QRect(0, 0, 500, 500)) << "the panel fills the window";
  }
}

// With the main window on a second monitor (right of the primary, its task bar 40 pixels at the top), a view popped
// out opens centred on that monitor's work area, not on the primary screen where it would sit behind nothing.
TEST_F(ViewHosting, PopoutOpensOnTheMonitorOfTheProgramsWindow) {
  Screen.SetWorkArea({1000, 40, 1280, 760});
  TRecordingViewFrame frame;
  frame.SetSelObject(Root.Add<TTestObject>("Ewes"));
  const int before = Forms.Count();
  frame.PopoutMouseUp(false);
  ASSERT_EQ(Forms.Count(), before + 1);
  const TViewForm& form = *Forms.GetForm(before);
  EXPECT_EQ(form.size(), QSize(500, 500));
  // This comes to (1390, 170); the centre of the primary screen would be (250, 150).
  EXPECT_EQ(form.pos(), QPoint(1000 + (1280 - 500) / 2, 40 + (760 - 500) / 2));
}

TEST_F(ViewHosting, CtrlPopoutPutsTheViewOnTheShelf) {
  TTestObject* ewes = Root.Add<TTestObject>("Ewes");
  TRecordingViewFrame frame;
  frame.SetSelUnit(1);
  frame.SetSelObject(ewes);
  frame.Calls.clear();
  // True stands for Ctrl being held, which sends the view to the shelf instead of a window.
  frame.PopoutMouseUp(true);
  ASSERT_EQ(Panels.Count(), 1);
  EXPECT_EQ(Forms.Count(), 0);
  TRecordingViewFrame& shelved = Recording(Panels.GetPanel(0)->Frame());
  EXPECT_EQ(frame.Calls, TCalls{"TidyUp"});
  EXPECT_EQ(shelved.Calls, (TCalls{"Refresh", "TidyUp", "Refresh", "RefreshTitle"})) << "object, then unit, then title";
  EXPECT_EQ(shelved.GetSelObject(), ewes);
  EXPECT_EQ(shelved.GetSelUnit(), 1);
  EXPECT_TRUE(shelved.GetIsShelved());
  EXPECT_TRUE(shelved.imgPopout->isHidden());
  EXPECT_FALSE(shelved.imgClose->isHidden());
  EXPECT_FALSE(Shelf->isHidden());

  // Without a shelf the Ctrl popout does nothing: the earlier panel keeps the count at 1, and no
  // floating window opens in its place.
  Panels.SetParentPanel(nullptr);
  frame.PopoutMouseUp(true);
  EXPECT_EQ(Panels.Count(), 1) << "no shelf, no panel";
  EXPECT_EQ(Panels.AddPanel(TRecordingViewFrame::Class()), nullptr);
  EXPECT_EQ(Forms.Count(), 0);
}

TEST_F(ViewHosting, ShelfStacksThreePanelsWithTheirSplitters) {
  std::vector<TViewPanel*> panels;
  for (const char* caption : {"Feed Budget", "Cash Flow", "Stock Rec"}) {
    panels.push_back(Panels.AddPanel(TRecordingViewFrame::Class()));
    panels.back()->Frame()->pnlHeader->SetCaption(caption);
  }
  EXPECT_EQ(panels[0]->Splitter().parentWidget(), nullptr) << "the first panel's splitter has no parent";
  // Arrange works with 301 / 3 = 100 pixels a panel and leaves out the splitters, giving 100 and
  // 200. The layout then adds 4 pixels for each splitter above, so the second one ends at 204.
  EXPECT_EQ(panels[1]->Splitter().y(), 100) << "as Arrange places it, before the layout stacks it";
  EXPECT_EQ(panels[2]->Splitter().y(), 200);
  // The grab shows the host and lays it out, so the rectangles and visibility below hold only
  // after it.
  const QImage image = GrabWidget(Host, 400, 301, "view_shelf_three_panels");
  // From top to bottom: 100 + 4 + 100 + 4 = 208, and the last panel, aligned to the client area,
  // takes the remaining 301 - 208 = 93 pixels.
  const struct {
    QWidget* Widget;
    QRect Want;
    TAlign Align;
  } kPlaces[] = {
      {panels[0], QRect(0, 0, 120, 100), alTop},
      {&panels[1]->Splitter(), QRect(0, 100, 120, 4), alTop},
      {panels[1], QRect(0, 104, 120, 100), alTop},
      {&panels[2]->Splitter(), QRect(0, 204, 120, 4), alTop},
      {panels[2], QRect(0, 208, 120, 93), alClient},
  };
  for (size_t i = 0; i < std::size(kPlaces); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(kPlaces[i].Widget->geometry(), kPlaces[i].Want);
    EXPECT_EQ(TAlignLayout::AlignOf(*kPlaces[i].Widget), kPlaces[i].Align);
    EXPECT_TRUE(kPlaces[i].Widget->isVisible());
  }
  // The picture is of the whole host, so the shelf's left edge is added to x. Rows 102 and 206 lie
  // inside the splitters at 100 to 103 and 204 to 207.
  const int shelfLeft = Shelf->x();
  EXPECT_EQ(PixelAt(image, shelfLeft + 60, 102), QColor(Qt::white)) << "a splitter";
  EXPECT_EQ(PixelAt(image, shelfLeft + 60, 206), QColor(Qt::white));
}

TEST_F(ViewHosting, ClosingTheLastPanelHidesTheShelfAfterTheClick) {
  TViewPanel* panel = Panels.AddPanel(TRecordingViewFrame::Class());
  panel->show();
  GrabWidget(Host, 400, 301, "view_shelf_one_panel");
  // A QPointer becomes null when its widget is destroyed, so it can be tested after the panel has
  // gone.
  QPointer<TViewPanel> alive(panel);
  Click(*panel->Frame()->imgClose);
  EXPECT_EQ(Panels.Count(), 0);
  EXPECT_TRUE(Shelf->isHidden());
  EXPECT_TRUE(ShelfSplitter->isHidden());
  // The close comes from the handler of a button inside the panel; deleting the panel there would
  // destroy the widget whose event is still being delivered.
  ASSERT_FALSE(alive.isNull()) << "freed only after the click has returned";
  FreeDeferred();
  EXPECT_TRUE(alive.isNull());
}

TEST_F(ViewHosting, ClosingAMiddlePanelRearrangesTheShelf) {
  std::vector<TViewPanel*> panels;
  for (int i = 0; i < 3; ++i) panels.push_back(Panels.AddPanel(TRecordingViewFrame::Class()));
  // The first panel has no splitter on the shelf, so closing it makes the next panel take over
  // that place and give up its own splitter.
  Panels.ClosePanel(*panels[0]->Frame());
  FreeDeferred();
  ASSERT_EQ(Panels.Count(), 2);
  EXPECT_EQ(panels[1]->Splitter().parentWidget(), nullptr) << "the new first panel's splitter leaves the shelf";
  GrabWidget(Host, 400, 301, "view_shelf_after_close");
  // Two panels share 301 / 2 = 150 pixels each; after the 4-pixel splitter the last one gets 301 -
  // 154 = 147.
  EXPECT_EQ(panels[1]->geometry(), QRect(0, 0, 120, 150));
  EXPECT_EQ(panels[2]->Splitter().geometry(), QRect(0, 150, 120, 4));
  EXPECT_EQ(panels[2]->geometry(), QRect(0, 154, 120, 147));
  TRecordingViewFrame stranger;
  Panels.ClosePanel(stranger);
  EXPECT_EQ(Panels.Count(), 2) << "a frame of no panel closes nothing";
}

TEST_F(ViewHosting, FloatingWindowActivationLogsAndReadiesTheQueue) {
  TViewForm& form = *Forms.AddForm(TRecordingViewFrame::Class());
  form.setWindowTitle("Gross Margin for Ewes");
  TUndoLog& log = Env.UndoLog();
  const int entries = log.GetCount();
  // Ready is set to false before each event, so only the event's handler can have made it true.
  printing::GetPrintInfo().Ready = false;
  QEvent activate(QEvent::WindowActivate);
  QApplication::sendEvent(&form, &activate);
  EXPECT_TRUE(printing::GetPrintInfo().Ready);
  ASSERT_EQ(log.GetCount(), entries + 1);
  // Items count from 0, so the old count is the index of the newly added entry.
  const TUndoLogItem& item = *log.GetItem(entries);
  EXPECT_EQ(item.GetAction(), "Edit") << "an empty action";
  EXPECT_EQ(item.Element(), "Gross Margin for Ewes");
  EXPECT_EQ(item.Operand(), "");
  printing::GetPrintInfo().Ready = false;
  QEvent deactivate(QEvent::WindowDeactivate);
  QApplication::sendEvent(&form, &deactivate);
  EXPECT_TRUE(printing::GetPrintInfo().Ready);
  // Deactivation readies the queue as well but adds no log entry.
  EXPECT_EQ(log.GetCount(), entries + 1);
}

TEST_F(ViewHosting, ClosingAWindowTidiesItsFrameUpOnce) {
  TViewForm* form = Forms.AddForm(TRecordingViewFrame::Class());
  TRecordingViewFrame& frame = Recording(form->Frame());
  form->show();
  QPointer<TViewForm> alive(form);
  form->close();
  // The frame can still be read because closing only schedules the deletion; after FreeDeferred
  // this reference is dangling.
  EXPECT_EQ(frame.Calls, TCalls{"TidyUp"});
  EXPECT_EQ(Forms.Count(), 0);
  ASSERT_FALSE(alive.isNull());
  FreeDeferred();
  EXPECT_TRUE(alive.isNull());
}

TEST_F(ViewHosting, ViewsOfAnEnterpriseAndItsMobsCloseAndNoOthers) {
  TTestObject* sheep = Root.Add<TTestObject>("Sheep");
  TTestObject* ewes = sheep->Add<TTestObject>("Ewes");
  TTestObject* hoggets = sheep->Add<TTestObject>("Hoggets");
  TTestObject* beef = Root.Add<TTestObject>("Beef");
  TTestObject* steers = beef->Add<TTestObject>("Steers");
  // Views of Sheep and its two mobs alternate with views that must stay, including one of no
  // object, so removal has to work at the start and in the middle of the lists.
  const std::vector<TUndoObject*> shown{ewes, beef, sheep, nullptr, hoggets, steers};
  std::vector<QPointer<TViewForm>> forms;
  std::vector<QPointer<TViewPanel>> panels;
  for (TUndoObject* object : shown) {
    forms.emplace_back(Forms.AddForm(TRecordingViewFrame::Class()));
    forms.back()->Frame()->SetSelObject(object);
    panels.emplace_back(Panels.AddPanel(TRecordingViewFrame::Class()));
    panels.back()->Frame()->SetSelObject(object);
  }
  Forms.CloseFormsFor(sheep);
  Panels.ClosePanelsFor(sheep);
  FreeDeferred();
  const std::vector<bool> kept{false, true, false, true, false, true};
  ASSERT_EQ(Forms.Count(), 3);
  ASSERT_EQ(Panels.Count(), 3);
  for (size_t i = 0; i < shown.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(!forms[i].isNull(), kept[i]);
    EXPECT_EQ(!panels[i].isNull(), kept[i]);
  }
  // The survivors keep their order: places 1, 3 and 5 become 0, 1 and 2.
  EXPECT_EQ(Forms.GetForm(0), forms[1].data());
  EXPECT_EQ(Forms.GetForm(2), forms[5].data());
  EXPECT_EQ(Panels.GetPanel(1), panels[3].data());
}

TEST_F(ViewHosting, ClearFreesWithoutTidyUpAndRefreshReachesEveryFrame) {
  std::vector<TRecordingViewFrame*> frames;
  for (int i = 0; i < 2; ++i) {
    frames.push_back(&Recording(Forms.AddForm(TRecordingViewFrame::Class())->Frame()));
    frames.push_back(&Recording(Panels.AddPanel(TRecordingViewFrame::Class())->Frame()));
  }
  Forms.Refresh();
  Panels.Refresh();
  for (TRecordingViewFrame* frame : frames) EXPECT_EQ(frame->Calls, TCalls{"Refresh"});
  std::vector<QPointer<QWidget>> alive(frames.begin(), frames.end());
  TCalls log;
  // Clear destroys the frames along with their own Calls, so a log outside them is needed to see
  // what they did while being freed.
  for (TRecordingViewFrame* frame : frames) frame->Log = &log;
  Forms.Clear();
  Panels.Clear();
  EXPECT_EQ(Forms.Count(), 0);
  EXPECT_EQ(Panels.Count(), 0);
  // No deferred deletion has been run since Clear, so a null pointer here proves immediate
  // freeing.
  for (const auto& frame : alive) EXPECT_TRUE(frame.isNull()) << "freed at once";
  EXPECT_EQ(log, TCalls{}) << "without TidyUp";
}

// A splitter is 4 pixels thick plus one for each line switched on: 4 with none, 5 with one, 6 with
// both.
TEST(Splitter, ThicknessAndEdgeLinesFollowTheFlags) {
  const QColor white(255, 255, 255);
  const QColor grey(204, 204, 204);
  const struct {
    const char* Name;
    TAlign Align;
    bool Frame1, Frame2;
    QSize Want;
  } kCases[] = {
      {"splitter_top_plain", alTop, false, false, QSize(40, 4)},
      {"splitter_top_framed", alTop, true, true, QSize(40, 6)},
      {"splitter_left_frame1", alLeft, true, false, QSize(5, 30)},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Name);
    QWidget parent;
    new TAlignLayout(&parent);
    auto* splitter = new TSplitter(&parent);
    dynamic_cast<TAlignLayout*>(parent.layout())->addWidget(splitter);
    splitter->SetAlign(c.Align);
    splitter->SetFrame1(c.Frame1);
    splitter->SetFrame2(c.Frame2);
    // The layout stretches the splitter along its edge, to the parent's width at the top and to
    // its height at the left, so only the thickness comes from the splitter itself.
    GrabWidget(parent, c.Align == alTop ? 40 : 60, c.Align == alTop ? 20 : 30, c.Name);
    ASSERT_EQ(splitter->size(), c.Want);
    const QImage image = GrabWidget(*splitter, c.Want.width(), c.Want.height(), c.Name);
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        // Frame1 is the top or left edge and Frame2 the bottom or right one; all other pixels must
        // be white.
        const bool line = c.Align == alTop ? (c.Frame1 && y == 0) || (c.Frame2 && y == image.height() - 1)
                                           : (c.Frame1 && x == 0) || (c.Frame2 && x == image.width() - 1);
        ASSERT_EQ(PixelAt(image, x, y), line ? grey : white) << x << ", " << y;
      }
  }
}

}  // namespace
