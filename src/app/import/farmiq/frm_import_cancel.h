#pragma once

#include "controls/small/modal_form.h"

class QPushButton;

// What backing out of a FarmIQ run does with the mob matches made so far.
enum TImportCancelAction { icaNoCancel = 0, icaKeepChanges = 1, icaLoseChanges = 2 };

// "Cancel Import": "Do you want to keep the mob matchings you have just made?" with "Cancel, but keep changes",
// "Cancel, lose changes" (the default) and "Don't Cancel", each setting Action and closing; closed any other way the
// action is icaLoseChanges. The caller places it before showing it. Shown through the dialog runner as
// "TfrmImportCancel".
class TfrmImportCancel : public TModalForm {
public:
  static constexpr int kClientWidth = 330;   // pixels
  static constexpr int kClientHeight = 130;  // pixels

  explicit TfrmImportCancel(QWidget* AParent = nullptr);

  TImportCancelAction Action() const { return FAction; }
  void Choose(TImportCancelAction AAction);

  QPushButton* btnKeepChanges;
  QPushButton* btnLoseChanges;
  QPushButton* btnNoCancel;

private:
  TImportCancelAction FAction = icaLoseChanges;
};
