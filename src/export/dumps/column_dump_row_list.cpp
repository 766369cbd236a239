/*
 * Lays out a dump's rows from the calendar's run range. Build walks the run month by month, and
 * each month yields one row, three, or one per day; for years, every twelfth month yields one. The
 * rows therefore follow each other in date order without gaps or overlap. Each Build first clears
 * the earlier rows, which ends the life of references to them.
 */
#include "export/dumps/column_dump_row_list.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "common/day_number.h"
#include "common/text/date_time_format.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"

TColumnDumpRow& TColumnDumpRowList::Add() {
  FRows.push_back(std::make_unique<TColumnDumpRow>());
  return *FRows.back();
}

const TColumnDumpRow& TColumnDumpRowList::GetRow(int AIndex) const {
  if (AIndex < 0 || AIndex >= Count()) throw std::out_of_range("TColumnDumpRowList::GetRow");
  return *FRows[static_cast<size_t>(AIndex)];
}

void TColumnDumpRowList::Build(const TCalendar& ACal, TColumnDumpInterval AInterval) {
  Clear();
  const TMonthRange& run = ACal.GetRun();
  const int first = run.GetStart1Code();
  const int count = run.GetCount();
  // The first and last day of the run's month AIndex.
  const auto monthDays = [first](int AIndex, int32_t& AStart, int32_t& AEnd) {
    // Counting months from year 0 lets the index cross year ends: for 202507 and index 6, 2025 *
    // 12 + 6 + 6 = 24312, which is month 1 of 2026.
    const int months = first / 100 * 12 + first % 100 - 1 + AIndex;
    const int year = months / 12;
    const int month = months % 12 + 1;
    AStart = static_cast<int32_t>(EncodeDate(year, month, 1));
    AEnd = AStart + DaysInMonth(year, month) - 1;
  };
  const auto add = [this](int32_t AStart, int32_t AEnd, std::string ACaption) {
    TColumnDumpRow& row = Add();
    row.SetStartDate(AStart);
    row.SetEndDate(AEnd);
    row.SetCaption(std::move(ACaption));
  };
  for (int i = 0; i < count; ++i) {
    int32_t start = 0, end = 0;
    monthDays(i, start, end);
    switch (AInterval) {
      case ciMonthly: add(start, end, FormatDateTime("mmm yyyy", start)); break;
      case ciTenDaily: {
        const std::string month = FormatDateTime("mmm yyyy", start);
        add(start, start + 9, "1-10 " + month);
        add(start + 10, start + 19, "11-20 " + month);
        // The third part takes the rest of the month, 8 to 11 days, and its caption shows the real
        // last day.
        add(start + 20, end, "21-" + FormatDateTime("dd mmm yyyy", end));
        break;
      }
      case ciDaily:
        for (int32_t day = start; day <= end; ++day) add(day, day, FormatDateTime("dd mmm yyyy", day));
        break;
      case ciAnnually:
        if (i % 12 == 0) {
          int32_t lastStart = 0, lastEnd = 0;
          // A run of 18 months gives rows for indexes 0 to 11 and 12 to 17; the bound stops the
          // second at 17 instead of 23.
          monthDays(std::min(i + 11, count - 1), lastStart, lastEnd);
          add(start, lastEnd, FormatDateTime("mmm yyyy", start) + " - " + FormatDateTime("mmm yyyy", lastEnd));
        }
        break;
    }
  }
}
