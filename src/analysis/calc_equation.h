#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "analysis/calc_row.h"

// The worked calculation of one KPI card: its lines in order, owned.
class TCalcEquation {
public:
  TCalcEquation() = default;
  ~TCalcEquation() { Clear(); }
  TCalcEquation(const TCalcEquation&) = delete;
  TCalcEquation& operator=(const TCalcEquation&) = delete;

  // Appends a line with that symbol and caption, empty figures and group 0.
  TCalcRow& Add(std::string_view ASymbol, std::string_view ACaption);
  // Frees the lines, last first.
  void Clear();
  int Count() const { return static_cast<int>(FRows.size()); }
  TCalcRow& GetRow(int AIndex) const { return *FRows.at(static_cast<size_t>(AIndex)); }
  // The last line; nullptr when there is none.
  TCalcRow* Last() const { return FRows.empty() ? nullptr : FRows.back().get(); }

private:
  std::vector<std::unique_ptr<TCalcRow>> FRows;
};
