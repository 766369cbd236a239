/*
 * Keeps the modelled months, the shown months and the current month of a farm, and answers where a
 * month code or date lies among them. Month codes are year × 100 + month, so comparing them as
 * integers puts months in time order. Questions about eras go through GetCurrent1Code, which hides
 * the stored month when the plan has none, and questions about dates go through RunMonth, which
 * raises when the run is too short. Each of the readers here ends with TouchAll, so both ranges
 * are marked changed after a load.
 */
#include "model/calendar/calendar.h"

#include <cmath>
#include <stdexcept>

#include "common/month_code.h"
#include "common/persist/undo_integer.h"
#include "common/series/monthly_boolean.h"
#include "common/text/month_names.h"

TCalendar::TCalendar(TUndoObject* AParent) : TUndoObject(AParent) {
  // Run before Display, as the ranges' own notices may already arrive while the second is being built.
  FExpanded = std::make_unique<TMonthlyBoolean>(nullptr);
  FCurrent1Code = std::make_unique<TUndoInteger>(this);
  FRun = std::make_unique<TMonthRange>(this);
  FDisplay = std::make_unique<TMonthRange>(this);
  // Comes last because it writes to both ranges and to the current month, which must exist by
  // then.
  SetToDefault();
}

// Defined here and not in the header, where TUndoInteger is only declared: unique_ptr needs the
// complete type to delete it.
TCalendar::~TCalendar() = default;

void TCalendar::SetToDefault() {
  FRun->Clear();
  FDisplay->Clear();
  FCurrent1Code->SetValue(0);
}

void TCalendar::Standardise() {
  FRun->SetCount(12);
  FDisplay->SetCount(12);
  FDisplay->SetStart1Code(FRun->GetStart1Code());
}

void TCalendar::EnsureValidStartYear() {
  FRun->EnsureValidStartYear();
  FDisplay->EnsureValidStartYear();
}

// The stored code survives while it is read as 0, so it shows again once the plan is monitored and
// not long-term, unless EnsureValidCurrentMonth has replaced it meanwhile.
int TCalendar::GetCurrent1Code() const { return GetCurrentIsNull() ? 0 : FCurrent1Code->GetValue(); }

void TCalendar::SetCurrent1Code(int AValue) { FCurrent1Code->SetValue(AValue); }

void TCalendar::UpdateCurrentMonth(int ACode) {
  if (ACode == 0 || FRun->GetMonthCodeInRange(ACode)) FCurrent1Code->SetValue(ACode);
}

void TCalendar::EnsureValidCurrentMonth() {
  // Since the test reads through GetCurrent1Code, a plan without a current month also gets Run's
  // first month stored here, though it goes on reading as 0.
  if (!FRun->GetMonthCodeInRange(GetCurrent1Code())) FCurrent1Code->SetValue(FRun->GetStart1Code());
}

std::string TCalendar::GetCurrentMonthAsString0() const {
  const int code = GetCurrent1Code();
  if (code == 0) throw std::logic_error("The calendar has no current month.");
  return GetMonthNames().Format("mmmm yy", SubMonthStartDate(code, 0));
}

std::string TCalendar::GetCurrentMonthAsString2() const {
  const int code = GetCurrent1Code();
  if (code == 0) throw std::logic_error("The calendar has no current month.");
  return GetMonthNames().Format("mmmm yyyy", SubMonthStartDate(code, 0));
}

TMonthEra TCalendar::GetEraByCode(int ACode) const {
  const int current = GetCurrent1Code();
  if (current == 0) return meNone;
  if (ACode < current) return mePast;
  if (ACode == current) return mePresent;
  return meFuture;
}

bool TCalendar::GetCanMoveFwd() const {
  const TMonth* displayLast = FDisplay->GetMonths().GetLast();
  const TMonth* runLast = FRun->GetMonths().GetLast();
  // A range without months gives null and so allows no move.
  return displayLast && runLast && displayLast->GetCode() < runLast->GetCode();
}

bool TCalendar::GetCanMoveBack() const {
  const TMonth* runFirst = FRun->GetMonths().GetFirst();
  const TMonth* displayFirst = FDisplay->GetMonths().GetFirst();
  return runFirst && displayFirst && runFirst->GetCode() < displayFirst->GetCode();
}

void TCalendar::SetExpanded(int ACode, bool AValue) {
  if (AValue == FExpanded->GetByCode(ACode)) return;
  FExpanded->SetByCode(ACode, AValue);
  // The flags have no parent to pass a change on to, so both ranges must be told here.
  FRun->TouchSubMonths();
  FDisplay->TouchSubMonths();
}

// AIndex counts from 0, the message from 1: RunMonth(11) is the twelfth month.
const TMonth& TCalendar::RunMonth(int AIndex) const {
  const TMonth* month = FRun->GetMonths().GetMonth(AIndex);
  if (!month)
    throw std::logic_error("The run has no month " + std::to_string(AIndex + 1) + "; it has " +
                           std::to_string(FRun->GetMonths().GetCount()) + " months.");
  return *month;
}

bool TCalendar::InFirstYear(double ADate) const {
  return RunMonth(0).GetStartDate() <= ADate && ADate <= RunMonth(11).GetEndDate();
}

bool TCalendar::InSecondYear(double ADate) const {
  // The upper limit is the end of the run, not of month 24: a 24-month run gives months 13-24, a
  // 36-month run months 13-36, and a 12-month run nothing.
  return RunMonth(11).GetEndDate() < ADate && ADate <= FRun->GetEndDate();
}

bool TCalendar::InExtendedPart(double ADate, int AMonths) const {
  // With 18 months and AMonths = 6 the index is 11, so the part begins after the twelfth month
  // ends.
  return RunMonth(FRun->GetMonths().GetCount() - AMonths - 1).GetEndDate() < ADate && ADate <= FRun->GetEndDate();
}

int TCalendar::ExtendMonths(double ADate) const {
  const double firstYearEnd = RunMonth(11).GetEndDate();
  const double runEnd = FRun->GetEndDate();
  double date = ADate;
  while (firstYearEnd >= date) date = IncMonth(date, 12);
  while (date > runEnd) date = IncMonth(date, -12);
  // For a run from July 2023 to December 2024, 15 September 2023 moves to 15 September 2024: 366 /
  // 30.4 = 12.04, rounded to 12. 15 March 2024 moves forward a year, passes the run's end and
  // comes back, giving 0.
  return static_cast<int>(std::nearbyint((date - ADate) / 30.4));
}

int TCalendar::MonthsBetweenCodes(int ACode1, int ACode2) const { return MonthCodeDiff(ACode1, ACode2); }

void TCalendar::TouchAll() {
  if (FRun) FRun->Touch();
  if (FDisplay) FDisplay->Touch();
}

const TMonthNames& TCalendar::GetMonthNames() const { return FMonthNames ? *FMonthNames : TMonthNames::English(); }

TUndoObject* TCalendar::GetChild(int AIndex) const {
  // The base class's children come first. The order after them must stay in step with GetChildName
  // and GetChildCount.
  switch (AIndex - TUndoObject::GetChildCount()) {
    case 0:
      return FCurrent1Code.get();
    case 1:
      return FDisplay.get();
    case 2:
      return FRun.get();
    default:
      return nullptr;
  }
}

std::string TCalendar::GetChildName(int AIndex) const {
  switch (AIndex - TUndoObject::GetChildCount()) {
    case 0:
      return "CurrentMonth";
    case 1:
      return "Display";
    case 2:
      return "Run";
    default:
      return TUndoObject::GetChildName(AIndex);
  }
}

void TCalendar::ReadStream(TMemoryStream& AStream) {
  // The legacy form has no names or lengths here, so this order must match WriteStream exactly.
  FCurrent1Code->ReadStream(AStream);
  FDisplay->ReadStream(AStream);
  FRun->ReadStream(AStream);
  TouchAll();
}

void TCalendar::WriteStream(TMemoryStream& AStream) const {
  FCurrent1Code->WriteStream(AStream);
  FDisplay->WriteStream(AStream);
  FRun->WriteStream(AStream);
}

char TCalendar::ReadJSON(TMemoryStream& AStream) {
  const char result = TUndoObject::ReadJSON(AStream);
  TouchAll();
  return result;
}

void TCalendar::ReadStream2(TMemoryStream& AStream) {
  TUndoObject::ReadStream2(AStream);
  TouchAll();
}

void TCalendar::WriteStream2(TMemoryStream& AStream) const {
  // The writer is const, yet this changes the flags: constness does not reach through a
  // unique_ptr. Flags of months before the run are lost even if the run is later moved back.
  FExpanded->DropBefore(FRun->GetStart1Code());
  TUndoObject::WriteStream2(AStream);
}
