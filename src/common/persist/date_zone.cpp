/*
 * Shifts a date-time stored in UTC+13 into another zone and back, and writes it as text. The
 * parent holds the only copy of the value: a read adds the offset found for the stored value, a
 * write takes off the offset found for the new one. Text shows the shifted value, but whether it
 * is empty depends on the stored one.
 */
#include "common/persist/date_zone.h"

#include <cmath>

#include "common/day_number.h"
#include "common/persist/undo_date13.h"
#include "common/text/date_time_format.h"
#include "platform/clock/clock.h"
#include "platform/timezone/time_zone.h"

namespace {

constexpr double kMinutesPerDay = 1440.0;
constexpr double kZoneMsPerDay = 86400000.0;
constexpr int kStoredZoneMinutes = 13 * 60;  // the stored value's zone, UTC+13

// The whole days of a date-time as its text shows them: after rounding to the millisecond.
double WholeDays(double ADateTime) { return std::trunc(std::nearbyint(ADateTime * kZoneMsPerDay) / kZoneMsPerDay); }

}  // namespace

bool IsNewZealandDaylightDate(double ADateTime) {
  int year = 0, month = 0, day = 0;
  DecodeDate(ADateTime, year, month, day);
  const int weekday = DayOfWeek(ADateTime);  // 1 = Sunday
  if (month <= 3 || month >= 10) return true;
  // Saturday the 6th (weekday 7) gives 6 <= 6, still before the first Sunday; Sunday the 1st gives
  // 1 <= 0, already standard time.
  if (month == 4) return day <= weekday - 1;
  // Sunday the 24th gives 24 > 23 and counts; Sunday the 23rd gives 23 > 23 and does not, as the
  // 30th is the last.
  if (month == 9) return day > weekday + 22;
  return false;
}

TDateZone::TDateZone(TUndoDate13* AParent, TZoneType AZone) : FParent(AParent), FZone(AZone) {}

double TDateZone::Offset(double ADateTime) const {
  double minutes = 0;
  switch (FZone) {
    case ztNative:
      return 0;
    case ztUTC:
      minutes = -kStoredZoneMinutes;
      break;
    case ztLocal:
      if (GetTimeZone().StandardName().find("Zealand") != std::string::npos) {
        minutes = IsNewZealandDaylightDate(ADateTime) ? 0 : -60;
        break;
      }
      [[fallthrough]];
    case ztSimple:
      // On a machine at UTC+10 this is 600 - 780 = -180 minutes, or -0.125 days.
      minutes = GetTimeZone().CurrentOffsetMinutes() - kStoredZoneMinutes;
      break;
  }
  // An offset is a 32-bit float of days: -13/24 is -0.5416666865, a few milliseconds off the exact value, and the
  // times sent to the cloud service carry those milliseconds.
  return static_cast<double>(static_cast<float>(minutes / kMinutesPerDay));
}

double TDateZone::GetValue() const {
  const double stored = FParent->GetValue();
  return stored + Offset(stored);
}

// In the New Zealand zone, 23:30 on the Saturday before daylight time starts is stored as 00:30 on
// Sunday, and reads back as 00:30.
void TDateZone::SetValue(double AValue) { FParent->SetValue(AValue - Offset(AValue)); }

std::string TDateZone::DateAsString(TDateStringFormat AFormat) const {
  if (FParent->GetIsZero()) return std::string();
  const double value = GetValue();
  if (AFormat == dsFormal) return FormatDateTime("dd mmm yy", value);
  // Counts calendar days, not elapsed hours: 23:50 seen at 00:10 is already yesterday.
  const double daysAgo = WholeDays(GetClock().Now()) - WholeDays(value);
  std::string text = daysAgo == -1  ? "tomorrow"
                     : daysAgo == 0 ? "today"
                     : daysAgo == 1 ? "yesterday"
                                    : FormatDateTime("ddd dd mmm yyyy", value);
  if (AFormat == dsFriendlyUpperCase && !text.empty() && text[0] >= 'a' && text[0] <= 'z')
    text[0] = static_cast<char>(text[0] - 'a' + 'A');
  return text;
}

std::string TDateZone::TimeAsString() const {
  if (FParent->GetIsZero()) return std::string();
  return FormatDateTime("h:nn am/pm", GetValue());
}

std::string TDateZone::DateTimeAsString(TDateStringFormat AFormat) const {
  if (FParent->GetIsZero()) return std::string();
  return DateAsString(AFormat) + " " + TimeAsString();
}
