/*
 * Each answer tests one Qt flag, so other keys or buttons held as well don't matter.
 */
#include "platform/input/qt/qt_held_keys.h"

#include <QGuiApplication>

bool TQtHeldKeys::ShiftHeld() const {
  return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier);
}

bool TQtHeldKeys::LeftButtonHeld() const { return QGuiApplication::mouseButtons().testFlag(Qt::LeftButton); }
