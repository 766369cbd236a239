/*
 * Routes cloud failures to an installable dialog, with a console fallback, and passes an Exit on
 * to a replaceable callback.
 */
#include "cloud/cloud_error_dialog.h"

#include "platform/error_display/error_display.h"

namespace {

TCloudErrorDialog* gDialog = nullptr;

// Built on first use, so it is ready even when called during another file's static initialisation.
std::function<void()>& TerminateRequest() {
  static std::function<void()> request;
  return request;
}

}  // namespace

bool TConsoleCloudErrorDialog::Show(const std::string&, const std::string&, const std::string&,
                                    const std::string& AError, bool, bool) {
  GetErrorDisplay().ShowError(AError);
  return false;
}

TCloudErrorDialog& GetCloudErrorDialog() {
  static TConsoleCloudErrorDialog console;
  return gDialog ? *gDialog : console;
}

// The pointer is not owned; the dialog must outlive its installation.
void SetCloudErrorDialog(TCloudErrorDialog* ADialog) { gDialog = ADialog; }

void SetCloudTerminateRequest(std::function<void()> ARequest) { TerminateRequest() = std::move(ARequest); }

void RequestCloudTerminate() {
  if (TerminateRequest()) TerminateRequest()();
}
