/*
 * Hands out a list's items as nitrogen applications and sorts them; the casts are unchecked, so
 * each item must be a TNitrogen.
 */
#include "model/land/aux_nitrogen_list.h"

#include "model/land/nitrogen.h"

TNitrogen* TAuxNitrogenList::GetNitrogen(int AIndex) const { return static_cast<TNitrogen*>(GetItem(AIndex)); }

void TAuxNitrogenList::Sort() {
  TAuxList::Sort([](const TUndoObject* A, const TUndoObject* B) {
    const auto& a = static_cast<const TNitrogen&>(*A);
    const auto& b = static_cast<const TNitrogen&>(*B);
    // Names are compared only when both date and days are equal.
    if (a.GetDate1() != b.GetDate1()) return a.GetDate1() < b.GetDate1() ? -1 : 1;
    if (a.GetDays() != b.GetDays()) return a.GetDays() < b.GetDays() ? -1 : 1;
    return a.GetName().compare(b.GetName());
  });
}
