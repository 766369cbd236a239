#include <gtest/gtest.h>

#include <memory>

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>
#include <QWidget>

#include "platform/error_display/qt/qt_error_display.h"
#include "platform/window/qt/qt_form_window.h"
#include "platform/window/qt/qt_screen.h"
#include "support/fake_screen.h"

TEST(QtScreen, AnswersTheOffscreenScreen) {
  const TQtScreen screen;
  const QRect geometry = QGuiApplication::primaryScreen()->geometry();
  EXPECT_EQ(screen.PrimaryWidth(), geometry.width());
  EXPECT_EQ(screen.PrimaryHeight(), geometry.height());
  EXPECT_GE(screen.VirtualScreen().Width, screen.PrimaryWidth());
  const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_EQ(screen.WorkArea(), (TWindowBounds{work.left(), work.top(), work.width(), work.height()}));
  EXPECT_GT(screen.ScrollBarWidth(), 0);
  EXPECT_EQ(screen.DoubleClickInterval(), QApplication::doubleClickInterval());
  const TFakeScreen fake(1920, 1080);
  EXPECT_EQ(fake.ScrollBarWidth(), 16);
  EXPECT_EQ(fake.DoubleClickInterval(), 500);
}

TEST(QtFormWindow, BoundsAndMaximisedState) {
  QWidget window;
  TQtFormWindow form(window);
  form.SetBounds({100, 50, 640, 480});
  window.show();
  EXPECT_EQ(form.Bounds(), (TWindowBounds{100, 50, 640, 480}));
  // The place is the frame's, where its title bar starts; the size the client area's.
  EXPECT_EQ(window.pos(), QPoint(100, 50));
  EXPECT_EQ(window.size(), QSize(640, 480));
  form.SetMaximised(true);
  EXPECT_TRUE(form.Maximised());
  form.SetMaximised(false);
  EXPECT_FALSE(form.Maximised());
}

namespace {

// A window that takes its place as it shows, as the main window and some dialogs do, when its native window exists.
class TPlacedOnShow : public QWidget {
public:
  explicit TPlacedOnShow(const TWindowBounds& ABounds) : FBounds(ABounds) {}

protected:
  void showEvent(QShowEvent* AEvent) override {
    QWidget::showEvent(AEvent);
    TQtFormWindow form(*this);
    form.SetBounds(FBounds);
  }

private:
  TWindowBounds FBounds;
};

// Lets a window manager, when there is one (the test run on a display), frame the window and act on the moves it is
// asked for, until the window's frame stands at APlace or a second has gone.
void AwaitFrameAt(const QWidget& AWindow, QPoint APlace) {
  QElapsedTimer waited;
  waited.start();
  do
    QApplication::processEvents(QEventLoop::AllEvents, 20);
  while (AWindow.pos() != APlace && waited.elapsed() < 1000);
}

}  // namespace

TEST(QtFormWindow, StoredBoundsRestoreUnmovedStartAfterStart) {
  const TWindowBounds first{140, 112, 640, 480};
  enum TPlacing { plBeforeShow, plOnShow, plShownAgain };
  const struct {
    const char* Name;
    TPlacing Placing;
  } kCases[] = {{"placed before it shows", plBeforeShow},
                {"placed as it shows", plOnShow},
                {"placed again when shown again, as a kept dialog is", plShownAgain}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Name);
    TWindowBounds stored = first;
    std::unique_ptr<QWidget> kept;
    for (int start = 1; start <= 4; ++start) {
      SCOPED_TRACE(start);
      std::unique_ptr<QWidget> made;
      QWidget* window = nullptr;
      if (c.Placing == plOnShow) {
        made = std::make_unique<TPlacedOnShow>(stored);
        window = made.get();
      } else {
        if (c.Placing == plBeforeShow || !kept) {
          made = std::make_unique<QWidget>();
          window = made.get();
        } else {
          window = kept.get();
        }
        TQtFormWindow(*window).SetBounds(stored);
      }
      window->show();
      AwaitFrameAt(*window, QPoint(140, 112));
      stored = TQtFormWindow(*window).Bounds();
      EXPECT_EQ(stored, first);
      EXPECT_EQ(window->pos(), QPoint(140, 112));
      window->hide();
      if (c.Placing == plShownAgain && made) kept = std::move(made);
    }
  }
}

// A window manager that frames a window only once it maps it, with a title bar of 22 and borders of 1 pixel. Some
// put the frame at the place asked for; others keep the client area where Qt put it (at the place, when the native
// window already existed) and put the frame a title bar above: the stored place would climb a title bar a start.
TEST(QtFormWindow, FramePlaceKeptWhenTheFrameComesAroundTheClient) {
  const QPoint margin(1, 22);
  for (const bool framesAroundClient : {false, true}) {
    SCOPED_TRACE(framesAroundClient ? "frames around the client" : "places the frame");
    QPoint stored(140, 112);
    for (int start = 1; start <= 4; ++start) {
      SCOPED_TRACE(start);
      QPoint client = framesAroundClient ? stored : stored + margin;
      QPoint frame = client - margin;
      if (const auto place = FramePlaceToKeep(stored, client, frame)) {
        frame = *place;
        client = frame + margin;
      }
      EXPECT_EQ(frame, QPoint(140, 112));
      stored = frame;
    }
  }
  // A window moved before it was seen framed stays where it was moved to.
  EXPECT_EQ(FramePlaceToKeep({140, 112}, {300, 200}, {299, 178}), std::nullopt);
}

TEST(QtErrorDisplay, ShowsAnErrorBox) {
  TQtErrorDisplay display;
  QString shown;
  auto* timer = new QTimer;
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, [&shown, timer] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      timer->stop();
      timer->deleteLater();
      shown = box->text();
      box->close();
    }
  });
  timer->start();
  display.ShowError("The farm file is damaged.");
  EXPECT_EQ(shown.toStdString(), "The farm file is damaged.");
}
