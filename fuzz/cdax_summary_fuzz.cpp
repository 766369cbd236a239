// A pasture meter's session summary from outside bytes: read, filtered both ways, sorted, matched on the cover farm's
// paddocks and applied to its farm occasion, then undone. Only the program's read and conversion errors may escape;
// anything else (a crash, a sanitizer report, another exception) is a finding.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "common/persist/read_error.h"
#include "import/covers/cdax_record_list.h"
#include "import/covers/cdax_summary.h"
#include "import/covers/cover_cdax_import.h"
#include "support/cover_fuzz_farm.h"
#include "support/fuzz_globals.h"
#include "support/fuzz_target.h"

FUZZ_TARGET(cdax_summary)(const uint8_t* data, size_t size) {
  TCoverFuzzFarm::Built();
  const TFuzzGlobals globals;
  TCoverFuzzFarm scene("CDAX Cover Event");
  TCoverPoint& occasion = scene.Occasion();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (bool fresh : {false, true}) {
    TCDAXRecordList records;
    try {
      ReadCDaxSummary(text, records);
    } catch (const TReadError&) {
      continue;
    }
    records.RemoveEmptyRecords();
    if (fresh) records.RemoveOldRecords();
    records.Sort();
    TPastoralBlockList& blocks = scene.Blocks();
    MatchPaddocks(records, blocks);
    for (int i = 0; i < records.GetCount() && i < 50; ++i) {
      PaddockItems(records, i, blocks);
      records.GetRecord(i).GetCover();
    }
    ApplyCovers(records, occasion);
  }
  return 0;
}
