#pragma once

#include <cstdint>
#include <string>

#include "analysis/calc_field.h"

// One line of a KPI card's worked calculation: the figure it shows, the running result at its end (often empty),
// what the figure is, the operator that joins it to the lines before ("-", "=", "÷", "x", "+" or none) and its
// group: neighbouring lines of equal Group belong together.
class TCalcRow {
public:
  TCalcField Operand;
  TCalcField Solution;
  std::string Caption;
  std::string Symbol;
  int32_t Group = 0;

  // "÷ Farm Area": the symbol and the caption; empty without a caption.
  std::string AsString1() const;
  // "÷ 1,250 ha": the symbol and the operand with its units; the units only after some text.
  std::string AsString2() const;
  // "= 412 /ha": the solution with its units; empty when the solution has no value.
  std::string AsString3() const;
};
