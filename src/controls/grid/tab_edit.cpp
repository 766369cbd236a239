/*
 * A frameless line edit that offers keys and clicks to callbacks around Qt's own handling. A key
 * press goes to OnKeyDown, then to OnKeyPress if it is a single ASCII character, and last to
 * QLineEdit; either callback stops it by setting its argument to 0. The key-up and click callbacks
 * run after QLineEdit has handled the event.
 */
#include "controls/grid/tab_edit.h"

#include <QKeyEvent>
#include <QMouseEvent>

TTabEdit::TTabEdit(QWidget* AOwner) : QLineEdit(AOwner) {
  setFrame(false);
  setAttribute(Qt::WA_MacShowFocusRect, false);
  setTextMargins(0, 0, 0, 0);
  setContentsMargins(0, 0, 0, 0);
}

bool TTabEdit::event(QEvent* AEvent) {
  // The focus chain takes Tab before the key handler; an edit that accepts tabs keeps it.
  if (AEvent->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(AEvent);
    if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) && FAcceptTabs &&
        !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
      // Returning true keeps Qt from moving the focus; with Ctrl or Alt held the key goes the
      // normal way.
      keyPressEvent(key);
      return true;
    }
  }
  return QLineEdit::event(AEvent);
}

void TTabEdit::keyPressEvent(QKeyEvent* AEvent) {
  const int original = VirtualKeyOf(AEvent->key(), AEvent->modifiers());
  int key = original;
  if (OnKeyDown && original != 0) OnKeyDown(key, ShiftStateOf(AEvent->modifiers()));
  // A key without a code is 0 from the start, so only a change to 0 counts as swallowed.
  if (original != 0 && key == 0) {
    AEvent->accept();
    return;
  }
  const QString text = AEvent->text();
  // Tab, Enter and Escape stop here, so QLineEdit does not emit returnPressed.
  if (key == 9 || key == 13 || key == 27 || (text.size() == 1 && (text[0] == QChar('\t') || text[0] == QChar('\r') || text[0] == QChar(char16_t(27))))) {
    AEvent->accept();
    return;
  }
  if (text.size() == 1 && text[0].unicode() < 128 && OnKeyPress) {
    char c = static_cast<char>(text[0].unicode());
    OnKeyPress(c);
    if (c == 0) {
      AEvent->accept();
      return;
    }
  }
  QLineEdit::keyPressEvent(AEvent);
  // QLineEdit ignores some keys; accepting them here keeps them from the parent widget.
  AEvent->accept();
}

void TTabEdit::keyReleaseEvent(QKeyEvent* AEvent) {
  QLineEdit::keyReleaseEvent(AEvent);
  int key = VirtualKeyOf(AEvent->key(), AEvent->modifiers());
  if (OnKeyUp) OnKeyUp(key, ShiftStateOf(AEvent->modifiers()));
  AEvent->accept();
}

void TTabEdit::mousePressEvent(QMouseEvent* AEvent) {
  FClicks.Press(*AEvent);
  QLineEdit::mousePressEvent(AEvent);
}

void TTabEdit::mouseReleaseEvent(QMouseEvent* AEvent) {
  QLineEdit::mouseReleaseEvent(AEvent);
  if (FClicks.Release(*AEvent, *this) && OnClick) OnClick();
}

void TTabEdit::mouseDoubleClickEvent(QMouseEvent* AEvent) {
  FClicks.DoubleClick();
  QLineEdit::mouseDoubleClickEvent(AEvent);
  if (OnDblClick) OnDblClick();
}
