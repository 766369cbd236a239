#pragma once

#include <cstdint>
#include <vector>

class TStockPeriodList;

// What the last summing fill of a stock list (an enterprise's from its mobs' lists, a plan's from its enterprises')
// read: the run's first and last days, each source list with its mark and whether its on-farm records were added, and
// the list's own mark after the fill. No notice clears it: every fill checks it against what it reads
// (KeepMergedStockList, period_merge.h).
struct TStockMergeSource {
  const TStockPeriodList* List;
  std::uint64_t Stamp;
  bool OnFarm;
  bool operator==(const TStockMergeSource&) const = default;
};

struct TStockMergeMemo {
  int FirstDay = 0;
  int LastDay = 0;
  std::vector<TStockMergeSource> Sources;
  std::uint64_t Stamp = 0;
};
