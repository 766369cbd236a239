#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "common/persist/undo_object.h"
#include "common/persist/undo_class.h"
#include "model/land/farm_day.h"

class TPlan;

// The simulated days of one pasture model run, the record at index i being the run's first day + i. Owned by the
// whole-farm model and by every pastoral block's model state; cleared at the start of each run and filled as the
// run reaches new dates. The run range, the farm's United Kingdom flag, the pasture types' no-loss switch and the
// farm cover log come from the plan above the list. Run-time data: no stored children.
class TFarmDayList : public TUndoObject {
  UNDO_CLASS(TFarmDayList, TUndoObject)
public:
  explicit TFarmDayList(TUndoObject* AParent);
  ~TFarmDayList() override;

  // The plan above the list, looked up again after every Clear; nullptr outside one (a list without a plan has no
  // run range: GetByDate gives null).
  TPlan* GetPlan() const;

  // A new record at the end, with the farm's United Kingdom flag and, as its negative-rate switch, the pasture
  // types' no-loss switch. Both are read on the first Add after a Clear and kept for the records after it: a run
  // adds one record a day, and the no-loss switch asks every pasture type whether a block uses it. An edit of either
  // reaches the records of the next run, which starts with a Clear.
  TFarmDay& Add();
  // Empties the list. The records' storage is kept for the next run's Adds, which make each record anew in it: every
  // run clears the list and adds a record a day again.
  void Clear();
  int Count() const { return static_cast<int>(FCount); }
  // Raises std::out_of_range outside 0 to Count() − 1.
  TFarmDay& GetDay(int AIndex) const;
  TFarmDay* Last() const { return FCount > 0 ? FList[FCount - 1].get() : nullptr; }

  // The run's first and last day, read from the plan's calendar at every call; not Known outside a plan. A caller
  // that asks many days of one run (a period's results) reads it once and passes it to the forms below that take
  // it, which answer exactly as their plain forms while the calendar stays as it was read.
  struct TRunSpan {
    bool Known = false;
    int First = 0;
    int Last = 0;
    bool operator==(const TRunSpan&) const = default;
  };
  TRunSpan GetRunSpan() const;

  // The record of ADate, appending records until the list reaches it; null before the run's first or after its
  // last day.
  TFarmDay* GetByDate(int ADate);
  TFarmDay* GetByDate(int ADate, const TRunSpan& ASpan);
  // The mean of a code's day value over ADate1 to ADate2: days outside the run count in the divisor and add nothing;
  // 0 when ADate2 < ADate1.
  float GetByRange(TFarmDayCode ACode, int ADate1, int ADate2);
  float GetByRange(TFarmDayCode ACode, int ADate1, int ADate2, const TRunSpan& ASpan);
  // GetByRange of each of ACodes at once, into AMeans (as many, at most kMaxMeans): one pass over the days instead of
  // one per code.
  static constexpr size_t kMaxMeans = 32;
  void GetMeansByRange(std::span<const TFarmDayCode> ACodes, std::span<float> AMeans, int ADate1, int ADate2,
                       const TRunSpan& ASpan);
  // Over the calendar month of AMonthCode (year × 100 + month).
  float GetByMonth(TFarmDayCode ACode, int AMonthCode);
  // Over days 1-10 (ASubCode 1), 11-20 (2), 21 to the month's end (3), or the whole month (any other).
  float GetBySubMonth(TFarmDayCode ACode, int AMonthCode, int ASubCode);

  // Fits a cover measured on ADate (kg DM/ha): the difference from the fitted cover of that day is spread evenly over
  // the days since the previous active measurement (at most back to the first day of the month before, at least from
  // the run's first day), so that ADate ends at ACover.
  void ApplyCoverEvent(int ADate, float ACover);

private:
  // The flags of new records, read on the first Add after a Clear.
  struct TDayFlags {
    bool UK = false;
    bool AllowNegative = false;
  };

  std::vector<std::unique_ptr<TFarmDay>> FList;  // the first FCount are the list's records; the rest are kept storage
  size_t FCount = 0;
  mutable TPlan* FPlan = nullptr;
  std::optional<TDayFlags> FDayFlags;
};
