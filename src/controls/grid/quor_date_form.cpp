#include "controls/grid/quor_date_form.h"

#include <QCalendarWidget>
#include <QDate>
#include <QTextCharFormat>
#include <QWidget>

#include <cmath>

#include "common/draw/system_colors.h"

namespace {

const QDate kDayZero(1899, 12, 30);

}  // namespace

QDate QDateOfDayNumber(double ADate) { return kDayZero.addDays(static_cast<qint64>(std::floor(ADate))); }

double DayNumberOfQDate(const QDate& ADate) { return static_cast<double>(kDayZero.daysTo(ADate)); }

TQuorDateForm::TQuorDateForm(QWidget* AOwner) : TcePopupPanel(AOwner) {
  SetBevelOuter(bvNone);
  SetBorderWidth(0);
  SetColor(clBtnShadow);
  FMonthCalendar = new QCalendarWidget(this);
  FMonthCalendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
  FMonthCalendar->setGridVisible(false);
  FMonthCalendar->setGeometry(0, 0, 180, 155);
  // The popup never takes the focus from the report.
  FMonthCalendar->setFocusPolicy(Qt::NoFocus);
  for (QWidget* child : FMonthCalendar->findChildren<QWidget*>()) child->setFocusPolicy(Qt::NoFocus);
  resize(180, 155);
  // A click on a date cell: the view reports the dates of the neighbouring months too, never the title or the
  // day names.
  connect(FMonthCalendar, &QCalendarWidget::clicked, this, [this](QDate) { Choose(); });
}

void TQuorDateForm::Show() {
  TcePopupPanel::Show();
  MoveOntoVirtualScreen();
}

double TQuorDateForm::Date() const { return DayNumberOfQDate(FMonthCalendar->selectedDate()); }

void TQuorDateForm::SetDate(double ADate) { FMonthCalendar->setSelectedDate(QDateOfDayNumber(ADate)); }

void TQuorDateForm::SetMaxDate(double ADate) {
  FMaxDate = ADate;
  const QDate shown = FMonthCalendar->selectedDate();  // before the limit moves it
  FMonthCalendar->setMaximumDate(ADate > 0 ? QDateOfDayNumber(ADate) : QDate(9999, 12, 31));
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
  FMonthCalendar->setDateTextFormat(QDate::currentDate(), format);
}

void TQuorDateForm::Choose() {
  Hide();
  if (OnSelect) OnSelect(*this);
}
