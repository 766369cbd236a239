#pragma once

#include <array>
#include <memory>

#include "model/finance/contract.h"

class TUndoSingle;

// A contract priced by calendar month: 12 fees, January first. Children: "Name" (0), "MonthlyFee1" ...
// "MonthlyFee12" (ids 1-12), "LifetimeID" (99). Legacy record: a reserved word (always read), the name, the 12 fees.
class TMonthlyContract : public TContract {
  UNDO_CLASS(TMonthlyContract, TContract)
public:
  explicit TMonthlyContract(TUndoObject* AParent);
  ~TMonthlyContract() override;

  float GetMonthlyFee(int AMonth) const;  // 1-12 (std::out_of_range otherwise)
  void SetMonthlyFee(int AMonth, float AValue);
  // Sets AValue at AMonth and at every following month up to December that had the same fee, up to the first that
  // differs.
  void SetMonthlyFeeAndCarryForward(int AMonth, float AValue);
  bool IsFixedPrice(float) const { return false; }
  std::string GetQAString() const override;

  int GetChildCount() const override { return TContract::GetChildCount() + 12 + 1; }
  TUndoObject* GetChild(int AIndex) const override;
  int GetChildID(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;

private:
  std::array<std::unique_ptr<TUndoSingle>, 12> FMonthlyFee;
};
