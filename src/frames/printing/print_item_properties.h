#pragma once

#include "controls/small/modal_form.h"
#include "frames/printing/print_item.h"

class QGroupBox;
class QPushButton;
class QRadioButton;

// The dialog in which the user chooses where one queued item starts ("Compact", "Default", "New Column", "New
// Page"). Showing it turns a compact item of at most one block into a default one (so it stays so even when the
// user cancels); OK stores the checked position. The item is borrowed.
class TfrmPrintItemProperties : public TModalForm {
public:
  explicit TfrmPrintItemProperties(printing::TPrintItem& AItem, QWidget* AParent = nullptr);

  // Shows the dialog modally (through the dialog runner); true unless it was cancelled.
  bool Execute();
  bool Cancelled() const { return FCancelled; }

  QGroupBox* grpPosition;
  QRadioButton* edtCompact;
  QRadioButton* edtTogether;
  QRadioButton* edtNewColumn;
  QRadioButton* edtNewPage;
  QPushButton* btnOK;
  QPushButton* btnCancel;

private:
  void FormShow();
  void btnOKClick();

  printing::TPrintItem& FItem;
  bool FCancelled = true;
};
