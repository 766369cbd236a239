/*
 * Keeps one process-wide pointer to the installed display; it is not owned, so it must outlive its
 * installation.
 */
#include "platform/error_display/error_display.h"

#include "platform/error_display/console_error_display.h"

namespace {

TErrorDisplay* gErrorDisplay = nullptr;

}  // namespace

TErrorDisplay& GetErrorDisplay() {
  static TConsoleErrorDisplay consoleDisplay;
  return gErrorDisplay ? *gErrorDisplay : consoleDisplay;
}

void SetErrorDisplay(TErrorDisplay* ADisplay) { gErrorDisplay = ADisplay; }
