/*
 * Describes one month, or a ten-day part of it, by its code and sub-code, and derives its dates,
 * era and captions from them. The dates are worked out by LearnDates and kept, so whatever changes
 * the code, sub-code or null flag must call ForgetDates. Eras, offsets and the expanded flag come
 * from the owning calendar and raise std::logic_error without one, while captions fall back to
 * English month names.
 */
#include "model/calendar/month.h"

#include <cmath>
#include <stdexcept>

#include "common/day_number.h"
#include "common/month_code.h"
#include "common/palette.h"
#include "common/text/month_names.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"

TMonth::TMonth(TMonthList* AParent) : FParent(AParent) {}

void TMonth::SetCode(int ACode) {
  FCode = ACode;
  ForgetDates();
}

void TMonth::SetSubCode(int ASubCode) {
  FSubCode = ASubCode;
  ForgetDates();
}

int TMonth::GetYear() const { return MonthCodeYear(GetCode()); }

void TMonth::SetYear(int AYear) { SetCode(MonthCodeMonth(FCode) + AYear * 100); }

int TMonth::GetMonth() const { return MonthCodeMonth(GetCode()); }

void TMonth::SetMonth(int AMonth) { SetCode(AMonth + MonthCodeYear(FCode) * 100); }

void TMonth::SetIsNull(bool AValue) {
  FIsNull = AValue;
  ForgetDates();
}

// December 202312 gives 202300 + 101 = 202401; in GetPrevCode January 202401 gives 202400 - 88 =
// 202312.
int TMonth::GetNextCode() const { return GetMonth() > 11 ? GetYear() * 100 + 101 : GetCode() + 1; }

int TMonth::GetPrevCode() const { return GetMonth() < 2 ? GetYear() * 100 - 88 : GetCode() - 1; }

void TMonth::LearnDates() const {
  const int code = GetCode();
  double start = SubMonthStartDate(code, 0);  // raises for a month part outside 1-12
  if (FSubCode == 2) start += 10;
  if (FSubCode == 3) start += 20;
  FDays = SubMonthDays(code, FSubCode);
  FStartDate = start;
  // Set last, so a code that raises above does not leave half-learned dates marked as known.
  FDatesKnown = true;
}

// The 16th of the month, also for a ten-day part, as the sub-code is not used.
double TMonth::GetMidDate() const { return SubMonthStartDate(GetCode(), 0) + 15; }

int TMonth::GetDayNumber() const {
  const double start = GetStartDate();
  // Counts from 0: 1 January gives 0 and 1 February 31.
  return static_cast<int>(std::nearbyint(start - EncodeDate(GetYear(), 1, 1)));
}

int TMonth::GetDaysSinceRunStart() const {
  return static_cast<int>(std::nearbyint(GetStartDate() - Cal().GetRun().GetStartDate()));
}

// The July-June year is named by the year it ends in: July 2023 and June 2024 both give 2024.
int TMonth::GetJulJunYear() const { return GetMonth() > 6 ? GetYear() + 1 : GetYear(); }

int TMonth::GetYearOffset() const { return FIsNull ? 0 : GetYear() - Cal().GetOffsetYears(); }

// Whole years come off the code: 202407 with an offset of 2 gives 202207.
int TMonth::GetCodeOffset() const { return FIsNull ? 0 : GetCode() - Cal().GetOffsetYears() * 100; }

int TMonth::GetCurrentMonthCode() const { return Cal().GetCurrent1Code(); }

bool TMonth::GetIsCurrent() const { return GetCode() == GetCurrentMonthCode(); }

bool TMonth::GetIsPast() const { return GetCode() < GetCurrentMonthCode(); }

// With no current month the code compared with is 0, so an ordinary month counts as future here,
// while GetEra gives meNone.
bool TMonth::GetIsFuture() const { return GetCurrentMonthCode() < GetCode(); }

TMonthEra TMonth::GetEra() const { return Cal().GetEraByCode(GetCode()); }

int32_t TMonth::GetColor() const {
  const TMonthEra era = GetEra();
  // Future months, and months of a plan without a current month, get 0.
  return era == mePast || era == mePresent ? GetActualDataColor() : 0;
}

bool TMonth::GetExpanded() const { return Cal().GetExpanded(GetCode()); }

void TMonth::SetExpanded(bool AValue) {
  if (!FCal) throw std::logic_error("The month belongs to no calendar.");
  FCal->SetExpanded(GetCode(), AValue);
}

const TCalendar& TMonth::Cal() const {
  if (!FCal) throw std::logic_error("The month belongs to no calendar.");
  return *FCal;
}

const TMonthNames& TMonth::Names() const { return FCal ? FCal->GetMonthNames() : TMonthNames::English(); }

std::string TMonth::Caption(const char* APattern) const { return Names().Format(APattern, GetStartDate()); }

std::string TMonth::GetShortCaption() const { return Caption("mmm yy"); }

std::string TMonth::GetShortCaption1(bool AIsOffset) const { return Caption(AIsOffset ? "mmm" : "mmm yy"); }

std::string TMonth::GetLongCaption() const { return Caption("mmmm yy"); }

std::string TMonth::GetInitial() const {
  const std::string caption = GetShortCaption();
  if (caption.empty()) return caption;
  // One whole UTF-8 character, however many bytes it takes.
  size_t length = 1;
  while (length < caption.size() && (static_cast<unsigned char>(caption[length]) & 0xC0) == 0x80) ++length;
  return caption.substr(0, length);
}

std::string TMonth::GetStartCaption() const { return Caption("d mmm yy"); }

// Calls Format itself because Caption works from the start date.
std::string TMonth::GetEndCaption() const { return Names().Format("d mmm", GetEndDate()); }

std::string TMonth::GetAsString0() const { return Caption("mmmm yy"); }

std::string TMonth::GetAsString1() const { return Caption("mmmm"); }

std::string TMonth::GetAsString2() const { return Caption("mmmm yyyy"); }

std::string TMonth::GetAsString3() const { return Caption("mmm yy"); }

std::string TMonth::GetAsString4() const { return Caption("mmm"); }

std::string TMonth::GetAsExcelString() const {
  std::string text(1, ' ');
  text += GetAsString3();
  return text;
}

bool TMonth::GetFallsWithin(double ADate1, double ADate2) const {
  const double start = GetStartDate(), end = GetEndDate();
  // The two dates may come in either order. The month is missed only when both lie on the same
  // side of it, so 20 June and 10 August take in July though neither is in it.
  if (ADate1 < start && ADate2 < start) return false;
  if (ADate1 > end && ADate2 > end) return false;
  return true;
}

bool TMonth::GetInMonth(double ADate) const { return GetStartDate() <= ADate && ADate <= GetEndDate(); }

float TMonth::GetProportion(double ADate) const {
  // Dividing by days - 1 makes the first day 0 and the last day 1: the 16th of a 31-day month
  // gives 15 / 30 = 0.5. A date outside the month gives a value below 0 or above 1.
  return static_cast<float>((ADate - GetStartDate()) / (GetDays() - 1));
}
