#pragma once

#include "model/finance/agewise_contract.h"

// A contract for grazing by the animals' age, $ per head per week.
class TGrazingAgeContract : public TAgewiseContract {
  UNDO_CLASS(TGrazingAgeContract, TAgewiseContract)
public:
  explicit TGrazingAgeContract(TUndoObject* AParent) : TAgewiseContract(AParent) {}

  TContractType GetContractType() const override { return ctByAge; }
  char GetCode() const override { return 97; }
};
