// The popup panel: shown without activation, closed by an outside press (which is consumed), by focus moving away
// and by the application's deactivation; OnHide only for an open popup; one active popup.
#include "controls/popup/ce_popup_panel.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <QWindow>

#include "support/fake_screen.h"

namespace {

// A widget that counts the presses that reach it.
class TPressCounter : public QWidget {
public:
  using QWidget::QWidget;
  int Presses = 0;

protected:
  void mousePressEvent(QMouseEvent*) override { ++Presses; }
  // Qt sends the second of two quick presses as a double-click event, so that one has to be
  // counted too.
  void mouseDoubleClickEvent(QMouseEvent*) override { ++Presses; }
};

// Gives each test an active window with a press counter and a focused edit, and a popup with a
// press counter inside. Hides adds up the OnHide calls of Popup over the whole test, so a test
// with several rounds sets it back itself.
class PopupPanelTest : public ::testing::Test {
protected:
  void SetUp() override {
    Window.resize(300, 200);
    Other = new TPressCounter(&Window);
    Other->setGeometry(0, 0, 100, 100);
    Edit = new QLineEdit(&Window);
    Edit->setGeometry(0, 120, 200, 22);
    Window.show();
    Window.activateWindow();
    // The checks on activation and focus mean something only once the window is active. A failure
    // here keeps the test body from running.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window));
    Edit->setFocus();
    // Made before the first Show, so the child becomes visible together with the popup.
    Inner = new TPressCounter(&Popup);
    Inner->setGeometry(5, 5, 50, 50);
    Popup.OnHide = [this](TcePopupPanel&) { ++Hides; };
    Popup.SetLeft(400);
    Popup.SetTop(300);
  }
  // Hides is declared after Popup and so ends its life first. Hiding here lets OnHide run while
  // the counter still exists.
  void TearDown() override { Popup.Hide(); }

  TFakeScreen Screen{1920, 1080};
  QWidget Window;
  TPressCounter* Other = nullptr;  // owned by the window
  QLineEdit* Edit = nullptr;       // owned by the window
  TcePopupPanel Popup;
  TPressCounter* Inner = nullptr;  // owned by the popup
  int Hides = 0;
};

TEST_F(PopupPanelTest, ShowsWithoutTakingTheActivation) {
  Popup.Show();
  // Lets pending activation and focus events arrive, so the checks see the settled state.
  QApplication::processEvents();
  EXPECT_TRUE(Popup.isVisible());
  EXPECT_EQ(Popup.pos(), QPoint(400, 300));
  EXPECT_EQ(QApplication::activeWindow(), &Window);
  EXPECT_TRUE(Edit->hasFocus());
  EXPECT_EQ(TcePopupPanel::ActivePopup(), &Popup);
  EXPECT_TRUE(TcePopupPanel::FilterInstalled());
}

TEST_F(PopupPanelTest, OutsidePressHidesAndIsConsumed) {
  struct TCase {
    const char* name;
    QEvent::Type type;
  } const kCases[] = {
      {"press", QEvent::MouseButtonPress},
      {"double-click", QEvent::MouseButtonDblClick},
      {"frame press", QEvent::NonClientAreaMouseButtonPress},
  };
  for (const TCase& c : kCases) {
    SCOPED_TRACE(c.name);
    Hides = 0;
    Other->Presses = 0;
    Popup.Show();
    // The event goes straight to Other, with a local point and the screen point that matches it.
    // It fails to arrive only if the application's event filter takes it first.
    QMouseEvent press(c.type, QPointF(10, 10), Other->mapToGlobal(QPointF(10, 10)), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(Other, &press);
    EXPECT_FALSE(Popup.isVisible());
    EXPECT_EQ(Hides, 1);
    EXPECT_EQ(Other->Presses, 0);
    EXPECT_FALSE(TcePopupPanel::FilterInstalled());
  }
  // With the popup gone, presses reach their target again.
  QTest::mousePress(Other, Qt::LeftButton, {}, QPoint(10, 10));
  // The last round left this count at 0, so the 1 comes from this press alone. Hides stays at 1
  // because no popup was open to be closed.
  EXPECT_EQ(Other->Presses, 1);
  EXPECT_EQ(Hides, 1);
}

TEST_F(PopupPanelTest, PressOnItsOwnChildReachesTheChild) {
  Popup.Show();
  // The point is in the child's coordinates. The press must count as inside the popup even though
  // its target is another widget.
  QTest::mousePress(Inner, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(Inner->Presses, 1);
  EXPECT_TRUE(Popup.isVisible());
  EXPECT_EQ(Hides, 0);
}

TEST_F(PopupPanelTest, HideOfAPopupNeverShownOnlyHides) {
  Popup.Hide();
  EXPECT_EQ(Hides, 0);
  TcePopupPanel open;
  open.Show();
  // Another popup is open now. Hiding this unopened one must not disturb the filter, which all
  // popups share.
  Popup.Hide();
  EXPECT_EQ(Hides, 0);
  EXPECT_TRUE(TcePopupPanel::FilterInstalled()) << "the open popup keeps its filter";
  open.Hide();
  EXPECT_FALSE(TcePopupPanel::FilterInstalled());
}

TEST_F(PopupPanelTest, SecondPopupBecomesTheActiveOne) {
  Popup.Show();
  TcePopupPanel second;
  int secondHides = 0;
  second.OnHide = [&](TcePopupPanel&) { ++secondHides; };
  second.Show();
  EXPECT_EQ(TcePopupPanel::ActivePopup(), &second);
  // The press closes the popup that is active, here the second one, which reports it through its
  // own OnHide.
  QTest::mousePress(Other, Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_FALSE(second.isVisible());
  EXPECT_EQ(secondHides, 1);
  EXPECT_EQ(Other->Presses, 0);
}

TEST_F(PopupPanelTest, DeactivationHidesAndActivationLeavesItHidden) {
  Popup.Show();
  // Emitting the application's signal by hand hands the popup the state change without really
  // taking the activation from the window.
  emit qApp->applicationStateChanged(Qt::ApplicationInactive);
  EXPECT_FALSE(Popup.isVisible());
  EXPECT_EQ(Hides, 1);
  EXPECT_FALSE(TcePopupPanel::FilterInstalled());
  emit qApp->applicationStateChanged(Qt::ApplicationActive);
  EXPECT_FALSE(Popup.isVisible());
  EXPECT_EQ(Hides, 1);
}

TEST_F(PopupPanelTest, FocusMovingElsewhereHides) {
  auto* second = new QLineEdit(&Window);
  second->setGeometry(0, 150, 200, 22);
  second->show();
  Popup.Show();
  // Focus leaves Edit for another field of the same window, so neither a press nor a deactivation
  // can be what closes the popup.
  second->setFocus();
  QApplication::processEvents();
  EXPECT_FALSE(Popup.isVisible());
  EXPECT_EQ(Hides, 1);
}

TEST_F(PopupPanelTest, APopupOpenedOverAModalDialogTakesTheMouse) {
  QDialog dialog(&Window);
  // An application-modal dialog blocks input to windows that do not belong to it, so the popup has
  // to be tied to the dialog to receive clicks.
  dialog.setWindowModality(Qt::ApplicationModal);
  dialog.resize(200, 100);
  dialog.show();
  ASSERT_EQ(QApplication::activeModalWidget(), &dialog);
  Popup.Show();
  QApplication::processEvents();
  // The handle is null until the native window has been created, and the lines below use it.
  ASSERT_NE(Popup.windowHandle(), nullptr);
  EXPECT_EQ(Popup.windowHandle()->transientParent(), dialog.windowHandle());
  // Through the window system, as a user's click comes: the dialog does not block it.
  QTest::mouseClick(Popup.windowHandle(), Qt::LeftButton, {}, QPoint(10, 10));
  // Inner covers (5, 5) to (54, 54) of the popup, so the click at (10, 10) lands on it.
  EXPECT_EQ(Inner->Presses, 1);
  // Closed so that the next Show chooses its owner window afresh; the tie to the dialog must not
  // last beyond it.
  Popup.Hide();
  dialog.hide();
  // Opened again with no dialog, it belongs to no window.
  Popup.Show();
  EXPECT_EQ(Popup.windowHandle()->transientParent(), nullptr);
}

}  // namespace
