/*
 * Keeps each row in its own heap block, so references from Add survive later Adds.
 */
#include "analysis/calc_equation.h"

TCalcRow& TCalcEquation::Add(std::string_view ASymbol, std::string_view ACaption) {
  TCalcRow& row = *FRows.emplace_back(std::make_unique<TCalcRow>());
  row.Symbol = ASymbol;
  row.Caption = ACaption;
  return row;
}

void TCalcEquation::Clear() {
  while (!FRows.empty()) FRows.pop_back();
}
