/*
 * Edits how many female and male young a mating weans, writing each entry to its weaning module at
 * once. FormShow remembers the actual number found on opening, takes the undo point and calls
 * Fill. Each field handler stores the new total and split, or drops both when its field is blank,
 * and Fill reads the results back into all three fields. Fill also drops an actual number that
 * adds nothing to the prediction.
 */
#include "frames/events/dialogs/frm_wean_num.h"

#include <QGroupBox>
#include <QPushButton>

#include "common/persist/undo_property.h"
#include "controls/fields/num_panel.h"
#include "frames/events/editors/editor_fields.h"
#include "frames/events/rules/acquire_rules.h"
#include "model/core/plan.h"
#include "model/events/mate_wean.h"
#include "model/events/mating.h"
#include "platform/window/screen.h"

namespace {

constexpr int kWeanNumWidth = 206;         // pixels
constexpr int kWeanNumHeight = 150;        // pixels
constexpr int kWeanNumCaptionWidth = 96;   // pixels
constexpr int kWeanNumFieldWidth = 70;     // pixels
constexpr int kWeanNumCloseLeft = 64;      // pixels

}  // namespace

TfrmWeanNum::TfrmWeanNum(QWidget* AParent) : TStageDialog("TfrmWeanNum", AParent) {
  SetToolDialogLook(kWeanNumWidth, kWeanNumHeight);
  setWindowTitle(QStringLiteral("Weaning Numbers"));
  GroupBox1 = new QGroupBox(this);
  GroupBox1->setGeometry(8, 4, kWeanNumWidth - 16, 100);
  edtFemale = AddNumField(GroupBox1, 8, 12, kWeanNumCaptionWidth, kWeanNumFieldWidth, "Heifer Calves");
  edtMale = AddNumField(GroupBox1, 8, 40, kWeanNumCaptionWidth, kWeanNumFieldWidth, "Bull Calves");
  edtTotal = AddNumField(GroupBox1, 8, 70, kWeanNumCaptionWidth, kWeanNumFieldWidth, "Total");
  for (TNumPanel* field : {edtFemale, edtMale}) {
    // A blank field is a valid entry: the handlers take it as giving up the actual number.
    field->SetAllowMissing(true);
    field->SetDisplayZero(true);
  }
  edtTotal->SetReadOnly(true);
  edtTotal->SetDisplayZero(true);
  edtFemale->SetOnValidate([this](QWidget&) { edtFemaleValidate(); });
  edtMale->SetOnValidate([this](QWidget&) { edtMaleValidate(); });
  AddOKCancel(kWeanNumWidth, kWeanNumHeight);
}

TModalResult TfrmWeanNum::ShowFor(TMating& AMating, int AX, int AY) {
  TfrmWeanNum form;
  form.SetMating(&AMating);
  return form.ShowAt(AX, AY);
}

void TfrmWeanNum::FormShow() {
  FOK = true;
  TMating* mating = GetMating();
  if (!mating) return;
  TMateWean& wean = mating->GetWean();
  // Must be read before Fill runs. Fill leaves the actual alone while it equals this value, so
  // merely opening the dialog does not drop one that matches the prediction.
  FInitialOverride = wean.GetWeanNumActual();
  wean.SaveSnapshot();
  FDate = TakeUndoMoment();
  edtFemale->SetCaption(mating->FemalePrefix() + " " + mating->OffspringLabel());
  edtMale->SetCaption(mating->MalePrefix() + " " + mating->OffspringLabel());
  const TPlan* plan = mating->GetAncestor<TPlan>();
  // A mating without a plan above it counts as unlocked.
  const bool locked = plan && plan->GetLocked();
  edtFemale->SetReadOnly(locked);
  edtMale->SetReadOnly(locked);
  Fill();
  // Every number is in the weaning as it is typed: the dialog only closes.
  btnCancel->hide();
  btnOK->move(kWeanNumCloseLeft, btnOK->y());
  btnOK->setText(QStringLiteral("Close"));
}

void TfrmWeanNum::Fill() {
  TMating* mating = GetMating();
  if (!mating) return;
  TMateWean& wean = mating->GetWean();
  // An actual that only restates the prediction, split evenly, is given up again.
  if (wean.GetWeanNumActual() != FInitialOverride && wean.GetWeanNum() == wean.GetWeanNumPredicted() &&
      wean.GetNumFemale() == wean.GetWeanNum() / 2) {
    // With 100 predicted, entries of 50 and 50 end here and the actual is dropped; 40 and 60 keep
    // it because the split is not even. The value -1 means no actual number.
    wean.SetWeanNumActual(-1);
    wean.SetPctFemale(50);
  }
  edtFemale->SetAsInteger(wean.GetNumFemale());
  edtMale->SetAsInteger(wean.GetNumMale());
  edtTotal->SetAsInteger(wean.GetWeanNum());
}

void TfrmWeanNum::edtFemaleValidate() {
  TMating* mating = GetMating();
  if (!mating) return;
  TMateWean& wean = mating->GetWean();
  // The total goes in before the split: 40 females and 50 males first set an actual of 90, then
  // the female count of 40.
  if (!edtFemale->GetIsMissing() && !edtMale->GetIsMissing())
    wean.SetWeanNumActual(edtFemale->GetAsInteger() + edtMale->GetAsInteger());
  if (edtFemale->GetIsMissing()) {
    // One blank field gives up the whole entry, even if the other is filled; Fill then overwrites
    // both with the module's numbers.
    wean.SetWeanNumActual(-1);
    wean.SetPctFemale(50);
  } else {
    wean.SetNumFemale(edtFemale->GetAsInteger());
  }
  Fill();
}

// The mirror of edtFemaleValidate, with the split set from the male count; the two must keep the
// same order of steps.
void TfrmWeanNum::edtMaleValidate() {
  TMating* mating = GetMating();
  if (!mating) return;
  TMateWean& wean = mating->GetWean();
  if (!edtFemale->GetIsMissing() && !edtMale->GetIsMissing())
    wean.SetWeanNumActual(edtFemale->GetAsInteger() + edtMale->GetAsInteger());
  if (edtMale->GetIsMissing()) {
    wean.SetWeanNumActual(-1);
    wean.SetPctFemale(50);
  } else {
    wean.SetNumMale(edtMale->GetAsInteger());
  }
  Fill();
}

void TfrmWeanNum::FormClose() {
  TMating* mating = GetMating();
  // Undoes the weaning module, the object whose snapshot FormShow took; with FOK still true the
  // numbers stay.
  if (mating && !FOK) mating->GetWean().Undo(FDate);
}
