#pragma once

#include "controls/small/modal_form.h"
#include "platform/canvas/bitmap.h"

class QKeyEvent;
class QLabel;
class TFarmlet;
class TPanelButton;
class TStoreObject;

// The confirmation of a move into another farmlet: "Move <object> into <farmlet>?" on a borderless pale yellow
// window framed in black, with OK (bold) on the left and Cancel on the right. The client width is the label's width
// plus 20, at least 220 pixels; OK stands at half the width less 85, Cancel at half plus 5. OK or Enter closes with
// mrOK, Cancel or Escape with mrCancel; ShowModal sets OK from the result. The objects are borrowed.
class TfrmConfirmUnitMove : public TModalForm {
public:
  static constexpr TColour kFaceColour = 12058623;  // red 255, green 255, blue 183

  explicit TfrmConfirmUnitMove(QWidget* AParent = nullptr);

  TStoreObject* GetDragObj() const { return FDragObj; }
  void SetDragObj(TStoreObject* AObject) { FDragObj = AObject; }
  TFarmlet* GetDropObj() const { return FDropObj; }
  void SetDropObj(TFarmlet* AFarmlet) { FDropObj = AFarmlet; }
  bool GetOK() const { return FOK; }

  // The label and the layout by the two objects.
  void FormShow();
  TModalResult ShowModal();
  void btnOKClick();
  void btnCancelClick();
  void FormKeyDown(int AKey);

  QLabel* lblMove;  // owned by the form
  TPanelButton* btnOK;
  TPanelButton* btnCancel;

protected:
  void keyPressEvent(QKeyEvent* AEvent) override;
  void paintEvent(QPaintEvent* AEvent) override;

private:
  TStoreObject* FDragObj = nullptr;  // not owned
  TFarmlet* FDropObj = nullptr;      // not owned
  bool FOK = false;
};
