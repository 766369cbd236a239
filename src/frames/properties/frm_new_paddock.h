#pragma once

#include <cstdint>

#include "controls/small/modal_form.h"

class QLabel;
class QPushButton;

// What the user chose in the new-paddock question.
enum TNewPaddockAction : uint8_t { npNew, npReassign, npCancel };

// The question New asks on a block's paddock page while the plan holds paddocks of no block: create a new paddock, or
// show the unassigned ones. FAction holds the choice, npCancel unless a button other than Cancel closed the window.
// FCount, the number of unassigned paddocks, is set by the caller before ShowModal.
class TfrmNewPaddock : public TModalForm {
public:
  explicit TfrmNewPaddock(QWidget* AParent = nullptr);

  // The question for FCount, then the window through the dialog runner ("TfrmNewPaddock").
  TModalResult ShowModal();

  void btnNewClick();
  void btnReassignClick();
  void btnCancelClick();

  TNewPaddockAction FAction = npCancel;
  int FCount = 0;

  QLabel* Label1;
  QPushButton* btnCancel;
  QPushButton* btnReassign;
  QPushButton* btnNew;
};
