#pragma once

#include "model/finance/monthly_contract.h"

// A contract for dry matter eaten by calendar month, cents per kg DM.
class TDMMonthContract : public TMonthlyContract {
  UNDO_CLASS(TDMMonthContract, TMonthlyContract)
public:
  explicit TDMMonthContract(TUndoObject* AParent) : TMonthlyContract(AParent) {}

  TContractType GetContractType() const override { return ctByDMMonth; }
  char GetCode() const override { return 101; }
};
