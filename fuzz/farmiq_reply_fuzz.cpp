// A FarmIQ reply, outside bytes: read as the relay's outer reply (status, inner text, archive) and, written to a
// file, as a local JSON file, each staged as incoming groups, covers and deleted transactions. A read either stages
// or fails with the import's own error text; anything else (a crash, a sanitizer report, an exception that escapes)
// is a finding.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "cloud/cloud_connect.h"
#include "import/farmiq/import_data.h"
#include "import/import_event.h"
#include "import/import_event_list.h"
#include "import/import_mob.h"
#include "import/import_mob_list.h"
#include "import/import_mobs.h"
#include "support/fuzz_target.h"

namespace {

const std::filesystem::path& FarmIQFuzzFolder() {
  static const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("tovrel-farmiq-fuzz-" + std::to_string(getpid()));
  return folder;
}

void CheckFarmIQStaging(const TImportData& AData, bool AOK) {
  if (!AOK) {
    if (AData.GetError().empty() || AData.GetImportMobs().GetAny()) std::abort();
    return;
  }
  for (int age = 0; age < 2; ++age) {
    const TImportMobList& list = *AData.GetImportMobs().GetByAge(age);
    for (int g = 0; g < list.GetCount(); ++g) {
      const TImportMob& group = *list.GetMob(g);
      if (group.GetName().empty() || group.GetName1().empty()) std::abort();
      for (int e = 0; e < group.GetEvents().GetCount(); ++e) {
        TImportEvent& event = *group.GetEvents().GetEvent(e);
        if ((event.GetEventType() == ietBirth) != (age == 1)) std::abort();
        (void)event.GetMeanWeightAsFloat();
      }
    }
    (void)list.GetBalance();
  }
}

}  // namespace

FUZZ_TARGET(farmiq_reply)(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::filesystem::create_directories(FarmIQFuzzFolder());
  TCloudConnect connect(nullptr);
  TImportData import(connect);
  import.SetArchiveFolder((FarmIQFuzzFolder() / "Import").string());
  CheckFarmIQStaging(import, import.ReadReply(text, "", false));

  const std::filesystem::path file = FarmIQFuzzFolder() / "reply.json";
  std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
  TImportData local(connect);
  CheckFarmIQStaging(local, local.ReadReply("", file.string(), false));
  return 0;
}
