#pragma once

#include <memory>
#include <string>
#include <vector>

#include "analysis/zelk_kpi.h"
#include "platform/canvas/bitmap.h"

// One band of the ZELK card grid ("Whole Farm", "Cattle", "Sheep", "Deer"): its caption, its shading colour, the
// first and last data rows it covers and its cards in the order they were added, owned.
class TZelkGroup {
public:
  TZelkGroup() = default;
  ~TZelkGroup() { Clear(); }
  TZelkGroup(const TZelkGroup&) = delete;
  TZelkGroup& operator=(const TZelkGroup&) = delete;

  std::string Caption;
  TColour Color = 0;
  int MinRow = 0;
  int MaxRow = 0;

  int RowCount() const { return MaxRow - MinRow + 1; }
  // Appends a card with the defaults of TZelkKpi.
  TZelkKpi& Add() { return *FKPIs.emplace_back(std::make_unique<TZelkKpi>()); }
  // Frees the cards, last first.
  void Clear() {
    while (!FKPIs.empty()) FKPIs.pop_back();
  }
  int Count() const { return static_cast<int>(FKPIs.size()); }
  TZelkKpi& GetKPI(int AIndex) const { return *FKPIs.at(static_cast<size_t>(AIndex)); }

private:
  std::vector<std::unique_ptr<TZelkKpi>> FKPIs;
};
