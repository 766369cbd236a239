/*
 * Words a scan's caption by species and, when editing is allowed, copies a moved date into its
 * mating's scan.
 */
#include "model/events/scan.h"

#include "model/events/mate_scan.h"
#include "model/events/mating.h"

std::string TScan::GetCaption() const {
  return std::string(SpeciesLabel(*this, "Scanning", "Preg. Testing", "Preg. Testing", "Preg. Testing"));
}

void TScan::SetEventDate(double AValue) {
  TMatingEvent::SetEventDate(AValue);
  if (CanEditDate && Mating) Mating->GetScan().SetScanDate(AValue);
}
