#pragma once

class TDataNode;
struct TAddFromPass;

// The shared first steps of an AddFrom pass's share for fields with start and finish values, on the pass's dates.
// When the source's dates (xs to xe) do not overlap the receiver's (S to E), they are moved into the receiver's years
// (xs into the year of S, xe into that of E, keeping month and day; 29 February becomes 28 February). When the source
// then contains the receiver, true with the fractions A = (S − xs) / source days and B = (xe − E) / source days; else
// false (and for a source without days).
bool SourceContainsReceiver(const TAddFromPass& APass, double ASourceDays, double& A, double& B);

// Whether the two nodes' own dates are the pass's (what the debug build checks of every node that reads them).
bool HasPassDates(const TDataNode& AReceiver, const TDataNode& ASource, const TAddFromPass& APass);
