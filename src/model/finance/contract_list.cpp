/*
 * Adds to the general farm list what contracts need: checked typed access, a notice after an
 * addition, the release of users before a deletion, and name order.
 */
#include "model/finance/contract_list.h"

#include <stdexcept>

#include "model/finance/contract_lists.h"
#include "model/finance/stock_user_query.h"

TContract* TContractList::GetContract(int AIndex) const {
  if (AIndex < 0 || AIndex >= GetCount()) throw std::out_of_range("contract index");
  // The cast relies on the list having been constructed with a contract class.
  return static_cast<TContract*>(GetItem(AIndex));
}

TUndoObject* TContractList::AddItem() {
  TUndoObject* item = TFarmList::AddItem();
  Change();
  return item;
}

void TContractList::DeleteItem(int AIndex) {
  const auto* lists = dynamic_cast<const TContractLists*>(GetParent());
  TStockUserQuery* query = lists ? lists->GetStockUserQuery() : nullptr;
  // Comes before the removal, while AIndex still leads to the contract whose mobs must be
  // released.
  if (query) query->DetachContract(*GetContract(AIndex));
  TFarmList::DeleteItem(AIndex);
}

void TContractList::FillItemList(TContractItems& AList) const {
  AList.clear();
  AList.emplace_back("None", nullptr);
  for (int i = 0; i < GetCount(); ++i) AList.emplace_back(GetContract(i)->GetName(), GetContract(i));
}

void TContractList::SortByName() {
  Sort([](const TUndoObject* A, const TUndoObject* B) {
    return TContract::CompareNames(*static_cast<const TContract*>(A), *static_cast<const TContract*>(B));
  });
}
