/*
 * Sends a failed import request's message to the dialog held in one program-wide pointer, or,
 * while that is null, to a fallback that passes on the error text alone.
 */
#include "import/import_error_dialog.h"

#include "platform/error_display/error_display.h"

namespace {

TImportErrorDialog* gImportErrorDialog = nullptr;

}  // namespace

void TConsoleImportErrorDialog::Show(const std::string&, const std::string&, const std::string&,
                                     const std::string& AError, bool) {
  GetErrorDisplay().ShowError(AError);
}

TImportErrorDialog& GetImportErrorDialog() {
  static TConsoleImportErrorDialog console;
  return gImportErrorDialog ? *gImportErrorDialog : console;
}

void SetImportErrorDialog(TImportErrorDialog* ADialog) { gImportErrorDialog = ADialog; }
