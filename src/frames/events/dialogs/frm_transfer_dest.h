#pragma once

#include <string>

#include "controls/small/modal_form.h"
#include "frames/events/rules/transfer_dest_state.h"

class QPushButton;
class TListPanel;
class TRemoteMob;
class TTransferOut;

// The small dialog in which a transfer's destination is chosen: "Off-Farm", or a farm among the open farms, an
// enterprise, a mob (or a new one) and, for a new mob, the farmlet it starts in. The rules live in the state class;
// the dialog shows its lists and passes each choice to it.
//
// Set Incoming, Date and Offspring, then Remote, then Event for a transfer out; place the dialog; ShowModal; read OK.
// OK (the button, or a runner's mrOK while OK is enabled) writes the choice into the event's destination and deletes
// the destination's old transfer in; the caller then finds or creates the new one. With Incoming the dialog only
// shows a transfer in's source: no Cancel, OK in its place, nothing written. The caller owns and frees the dialog.
class TfrmTransferDest : public TModalForm {
public:
  explicit TfrmTransferDest(QWidget* AParent = nullptr);

  bool GetOK() const { return FOK; }
  bool GetIncoming() const { return FState.GetIncoming(); }
  void SetIncoming(bool AValue) { FState.SetIncoming(AValue); }
  double GetDate() const { return FState.GetDate(); }
  void SetDate(double AValue) { FState.SetDate(AValue); }
  bool GetOffspring() const { return FState.GetOffspring(); }
  void SetOffspring(bool AValue) { FState.SetOffspring(AValue); }
  TRemoteMob* GetRemote() const { return FState.GetRemote(); }
  // Reads Incoming, Date and Offspring: set them first.
  void SetRemote(TRemoteMob* AValue);
  TTransferOut* GetEvent() const { return FState.GetEvent(); }
  void SetEvent(TTransferOut* AValue) { FState.SetEvent(AValue); }
  TTransferDestState& State() { return FState; }

  TModalResult ShowModal();

  void edtFarmValidate();
  void edtEnterpriseValidate();
  void edtMobValidate();
  void edtUnitValidate();
  void btnOKClick();
  void btnCancelClick();

  TListPanel* edtFarm;  // owned by the form
  TListPanel* edtEnterprise;
  TListPanel* edtMob;
  TListPanel* edtUnit;
  QPushButton* btnOK;
  QPushButton* btnCancel;

private:
  // Shows the state's lists, caption and OK button.
  void ShowState();

  TTransferDestState FState;
  bool FOK = false;
};
