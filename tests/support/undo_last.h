#pragma once

#include "common/app/undo_log.h"
#include "common/app/undo_log_item.h"
#include "model/core/farm_data.h"
#include "support/fake_clock.h"
#include "support/farm_set_env.h"

// The Undo command back to the undo log's last entry, the clock moved on first so that what is undone stands apart
// from what comes after.
inline void UndoLastEntry(TFakeClock& AClock, TFarmSetEnv& AEnv) {
  TUndoLog& log = AEnv.UndoLog();
  const double backTo = log.GetItem(log.GetCount() - 1)->Began();
  AClock.AdvanceSeconds(10);
  AEnv.Set().Undo(backTo);
  log.Undo(backTo);
}
