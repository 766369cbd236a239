#pragma once

#include <cstdint>

#include "common/persist/undo_object.h"

// The answer of a look-up along an object's parent chain (an owner that answers a query interface), kept until any
// object anywhere changes its parent. A model run asks such look-ups for every mob day and block day, and each is a
// cross-cast through classes with many bases; the chains do not change during a run.
//
// The answer depends on the parent chain alone (the classes of its objects are fixed once built), so the only notice
// that clears it is a change of parent (TUndoObject::SetParent). Only an object found is kept: an object not yet
// attached to its owner finds nothing and asks again. A look-up must not run while an owner on the chain is being
// built or destroyed, when its class is not yet, or no longer, its own.
template <class T>
class TOwnerLookup {
public:
  // The kept answer while no parent has changed since it was found; else AFind() (returning T*), kept if not null.
  template <class TFind>
  T* Get(TFind&& AFind) const {
    const uint64_t version = TUndoObject::GetParentsVersion();
    if (FFound && FVersion == version) return FFound;
    T* found = AFind();
    FFound = found;
    FVersion = version;
    return found;
  }

private:
  mutable T* FFound = nullptr;
  mutable uint64_t FVersion = 0;
};
