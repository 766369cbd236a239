// A FarmIQ reply, outside bytes: read as the relay's outer reply (status, inner text, archive) and, written to a
// file, as a local JSON file; each reply that reads is then carried into Hill Farm (its ewes and hoggets linked to
// FarmIQ groups) by the import's steps from the moved transactions to the counts, and the farm is undone to before
// them. A read either stages or fails with the import's own error text; only the program's read and conversion
// errors are expected; anything else (a crash, a sanitizer report, an exception that escapes) is a finding.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "../tests/support/fake_clock.h"
#include "../tests/support/hill_farm.h"
#include "cloud/cloud_connect.h"
#include "cloud/cloud_data.h"
#include "model/links/import_farm_id.h"
#include "common/persist/read_error.h"
#include "import/farmiq/import_data.h"
#include "model/links/import_event.h"
#include "model/links/import_event_list.h"
#include "model/links/import_mob.h"
#include "model/links/import_mob_list.h"
#include "model/links/import_mobs.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "support/fuzz_program.h"
#include "support/fuzz_target.h"

namespace {

constexpr double kFarmIQFuzzMade = 46096.25;  // 15 March 2026, 6 am: when the farm is made

struct TFarmIQFuzzScene {
  TFarmIQFuzzScene() {
    Farm = &GetFarmData().AddFarm();
    hill_farm::Build(*Farm);
    TEnterpriseList& enterprises = Farm->GetPlan()->GetEnterprises();
    Link(*enterprises.GetMob(0), imAdult, "G1", "MA Ewes 2019");
    Link(*enterprises.GetMob(0), imOffspring, "G3", "Lambs 2025");
    Link(*enterprises.GetMob(1), imAdult, "G2", "Ewe Hoggets");
    Link(*enterprises.GetMob(2), imAdult, "G4", "R2 Steers");
    Farm->GetImport().SetStartDate(EncodeDate(2025, 7, 1));
    Farm->GetImport().SetEndDate(EncodeDate(2026, 3, 15));
    hill_farm::AddEvent(*enterprises.GetMob(0), etSale, 2026, 1, 20);
  }

  static void Link(TMob& AMob, int AAge, const char* AID, const char* AName) {
    TImportMob& group = *AMob.GetImportMobs().GetByAge(AAge)->Add();
    group.SetSpecies("Sheep");
    group.SetGroupID(AID);
    group.SetGroupName(AName);
  }

  TFakeClock Clock{kFarmIQFuzzMade};
  TFuzzProgram Program{"farmiq_reply_fuzz", "reply.json"};
  TFarm* Farm = nullptr;
};

void CheckFarmIQStaging(const TImportData& AData, bool AOK) {
  if (!AOK) {
    if (AData.GetError().empty() || AData.GetImportMobs().GetAny()) std::abort();
    return;
  }
  for (int age = imAdult; age <= imOffspring; ++age) {
    const TImportMobList& list = *AData.GetImportMobs().GetByAge(age);
    for (int g = 0; g < list.GetCount(); ++g) {
      const TImportMob& group = *list.GetMob(g);
      if (group.GetName().empty() || group.GetName1().empty()) std::abort();
      for (int e = 0; e < group.GetEvents().GetCount(); ++e)
        if ((group.GetEvents().GetEvent(e)->GetEventType() == ietBirth) != (age == imOffspring)) std::abort();
    }
  }
}

// The import's steps after the matching dialog would have been passed, then the farm back to before them.
void ApplyFarmIQReply(TFarmIQFuzzScene& AScene, TImportData& AData) {
  const double started = kFarmIQFuzzMade + 1.0 / 24;
  AScene.Clock.Set(started);
  TFarm& farm = *AScene.Farm;
  TPlan& plan = *farm.GetPlan();
  farm.SaveSnapshot();
  AData.PrepareEvents(farm);
  AData.ClearBalances(plan);
  for (int age = imAdult; age <= imOffspring; ++age) {
    AData.DeleteMovedEvents(plan, *AData.GetImportMobs().GetByAge(age), age);
    AData.MergeMatchedGroups(plan, age);
  }
  AData.DeleteRemovedTransactions(plan);
  AData.UpdateGroupNames(plan);
  AData.ApplyAllEvents(farm);
  AData.ApplyPastureCovers(farm);
  AData.CountStatuses(plan);
  if (AData.GetNum().GetEvents().GetIncoming() < 0 || AData.GetNum().GetCovers().GetIncoming() < 0) std::abort();
  (void)AData.GetNum().GetIncomingString1();
  farm.Undo(started);
}

}  // namespace

FUZZ_TARGET(farmiq_reply)(const uint8_t* data, size_t size) {
  static TFarmIQFuzzScene scene;
  const std::string text(reinterpret_cast<const char*>(data), size);
  TCloudConnect& connect = *GetFarmData().GetCloud()->GetConnect();
  try {
    TImportData relayed(connect);
    relayed.SetArchiveFolder(scene.Program.FStore.Root() + "/Import");
    const bool ok = relayed.ReadReply(text, "", false);
    CheckFarmIQStaging(relayed, ok);
    if (ok) ApplyFarmIQReply(scene, relayed);

    std::ofstream(scene.Program.FFile, std::ios::binary | std::ios::trunc) << text;
    TImportData local(connect);
    const bool read = local.ReadReply("", scene.Program.FFile, false);
    CheckFarmIQStaging(local, read);
    if (read) ApplyFarmIQReply(scene, local);
  } catch (const TReadError&) {
  }
  return 0;
}
