#pragma once

#include <string>

// The dialog that tells the user a request to an import service failed: the address (with its database letter),
// the reply's status code, the cloud user id, the error text, and whether the request only tested an account (the
// dialog then asks the user to check the account's details).
class TImportErrorDialog {
public:
  virtual ~TImportErrorDialog() = default;
  virtual void Show(const std::string& AURL, const std::string& ACode, const std::string& AID,
                    const std::string& AError, bool ATest) = 0;
};

// Without a window: the error text through the program's error display.
class TConsoleImportErrorDialog : public TImportErrorDialog {
public:
  void Show(const std::string& AURL, const std::string& ACode, const std::string& AID, const std::string& AError,
            bool ATest) override;
};

// The program's dialog: the console one unless another is installed. SetImportErrorDialog(nullptr) restores it.
TImportErrorDialog& GetImportErrorDialog();
void SetImportErrorDialog(TImportErrorDialog* ADialog);
