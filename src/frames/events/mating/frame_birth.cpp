/*
 * Shows the birth stage of a mating and writes edits back to it. The constructor lays out the
 * dates and the three-column value rows; Refresh then asks BirthStageView for a view of the mating
 * and copies its values, limits and visibility into the fields. Validate handlers go the other
 * way: they pass a setter to Write, which applies it to the mating and refreshes, so the fields
 * again show what the model holds. Without a mating, neither direction does anything beyond the
 * base's own refresh.
 */
#include "frames/events/mating/frame_birth.h"

#include <QLabel>

#include <algorithm>
#include <vector>

#include "common/number_format.h"
#include "controls/base/custom_panel.h"
#include "controls/base/loading_scope.h"
#include "controls/fields/date_panel.h"
#include "controls/fields/num_panel.h"
#include "frames/events/dialogs/frm_gestation.h"
#include "frames/events/mating/stage_layout.h"
#include "model/events/mate_birth.h"
#include "model/events/mating.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "platform/canvas/system_colors.h"

namespace {

constexpr int kBirthFrameHeight = 79;  // pixels
// The birth date carries the gestation button beside its drop button, so it takes room from the "(mid)" label to
// keep the whole date in view.
constexpr int kDateExtraWidth = 10;  // pixels

}  // namespace

TFrameBirth::TFrameBirth(QWidget* AOwner) : TFrameMatingEvent(AOwner) {
  // Only a starting caption: Refresh replaces it with the view's.
  SetCaption("Lambing");
  edtDate->SetEllipsis(true);
  edtDate->SetOnEllipsisClick([this](QWidget&) { btnGestationClick(); });
  // The field width is read back after the resize, so the field takes the whole widened panel and
  // leaves no caption space.
  edtDate->resize(edtDate->width() + kDateExtraWidth, edtDate->height());
  edtDate->SetFieldWidth(edtDate->width());
  // The label starts 10 pixels further right and is 10 narrower (26 instead of 36), so its right
  // edge stays put while the date grows.
  lblMid = AddStageLabel(Panel1, "(mid)", kStageLeft + kStageCaptionWidth + kStageFieldWidth + 2 + kDateExtraWidth,
                         kStageRow[0], 36 - kDateExtraWidth, kEditorFieldHeight);
  // The mated number is only shown at this stage; the mating stage is where it gets a validate
  // handler.
  edtMateNum->SetReadOnly(true);
  edtTailDate = new TDatePanel(Panel1);
  edtTailDate->setGeometry(kStageLeft, kStageRow[2], kStageCaptionWidth + kStageFieldWidth, kEditorFieldHeight);
  edtTailDate->SetCaption("Tailing");
  edtTailDate->SetCaptionWidth(kStageCaptionWidth);
  edtTailDate->SetFieldWidth(kStageFieldWidth);
  edtTailDate->SetFormat("dd mmm yy");
  edtTailDate->SetReadOnlyColor(kEditorReadOnlyColor);
  edtTailDate->SetOnValidate([this](QWidget&) { edtTailDateValidate(); });

  // The caption is empty because the two labels made below, lblLosses and lblLambing, stand in its
  // place as a two-line caption.
  AddStageValueRow(Panel1, kStageRow[0], "", 1, "%", edtTailLoss, edtUserTailLoss, edtActualTailLoss);
  AddStageValueRow(Panel1, kStageRow[1], "Calving %", 0, "%", edtTailPct, edtUserTailPct, edtActualTailPct);
  AddStageValueRow(Panel1, kStageRow[2], "Calves", 0, "", edtTailNum, edtUserTailNum, edtActualTailNum);
  edtTailLoss->setProperty("tag", 247);
  edtUserTailLoss->setProperty("tag", 248);
  lblLosses = AddStageLabel(Panel1, "Losses to", kStageValueLeft, kStageRow[0] - 2, kStageValueCaptionWidth, 13);
  lblLambing = AddStageLabel(Panel1, "Marking", kStageValueLeft, kStageRow[0] + 10, kStageValueCaptionWidth, 13);
  edtUserTailLoss->SetOnValidate([this](QWidget&) { edtUserTailLossValidate(); });
  edtUserTailPct->SetOnValidate([this](QWidget&) { edtUserTailPctValidate(); });
  edtUserTailNum->SetOnValidate([this](QWidget&) { edtUserTailNumValidate(); });
  // The number tailed is the one actual value that can be typed here; the actual loss and
  // percentage get no handler.
  edtActualTailNum->SetReadOnly(false);
  edtActualTailNum->SetOnValidate([this](QWidget&) { edtActualTailNumValidate(); });
  // This bar runs from the first row to 4 pixels above the third, so it spans loss and percentage;
  // the number has its own bar because the view shows and hides the two separately.
  Label1 = AddStageBar(Panel1, kStageRow[0], kStageRow[2] - kStageRow[0] - 4);
  Label2 = AddStageBar(Panel1, kStageRow[2], kEditorFieldHeight);
  resize(kStageActualLeft + kStageActualWidth + 6, kBirthFrameHeight);
}

// The fields go while the frame is whole: one losing the focus may still validate.
TFrameBirth::~TFrameBirth() { DeleteFields(*Panel1); }

void TFrameBirth::Refresh() {
  TFrameMatingEvent::Refresh();
  TMating* mating = GetMating();
  if (!mating) return;
  // Lives to the end of the method, so all the filling below happens while the frame counts as
  // loading.
  const TLoadingScope loading(*this);
  const TBirthStageView view = BirthStageView(*mating, FFlags, DgnReports());

  // Limits go in before the date, here and for the tailing date, so a new date is not held against
  // the limits of the mating shown before.
  edtDate->SetMin(view.BirthDateMin);
  edtDate->SetMax(view.BirthDateMax);
  SetDate(view.BirthDate);
  edtDate->SetReadOnly(view.BirthDateReadOnly);
  edtDate->SetFieldColor(clWindow);
  edtTailDate->SetFormat(FDateFormat);
  edtTailDate->SetMin(view.TailDateMin);
  edtTailDate->SetMax(view.TailDateMax);
  edtTailDate->SetDate(view.TailDate);
  edtTailDate->SetCaption(view.TailDateCaption);
  edtTailDate->setVisible(view.TailDateVisible);
  edtTailDate->SetReadOnly(view.TailDateReadOnly);
  edtTailDate->SetFieldColor(clWindow);
  TFont caption = edtTailDate->GetFont();
  caption.Color = FTextCol;
  edtTailDate->SetFont(caption);
  SetCaption(view.Caption);

  for (QLabel* label : {lblMid, lblLosses, lblLambing}) SetLabelColor(*label);
  lblLambing->setText(QString::fromStdString(view.LossLabel));
  lblLosses->setVisible(view.LossLabelsVisible);
  lblLambing->setVisible(view.LossLabelsVisible);
  Label1->setVisible(view.LossBarVisible);
  Label2->setVisible(view.NumBarVisible);
  ShowField(*edtMateNum, view.MateNum);

  // Rows and columns must keep the same order as the values below, since they are paired by index
  // alone: q = 1, c = 2 puts view.TailPct[2] into edtActualTailPct.
  TNumPanel* const columns[3][3] = {{edtTailLoss, edtUserTailLoss, edtActualTailLoss},
                                    {edtTailPct, edtUserTailPct, edtActualTailPct},
                                    {edtTailNum, edtUserTailNum, edtActualTailNum}};
  const TStageColumns* values[3] = {&view.TailLoss, &view.TailPct, &view.TailNum};
  for (int q = 0; q < 3; ++q) {
    for (int c = 0; c < 3; ++c) ShowField(*columns[q][c], (*values[q])[static_cast<size_t>(c)]);
    PlaceStageValueRow(*columns[q][scModel], *columns[q][scActual], FFlags.SimpleMode);
  }
}

// The common path of the validate handlers. The mating is looked up at the time of the edit, and
// the closing Refresh rereads everything, so values that depend on the edited one are updated too.
template <typename TWrite>
void TFrameBirth::Write(QWidget* AField, TWrite AWrite) {
  TMating* mating = GetMating();
  if (!mating) return;
  AWrite(*mating);
  FLastUsedControl = AField;
  Refresh();
}

// The birth date is set on the mating itself, whereas the tailing values go to its birth object.
void TFrameBirth::edtDateValidate() {
  Write(edtDate, [this](TMating& AMating) { AMating.SetBirthDate(edtDate->GetDate()); });
}

void TFrameBirth::edtTailDateValidate() {
  Write(edtTailDate, [this](TMating& AMating) { AMating.GetBirth().SetTailDate(edtTailDate->GetDate()); });
}

void TFrameBirth::edtUserTailLossValidate() {
  Write(edtUserTailLoss,
        [this](TMating& AMating) { AMating.GetBirth().SetTailLossUser(StageValueOrNone(*edtUserTailLoss)); });
}

void TFrameBirth::edtUserTailPctValidate() {
  Write(edtUserTailPct,
        [this](TMating& AMating) { AMating.GetBirth().SetTailPctUser(StageValueOrNone(*edtUserTailPct)); });
}

// The override is handed over as a float, while the actual number below is passed on as
// StageWholeOrNone returns it.
void TFrameBirth::edtUserTailNumValidate() {
  Write(edtUserTailNum, [this](TMating& AMating) {
    AMating.GetBirth().SetTailNumUser(static_cast<float>(StageWholeOrNone(*edtUserTailNum)));
  });
}

void TFrameBirth::edtActualTailNumValidate() {
  Write(edtActualTailNum,
        [this](TMating& AMating) { AMating.GetBirth().SetTailNumActual(StageWholeOrNone(*edtActualTailNum)); });
}

// The dialog is placed in screen coordinates, 20 pixels left of the mated number's right edge. No
// result is examined: Refresh runs whenever ShowFor returns.
void TFrameBirth::btnGestationClick() {
  TMating* mating = GetMating();
  if (!mating) return;
  const QPoint corner = Panel1->mapToGlobal(QPoint(edtMateNum->x() + edtMateNum->width() - 20, edtMateNum->y()));
  TfrmGestation::ShowFor(*mating, corner.x(), corner.y());
  Refresh();
}

// Appends to the base's fields the four number fields that accept typing; the model column and the
// other actual values stay out.
void TFrameBirth::CollectFields(std::vector<TEditPanel*>& AFields) {
  TFrameMatingEvent::CollectFields(AFields);
  AFields.insert(AFields.end(), {edtUserTailLoss, edtUserTailPct, edtUserTailNum, edtActualTailNum});
}
