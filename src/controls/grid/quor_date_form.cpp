/*
 * Runs a popup month calendar and converts between its dates and day numbers. The popup refuses
 * the focus, so keys reach it through KeyDown, called by whoever receives them. A click on a date
 * and Enter both end in Choose, which hides the popup and calls OnSelect; the handler can then
 * read Date(). The selected date is held by the calendar widget itself.
 */
#include "controls/grid/quor_date_form.h"

#include <QCalendarWidget>
#include <QDate>
#include <QTextCharFormat>
#include <QWidget>

#include <algorithm>
#include <cmath>

#include "controls/grid/quor_report.h"
#include "platform/canvas/font.h"
#include "platform/canvas/qt/qt_text_measurer.h"
#include "platform/canvas/system_colors.h"

namespace {

// Day 0 is 30 December 1899, so 1 January 1900 is day 2.
const QDate kDayZero(1899, 12, 30);

}  // namespace

// The fraction, a time of day, is dropped downwards: 1.75 gives 31 December 1899 and -0.5 gives 29
// December 1899.
QDate QDateOfDayNumber(double ADate) { return kDayZero.addDays(static_cast<qint64>(std::floor(ADate))); }

double DayNumberOfQDate(const QDate& ADate) { return static_cast<double>(kDayZero.daysTo(ADate)); }

TQuorDateForm::TQuorDateForm(QWidget* AOwner) : TcePopupPanel(AOwner) {
  SetBevelOuter(bvNone);
  SetBorderWidth(0);
  SetColor(clBtnShadow);
  FMonthCalendar = new QCalendarWidget(this);
  FMonthCalendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
  FMonthCalendar->setGridVisible(false);
  // The popup never takes the focus from the report.
  FMonthCalendar->setFocusPolicy(Qt::NoFocus);
  // The calendar's inner widgets have focus policies of their own, which setting the outer one
  // does not change.
  for (QWidget* child : FMonthCalendar->findChildren<QWidget*>()) child->setFocusPolicy(Qt::NoFocus);
  FitToCalendar();
  // A click on a date cell: the view reports the dates of the neighbouring months too, never the title or the
  // day names.
  connect(FMonthCalendar, &QCalendarWidget::clicked, this, [this](QDate) { Choose(); });
}

void TQuorDateForm::FitToCalendar() {
  // A fixed 180 × 155 cut off Sunday, Monday and the last week rows: the calendar's own hint in its font shows them.
  const int size = FReport ? FReport->DefaultFontSize() : 8;
  FMonthCalendar->setFont(MakeQFont(TFont{"Arial", size}, 96));
  // Brings style and font into effect now, because the size hints read next depend on them.
  FMonthCalendar->ensurePolished();
  const QSize hint = FMonthCalendar->sizeHint().expandedTo(FMonthCalendar->minimumSizeHint());
  FMonthCalendar->setGeometry(0, 0, hint.width(), hint.height());
  resize(hint);
}

void TQuorDateForm::Show() {
  // Measured again at each showing, since the report's font size may have changed in the meantime.
  FitToCalendar();
  TcePopupPanel::Show();
  MoveOntoVirtualScreen();
}

// Takes Windows key codes: 13 Enter, 27 Escape, 37 to 40 the arrows, 33 and 34 Page Up and Page
// Down, 36 and 35 Home and End. Moving keys only shift the selection and leave OnSelect uncalled.
// True means the key was used; false leaves it to the caller.
bool TQuorDateForm::KeyDown(int AKey) {
  const QDate date = FMonthCalendar->selectedDate();
  QDate to;
  switch (AKey) {
    case 13:
      Choose();
      return true;
    case 27:
      Hide();
      return true;
    case 37:
      to = date.addDays(-1);
      break;
    case 39:
      to = date.addDays(1);
      break;
    case 38:
      to = date.addDays(-7);
      break;
    case 40:
      to = date.addDays(7);
      break;
    case 33:
      // A day the new month lacks becomes that month's last day: 31 March goes back to 28 or 29
      // February.
      to = date.addMonths(-1);
      break;
    case 34:
      to = date.addMonths(1);
      break;
    case 36:
      to = QDate(date.year(), date.month(), 1);
      break;
    case 35:
      to = QDate(date.year(), date.month(), date.daysInMonth());
      break;
    default:
      return false;
  }
  // A move past a limit stops at the limit, and the key still counts as used.
  to = std::clamp(to, FMonthCalendar->minimumDate(), FMonthCalendar->maximumDate());
  FMonthCalendar->setSelectedDate(to);
  FMonthCalendar->setCurrentPage(to.year(), to.month());
  return true;
}

double TQuorDateForm::Date() const { return DayNumberOfQDate(FMonthCalendar->selectedDate()); }

void TQuorDateForm::SetDate(double ADate) { FMonthCalendar->setSelectedDate(QDateOfDayNumber(ADate)); }

void TQuorDateForm::SetMaxDate(double ADate) {
  FMaxDate = ADate;
  const QDate shown = FMonthCalendar->selectedDate();  // before the limit moves it
  // Zero or a negative number lifts the limit by setting a far-off date; SetMinDate does the same
  // at its end.
  FMonthCalendar->setMaximumDate(ADate > 0 ? QDateOfDayNumber(ADate) : QDate(9999, 12, 31));
  // Compares with the date selected before the call: with day 12 selected, a limit of 10 turns the
  // marker off and one of 12 keeps it on.
  FShowToday = !(ADate > 0) || QDateOfDayNumber(ADate) >= shown;
  ApplyTodayMarker();
}

void TQuorDateForm::SetMinDate(double ADate) {
  FMinDate = ADate;
  FMonthCalendar->setMinimumDate(ADate > 0 ? QDateOfDayNumber(ADate) : QDate(100, 1, 1));
}

void TQuorDateForm::ApplyTodayMarker() {
  QTextCharFormat format;
  if (FShowToday) {
    format.setFontUnderline(true);
    format.setFontWeight(QFont::Bold);
  }
  // With the marker off, the plain format replaces one set earlier for the same date. Today is
  // read at this call, so the marker does not move on at midnight by itself.
  FMonthCalendar->setDateTextFormat(QDate::currentDate(), format);
}

void TQuorDateForm::Choose() {
  // Hidden first, so the handler already finds the popup closed.
  Hide();
  if (OnSelect) OnSelect(*this);
}
