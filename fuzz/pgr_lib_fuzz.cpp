// A "pgr.lib" growth library file from outside bytes, read for each country, then every site summed, scaled and
// drawn, and each region given its mean and range. Only the read error may escape; anything else (a crash, a
// sanitizer report, another exception) is a finding.
#include <cstddef>
#include <cstdint>
#include <string>

#include "common/persist/read_error.h"
#include "model/land/pasture_site.h"
#include "model/land/pg_region.h"
#include "model/land/pg_region_list.h"
#include "support/fuzz_globals.h"
#include "support/fuzz_target.h"

FUZZ_TARGET(pgr_lib)(const uint8_t* data, size_t size) {
  const TFuzzGlobals globals;
  const std::string path = WriteFuzzInputFile("pgr_lib_fuzz", ".lib", data, size);
  if (path.empty()) return 0;
  for (int country = 0; country <= 2; ++country) {
    TPGRegionList list(nullptr);
    try {
      list.FillFromFile(path, country);
    } catch (const TReadError&) {
    }
    for (TPastureSite* site : list.AllSites()) {
      site->GetTotDMAsString();
      site->GetYAxisRange();
      site->Draw1(country == 2);
    }
    for (int i = 0; i < list.GetCount(); ++i) {
      list.GetRegion(i)->AddMean();
      list.GetRegion(i)->AddSpread();
    }
  }
  return 0;
}
