#pragma once

#include <array>
#include <memory>

#include "model/core/farm_object.h"
#include "model/stock/wool_type.h"

class TPriceByAge;
class TUndoSingle;

// The farm's local prices: wool ($/kg greasy, by wool type 1 crossbred, 2 superfine, 3 ultrafine and age 1 lamb, 2
// hogget, 3 adult), velvet ($/kg; 1 spiker, 2 two-year, 3 adult, 4 and 5 kept but unread), animal health
// ($/head/year in 38 slots by stock class), shearing and crutching ($/head by age) and a few farm costs: velveting
// ($), interest (%), nitrogen ($/kg N), regrassing ($), AI ($) and the shed cost ($, stored in the legacy record only).
// A value outside a setter's range is not stored but a change notice still goes out, so that an editor shows the
// stored value again. Every change marks the financial results of the farm's plans stale (the farm's
// TouchFinancial).
//
// Children after "Name" (59): "ShearCost", "CrutchCost", "WoolPrice11" ... "WoolPrice33" (type, then age),
// "AnHealth0" ... "AnHealth37", "VelvetPrice1" ... "VelvetPrice5", "VelvetCost", "InterestRate", "NPrice",
// "RegrassCost", "AICost". Legacy record (no name): wool prices, ShearCost, CrutchCost (not in the 6.3.71 layout),
// the health slots, velvet prices, VelvetCost, InterestRate, NPrice, RegrassCost, AICost, the shed cost; read by the
// stream version: CrutchCost after 6373; slots 30-37, AICost and the shed cost after 6319.
class TLocalPrices : public TFarmObject {
  UNDO_CLASS(TLocalPrices, TFarmObject)
public:
  static constexpr int kHealthSlots = 38;

  explicit TLocalPrices(TUndoObject* AParent);
  ~TLocalPrices() override;

  // The health slot of stock class code 0-46: codes 0-29 their own, the mixed classes their male class's, the dairy
  // classes 37-44 slots 30-37, dairy mixed calf 34 and dairy mixed cattle 37; -1 for any other code.
  static int AnHealthIndex(int ACode);
  float GetAnHealth(int ACode) const;  // 0 for a code outside 0-46
  void SetAnHealth(int ACode, float AValue);  // 0 ≤ value < 1000; a code outside 0-46 does nothing
  float GetAnHealthSlot(int ASlot) const;
  // Wool type 1-3, age 1-3 (std::out_of_range otherwise).
  float GetWoolPrice(int AType, int AAge) const;
  void SetWoolPrice(int AType, int AAge, float AValue);  // 0 ≤ value < 1000
  // The price of wool type AWoolType for the age of sheep stock class code ACode (lambs 0, 3, 6, 30; hoggets 1, 4,
  // 7, 31; adults 2, 5, 8, 34); 0 for a code that is not a sheep class.
  float GetWoolPriceBySC(TWoolType AWoolType, int ACode) const;
  float GetVelvetPrice(int AIndex) const;  // 1-5 (std::out_of_range otherwise)
  void SetVelvetPrice(int AIndex, float AValue);  // 0 ≤ value < 10000
  // Spiker under 24 months, two-year from 24 to 35, adult from 36.
  float GetVelvetPriceByAge(int AMonths) const;
  // The costs below ("NotUsed": the expense plans now hold these costs) are still held, stored and copied; old
  // files' expense plans are made from them.
  TPriceByAge& GetShearCostNotUsed() const { return *FShearCost; }
  TPriceByAge& GetCrutchCostNotUsed() const { return *FCrutchCost; }
  float GetVelvetCostNotUsed() const;
  void SetVelvetCostNotUsed(float AValue);  // 0 ≤ value < 1000
  float GetInterestRateNotUsed() const;
  void SetInterestRateNotUsed(float AValue);  // 0 ≤ value < 100
  float GetNPriceNotUsed() const;
  void SetNPriceNotUsed(float AValue);  // 0 ≤ value < 1000
  float GetRegrassCostNotUsed() const;
  void SetRegrassCostNotUsed(float AValue);  // 0 ≤ value < 1000000
  float GetAICostNotUsed() const;
  void SetAICostNotUsed(float AValue);  // 0 ≤ value < 1000
  float GetShedCostNotUsed() const;
  void SetShedCostNotUsed(float AValue);  // 0 ≤ value < 1000

  // The defaults (United Kingdom wool prices on a farm there).
  void SetToDefault();
  // Everything but AICost and the shed cost to 0, then the defaults.
  void Clear();
  // Everything but AICost and the shed cost.
  void CopyFrom(const TLocalPrices& ASource);

  void Change() override;
  int GetChildCount() const override { return TFarmObject::GetChildCount() + 59; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;
  // The local prices a price set of a file before 6302 held, in two parts of its record: NPrice, and after 5574
  // RegrassCost; then the wool prices, ShearCost, health slots 0-28, after 5546 slot 29, VelvetCost and the velvet
  // prices, after 5570 InterestRate.
  void ReadOldPriceSetCosts(TMemoryStream& AStream);
  void ReadOldPriceSetPrices(TMemoryStream& AStream);

private:
  // Stores AValue in AField when AMin ≤ AValue < AMax, else only announces a change.
  void SetChecked(TUndoSingle& AField, float AValue, double AMax);
  TUndoSingle& Wool(int AType, int AAge) const;
  TUndoSingle& Velvet(int AIndex) const;
  // The children after the base's, in child order.
  TUndoObject* OwnChild(int AIndex) const;

  std::array<std::unique_ptr<TUndoSingle>, kHealthSlots> FAnHealth;
  std::unique_ptr<TUndoSingle> FInterestRate;
  std::unique_ptr<TUndoSingle> FNPrice;
  std::unique_ptr<TUndoSingle> FRegrassCost;
  std::unique_ptr<TPriceByAge> FShearCost;
  std::unique_ptr<TPriceByAge> FCrutchCost;
  std::unique_ptr<TUndoSingle> FVelvetCost;
  std::array<std::unique_ptr<TUndoSingle>, 5> FVelvetPrice;
  std::array<std::unique_ptr<TUndoSingle>, 9> FWoolPrice;  // type-major
  std::unique_ptr<TUndoSingle> FAICost;
  std::unique_ptr<TUndoSingle> FShedCost;
};
