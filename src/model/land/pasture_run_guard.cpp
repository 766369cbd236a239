/*
 * Changes the undo log, the farm and the cursor when constructed and undoes this when destroyed,
 * in reverse order.
 */
#include "model/land/pasture_run_guard.h"

#include <memory>

#include "common/app/undo_log.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"

TPastureRunGuard::TPastureRunGuard(TFarmObject* AFarm, bool AAnnounceStatus)
    : FFarm(AFarm), FAnnounceStatus(AAnnounceStatus) {
  if (TUndoLog* log = FindUndoLog()) {
    // The old setting is kept so that a log already not ratifying stays so afterwards.
    FOldNoRatify = log->NoRatify();
    log->SetNoRatify(true);
  }
  if (FFarm) FFarm->SetSuspended(true);
  FCursor = std::make_unique<TBusyCursorGuard>();
}

TPastureRunGuard::~TPastureRunGuard() {
  FCursor.reset();
  if (FFarm) {
    // Lifted outright, whatever it was before, so the guard is meant for a farm not yet suspended.
    FFarm->SetSuspended(false);
    if (FAnnounceStatus)
      if (auto* farm = dynamic_cast<TFarm*>(FFarm))
        if (TFarmData* set = farm->GetFarmSet()) set->StatusChanged();
  }
  if (TUndoLog* log = FindUndoLog()) log->SetNoRatify(FOldNoRatify);
}
