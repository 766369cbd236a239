#pragma once

#include <memory>
#include <vector>

#include "export/dumps/column_dump_row.h"

class TCalendar;

// The rows of a column dump, owned, in date order.
//
// Build makes the rows of the calendar's run range: a row per month captioned "Jul 2025"; three per month captioned
// "1-10 Jul 2025", "11-20 Jul 2025" and "21-31 Jul 2025"; a row per day captioned "01 Jul 2025"; or a row per twelve
// months from the run's first month, captioned "Jul 2025 - Jun 2026", the last of a run that is not a whole number
// of years ending on the run's last day. Month names are English whatever the locale.
class TColumnDumpRowList {
public:
  TColumnDumpRowList() = default;
  TColumnDumpRowList(const TColumnDumpRowList&) = delete;
  TColumnDumpRowList& operator=(const TColumnDumpRowList&) = delete;

  TColumnDumpRow& Add();
  void Clear() { FRows.clear(); }
  int Count() const { return static_cast<int>(FRows.size()); }
  bool Any() const { return !FRows.empty(); }
  // std::out_of_range outside 0 .. Count - 1.
  const TColumnDumpRow& GetRow(int AIndex) const;
  void Build(const TCalendar& ACal, TColumnDumpInterval AInterval);

private:
  std::vector<std::unique_ptr<TColumnDumpRow>> FRows;
};
