#pragma once

#include "common/persist/undo_object.h"

// Suspends an object's change notices for the guard's lifetime and releases them, also when the work throws: the
// held notice, if any, goes out once at the end. No object, no suspension.
class TSuspendGuard {
public:
  explicit TSuspendGuard(TUndoObject* AObject) : FObject(AObject) {
    if (FObject) FObject->SetSuspended(true);
  }
  ~TSuspendGuard() {
    if (FObject) FObject->SetSuspended(false);
  }
  TSuspendGuard(const TSuspendGuard&) = delete;
  TSuspendGuard& operator=(const TSuspendGuard&) = delete;

private:
  TUndoObject* FObject;
};
