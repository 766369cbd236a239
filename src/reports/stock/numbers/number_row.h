#pragma once

// One row of a mob's stock numbers table: a display month (SubCode 0) or one of its ten-day parts (1 days 1-10, 2
// days 11-20, 3 from day 21), for the adults (RowType 0) or their young at foot (1).
struct TNumberRow {
  int MonthCode = 0;
  int SubCode = 0;
  int RowType = 0;
  bool FrameTop = true;
  bool FrameBottom = true;
};
