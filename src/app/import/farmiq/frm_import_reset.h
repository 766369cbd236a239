#pragma once

#include "controls/small/modal_form.h"

class QCheckBox;
class QPushButton;

// "Reset FarmIQ Import": "Reset Serial Number (so events will be reimported)." (Serial) and "Convert previously
// imported events to normal events that can be edited or deleted." (Events), both ticked at first; OK is enabled
// while at least one is ticked. Shown through the dialog runner as "TfrmImportReset"; the caller does the reset.
class TfrmImportReset : public TModalForm {
public:
  static constexpr int kClientWidth = 360;   // pixels
  static constexpr int kClientHeight = 110;  // pixels

  explicit TfrmImportReset(QWidget* AParent = nullptr);

  bool OK() const { return FOK; }
  bool GetSerial() const;
  void SetSerial(bool AValue);
  bool GetEvents() const;
  void SetEvents(bool AValue);
  TModalResult ShowModal();

  QCheckBox* edtSerial;
  QCheckBox* edtEvents;
  QPushButton* btnOK;
  QPushButton* btnCancel;

private:
  void UpdateOK();

  bool FOK = false;
};
