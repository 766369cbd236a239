/*
 * Provides the shared part of the stage frames: a bevelled panel with caption, date and number of
 * dams, styled from the species and the flags. The host sets mating and flags and then calls
 * Refresh, which takes colours, captions and read-only states from MatingStageBase and leaves the
 * text colour in FTextCol. ShowField and SetLabelColor read that colour, so a derived Refresh that
 * ran them before the base one would paint with the old colour.
 */
#include "frames/events/mating/frame_mating_event.h"

#include <QLabel>
#include <QResizeEvent>

#include "platform/canvas/system_colors.h"
#include "controls/base/custom_panel.h"
#include "controls/base/loading_scope.h"
#include "controls/fields/date_panel.h"
#include "controls/fields/num_panel.h"
#include "frames/events/dialogs/frm_mated_ewes.h"
#include "frames/events/editors/editor_fields.h"
#include "common/app/feature.h"
#include "common/app/feature_set.h"
#include "model/core/farm_data.h"
#include "model/events/mating.h"
#include "platform/canvas/qt/qt_canvas.h"

namespace {

constexpr int kCaptionLeft = 4;      // pixels
constexpr int kDateLeft = 58;        // pixels
constexpr int kDateWidth = 76;       // pixels
constexpr int kLeftCaptionWidth = 64;  // pixels
constexpr int kLeftFieldWidth = 66;    // pixels

}  // namespace

TFrameMatingEvent::TFrameMatingEvent(QWidget* AOwner) : QWidget(AOwner) {
  FTextCol = clGrayText;
  Panel1 = new TCustomPanel(this);
  Panel1->SetBevelInner(bvRaised);
  Panel1->SetBevelOuter(bvLowered);
  Panel1->SetColor(clBtnFace);
  lblCaption = new QLabel(QStringLiteral("Caption"), Panel1);
  QFont bold = lblCaption->font();
  bold.setFamily(QStringLiteral("Arial"));
  bold.setPixelSize(11);
  bold.setBold(true);
  lblCaption->setFont(bold);
  lblCaption->setGeometry(kCaptionLeft, 2, kDateLeft - kCaptionLeft, kEditorFieldHeight);
  edtMateNum = AddNumField(Panel1, kCaptionLeft, 28, kLeftCaptionWidth, kLeftFieldWidth, "Mated Ewes");
  edtMateNum->SetEllipsis(true);
  edtMateNum->SetDisplayZero(true);
  edtMateNum->SetOnEllipsisClick([this](QWidget&) { edtMateNumEllipsisClick(); });
  edtDate = new TDatePanel(Panel1);
  edtDate->setGeometry(kDateLeft, 2, kDateWidth, kEditorFieldHeight);
  edtDate->SetFieldWidth(kDateWidth);
  edtDate->SetFormat(FDateFormat);
  edtDate->SetReadOnlyColor(kEditorReadOnlyColor);
  // The call is virtual and is made only when the field validates, so it reaches the derived
  // stage's edtDateValidate although it is bound in the base constructor.
  edtDate->SetOnValidate([this](QWidget&) {
    edtDateValidate();
  });
}

// The fields are deleted while Panel1 still exists; QWidget's destructor deletes Panel1 itself
// later, as a child.
TFrameMatingEvent::~TFrameMatingEvent() { DeleteFields(*Panel1); }

void TFrameMatingEvent::resizeEvent(QResizeEvent* AEvent) {
  QWidget::resizeEvent(AEvent);
  // No layout manages Panel1, so it is stretched over the frame by hand on each resize.
  Panel1->setGeometry(0, 0, width(), height());
}

std::string TFrameMatingEvent::GetCaption() const { return lblCaption->text().toStdString(); }

void TFrameMatingEvent::SetCaption(const std::string& AValue) { lblCaption->setText(QString::fromStdString(AValue)); }

double TFrameMatingEvent::GetDate() const { return edtDate->GetDate(); }

void TFrameMatingEvent::SetDate(double AValue) { edtDate->SetDate(AValue); }

double TFrameMatingEvent::GetDateMin() const { return edtDate->GetMin(); }

void TFrameMatingEvent::SetDateMin(double AValue) {
  // With a shown date of 45000 and a new minimum of 45010 the date becomes 45010 before the bound
  // is set; a date already at or above the minimum is left alone.
  if (AValue > GetDate()) SetDate(AValue);
  edtDate->SetMin(AValue);
}

double TFrameMatingEvent::GetDateMax() const { return edtDate->GetMax(); }

void TFrameMatingEvent::SetDateMax(double AValue) {
  if (AValue < GetDate()) SetDate(AValue);
  edtDate->SetMax(AValue);
}

bool TFrameMatingEvent::GetDateChecked() const { return edtDate->GetChecked(); }

void TFrameMatingEvent::SetDateChecked(bool AValue) {
  if (edtDate->GetChecked() != AValue) edtDate->SetChecked(AValue);
}

TSpecies TFrameMatingEvent::GetSpecies() const {
  const TMating* mating = GetMating();
  return mating ? mating->GetSpecies() : spSheep;
}

bool TFrameMatingEvent::DgnReports() {
  const TFarmData* farms = FindFarmData();
  return farms && farms->GetFeatures().DgnReports().GetActive();
}

void TFrameMatingEvent::Refresh() {
  const TLoadingScope loading(*this);
  const TMatingStageBase base = MatingStageBase(GetSpecies(), FFlags);
  // A child widget paints its palette's Window colour by itself only with autoFillBackground on.
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, ToQColor(base.FrameColor));
  setPalette(palette);
  Panel1->SetColor(base.FrameColor);
  FTextCol = base.TextColor;
  SetLabelColor(*lblCaption);
  FDateFormat = base.DateFormat;
  edtDate->SetFormat(FDateFormat);
  edtDate->SetReadOnly(base.DateReadOnly);
  edtDate->SetFieldColor(clWindow);
  edtMateNum->SetCaption(base.MateNumCaption);
  TFont font = edtMateNum->GetFont();
  font.Color = FTextCol;
  edtMateNum->SetFont(font);
  edtMateNum->SetReadOnly(base.MateNumReadOnly);
  edtMateNum->setVisible(base.MateNumVisible);
  edtDate->update();
}

void TFrameMatingEvent::ShowField(TNumPanel& AField, const TStageField& AValue) const {
  AField.SetDecimals(AValue.Decimals);
  // An empty caption in the rules keeps the one the field already has.
  if (!AValue.Caption.empty()) AField.SetCaption(AValue.Caption);
  TFont caption = AField.GetFont();
  caption.Color = FTextCol;
  AField.SetFont(caption);
  // Both fonts get the same weight and colour, so the field keeps them when SetReadOnly below
  // switches its state.
  for (bool readOnly : {false, true}) {
    TFont font = readOnly ? AField.GetReadOnlyFont() : AField.GetFieldFont();
    font.Bold = AValue.Bold;
    font.Color = AValue.Diagnostic ? clFuchsia : clBlack;
    if (readOnly) {
      AField.SetReadOnlyFont(font);
    } else {
      AField.SetFieldFont(font);
    }
  }
  // Only the override and actual fields may be left blank.
  if (AField.GetAllowMissing()) {
    ShowMaybeMissing(AField, AValue.Value, AValue.Missing);
  } else {
    AField.SetValue(AValue.Value);
  }
  AField.SetReadOnly(AValue.ReadOnly);
  AField.setVisible(AValue.Visible);
}

void TFrameMatingEvent::SetLabelColor(QLabel& ALabel) const {
  QPalette palette = ALabel.palette();
  palette.setColor(QPalette::WindowText, ToQColor(FTextCol));
  ALabel.setPalette(palette);
}

void TFrameMatingEvent::CollectFields(std::vector<TEditPanel*>& AFields) { AFields.push_back(edtMateNum); }

void TFrameMatingEvent::TidyUp() {
  // CollectFields is virtual, so a derived stage can add its own fields to the mated number. Null
  // entries are skipped, and a field without the focus is not validated.
  std::vector<TEditPanel*> fields;
  CollectFields(fields);
  for (TEditPanel* field : fields)
    if (field && field->Focused()) field->Validate();
}

void TFrameMatingEvent::edtMateNumEllipsisClick() {
  TMating* mating = GetMating();
  if (!mating) return;
  // The point handed to the dialog lies 20 pixels left of the field's right edge, level with its
  // top: a field at x 4 and 130 wide gives x 114 within Panel1, then mapped to screen coordinates.
  // Refresh is virtual, so once ShowFor returns the whole derived stage is loaded again, not just
  // this number.
  const QPoint corner = Panel1->mapToGlobal(QPoint(edtMateNum->x() + edtMateNum->width() - 20, edtMateNum->y()));
  TfrmMatedEwes::ShowFor(*mating, corner.x(), corner.y());
  Refresh();
}
