#pragma once

#include "platform/error_display/error_display.h"

// Writes the message and a line break to standard error.
class TConsoleErrorDisplay : public TErrorDisplay {
public:
  void ShowError(const std::string& AMessage) override;
};
