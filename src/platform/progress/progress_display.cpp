#include "platform/progress/progress_display.h"

namespace {

// The console shows no window: every step is a no-op.
class TConsoleProgressDisplay : public TProgressDisplay {
public:
  void Show(const std::string&) override {}
  void ProcessEvents() override {}
  void Close() override {}
};

TProgressDisplay* gDisplay = nullptr;

}  // namespace

TProgressDisplay& GetProgressDisplay() {
  static TConsoleProgressDisplay consoleDisplay;
  return gDisplay ? *gDisplay : consoleDisplay;
}

void SetProgressDisplay(TProgressDisplay* ADisplay) { gDisplay = ADisplay; }
