/*
 * Translates Qt's keys, modifiers and mouse buttons into the numbers that the key handlers take.
 * Runs of consecutive Qt codes are shifted by an offset, and the remaining keys go through a
 * switch, where an unlisted key gives 0. Neither function keeps state.
 */
#include "controls/base/key_codes.h"

int VirtualKeyOf(int AQtKey, Qt::KeyboardModifiers AModifiers) {
  const bool keypad = AModifiers.testFlag(Qt::KeypadModifier);
  // Digit 5 gives 48 + 5 = 53, or 96 + 5 = 101 from the keypad.
  if (AQtKey >= Qt::Key_0 && AQtKey <= Qt::Key_9) return (keypad ? 96 : 48) + (AQtKey - Qt::Key_0);
  if (AQtKey >= Qt::Key_A && AQtKey <= Qt::Key_Z) return 65 + (AQtKey - Qt::Key_A);
  if (AQtKey >= Qt::Key_F1 && AQtKey <= Qt::Key_F12) return 112 + (AQtKey - Qt::Key_F1);
  switch (AQtKey) {
    case Qt::Key_Backspace:
      return 8;
    case Qt::Key_Tab:
    // Qt reports Shift+Tab as Backtab; the code stays 9 and the shift state tells the two apart.
    case Qt::Key_Backtab:
      return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return 13;
    case Qt::Key_Shift:
      return 16;
    case Qt::Key_Control:
      return 17;
    case Qt::Key_Alt:
      return 18;
    case Qt::Key_Escape:
      return 27;
    case Qt::Key_Space:
      return 32;
    case Qt::Key_PageUp:
      return 33;
    case Qt::Key_PageDown:
      return 34;
    case Qt::Key_End:
      return 35;
    case Qt::Key_Home:
      return 36;
    case Qt::Key_Left:
      return 37;
    case Qt::Key_Up:
      return 38;
    case Qt::Key_Right:
      return 39;
    case Qt::Key_Down:
      return 40;
    case Qt::Key_Delete:
      return 46;
    // The keypad's star, plus and slash have a code, while the same characters from the main keys
    // give 0.
    case Qt::Key_Asterisk:
      return keypad ? 106 : 0;
    case Qt::Key_Plus:
      return keypad ? 107 : 0;
    case Qt::Key_Comma:
      return keypad ? 108 : 188;
    case Qt::Key_Minus:
      return keypad ? 109 : 189;
    case Qt::Key_Period:
      return keypad ? 110 : 190;
    case Qt::Key_Slash:
      return keypad ? 111 : 0;
    default:
      return 0;
  }
}

// Each condition sets its own bit, so Shift with a left double click gives 1 + 8 + 64 = 73.
TShiftState ShiftStateOf(Qt::KeyboardModifiers AModifiers, Qt::MouseButtons AButtons, bool ADouble) {
  TShiftState state = 0;
  if (AModifiers.testFlag(Qt::ShiftModifier)) state |= ssShift;
  if (AModifiers.testFlag(Qt::AltModifier)) state |= ssAlt;
  if (AModifiers.testFlag(Qt::ControlModifier)) state |= ssCtrl;
  if (AButtons.testFlag(Qt::LeftButton)) state |= ssLeft;
  if (AButtons.testFlag(Qt::RightButton)) state |= ssRight;
  if (AButtons.testFlag(Qt::MiddleButton)) state |= ssMiddle;
  if (ADouble) state |= ssDouble;
  return state;
}
