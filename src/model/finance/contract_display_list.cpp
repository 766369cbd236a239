/*
 * Searches, captions and sorts borrowed contract pointers, with IndexOf matching the very object
 * and not its name.
 */
#include "model/finance/contract_display_list.h"

#include <algorithm>

int TContractDisplayList::IndexOf(const TContract* AContract) const {
  const auto found = std::find(FItems.begin(), FItems.end(), AContract);
  return found == FItems.end() ? -1 : static_cast<int>(found - FItems.begin());
}

void TContractDisplayList::FillItemList(TContractItems& AList) const {
  AList.clear();
  // Takes position 0, so the contract at index i becomes entry i + 1 of AList.
  AList.emplace_back("None", nullptr);
  for (TContract* contract : FItems) AList.emplace_back(contract->GetName(), contract);
}

void TContractDisplayList::SortByName() {
  std::stable_sort(FItems.begin(), FItems.end(),
                   [](const TContract* A, const TContract* B) { return TContract::CompareNames(*A, *B) < 0; });
}
