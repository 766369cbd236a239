/*
 * Shows nothing: each report is appended to Shown, so a test can check the number, order and
 * contents of the errors.
 */
#pragma once

#include <string>
#include <vector>

#include "import/import_error_dialog.h"

// Records every showing; installed for its lifetime.
class TFakeImportErrorDialog : public TImportErrorDialog {
public:
  struct TShown {
    // Show fills these by position; as all four are strings, a changed order would still compile
    // but mix up the values.
    std::string URL, Code, ID, Error;
    bool Test = false;
  };

  TFakeImportErrorDialog() { SetImportErrorDialog(this); }
  ~TFakeImportErrorDialog() override { SetImportErrorDialog(nullptr); }
  TFakeImportErrorDialog(const TFakeImportErrorDialog&) = delete;
  TFakeImportErrorDialog& operator=(const TFakeImportErrorDialog&) = delete;

  void Show(const std::string& AURL, const std::string& ACode, const std::string& AID, const std::string& AError,
            bool ATest) override {
    Shown.push_back({AURL, ACode, AID, AError, ATest});
  }

  std::vector<TShown> Shown;
};
