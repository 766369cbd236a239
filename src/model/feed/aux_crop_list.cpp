/*
 * Gives typed access to a borrowed selection of crops and orders it by start date, then map
 * position, then end date.
 */
#include "model/feed/aux_crop_list.h"

#include "model/feed/crop.h"

TCrop* TAuxCropList::GetCrop(int AIndex) const { return static_cast<TCrop*>(GetItem(AIndex)); }

void TAuxCropList::Sort() {
  TAuxList::Sort([](const TUndoObject* A, const TUndoObject* B) {
    const auto& a = static_cast<const TCrop&>(*A);
    const auto& b = static_cast<const TCrop&>(*B);
    if (a.GetDate1() != b.GetDate1()) return a.GetDate1() < b.GetDate1() ? -1 : 1;
    if (a.GetMapPos1() != b.GetMapPos1()) return a.GetMapPos1() < b.GetMapPos1() ? -1 : 1;
    if (a.GetDate2() != b.GetDate2()) return a.GetDate2() < b.GetDate2() ? -1 : 1;
    // Crops equal on all three keys compare as equal, so their mutual order is up to the base
    // sort.
    return 0;
  });
}
