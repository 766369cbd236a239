#pragma once

#include <string>
#include <vector>

class TCDAXRecordList;
class TCoverPoint;
class TPaddock;
class TPastoralBlockList;

// Matching and applying the records of a pasture meter's summary on a measuring occasion.

// Rebuilds the unique paddock names, then gives each record the paddock that holds its CDaxID under "CX" (from an
// earlier import), else the first paddock whose apparent number is its PaddockID, else none.
void MatchPaddocks(TCDAXRecordList& ARecords, TPastoralBlockList& ABlocks);

// The paddocks of the pastoral blocks, blocks then paddocks in order, that no record above ARow holds: the drop-down
// of record ARow after "Select Paddock...", shown by unique name.
std::vector<TPaddock*> PaddockItems(const TCDAXRecordList& ARecords, int ARow, const TPastoralBlockList& ABlocks);

// Each record with a paddock sets the height (mm) of the paddock's point on the occasion's date, made when missing,
// so that a second import replaces the first; the plan's event of the day takes the record's slope and intercept
// and becomes a meter one; the paddock keeps the record's CDaxID under "CX".
void ApplyCovers(const TCDAXRecordList& ARecords, const TCoverPoint& AOccasion);

// The key of a paddock's meter identifier.
inline constexpr const char* kCDaxIDKey = "CX";
