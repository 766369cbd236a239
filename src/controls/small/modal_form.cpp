/*
 * Styles dialogs and places them before they run. A showing takes its steps in a fixed order:
 * PlaceFirstTime picks a position, FitToScreen pulls it into a monitor's work area and keeps it in
 * FTmpX and FTmpY, and showEvent moves the form there again as it appears. The clamping is plain
 * arithmetic in FitToWorkArea, which takes monitor rectangles as data and touches no widget.
 */
#include "controls/small/modal_form.h"

#include <QApplication>
#include <QFont>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>

#include "platform/dialog/qt/qt_dialogs.h"

namespace {

// The right and bottom edges are exclusive, so a point on the border of two adjoining monitors
// belongs to one of them.
bool ModalFormContains(const TWindowBounds& ABounds, int AX, int AY) {
  return AX >= ABounds.Left && AX < ABounds.Left + ABounds.Width && AY >= ABounds.Top &&
         AY < ABounds.Top + ABounds.Height;
}

TWindowBounds ModalFormBounds(const QRect& ARect) { return {ARect.left(), ARect.top(), ARect.width(), ARect.height()}; }

}  // namespace

TWindowBounds FitToWorkArea(const TWindowBounds& AForm, int AClientWidth, const std::vector<TMonitorArea>& AMonitors,
                            int AOwnMonitor) {
  // The monitor holding the form's top-left corner decides, else the form's own; with neither, the
  // bounds come back unchanged.
  int chosen = -1;
  for (int i = 0; i < static_cast<int>(AMonitors.size()); ++i)
    if (ModalFormContains(AMonitors[i].Bounds, AForm.Left, AForm.Top)) chosen = i;
  if (chosen < 0) chosen = AOwnMonitor;
  if (chosen < 0 || chosen >= static_cast<int>(AMonitors.size())) return AForm;
  const TWindowBounds& area = AMonitors[chosen].WorkArea;
  // Half the side frames plus 4 pixels. A form 416 wide with a client width of 400 gives 12, so in
  // a work area from 0 to 1920 a form at left 1600 moves to 1920 - 416 - 12 = 1492.
  const int margin = (AForm.Width - AClientWidth) / 2 + 4;
  TWindowBounds result = AForm;
  if (result.Left + result.Width > area.Left + area.Width) result.Left = area.Left + area.Width - result.Width - margin;
  // Tested after the right edge, so a form wider than the work area ends with its left side in
  // view.
  if (result.Left < area.Left) result.Left = area.Left + margin;
  if (result.Top + result.Height > area.Top + area.Height) result.Top = area.Top + area.Height - result.Height - margin;
  if (result.Top < area.Top) result.Top = area.Top + margin;
  return result;
}

TModalForm::TModalForm(const std::string& AClassName, QWidget* AParent) : QDialog(AParent), FClassName(AClassName) {}

void TModalForm::SetWhiteLook(int AWidth, int AHeight, int AFontPixels) {
  setFixedSize(AWidth, AHeight);
  QFont arial("Arial");
  arial.setPixelSize(AFontPixels);
  setFont(arial);
  QPalette white = palette();
  white.setColor(QPalette::Window, Qt::white);
  setPalette(white);
  setAutoFillBackground(true);
}

void TModalForm::SetToolDialogLook(int AWidth, int AHeight) {
  setWindowFlag(Qt::Tool);
  SetWhiteLook(AWidth, AHeight, 11);
}

void TModalForm::SetBorderlessLook(int AWidth, int AHeight, Qt::GlobalColor ABackground, int AFontPixels) {
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  setFixedSize(AWidth, AHeight);
  setAutoFillBackground(true);
  QPalette background = palette();
  background.setColor(QPalette::Window, ABackground);
  setPalette(background);
  QFont tahoma("Tahoma");
  tahoma.setPixelSize(AFontPixels);
  setFont(tahoma);
}

void TModalForm::CentreOnOwner() {
  if (QWidget* owner = parentWidget()) {
    const QPoint centre = owner->mapToGlobal(owner->rect().center());
    // The move sets Qt::WA_Moved, so PlaceFirstTime later keeps this position.
    move(centre.x() - width() / 2, centre.y() - height() / 2);
  }
}

void TModalForm::PlaceFirstTime() {
  // A form its code placed, or whose place was restored, stays there; any other opens over its owner (the program's
  // window that is active or shown when it has none), else in the middle of the screen, never at its corner.
  if (testAttribute(Qt::WA_Moved)) return;
  QWidget* owner = parentWidget() ? parentWidget()->window() : QApplication::activeWindow();
  // There is no break, so the last visible plain window in the list wins; dialogs and tool windows
  // fail the type test.
  if (!owner)
    for (QWidget* window : QApplication::topLevelWidgets())
      if (window != this && window->isVisible() && window->windowType() == Qt::Window) owner = window;
  QRect area = owner && owner != this ? owner->frameGeometry() : QRect();
  if (area.isEmpty())
    if (const QScreen* primary = QGuiApplication::primaryScreen()) area = primary->availableGeometry();
  if (area.isEmpty()) return;
  move(area.center().x() - width() / 2, area.center().y() - height() / 2);
}

void TModalForm::FitToScreen() {
  std::vector<TMonitorArea> monitors;
  int own = -1;
  const QScreen* current = screen();
  const QList<QScreen*> screens = QGuiApplication::screens();
  for (int i = 0; i < screens.size(); ++i) {
    monitors.push_back({ModalFormBounds(screens[i]->geometry()), ModalFormBounds(screens[i]->availableGeometry())});
    if (screens[i] == current) own = i;
  }
  const QRect frame = frameGeometry();
  // The frame's size goes in as the form's and width() as the client width; their difference gives
  // the margin.
  const TWindowBounds fitted = FitToWorkArea({x(), y(), frame.width(), frame.height()}, width(), monitors, own);
  FTmpX = fitted.Left;
  FTmpY = fitted.Top;
  move(FTmpX, FTmpY);
}

TModalResult TModalForm::ShowModal() {
  PlaceFirstTime();
  FitToScreen();
  return ShowModalDialog(*this, FClassName);
}

void TModalForm::ShowModeless() {
  PlaceFirstTime();
  FitToScreen();
  show();
}

void TModalForm::showEvent(QShowEvent* AEvent) {
  // Both ways of showing call FitToScreen first, which fills these two fields.
  move(FTmpX, FTmpY);
  QDialog::showEvent(AEvent);
}
