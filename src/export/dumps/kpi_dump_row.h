#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

class TTextOutput;

// One indicator of a KPI dump period: its figures for the period and how it is described.
class TKPIDumpRow {
public:
  // The columns of the text table, in order: "Name", "Code", "Total", "Denom", "Mean", "Units", "Decimals", "Start",
  // "Finish", "MeanOnly".
  static constexpr int kColumns = 10;
  static const char* ColumnCaption(int ACol);

  std::string Caption;  // the indicator's name
  std::string Code;     // its name without blanks, upper-cased
  float Total = 0;
  float Denom = 0;
  std::string Units;
  int32_t Decimals = 0;  // carried into the output, not used to format it
  float Start = 0;
  float Finish = 0;
  bool MeanOnly = false;

  // Total ÷ Denom; 0 when Denom is 0.
  float Mean() const;
  // The text of column ACol (0-9, see kColumns) as the text table shows it: figures as value texts, Start and Finish
  // empty for a mean-only indicator; std::out_of_range for another column.
  std::string GetStringByCol(int ACol) const;
  // The row as one member object of the period's "kpis" array, at indent 8, followed by a comma unless ALast.
  void WriteJSON(TTextOutput& AOutput, bool ALast) const;
};

// An owning list of the parts of a KPI dump, in the order added.
template <class T>
class TKPIDumpList {
public:
  TKPIDumpList() = default;
  TKPIDumpList(const TKPIDumpList&) = delete;
  TKPIDumpList& operator=(const TKPIDumpList&) = delete;
  ~TKPIDumpList() { Clear(); }

  // A new empty item at the end; it stays valid until Clear.
  T& Add() { return *FItems.emplace_back(std::make_unique<T>()); }
  // Frees the items, last first.
  void Clear() {
    while (!FItems.empty()) FItems.pop_back();
  }
  int Count() const { return static_cast<int>(FItems.size()); }
  // The item at AIndex, from 0; std::out_of_range outside the list.
  T& Get(int AIndex) const {
    if (AIndex < 0 || AIndex >= Count())
      throw std::out_of_range("List index out of bounds (" + std::to_string(AIndex) + ")");
    return *FItems[static_cast<size_t>(AIndex)];
  }
  void Reserve(int ACount) { FItems.reserve(static_cast<size_t>(ACount)); }

private:
  std::vector<std::unique_ptr<T>> FItems;
};

using TKPIDumpRowList = TKPIDumpList<TKPIDumpRow>;

// A column of a period's text table: its caption and the width of its widest text.
struct TKPIDumpCol {
  std::string Caption;
  int32_t MaxWidth = 0;
};

using TKPIDumpColList = TKPIDumpList<TKPIDumpCol>;
