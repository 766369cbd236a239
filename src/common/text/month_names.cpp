/*
 * Writes a date from a pattern, one run of equal letters at a time. Format gets month names
 * through the virtual getters, so a derived class changes the words without touching the pattern
 * code.
 */
#include "common/text/month_names.h"

#include <cctype>

#include "common/day_number.h"
#include "common/text/date_time_format.h"

namespace {

// The cast is needed because tolower is undefined for negative values other than EOF, and UTF-8
// bytes are negative where char is signed.
char LowerChar(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

void AppendDigits(std::string& AOut, int AValue, size_t AWidth) {
  const std::string digits = std::to_string(AValue);
  if (digits.size() < AWidth) AOut.append(AWidth - digits.size(), '0');
  AOut += digits;
}

}  // namespace

std::string TMonthNames::GetShortName(int AMonth) const { return ShortMonthName(AMonth); }

std::string TMonthNames::GetLongName(int AMonth) const { return LongMonthName(AMonth); }

std::string TMonthNames::Format(std::string_view APattern, double ADate) const {
  int year = 0, month = 0, day = 0;
  DecodeDate(ADate, year, month, day);
  std::string out;
  size_t i = 0;
  while (i < APattern.size()) {
    const char letter = LowerChar(APattern[i]);
    size_t run = 1;
    while (i + run < APattern.size() && LowerChar(APattern[i + run]) == letter) ++run;
    // The run length picks the form: "d mmm yy" gives "5 Jul 09" for 5 July 2009. Runs longer than
    // four letters act like the longest form.
    switch (letter) {
      case 'd':
        AppendDigits(out, day, run >= 2 ? 2 : 1);
        break;
      case 'm':
        if (run <= 2)
          AppendDigits(out, month, run);
        else
          out += run == 3 ? GetShortName(month) : GetLongName(month);
        break;
      case 'y':
        if (run <= 2)
          AppendDigits(out, year % 100, 2);
        else
          AppendDigits(out, year, 4);
        break;
      default:
        out.append(APattern.substr(i, run));
        break;
    }
    i += run;
  }
  return out;
}

const TMonthNames& TMonthNames::English() {
  static const TMonthNames names;
  return names;
}
