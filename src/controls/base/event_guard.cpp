/*
 * Calls the handler and turns a std::exception it throws into a message on the error display.
 */
#include "controls/base/event_guard.h"

#include <exception>

#include "platform/error_display/error_display.h"

void GuardEvent(const std::function<void()>& AHandler) {
  try {
    AHandler();
  } catch (const std::exception& e) {
    GetErrorDisplay().ShowError(e.what());
  }
}
