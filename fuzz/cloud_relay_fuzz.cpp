// The paddocks and pasture observations the cloud service relays, outside bytes; the first byte picks the reply: even
// the paddock reply, matched against a small plan and applied to the paddocks it matches; odd the observation reply
// applied to a small farm whose paddocks carry the service's ids 1 to 4. A match names a paddock of its block, two
// listed paddocks never share one, the observations written never outnumber those read and the list is empty after;
// anything else (a crash, a sanitizer report, an exception) is a finding.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "../tests/support/temp_settings_store.h"
#include "cloud/cloud_connect.h"
#include "cloud/cloud_cover.h"
#include "cloud/cloud_paddock.h"
#include "common/persist/undo_dictionary.h"
#include "model/core/farm.h"
#include "model/core/plan.h"
#include "model/land/paddock.h"
#include "model/land/paddock_list.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_list.h"
#include "support/fuzz_globals.h"
#include "support/fuzz_target.h"

namespace {

// Two blocks, "Front" (7, Paddock 3) and "Back" (12, 7), with the service's ids 1 to 4.
void BuildRelayFuzzPlan(TFarm& AFarm) {
  TPlan& plan = *AFarm.GetPlan();
  int id = 0;
  for (const auto& [name, paddocks] : std::vector<std::pair<const char*, std::vector<const char*>>>{
           {"Front", {"7", "Paddock 3"}}, {"Back", {"12", "7"}}}) {
    auto& block = static_cast<TPastoralBlock&>(*plan.GetPastoralBlocks().AddItem());
    block.SetName(name);
    for (const char* paddockName : paddocks) {
      TPaddock& paddock = *block.GetPaddocks().AddPaddock();
      paddock.SetName(paddockName);
      paddock.GetIDs().SetValueFor("DL", std::to_string(++id));
    }
  }
}

}  // namespace

FUZZ_TARGET(cloud_relay)(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  static TTempSettingsStore settings("cloud_relay_fuzz");
  const TFuzzGlobals globals;
  static TCloudConnect connect(nullptr);
  TFarm farm(nullptr);
  BuildRelayFuzzPlan(farm);
  const TPastoralBlockList& blocks = farm.GetPlan()->GetPastoralBlocks();
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  if (data[0] % 2 == 0) {
    TCloudPaddockList list(connect);
    list.ReadPaddocks(text);
    for (int i = 0; i < list.Count(); ++i) {
      TCloudPaddock& paddock = list.GetPaddock(i);
      if (!paddock.FindDefaultMatch(*farm.GetPlan())) continue;
      if (paddock.TvxBlock() >= blocks.GetPastoralCount()) std::abort();
      TPaddockList& paddocks = blocks.GetPastoralBlock(paddock.TvxBlock())->GetPaddocks();
      if (paddock.TvxPaddock() >= paddocks.GetCount()) std::abort();
      for (int j = 0; j < i; ++j)
        if (list.GetPaddock(j).Matched() && list.GetPaddock(j).TvxBlock() == paddock.TvxBlock() &&
            list.GetPaddock(j).TvxPaddock() == paddock.TvxPaddock())
          std::abort();
      paddock.Apply(*paddocks.GetPaddock(paddock.TvxPaddock()));
    }
    list.LongestName();
    list.Provider();
  } else {
    TCloudCoverList list(connect);
    list.ReadCovers(text);
    const int read = list.Count();
    list.UniqueDateCount();
    list.ApplyToFarm(farm);
    if (list.Added > read || list.Count() != 0) std::abort();
  }
  return 0;
}
