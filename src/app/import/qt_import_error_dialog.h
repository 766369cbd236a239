#pragma once

#include "import/import_error_dialog.h"

// The import error dialog of the window: TfrmImportError over the active window, through the dialog runner.
class TQtImportErrorDialog : public TImportErrorDialog {
public:
  void Show(const std::string& AURL, const std::string& ACode, const std::string& AID, const std::string& AError,
            bool ATest) override;
};
