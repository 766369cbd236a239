/*
 * Connects the edit field to its popup calendar. The field holds no date itself: getters, setters
 * and the displayed text all go through the form, which must therefore exist as long as the field
 * does. A chosen day comes back through OnSelect to DateSelect.
 */
#include "controls/fields/date_panel.h"

#include <cmath>

#include "common/text/date_time_format.h"
#include "controls/fields/mini_button.h"
#include "controls/fields/popup_date_form.h"

TDatePanel::TDatePanel(QWidget* AParent) : TEditPanel(AParent), FDateForm(std::make_unique<TPopupDateForm>()) {
  FDateForm->OnSelect = [this](TPopupDateForm&) { DateSelect(); };
  ButtonDown().SetOnClick([this](QWidget&) { DropDown(); });
  ButtonDown().SetVisible(true);
  // Tab reaches the field; a click leaves the focus where it is.
  setFocusPolicy(Qt::TabFocus);
}

// The handler is cleared before the form is hidden, so nothing that hiding sets off can call
// DateSelect on a field being destroyed.
TDatePanel::~TDatePanel() {
  BeginDestroy();
  FDateForm->OnSelect = nullptr;
  FDateForm->Hide();
}

double TDatePanel::GetDate() const { return FDateForm->Date(); }

void TDatePanel::SetDate(double ADate) {
  FDateForm->SetDate(ADate);
  update();
}

// Drops the time of day: 45000.75 gives 45000.
int TDatePanel::GetDateInt() const { return static_cast<int>(std::trunc(GetDate())); }

double TDatePanel::GetMin() const { return FDateForm->MinDate(); }

void TDatePanel::SetMin(double ADate) { FDateForm->SetMinDate(ADate); }

double TDatePanel::GetMax() const { return FDateForm->MaxDate(); }

void TDatePanel::SetMax(double ADate) { FDateForm->SetMaxDate(ADate); }

void TDatePanel::DropDown() {
  if (GetReadOnly() || !GetEnabled()) return;
  // The same call closes an open calendar, so the button, a click on the field and the keys all
  // work as a toggle.
  if (FDateForm->isVisible()) {
    FDateForm->Hide();
    return;
  }
  const TRect field = FieldRect();
  const QPoint at = mapToGlobal(QPoint(field.Left, field.Bottom - field.Top - 1));
  FDateForm->SetLeft(at.x());
  FDateForm->SetTop(at.y());
  FDateForm->Show();
}

std::string TDatePanel::GetText() const {
  const double date = GetDate();
  return date == 0 ? std::string() : FormatDateTime(FFormat, date);
}

void TDatePanel::DoKeyDown(int& AKey, TShiftState AShift) {
  // F4 or Alt+Down opens the calendar and closes it again, Escape closes it.
  if (AKey == 115 || (AKey == 40 && (AShift & ssAlt)) || (AKey == 27 && FDateForm->isVisible())) {
    if (AKey != 27 || FDateForm->isVisible()) DropDown();
    // Clears the caller's key, passed by reference, to mark it as used, even when DropDown did
    // nothing because the field is read-only.
    AKey = 0;
    return;
  }
  if (!FDateForm->isVisible()) TEditPanel::DoKeyDown(AKey, AShift);
}

void TDatePanel::Paint(TQtCanvas& ACanvas) {
  // The button's state is brought into line at each paint, before the base class draws, so it
  // follows Enabled and ReadOnly from the next repaint on.
  ButtonDown().SetVisible(GetEnabled());
  ButtonDown().SetEnabled(!GetReadOnly());
  TEditPanel::Paint(ACanvas);
}

void TDatePanel::DateSelect() {
  Change();
  update();
  Validate();
}
