#pragma once

#include "common/persist/undo_property.h"

// Marks the writes of values the model derives and keeps with the farm (what a run passes between mobs or fills into
// their events, a block's starting percent green and dead, a transfer's price, the covers a run computes): while one
// lives on a thread, no leaf changed on that thread keeps an undo record, so reading results adds nothing to undo and
// the run after an undo derives these values again. An armed leaf stays armed. Scopes nest. Two exceptions keep the
// records as for any value, so that a step back gives the very farm of before, to the byte: a thread that steps back
// to moments of its own (TakeUndoMoment until EndUndoMoments: a search trying changes, a dialog that can be
// cancelled), and the runs after an edit the undo log has confirmed (its last entry confirmed: they are the edit's
// runs, taken back with it), not while the last entry still waits for an edit (a page being looked at) nor without
// an entry, and the runs an edit makes as part of itself (TEditRuns). Change notices are not affected: a writer whose owners must not hear it (the farm would turn unsaved)
// suppresses the leaf's notices too.
class TDerivedWrites {
public:
  TDerivedWrites() { ++TUndoProperty::FDerivedDepth; }
  ~TDerivedWrites() { --TUndoProperty::FDerivedDepth; }
  TDerivedWrites(const TDerivedWrites&) = delete;
  TDerivedWrites& operator=(const TDerivedWrites&) = delete;

  static bool GetActive() { return TUndoProperty::FDerivedDepth > 0; }
};

// Marks the model runs an edit makes as part of itself (a year dropped or added reads the figures at the cut): while
// one lives on a thread, what those runs derive keeps its undo records, so that the edit's undo gives back the farm
// of before, to the byte. Scopes nest.
class TEditRuns {
public:
  TEditRuns() { ++TUndoProperty::FEditRunsDepth; }
  ~TEditRuns() { --TUndoProperty::FEditRunsDepth; }
  TEditRuns(const TEditRuns&) = delete;
  TEditRuns& operator=(const TEditRuns&) = delete;
};
