/*
 * Shows the mating stage of a mating and writes edits back: dates, mated number, weight, sire
 * breed, scanning and the pregnancy results. Refresh takes a view from MateStageView for limits,
 * visibility and most values, and reads the dates, breed and scanned state from the mating
 * directly. Edits run through Write, which changes the mating, notes the field used and refreshes
 * the whole frame. The scan dialog is the exception: it is given the mating itself, and the frame
 * refreshes once the call returns.
 */
#include "frames/events/mating/frame_mate.h"

#include <QCheckBox>
#include <QLabel>
#include <QSignalBlocker>

#include <algorithm>
#include <string>
#include <vector>

#include "controls/base/custom_panel.h"
#include "controls/base/loading_scope.h"
#include "controls/fields/date_panel.h"
#include "controls/fields/list_panel.h"
#include "controls/fields/num_panel.h"
#include "frames/events/dialogs/frm_scan.h"
#include "frames/events/mating/stage_layout.h"
#include "model/core/farm.h"
#include "model/core/farm_context.h"
#include "model/events/mate_mate.h"
#include "model/events/mate_scan.h"
#include "model/events/mating.h"
#include "model/events/mating_count.h"
#include "model/events/mating_numbers.h"
#include "model/events/mating_weight.h"
#include "model/stock/breed_list.h"
#include "model/stock/breed_object.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "platform/canvas/system_colors.h"

namespace {

constexpr int kScanCheckLeft = 172;   // pixels
constexpr int kScanLabelLeft = 188;   // pixels
constexpr int kScanDateLeft = 236;    // pixels
constexpr int kScanDateWidth = 86;    // pixels
// The two-column form's sire breed list is wider than the full form's, and ends short of the value captions.
constexpr int kSimpleSireWidth = kStageValueLeft - kStageLeft - 6;            // pixels
// What is left of the narrower list once the caption has its usual width, so the caption still
// lines up with the fields above.
constexpr int kSimpleSireFieldWidth = kSimpleSireWidth - kStageCaptionWidth;  // pixels
constexpr int kMateFrameHeight = 103;                                         // pixels

}  // namespace

TFrameMate::TFrameMate(QWidget* AOwner) : TFrameMatingEvent(AOwner) {
  SetCaption("Mating");
  edtWeight = AddNumField(Panel1, kStageLeft, kStageRow[2], kStageCaptionWidth, kStageFieldWidth, "Body Wt.", 1, "kg");
  edtWeight->SetDisplayZero(false);
  edtWeight->SetOnValidate([this](QWidget&) { edtWeightValidate(); });
  edtSireBreed = AddListField(Panel1, kStageLeft, kStageRow[3], kStageCaptionWidth, kStageFieldWidth, "Sire Breed");
  edtSireBreed->SetOnValidate([this](QWidget&) { edtSireBreedValidate(); });
  // The base creates this field; here it becomes an input, unlike at the birth stage, where it is
  // read-only.
  edtMateNum->SetOnValidate([this](QWidget&) { edtMateNumValidate(); });

  AddStageValueRow(Panel1, kStageRow[1], "Scan Index", 2, "", edtScanIndex, edtUserScanIndex, edtActualScanIndex);
  AddStageValueRow(Panel1, kStageRow[2], "Preg. %", 0, "%", edtPregPct, edtUserPregPct, edtActualPregPct);
  AddStageValueRow(Panel1, kStageRow[3], "Calves", 0, "", edtPregNum, edtUserPregNum, edtActualPregNum);
  edtUserScanIndex->SetOnValidate([this](QWidget&) { edtUserScanIndexValidate(); });
  edtUserPregPct->SetOnValidate([this](QWidget&) { edtUserPregPctValidate(); });
  edtUserPregNum->SetOnValidate([this](QWidget&) { edtUserPregNumValidate(); });
  // Of the three actual values only the pregnancy percentage takes typing, and its small button
  // opens the scan dialog as a second way in.
  edtActualPregPct->SetReadOnly(false);
  edtActualPregPct->SetEllipsis(true);
  edtActualPregPct->SetOnValidate([this](QWidget&) { edtActualPregPctValidate(); });
  edtActualPregPct->SetOnEllipsisClick([this](QWidget&) { edtPregPctEllipsisClick(); });

  edtScanned = new QCheckBox(Panel1);
  edtScanned->setGeometry(kScanCheckLeft, kStageRow[0] + 2, 16, 16);
  // Qt emits clicked for a user's click but not for setChecked, so filling the box in Refresh does
  // not come back as an edit.
  connect(edtScanned, &QCheckBox::clicked, this, [this] { edtScannedClick(); });
  // This label and the next two share one spot: either the single "Scanned" or the two-line
  // "Preg." over "Tested". Refresh shows them by separate flags of the view.
  lblScanning = AddStageLabel(Panel1, "Scanned", kScanLabelLeft, kStageRow[0], 46, kEditorFieldHeight);
  lblPregnancy = AddStageLabel(Panel1, "Preg.", kScanLabelLeft, kStageRow[0] - 2, 46, 12);
  lblTesting = AddStageLabel(Panel1, "Tested", kScanLabelLeft, kStageRow[0] + 9, 46, 12);
  edtScanDate = new TDatePanel(Panel1);
  edtScanDate->setGeometry(kScanDateLeft, kStageRow[0], kScanDateWidth, kEditorFieldHeight);
  edtScanDate->SetFieldWidth(kScanDateWidth);
  edtScanDate->SetFormat(FDateFormat);
  edtScanDate->SetReadOnlyColor(kEditorReadOnlyColor);
  edtScanDate->SetOnValidate([this](QWidget&) { edtScanDateValidate(); });

  // No geometry is given here, because the top of the bar depends on the view; Refresh places it.
  // The background fill is needed for the palette's Window colour to be painted on a label without
  // text.
  Label1 = new QLabel(Panel1);
  Label1->setAutoFillBackground(true);
  QPalette bar = Label1->palette();
  bar.setColor(QPalette::Window, ToQColor(clGray));
  Label1->setPalette(bar);
  Label2 = AddStageLabel(Panel1, "", kStageLeft + kStageCaptionWidth + kStageFieldWidth + 4, kStageRow[0], 34,
                         kEditorFieldHeight);
  lblMidWinter = AddStageLabel(Panel1, "mid", kStageLeft, kStageRow[3] + 2, 30, 16);
  lblMidWinter->hide();
  resize(kStageActualLeft + kStageActualWidth + 6, kMateFrameHeight);
}

// The fields go while the frame is whole: one losing the focus may still validate.
TFrameMate::~TFrameMate() { DeleteFields(*Panel1); }

// The base refreshes first; without a mating this stage's own fields are then left untouched. The
// loading scope covers everything filled after that, and edtScannedClick checks for it.
void TFrameMate::Refresh() {
  TFrameMatingEvent::Refresh();
  TMating* mating = GetMating();
  if (!mating) return;
  const TLoadingScope loading(*this);
  const TMateStageView view = MateStageView(*mating, FFlags, DgnReports());

  Label2->setText(QString::fromStdString(view.AgeText));
  // The bar stands one pixel left of the override column and ends 4 pixels above the frame's
  // bottom. At a height of 103, a top of 25 gives 74 pixels; a top of 101 would give -2 and is
  // held at 0.
  Label1->setGeometry(kStageOverrideLeft - kStageBarWidth - 1, view.OverrideBarTop, kStageBarWidth,
                      std::max(0, height() - view.OverrideBarTop - 4));
  // The bounds before the date, so that neither moves the date already shown.
  edtDate->SetMin(view.DateMin);
  edtDate->SetMax(view.DateMax);
  SetDate(mating->GetMateDate());

  edtScanDate->SetFormat(FDateFormat);
  edtScanDate->SetMin(view.ScanDateMin);
  edtScanDate->SetMax(view.ScanDateMax);
  edtScanDate->SetDate(mating->GetScan().GetScanDate());
  edtScanDate->SetReadOnly(view.ScanDateReadOnly);
  edtScanDate->SetFieldColor(clWindow);
  edtScanDate->setVisible(view.ScanDateVisible);

  ShowField(*edtMateNum, view.MateNum);
  ShowField(*edtWeight, view.Weight);
  edtActualPregPct->SetEllipsis(view.ActualPregEllipsis);
  for (QLabel* label : {Label2, lblScanning, lblPregnancy, lblTesting}) SetLabelColor(*label);
  edtScanned->setVisible(view.ScannedVisible);
  edtScanned->setEnabled(view.ScannedEnabled);
  lblScanning->setVisible(view.ScanningLabelVisible);
  lblPregnancy->setVisible(view.TestingLabelsVisible);
  lblTesting->setVisible(view.TestingLabelsVisible);
  Label1->setVisible(view.OverrideBarVisible);

  // Fields and values are matched by position only, so both tables must list scan index,
  // percentage and number in that order, with the columns as model, override, actual. For example,
  // q = 2, c = 1 fills edtUserPregNum from view.PregNum[1].
  TNumPanel* const columns[3][3] = {{edtScanIndex, edtUserScanIndex, edtActualScanIndex},
                                    {edtPregPct, edtUserPregPct, edtActualPregPct},
                                    {edtPregNum, edtUserPregNum, edtActualPregNum}};
  const TStageColumns* values[3] = {&view.ScanIndex, &view.PregPct, &view.PregNum};
  for (int q = 0; q < 3; ++q) {
    for (int c = 0; c < 3; ++c) ShowField(*columns[q][c], (*values[q])[static_cast<size_t>(c)]);
    PlaceStageValueRow(*columns[q][scModel], *columns[q][scActual], FFlags.SimpleMode);
  }

  std::vector<std::string> breeds;
  const TBreedType sire = mating->GetMate().GetSireBreed().GetBreed();
  const TFarm* farm = mating->GetAncestor<TFarm>();
  // The list depends on the species and on the farm's UK setting, so it is rebuilt at each
  // refresh. A mating that has no farm above it counts as outside the UK. The present breed is
  // passed along as well.
  GetBreedList().FillList(mating->GetSpecies(), farm && farm->GetContext().GetUK(), breeds, sire);
  edtSireBreed->SetItems(breeds);
  // Set after the items, so the text shown is the mating's own breed and not something left from
  // the previous list.
  edtSireBreed->SetText(mating->GetMate().GetSireBreed().GetName());
  TFont caption = edtSireBreed->GetFont();
  caption.Color = FTextCol;
  edtSireBreed->SetFont(caption);
  edtSireBreed->setVisible(view.SireBreedVisible);
  edtSireBreed->SetReadOnly(view.SireBreedReadOnly);
  if (FFlags.SimpleMode) {
    edtSireBreed->resize(kSimpleSireWidth, edtSireBreed->height());
    edtSireBreed->SetFieldWidth(kSimpleSireFieldWidth);
  }
  {
    // Silences the box's signals, including the toggled one that setChecked would emit, and only
    // for this inner block.
    const QSignalBlocker blocker(edtScanned);
    edtScanned->setChecked(mating->GetScan().GetScanned());
  }
  lblMidWinter->setText(QString::fromStdString(view.MidWinterText));
}

// Looks the mating up anew for each edit and does nothing without one. The setter runs before
// Refresh, so any correction the model makes to the typed value is what the field shows next.
template <typename TWrite>
void TFrameMate::Write(QWidget* AField, TWrite AWrite) {
  TMating* mating = GetMating();
  if (!mating) return;
  AWrite(*mating);
  FLastUsedControl = AField;
  Refresh();
}

void TFrameMate::edtDateValidate() {
  // The date is stored first and then checked by the mate object, both before the refresh, so the
  // field ends up with the date that came out of the check.
  Write(edtDate, [this](TMating& AMating) {
    AMating.SetMateDate(edtDate->GetDate());
    AMating.GetMate().EnsureValidMateDate();
  });
}

void TFrameMate::edtScanDateValidate() {
  Write(edtScanDate, [this](TMating& AMating) { AMating.GetScan().SetScanDate(edtScanDate->GetDate()); });
}

void TFrameMate::edtScannedClick() {
  // A click arriving while the frame is being filled is not an edit. Otherwise Qt has already
  // switched the box, so isChecked gives the new state.
  if (IsLoading(*edtScanned)) return;
  Write(edtScanned, [this](TMating& AMating) { AMating.GetScan().SetScanned(edtScanned->isChecked()); });
}

void TFrameMate::edtMateNumValidate() {
  // The mated counts are recalculated after the user's count is stored and before the refresh, so
  // the values shown are based on the new number.
  Write(edtMateNum, [this](TMating& AMating) {
    AMating.GetNumbers().GetMate().SetUserCount(edtMateNum->GetAsInteger());
    AMating.GetNumbers().CalculateMatedCounts();
  });
}

void TFrameMate::edtWeightValidate() {
  Write(edtWeight, [this](TMating& AMating) { AMating.GetNumbers().GetMateWt().SetUserWeight(edtWeight->GetValue()); });
}

void TFrameMate::edtSireBreedValidate() {
  // The name is looked up within the mating's species. When it is not found, Write still
  // refreshes, which puts the current breed's name back into the field.
  Write(edtSireBreed, [this](TMating& AMating) {
    // A name that is no breed of the species changes nothing.
    if (const TBreedObject* breed = GetBreedList().FindByName(edtSireBreed->GetText(), AMating.GetSpecies()))
      AMating.GetMate().GetSireBreed().SetBreed(breed->GetBreed());
  });
}

void TFrameMate::edtUserScanIndexValidate() {
  Write(edtUserScanIndex,
        [this](TMating& AMating) { AMating.GetMate().SetBreedEfficUser(StageValueOrNone(*edtUserScanIndex)); });
}

// Override and actual percentage are stored separately: this handler sets the user value, the next
// one the actual value, and neither clears the other here.
void TFrameMate::edtUserPregPctValidate() {
  Write(edtUserPregPct,
        [this](TMating& AMating) { AMating.GetMate().SetPregPctUser(StageValueOrNone(*edtUserPregPct)); });
}

void TFrameMate::edtActualPregPctValidate() {
  Write(edtActualPregPct,
        [this](TMating& AMating) { AMating.GetMate().SetPregPctActual(StageValueOrNone(*edtActualPregPct)); });
}

void TFrameMate::edtUserPregNumValidate() {
  Write(edtUserPregNum, [this](TMating& AMating) {
    // An empty field is stored as -1, which leaves 0 free as a real override: empty gives -1, a
    // typed 0 gives 0 and a typed 85 gives 85.
    AMating.GetMate().SetPregNumUser(
        edtUserPregNum->GetIsMissing() ? -1 : static_cast<float>(edtUserPregNum->GetAsInteger()));
  });
}

void TFrameMate::edtPregPctEllipsisClick() {
  TMating* mating = GetMating();
  if (!mating) return;
  // The dialog's position is the top right corner of the override percentage, turned into screen
  // coordinates.
  const QPoint corner = Panel1->mapToGlobal(QPoint(edtUserPregPct->x() + edtUserPregPct->width(), edtUserPregPct->y()));
  TfrmScan::ShowFor(*mating, corner.x(), corner.y());
  Refresh();
}

void TFrameMate::CollectFields(std::vector<TEditPanel*>& AFields) {
  TFrameMatingEvent::CollectFields(AFields);
  // Adds the typed panels of this stage to the base's. The scanned box cannot be among them, being
  // a plain QCheckBox and not a TEditPanel.
  AFields.insert(AFields.end(), {edtWeight, edtSireBreed, edtUserScanIndex, edtUserPregPct, edtActualPregPct,
                                 edtUserPregNum});
}
