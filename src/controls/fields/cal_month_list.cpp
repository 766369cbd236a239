/*
 * Builds the run of months the calendar steps through and keeps the selected index within it when
 * read.
 */
#include "controls/fields/cal_month_list.h"

#include <algorithm>
#include <stdexcept>

#include "common/day_number.h"

const TCalMonth& TCalMonthList::Sel() {
  if (FMonths.empty()) throw std::logic_error("The calendar has no month to show.");
  FSelIndex = std::clamp(FSelIndex, 0, Count() - 1);
  return *FMonths[static_cast<size_t>(FSelIndex)];
}

void TCalMonthList::Add(int AYear, int AMonth) { FMonths.push_back(std::make_unique<TCalMonth>(AYear, AMonth)); }

void TCalMonthList::Build(int AFirst, int ALast, int ASelected) {
  Clear();
  int selYear, selMonth, selDay;
  DecodeDate(ASelected, selYear, selMonth, selDay);
  if (ALast < AFirst || AFirst == 0) {
    Add(selYear, selMonth);
    FSelIndex = 0;
    return;
  }
  int year, month, day;
  DecodeDate(AFirst, year, month, day);
  for (;;) {
    Add(year, month);
    if (year == selYear && month == selMonth) FSelIndex = Count() - 1;
    if (++month > 12) {
      month = 1;
      // Leaves before EncodeDate is asked for a year past 9999.
      if (++year > 9999) break;
    }
    // From 20 January to 10 March this adds January, February and March, then stops because 1
    // April is past the end.
    if (EncodeDate(year, month, 1) > ALast) break;
  }
}
