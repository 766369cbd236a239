/*
 * Links meter records to paddocks and writes their readings as covers. MatchPaddocks proposes a
 * paddock for each record, PaddockItems offers those not taken by earlier rows, and ApplyCovers
 * writes through the links as they then stand. It also stores the identifier that MatchPaddocks
 * looks up first, so the next import finds the same pairing again.
 */
#include "import/covers/cover_cdax_import.h"

#include <algorithm>

#include "common/persist/undo_dictionary.h"
#include "import/covers/cdax_record_list.h"
#include "model/land/cover_event.h"
#include "model/land/cover_log.h"
#include "model/land/cover_point.h"
#include "model/land/paddock.h"
#include "model/land/paddock_list.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_list.h"

void MatchPaddocks(TCDAXRecordList& ARecords, TPastoralBlockList& ABlocks) {
  ABlocks.BuildUniquePaddockNames();
  for (int i = 0; i < ARecords.GetCount(); ++i) {
    TCDAXRecord& record = ARecords.GetRecord(i);
    record.Paddock = ABlocks.PaddockByID(kCDaxIDKey, record.GetCDaxIDAsString());
    // Farm 2, paddock 60 is first sought as "2060"; failing that, the number 60 alone decides,
    // without the farm.
    if (!record.Paddock) record.Paddock = ABlocks.PaddockByNumber(record.PaddockID);
  }
}

std::vector<TPaddock*> PaddockItems(const TCDAXRecordList& ARecords, int ARow, const TPastoralBlockList& ABlocks) {
  std::vector<TPaddock*> above;
  // Row ARow itself is not counted, so its own paddock stays on offer unless an earlier row holds
  // it too.
  for (int i = 0; i < ARow && i < ARecords.GetCount(); ++i)
    if (TPaddock* paddock = ARecords.GetRecord(i).Paddock) above.push_back(paddock);
  std::vector<TPaddock*> items;
  for (int b = 0; b < ABlocks.GetCount(); ++b) {
    const TPaddockList& paddocks = ABlocks.GetBlock(b)->GetPaddocks();
    for (int p = 0; p < paddocks.GetCount(); ++p) {
      TPaddock* paddock = paddocks.GetPaddock(p);
      if (std::find(above.begin(), above.end(), paddock) == above.end()) items.push_back(paddock);
    }
  }
  return items;
}

void ApplyCovers(const TCDAXRecordList& ARecords, const TCoverPoint& AOccasion) {
  const int date = AOccasion.GetDate();
  for (int i = 0; i < ARecords.GetCount(); ++i) {
    const TCDAXRecord& record = ARecords.GetRecord(i);
    // A record left without a paddock is passed over and changes nothing.
    if (!record.Paddock) continue;
    // One point per paddock and day: a look-up by day finds the first point only, so a second point of the day would
    // be stored and never read.
    TCoverPoint& point = *record.Paddock->GetCovers().FindOrCreateOn(date);
    // The point takes the height alone; the calibration that turns it into a cover goes to the
    // event below.
    point.SetHeight(record.Height);
    TCoverEvent& event = point.GetEvent();
    event.SetSlope(record.Slope);
    event.SetIntercept(record.Intercept);
    event.SetMethod(cmCDAX);
    record.Paddock->GetIDs().SetValueFor(kCDaxIDKey, record.GetCDaxIDAsString());
  }
}
