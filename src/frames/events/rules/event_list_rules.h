#pragma once

#include <cstdint>

#include "platform/canvas/bitmap.h"

class TMonthRange;

// The rules of a mob's event list that need no widget: which events it lists, their icons and row colours, the row
// selected after a delete, and the defaults of new events.

// What narrows the stand-alone list of a mob's events besides the type filter.
struct TListedRange {
  uint64_t Filter = 0;  // bit n for type code n; 0 for every type
  int MonthCode = 0;  // 0: the whole display range
  bool Corvith = false;  // embedded in the monthly planning grid
  int DisplayStart = 0;  // first and last day of the display range (day numbers)
  int DisplayEnd = 0;
};

// Whether the stand-alone list shows an event of the type, dated ADate (a day number) in month AMonthCode. Without a
// month the opening balances are listed only on the display range's first day and the closing balances only on its
// last; with a month only that month's events; the monthly planning grid never lists the recorded births and the
// ten-day balances, which it shows itself.
bool DisplayListIncludes(const TListedRange& ARange, int AType, int ADate, int AMonthCode);
// Any list leaves out the old tailing events (type 14) on a long-term farm.
bool ListsEventType(int AType, bool ALongTerm);

// The icon of an event's row by its type: the death of animals found again (AReproFound > 0) has the found icon.
int EventIcon(int AType, int AReproFound);
// The colour of an event's row: the list colour of its source, or khaki when it holds a Cashmanager RURAL record.
TColour EventRowColor(TColour AListColor, bool AHasCRS);
inline constexpr TColour kCRSRowColor = 0x92C9C9;

// The row to select after the row ASelected of ACount rows is deleted: the one after it, counted in the list as it
// is now, or -1 when it was the last (or nothing was selected).
int RowAfterDelete(int ASelected, int ACount);

// The date a new event gets (a day number). With a month (year × 100 + month) of the display range: by ASubCode the
// 16th (0), or the month's start + 5, + 15 or + 25 days (1, 2, 3). Without one: today's day in today's calendar month
// within the first twelve display months, the day cut to that month's length (29 February into a year without it is
// the 28th). A month outside the range gives the range's first day.
double DefaultEventDate(const TMonthRange& ADisplay, int AMonthCode, int ASubCode, double AToday);

// The live-weight coefficient of variation of bought-in adults by their age in months, taken in whole months
// rounded half to even: under 8 months 0.15, then 0.01 less a month down to 0.10 from 12 months on.
float PurchaseLiveCV(double AAgeMonths);
// A new weaning in's live-weight coefficient of variation.
inline constexpr float kWeanInLiveCV = 0.15f;
