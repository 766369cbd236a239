/*
 * Turns a month into positioned cells, then draws them or finds the day under a point. Build
 * discards the previous cells, so pointers from DayAt and references from Add do not outlive it.
 */
#include "controls/fields/cal_cell_list.h"

#include <cmath>

#include "common/day_number.h"
#include "controls/fields/cal_month.h"

TCalCell& TCalCellList::Add() {
  FCells.push_back(std::make_unique<TCalCell>());
  return *FCells.back();
}

void TCalCellList::Draw(TQtCanvas& ACanvas, const TFont& AFont) const {
  for (const auto& cell : FCells) cell->Draw(ACanvas, AFont);
}

void TCalCellList::Build(const TCalMonth& AMonth, int AWidth, int AHeight, double AMinDate, double AMaxDate,
                         int ASelDay) {
  Clear();
  // Neighbouring cells share a rounded edge, so no gap builds up: at width 100, edges 1 to 3 fall
  // at 14, 29 and 43.
  const auto x = [AWidth](int i) { return static_cast<int>(std::nearbyint(AWidth * i / 7.0)); };
  const auto y = [AHeight](int j) { return static_cast<int>(std::nearbyint(AHeight * j / 7.0)); };

  TCalCell& title = Add();
  title.SetCaption(AMonth.AsString());
  title.SetRect(TRect{x(0) + 1, y(0) + 1, x(7) - 1, y(1) - 1});
  static const char kWeekdayLetters[] = "SMTWTFS";
  for (int i = 0; i < 7; ++i) {
    TCalCell& letter = Add();
    letter.SetCaption(std::string(1, kWeekdayLetters[i]));
    letter.SetRect(TRect{x(i) + 1, y(1) + 1, x(i + 1) - 1, y(2) - 1});
  }

  int col = DayOfWeek(AMonth.StartDate());  // 1 Sunday .. 7 Saturday
  int row = 2;
  for (int d = 1; d <= AMonth.Days(); ++d) {
    const int date = AMonth.GetDateByDay(d);
    const bool outside = (AMinDate > 0 && date < AMinDate) || (AMaxDate > 0 && date > AMaxDate);
    if (!outside) {
      TCalCell& cell = Add();
      cell.SetDay(d);
      cell.SetDate(date);
      cell.SetRect(TRect{x(col - 1) + 1, y(row) + 1, x(col) - 1, y(row + 1) - 1});
      cell.SetSelected(d == ASelDay);
    }
    // Advances for days out of bounds too, so the remaining days keep their weekday columns.
    if (++col > 7) {
      col = 1;
      // With 31 days starting on a Saturday, days 30 and 31 land in columns 1 and 2 of row 2,
      // which are free.
      if (++row > 6) row = 2;
    }
  }
}

const TCalCell* TCalCellList::DayAt(int AX, int AY) const {
  for (const auto& cell : FCells)
    if (cell->Day() > 0 && cell->Contains(AX, AY)) return cell.get();
  return nullptr;
}
