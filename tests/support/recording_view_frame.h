#pragma once

#include <string>
#include <vector>

#include "frames/base/view_frame.h"

// A view frame that logs the calls a host's driving makes of it ("TidyUp", "Refresh", "RefreshColor",
// "RefreshTitle"), with a caption of its own. Its class makes recording frames too, so a pop-out's new frame logs.
class TRecordingViewFrame : public TViewFrame {
public:
  explicit TRecordingViewFrame(QWidget* AOwner = nullptr) : TViewFrame(AOwner) {}

  static const TViewFrameClass& Class() {
    static const TViewFrameClass kClass{"TRecordingViewFrame",
                                        [](QWidget* AOwner) { return new TRecordingViewFrame(AOwner); }};
    return kClass;
  }
  const TViewFrameClass& GetFrameClass() const override { return Class(); }
  std::string GetDisplayCaption() const override { return Caption; }

  void Refresh() override { Record("Refresh"); }
  void RefreshColor() override { Record("RefreshColor"); }
  void RefreshTitle() override { Record("RefreshTitle"); }
  void TidyUp() override { Record("TidyUp"); }

  std::string Caption = "Recording & Co";
  std::vector<std::string> Calls;
  // Where the calls are logged as well, to be read after the frame is gone; none when null.
  std::vector<std::string>* Log = nullptr;

private:
  void Record(const char* ACall) {
    Calls.push_back(ACall);
    if (Log) Log->push_back(ACall);
  }
};
