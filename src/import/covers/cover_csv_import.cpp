/*
 * Links the records of a CSV file to paddocks and writes their covers on the day of a measuring
 * occasion. PaddockChoices gives the paddocks in walk order, PaddockItems narrows them for one
 * row, and PaddockOfItem turns a chosen position back into a paddock. ApplyCovers then writes
 * through the links and returns the count that CoversNotUsedMessage puts into words.
 */
#include "import/covers/cover_csv_import.h"

#include <algorithm>

#include "import/covers/csv_record_list.h"
#include "model/land/cover_event.h"
#include "model/land/cover_log.h"
#include "model/land/cover_point.h"
#include "model/land/paddock.h"
#include "model/land/pastoral_block_list.h"
#include "model/land/sortable_cover_log_list.h"

namespace {

// Null when the log's parent is not a paddock; PaddockChoices leaves such logs out.
TPaddock* PaddockOfCoverLog(const TCoverLog& ALog) { return dynamic_cast<TPaddock*>(ALog.GetParent()); }

}  // namespace

std::vector<TPaddock*> PaddockChoices(const TCoverPoint& AOccasion) {
  std::vector<TPaddock*> choices;
  TCoverLog* log = AOccasion.GetLog();
  if (!log) return choices;
  TSortableCoverLogList list;
  list.FillFromLogList(log->GetPaddocks());
  list.SetDate(AOccasion.GetDate());
  list.SetSortBy(csWalk);
  for (int i = 0; i < list.GetCount(); ++i)
    if (TPaddock* paddock = PaddockOfCoverLog(*list.GetLog(i))) choices.push_back(paddock);
  return choices;
}

void MatchPaddocks(TCSVRecordList& ARecords, TPastoralBlockList& ABlocks) {
  ABlocks.BuildUniquePaddockNames();
  for (int i = 0; i < ARecords.GetCount(); ++i) {
    TCSVRecord& record = ARecords.GetRecord(i);
    record.Paddock = ABlocks.PaddockByUniqueName(record.PaddockName);
    const int number = record.GetPaddockNumber();
    // The unique name wins; the number is tried only when the name finds nothing and the number is
    // above 0.
    if (!record.Paddock && number > 0) record.Paddock = ABlocks.PaddockByNumber(number);
  }
}

std::vector<TPaddock*> PaddockItems(const TCSVRecordList& ARecords, int ARow, const std::vector<TPaddock*>& AChoices) {
  std::vector<TPaddock*> above;
  for (int i = 0; i < ARow && i < ARecords.GetCount(); ++i)
    if (TPaddock* paddock = ARecords.GetRecord(i).Paddock) above.push_back(paddock);
  std::vector<TPaddock*> items;
  // Goes through the choices in their given order, so the walk order is kept.
  for (TPaddock* paddock : AChoices)
    if (std::find(above.begin(), above.end(), paddock) == above.end()) items.push_back(paddock);
  return items;
}

TPaddock* PaddockOfItem(const TCSVRecordList& ARecords, int ARow, const std::vector<TPaddock*>& AChoices, int AItem) {
  // Positions count from 1, so 0 or less means no paddock. With five items, 3 gives the third and
  // 6 gives null.
  if (AItem < 1) return nullptr;
  // Built from the current links, so a position holds only until a record above this row changes
  // its paddock.
  const std::vector<TPaddock*> items = PaddockItems(ARecords, ARow, AChoices);
  return static_cast<size_t>(AItem) <= items.size() ? items[static_cast<size_t>(AItem) - 1] : nullptr;
}

int ApplyCovers(const TCSVRecordList& ARecords, const TCoverPoint& AOccasion) {
  const int date = AOccasion.GetDate();
  int notUsed = 0;
  for (int i = 0; i < ARecords.GetCount(); ++i) {
    const TCSVRecord& record = ARecords.GetRecord(i);
    if (!record.Paddock) continue;
    const int cover = record.GetCoverAsInt();
    // Tested before the look-up, so a record without a positive cover creates no point; it is not
    // counted in the result either.
    if (cover <= 0 || date < 1) continue;
    TCoverPoint& point = *record.Paddock->GetCovers().FindOrCreateOn(date);
    // A mass already there is kept and the record counted as not used, unlike the meter import,
    // which overwrites the height.
    if (point.GetMass() > 0) {
      ++notUsed;
      continue;
    }
    point.SetMass(static_cast<float>(cover));
    point.GetEvent().SetMethod(cmCSV);
  }
  return notUsed;
}

std::string CoversNotUsedMessage(int ACount) {
  // Both the verb and the later "paddock" follow the count: 1 gives "1 record was" and "paddock",
  // while 3 gives "3 records were" and "paddocks".
  std::string text = ACount == 1 ? "1 record was" : std::to_string(ACount) + " records were";
  text += " not used because the paddock";
  if (ACount != 1) text += "s";
  return text + " already had a cover measurement.";
}
