// A Cashmanager RURAL CSV export from outside bytes, imported into Hill Farm with its earlier imported events as the
// wizard does it: loaded, mobs collected and matched by their codes, the farm's other imported events loaded and
// moved, the list sorted by every column, each record without a mob given its first choice, the records applied,
// heads counted and null events deleted; then the farm is undone to its start. The farm is built once for the run: each
// input's changes are undone, so every input starts from the same farm. Only the read and conversion errors
// may escape a step; anything else (a crash, a sanitizer report, another exception) is a finding.
#include <cstddef>
#include <cstdint>
#include <string>

#include "../tests/support/crs_farm.h"
#include "../tests/support/temp_settings_store.h"
#include "common/persist/read_error.h"
#include "import/crs/crs_import.h"
#include "model/core/farm.h"
#include "support/fuzz_globals.h"
#include "support/fuzz_target.h"

FUZZ_TARGET(crs_csv)(const uint8_t* data, size_t size) {
  // New mobs read the settings store.
  static TTempSettingsStore settings;
  const TFuzzGlobals globals;
  TFakeClock clock(EncodeDate(2026, 3, 15) + 0.5);
  const std::string path = WriteFuzzInputFile("crs_csv_fuzz", ".csv", data, size);
  if (path.empty()) return 0;
  // Built a second before the moment each input starts from, so that undoing an input leaves the farm as built.
  static TFarm& farm = [&clock]() -> TFarm& {
    static TFarm built(nullptr);
    const double now = clock.Now();
    clock.AdvanceSeconds(-1);
    crs_farm::Build(built);
    clock.Set(now);
    return built;
  }();
  farm.SaveSnapshot();
  const double start = clock.Now();
  clock.AdvanceSeconds(1);
  TCRSImport import;
  import.Farm = &farm;
  try {
    import.LoadRecords(path);
  } catch (const TReadError&) {
  }
  for (int column = 0; column <= 12; ++column) {
    try {
      import.Records.SetSortField(column);
      import.Existing.SetSortField(column);
    } catch (const TReadError&) {
    }
  }
  for (int i = 0; i < import.Records.Count(); ++i) {
    TCRSRecord& r = *import.Records.GetRecord(i);
    r.GetTovrelMobName();
    r.GetStatusText();
    r.KnownWorks();
    if (!r.GetTovrelMob() && r.TovrelMobs.size() > 1) r.SetTovrelMob(r.TovrelMobs[1].second);
  }
  import.Records.DateRangeAsString();
  import.Records.AddedString();
  try {
    import.ApplyRecords();
  } catch (const TReadError&) {
  }
  import.DeleteNullEvents();
  farm.Undo(start);
  return 0;
}
