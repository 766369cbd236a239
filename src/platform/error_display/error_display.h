#pragma once

#include <string>

// The program's standard display of an error message: a dialog in the windowed program (installed with
// SetErrorDisplay), standard error otherwise.
class TErrorDisplay {
public:
  virtual ~TErrorDisplay() = default;
  virtual void ShowError(const std::string& AMessage) = 0;
};

// The installed display, or the console display (TConsoleErrorDisplay) when none is installed. SetErrorDisplay(nullptr)
// restores the console display.
TErrorDisplay& GetErrorDisplay();
void SetErrorDisplay(TErrorDisplay* ADisplay);
