#pragma once

#include "model/periods/data_node.h"

// Places a pass's source for the fields with start and finish values: when the source's dates (xs to xe) do not
// overlap the receiver's (S to E), they are moved into the receiver's years (xs into the year of S, xe into that of E,
// keeping month and day; 29 February becomes 28 February). Sets the pass's placed dates and whether the placed source
// contains the receiver.
void PlaceSource(const TAddFromPass& APass);

// The shared first steps of an AddFrom pass's share for fields with start and finish values, on the source's dates as
// PlaceSource places them (once per pass): when the placed source contains the receiver, true with the fractions
// A = (S − xs) / source days and B = (xe − E) / source days; else false (and for a source without days).
inline bool SourceContainsReceiver(const TAddFromPass& APass, double ASourceDays, double& A, double& B) {
  if (APass.PlacedSourceHoldsReceiver < 0) PlaceSource(APass);
  if (!APass.PlacedSourceHoldsReceiver || !(ASourceDays > 0)) return false;
  A = (APass.ReceiverStart - APass.PlacedSourceStart) / ASourceDays;
  B = (APass.PlacedSourceEnd - APass.ReceiverEnd) / ASourceDays;
  return true;
}

// Whether the two nodes' own dates are the pass's (what the debug build checks of every node that reads them).
bool HasPassDates(const TDataNode& AReceiver, const TDataNode& ASource, const TAddFromPass& APass);
