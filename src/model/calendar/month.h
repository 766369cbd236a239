#pragma once

#include <cstdint>
#include <string>

#include "model/calendar/month_era.h"

class TCalendar;
class TMonthList;
class TMonthNames;

// One month, or one ten-day part of a month (sub-code 1: days 1-10, 2: days 11-20, 3: day 21 to the month's end; 0 is
// the whole month), as handed out by a month range's lists. A plain object, owned by its list and freed when the list
// is rebuilt: never keep a pointer to one across a touch of its range.
//
// Dates are day numbers at midnight. The date getters raise TConvertError (the date conversion's error) for a code
// whose month part is not 1-12; the getters that ask the calendar raise std::logic_error for a month of a list made
// without one. Captions use the calendar's month names.
class TMonth {
public:
  explicit TMonth(TMonthList* AParent);

  TMonthList* GetParent() const { return FParent; }
  TCalendar* GetCal() const { return FCal; }
  void SetCal(TCalendar* ACal) { FCal = ACal; }

  // Code, Year and Month read 0 while IsNull.
  int GetCode() const { return FIsNull ? 0 : FCode; }
  void SetCode(int ACode);
  int GetSubCode() const { return FSubCode; }
  void SetSubCode(int ASubCode);
  int GetYear() const;
  void SetYear(int AYear);  // keeps the month
  int GetMonth() const;
  void SetMonth(int AMonth);  // keeps the year
  bool GetIsNull() const { return FIsNull; }
  void SetIsNull(bool AValue);
  float GetCumWidth() const { return FCumWidth; }  // a free slot for callers; the calendar never uses it
  void SetCumWidth(float AValue) { FCumWidth = AValue; }

  int GetNextCode() const;
  int GetPrevCode() const;

  // The first day (day 1, 11 or 21 for the parts), the number of days and the last day.
  double GetStartDate() const {
    if (!FDatesKnown) LearnDates();
    return FStartDate;
  }
  int GetDays() const {
    if (!FDatesKnown) LearnDates();
    return FDays;
  }
  double GetEndDate() const { return GetStartDate() + GetDays() - 1; }
  int GetStartDateInt() const { return static_cast<int>(GetStartDate()); }
  int GetEndDateInt() const { return static_cast<int>(GetEndDate()); }
  double GetMidDate() const;  // day 16 of the month, whatever the part
  int GetDayNumber() const;  // days from 1 January of the month's year to the start (0 for 1 January)
  int GetDaysSinceRunStart() const;  // days from the first day of the calendar's run to the start
  int GetJulJunYear() const;  // the July-June year, named by the year it ends in
  int GetYearOffset() const;  // the year less the calendar's OffsetYears (0 while IsNull)
  int GetCodeOffset() const;  // the code less OffsetYears × 100 (0 while IsNull)

  // Against the calendar's current month (0 when it has none: then every month is future and none is past).
  int GetCurrentMonthCode() const;
  bool GetIsCurrent() const;
  bool GetIsPast() const;
  bool GetIsFuture() const;
  TMonthEra GetEra() const;
  bool GetDashed() const { return GetEra() == meFuture; }
  // The palette's actual-data colour for past and current months, else 0 (Windows colour value).
  int32_t GetColor() const;

  bool GetExpanded() const;
  void SetExpanded(bool AValue);
  // The month's share of a horizontal axis: 1 for a whole month (expanded or not), 0.7 for a part.
  double GetWidth() const { return FSubCode == 0 ? 1.0 : 0.7; }

  std::string GetShortCaption() const;  // "mmm yy"
  std::string GetShortCaption1(bool AIsOffset) const;  // "mmm" when offset, else "mmm yy"
  std::string GetLongCaption() const;  // "mmmm yy"
  std::string GetInitial() const;  // the first character of the short caption
  std::string GetStartCaption() const;  // start date as "d mmm yy"
  std::string GetEndCaption() const;  // end date as "d mmm"
  std::string GetAsString0() const;  // "mmmm yy"
  std::string GetAsString1() const;  // "mmmm"
  std::string GetAsString2() const;  // "mmmm yyyy"
  std::string GetAsString3() const;  // "mmm yy"
  std::string GetAsString4() const;  // "mmm"
  std::string GetAsMonthString() const { return GetAsString4(); }
  std::string GetAsExcelString() const;  // " mmm yy": the leading space keeps spreadsheets from reading a date

  // False when both dates lie before the start or both after the end.
  bool GetFallsWithin(double ADate1, double ADate2) const;
  // Start ≤ ADate ≤ end; a time of day on the last day lies after the end.
  bool GetInMonth(double ADate) const;
  // (ADate − start) / (Days − 1).
  float GetProportion(double ADate) const;

private:
  void LearnDates() const;
  void ForgetDates() { FDatesKnown = false; }
  const TCalendar& Cal() const;
  const TMonthNames& Names() const;
  std::string Caption(const char* APattern) const;

  TCalendar* FCal = nullptr;
  TMonthList* FParent;
  int32_t FCode = 0;
  int32_t FSubCode = 0;
  float FCumWidth = 0;
  bool FIsNull = false;
  // The dates follow the code, sub-code and IsNull; they are worked out on first use, as views read them many times.
  mutable bool FDatesKnown = false;
  mutable int32_t FDays = 0;
  mutable double FStartDate = 0;
};
