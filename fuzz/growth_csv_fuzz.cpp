// A comma-separated growth file from outside bytes, read into the library's reference regions, then every site
// summed and drawn. Only the read error may escape; anything else (a crash, a sanitizer report, another exception)
// is a finding.
#include <cstddef>
#include <cstdint>
#include <string>

#include "common/persist/read_error.h"
#include "model/land/pasture_library.h"
#include "model/land/pasture_site.h"
#include "model/land/pg_region_list.h"
#include "support/fuzz_globals.h"
#include "support/fuzz_target.h"

FUZZ_TARGET(growth_csv)(const uint8_t* data, size_t size) {
  const TFuzzGlobals globals;
  const std::string path = WriteFuzzInputFile("growth_csv_fuzz", ".csv", data, size);
  if (path.empty()) return 0;
  TPastureLibrary library;
  try {
    library.LoadFromCSVFile(path);
  } catch (const TReadError&) {
  }
  for (TPastureSite* site : library.GetRegions().AllSites()) {
    site->SetMarked(true);
    site->GetTotDMAsString();
    site->Draw1(false);
  }
  library.GetYAxisRange();
  return 0;
}
