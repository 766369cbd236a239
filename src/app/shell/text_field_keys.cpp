/*
 * Filters Qt events so that a text field can claim its editing keys ahead of the menus. The event
 * type, the widget and the key are tested in turn, and an event that fails a test goes to the base
 * class.
 */
#include "app/shell/text_field_keys.h"

#include <QAbstractSpinBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include "controls/fields/edit_panel.h"

TTextFieldKeys::TTextFieldKeys(QObject* AParent) : QObject(AParent) {}

bool TTextFieldKeys::IsTextField(const QWidget* AWidget) {
  return qobject_cast<const QLineEdit*>(AWidget) || qobject_cast<const QTextEdit*>(AWidget) ||
         qobject_cast<const QPlainTextEdit*>(AWidget) || qobject_cast<const QAbstractSpinBox*>(AWidget) ||
         dynamic_cast<const TEditPanel*>(AWidget);
}

bool TTextFieldKeys::IsEditingKey(const QKeyEvent& AEvent) {
  // An exact match: Ctrl+Shift+Z carries a second modifier, so it is not claimed.
  if (AEvent.modifiers() != Qt::ControlModifier) return false;
  switch (AEvent.key()) {
    case Qt::Key_A:
    case Qt::Key_C:
    case Qt::Key_V:
    case Qt::Key_X:
    case Qt::Key_Z:
      return true;
    default:
      return false;
  }
}

bool TTextFieldKeys::eventFilter(QObject* AWatched, QEvent* AEvent) {
  // A shortcut override accepted by the focused widget makes Qt deliver the key to it as a key press instead of
  // triggering the shortcut.
  if (AEvent->type() == QEvent::ShortcutOverride && AWatched->isWidgetType() &&
      IsTextField(static_cast<QWidget*>(AWatched)) && IsEditingKey(*static_cast<QKeyEvent*>(AEvent))) {
    // Returning true ends delivery here, so the event has to be accepted first for Qt to see the
    // claim.
    AEvent->accept();
    return true;
  }
  return QObject::eventFilter(AWatched, AEvent);
}
