#pragma once

class TBlockAreaCheck;

// The window of the block-area check: shows the check modally, passing the user's edits, clicks on block names, OK
// and Cancel to it, and returns when the user closes it. The pastoral block property sheet's window layer installs
// one (SetBlockAreaDialog); with none installed nothing can be shown and the check counts as cancelled.
class TBlockAreaDialog {
public:
  virtual ~TBlockAreaDialog() = default;
  virtual void ShowModal(TBlockAreaCheck& ACheck) = 0;
};

// The installed dialog, or nullptr. Not owned.
TBlockAreaDialog* GetBlockAreaDialog();
void SetBlockAreaDialog(TBlockAreaDialog* ADialog);
