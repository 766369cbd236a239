#pragma once

#include "common/persist/undo_property.h"

// Marks the writes of values the model derives and keeps with the farm (what a run passes between mobs or fills into
// their events, a block's starting percent green and dead, a transfer's price): while one lives on a thread, no leaf
// changed on that thread keeps an undo record, so an undo takes back the user's edits only and the run that follows
// derives these values again. An armed leaf stays armed. Scopes nest. Change notices are not affected: a writer
// outside a run whose owners must not hear it (the farm would turn unsaved) suppresses the leaf's notices too.
class TDerivedWrites {
public:
  TDerivedWrites() { ++TUndoProperty::FDerivedDepth; }
  ~TDerivedWrites() { --TUndoProperty::FDerivedDepth; }
  TDerivedWrites(const TDerivedWrites&) = delete;
  TDerivedWrites& operator=(const TDerivedWrites&) = delete;

  static bool GetActive() { return TUndoProperty::FDerivedDepth > 0; }
};
