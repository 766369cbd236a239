#pragma once

#include <Qt>

#include <cstdint>

// The Windows virtual-key code of a Qt key, which the key handlers of the controls take: Backspace 8, Tab 9,
// Return/Enter 13, Shift 16, Control 17, Alt 18, Escape 27, Space 32, Page Up 33, Page Down 34, End 35, Home 36,
// the arrows 37-40 (left, up, right, down), Delete 46, digits 48-57, letters 65-90 (upper case whatever the Shift
// state), keypad digits 96-105 and keypad * 106, + 107, separator 108, - 109, . 110, / 111 (with Qt's keypad
// modifier), comma 188, minus 189, full stop 190; 0 for a key the table does not name.
int VirtualKeyOf(int AQtKey, Qt::KeyboardModifiers AModifiers);

// The shift state of the handlers: keys held and mouse buttons down, and whether the click was a double click.
enum TShiftFlag : uint8_t {
  ssShift = 1 << 0,
  ssAlt = 1 << 1,
  ssCtrl = 1 << 2,
  ssLeft = 1 << 3,
  ssRight = 1 << 4,
  ssMiddle = 1 << 5,
  ssDouble = 1 << 6,
};
using TShiftState = uint8_t;

TShiftState ShiftStateOf(Qt::KeyboardModifiers AModifiers, Qt::MouseButtons AButtons = Qt::NoButton,
                         bool ADouble = false);
