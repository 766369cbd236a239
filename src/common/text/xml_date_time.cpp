/*
 * Converts between day-number date-times and XML text. Reading trims the text, then runs a cursor
 * over it from left to right: date, optional time, optional zone, end of text. A required part
 * that does not match throws, so the day number is built only once the whole text has matched. The
 * milliseconds then join it as a fraction of a day.
 */
#include "common/text/xml_date_time.h"

#include <cstdint>

#include "common/day_number.h"
#include "common/persist/read_error.h"
#include "common/text/date_time_format.h"

namespace {

constexpr int64_t kXmlMsPerDay = 86400000;

[[noreturn]] void Invalid() {
  throw TConvertError("The text is not an XML date and time (yyyy-mm-ddThh:mm:ss).");
}

class TCursor {
public:
  explicit TCursor(std::string_view AText) : FText(AText) {}

  bool AtEnd() const { return FPos == FText.size(); }
  bool Peek(char c) const { return FPos < FText.size() && FText[FPos] == c; }
  bool Take(char c) {
    if (!Peek(c)) return false;
    ++FPos;
    return true;
  }
  void Expect(char c) {
    if (!Take(c)) Invalid();
  }
  // Exactly ACount digits.
  int Digits(int ACount) {
    int value = 0;
    for (int i = 0; i < ACount; ++i) {
      if (FPos >= FText.size() || FText[FPos] < '0' || FText[FPos] > '9') Invalid();
      value = value * 10 + (FText[FPos++] - '0');
    }
    return value;
  }
  // A fraction of a second after the point, in milliseconds rounded to the nearest (half up).
  int FractionMs() {
    const size_t start = FPos;
    int ms = 0;
    int scale = 100;
    bool roundUp = false;
    while (FPos < FText.size() && FText[FPos] >= '0' && FText[FPos] <= '9') {
      const int digit = FText[FPos] - '0';
      // The first three digits weigh 100, 10 and 1, and the fourth alone decides the rounding:
      // .1235 gives 124 and .5 gives 500. Later digits are passed over.
      if (FPos - start < 3) {
        ms += digit * scale;
        scale /= 10;
      } else if (FPos - start == 3) {
        roundUp = digit >= 5;
      }
      ++FPos;
    }
    if (FPos == start) Invalid();
    // May be 1000, as for .9996; the caller adds it to a millisecond total, so it carries into the
    // seconds by itself.
    return ms + (roundUp ? 1 : 0);
  }

private:
  std::string_view FText;
  size_t FPos = 0;
};

std::string_view Trim(std::string_view AText) {
  const char* const kBlanks = " \t\r\n";
  const size_t first = AText.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return AText.substr(first, AText.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace

std::string DateTimeToXML(double ADateTime) { return FormatDateTime("yyyy-mm-dd'T'hh:nn:ss.zzz", ADateTime); }

double XMLToDateTime(std::string_view AText) {
  TCursor in(Trim(AText));
  const int year = in.Digits(4);
  in.Expect('-');
  const int month = in.Digits(2);
  in.Expect('-');
  const int day = in.Digits(2);
  int64_t ms = 0;
  if (in.Take('T')) {
    const int hour = in.Digits(2);
    in.Expect(':');
    const int minute = in.Digits(2);
    in.Expect(':');
    const int second = in.Digits(2);
    const int fraction = in.Take('.') ? in.FractionMs() : 0;
    if (hour > 23 || minute > 59 || second > 59) Invalid();
    ms = ((hour * 60 + minute) * 60 + second) * 1000LL + fraction;
  }
  // The short circuit lets Z stand alone: an offset written after it is left for the AtEnd check
  // to refuse.
  if (!in.Take('Z') && (in.Take('+') || in.Take('-'))) {
    const int zoneHour = in.Digits(2);
    in.Expect(':');
    const int zoneMinute = in.Digits(2);
    if (zoneHour > 14 || zoneMinute > 59) Invalid();
  }
  if (!in.AtEnd()) Invalid();
  double date = 0;
  if (!TryEncodeDate(year, month, day, date)) Invalid();
  // A fraction that rounds up to the next second may carry over midnight.
  if (ms >= kXmlMsPerDay) {
    date += 1;
    ms -= kXmlMsPerDay;
  }
  const double time = static_cast<double>(ms) / static_cast<double>(kXmlMsPerDay);
  // Before day 0 the fraction counts away from zero, so the time is subtracted: 06:00 on day -2 is
  // -2.25.
  return date >= 0 ? date + time : date - time;
}
