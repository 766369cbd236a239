/*
 * Decides which events a mob's list shows and how their rows look, and supplies defaults for new
 * events. The functions keep no state; dates are day numbers, and the display range passed in is
 * only read.
 */
#include "frames/events/rules/event_list_rules.h"

#include <algorithm>
#include <cmath>

#include "common/day_number.h"
#include "frames/events/rules/new_event_rules.h"
#include "model/calendar/month.h"
#include "model/calendar/month_range.h"
#include "model/events/mob_event_type.h"

namespace {

bool IsOpening(int AType) { return AType == etMonthInitial || AType == etSubMonthInitial; }
bool IsClosing(int AType) { return AType == etMonthFinal || AType == etSubMonthFinal; }

}  // namespace

bool DisplayListIncludes(const TListedRange& ARange, int AType, int ADate, int AMonthCode) {
  if (!FilterHolds(ARange.Filter, AType)) return false;
  // Opening and closing balances are tied to the ends of the range only here; once a month is
  // chosen, their day within it does not matter.
  if (ARange.MonthCode == 0) {
    if (IsOpening(AType) && ADate != ARange.DisplayStart) return false;
    if (IsClosing(AType) && ADate != ARange.DisplayEnd) return false;
  } else if (AMonthCode != ARange.MonthCode) {
    return false;
  }
  return !(ARange.Corvith && (AType == etBirth3 || AType == etSubMonthInitial || AType == etSubMonthFinal));
}

bool ListsEventType(int AType, bool ALongTerm) { return !(ALongTerm && AType == etTail); }

int EventIcon(int AType, int AReproFound) {
  switch (AType) {
    case etMonthInitial:
    case etMonthFinal:
    case etSubMonthInitial:
    case etSubMonthFinal:
    case etAdjustNotUsed:
      return 3;
    case etSale:
      return 1;
    case etPurchase:
      return 2;
    case etTransferIn:
      return 10;
    case etTransferOut:
      return 11;
    case etWeight:
      return 16;
    case etMgte:
      return 18;
    case etDeath:
      return AReproFound > 0 ? 31 : 4;
    case etShedMove:
      return 33;
    case etUnitMove2:
      return 34;
    case etScan:
      return 5;
    case etShear:
      return 6;
    case etWeanIn:
    case etWeanOut:
      return 7;
    case etMate:
      return 8;
    case etBirth:
    case etBirth3:
    case etBirth4:
    case etTail3:
      return 25;
    case etVelvet:
      return 17;
    case etLost:
      return 32;
    case etFound:
      return 31;
    default:
      return 0;
  }
}

TColour EventRowColor(TColour AListColor, bool AHasCRS) { return AHasCRS ? kCRSRowColor : AListColor; }

int RowAfterDelete(int ASelected, int ACount) {
  if (ASelected < 0 || ASelected + 1 >= ACount) return -1;
  // Rows count from 0: deleting row 2 of 5 gives 3, the row that moves up to 2 once the deleted
  // one is gone; deleting row 4 gives -1.
  return ASelected + 1;
}

double DefaultEventDate(const TMonthRange& ADisplay, int AMonthCode, int ASubCode, double AToday) {
  if (AMonthCode > 0) {
    const TMonth* month = ADisplay.GetMonthByCode(AMonthCode);
    if (!month) return ADisplay.GetStartDate();
    static constexpr int kOffsets[4] = {15, 5, 15, 25};
    // The clamp keeps the index inside the table, so a sub-code of 7 takes the last offset, 25.
    return month->GetStartDate() + kOffsets[std::clamp(ASubCode, 0, 3)];
  }
  int year = 0;
  int monthOfYear = 0;
  int day = 0;
  DecodeDate(AToday, year, monthOfYear, day);
  const TMonth* month = ADisplay.GetCalMonth(monthOfYear);
  if (!month) return ADisplay.GetStartDate();
  // The start date is itself day 1, hence the - 1: the 31st in a month of 30 days gives start +
  // 29, its 30th.
  return month->GetStartDate() + std::min(day, month->GetDays()) - 1;
}

float PurchaseLiveCV(double AAgeMonths) {
  static constexpr float kByMonth[4] = {0.14f, 0.13f, 0.12f, 0.11f};  // 8 to 11 months
  const double months = std::nearbyint(AAgeMonths);
  if (months < 8) return 0.15f;
  if (months > 11) return 0.10f;
  // Only 8 to 11 arrive here, so the index stays within 0 to 3. Rounding came first: 8.5 months
  // becomes 8 and gives 0.14, 9.5 becomes 10 and gives 0.12.
  return kByMonth[static_cast<int>(months) - 8];
}
