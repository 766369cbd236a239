/*
 * Owns the rendered pages through separate allocations, so a page's address holds while the list
 * grows and ends with Clear.
 */
#pragma once

#include <memory>
#include <vector>

#include "frames/printing/print_page.h"

namespace printing {

class TPrintInfo;

// The pages of the last rendering, owned.
class TPrintPageList {
public:
  explicit TPrintPageList(TPrintInfo* AParent) : FParent(AParent) {}

  TPrintInfo* GetParent() const { return FParent; }
  int Count() const { return static_cast<int>(FPages.size()); }
  // AIndex counts from 0; an index outside the list throws std::out_of_range.
  TPrintPage& GetPage(int AIndex) const { return *FPages.at(static_cast<size_t>(AIndex)); }
  TPrintPage& Add();
  void Clear() { FPages.clear(); }
  int IndexOf(const TPrintPage* APage) const;

private:
  TPrintInfo* FParent;
  std::vector<std::unique_ptr<TPrintPage>> FPages;
};

}  // namespace printing
