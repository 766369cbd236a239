#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/dialog/dialog_runner.h"

// Shows no dialog: records the class names and plays the user's part (OnShow) before answering.
// Without OnShow every dialog answers mrOK.
class TScriptedDialogs : public TDialogRunner {
public:
  TScriptedDialogs() { SetDialogRunner(this); }
  ~TScriptedDialogs() override { SetDialogRunner(nullptr); }
  TScriptedDialogs(const TScriptedDialogs&) = delete;
  TScriptedDialogs& operator=(const TScriptedDialogs&) = delete;

  TModalResult ShowModal(const std::string& AClassName, const std::function<TModalResult()>&) override {
    Shown.push_back(AClassName);
    return OnShow ? OnShow() : TModalResult::mrOK;
  }

  std::function<TModalResult()> OnShow;
  std::vector<std::string> Shown;
};
