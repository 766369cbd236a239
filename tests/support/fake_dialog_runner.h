#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "platform/dialog/dialog_runner.h"

// Answers modal dialogs from a script per class name, installed for the fake's lifetime; no dialog is ever shown.
// A dialog without a scripted answer fails the test at once with its name and answers mrCancel, so no test can hang
// on a modal loop.
class TFakeDialogRunner : public TDialogRunner {
public:
  TFakeDialogRunner() { SetDialogRunner(this); }
  ~TFakeDialogRunner() override { SetDialogRunner(nullptr); }
  TFakeDialogRunner(const TFakeDialogRunner&) = delete;
  TFakeDialogRunner& operator=(const TFakeDialogRunner&) = delete;

  void Answer(const std::string& AClassName, TModalResult AResult) { FScript[AClassName].push_back(AResult); }

  TModalResult ShowModal(const std::string& AClassName, const std::function<TModalResult()>&) override {
    FShown.push_back(AClassName);
    auto& answers = FScript[AClassName];
    if (answers.empty()) {
      ADD_FAILURE() << "Unscripted dialog \"" << AClassName << "\"";
      return TModalResult::mrCancel;
    }
    const TModalResult result = answers.front();
    answers.pop_front();
    return result;
  }

  const std::vector<std::string>& Shown() const { return FShown; }

private:
  std::map<std::string, std::deque<TModalResult>> FScript;
  std::vector<std::string> FShown;
};
