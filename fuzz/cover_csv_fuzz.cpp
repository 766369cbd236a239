// A pasture-cover CSV file from outside bytes: its lines decoded, the fields loaded, the first column taken as the
// paddock name and the last as the cover, the records loaded, matched on the cover farm's paddocks and applied to its
// farm occasion, then undone. Only the program's read and conversion errors may escape; anything else (a crash, a
// sanitizer report, another exception) is a finding.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "common/persist/read_error.h"
#include "import/covers/cover_csv_import.h"
#include "import/covers/csv_importer.h"
#include "support/cover_fuzz_farm.h"
#include "support/fuzz_globals.h"
#include "support/fuzz_target.h"

FUZZ_TARGET(cover_csv)(const uint8_t* data, size_t size) {
  TCoverFuzzFarm::Built();
  const TFuzzGlobals globals;
  TCoverFuzzFarm scene("Cover CSV Import");
  TCoverPoint& occasion = scene.Occasion();
  TCSVImporter importer;
  try {
    importer.LoadText(std::string_view(reinterpret_cast<const char*>(data), size));
    importer.LoadFields();
    if (!importer.GetFields().GetAny()) return 0;
    TCSVFieldList& fields = importer.GetFields();
    fields.GetField(0).SetTovrelField(ffPaddock);
    fields.GetField(fields.GetCount() - 1).SetTovrelField(ffCover);
    for (int i = 0; i < fields.GetCount(); ++i) fields.KindItems(i, true);
    importer.LoadRecords();
    TCSVRecordList& records = importer.GetRecords();
    MatchPaddocks(records, scene.Blocks());
    const std::vector<TPaddock*> choices = PaddockChoices(occasion);
    for (int i = 0; i < records.GetCount() && i < 50; ++i) {
      PaddockOfItem(records, i, choices, 1);
      records.GetRecord(i).GetDateAsInt();
    }
    CoversNotUsedMessage(ApplyCovers(records, occasion));
  } catch (const TReadError&) {
  }
  return 0;
}
