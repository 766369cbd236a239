// The cloud service's listing and user replies, outside bytes, read as the listing reads them. Reading never fails:
// every farm read carries the list's dairy flag and a region code its parts give back, every model a folder; anything else (a crash, a sanitizer report,
// an exception) is a finding.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "cloud/cloud_record_list.h"
#include "support/fuzz_globals.h"
#include "support/fuzz_target.h"

FUZZ_TARGET(cloud_listing)(const uint8_t* data, size_t size) {
  const TFuzzGlobals globals;
  const std::string text(reinterpret_cast<const char*>(data), size);
  TCloudRecordList list(size % 2 == 0);
  list.ReadListing(text);
  for (int i = 0; i < list.Count(); ++i) {
    const TFarmRecord& farm = list.GetFarm(i);
    if (farm.IsDairy != list.GetIsDairy()) std::abort();
    if (farm.RegionID() * 100 + farm.DistrictID() != farm.RegionCode) std::abort();
    for (int m = 0; m < farm.Count(); ++m)
      if (farm.GetModel(m).GetFolderName().empty()) std::abort();
  }
  list.ReadUser(text);
  return 0;
}
