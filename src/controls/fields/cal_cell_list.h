#pragma once

#include <memory>
#include <vector>

#include "controls/fields/cal_cell.h"

class TCalMonth;

// The cells of the month on show in the date field's calendar, in drawing order: the title, the seven weekday letters,
// then the days.
class TCalCellList {
public:
  int Count() const { return static_cast<int>(FCells.size()); }
  const TCalCell& GetDay(int AIndex) const { return *FCells.at(static_cast<size_t>(AIndex)); }
  // A new empty cell at the end.
  TCalCell& Add();
  void Clear() { FCells.clear(); }
  void Draw(TQtCanvas& ACanvas, const TFont& AFont) const;

  // Lays AMonth out on an AWidth × AHeight surface cut into 7 columns and 7 rows (edges at size × i / 7, rounded): the
  // title over row 0, the letters "SMTWTFS" in row 1, the weeks in rows 2-6 starting in the column of the first day's
  // weekday, a sixth week wrapping into the first week row. Every cell is inset 1 pixel from the grid lines. Days
  // before AMinDate or after AMaxDate get no cell (a bound of 0 or less is none); the day numbered ASelDay is selected.
  void Build(const TCalMonth& AMonth, int AWidth, int AHeight, double AMinDate, double AMaxDate, int ASelDay);
  // The first day cell holding the point; null on a heading, a gap or an empty place.
  const TCalCell* DayAt(int AX, int AY) const;

private:
  std::vector<std::unique_ptr<TCalCell>> FCells;
};
