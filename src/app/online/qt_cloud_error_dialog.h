#pragma once

#include "cloud/cloud_error_dialog.h"

// The cloud error dialog of the window: TfrmCloudError over the active window, through the dialog runner.
class TQtCloudErrorDialog : public TCloudErrorDialog {
public:
  bool Show(const std::string& AURL, const std::string& ACode, const std::string& AID, const std::string& AError,
            bool AStartup, bool ANotAnError) override;
};
