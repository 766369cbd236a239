#pragma once

#include "common/persist/undo_object.h"

// Keeps an object's change notices suppressed for its lifetime, also when the scope is left by an exception.
class TSuppressedNotices {
public:
  explicit TSuppressedNotices(TUndoObject& AObject) : FObject(AObject) { FObject.SetSuppressed(true); }
  ~TSuppressedNotices() { FObject.SetSuppressed(false); }
  TSuppressedNotices(const TSuppressedNotices&) = delete;
  TSuppressedNotices& operator=(const TSuppressedNotices&) = delete;

private:
  TUndoObject& FObject;
};
