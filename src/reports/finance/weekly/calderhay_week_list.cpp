/*
 * Cuts a range of days into Sunday to Saturday weeks and keeps which of them are chosen. The
 * stored index and count may not fit the built weeks, so the other methods read them through
 * GetSelIndex and GetSelCount, which limit them to the list. A negative stored index follows the
 * day passed in.
 */
#include "reports/finance/weekly/calderhay_week_list.h"

#include <algorithm>

#include "common/day_number.h"
#include "common/text/date_time_format.h"

namespace {

constexpr int kWeekDays = 7;

int MonthOf(int ADay) {
  int y = 0, m = 0, d = 0;
  DecodeDate(ADay, y, m, d);
  // Counting months through the years keeps the same month of two years apart.
  return y * 12 + m;
}

int YearOf(int ADay) {
  int y = 0, m = 0, d = 0;
  DecodeDate(ADay, y, m, d);
  return y;
}

}  // namespace

std::string TCalderhayWeek::Caption() const {
  if (Date1 == Date2) return FormatDateTime("mmm d", Date1) + "*";
  std::string text = MonthOf(Date1) == MonthOf(Date2)
                         ? FormatDateTime("mmm d", Date1) + "-" + FormatDateTime("d", Date2)
                         : FormatDateTime("mmm d", Date1) + " - " + FormatDateTime("mmm d", Date2);
  // A full week spans 6 days from first to last; a trimmed one gets a star, as in "Jun 1-5*".
  if (Date2 - Date1 < kWeekDays - 1) text += "*";
  return text;
}

void TCalderhayWeekList::Build(int AMinDate, int AMaxDate) {
  FWeeks.clear();
  if (AMaxDate < AMinDate) return;
  // DayOfWeek counts Sunday 1 to Saturday 7.
  const int first = AMinDate - (DayOfWeek(AMinDate) - 1);
  // A range from a Wednesday (4) to a Monday (2) is widened by 3 days before and 5 after, giving
  // whole weeks.
  const int last = AMaxDate + (kWeekDays - DayOfWeek(AMaxDate));
  for (int sunday = first; sunday <= last; sunday += kWeekDays) {
    auto& week = *FWeeks.emplace_back(std::make_unique<TCalderhayWeek>());
    week.Date1 = sunday;
    week.Date2 = sunday + kWeekDays - 1;
  }
  // The outer weeks are trimmed back to the real range; if there is just one week, both ends are
  // set on it.
  FWeeks.front()->Date1 = AMinDate;
  FWeeks.back()->Date2 = AMaxDate;
}

int TCalderhayWeekList::GetSelIndex(int AToday) const {
  int index = FSelIndex;
  if (index < 0) {
    // The first week stands in when no week holds AToday.
    index = 0;
    for (int i = 0; i < GetCount(); ++i)
      if (GetWeek(i).GetContains(AToday)) index = i;
  }
  return std::min(index, std::max(0, GetCount() - 1));
}

void TCalderhayWeekList::SetSelIndex(int AValue, int AToday) {
  FSelIndex = AValue;
  // Before the weeks are built nothing is cut: the count is kept for them.
  const int left = GetCount() - GetSelIndex(AToday);
  // With 10 weeks, index 8 and a count of 4, 2 weeks are left and the stored count drops to 2. It
  // does not grow back when an earlier week is chosen later.
  if (GetCount() > 0 && FSelCount > left) FSelCount = std::max(1, left);
}

int TCalderhayWeekList::GetSelCount(int AToday) const {
  return std::max(0, std::min(FSelCount, GetCount() - GetSelIndex(AToday)));
}

std::string TCalderhayWeekList::GetSelCaption(int AToday) const {
  return GetCount() == 0 ? std::string() : GetWeek(GetSelIndex(AToday)).Caption();
}

std::string TCalderhayWeekList::GetRangeAsString(int AToday) const {
  if (GetCount() == 0) return std::string();
  const int first = GetSelIndex(AToday);
  const int last = std::clamp(first + GetSelCount(AToday) - 1, 0, GetCount() - 1);
  const int d1 = GetWeek(first).Date1;
  const int d2 = GetWeek(last).Date2;
  if (d1 == d2) return FormatDateTime("d mmm yyyy", d1);
  // Repeated parts are written once: "28 Dec 2023 - 3 Jan 2024", "4-17 Jun 2023", "28 May - 3 Jun
  // 2023".
  if (YearOf(d1) != YearOf(d2)) return FormatDateTime("d mmm yyyy", d1) + " - " + FormatDateTime("d mmm yyyy", d2);
  if (MonthOf(d1) == MonthOf(d2)) return FormatDateTime("d", d1) + "-" + FormatDateTime("d mmm yyyy", d2);
  return FormatDateTime("d mmm", d1) + " - " + FormatDateTime("d mmm yyyy", d2);
}

std::string TCalderhayWeekList::GetEndDateAsString(int AToday) const {
  if (GetCount() == 0) return std::string();
  const int last = std::clamp(GetSelIndex(AToday) + GetSelCount(AToday) - 1, 0, GetCount() - 1);
  return FormatDateTime("ddd d mmm yy", GetWeek(last).Date2);
}
