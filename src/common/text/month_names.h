#pragma once

#include <string>
#include <string_view>

// The month names that month captions are written with: the part of the program's date-format settings that the
// calendar needs. This base gives the English names whatever the process locale; the settings store derives from it
// to supply the user's names. Names are UTF-8.
class TMonthNames {
public:
  virtual ~TMonthNames() = default;

  // "Jan" ... "Dec" and "January" ... "December" for months 1-12; empty for any other month.
  virtual std::string GetShortName(int AMonth) const;
  virtual std::string GetLongName(int AMonth) const;

  // ADate (a day number) written with a pattern of the letters d and dd (day), m and mm (month number), mmm (short
  // name), mmmm (long name), yy and yyyy (year), in either case; every other character is copied as it stands.
  std::string Format(std::string_view APattern, double ADate) const;

  // The English names, shared by every caller that has no settings of its own.
  static const TMonthNames& English();
};
