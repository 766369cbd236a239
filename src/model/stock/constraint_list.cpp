/*
 * Searches a block's constraints from front to back by mob and half-month. Additions through
 * AddConstraint go by way of AddItem, so they announce a change, and typed reads go through
 * GetConstraint, which checks the class before casting.
 */
#include "model/stock/constraint_list.h"

#include <typeinfo>

TConstraintList::TConstraintList(TUndoObject* AParent) : TStoreList(AParent, &TConstraint::ClassInfo()) {}

TUndoObject* TConstraintList::AddItem() {
  TUndoObject* item = TStoreList::AddItem();
  Change();
  return item;
}

TConstraint* TConstraintList::AddConstraint(int32_t AMob, int32_t AHalfMonth, TConstraintType ALevel) {
  auto* constraint = static_cast<TConstraint*>(AddItem());
  constraint->SetMob(AMob);
  constraint->SetHalfMonth(AHalfMonth);
  constraint->SetLevel(ALevel);
  return constraint;
}

void TConstraintList::ClearThisMob(int32_t AMob) {
  // Runs backwards because a deletion moves the later items down; a forward loop would skip the
  // item after each one deleted.
  for (int i = GetCount() - 1; i >= 0; --i)
    if (GetConstraint(i)->GetMob() == AMob) DeleteItem(i);
}

TConstraint* TConstraintList::GetConstraint(int AIndex) const {
  TUndoObject* item = GetItem(AIndex);
  if (!item || !item->InheritsFrom(TConstraint::ClassInfo())) throw std::bad_cast();
  return static_cast<TConstraint*>(item);
}

TConstraintType TConstraintList::GetLevel(int32_t AMob, int32_t AHalfMonth) const {
  for (int i = 0; i < GetCount(); ++i) {
    const TConstraint* constraint = GetConstraint(i);
    if (constraint->GetMob() == AMob && constraint->GetHalfMonth() == AHalfMonth) return constraint->GetLevel();
  }
  return ctNone;
}

void TConstraintList::SetLevel(int32_t AMob, int32_t AHalfMonth, TConstraintType ALevel) {
  bool found = false;
  for (int i = 0; i < GetCount(); ++i) {
    TConstraint* constraint = GetConstraint(i);
    if (constraint->GetMob() != AMob || constraint->GetHalfMonth() != AHalfMonth) continue;
    found = true;
    // With two entries for the pair, levels 1 and then 2, asking for 1 passes over the first and
    // sets the second to 1.
    if (constraint->GetLevel() == ALevel) continue;
    if (ALevel == ctNone)
      DeleteItem(i);
    else
      constraint->SetLevel(ALevel);
    return;
  }
  // An entry that already holds ALevel still counts as found, so no duplicate is added.
  if (!found && ALevel != ctNone) AddConstraint(AMob, AHalfMonth, ALevel);
}
