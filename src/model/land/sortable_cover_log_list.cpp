/*
 * Collects the logs of a cover log list and orders them by a chosen key, reversing when the same
 * key is chosen again.
 */
#include "model/land/sortable_cover_log_list.h"

#include <algorithm>

#include "model/land/cover_log.h"

void TSortableCoverLogList::FillFromLogList(const TCoverLogList& AList) {
  Clear();
  for (int i = 0; i < AList.GetCount(); ++i) Add(AList.GetLog(i));
}

void TSortableCoverLogList::SetSortBy(TCoverSort AValue) {
  if (AValue == FSortBy) {
    FReverse = !FReverse;
  } else {
    FSortBy = AValue;
    FReverse = false;
  }
  Sort();
}

namespace {

template <class T>
int CompareValues(const T& A, const T& B) {
  // Uses only the less-than operator and returns -1, 0 or 1, so the result can be multiplied by
  // the direction.
  return A < B ? -1 : B < A ? 1 : 0;
}

}  // namespace

void TSortableCoverLogList::Sort() {
  // Tags are sorted upwards even when the reverse flag is set; choosing csTag twice flips the flag
  // but not the order.
  const int direction = FReverse && FSortBy != csTag ? -1 : 1;
  const int day = FDate;
  const TCoverSort key = FSortBy;
  const auto compare = [day, key](const TCoverLog* A, const TCoverLog* B) {
    switch (key) {
      case csBlock: {
        // Logs of one block are ordered by their own name.
        const int byBlock = A->GetBlockName().compare(B->GetBlockName());
        return byBlock != 0 ? byBlock : A->GetName().compare(B->GetName());
      }
      case csName:
        return A->GetName().compare(B->GetName());
      case csArea:
        return CompareValues(A->GetAreaOn(day), B->GetAreaOn(day));
      case csCover:
        return CompareValues(A->GetMassOn(day), B->GetMassOn(day));
      case csWalk:
        return CompareValues(A->GetWalkOrder(), B->GetWalkOrder());
      case csTag:
        return CompareValues(A->GetTag(), B->GetTag());
    }
    return 0;
  };
  // The strict comparison with 0 makes equal logs come before each other in neither direction, as
  // std::sort requires. The sort is not stable, so ties may end in any order.
  std::sort(Logs().begin(), Logs().end(),
            [&](const TCoverLog* A, const TCoverLog* B) { return compare(A, B) * direction < 0; });
}
