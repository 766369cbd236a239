#pragma once

#include <string>
#include <vector>

class TCoverPoint;
class TCSVRecordList;
class TPaddock;
class TPastoralBlockList;

// Matching and applying the records of a pasture-cover CSV file on a measuring occasion.

// The paddocks of the logs under the occasion's log, in walk order: the paddocks a record may take.
std::vector<TPaddock*> PaddockChoices(const TCoverPoint& AOccasion);

// Rebuilds the unique paddock names, then gives each record the first paddock whose unique name is its paddock text
// (letter case counts), else, for a text ending in a number, the first paddock whose apparent number it is, else
// none. Two records may get one paddock.
void MatchPaddocks(TCSVRecordList& ARecords, TPastoralBlockList& ABlocks);

// The paddocks offered in the drop-down of record ARow after "Select Paddock...": the choices that no record above
// it holds.
std::vector<TPaddock*> PaddockItems(const TCSVRecordList& ARecords, int ARow, const std::vector<TPaddock*>& AChoices);
// The paddock of drop-down entry AItem of record ARow: none for entry 0 or an entry beyond the list.
TPaddock* PaddockOfItem(const TCSVRecordList& ARecords, int ARow, const std::vector<TPaddock*>& AChoices, int AItem);

// Writes each record's cover as its paddock's mass on the occasion's date (the plan's event of the day becomes a
// CSV one); a paddock already holding a mass there keeps it. Returns how many records were not used for that.
int ApplyCovers(const TCSVRecordList& ARecords, const TCoverPoint& AOccasion);

// "2 records were not used because the paddocks already had a cover measurement." (singular for 1).
std::string CoversNotUsedMessage(int ACount);
