#include "platform/window/qt/qt_form_window.h"

#include <QEvent>
#include <QWidget>

namespace {

// The object name of the helper that keeps a placed frame's place until the window manager has framed the window.
const char* const kFramePlaceKeeper = "tovrelFramePlaceKeeper";

// Watches a window placed before it was framed and, the first time it is seen framed in the normal state, puts its
// frame where it was asked to go (FramePlaceToKeep); it goes when it has looked, when the window hides or when the
// window is placed again. A child of the window, so it never outlives it.
class TFramePlaceKeeper : public QObject {
public:
  TFramePlaceKeeper(QWidget& AWindow, QPoint AAsked) : QObject(&AWindow), FWindow(AWindow), FAsked(AAsked) {
    setObjectName(kFramePlaceKeeper);
    AWindow.installEventFilter(this);
  }

  bool eventFilter(QObject* AWatched, QEvent* AEvent) override {
    if (AWatched != &FWindow || FDone) return false;
    if (AEvent->type() == QEvent::Hide) {
      Finish();
    } else if (FWindow.windowState() == Qt::WindowNoState) {
      // The window learns of its frame on no event of its own, some time after it is mapped: each event looks.
      const QPoint client = FWindow.geometry().topLeft();
      const QPoint frame = FWindow.pos();
      if (client != frame) {
        Finish();
        if (const auto place = FramePlaceToKeep(FAsked, client, frame)) FWindow.move(*place);
      }
    }
    return false;
  }

private:
  void Finish() {
    FDone = true;
    FWindow.removeEventFilter(this);
    deleteLater();
  }

  QWidget& FWindow;
  QPoint FAsked;
  bool FDone = false;
};

void DropFramePlaceKeepers(QWidget& AWindow) {
  for (QObject* keeper : AWindow.findChildren<QObject*>(kFramePlaceKeeper, Qt::FindDirectChildrenOnly)) {
    AWindow.removeEventFilter(keeper);
    keeper->setObjectName(QString());
    keeper->deleteLater();
  }
}

}  // namespace

std::optional<QPoint> FramePlaceToKeep(QPoint AAsked, QPoint AClient, QPoint AFrame) {
  if (AClient == AAsked && AFrame != AAsked) return AAsked;
  return std::nullopt;
}

// The place is the window frame's top-left corner, where the title bar starts, so a restored or first-placed window
// shows its title bar inside the screen; the size is the client area's.
TWindowBounds TQtFormWindow::Bounds() const {
  const QRect normal = FWindow.isMaximized() ? FWindow.normalGeometry() : FWindow.geometry();
  const QPoint frame = FWindow.geometry().topLeft() - FWindow.pos();
  return {normal.left() - frame.x(), normal.top() - frame.y(), normal.width(), normal.height()};
}

void TQtFormWindow::SetBounds(const TWindowBounds& ABounds) {
  DropFramePlaceKeepers(FWindow);
  FWindow.resize(ABounds.Width, ABounds.Height);
  const QPoint asked(ABounds.Left, ABounds.Top);
  FWindow.move(asked);
  // Before its native window exists, Qt asks the window manager to put the frame at the place; once it is framed,
  // move() allows for the frame. In between, the client area went to the place: the frame is put right once known.
  const bool unframed = FWindow.isWindow() && FWindow.testAttribute(Qt::WA_WState_Created) &&
                        !FWindow.windowFlags().testFlag(Qt::FramelessWindowHint) &&
                        FWindow.pos() == FWindow.geometry().topLeft();
  if (unframed) new TFramePlaceKeeper(FWindow, asked);  // owned by the window
}

bool TQtFormWindow::Maximised() const { return FWindow.isMaximized(); }

void TQtFormWindow::SetMaximised(bool AMaximised) {
  if (AMaximised)
    FWindow.setWindowState(FWindow.windowState() | Qt::WindowMaximized);
  else
    FWindow.setWindowState(FWindow.windowState() & ~Qt::WindowMaximized);
}
