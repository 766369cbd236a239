/*
 * Asks Qt afresh on each call; nothing is cached.
 */
#include "platform/app_state/qt/qt_application_state.h"

#include <QGuiApplication>

bool TQtApplicationState::IsActive() const {
  return QGuiApplication::applicationState() == Qt::ApplicationActive;
}
