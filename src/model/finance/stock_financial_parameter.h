#pragma once

#include "model/finance/financial_parameter.h"

// A money value of a stock financial record with the quantities behind it: head present (MaxNumber, for stock on
// hand), head in the transactions (TotNumber) and kilograms in them (TotKg: live weight for store sales, purchases
// and transfers, carcass weight for works sales, fleece or velvet weight).
class TStockFinancialParameter : public TFinancialParameter {
public:
  using TFinancialParameter::TFinancialParameter;

  float GetMaxNumber() const { return FMaxNumber; }
  void SetMaxNumber(float AValue) { FMaxNumber = AValue; }
  float GetTotNumber() const { return FTotNumber; }
  void SetTotNumber(float AValue) { FTotNumber = AValue; }
  float GetTotKg() const { return FTotKg; }
  void SetTotKg(float AValue) { FTotKg = AValue; }
  // TotNumber when above 0, else MaxNumber.
  float GetBestNumber() const;
  // Per head of TotNumber when above 0, else of MaxNumber when above 0, else 0.
  float GetKgPerHead() const;
  float GetDollarsPerHead() const;
  float GetDollarsPerKg() const;  // 0 without kilograms

  // Counts and kilograms add; head present is the larger of the two for adjacent periods, the sum side by side.
  // ASource must be a stock parameter (std::logic_error otherwise).
  void AddFrom(const TFinancialParameter& ASource, bool AAdjacent) override;
  using TFinancialParameter::AddFrom;
  // Money above 0, or any quantity above 0: a negative value alone does not count.
  bool GetAny() const override;
  void ClearValue() override;
  void AddValue2(float ADollars, float AKg);
  void SetValue2(float ADollars, float AKg);

private:
  float FMaxNumber = 0;  // head
  float FTotNumber = 0;  // head
  float FTotKg = 0;  // kg
};
