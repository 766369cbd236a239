/*
 * Keeps the installed runner, not owned; without one, a shared fallback ignores the class name and
 * passes the dialog's result through unchanged.
 */
#include "platform/dialog/dialog_runner.h"

namespace {

class TShowingRunner : public TDialogRunner {
public:
  TModalResult ShowModal(const std::string&, const std::function<TModalResult()>& AShow) override { return AShow(); }
};

TDialogRunner* GRunner = nullptr;

}  // namespace

TDialogRunner& GetDialogRunner() {
  static TShowingRunner showing;
  return GRunner ? *GRunner : showing;
}

void SetDialogRunner(TDialogRunner* ARunner) { GRunner = ARunner; }
