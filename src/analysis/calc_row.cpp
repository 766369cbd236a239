/*
 * Joins a line's symbol, caption, operand and solution into display strings.
 */
#include "analysis/calc_row.h"

std::string TCalcRow::AsString1() const {
  if (Caption.empty()) return {};
  return Symbol.empty() ? Caption : Symbol + " " + Caption;
}

std::string TCalcRow::AsString2() const {
  std::string text = Symbol;
  if (!Symbol.empty() && !Operand.Value.empty()) text += ' ';
  text += Operand.Value;
  // Units can follow a bare symbol: "÷" with units "ha" gives "÷ ha".
  if (!text.empty()) text += Operand.GetUnits();
  return text;
}

std::string TCalcRow::AsString3() const {
  if (Solution.Value.empty()) return {};
  return "= " + Solution.Value + Solution.GetUnits();
}
