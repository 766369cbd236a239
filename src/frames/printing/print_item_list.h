#pragma once

#include <memory>
#include <vector>

#include "frames/printing/print_item.h"

namespace printing {

class TPrintInfo;

// The queued items in print order, owned.
class TPrintItemList {
public:
  explicit TPrintItemList(TPrintInfo* AParent) : FParent(AParent) {}

  TPrintInfo* GetParent() const { return FParent; }
  int Count() const { return static_cast<int>(FItems.size()); }
  TPrintItem& GetItem(int AIndex) const { return *FItems.at(static_cast<size_t>(AIndex)); }
  TPrintItem* Last() const { return FItems.empty() ? nullptr : FItems.back().get(); }
  TPrintItem& Add();
  // Frees the item; nothing when it is not in the list.
  void Delete(const TPrintItem* AItem);
  // Exchanges the places of two items of the list.
  void Swap(const TPrintItem* AItem1, const TPrintItem* AItem2);
  int IndexOf(const TPrintItem* AItem) const;
  void Clear() { FItems.clear(); }

private:
  TPrintInfo* FParent;
  std::vector<std::unique_ptr<TPrintItem>> FItems;
};

}  // namespace printing
