/*
 * Gives a block log's point a cover from the paddock logs below it when nothing is supplied. The
 * mean is computed on first use and kept until Touch, so a change in the paddocks shows only after
 * that call.
 */
#include "model/land/cover_point_b.h"

#include "model/land/cover_log.h"
#include "model/land/cover_log_list.h"

float TCoverPointB::GetPaddockAvg() const {
  // Staleness is a negative value, so a mean of 0 is cached too and not computed again.
  if (FPaddockAvg < 0) {
    const TCoverLog* log = GetLog();
    FPaddockAvg = log ? log->GetPaddocks().GetMeanOn(GetDate()) : 0;
  }
  return FPaddockAvg;
}

float TCoverPointB::GetMassV() const {
  const float supplied = GetSuppliedMass();
  return supplied != 0 ? supplied : GetPaddockAvg();
}

TCoverFrom TCoverPointB::GetFromV() const {
  if (GetSuppliedMass() > 0) return cfSupplied;
  if (GetPaddockAvg() > 0) return cfPaddocks;
  if (GetComputed() > 0) return cfModel;
  return cfNone;
}

std::string TCoverPointB::GetCaptionV() const {
  std::string caption = CaptionHead();
  if (const TCoverLog* log = GetLog()) {
    const int measured = log->GetPaddocks().GetNonEmptyCountOn(GetDate());
    if (measured > 0) caption += " (" + std::to_string(measured) + ")";
  }
  return caption + CaptionTail();
}
