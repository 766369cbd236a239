#include "platform/progress/progress_display.h"

namespace {

// The console shows no window: every step is a no-op.
class TConsoleProgressDisplay : public TProgressDisplay {
public:
  void Show(const std::string&) override {}
  void ProcessEvents() override {}
  void Close() override {}
};

TProgressDisplay* gProgressDisplay = nullptr;

}  // namespace

TProgressDisplay& GetProgressDisplay() {
  static TConsoleProgressDisplay consoleDisplay;
  return gProgressDisplay ? *gProgressDisplay : consoleDisplay;
}

void SetProgressDisplay(TProgressDisplay* ADisplay) { gProgressDisplay = ADisplay; }
