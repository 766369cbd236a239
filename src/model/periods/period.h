#pragma once

#include <cstdint>
#include <string>

#include "common/persist/json_object.h"

class TMemoryStream;
class TPeriodList;

// One period of a period list: a closed range of whole days, held as day numbers. The list owns it; a period does
// not add itself to its list. After both dates are set, Days = EndDateInt − StartDateInt + 1.
//
// Setting StartDate stores the day count directly (without SetDays), so a result node follows only when EndDate is set
// afterwards: set the start, then the end. Dates outside the years 1 to 9999 raise std::out_of_range.
class TPeriod : public TJSONObject {
public:
  explicit TPeriod(TPeriodList* AParent);
  TPeriod(const TPeriod&) = delete;
  TPeriod& operator=(const TPeriod&) = delete;

  TPeriodList* GetParent() const { return FParent; }

  double GetStartDate() const { return FStartDate; }
  void SetStartDate(double AValue);
  double GetEndDate() const { return FEndDate; }
  void SetEndDate(double AValue);
  // The same for a whole day number (as a mob run and the list's period lengths count days), without the
  // conversions of a date-time.
  void SetStartDay(int32_t ADay);
  void SetEndDay(int32_t ADay);
  int GetStartDateInt() const { return FStartDate; }
  int GetEndDateInt() const { return FEndDate; }
  int GetDays() const { return FDays; }

  int GetStartDay() const;  // day of the month of StartDate
  int GetEndDay() const;
  int GetMonth() const;  // of StartDate
  int GetYear() const;
  int GetMonthCode() const;  // Year × 100 + Month
  int GetSubCode() const;  // 1 for days 1-10, 2 for 11-20, 3 for 21-31
  int GetHalfMonth() const;  // 1 to 24
  int GetHalfMonthDay() const;
  int GetDayNumber() const;  // day of the year of StartDate, 1 January is 1
  double GetMidDate() const;  // whole part of (StartDate + EndDate) / 2
  // Day of the year of StartDate; with AUK shifted by half a year (below 184: + 182, else − 183).
  int GetStartDayOfYear(bool AUK) const;

  // Stores the day count; a period that owns a result node passes it on.
  virtual void SetDays(int ADays);

  // The day form of a JSON save: day ADay of the period as one element of an array. A period class without a day
  // form writes nothing, and a list of such periods writes an empty array.
  virtual void WriteJSONDay(TMemoryStream& AStream, const std::string& ATag, const std::string& AIndent,
                            const std::string& AComma, const std::string& ACode, int ADay) const;
  // A period is written only through its list; the base writes nothing.
  void WriteJSON(TMemoryStream& AStream, const std::string& ATag, const std::string& AIndent,
                 const std::string& AComma, const std::string& ACode) const override;

protected:
  // The dates and the day count as a new period has them, for a period made new in its own storage; the count is
  // not passed on (SetDays).
  void ClearRange();

private:
  int32_t FStartDate = 0;
  int32_t FEndDate = 0;
  TPeriodList* FParent;
  int32_t FDays = 0;
  // StartDate's year, month and day, decoded when it is set (the model asks for them on every day); day 0 is 30
  // December 1899.
  int16_t FStartYear = 1899;
  int8_t FStartMonth = 12;
  int8_t FStartDay = 30;
};

// The whole day of a date-time as a day number; raises std::out_of_range outside the years 1 to 9999 (and for NaN).
int32_t PeriodDay(double ADate);
