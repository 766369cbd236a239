#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/calendar/month_era.h"
#include "model/stock/ownership.h"

class TCalendar;
class TEnterprise;
class TMob;
class TReportCell;
class TWRData;
struct TWRRow;

// What decides which cells of a mob's "Reconciliation" row can be typed over.
struct TMobRecEditFacts {
  bool Locked = false;            // the page: a locked plan or a read-only farm
  bool LongTerm = false;          // the farm is a long-term model
  bool MixedAge = false;
  bool OpenStateNone = true;      // the mob's open state is "none"
  bool RangeStartsAtRun = true;   // the display range starts at the run range's first month
  bool OffFarmTransfers = false;  // the setting "OffFarmTransfers"
  TOwnership Ownership = osNormal;
};

// The facts of AMob on a page that is ALocked, under the setting AOffFarmTransfers.
TMobRecEditFacts MobRecEditFacts(const TMob& AMob, bool ALocked, bool AOffFarmTransfers);
// Whether column ACol (0-9) of a mob's row takes typing: "Aged from" on a long-term farm for a mob not of mixed
// ages, "Open" while the open state is none and the range starts at the run's first month, "Die" and "Tr. Out"
// always, "Buy" and "Sell" for the farm's own stock only, "Tr. In" for stock grazed on or off the farm or with
// "OffFarmTransfers"; nothing on a locked page.
bool MobRecEditable(int ACol, const TMobRecEditFacts& AFacts);
// The undo-log element of entering column ACol ("Deaths" ...; empty for the name and "Close").
const char* MobRecUndoCaption(int ACol);
// The event types the events list shows for column ACol: bit n for event type n; 0 all.
uint64_t MobRecEventFilter(int ACol);

// The cells of the mob numbers page: "Reconciliation" (two title rows over the mob, "Aged from", Open, Wean, Die,
// Buy, Sell, Transfer In and Out, Close; adult head) and "Numbers by Month" (the mob, then its head at the end of
// each display month), each with a total row. The frame gives every cell its standard look first (edit format in
// the first table, parchment in the second) and hands it here.
class TMobRecCells {
public:
  static constexpr int kRecColCount = 10;

  // After a fill: the data, the enterprise's calendar, the long-term flag, whether the page is locked and the setting
  // "OffFarmTransfers"; the monthly head of each mob row and of the enterprise (off-farm stock included) is read
  // here, once.
  void Update(const TWRData* AData, const TCalendar* ACal, TEnterprise* AEnterprise, bool ALongTerm, bool ALocked,
              bool AOffFarmTransfers);

  int RowCount() const;
  int MonthCount() const { return static_cast<int>(FMonthCodes.size()); }
  int MonthCode(int AIndex) const;
  // The era of the display month of a "Numbers by Month" column (column 1 the first month); meNone elsewhere.
  TMonthEra MonthEra(int ACol) const;
  // The mob of data row ARow; none outside the rows.
  TMob* MobOfRow(int ARow) const;

  void RecHeaderCell(TReportCell& ACell) const;
  void RecDataCell(TReportCell& ACell) const;
  void RecTotalCell(TReportCell& ACell) const;
  void MonthHeaderCell(TReportCell& ACell) const;
  void MonthDataCell(TReportCell& ACell) const;
  void MonthTotalCell(TReportCell& ACell) const;

private:
  void RecColumn(TReportCell& ACell) const;
  void RecValue(TReportCell& ACell, const TWRRow& ARow) const;
  void MonthBorders(TReportCell& ACell) const;

  const TWRData* FData = nullptr;
  bool FLongTerm = false;
  bool FLocked = false;
  bool FOffFarmTransfers = false;
  std::string FWideName;
  std::vector<int> FMonthCodes;
  std::vector<TMonthEra> FMonthEras;
  std::vector<std::string> FMonthLabels;
  std::vector<std::vector<int32_t>> FMobMonths;  // per row, per display month
  std::vector<float> FTotalMonths;               // per display month
};
