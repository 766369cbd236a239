#pragma once

#include <memory>
#include <string>

#include "common/persist/undo_object.h"

class TExpenseHealth;
class TExpenseShear;
class TUndoSingle;

// The unit costs with which an expense year prices what the farm model simulates itself (currency): animal health
// per head per year by stock class, shearing and crutching per head by sheep age group, velvetting per head,
// nitrogen per kg N, regrassing per hectare, and the interest rate (percent). It owns its seven children:
// "Health", "Shear", "Crutch", "Velvet", "Nitrogen", "Regrass", "InterestRate". The legacy stream holds their 40
// values in that order (160 bytes).
class TExpenseModel : public TUndoObject {
  UNDO_CLASS(TExpenseModel, TUndoObject)
public:
  // The defaults (SetDefault) are not set here: the expense year sets them.
  explicit TExpenseModel(TUndoObject* AParent);
  ~TExpenseModel() override;

  TExpenseHealth& GetHealth() const { return *FHealth; }
  TExpenseShear& GetShear() const { return *FShear; }
  TExpenseShear& GetCrutch() const { return *FCrutch; }
  float GetVelvet() const;
  void SetVelvet(float AValue);
  float GetNitrogen() const;
  void SetNitrogen(float AValue);
  float GetRegrass() const;
  void SetRegrass(float AValue);
  float GetInterestRate() const;
  void SetInterestRate(float AValue);
  // Nitrogen × 460 (urea is 46 % nitrogen, priced per tonne); writing x stores Nitrogen x / 460.
  float GetUreaPrice() const;
  void SetUreaPrice(float AValue);
  // The three arrays' defaults, Velvet 14.3, Nitrogen 2.14, Regrass 600, InterestRate 5.
  void SetDefault();

  int GetChildCount() const override { return 7; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;

private:
  std::unique_ptr<TExpenseHealth> FHealth;
  std::unique_ptr<TExpenseShear> FShear;
  std::unique_ptr<TExpenseShear> FCrutch;
  std::unique_ptr<TUndoSingle> FVelvet;  // currency/head
  std::unique_ptr<TUndoSingle> FNitrogen;  // currency/kg N
  std::unique_ptr<TUndoSingle> FRegrass;  // currency/ha
  std::unique_ptr<TUndoSingle> FInterestRate;  // percent
};
