#pragma once

#include <string>
#include <vector>

#include "platform/shell/shell_opener.h"

// Records what the program asked the desktop to open, installed for the fake's lifetime; answers Result.
class TFakeShellOpener : public TShellOpener {
public:
  TFakeShellOpener() { SetShellOpener(this); }
  ~TFakeShellOpener() override { SetShellOpener(nullptr); }
  TFakeShellOpener(const TFakeShellOpener&) = delete;
  TFakeShellOpener& operator=(const TFakeShellOpener&) = delete;

  bool Open(const std::string& ATarget) override {
    Opened.push_back(ATarget);
    return Result;
  }

  std::vector<std::string> Opened;
  bool Result = true;
};
