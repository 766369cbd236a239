#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "reports/stock/numbers/number_row.h"

class TMob;

// Which age group the stock numbers page shows: both in one cell, the adults, or the young. Stored as one byte.
enum TNumberViewState : uint8_t { vsAll = 0, vsDam = 1, vsOffspring = 2 };

// The rows of a mob's stock numbers table over the display months, one a month or three in ten-day mode; the rows are
// owned.
class TNumberData {
public:
  explicit TNumberData(TNumberViewState AViewState = vsAll) : FViewState(AViewState) {}

  int Count() const { return static_cast<int>(FRows.size()); }
  const TNumberRow& GetRow(int AIndex) const { return *FRows.at(static_cast<size_t>(AIndex)); }
  TNumberRow& Add() { return *FRows.emplace_back(std::make_unique<TNumberRow>()); }
  void Clear() { FRows.clear(); }

  TNumberViewState GetViewState() const { return FViewState; }
  void SetViewState(TNumberViewState AValue) { FViewState = AValue; }

  // The rows rebuilt for AMob's display months (young rows in the young's view); each row's period and event sets are
  // read on the way, so that both are filled.
  void Build(TMob& AMob, bool ATenDaily);

private:
  std::vector<std::unique_ptr<TNumberRow>> FRows;
  TNumberViewState FViewState;
};
