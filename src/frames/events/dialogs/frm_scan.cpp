/*
 * Enters scanning counts by number of foetuses and turns them into a pregnancy percentage.
 * FormShow loads the four counts from the mating's scanning module; each entry goes straight back
 * there through edtNumberValidate, and ShowTotals then works out the read-only fields from the
 * module. The percentage reaches the mating's mate module only in FormClose, and only when FOK is
 * still true; otherwise the counts are undone to FDate.
 */
#include "frames/events/dialogs/frm_scan.h"

#include <QGroupBox>
#include <QPushButton>

#include "common/persist/undo_property.h"
#include "controls/fields/num_panel.h"
#include "frames/events/editors/editor_fields.h"
#include "frames/events/rules/acquire_rules.h"
#include "frames/events/rules/mating_stage_rules.h"
#include "model/events/mate_mate.h"
#include "model/events/mate_scan.h"
#include "model/events/mating.h"
#include "platform/window/screen.h"

namespace {

constexpr int kScanWidth = 228;        // pixels
constexpr int kScanHeight = 226;       // pixels
constexpr int kScanCaptionWidth = 110;  // pixels
constexpr int kScanFieldWidth = 70;     // pixels

}  // namespace

TfrmScan::TfrmScan(QWidget* AParent) : TStageDialog("TfrmScan", AParent) {
  SetToolDialogLook(kScanWidth, kScanHeight);
  setWindowTitle(QStringLiteral("Scanning"));
  GroupBox1 = new QGroupBox(QStringLiteral("Ewes Scanned "), this);
  GroupBox1->setGeometry(8, 6, kScanWidth - 16, 176);
  const char* captions[] = {"Number Dry", "Number Single", "Number Twin", "Number Triplet"};
  // The index in this array is the number of foetuses, 0 for dry to 3 for triplet. Count and the
  // calls to GetNumber and SetNumber rely on the same order.
  TNumPanel** fields[] = {&edtDry, &edtSingle, &edtTwin, &edtTriplet};
  for (int i = 0; i < 4; ++i) {
    *fields[i] = AddNumField(GroupBox1, 8, 20 + 24 * i, kScanCaptionWidth, kScanFieldWidth, captions[i]);
    (*fields[i])->SetDisplayZero(true);
    (*fields[i])->SetOnValidate([this, i](QWidget&) { edtNumberValidate(i); });
  }
  // The counts sit at tops 20, 44, 68 and 92; the extra 6 pixels set the totals apart, at 122 and
  // 146.
  edtTotal = AddNumField(GroupBox1, 8, 20 + 24 * 4 + 6, kScanCaptionWidth, kScanFieldWidth, "Total Scanned");
  edtTotal->SetReadOnly(true);
  edtTotal->SetDisplayZero(true);
  edtPregPct = AddNumField(GroupBox1, 8, 20 + 24 * 5 + 6, kScanCaptionWidth, kScanFieldWidth, "Pregnancy %", 0, "%");
  edtPregPct->SetReadOnly(true);
  edtPregPct->SetDisplayZero(false);
  AddOKCancel(kScanWidth, kScanHeight);
}

// AFoetuses must be 0 to 3; it is not checked here.
TNumPanel* TfrmScan::Count(int AFoetuses) const {
  TNumPanel* const fields[] = {edtDry, edtSingle, edtTwin, edtTriplet};
  return fields[AFoetuses];
}

TModalResult TfrmScan::ShowFor(TMating& AMating, int AX, int AY) {
  TfrmScan form;
  form.SetMating(&AMating);
  return form.ShowAt(AX, AY);
}

void TfrmScan::FormShow() {
  FOK = true;
  TMating* mating = GetMating();
  if (!mating) return;
  TMateScan& scan = mating->GetScan();
  // The snapshot belongs to the scanning module, not to the mating, to match the Undo in
  // FormClose.
  scan.SaveSnapshot();
  FDate = TakeUndoMoment();
  const TScanCaptions captions = ScanCaptions(mating->GetSpecies());
  setWindowTitle(QString::fromStdString(captions.Title));
  GroupBox1->setTitle(QString::fromStdString(captions.Group));
  edtTotal->SetCaption(captions.Total);
  for (int i = 0; i < 4; ++i) Count(i)->SetAsInteger(scan.GetNumber(i));
  ShowTotals();
}

// Reads the stored counts, not the fields, so an entry must be in the module before this is
// called.
void TfrmScan::ShowTotals() {
  TMating* mating = GetMating();
  if (!mating) return;
  const TScanTotals totals = ScanTotals(mating->GetScan());
  edtTotal->SetAsInteger(totals.Scanned);
  edtPregPct->SetValue(totals.PregPct);
}

void TfrmScan::edtNumberValidate(int AFoetuses) {
  TMating* mating = GetMating();
  if (!mating) return;
  mating->GetScan().SetNumber(AFoetuses, Count(AFoetuses)->GetAsInteger());
  ShowTotals();
}

void TfrmScan::FormClose() {
  TMating* mating = GetMating();
  if (!mating) return;
  if (FOK) {
    // Since the percentage is not written before this point, the other branch has only the counts
    // to take back.
    mating->GetMate().SetPregPctActual(ScannedPregPct(mating->GetScan()));
  } else {
    mating->GetScan().Undo(FDate);
  }
}
