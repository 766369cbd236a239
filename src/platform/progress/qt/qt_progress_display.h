#pragma once

#include <memory>
#include <string>

#include "platform/progress/progress_display.h"

class QLabel;

// The windowed program's progress display: a small frameless window with the text, centred on the screen, without a
// progress bar; pending events go through QCoreApplication::processEvents.
class TQtProgressDisplay : public TProgressDisplay {
public:
  TQtProgressDisplay();
  ~TQtProgressDisplay() override;

  void Show(const std::string& AText) override;
  void ProcessEvents() override;
  void Close() override;

private:
  std::unique_ptr<QLabel> FWindow;
};
