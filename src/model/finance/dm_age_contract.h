#pragma once

#include "model/finance/agewise_contract.h"

// A contract for dry matter eaten by the animals' age, cents per kg DM.
class TDMAgeContract : public TAgewiseContract {
  UNDO_CLASS(TDMAgeContract, TAgewiseContract)
public:
  explicit TDMAgeContract(TUndoObject* AParent) : TAgewiseContract(AParent) {}

  TContractType GetContractType() const override { return ctByDMAge; }
  char GetCode() const override { return 100; }
};
