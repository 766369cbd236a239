/*
 * Chooses the farm point's cover from the supplied value, the paddock mean and the block mean, in
 * an order that depends on whether the plan has its own paddocks. GetMassV and GetFromV must keep
 * the same order, or the reported source would not match the mass.
 */
#include "model/land/cover_point_p.h"

#include "model/land/cover_log.h"

bool TCoverPointP::HasOwnPaddocks() const {
  const TCoverLog* log = GetLog();
  return log && log->GetHasOwnPaddocks();
}

float TCoverPointP::GetMassV() const {
  const float supplied = GetSuppliedMass();
  if (supplied != 0) return supplied;
  const float first = HasOwnPaddocks() ? GetPaddockAvg() : GetBlockAvg();
  if (first != 0) return first;
  // Without own paddocks, a block mean of 0 and a paddock mean of 1800 give 1800.
  return HasOwnPaddocks() ? GetBlockAvg() : GetPaddockAvg();
}

TCoverFrom TCoverPointP::GetFromV() const {
  if (GetSuppliedMass() > 0) return cfSupplied;
  if (HasOwnPaddocks()) {
    if (GetPaddockAvg() > 0) return cfPaddocks;
    if (GetBlockAvg() > 0) return cfBlocks;
  } else {
    if (GetBlockAvg() > 0) return cfBlocks;
    if (GetPaddockAvg() > 0) return cfPaddocks;
  }
  if (GetComputed() > 0) return cfModel;
  return cfNone;
}
