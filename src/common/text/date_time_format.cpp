/*
 * Turns a date and time into text by walking a pattern from left to right. Quoted text and am/pm
 * marks are handled first; what remains is taken as runs of one repeated letter, whose length
 * picks the width or the name form. Two things depend on context: the clock is chosen by scanning
 * the whole pattern beforehand, and an m run means minutes or month according to what came before
 * it. A default short date pattern, shared by the whole program, is kept here as well.
 */
#include "common/text/date_time_format.h"

#include <cctype>

#include "common/day_number.h"

namespace {

const char* const kShortMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const char* const kLongMonths[12] = {"January", "February", "March",     "April",   "May",      "June",
                                     "July",    "August",   "September", "October", "November", "December"};
const char* const kShortDays[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
const char* const kLongDays[7] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

// The cast matters because std::tolower is undefined for negative values other than EOF, which a
// plain char can hold.
char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// APrefix must be in lower case, since the text alone is lowered. APos must not exceed the text's
// size, or the unsigned subtraction would wrap.
bool StartsWithNoCase(std::string_view AText, size_t APos, std::string_view APrefix) {
  if (AText.size() - APos < APrefix.size()) return false;
  for (size_t i = 0; i < APrefix.size(); ++i)
    if (Lower(AText[APos + i]) != APrefix[i]) return false;
  return true;
}

// How many times the letter at APos repeats (case-insensitively).
size_t RunLength(std::string_view AText, size_t APos) {
  size_t n = 1;
  while (APos + n < AText.size() && Lower(AText[APos + n]) == Lower(AText[APos])) ++n;
  return n;
}

// Pads but does not cut: 7 in width 2 gives 07, while 2024 in width 2 stays 2024, which is why the
// two-digit year is reduced before the call.
void AppendNumber(std::string& AOut, int AValue, int AWidth) {
  std::string digits = std::to_string(AValue);
  if (static_cast<int>(digits.size()) < AWidth) AOut.append(static_cast<size_t>(AWidth) - digits.size(), '0');
  AOut += digits;
}

// True when the pattern asks for a 12-hour clock anywhere (outside quotes).
bool HasAmPm(std::string_view AFormat) {
  char quote = 0;
  for (size_t i = 0; i < AFormat.size(); ++i) {
    const char c = AFormat[i];
    if (quote) {
      // The same kind of mark closes the quote, so an apostrophe inside double quotes is plain
      // text.
      if (c == quote) quote = 0;
    } else if (c == '\'' || c == '"') {
      quote = c;
    } else if (StartsWithNoCase(AFormat, i, "am/pm") || StartsWithNoCase(AFormat, i, "a/p")) {
      return true;
    }
  }
  return false;
}

}  // namespace

std::string ShortMonthName(int AMonth) { return AMonth >= 1 && AMonth <= 12 ? kShortMonths[AMonth - 1] : ""; }
std::string LongMonthName(int AMonth) { return AMonth >= 1 && AMonth <= 12 ? kLongMonths[AMonth - 1] : ""; }
std::string ShortDayName(int ADayOfWeek) { return ADayOfWeek >= 1 && ADayOfWeek <= 7 ? kShortDays[ADayOfWeek - 1] : ""; }
std::string LongDayName(int ADayOfWeek) { return ADayOfWeek >= 1 && ADayOfWeek <= 7 ? kLongDays[ADayOfWeek - 1] : ""; }

std::string FormatDateTime(std::string_view AFormat, double ADateTime) {
  const TDateParts p = DecodeDateTime(ADateTime);
  // Settled before the walk because the hour usually stands ahead of its am/pm mark and must be
  // written first.
  const bool twelveHour = HasAmPm(AFormat);
  std::string out;
  bool afterHour = false;  // an m or mm here means minutes
  size_t i = 0;
  while (i < AFormat.size()) {
    const char c = AFormat[i];
    const char lc = Lower(c);
    if (c == '\'' || c == '"') {
      const size_t end = AFormat.find(c, i + 1);
      // Without a closing mark the rest of the pattern counts as quoted text.
      const size_t stop = end == std::string_view::npos ? AFormat.size() : end;
      out.append(AFormat.substr(i + 1, stop - i - 1));
      i = end == std::string_view::npos ? AFormat.size() : end + 1;
      continue;
    }
    if (lc == 'a' && StartsWithNoCase(AFormat, i, "am/pm")) {
      const bool pm = p.Hour >= 12;
      // The case follows the first letter of the half that applies: AM/pm gives AM at 9:00 and pm
      // at 15:00.
      const bool upper = std::isupper(static_cast<unsigned char>(AFormat[i + (pm ? 3 : 0)])) != 0;
      out += pm ? (upper ? "PM" : "pm") : (upper ? "AM" : "am");
      i += 5;
      continue;
    }
    if (lc == 'a' && StartsWithNoCase(AFormat, i, "a/p")) {
      const bool pm = p.Hour >= 12;
      const bool upper = std::isupper(static_cast<unsigned char>(AFormat[i + (pm ? 2 : 0)])) != 0;
      out += pm ? (upper ? 'P' : 'p') : (upper ? 'A' : 'a');
      i += 3;
      continue;
    }
    const size_t run = RunLength(AFormat, i);
    switch (lc) {
      case 'y':
        if (run >= 3)
          AppendNumber(out, p.Year, 4);
        else
          AppendNumber(out, p.Year % 100, 2);
        afterHour = false;
        break;
      case 'm':
        // In hh:mm dd/mm the first mm is minutes, because the colon leaves afterHour set; writing
        // the minutes clears it, so the second is the month. Runs of three or more are month names
        // even after an hour.
        if (afterHour && run <= 2) {
          AppendNumber(out, p.Minute, static_cast<int>(run));
        } else if (run == 1 || run == 2) {
          AppendNumber(out, p.Month, static_cast<int>(run));
        } else {
          out += run == 3 ? ShortMonthName(p.Month) : LongMonthName(p.Month);
        }
        afterHour = false;
        break;
      case 'd':
        if (run <= 2)
          AppendNumber(out, p.Day, static_cast<int>(run));
        else
          out += run == 3 ? ShortDayName(DayOfWeek(ADateTime)) : LongDayName(DayOfWeek(ADateTime));
        afterHour = false;
        break;
      case 'h': {
        int hour = p.Hour;
        // The remainder maps 13 to 1, but both midnight and noon to 0, which a 12-hour clock shows
        // as 12.
        if (twelveHour) {
          hour %= 12;
          if (hour == 0) hour = 12;
        }
        AppendNumber(out, hour, run >= 2 ? 2 : 1);
        afterHour = true;
        break;
      }
      case 'n':
        AppendNumber(out, p.Minute, run >= 2 ? 2 : 1);
        afterHour = false;
        break;
      case 's':
        AppendNumber(out, p.Second, run >= 2 ? 2 : 1);
        afterHour = false;
        break;
      case 'z':
        // Fewer than three letters write the number unpadded: 7 milliseconds give 7 for z and 007
        // for zzz.
        AppendNumber(out, p.Millisecond, run >= 3 ? 3 : 1);
        afterHour = false;
        break;
      default:
        // Separators and letters without a meaning are copied as they stand. afterHour is left
        // alone here, so the punctuation between hour and minutes does not break their link.
        out.append(AFormat.substr(i, run));
        break;
    }
    // Letters are taken whole runs at a time; a run longer than the longest form writes it once.
    i += run;
  }
  return out;
}

std::string FourDigitYearFormat(std::string_view AFormat) {
  std::string format(AFormat);
  if (format.find("yyyy") != std::string::npos) return format;
  const size_t at = format.find("yy");
  // Inserting in front of the pair found widens it to four letters: d/mm/yy becomes d/mm/yyyy.
  format.insert(at == std::string::npos ? 0 : at, "yy");
  return format;
}

namespace {

std::string& ShortDateFormat() {
  // A local static is built on first use, so code running during the start-up of other source
  // files already finds the default.
  static std::string format = "d/mm/yyyy";
  return format;
}

}  // namespace

// The reference is to the live string, so a caller that holds on to it sees later changes.
const std::string& GetShortDateFormat() { return ShortDateFormat(); }

// The new pattern is built in a separate string before the assignment, so AFormat may be a view of
// the stored one.
void SetShortDateFormat(std::string_view AFormat) { ShortDateFormat() = FourDigitYearFormat(AFormat); }
