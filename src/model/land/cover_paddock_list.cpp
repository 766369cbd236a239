/*
 * Finds, adds and sorts the paddock covers of one older event. Lookups by index first turn the
 * index into a master paddock of the data above, then compare masters by pointer, so a cover's own
 * place in the list has no bearing on the result.
 */
#include "model/land/cover_paddock_list.h"

#include "model/land/cover_paddock.h"
#include "model/land/master_paddock_list.h"
#include "model/land/old_cover_data.h"

namespace {

// The master paddock of the older cover data above AList (event, event list, data); nullptr outside one.
TMasterPaddock* MasterAt(const TUndoObject& AList, int AIndex) {
  for (const TUndoObject* o = AList.GetParent(); o; o = o->GetParent())
    if (const auto* data = dynamic_cast<const TOldCoverData*>(o)) {
      const TMasterPaddockList& masters = data->GetPaddocks();
      // An index outside the list gives nullptr, which the find methods pass on as no match.
      return AIndex >= 0 && AIndex < masters.GetCount() ? masters.GetPaddock(AIndex) : nullptr;
    }
  return nullptr;
}

}  // namespace

TCoverPaddockList::TCoverPaddockList(TUndoObject* AParent) : TUndoList(AParent, &TCoverPaddock::ClassInfo()) {}

TCoverPaddock* TCoverPaddockList::GetPaddock(int AIndex) const { return static_cast<TCoverPaddock*>(GetItem(AIndex)); }

TCoverPaddock* TCoverPaddockList::FindByPaddockObject(const TMasterPaddock* AMaster) const {
  if (!AMaster) return nullptr;
  for (int i = 0; i < GetCount(); ++i)
    if (GetPaddock(i)->GetMaster() == AMaster) return GetPaddock(i);
  return nullptr;
}

TCoverPaddock* TCoverPaddockList::FindByPaddock(int AIndex) const {
  return FindByPaddockObject(MasterAt(*this, AIndex));
}

TCoverPaddock* TCoverPaddockList::FindOrCreateByPaddock(int AIndex) {
  TMasterPaddock* master = MasterAt(*this, AIndex);
  if (!master) return nullptr;
  if (TCoverPaddock* cover = FindByPaddockObject(master)) return cover;
  auto* cover = static_cast<TCoverPaddock*>(AddItem());
  // Set at once, before a search through GetMaster could give the new item the first master
  // instead.
  cover->SetMaster(master);
  return cover;
}

void TCoverPaddockList::SortByCover() {
  Sort([](const TUndoObject* A, const TUndoObject* B) {
    const float a = static_cast<const TCoverPaddock*>(A)->GetCover();
    const float b = static_cast<const TCoverPaddock*>(B)->GetCover();
    // Equal covers compare as 0; the sign gives ascending order.
    return a < b ? -1 : (a > b ? 1 : 0);
  });
}
