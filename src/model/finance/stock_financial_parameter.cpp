/*
 * Carries head counts and kilograms alongside a money value and turns them into averages. Sums run
 * in double and are stored as float, and every divisor is tested first, so an empty value answers
 * 0 rather than dividing by zero.
 */
#include "model/finance/stock_financial_parameter.h"

#include <algorithm>

float TStockFinancialParameter::GetBestNumber() const { return FTotNumber > 0 ? FTotNumber : FMaxNumber; }

float TStockFinancialParameter::GetKgPerHead() const {
  // For example, 1,800 kg over 100 head in transactions gives 18, even if 400 head were present.
  if (FTotNumber > 0) return static_cast<float>(double{FTotKg} / FTotNumber);
  return FMaxNumber > 0 ? static_cast<float>(double{FTotKg} / FMaxNumber) : 0.0f;
}

float TStockFinancialParameter::GetDollarsPerHead() const {
  if (FTotNumber > 0) return static_cast<float>(double{GetDollars()} / FTotNumber);
  return FMaxNumber > 0 ? static_cast<float>(double{GetDollars()} / FMaxNumber) : 0.0f;
}

float TStockFinancialParameter::GetDollarsPerKg() const {
  return FTotKg == 0 ? 0.0f : static_cast<float>(double{GetDollars()} / FTotKg);
}

void TStockFinancialParameter::AddFrom(const TFinancialParameter& ASource, bool AAdjacent) {
  const auto& source = SameShape<TStockFinancialParameter>(ASource);
  TFinancialParameter::AddFrom(source, AAdjacent);
  FTotKg = static_cast<float>(double{FTotKg} + source.FTotKg);
  FTotNumber = static_cast<float>(double{FTotNumber} + source.FTotNumber);
  // With 100 head and then 120, adjacent periods keep 120, as the same animals may stand in both;
  // side by side gives 220.
  FMaxNumber = AAdjacent ? std::max(FMaxNumber, source.FMaxNumber)
                         : static_cast<float>(double{FMaxNumber} + source.FMaxNumber);
}

bool TStockFinancialParameter::GetAny() const {
  return GetDollars() > 0 || FTotNumber > 0 || FMaxNumber > 0 || FTotKg > 0;
}

void TStockFinancialParameter::ClearValue() {
  TFinancialParameter::ClearValue();
  FMaxNumber = 0;
  FTotNumber = 0;
  FTotKg = 0;
}

void TStockFinancialParameter::AddValue2(float ADollars, float AKg) {
  AddValue(ADollars);
  FTotKg = static_cast<float>(double{FTotKg} + AKg);
}

// Replaces the money and kilograms; both head counts keep what they had.
void TStockFinancialParameter::SetValue2(float ADollars, float AKg) {
  SetValue(ADollars);
  FTotKg = AKg;
}
