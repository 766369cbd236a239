#pragma once

#include "model/finance/monthly_contract.h"

// A contract for grazing by calendar month, $ per head per week.
class TGrazingMonthContract : public TMonthlyContract {
  UNDO_CLASS(TGrazingMonthContract, TMonthlyContract)
public:
  explicit TGrazingMonthContract(TUndoObject* AParent) : TMonthlyContract(AParent) {}

  TContractType GetContractType() const override { return ctByMonth; }
  char GetCode() const override { return 98; }
};
