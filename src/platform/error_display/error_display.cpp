#include "platform/error_display/error_display.h"

#include "platform/error_display/console_error_display.h"

namespace {

TErrorDisplay* gDisplay = nullptr;

}  // namespace

TErrorDisplay& GetErrorDisplay() {
  static TConsoleErrorDisplay consoleDisplay;
  return gDisplay ? *gDisplay : consoleDisplay;
}

void SetErrorDisplay(TErrorDisplay* ADisplay) { gDisplay = ADisplay; }
