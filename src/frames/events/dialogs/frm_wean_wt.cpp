/*
 * Lets the user type the weaning weights of the two sexes in a modal dialog and writes an entry to
 * the mating's TMateWean as its field validates. ShowFor sets the mating and the actual or
 * override mode first, because FormShow, Fill and both handlers read them. A handler compares the
 * field with the model, stores a changed weight, then refills all three fields from the model.
 * FormClose undoes to FDate when FOK is false.
 */
#include "frames/events/dialogs/frm_wean_wt.h"

#include <QGroupBox>
#include <QPushButton>

#include "common/persist/undo_property.h"
#include "common/text/field_text.h"
#include "controls/fields/num_panel.h"
#include "frames/events/editors/editor_fields.h"
#include "frames/events/rules/acquire_rules.h"
#include "model/core/plan.h"
#include "model/events/mate_wean.h"
#include "model/events/mating.h"
#include "platform/window/screen.h"

namespace {

// The sizes depend on each other: the group box is 206 - 16 = 190 wide and holds fields ending at
// 8 + 96 + 70 = 174. It ends at 104, above the buttons at 150 - 36 = 114.
constexpr int kWeanWtWidth = 206;         // pixels
constexpr int kWeanWtHeight = 150;        // pixels
constexpr int kWeanWtCaptionWidth = 96;   // pixels
constexpr int kWeanWtFieldWidth = 70;     // pixels

// A weight counts as typed only when the field no longer shows the one it was filled with.
bool WeanWtChanged(TNumPanel& AField, float AShown) {
  // Comparing text at the field's own decimals keeps rounding from counting as an entry: 231.4
  // shown without decimals stays stored as 231.4 when the field is left untouched.
  return AField.GetText() != FormatFieldNumber(AShown, AField.GetDecimals());
}

}  // namespace

TfrmWeanWt::TfrmWeanWt(QWidget* AParent) : TStageDialog("TfrmWeanWt", AParent) {
  SetToolDialogLook(kWeanWtWidth, kWeanWtHeight);
  setWindowTitle(QStringLiteral("Weaning Weights"));
  GroupBox1 = new QGroupBox(this);
  GroupBox1->setGeometry(8, 4, kWeanWtWidth - 16, 100);
  edtFemale = AddNumField(GroupBox1, 8, 12, kWeanWtCaptionWidth, kWeanWtFieldWidth, "Heifer Calves", 1, "kg");
  edtMale = AddNumField(GroupBox1, 8, 40, kWeanWtCaptionWidth, kWeanWtFieldWidth, "Bull Calves", 1, "kg");
  edtMean = AddNumField(GroupBox1, 8, 70, kWeanWtCaptionWidth, kWeanWtFieldWidth, "Mean", 1, "kg");
  edtMean->SetReadOnly(true);
  edtFemale->SetOnValidate([this](QWidget&) { edtFemaleValidate(); });
  edtMale->SetOnValidate([this](QWidget&) { edtMaleValidate(); });
  AddOKCancel(kWeanWtWidth, kWeanWtHeight);
}

TModalResult TfrmWeanWt::ShowFor(TMating& AMating, bool AActual, int AX, int AY) {
  TfrmWeanWt form;
  form.SetMating(&AMating);
  form.SetActual(AActual);
  return form.ShowAt(AX, AY);
}

void TfrmWeanWt::FormShow() {
  // Closing without the Cancel button leaves this true, so the entries are kept.
  FOK = true;
  TMating* mating = GetMating();
  if (!mating) return;
  TMateWean& wean = mating->GetWean();
  FInitialOverride = wean.GetWtMeanUser();
  // The snapshot and the moment are taken before the fields open for typing, so FormClose can go
  // back to the weaning as it was.
  wean.SaveSnapshot();
  FDate = TakeUndoMoment();
  edtFemale->SetCaption(mating->FemalePrefix() + " " + mating->OffspringLabel());
  edtMale->SetCaption(mating->MalePrefix() + " " + mating->OffspringLabel());
  const TPlan* plan = mating->GetAncestor<TPlan>();
  const bool locked = plan && plan->GetLocked();
  edtFemale->SetReadOnly(locked);
  edtMale->SetReadOnly(locked);
  // Sheep weights show one decimal, other species none. This replaces the constructor's setting
  // and comes before Fill, so the values are shown with the right decimals.
  const int decimals = mating->GetSpecies() == spSheep ? 1 : 0;
  for (TNumPanel* field : {edtFemale, edtMale, edtMean}) field->SetDecimals(decimals);
  Fill();
}

void TfrmWeanWt::Fill() {
  TMating* mating = GetMating();
  if (!mating) return;
  const TMateWean& wean = mating->GetWean();
  edtFemale->SetValue(FActual ? wean.GetWtFemale() : wean.GetWtFemalePredicted());
  edtMale->SetValue(FActual ? wean.GetWtMale() : wean.GetWtMalePredicted());
  edtMean->SetValue(FActual ? wean.GetWtMean() : wean.GetWtMeanPredicted());
}

void TfrmWeanWt::edtFemaleValidate() {
  TMating* mating = GetMating();
  if (!mating) return;
  TMateWean& wean = mating->GetWean();
  // This must be the getter Fill uses for the same mode, or an untouched field would differ from
  // it and be stored as typed.
  const float shown = FActual ? wean.GetWtFemale() : wean.GetWtFemalePredicted();
  if (WeanWtChanged(*edtFemale, shown)) {
    if (FActual) {
      wean.SetWtFemaleActual(edtFemale->GetValue());
    } else {
      wean.SetWtFemaleUser(edtFemale->GetValue());
    }
  }
  Fill();
}

void TfrmWeanWt::edtMaleValidate() {
  TMating* mating = GetMating();
  if (!mating) return;
  TMateWean& wean = mating->GetWean();
  const float shown = FActual ? wean.GetWtMale() : wean.GetWtMalePredicted();
  if (WeanWtChanged(*edtMale, shown)) {
    if (FActual) {
      wean.SetWtMaleActual(edtMale->GetValue());
    } else {
      wean.SetWtMaleUser(edtMale->GetValue());
    }
  }
  // Refilling even when nothing was stored puts the model's figures back in the fields, the mean
  // included.
  Fill();
}

void TfrmWeanWt::FormClose() {
  TMating* mating = GetMating();
  if (mating && !FOK) mating->GetWean().Undo(FDate);
}
