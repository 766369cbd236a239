#pragma once

#include <functional>
#include <string>

// The result of a modal dialog, numbered as the Windows VCL numbers them (a dialog's own code passes through).
enum class TModalResult { mrNone = 0, mrOK = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5, mrYes = 6,
                          mrNo = 7, mrClose = 8 };

// Shows modal dialogs: every modal dialog of the program goes through the installed runner by its class name, so a
// test can answer it without a modal loop. The real runner calls AShow, which runs the dialog and gives its result.
class TDialogRunner {
public:
  virtual ~TDialogRunner() = default;
  virtual TModalResult ShowModal(const std::string& AClassName, const std::function<TModalResult()>& AShow) = 0;
};

// The installed runner, or the one that shows each dialog (calls AShow) when none is installed.
TDialogRunner& GetDialogRunner();
void SetDialogRunner(TDialogRunner* ARunner);
