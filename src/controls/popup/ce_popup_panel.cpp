#include "controls/popup/ce_popup_panel.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWindow>

#include <memory>

#include "platform/window/screen.h"

// Watches the program's mouse presses while a popup is open. A press or double-click (client or window frame) aimed
// at anything but the active popup and its children closes the popup and never reaches its target.
class TPopupPressFilter : public QObject {
public:
  bool eventFilter(QObject* AWatched, QEvent* AEvent) override {
    switch (AEvent->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
      case QEvent::NonClientAreaMouseButtonPress:
      case QEvent::NonClientAreaMouseButtonDblClick:
      case QEvent::NonClientAreaMouseButtonRelease:
        break;
      default:
        return false;
    }
    TcePopupPanel* popup = ActivePopup;
    if (!popup) return false;
    auto* target = qobject_cast<QWidget*>(AWatched);
    if (!target) {
      // The press reaches the window before its widget, and before a press on a focusable widget moves the focus
      // (which would close the popup and let the press through): a press on any other window ends here.
      auto* window = qobject_cast<QWindow*>(AWatched);
      if (!window || window == popup->windowHandle()) return false;
      popup->Hide();
      return true;
    }
    if (target == popup || popup->isAncestorOf(target)) return false;
    popup->Hide();
    return true;
  }

  QPointer<TcePopupPanel> ActivePopup;
};

namespace {

std::unique_ptr<TPopupPressFilter> gPopupFilter;  // installed while a popup is open

}  // namespace

TcePopupPanel::TcePopupPanel(QWidget* AOwner)
    : TCustomPanel(AOwner) {
  // A tool-tip window is the one kind of top-level window that no platform activates when it shows.
  setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus);
  setAttribute(Qt::WA_ShowWithoutActivating);
  setFocusPolicy(Qt::NoFocus);
  SetBevelInner(bvNone);
  SetBevelOuter(bvRaised);
  SetBorderWidth(0);
  resize(160, 160);
  QWidget::hide();
  connect(qApp, &QGuiApplication::applicationStateChanged, this,
          [this](Qt::ApplicationState AState) { ApplicationStateChanged(AState); });
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* ANow) { FocusChanged(ANow); });
}

TcePopupPanel::~TcePopupPanel() {
  // Nothing of a popup being destroyed may run from the application's signals.
  disconnect(qApp, nullptr, this, nullptr);
  FOpen = false;
  if (gPopupFilter && gPopupFilter->ActivePopup == this) {
    qApp->removeEventFilter(gPopupFilter.get());
    gPopupFilter.reset();
  }
}

TcePopupPanel* TcePopupPanel::ActivePopup() { return gPopupFilter ? gPopupFilter->ActivePopup.data() : nullptr; }

bool TcePopupPanel::FilterInstalled() { return gPopupFilter != nullptr; }

void TcePopupPanel::SetLeft(int ALeft) {
  FLeft = ALeft;
  move(FLeft, FTop);
}

void TcePopupPanel::SetTop(int ATop) {
  FTop = ATop;
  move(FLeft, FTop);
}

void TcePopupPanel::Show() {
  if (!gPopupFilter) {
    gPopupFilter = std::make_unique<TPopupPressFilter>();
    qApp->installEventFilter(gPopupFilter.get());
  }
  gPopupFilter->ActivePopup = this;
  FOpen = true;
  move(FLeft, FTop);
  // A popup of no owner opened from a modal dialog belongs to that dialog: the window system would otherwise count it
  // as a window the dialog blocks, and no click would reach the popup.
  if (!parentWidget()) {
    QWidget* modal = QApplication::activeModalWidget();
    winId();
    if (QWindow* window = windowHandle()) window->setTransientParent(modal ? modal->windowHandle() : nullptr);
  }
  QWidget::show();
  raise();
}

void TcePopupPanel::PopupAt(QWidget* APlace, int AX, int AY) {
  const QPoint at = APlace ? APlace->mapToGlobal(QPoint(AX, AY)) : QPoint(AX, AY);
  FLeft = at.x();
  FTop = at.y();
  Show();
}

void TcePopupPanel::Hide() {
  QWidget::hide();
  if (QWidget::mouseGrabber() == this) releaseMouse();
  if (!FOpen) return;
  FOpen = false;
  if (gPopupFilter) {
    qApp->removeEventFilter(gPopupFilter.get());
    gPopupFilter.reset();
  }
  if (OnHide) OnHide(*this);
}

void TcePopupPanel::ApplicationStateChanged(Qt::ApplicationState AState) {
  if (AState == Qt::ApplicationActive) {
    if (gPopupFilter && gPopupFilter->ActivePopup == this) Show();
  } else if (FOpen) {
    Hide();
  }
}

void TcePopupPanel::FocusChanged(QWidget* ANow) {
  if (!ANow || !FOpen) return;
  if (ANow == this || isAncestorOf(ANow)) return;
  FocusLost();
}

void TcePopupPanel::MoveOntoVirtualScreen() {
  const TWindowBounds screen = GetScreen().VirtualScreen();
  if (FLeft + width() > screen.Width) FLeft -= width();
  if (FTop + height() > screen.Height - 30) FTop -= height();
  move(FLeft, FTop);
}
