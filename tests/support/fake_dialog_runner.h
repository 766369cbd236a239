#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>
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
  // Runs AFill each time the dialog of AClassName is about to be answered, as a user fills a dialog in before closing
  // it (the dialog exists then, so a test finds it among its parent's children).
  void OnShow(const std::string& AClassName, std::function<void()> AFill) { FFills[AClassName] = std::move(AFill); }

  TModalResult ShowModal(const std::string& AClassName, const std::function<TModalResult()>&) override {
    FShown.push_back(AClassName);
    if (const auto fill = FFills.find(AClassName); fill != FFills.end() && fill->second) fill->second();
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
  std::map<std::string, std::function<void()>> FFills;
  std::vector<std::string> FShown;
};
