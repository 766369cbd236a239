/*
 * Edits two day counts of a mating in a modal dialog that writes each entry to the model at once.
 * FormShow takes a snapshot and an undo moment, then loads the fields through Fill. A field
 * handler or the defaults button changes the mating's stored values and calls Fill again, so the
 * fields end up showing what the mating reports, not what was typed. FormClose reads FOK and FDate
 * to decide whether those changes stay.
 */
#include "frames/events/dialogs/frm_gestation.h"

#include <QLabel>
#include <QPushButton>

#include "common/persist/undo_property.h"
#include "common/series/missing_integer.h"
#include "controls/fields/num_panel.h"
#include "frames/events/editors/editor_fields.h"
#include "frames/events/rules/acquire_rules.h"
#include "frames/events/rules/mating_stage_rules.h"
#include "model/events/mating.h"
#include "platform/window/screen.h"

namespace {

constexpr int kGestationWidth = 300;         // pixels
constexpr int kGestationHeight = 150;        // pixels
constexpr int kGestationCaptionWidth = 120;  // pixels
constexpr int kGestationFieldWidth = 70;     // pixels

// The note runs the width of the form less 12 pixels on each side: 300 - 24 = 276. AParent becomes
// its Qt parent and so deletes it.
QLabel* AddNote(QWidget* AParent, const char* AText, int ATop) {
  auto* label = new QLabel(QString::fromUtf8(AText), AParent);
  label->setGeometry(12, ATop, kGestationWidth - 24, 16);
  QPalette grey = label->palette();
  grey.setColor(QPalette::WindowText, Qt::darkGray);
  label->setPalette(grey);
  return label;
}

}  // namespace

TfrmGestation::TfrmGestation(QWidget* AParent) : TStageDialog("TfrmGestation", AParent) {
  SetToolDialogLook(kGestationWidth, kGestationHeight);
  setWindowTitle(QStringLiteral("Edit Gestation Length"));
  edtGestation =
      AddNumField(this, 12, 10, kGestationCaptionWidth, kGestationFieldWidth, "Gestation Length", 0, "days");
  edtGestation->SetOnValidate([this](QWidget&) { edtGestationValidate(); });
  Label1 = AddNote(this, "From start mating to start calving", 32);
  edtBirthSpread =
      AddNumField(this, 12, 56, kGestationCaptionWidth, kGestationFieldWidth, "Half Calving Spread", 0, "days");
  edtBirthSpread->SetOnValidate([this](QWidget&) { edtBirthSpreadValidate(); });
  Label2 = AddNote(this, "From start calving to mid-calving", 78);
  btnSetDefault = new QPushButton(QStringLiteral("Set to Defaults"), this);
  btnSetDefault->setGeometry(12, kGestationHeight - 36, 100, 25);
  AddOKCancel(kGestationWidth, kGestationHeight);
  connect(btnSetDefault, &QPushButton::clicked, this, [this] { btnSetDefaultClick(); });
}

TModalResult TfrmGestation::ShowFor(TMating& AMating, int AX, int AY) {
  TfrmGestation form;
  form.SetMating(&AMating);
  return form.ShowAt(AX, AY);
}

void TfrmGestation::FormShow() {
  // FormClose undoes only when this is false, so an ending that does not clear it keeps the
  // entries.
  FOK = true;
  TMating* mating = GetMating();
  if (!mating) return;
  // The snapshot and the moment must both come before the first edit, because FormClose goes back
  // to FDate.
  mating->SaveSnapshot();
  FDate = TakeUndoMoment();
  const TGestationCaptions captions = GestationCaptions(*mating);
  edtBirthSpread->SetCaption(captions.Spread);
  Label1->setText(QString::fromStdString(captions.Gestation));
  Label2->setText(QString::fromStdString(captions.SpreadNote));
  Fill();
}

void TfrmGestation::Fill() {
  TMating* mating = GetMating();
  if (!mating) return;
  // These getters give the length in force; the Stored objects tested below hold the mating's own
  // value, which may not exist.
  edtGestation->SetAsInteger(mating->GetGestationDays());
  edtBirthSpread->SetAsInteger(mating->GetBirthSpreadDays());
  // Enabled while either length has a stored value, that is, while btnSetDefaultClick has
  // something to annul.
  btnSetDefault->setEnabled(mating->GetGestationDaysStored().GetExists() ||
                            mating->GetBirthSpreadDaysStored().GetExists());
}

void TfrmGestation::edtGestationValidate() {
  if (TMating* mating = GetMating()) mating->GetGestationDaysStored().SetValue(edtGestation->GetAsInteger());
  Fill();
}

void TfrmGestation::edtBirthSpreadValidate() {
  if (TMating* mating = GetMating()) mating->GetBirthSpreadDaysStored().SetValue(edtBirthSpread->GetAsInteger());
  Fill();
}

void TfrmGestation::btnSetDefaultClick() {
  if (TMating* mating = GetMating()) {
    mating->GetGestationDaysStored().Annul();
    mating->GetBirthSpreadDaysStored().Annul();
  }
  Fill();
}

void TfrmGestation::FormClose() {
  TMating* mating = GetMating();
  if (mating && !FOK) mating->Undo(FDate);
}
