#pragma once

#include <memory>
#include <string>

#include "common/persist/undo_object.h"
#include "common/series/monthly_boolean.h"
#include "model/calendar/month_era.h"
#include "model/calendar/month_range.h"

class TMonthNames;
class TUndoInteger;

// A farm's months: Run, the months the plan is modelled over, and Display, the months the views show, with the
// current month that divides actual from planned months in a monitored plan and a flag per month that splits it into
// ten-day parts for display. Children, in stored order: "CurrentMonth" (id 0), "Display" (1), "Run" (2); the legacy
// form is those three, 20 bytes. The expanded flags are never stored; the tagged writer first forgets those before
// the run.
//
// LongTerm and Monitoring are set by the farm's general settings and its cloud link, OffsetYears by the set of open
// farms when it aligns years, and the month names by the program's date-format settings (English until set); the
// names object is not owned and must outlive the calendar or be unset.
class TCalendar : public TUndoObject {
  UNDO_CLASS(TCalendar, TUndoObject)
public:
  explicit TCalendar(TUndoObject* AParent);
  ~TCalendar() override;

  TMonthRange& GetDisplay() const { return *FDisplay; }
  TMonthRange& GetRun() const { return *FRun; }

  // Both ranges July of this year, 12 months; no current month.
  void SetToDefault();
  // Both ranges 12 months, Display starting where Run starts.
  void Standardise();
  void EnsureValidStartYear();

  // The current month is read as none when the plan is long-term or not monitored.
  bool GetCurrentIsNull() const { return FLongTerm || !FMonitoring; }
  int GetCurrent1Code() const;
  void SetCurrent1Code(int AValue);  // stores (undoably) whatever CurrentIsNull says
  // Stores ACode when it is 0 or lies in Run; otherwise leaves the current month.
  void UpdateCurrentMonth(int ACode);
  // A current month outside Run (none counts as outside) becomes Run's first month.
  void EnsureValidCurrentMonth();
  // The current month as "mmmm yy" and "mmmm yyyy". Raise std::logic_error when there is none: test CurrentIsNull.
  std::string GetCurrentMonthAsString0() const;
  std::string GetCurrentMonthAsString2() const;
  TMonthEra GetEraByCode(int ACode) const;

  bool GetCanMoveFwd() const;  // Display ends before Run does
  bool GetCanMoveBack() const;  // Run starts before Display does

  bool GetExpanded(int ACode) const { return FExpanded->GetByCode(ACode); }
  // A change of the flag marks both ranges' ten-day lists stale; setting the flag held changes nothing.
  void SetExpanded(int ACode, bool AValue);

  // Whether ADate lies in the run's first twelve months, in its months 13-24, or in its last AMonths months. They
  // need a run of at least 12 months (at least AMonths + 1 for InExtendedPart); else std::logic_error.
  bool InFirstYear(double ADate) const;
  bool InSecondYear(double ADate) const;
  bool InExtendedPart(double ADate, int AMonths) const;
  // The shift in months, made of whole years, that first carries ADate past the end of the run's first year and then
  // back to no later than the run's last day. Needs a run of at least 12 months.
  int ExtendMonths(double ADate) const;
  int MonthsBetweenCodes(int ACode1, int ACode2) const;

  // Touches both ranges (a range still being built is skipped).
  void TouchAll();

  int GetOffsetYears() const { return FOffsetYears; }
  void SetOffsetYears(int AValue) { FOffsetYears = AValue; }
  bool GetMonitoring() const { return FMonitoring; }
  void SetMonitoring(bool AValue) { FMonitoring = AValue; }
  bool GetLongTerm() const { return FLongTerm; }
  void SetLongTerm(bool AValue) { FLongTerm = AValue; }
  const TMonthNames& GetMonthNames() const;
  void SetMonthNames(const TMonthNames* ANames) { FMonthNames = ANames; }  // null: English

  int GetChildCount() const override { return TUndoObject::GetChildCount() + 3; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;
  char ReadJSON(TMemoryStream& AStream) override;
  void ReadStream2(TMemoryStream& AStream) override;
  void WriteStream2(TMemoryStream& AStream) const override;

private:
  const TMonth& RunMonth(int AIndex) const;

  std::unique_ptr<TMonthRange> FDisplay;
  std::unique_ptr<TMonthRange> FRun;
  std::unique_ptr<TUndoInteger> FCurrent1Code;
  std::unique_ptr<TMonthlyBoolean> FExpanded;  // no parent, not a child: never stored
  int FOffsetYears = 0;
  bool FMonitoring = false;
  bool FLongTerm = false;
  const TMonthNames* FMonthNames = nullptr;
};
