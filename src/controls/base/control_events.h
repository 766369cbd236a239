#pragma once

#include <functional>

#include "controls/base/key_codes.h"

class QWidget;

// The handlers the own controls fire. The sender is the control the event belongs to (for a mini button, the field
// that carries it). A key handler may change or clear the key (a Windows virtual-key code, 0 for none).
using TNotifyEvent = std::function<void(QWidget& ASender)>;
using TKeyEvent = std::function<void(QWidget& ASender, int& AKey, TShiftState AShift)>;
using TKeyPressEvent = std::function<void(QWidget& ASender, char& AKey)>;
