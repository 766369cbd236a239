#pragma once

#include <array>
#include <memory>

#include "model/finance/contract.h"

class TUndoSingle;

// A contract priced by the animals' age: 21 fees, fee 0 below 5 months, fee i (1-19) at i + 4 months, fee 20 from 24
// months. Children: "Name" (0), "GrazingFee0" ... "GrazingFee20" (ids 1-21), "LifetimeID" (99). Legacy record: a
// reserved word (read from 6303 on), the name, the 21 fees.
class TAgewiseContract : public TContract {
  UNDO_CLASS(TAgewiseContract, TContract)
public:
  static constexpr int kFees = 21;

  explicit TAgewiseContract(TUndoObject* AParent);
  ~TAgewiseContract() override;

  float GetGrazingFee(int AIndex) const;  // 0-20 (std::out_of_range otherwise)
  void SetGrazingFee(int AIndex, float AValue);
  // The fee of an animal of AAgeMonths, rounded to the nearest month (halves to the even month); 0 for a negative
  // age or one of 1000 months or more.
  float FeeByAge(float AAgeMonths) const;
  // Sets AValue at AIndex and at every following age that had the same fee, up to the first that differs.
  void SetGrazingFeeAndCarryForward(int AIndex, float AValue);
  bool IsFixedPrice(float APrice) const;
  std::string GetQAString() const override;

  int GetChildCount() const override { return TContract::GetChildCount() + kFees + 1; }
  TUndoObject* GetChild(int AIndex) const override;
  int GetChildID(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;

private:
  std::array<std::unique_ptr<TUndoSingle>, kFees> FGrazingFee;
};
