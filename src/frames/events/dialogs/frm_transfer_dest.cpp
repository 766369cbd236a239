/*
 * Lets the user pick a transfer's destination from four dependent lists. The form holds no rules:
 * each field handler passes the chosen text to FState, and ShowState then copies the lists,
 * caption and button state back to the controls. The choice is applied to the event once, by
 * btnOKClick or, for a result that did not come from the button, by ShowModal; FOK records that
 * this has happened.
 */
#include "frames/events/dialogs/frm_transfer_dest.h"

#include <QPushButton>

#include "controls/fields/list_panel.h"
#include "platform/canvas/system_colors.h"

namespace {

constexpr int kDestFieldLeft = 8;      // pixels
constexpr int kDestFieldWidth = 264;   // pixels, caption included
constexpr int kDestCaptionWidth = 70;  // pixels
constexpr int kDestRowHeight = 24;     // pixels
constexpr int kDestButtonTop = 110;    // pixels
constexpr int kDestOKLeft = 116;       // pixels
constexpr int kDestCancelLeft = 197;   // pixels

// The items go in before the index, because the index refers to the new list.
void ShowDestList(TListPanel& AField, const TTransferDestState::TPickList& AList) {
  AField.SetItems(AList.Items);
  AField.SetItemIndex(AList.ItemIndex);
  AField.SetEnabled(AList.Enabled);
  AField.SetReadOnly(AList.ReadOnly);
  AField.setVisible(AList.Visible);
}

}  // namespace

TfrmTransferDest::TfrmTransferDest(QWidget* AParent) : TModalForm("TfrmTransferDest", AParent) {
  setWindowTitle("Transfer Into:");
  SetToolDialogLook(280, 143);
  int row = 0;
  // Builds the fields in the order shown, at tops 8, 32, 56 and 80, so the last one ends at 101,
  // above the buttons at 110.
  for (auto [field, caption] : {std::pair{&edtFarm, "Farm"}, std::pair{&edtEnterprise, "Enterprise"},
                                std::pair{&edtMob, "Mob"}, std::pair{&edtUnit, "Farmlet"}}) {
    *field = new TListPanel(this);
    (*field)->SetStyle(TListPanel::csOwnerDrawFixed);
    (*field)->SetCaption(caption);
    (*field)->setGeometry(kDestFieldLeft, 8 + row++ * kDestRowHeight, kDestFieldWidth, 21);
    (*field)->SetCaptionWidth(kDestCaptionWidth);
    (*field)->SetColor(clWhite);
  }
  edtFarm->SetOnValidate([this](QWidget&) { edtFarmValidate(); });
  edtEnterprise->SetOnValidate([this](QWidget&) { edtEnterpriseValidate(); });
  edtMob->SetOnValidate([this](QWidget&) { edtMobValidate(); });
  edtUnit->SetOnValidate([this](QWidget&) { edtUnitValidate(); });
  btnOK = new QPushButton("OK", this);
  btnOK->setGeometry(kDestOKLeft, kDestButtonTop, 75, 25);
  btnOK->setDefault(true);
  btnCancel = new QPushButton("Cancel", this);
  btnCancel->setGeometry(kDestCancelLeft, kDestButtonTop, 75, 25);
  connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
  connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancelClick(); });
}

void TfrmTransferDest::SetRemote(TRemoteMob* AValue) {
  // A null or unchanged mob is ignored, so the remote cannot be cleared through this call.
  if (!AValue || AValue == FState.GetRemote()) return;
  btnCancel->setVisible(!FState.GetIncoming());
  // For an incoming transfer OK moves from 116 to 197, the place of the hidden Cancel button.
  btnOK->move(FState.GetIncoming() ? kDestCancelLeft : kDestOKLeft, kDestButtonTop);
  FState.SetRemote(AValue);
  ShowState();
}

// Refreshes all four lists after any choice, as one choice can change what the others offer.
void TfrmTransferDest::ShowState() {
  setWindowTitle(QString::fromStdString(FState.GetCaption()));
  ShowDestList(*edtFarm, FState.GetFarms());
  ShowDestList(*edtEnterprise, FState.GetEnterprises());
  ShowDestList(*edtMob, FState.GetMobs());
  ShowDestList(*edtUnit, FState.GetFarmlets());
  // The colour is set for both the editable and the read-only look, so it shows whichever one the
  // list has.
  edtUnit->SetFieldColor(FState.GetFarmlets().Color);
  edtUnit->SetReadOnlyColor(FState.GetFarmlets().Color);
  btnOK->setEnabled(FState.GetOKEnabled());
}

TModalResult TfrmTransferDest::ShowModal() {
  // Brings in anything set on the state since SetRemote, such as the event.
  ShowState();
  const TModalResult result = TModalForm::ShowModal();
  // A scripted answer stands for the button: it counts only while the button could be pressed.
  if (result == TModalResult::mrOK && !FOK && FState.GetOKEnabled()) {
    // Not reached after btnOKClick, which has already set FOK, so the destination is not applied
    // twice.
    FState.ApplyDestination();
    FOK = true;
  }
  return result;
}

void TfrmTransferDest::edtFarmValidate() {
  FState.ChooseFarm(edtFarm->GetText());
  ShowState();
}

void TfrmTransferDest::edtEnterpriseValidate() {
  FState.ChooseEnterprise(edtEnterprise->GetText());
  ShowState();
}

void TfrmTransferDest::edtMobValidate() {
  FState.ChooseMob(edtMob->GetText());
  ShowState();
}

void TfrmTransferDest::edtUnitValidate() {
  FState.ChooseFarmlet(edtUnit->GetText());
  ShowState();
}

void TfrmTransferDest::btnOKClick() {
  if (!FState.GetOKEnabled()) return;
  FState.ApplyDestination();
  // Must be set before ShowModal looks at the result, or it would apply the destination again.
  FOK = true;
  done(static_cast<int>(TModalResult::mrOK));
}

// Leaves FOK false; the choices made so far stay in FState and are not applied.
void TfrmTransferDest::btnCancelClick() { done(static_cast<int>(TModalResult::mrCancel)); }
