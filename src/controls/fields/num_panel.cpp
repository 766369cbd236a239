/*
 * Converts between a number and the text of an embedded edit, which is the only place the number
 * is kept. Changes of format or limits end in Reformat, which reads the value, clamps it and
 * writes it back, or empties a missing field. These writes raise FSetting, so EditChange still
 * follows the text and the missing state but does not call Change; typing does.
 */
#include "controls/fields/num_panel.h"

#include <QString>

#include <cmath>
#include <limits>

#include "common/flag_scope.h"
#include "common/text/field_text.h"
#include "controls/base/beep.h"

TNumPanel::TNumPanel(QWidget* AParent) : TEditPanel(AParent), FEdit(std::make_unique<TFieldEdit>(this)) {
  RouteFieldEdit(*this, *FEdit, [](char32_t& AChar) {
    if (!NumberFieldAdmits(AChar)) AChar = 0;
  });
  FEdit->OnClick = [this] { DoClick(); };
  FEdit->SetSelectAllOnFocus(true);
  QObject::connect(FEdit.get(), &QLineEdit::textChanged, this, [this] { EditChange(); });
  PlaceFieldEdit(*this, *FEdit);
}

TNumPanel::~TNumPanel() {
  BeginDestroy();
  // The edit is a member and outlives this body, so its signal is cut before a late text change
  // can run EditChange on a half-destroyed panel.
  FEdit->disconnect(this);
}

float TNumPanel::GetValue() {
  if (GetIsMissing()) return 0.0f;
  if (FEdit->text().trimmed().isEmpty()) {
    if (FDisplayZero) SetValue(0.0f);
    return 0.0f;
  }
  return ReadFieldNumber(GetText());
}

void TNumPanel::SetValue(float AValue) {
  {
    TFlagScope setting(FSetting);
    FIsMissing = false;
    WriteText(AValue != 0.0f || FDisplayZero ? FormatFieldNumber(AValue, FDecimals) : std::string());
    update();
  }
  SetChanged(false);
}

int TNumPanel::GetAsInteger() {
  const float value = std::trunc(GetValue());
  // Converting a float outside int's range is undefined, so such values are pinned first:
  // 3000000000 gives the largest int.
  if (value >= 2147483647.0f) return std::numeric_limits<int>::max();
  if (value <= -2147483648.0f) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

void TNumPanel::SetDecimals(int ADecimals) {
  if (ADecimals == FDecimals) return;
  FDecimals = ADecimals;
  Reformat();
}

void TNumPanel::SetDisplayZero(bool AValue) {
  if (AValue == FDisplayZero) return;
  FDisplayZero = AValue;
  // AllowMissing implies DisplayZero. With both on, a zero is written out and an empty field can
  // mean only that there is no value.
  if (!AValue) FAllowMissing = false;
  Reformat();
}

void TNumPanel::SetAllowMissing(bool AValue) {
  if (AValue == FAllowMissing) return;
  FAllowMissing = AValue;
  if (AValue) FDisplayZero = true;
  Reformat();
}

void TNumPanel::SetIsMissing(bool AValue) {
  FIsMissing = AValue;
  FAllowMissing = AValue;
  if (AValue) FDisplayZero = true;
  // Emptying the field loses the number, as it lives in the text: after 5, setting missing on and
  // off again gives 0 with the default range.
  Reformat();
}

void TNumPanel::SetRangeMin(float AValue) {
  if (AValue == FRangeMin) return;
  FRangeMin = AValue;
  Reformat();
}

void TNumPanel::SetRangeMax(float AValue) {
  if (AValue == FRangeMax) return;
  FRangeMax = AValue;
  Reformat();
}

void TNumPanel::SetFocus() {
  if (!CanEdit()) return;
  PlaceFieldEdit(*this, *FEdit);
  FEdit->selectAll();
  // isVisibleTo(this) ignores whether the panel itself is on screen yet.
  if (FEdit->isEnabled() && FEdit->isVisibleTo(this)) FEdit->setFocus();
}

bool TNumPanel::GetFocused() const { return FEdit->hasFocus(); }

std::string TNumPanel::GetText() const { return FEdit->text().toStdString(); }

void TNumPanel::PanelClick() {
  if (CanEdit() && FEdit->isEnabled()) FEdit->setFocus();
}

void TNumPanel::Validate() {
  Reformat();
  TEditPanel::Validate();
  FEdit->setSelection(0, static_cast<int>(FEdit->text().size()));
}

void TNumPanel::Paint(TQtCanvas& ACanvas) {
  TEditPanel::Paint(ACanvas);
  PlaceFieldEdit(*this, *FEdit);
}

void TNumPanel::resizeEvent(QResizeEvent* AEvent) {
  TEditPanel::resizeEvent(AEvent);
  PlaceFieldEdit(*this, *FEdit);
}

void TNumPanel::EditChange() {
  FollowPrompt(*this, *FEdit);
  // Recorded even when AllowMissing is off; GetIsMissing masks it then.
  FIsMissing = FEdit->text().trimmed().isEmpty();
  update();
  if (!FSetting) Change();
}

void TNumPanel::Reformat() {
  if (GetIsMissing()) {
    {
      TFlagScope setting(FSetting);
      WriteText(std::string());
    }
    SetChanged(false);
    return;
  }
  float value = GetValue();
  // With a range of 0 to 10, 12 beeps and becomes 10. The upper bound is checked last, so it wins
  // if the two bounds are crossed.
  if (value < FRangeMin) {
    Beep();
    value = FRangeMin;
  }
  if (value > FRangeMax) {
    Beep();
    value = FRangeMax;
  }
  SetValue(value);
}

void TNumPanel::WriteText(const std::string& AText) {
  const QString text = QString::fromStdString(AText);
  // Equal text is not written again, since setText would move the caret and drop the selection and
  // undo history.
  if (text != FEdit->text()) FEdit->setText(text);
}
