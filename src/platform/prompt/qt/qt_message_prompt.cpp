#include "platform/prompt/qt/qt_message_prompt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QString>

#include <map>

namespace {

QMessageBox::StandardButton StandardButtonOf(TPromptButton AButton) {
  switch (AButton) {
    case TPromptButton::OK:
      return QMessageBox::Ok;
    case TPromptButton::Cancel:
      return QMessageBox::Cancel;
    case TPromptButton::Yes:
      return QMessageBox::Yes;
    case TPromptButton::No:
      return QMessageBox::No;
  }
  return QMessageBox::Ok;
}

QMessageBox::Icon IconOf(TPromptKind AKind) {
  switch (AKind) {
    case TPromptKind::Information:
      return QMessageBox::Information;
    case TPromptKind::Warning:
      return QMessageBox::Warning;
    case TPromptKind::Error:
      return QMessageBox::Critical;
    case TPromptKind::Confirmation:
      return QMessageBox::Question;
  }
  return QMessageBox::NoIcon;
}

// The window a box without an owner of its own is centred over: the active window, else the first visible window of
// the program, so that a question after another one (whose box has gone) still stands over the main window and not in
// a corner of the screen.
QWidget* PromptOwner() {
  if (QWidget* active = QApplication::activeWindow()) return active;
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->isVisible() && window->isWindow() && !(window->windowType() == Qt::Popup) &&
        !(window->windowType() == Qt::ToolTip) && !qobject_cast<QMessageBox*>(window))
      return window;
  return nullptr;
}

}  // namespace

QString PromptDisplayText(const std::string& AText) {
  QString text = QString::fromStdString(AText);
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return text;
}

TPromptButton TQtMessagePrompt::Show(const std::string& AText, TPromptKind AKind,
                                     const std::vector<TPromptButton>& AButtons) {
  const std::vector<TPromptButton> buttons =
      AButtons.empty() ? std::vector<TPromptButton>{TPromptButton::OK} : AButtons;
  QMessageBox box(IconOf(AKind), QString(), PromptDisplayText(AText), QMessageBox::NoButton,
                  FParent ? FParent : PromptOwner());
  std::map<int, TPromptButton> byStandard;
  TPromptButton fallback = buttons.front();
  for (TPromptButton button : buttons) {
    const QMessageBox::StandardButton standard = StandardButtonOf(button);
    box.addButton(standard);
    byStandard[standard] = button;
    if (button == TPromptButton::Cancel) fallback = button;
  }
  box.setDefaultButton(StandardButtonOf(buttons.front()));
  box.exec();
  const auto it = byStandard.find(box.standardButton(box.clickedButton()));
  return it == byStandard.end() ? fallback : it->second;
}
