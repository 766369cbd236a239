#pragma once

#include <memory>
#include <string>

#include "model/core/farm_object.h"

class TAccountCapital;
class TAccountExpenses;
class TAccountIncome;
class TAccountMisc;
class TUndoInteger;

// A set of annual financial accounts kept with a plan: when they start (StartMonth) and how long they run
// (Duration), the income, the expenses, the opening capital (Open), the closing capital (Close) and the physical
// figures (Misc), whose lines each follow the plan's whole-run results or hold a value typed in. It owns its parts
// and two spare integers (0 when created).
//
// Children: the name, then "StartMonth", "Duration", "Income", "Expenses", "Open", "Close", "Misc". Legacy record
// (without the name): StartMonth, Duration, Income, Expenses, Open, Close, Misc, FutureExpansion1, FutureExpansion2.
class TAccount : public TFarmObject {
  UNDO_CLASS(TAccount, TFarmObject)
public:
  explicit TAccount(TUndoObject* AParent);
  ~TAccount() override;

  int32_t GetStartMonth() const;
  void SetStartMonth(int32_t AValue);
  int32_t GetDuration() const;
  void SetDuration(int32_t AValue);
  TAccountIncome& GetIncome() const { return *FIncome; }
  TAccountExpenses& GetExpenses() const { return *FExpenses; }
  TAccountCapital& GetOpen() const { return *FOpen; }
  TAccountCapital& GetClose() const { return *FClose; }
  TAccountMisc& GetMisc() const { return *FMisc; }

  int GetChildCount() const override { return TFarmObject::GetChildCount() + 7; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;

private:
  std::unique_ptr<TUndoInteger> FStartMonth;
  std::unique_ptr<TUndoInteger> FDuration;
  std::unique_ptr<TAccountIncome> FIncome;
  std::unique_ptr<TAccountExpenses> FExpenses;
  std::unique_ptr<TAccountCapital> FOpen;
  std::unique_ptr<TAccountCapital> FClose;
  std::unique_ptr<TAccountMisc> FMisc;
  std::unique_ptr<TUndoInteger> FFutureExpansion1;
  std::unique_ptr<TUndoInteger> FFutureExpansion2;
};
