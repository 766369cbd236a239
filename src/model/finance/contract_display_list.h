#pragma once

#include <vector>

#include "model/finance/contract.h"

// A non-owning list of contracts gathered from the contract lists for a choice (the grazing or the dry-matter
// contracts), and whether it still matches them (Intact).
class TContractDisplayList {
public:
  void Add(TContract* AContract) { FItems.push_back(AContract); }
  void Clear() { FItems.clear(); }
  TContract* GetContract(int AIndex) const { return FItems.at(static_cast<size_t>(AIndex)); }
  int GetCount() const { return static_cast<int>(FItems.size()); }
  bool GetAny() const { return !FItems.empty(); }
  int IndexOf(const TContract* AContract) const;  // -1 when absent
  bool GetIntact() const { return FIntact; }
  void SetIntact(bool AValue) { FIntact = AValue; }
  // "None" (no contract), then each contract's name.
  void FillItemList(TContractItems& AList) const;
  // By name in upper case; equal names keep their order.
  void SortByName();

private:
  std::vector<TContract*> FItems;
  bool FIntact = false;
};
