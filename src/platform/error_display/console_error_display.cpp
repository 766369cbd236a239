/*
 * Writes the raw bytes, so percent signs stay literal, and flushes at once.
 */
#include "platform/error_display/console_error_display.h"

#include <cstdio>

void TConsoleErrorDisplay::ShowError(const std::string& AMessage) {
  std::fwrite(AMessage.data(), 1, AMessage.size(), stderr);
  std::fputc('\n', stderr);
  std::fflush(stderr);
}
