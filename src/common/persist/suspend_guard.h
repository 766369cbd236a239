#pragma once

#include "common/persist/undo_object.h"

// Drops an object's change notices for the guard's lifetime, also when the work throws: nothing is held or sent at
// the end, so the caller sends one notice itself where the work changed something.
class TSuppressGuard {
public:
  explicit TSuppressGuard(TUndoObject& AObject) : FObject(AObject) { FObject.SetSuppressed(true); }
  ~TSuppressGuard() { FObject.SetSuppressed(false); }
  TSuppressGuard(const TSuppressGuard&) = delete;
  TSuppressGuard& operator=(const TSuppressGuard&) = delete;

private:
  TUndoObject& FObject;
};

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
