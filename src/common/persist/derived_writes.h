#pragma once

#include "common/persist/undo_property.h"

// Marks the writes of values the model derives and keeps with the farm (what a run passes between mobs or fills into
// their events, a block's starting percent green and dead, a transfer's price, the covers a run computes): while one
// lives on a thread, no leaf changed on that thread keeps an undo record, so reading results adds nothing to undo, an
// undo takes back the user's edits only (and marks the results stale), and the run that follows derives these values
// again. An armed leaf stays armed. Scopes nest. The exception is a thread that takes steps back to moments of its own
// (TakeUndoMoment until EndUndoMoments: a search trying changes, a dialog that can be cancelled): there a step back
// must give the very farm of before, so the derived values keep their records as any value does. Change notices are
// not affected: a writer whose owners must not hear it (the farm would turn unsaved) suppresses the leaf's notices
// too.
class TDerivedWrites {
public:
  TDerivedWrites() { ++TUndoProperty::FDerivedDepth; }
  ~TDerivedWrites() { --TUndoProperty::FDerivedDepth; }
  TDerivedWrites(const TDerivedWrites&) = delete;
  TDerivedWrites& operator=(const TDerivedWrites&) = delete;

  static bool GetActive() { return TUndoProperty::FDerivedDepth > 0; }
};
