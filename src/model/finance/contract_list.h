#pragma once

#include "model/core/farm_list.h"
#include "model/finance/contract.h"

// An owning list of the contracts of one class, one of the farm's contract lists. Deleting a contract first leaves
// every mob grazed under it without a contract (through the contract lists' stock-user query).
class TContractList : public TFarmList {
  UNDO_CLASS(TContractList, TFarmList)
public:
  TContractList(TUndoObject* AParent, TUndoObjectClass AClass) : TFarmList(AParent, AClass) {}

  TContract* GetContract(int AIndex) const;  // std::out_of_range outside the list
  // A new contract of the list's class; then a change notice.
  TUndoObject* AddItem() override;
  void DeleteItem(int AIndex) override;
  // "None" (no contract), then each contract's name.
  void FillItemList(TContractItems& AList) const;
  // By name in upper case; equal names keep their order.
  void SortByName();
};
