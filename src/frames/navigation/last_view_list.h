#pragma once

#include <memory>
#include <vector>

#include "frames/navigation/last_view.h"

// The last view per selection code letter, at most one item per code, held by the farm tree for the whole run and
// never stored. Items are made only by GetByCode; references to them stay valid until Clear.
class TLastViewList {
public:
  // The item of the code, appended with an empty value when there is none yet; never none.
  TLastView& GetByCode(char ACode);
  void Clear() { FItems.clear(); }
  int Count() const { return static_cast<int>(FItems.size()); }
  // std::out_of_range outside 0 .. Count() - 1.
  TLastView& GetItem(int AIndex) const { return *FItems.at(static_cast<size_t>(AIndex)); }

private:
  std::vector<std::unique_ptr<TLastView>> FItems;
};
