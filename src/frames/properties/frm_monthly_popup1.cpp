/*
 * Turns grid rows into months of the calendar's display range and passes reads and edits on to the
 * dated series. RowCode shifts a month's code for GetValue and SetValue while RowLabel shifts its
 * start date, so the two must apply FYearDelta alike or a row would edit a month other than the
 * one it names. The year buttons change only that delta and repaint.
 */
#include "frames/properties/frm_monthly_popup1.h"

#include <QLabel>
#include <QPushButton>

#include "common/month_code.h"
#include "common/series/daily_single.h"
#include "common/text/date_time_format.h"
#include "controls/base/event_guard.h"
#include "controls/grid/quor_report.h"
#include "frames/base/diagnostic_feature.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month.h"
#include "model/calendar/month_list.h"
#include "model/calendar/month_range.h"

namespace {

constexpr int kYearButtonSize = 12;  // pixels

QPushButton* NewYearButton(QWidget* AParent, const char* AText) {
  auto* button = new QPushButton(AText, AParent);
  // Fuchsia: a developer's control, never shown to users outside diagnostic mode.
  button->setStyleSheet("QPushButton { background-color: #FF00FF; border: none; font-size: 8px; padding: 0; }");
  button->setFocusPolicy(Qt::NoFocus);
  button->resize(kYearButtonSize, kYearButtonSize);
  return button;
}

}  // namespace

TfrmMonthlyPopup1::TfrmMonthlyPopup1(QWidget* AParent) : TMonthlyPopup("TfrmMonthlyPopup1", AParent) {
  btnYearBack = NewYearButton(pnlTop, "<");
  btnYearNext = NewYearButton(pnlTop, ">");
  connect(btnYearBack, &QPushButton::clicked, this, [this] { GuardEvent([this] { btnYearBackClick(); }); });
  connect(btnYearNext, &QPushButton::clicked, this, [this] { GuardEvent([this] { btnYearNextClick(); }); });
  // The base constructor's own layout pass cannot reach this class's override, so the new buttons
  // are placed here.
  ArrangeTopStrip();
}

void TfrmMonthlyPopup1::btnYearBackClick() {
  --FYearDelta;
  QuorReport1->Invalidate();
}

void TfrmMonthlyPopup1::btnYearNextClick() {
  ++FYearDelta;
  QuorReport1->Invalidate();
}

int TfrmMonthlyPopup1::RowCount() const { return FCal ? FCal->GetDisplay().GetMonths().GetCount() : 0; }

int TfrmMonthlyPopup1::RowCode(int ARow) const {
  const TMonth* month = FCal ? FCal->GetDisplay().GetMonths().GetMonth(ARow) : nullptr;
  // Adding 100 per year leaves the last two digits, the month, alone: a code ending in 07 still
  // ends in 07 with a delta of -2. Zero stands for no month, which GetValue reads as 0 and
  // SetValue ignores.
  return month ? month->GetCode() + 100 * FYearDelta : 0;
}

std::string TfrmMonthlyPopup1::RowLabel(int ARow) const {
  const TMonth* month = FCal ? FCal->GetDisplay().GetMonths().GetMonth(ARow) : nullptr;
  if (!month) return {};
  return FormatDateTime("mmm yy", IncMonth(month->GetStartDate(), 12 * FYearDelta));
}

float TfrmMonthlyPopup1::GetValue(int ARow) const {
  const int code = RowCode(ARow);
  return code ? FData->GetDailyByMonth(code, 0) : 0;
}

void TfrmMonthlyPopup1::SetValue(int ARow, float AValue) {
  if (const int code = RowCode(ARow)) FData->SetDailyByMonth(code, 0, AValue);
}

void TfrmMonthlyPopup1::ArrangeTopStrip() {
  if (!btnYearBack) return;
  const bool diagnostic = DiagnosticFeatureActive();
  btnYearBack->setVisible(diagnostic);
  btnYearNext->setVisible(diagnostic);
  const int top = (kTopStripHeight - kYearButtonSize) / 2;
  btnYearBack->move(2, top);
  btnYearNext->move(4 + kYearButtonSize, top);
  // The buttons cover 2 to 14 and 16 to 28 pixels, so the caption starts at 30 instead of the
  // place Arrange gave it.
  if (diagnostic) lblCaption->setGeometry(6 + 2 * kYearButtonSize, 0, lblCaption->width(), kTopStripHeight);
}
