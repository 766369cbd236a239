#pragma once

#include <functional>
#include <memory>
#include <string>

#include "common/persist/undo_object.h"
#include "model/calendar/month_list.h"

class TCalendar;
class TIntegerList;
class TUndoInteger;

// A run of whole months of a calendar: Count months from the month code Start1Code on. Its children "Count" (id 0)
// and "StartMonth" (id 1) are stored; the month lists are caches built on demand and marked stale by Touch (a change
// of Count or Start1Code, an undo or a read) or, for the ten-day parts, by TouchSubMonths (a change of an expanded
// flag). Months handed out die at the next rebuild.
//
// The owner (the calendar) is given as parent; any other parent raises std::bad_cast. The getters that need a first or
// last month raise std::logic_error for a range without months; callers keep Count ≥ 1. Reading a range of more than
// kMaxMonths months raises TReadError.
class TMonthRange : public TUndoObject {
  UNDO_CLASS(TMonthRange, TUndoObject)
public:
  using TChangeEvent = std::function<void(TMonthRange* ASender)>;
  static constexpr int kMaxMonths = 1200;

  explicit TMonthRange(TUndoObject* AParent);
  ~TMonthRange() override;

  TCalendar& GetCal() const { return *FCal; }
  // July of the current year (from the clock), 12 months.
  void Clear();

  // The setters store and Touch only when the value changes.
  int GetCount() const;
  void SetCount(int AValue);
  int GetStart1Code() const;
  void SetStart1Code(int AValue);
  int GetStart1Year() const;
  void SetStart1Year(int AValue);  // keeps the month
  int GetStart1Month() const;
  void SetStart1Month(int AValue);  // keeps the year
  int GetStartMonth() const { return GetStart1Month(); }

  // One month per code from Start1Code on; and the same months with each expanded month replaced by its three parts.
  TMonthList& GetMonths() const;
  TMonthList& GetSubMonths() const;

  double GetStartDate() const;
  int GetStartDateInt() const { return static_cast<int>(GetStartDate()); }
  double GetEndDate() const;  // the last day, at midnight
  int GetEndDateInt() const { return static_cast<int>(GetEndDate()); }
  int GetDays() const;
  int GetStartYear() const;  // calendar year of the start date
  int GetEndYear() const;  // calendar year of the end date
  float GetYears() const;  // months / 12
  std::string GetCaption() const;  // "Nov 23 - Jan 24"
  std::string GetYearLabel() const;  // "2023", "2023-24", "2000-1"

  const TChangeEvent& GetOnChange() const { return FOnChange; }
  void SetOnChange(TChangeEvent AEvent) { FOnChange = std::move(AEvent); }

  TMonth* GetMonthByCode(int ACode) const { return GetMonths().GetMonthByCode(ACode); }
  // The month of the first twelve whose calendar month is AMonth; null when the range is shorter.
  TMonth* GetCalMonth(int AMonth) const;
  // Start date of the first month whose calendar month is AMonth; the range's start date when there is none.
  double GetFirstByCalMonth(int AMonth) const;
  // Scanning from the last month back, the second month whose calendar month is AMonth; with only one such month,
  // that one; with none, null.
  TMonth* GetSecondLastByCalMonth(int AMonth) const;
  bool GetDateInRange(double ADate) const;  // start ≤ ADate ≤ end
  bool GetDateInRangeOrBefore(double ADate) const;  // ADate ≤ end
  bool GetMonthCodeInRange(int ACode) const;  // false for a range without months
  // With AIsOffset, ACode is an offset code and is first raised by the calendar's OffsetYears.
  bool GetMonthCodeInRangeOffset(int ACode, bool AIsOffset) const;
  // ADate's day and month in the range's first twelve months (29 February becomes 28 in a year without it).
  double MakeInRange(double ADate) const;
  // Moves the start by AMonths months (negative: back), storing the new start once.
  void Move(int AMonths);
  // A start year of 0 or less (old files held only a month) becomes this year when the start month is before the
  // current month, else next year.
  void EnsureValidStartYear();
  // Clears AList and adds the July-June year of every month, once each, in month order.
  void FillYears(TIntegerList& AList) const;

  // Marks both lists stale and calls OnChange.
  void Touch();
  void TouchSubMonths() { FSubMonths->SetIntact(false); }

  int GetChildCount() const override { return TUndoObject::GetChildCount() + 2; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;
  void ReadStream2(TMemoryStream& AStream) override;
  char ReadJSON(TMemoryStream& AStream) override;
  void Undo(double ABackTo) override;

private:
  void BuildLists() const;
  const TMonth& FirstMonth() const;
  const TMonth& LastMonth() const;
  // Touches, then refuses a count no farm can hold, so a damaged file cannot make the lists allocate without end.
  void AfterRead();

  TCalendar* FCal;
  std::unique_ptr<TUndoInteger> FCount;
  std::unique_ptr<TMonthList> FMonths;
  std::unique_ptr<TMonthList> FSubMonths;
  std::unique_ptr<TUndoInteger> FStart1Code;
  TChangeEvent FOnChange;
};
