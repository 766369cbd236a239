#include "frames/properties/new_crop_period.h"

#include <algorithm>

#include "common/month_code.h"

namespace {

int NewCropMonthCode(int AFirstCode, int AIndex) {
  int code = AFirstCode;
  for (int i = 0; i < AIndex; ++i) code = NextMonthCode(code);
  return code;
}

// The first day of the range's first month AMonth, or the range's start when it holds none.
double NewCropMonthStart(int AFirstCode, int ALastCode, double ADisplayStart, int AMonth) {
  const int code = NextCodeOfMonth(AFirstCode, AMonth);
  return code <= ALastCode ? SubMonthStartDate(code, 0) : ADisplayStart;
}

}  // namespace

TNewCropPeriod NewCropPeriod(const std::string& AFeedName, double ADisplayStart, double ADisplayEnd) {
  const int firstCode = DateToMonthCode(ADisplayStart);
  const int lastCode = DateToMonthCode(ADisplayEnd);
  TNewCropPeriod period;
  if (AFeedName == "Baleage" || AFeedName == "Pasture Silage") {
    period.Date1 = NewCropMonthStart(firstCode, lastCode, ADisplayStart, 9) + 14;
    period.Date2 = period.Date1 + 61;
  } else if (AFeedName == "Kale") {
    period.Date1 = NewCropMonthStart(firstCode, lastCode, ADisplayStart, 12);
    period.Date2 = period.Date1 + 181;
  } else if (AFeedName == "Turnips") {
    period.Date1 = NewCropMonthStart(firstCode, lastCode, ADisplayStart, 10);
    period.Date2 = period.Date1 + 130;
    period.Regrassing = true;
  } else {
    const int months = std::max(MonthCodeDiff(firstCode, lastCode) + 1, 1);
    // Two months before the middle to one after; a short range keeps both ends inside it, the start at most the end.
    const int last = std::min(months / 2 + 1, months - 1);
    const int first = std::min(std::max(months / 2 - 2, 0), last);
    period.Date1 = SubMonthStartDate(NewCropMonthCode(firstCode, first), 0);
    period.Date2 = SubMonthEndDate(NewCropMonthCode(firstCode, last), 0);
  }
  return period;
}
