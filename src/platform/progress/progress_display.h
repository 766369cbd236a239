#pragma once

#include <string>

// A small window that tells that a long step runs: shown with a text and no progress bar, kept up while the step lets
// pending window events through, then closed. The windowed program installs one (SetProgressDisplay); without one,
// the console's, which shows nothing. Standard types only.
class TProgressDisplay {
public:
  virtual ~TProgressDisplay() = default;
  virtual void Show(const std::string& AText) = 0;
  // Lets pending window events through, so the window paints while the step runs.
  virtual void ProcessEvents() = 0;
  virtual void Close() = 0;
};

// The installed progress display, or the console's when none is installed. SetProgressDisplay(nullptr) restores the
// console's.
TProgressDisplay& GetProgressDisplay();
void SetProgressDisplay(TProgressDisplay* ADisplay);
