/*
 * Stands in as the error display and keeps messages in the order shown, repeats included, for a
 * test to check.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/error_display/error_display.h"

// Collects the messages shown, installed for the fake's lifetime.
class TFakeErrorDisplay : public TErrorDisplay {
public:
  TFakeErrorDisplay() { SetErrorDisplay(this); }
  ~TFakeErrorDisplay() override { SetErrorDisplay(nullptr); }
  // The destructor clears the installed display, so a copy's end would uninstall the original.
  TFakeErrorDisplay(const TFakeErrorDisplay&) = delete;
  TFakeErrorDisplay& operator=(const TFakeErrorDisplay&) = delete;

  void ShowError(const std::string& AMessage) override { FShown.push_back(AMessage); }
  const std::vector<std::string>& Shown() const { return FShown; }

private:
  std::vector<std::string> FShown;
};
