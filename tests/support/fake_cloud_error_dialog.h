/*
 * Lets tests run code that reports cloud failures without a real dialog: Show stores its arguments
 * in order and returns the preset answer at once.
 */
#pragma once

#include <string>
#include <vector>

#include "cloud/cloud_error_dialog.h"

// Records every showing and answers Exit as told; installed for its lifetime.
class TFakeCloudErrorDialog : public TCloudErrorDialog {
public:
  struct TShown {
    std::string URL, Code, ID, Error;
    bool Startup = false;
    bool NotAnError = false;
  };

  TFakeCloudErrorDialog() { SetCloudErrorDialog(this); }
  // Passes null, not the dialog set before, so nested fakes do not restore one another.
  ~TFakeCloudErrorDialog() override { SetCloudErrorDialog(nullptr); }
  TFakeCloudErrorDialog(const TFakeCloudErrorDialog&) = delete;
  TFakeCloudErrorDialog& operator=(const TFakeCloudErrorDialog&) = delete;

  bool Show(const std::string& AURL, const std::string& ACode, const std::string& AID, const std::string& AError,
            bool AStartup, bool ANotAnError) override {
    // Filled by position: the order must match TShown's fields, as swapped strings would still
    // compile.
    Shown.push_back({AURL, ACode, AID, AError, AStartup, ANotAnError});
    return ChooseExit;
  }

  std::vector<TShown> Shown;
  bool ChooseExit = false;
};
