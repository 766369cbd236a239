#pragma once

#include <functional>

#include "controls/popup/ce_popup_panel.h"

class QCalendarWidget;
class TQuorReport;

// The month-calendar popup of the report's csDate cells: Qt's month calendar in the report's font, the popup sized to
// the calendar's own size hint in that font so every weekday column and all six week rows show whole; any date it
// allows. A click on a date (the grey days of the neighbouring months too) hides the popup and fires OnSelect; the
// title and the day names do not choose. The popup never takes the focus: the report hands it the keys while it is
// open (KeyDown). Dates are day numbers; a limit of 0 means none. The today marker shows exactly when the latest
// date last set is not earlier than the date the calendar showed at that moment. The report is not owned.
class TQuorDateForm : public TcePopupPanel {
public:
  explicit TQuorDateForm(QWidget* AOwner = nullptr);

  void Show() override;
  // A key the report passed on while the popup is open (Windows key codes): the arrows move a day or a week, Page
  // Up and Page Down a month, Home and End to the month's first and last day, all within the limits; Enter chooses
  // the selected date, Escape hides the popup. Returns whether the key was one of these.
  bool KeyDown(int AKey);

  double Date() const;
  void SetDate(double ADate);
  double MaxDate() const { return FMaxDate; }
  void SetMaxDate(double ADate);
  double MinDate() const { return FMinDate; }
  void SetMinDate(double ADate);
  bool ShowsToday() const { return FShowToday; }
  TQuorReport* Report() const { return FReport; }
  void SetReport(TQuorReport* AReport) { FReport = AReport; }
  QCalendarWidget& MonthCalendar() const { return *FMonthCalendar; }

  std::function<void(TQuorDateForm& ASender)> OnSelect;

private:
  void Choose();
  void ApplyTodayMarker();
  void FitToCalendar();

  QCalendarWidget* FMonthCalendar;  // owned by the widget tree
  double FMaxDate = 0;               // day number; 0: none
  double FMinDate = 0;
  bool FShowToday = true;
  TQuorReport* FReport = nullptr;
};

// Qt's date of a day number (days since 30 December 1899) and back.
class QDate;
QDate QDateOfDayNumber(double ADate);
double DayNumberOfQDate(const QDate& ADate);
