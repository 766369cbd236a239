#pragma once

#include <string>
#include <vector>

#include "platform/process/process_starter.h"

// Records the programs the program asked to start, installed for the fake's lifetime; starts nothing, answers Result.
class TFakeProcessStarter : public TProcessStarter {
public:
  struct TStart {
    std::string Program;
    std::vector<std::string> Arguments;
  };

  TFakeProcessStarter() { SetProcessStarter(this); }
  ~TFakeProcessStarter() override { SetProcessStarter(nullptr); }
  TFakeProcessStarter(const TFakeProcessStarter&) = delete;
  TFakeProcessStarter& operator=(const TFakeProcessStarter&) = delete;

  bool StartDetached(const std::string& AProgram, const std::vector<std::string>& AArguments) override {
    Started.push_back({AProgram, AArguments});
    return Result;
  }

  std::vector<TStart> Started;
  bool Result = true;
};
