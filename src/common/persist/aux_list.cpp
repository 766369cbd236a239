#include "common/persist/aux_list.h"

#include <algorithm>

int TAuxList::IndexOf(const TUndoObject* AObject) const {
  for (size_t i = 0; i < FList.size(); ++i)
    if (FList[i] == AObject) return static_cast<int>(i);
  return -1;
}

void TAuxList::Sort(const TCompare& ACompare) {
  // A merge sort stays inside the list even when a comparison is not a consistent order.
  std::stable_sort(FList.begin(), FList.end(),
                   [&ACompare](const TUndoObject* A, const TUndoObject* B) { return ACompare(A, B) < 0; });
}
