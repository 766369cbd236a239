// A pasture history reply of the cloud service from outside bytes, parsed into a region, which then gets its mean
// and range, and every site is summed and drawn. The parse never raises: any exception is a finding, as is a crash
// or a sanitizer report.
#include <cstddef>
#include <cstdint>
#include <string>

#include "model/land/pasture_library.h"
#include "model/land/pasture_site.h"
#include "model/land/pg_region.h"
#include "model/land/pg_region_list.h"
#include "support/fuzz_globals.h"
#include "support/fuzz_target.h"

FUZZ_TARGET(pasture_history)(const uint8_t* data, size_t size) {
  const TFuzzGlobals globals;
  TPGRegionList list(nullptr);
  TPGRegion& region = *list.Add("Farm");
  TPastureLibrary::ParseHistory(std::string(reinterpret_cast<const char*>(data), size), region);
  region.AddMean();
  region.AddSpread();
  for (TPastureSite* site : list.AllSites()) {
    site->GetTotDMAsString();
    site->GetYAxisRange();
    site->DrawSpread1(false);
  }
  return 0;
}
