#include "controls/fields/field_edit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QProxyStyle>

#include <algorithm>
#include <utility>

#include "controls/base/event_guard.h"
#include "controls/fields/edit_panel.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "platform/canvas/qt/qt_text_measurer.h"

namespace {

// The style of the inner edits: the application's, with the bullet as password character. One for the program,
// owned by the application object.
QStyle* FieldEditStyle() {
  class TBulletStyle : public QProxyStyle {
  public:
    int styleHint(StyleHint AHint, const QStyleOption* AOption, const QWidget* AWidget,
                  QStyleHintReturn* AReturn) const override {
      if (AHint == SH_LineEdit_PasswordCharacter) return 0x2022;
      return QProxyStyle::styleHint(AHint, AOption, AWidget, AReturn);
    }
  };
  static QStyle* style = [] {
    QStyle* made = new TBulletStyle;
    made->setParent(qApp);
    return made;
  }();
  return style;
}

// The character a key press types, as Windows delivers it: Ctrl with a letter gives its control character; 0 for a
// key that types nothing.
char32_t FieldCharOfKey(const QKeyEvent& AEvent) {
  const Qt::KeyboardModifiers mods = AEvent.modifiers();
  if ((mods & Qt::ControlModifier) && !(mods & Qt::AltModifier) && AEvent.key() >= Qt::Key_A &&
      AEvent.key() <= Qt::Key_Z)
    return static_cast<char32_t>(AEvent.key() - Qt::Key_A + 1);
  const QString text = AEvent.text();
  if (text.isEmpty()) return 0;
  const QList<uint> points = text.toUcs4();
  return points.size() == 1 ? static_cast<char32_t>(points[0]) : 0;
}

// QLineEdit's own horizontal text margin, in pixels.
constexpr int kQtLineEditMargin = 2;

}  // namespace

TFieldEdit::TFieldEdit(QWidget* AParent) : QLineEdit(AParent) {
  setFrame(false);
  setAttribute(Qt::WA_MacShowFocusRect, false);
  // QLineEdit keeps a fixed margin of 2 pixels inside its contents on either side. The field paints its value at the
  // edit rectangle's left edge while read-only; negative margins cancel Qt's, so the value stays put when the edit
  // shows and lines up with the list and date fields of the same column.
  setTextMargins(-kQtLineEditMargin, 0, -kQtLineEditMargin, 0);
  setContentsMargins(0, 0, 0, 0);
}

void TFieldEdit::SetPassword(bool APassword) {
  if (APassword && style() != FieldEditStyle()) setStyle(FieldEditStyle());
  setEchoMode(APassword ? QLineEdit::Password : QLineEdit::Normal);
}

void TFieldEdit::keyPressEvent(QKeyEvent* AEvent) {
  AEvent->accept();
  const int original = VirtualKeyOf(AEvent->key(), AEvent->modifiers());
  int key = original;
  if (OnKeyDown && original != 0) OnKeyDown(key, ShiftStateOf(AEvent->modifiers()));
  if (original != 0 && key == 0) return;
  if (AEvent->matches(QKeySequence::SelectAll)) {
    selectAll();
    return;
  }
  const char32_t typed = FieldCharOfKey(*AEvent);
  if (typed == 0) {
    QLineEdit::keyPressEvent(AEvent);
    return;
  }
  char32_t c = typed;
  if (OnChar) OnChar(c);
  if (c == 0) return;
  if (c < 32 || c == 127) {  // Backspace and the control characters keep their editing actions
    QLineEdit::keyPressEvent(AEvent);
    return;
  }
  QString text = QString::fromUcs4(&c, 1);
  if (FCharCase == ecUpperCase) text = text.toUpper();
  if (FCharCase == ecLowerCase) text = text.toLower();
  if (c == typed && text == AEvent->text()) {
    QLineEdit::keyPressEvent(AEvent);
    return;
  }
  if (!isReadOnly()) insert(text);
}

void TFieldEdit::keyReleaseEvent(QKeyEvent* AEvent) {
  QLineEdit::keyReleaseEvent(AEvent);
  AEvent->accept();
  if (AEvent->isAutoRepeat()) return;
  int key = VirtualKeyOf(AEvent->key(), AEvent->modifiers());
  if (OnKeyUp) OnKeyUp(key, ShiftStateOf(AEvent->modifiers()));
}

void TFieldEdit::focusInEvent(QFocusEvent* AEvent) {
  QLineEdit::focusInEvent(AEvent);
  if (!FSelectAllOnFocus) return;
  selectAll();
  FFocusClick = AEvent->reason() == Qt::MouseFocusReason;
}

void TFieldEdit::focusOutEvent(QFocusEvent* AEvent) {
  FFocusClick = false;
  QLineEdit::focusOutEvent(AEvent);
  if (OnExit) OnExit();
}

void TFieldEdit::mousePressEvent(QMouseEvent* AEvent) {
  FClicks.Press(*AEvent);
  // Qt gives the focus before it delivers the press, which would place the caret and drop the selection the focus
  // made.
  if (FFocusClick && AEvent->button() == Qt::LeftButton) {
    AEvent->accept();
    return;
  }
  QLineEdit::mousePressEvent(AEvent);
}

void TFieldEdit::mouseMoveEvent(QMouseEvent* AEvent) {
  if (FFocusClick) {
    AEvent->accept();
    return;
  }
  QLineEdit::mouseMoveEvent(AEvent);
}

void TFieldEdit::mouseReleaseEvent(QMouseEvent* AEvent) {
  const bool focusClick = std::exchange(FFocusClick, false);
  if (!focusClick) QLineEdit::mouseReleaseEvent(AEvent);
  if (FClicks.Release(*AEvent, *this) && OnClick) OnClick();
}

void TFieldEdit::mouseDoubleClickEvent(QMouseEvent* AEvent) {
  FClicks.DoubleClick();
  QLineEdit::mouseDoubleClickEvent(AEvent);
  if (OnDblClick) OnDblClick();
}

void RouteFieldEdit(TEditPanel& APanel, TFieldEdit& AEdit, std::function<void(char32_t& AChar)> AFilter) {
  AEdit.OnKeyDown = [&APanel](int& AKey, TShiftState AShift) {
    GuardEvent([&] { APanel.DoKeyDown(AKey, AShift); });
  };
  AEdit.OnChar = [&APanel, filter = std::move(AFilter)](char32_t& AChar) {
    GuardEvent([&] {
      if (AChar < 128) {
        char c = static_cast<char>(AChar);
        APanel.DoKeyPress(c);
        AChar = static_cast<unsigned char>(c);
      }
      if (AChar != 0 && filter) filter(AChar);
    });
  };
  AEdit.OnKeyUp = [&APanel](int& AKey, TShiftState AShift) {
    GuardEvent([&] {
      APanel.DoKeyUp(AKey, AShift);
      if (AKey == 13) APanel.Validate();
    });
  };
  AEdit.OnExit = [&APanel] { GuardEvent([&] { APanel.ValidateIfChanged(); }); };
  AEdit.OnDblClick = [&APanel] { GuardEvent([&] { APanel.DoDblClick(); }); };
}

void PlaceFieldEdit(TEditPanel& APanel, TFieldEdit& AEdit) {
  const TRect rect = APanel.InnerRect();
  QPalette palette = AEdit.palette();
  const QColor back = ToQColor(APanel.GetFieldColor());
  palette.setColor(QPalette::Base, back);
  palette.setColor(QPalette::Window, back);
  TFont font = APanel.GetFieldFont();
  if (APanel.GetHideText()) font.Color = APanel.GetFieldColor();
  palette.setColor(QPalette::Text, ToQColor(font.Color));
  AEdit.setPalette(palette);
  AEdit.setFont(MakeQFont(font, 96));
  int width = 0;
  if (APanel.CanEdit()) {
    width = rect.Right - rect.Left;
    if (AEdit.text().isEmpty() && !APanel.GetPrompt().empty()) width = APanel.GetPromptMargin();
  }
  AEdit.setGeometry(rect.Left, rect.Top, std::max(width, 0), rect.Bottom - rect.Top);
  AEdit.setVisible(APanel.CanEdit());
}

void FollowPrompt(TEditPanel& APanel, TFieldEdit& AEdit) {
  if (APanel.GetPrompt().empty()) return;
  PlaceFieldEdit(APanel, AEdit);
  if (AEdit.text().isEmpty()) return;
  AEdit.setCursorPosition(0);
  AEdit.setCursorPosition(static_cast<int>(AEdit.text().size()));
}
