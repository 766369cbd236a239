#pragma once

#include <functional>
#include <string>

// The dialog that tells the user a cloud request failed and the session now works offline. Show answers true when
// the user chose Exit. AURL, ACode and AID may be empty (their detail lines are then left out).
class TCloudErrorDialog {
public:
  virtual ~TCloudErrorDialog() = default;
  virtual bool Show(const std::string& AURL, const std::string& ACode, const std::string& AID,
                    const std::string& AError, bool AStartup, bool ANotAnError) = 0;
};

// Without a window: the error text through the program's error display; never Exit.
class TConsoleCloudErrorDialog : public TCloudErrorDialog {
public:
  bool Show(const std::string& AURL, const std::string& ACode, const std::string& AID, const std::string& AError,
            bool AStartup, bool ANotAnError) override;
};

// The program's dialog: the console one unless another is installed. SetCloudErrorDialog(nullptr) restores it.
TCloudErrorDialog& GetCloudErrorDialog();
void SetCloudErrorDialog(TCloudErrorDialog* ADialog);

// What Exit in the dialog calls to end the program; nothing happens without one.
void SetCloudTerminateRequest(std::function<void()> ARequest);
void RequestCloudTerminate();
