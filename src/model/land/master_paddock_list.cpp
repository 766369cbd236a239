/*
 * Keeps the paddocks of the older cover data in a chosen order and their walk orders numbered from
 * 1 without gaps after a move or a deletion. The sorts by key share SortBy, which holds the key
 * and direction, while renumbering sorts directly and puts the positions back afterwards. Deleting
 * a paddock first clears its covers from the events, reached through the parent.
 */
#include "model/land/master_paddock_list.h"

#include "common/persist/undo_object_pointer.h"
#include "model/land/master_paddock.h"

#include "model/land/cover_event1.h"
#include "model/land/cover_event_list1.h"
#include "model/land/cover_paddock.h"
#include "model/land/cover_paddock_list.h"
#include "model/land/old_cover_data.h"

namespace {

// Needs only the less-than operator, so one template serves areas, walk orders and names.
template <class T>
int Compare3(const T& A, const T& B) {
  return A < B ? -1 : (B < A ? 1 : 0);
}

// ASCII letters in upper case, whatever the locale.
std::string AsciiUpper(std::string AText) {
  for (char& c : AText)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return AText;
}

// Unchecked cast: it relies on the list holding TMasterPaddock items, the class handed to the base
// constructor.
const TMasterPaddock& Master(const TUndoObject* AObject) { return *static_cast<const TMasterPaddock*>(AObject); }

}  // namespace

TMasterPaddockList::TMasterPaddockList(TUndoObject* AParent) : TUndoList(AParent, &TMasterPaddock::ClassInfo()) {}

TMasterPaddock* TMasterPaddockList::GetPaddock(int AIndex) const {
  return static_cast<TMasterPaddock*>(GetItem(AIndex));
}

void TMasterPaddockList::SetBlockList(TUndoList* AList) {
  FBlockList = AList;
  for (int i = 0; i < GetCount(); ++i) GetPaddock(i)->GetBlockPointer().SetDataList(AList);
}

void TMasterPaddockList::RemoveBlock(const TUndoObject* ABlock) {
  if (!ABlock) return;
  // GetBlock answers only for a block the block list still holds, so the block has to be in that
  // list when this runs.
  for (int i = 0; i < GetCount(); ++i)
    if (GetPaddock(i)->GetBlock() == ABlock) GetPaddock(i)->SetBlock(nullptr);
}

float TMasterPaddockList::TotalArea() const {
  float total = 0;
  for (int i = 0; i < GetCount(); ++i) total += GetPaddock(i)->GetArea();
  return total;
}

std::string TMasterPaddockList::LongestName() const {
  std::string longest;
  for (int i = 0; i < GetCount(); ++i)
    if (const std::string name = GetPaddock(i)->GetName(); name.size() > longest.size()) longest = name;
  return longest;
}

void TMasterPaddockList::SortBy(TPaddockSort AState, bool AReversible, const TCompare& ACompare) {
  // The flip comes before the direction is copied for the comparison. Sorting by name twice with
  // AReversible gives ascending, then descending; a following sort by area stays descending,
  // because a new key leaves the flag alone.
  if (AReversible && FSorted == AState) FReverseSort = !FReverseSort;
  const bool reverse = FReverseSort;
  Sort([&ACompare, reverse](const TUndoObject* A, const TUndoObject* B) {
    const int order = ACompare(A, B);
    return reverse ? -order : order;
  });
  FSorted = AState;
}

void TMasterPaddockList::SortByArea(bool AReversible) {
  SortBy(psArea, AReversible,
         [](const TUndoObject* A, const TUndoObject* B) { return Compare3(Master(A).GetArea(), Master(B).GetArea()); });
}

void TMasterPaddockList::SortByBlock(bool AReversible) {
  SortBy(psArea, AReversible, [](const TUndoObject* A, const TUndoObject* B) {
    return Compare3(Master(A).GetBlockName(), Master(B).GetBlockName());
  });
}

void TMasterPaddockList::SortByName(bool AReversible) {
  SortBy(psName, AReversible, [](const TUndoObject* A, const TUndoObject* B) {
    return Compare3(AsciiUpper(Master(A).GetName()), AsciiUpper(Master(B).GetName()));
  });
}

void TMasterPaddockList::SortByWalkOrder(bool AReversible) {
  SortBy(psWalk, AReversible, [](const TUndoObject* A, const TUndoObject* B) {
    if (const int order = Compare3(Master(A).GetWalkOrder(), Master(B).GetWalkOrder())) return order;
    return Compare3(Master(A).GetTempDelta(), Master(B).GetTempDelta());
  });
}

void TMasterPaddockList::SortByCover(bool AReversible) {
  auto* data = dynamic_cast<TOldCoverData*>(GetParent());
  // The current event is found once, before sorting, and not again for each comparison.
  const TCoverEvent1* current = data ? data->GetEvents().Current() : nullptr;
  const auto cover = [current](const TUndoObject* AMaster) {
    const TCoverPaddock* paddock =
        current ? current->GetPaddocks().FindByPaddockObject(static_cast<const TMasterPaddock*>(AMaster)) : nullptr;
    return paddock ? paddock->GetCover() : 0.0f;
  };
  SortBy(psCover, AReversible,
         [&cover](const TUndoObject* A, const TUndoObject* B) { return Compare3(cover(A), cover(B)); });
}

void TMasterPaddockList::RenumberWalkOrders() {
  // Positions are noted first so that the last sort can restore them. Walk orders 3, 1, 3 with
  // deltas 0, 0, -1 sort as second, third, first paddock, and the list ends with 3, 1, 2 in its
  // old positions.
  for (int i = 0; i < GetCount(); ++i) GetPaddock(i)->SetTempOrder(i);
  FSorted = psNone;
  FReverseSort = false;
  Sort([](const TUndoObject* A, const TUndoObject* B) {
    if (const int order = Compare3(Master(A).GetWalkOrder(), Master(B).GetWalkOrder())) return order;
    return Compare3(Master(A).GetTempDelta(), Master(B).GetTempDelta());
  });
  for (int i = 0; i < GetCount(); ++i) {
    GetPaddock(i)->StoreWalkOrder(i + 1);
    // A delta left standing would decide ties in a later renumbering that this paddock did not
    // cause.
    GetPaddock(i)->SetTempDelta(0);
  }
  Sort([](const TUndoObject* A, const TUndoObject* B) {
    return Compare3(Master(A).GetTempOrder(), Master(B).GetTempOrder());
  });
  FSorted = psNone;
}

void TMasterPaddockList::DeleteItem(int AIndex) {
  const TMasterPaddock* master = GetPaddock(AIndex);
  if (auto* data = dynamic_cast<TOldCoverData*>(GetParent()); data && master) {
    TCoverEventList1& events = data->GetEvents();
    for (int e = 0; e < events.GetCount(); ++e) {
      TCoverPaddockList& covers = events.GetEvent(e)->GetPaddocks();
      // Runs backwards so that a removal does not shift covers still to be looked at. Covers go
      // whatever their value, and before the paddock itself, while the pointer they are compared
      // with is still valid.
      for (int p = covers.GetCount() - 1; p >= 0; --p)
        if (covers.GetPaddock(p)->GetStoredMaster() == master) covers.DeleteItem(p);
    }
  }
  TUndoList::DeleteItem(AIndex);
  // Closes the gap in the walk orders: after deleting 2 from 1, 2, 3 the rest become 1, 2.
  RenumberWalkOrders();
}
