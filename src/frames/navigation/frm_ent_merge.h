#pragma once

#include "controls/small/modal_form.h"

class QLabel;
class QPushButton;
class TEnterprise;

// The question after an enterprise was dropped onto another: merge them into the drop enterprise, just rearrange
// them, or cancel. Enterprises of different species are never merged: ShowModal then shows nothing, answers mrNone
// and leaves Action 1 (rearrange). Action is 0 merge, 1 rearrange, 2 cancel (also when the window is closed
// otherwise). The buttons close the form with mrYes (merge), mrNo (rearrange) and mrCancel, from which ShowModal
// sets Action, so that a scripted dialog runner answers as the buttons do. The enterprises are borrowed.
class TfrmEntMerge : public TModalForm {
public:
  enum TAction { acMerge = 0, acRearrange = 1, acCancel = 2 };

  explicit TfrmEntMerge(QWidget* AParent = nullptr);

  TEnterprise* GetDragEnt() const { return FDragEnt; }
  void SetDragEnt(TEnterprise* AEnt) { FDragEnt = AEnt; }
  TEnterprise* GetDropEnt() const { return FDropEnt; }
  void SetDropEnt(TEnterprise* AEnt) { FDropEnt = AEnt; }
  int GetAction() const { return FAction; }

  TModalResult ShowModal();
  void btnMergeClick();
  void btnRearrangeClick();
  void btnCancelClick();

  QLabel* lblQuestion;  // owned by the form
  QPushButton* btnCancel;
  QPushButton* btnMerge;
  QPushButton* btnRearrange;

private:
  TEnterprise* FDragEnt = nullptr;  // not owned
  TEnterprise* FDropEnt = nullptr;  // not owned
  int FAction = acCancel;
};
