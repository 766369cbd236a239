#include "platform/prompt/qt/qt_message_prompt.h"

#include <QAbstractButton>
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
  QMessageBox box(IconOf(AKind), QString(), PromptDisplayText(AText), QMessageBox::NoButton, FParent);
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
