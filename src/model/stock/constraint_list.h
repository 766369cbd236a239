#pragma once

#include <cstdint>

#include "common/persist/store_list.h"
#include "model/stock/constraint.h"

// A pastoral block's grazing constraints: an owning list of TConstraint, several of which may name one mob and
// half-month (AddConstraint does not look for an existing one).
class TConstraintList : public TStoreList {
  UNDO_CLASS(TConstraintList, TStoreList)
public:
  explicit TConstraintList(TUndoObject* AParent);

  // Adds a new constraint and announces the change.
  TUndoObject* AddItem() override;
  TConstraint* AddConstraint(int32_t AMob, int32_t AHalfMonth, TConstraintType ALevel);
  // Deletes every constraint of AMob.
  void ClearThisMob(int32_t AMob);
  // The constraint at AIndex: std::out_of_range outside the list, std::bad_cast for an item of another class.
  TConstraint* GetConstraint(int AIndex) const;
  // The level of the first constraint of that mob and half-month; ctNone when there is none.
  TConstraintType GetLevel(int32_t AMob, int32_t AHalfMonth) const;
  // Goes through the constraints of that mob and half-month in order, passing over those that already hold ALevel:
  // the first with another level is deleted (ctNone) or given ALevel, and that ends the call. When the mob and
  // half-month had no constraint at all and ALevel is not ctNone, one is added.
  void SetLevel(int32_t AMob, int32_t AHalfMonth, TConstraintType ALevel);
};
