#pragma once

#include <memory>

#include "platform/cursor/busy_cursor.h"

class TFarmObject;

// What a pasture model run holds for its length once it goes ahead: the undo log does not ratify edits, the farm is
// suspended (so the run's changes are announced once, at its end) and the cursor shows the hourglass. The end of the
// run, also by an exception, restores the cursor, lifts the suspension, announces a status change to the farm's set
// of open farms when asked to (and the farm has a set) and lets the undo log ratify again. Without a farm only the
// cursor and the undo log are touched.
class TPastureRunGuard {
public:
  TPastureRunGuard(TFarmObject* AFarm, bool AAnnounceStatus);
  ~TPastureRunGuard();
  TPastureRunGuard(const TPastureRunGuard&) = delete;
  TPastureRunGuard& operator=(const TPastureRunGuard&) = delete;

private:
  TFarmObject* FFarm;  // not owned
  bool FAnnounceStatus;
  bool FOldNoRatify = false;
  std::unique_ptr<TBusyCursorGuard> FCursor;
};
