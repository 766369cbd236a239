// The small replies of the cloud service, outside bytes: the raw header lines of a create request through both id
// readers (a farm's after "farms/", a model's after "="), the reply counted for the farms of one name and the company
// name cleaned of its asterisks. An id found is positive, a count is -1 or more and the company text never grows;
// anything else (a crash, a sanitizer report, an exception) is a finding.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "cloud/cloud_data.h"
#include "cloud/cloud_farm_list.h"
#include "cloud/location_id.h"
#include "support/fuzz_target.h"

FUZZ_TARGET(cloud_replies)(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> lines;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
    start = end + 1;
  }
  for (const auto& id : {FarmIDFromLocation(lines), NewIDFromLocation(lines)})
    if (id && *id <= 0) std::abort();
  if (TCloudFarmList::CountFromReply(text) < -1) std::abort();
  if (TCloudData::StripAsterisks(text).size() > text.size()) std::abort();
  return 0;
}
