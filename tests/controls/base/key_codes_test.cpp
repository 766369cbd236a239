/*
 * Checks two translations from Qt input: a key with its modifiers into a virtual key code, and
 * modifiers, mouse buttons and a double-click flag into a set of shift-state bits. The first runs
 * through a table of expected codes, the second through single calls whose results are combined
 * with a bitwise or.
 */
#include "controls/base/key_codes.h"

#include <gtest/gtest.h>

TEST(KeyCodes, QtKeysBecomeWindowsVirtualKeys) {
  const Qt::KeyboardModifiers none = Qt::NoModifier;
  const Qt::KeyboardModifiers keypad = Qt::KeypadModifier;
  const struct {
    const char* name;
    int key;
    // The keypad flag decides where one Qt key has two codes: Key_0 gives 48 without it and 96
    // with it, the comma 188 and 108. Shift makes no such difference, as A is 65 either way.
    Qt::KeyboardModifiers modifiers;
    // 0 stands for a key that has no code, as F13 does here.
    int code;
  } kCases[] = {
      {"Backspace", Qt::Key_Backspace, none, 8},   {"Tab", Qt::Key_Tab, none, 9},
      {"Return", Qt::Key_Return, none, 13},        {"Enter", Qt::Key_Enter, keypad, 13},
      {"Shift", Qt::Key_Shift, none, 16},          {"Control", Qt::Key_Control, none, 17},
      {"Alt", Qt::Key_Alt, none, 18},              {"Escape", Qt::Key_Escape, none, 27},
      {"Space", Qt::Key_Space, none, 32},          {"Page Up", Qt::Key_PageUp, none, 33},
      {"Page Down", Qt::Key_PageDown, none, 34},   {"End", Qt::Key_End, none, 35},
      {"Home", Qt::Key_Home, none, 36},            {"Left", Qt::Key_Left, none, 37},
      {"Up", Qt::Key_Up, none, 38},                {"Right", Qt::Key_Right, none, 39},
      {"Down", Qt::Key_Down, none, 40},            {"Delete", Qt::Key_Delete, none, 46},
      {"0", Qt::Key_0, none, 48},                  {"9", Qt::Key_9, none, 57},
      {"A", Qt::Key_A, none, 65},                  {"Shift+A", Qt::Key_A, Qt::ShiftModifier, 65},
      {"Z", Qt::Key_Z, none, 90},                  {"keypad 0", Qt::Key_0, keypad, 96},
      {"keypad 5", Qt::Key_5, keypad, 101},        {"keypad 9", Qt::Key_9, keypad, 105},
      {"keypad *", Qt::Key_Asterisk, keypad, 106}, {"keypad +", Qt::Key_Plus, keypad, 107},
      {"keypad separator", Qt::Key_Comma, keypad, 108}, {"keypad -", Qt::Key_Minus, keypad, 109},
      {"keypad .", Qt::Key_Period, keypad, 110},   {"keypad /", Qt::Key_Slash, keypad, 111},
      {"comma", Qt::Key_Comma, none, 188},         {"minus", Qt::Key_Minus, none, 189},
      {"full stop", Qt::Key_Period, none, 190},    {"F4", Qt::Key_F4, none, 115},
      {"not in the table", Qt::Key_F13, none, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(VirtualKeyOf(c.key, c.modifiers), c.code);
  }
}

TEST(KeyCodes, ShiftStateFromModifiersButtonsAndDoubleClicks) {
  EXPECT_EQ(ShiftStateOf(Qt::ShiftModifier), ssShift);
  EXPECT_EQ(ShiftStateOf(Qt::ControlModifier | Qt::AltModifier), ssCtrl | ssAlt);
  EXPECT_EQ(ShiftStateOf(Qt::NoModifier, Qt::LeftButton | Qt::RightButton), ssLeft | ssRight);
  // The third argument adds ssDouble to the other bits; left out, as in the calls above, it adds
  // nothing.
  EXPECT_EQ(ShiftStateOf(Qt::ShiftModifier, Qt::MiddleButton, true), ssShift | ssMiddle | ssDouble);
  // The keypad flag matters to VirtualKeyOf but sets no bit here.
  EXPECT_EQ(ShiftStateOf(Qt::KeypadModifier), 0);
}
