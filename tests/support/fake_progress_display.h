#pragma once

#include <string>
#include <vector>

#include "platform/progress/progress_display.h"

// Records what the progress display was asked to do, installed for its lifetime: the texts shown, the event passes
// and the closes.
class TFakeProgressDisplay : public TProgressDisplay {
public:
  TFakeProgressDisplay() { SetProgressDisplay(this); }
  ~TFakeProgressDisplay() override { SetProgressDisplay(nullptr); }
  TFakeProgressDisplay(const TFakeProgressDisplay&) = delete;
  TFakeProgressDisplay& operator=(const TFakeProgressDisplay&) = delete;

  void Show(const std::string& AText) override { Shown.push_back(AText); }
  void ProcessEvents() override { ++EventPasses; }
  void Close() override { ++Closes; }

  std::vector<std::string> Shown;
  int EventPasses = 0;
  int Closes = 0;
};
