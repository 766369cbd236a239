// The seed corpus of the enterprises fuzz target: a plan's list of a sheep, a beef and a deer enterprise with mobs,
// written by the list's own writers in each form at the program's version and in the older layout as version 6371
// reads it, behind the head the fuzz target expects (fuzz/enterprises_fuzz.cpp). Run the disabled test once to write them again:
//   model_tests --gtest_also_run_disabled_tests --gtest_filter='EnterpriseSeeds.DISABLED_Write'
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/persist/memory_stream.h"
#include "common/persist/stream_version.h"
#include "common/series/monthly_string.h"
#include "model/events/mating_list.h"
#include "model/stock/enterprise.h"
#include "model/stock/mob.h"
#include "model/stock/mob_list.h"
#include "support/enterprise_scene.h"
#include "support/fake_clock.h"
#include "support/form_seeds.h"
#include "support/temp_settings_store.h"

namespace {

struct TEntSeed {
  std::string File;
  uint16_t Version;
  std::vector<uint8_t> Bytes;
};

// "Flock" (sheep: Ewes, and Hoggets ageing from them), "Cattle" (beef: Cows), "Herd" (deer: Hinds), the breeding
// mobs mated.
void FillEnterprises(TEnterpriseScene& AScene) {
  const auto add = [&AScene](TSpecies ASpecies, const std::string& AName, int ACategory) -> TEnterprise& {
    auto& ent = *static_cast<TEnterprise*>(AScene.Enterprises().AddItem());
    ent.SetSpecies(ASpecies);
    ent.SetName(AName);
    ent.SetCategory(ACategory);
    return ent;
  };
  const auto mob = [](TEnterprise& AEnt, const std::string& AName) -> TMob& {
    TMob& made = *AEnt.GetMobs().AddSpeciesItem(AEnt.GetSpecies());
    made.GetNames().SetByCode(202307, AName);
    return made;
  };
  TEnterprise& flock = add(spSheep, "Flock", 1);
  flock.SetCorvithShow(true);
  flock.SetSchedule(AScene.Farm.GetSchedules().GetPrice(1));
  TMob& ewes = mob(flock, "Ewes");
  ewes.GetMatings()->AddMating();
  TMob& hoggets = mob(flock, "Hoggets");
  hoggets.SetOtherMob(&ewes);
  TEnterprise& cattle = add(spBeef, "Cattle", 2);
  TMob& cows = mob(cattle, "Cows");
  cows.GetMatings()->AddMating();
  TEnterprise& herd = add(spDeer, "Herd", 3);
  TMob& hinds = mob(herd, "Hinds");
  hinds.GetMatings()->AddMating();
}

std::vector<uint8_t> Seed(uint8_t AForm, uint16_t AVersion, const std::vector<uint8_t>& ABody) {
  // The body's own first byte (its form) gives way to the form and the version index.
  std::vector<uint8_t> bytes(ABody.size() + 1);
  bytes[0] = AForm;
  bytes[1] = EnterpriseVersionIndex(AVersion);
  std::copy(ABody.begin() + 1, ABody.end(), bytes.begin() + 2);
  return bytes;
}

std::vector<TEntSeed> EnterpriseSeeds() {
  std::vector<TEntSeed> seeds;
  TTempSettingsStore settings;
  for (const auto& form : kFormSeeds) {
    TFakeClock clock;
    TEnterpriseScene scene;
    FillEnterprises(scene);
    seeds.push_back({std::string(form.FFile) + ".bin", ProgramVersion,
                     Seed(form.FForm, ProgramVersion, WriteFormSeed(scene.Enterprises(), form.FForm))});
  }
  // The saves for older programs, each read at the version of its program.
  const struct {
    const char* File;
    uint16_t Version;
    bool L6371, L645;
  } kOlder[] = {{"legacy_6371.bin", 6371, true, true}, {"legacy_6405.bin", 6405, false, true},
                {"legacy_6406.bin", 6406, false, false}};
  for (const auto& older : kOlder) {
    TFakeClock clock;
    TEnterpriseScene scene;
    FillEnterprises(scene);
    const TLegacyLayoutGuard layout(older.L6371, older.L645, true);
    seeds.push_back({older.File, older.Version, Seed(0, older.Version, WriteFormSeed(scene.Enterprises(), 0))});
  }
  return seeds;
}

}  // namespace

TEST(EnterpriseSeeds, EachSeedReadsBackAsWritten) {
  for (const TEntSeed& seed : EnterpriseSeeds()) {
    SCOPED_TRACE(seed.File);
    const std::vector<uint8_t> stored = ReadSeedFile(FuzzCorpusFolder("enterprises") / seed.File);
    ASSERT_GE(stored.size(), 3u);
    EXPECT_EQ(stored[0], seed.Bytes[0]);
    EXPECT_EQ(stored[1], seed.Bytes[1]);
    TFakeClock clock;
    TTempSettingsStore settings;
    TEnterpriseScene scene;
    TMemoryStream stream(std::string(stored.begin() + 2, stored.end()));
    {
      TStreamVersionGuard version(EnterpriseVersions[stored[1] % std::size(EnterpriseVersions)]);
      ReadFormSeed(scene.Enterprises(), stream, stored[0]);
    }
    if (stored[0] != 2) {  // JSON ends with a line break
      EXPECT_EQ(stream.Remaining(), 0u);
    }
    const TEnterpriseList& list = scene.Enterprises();
    EXPECT_EQ(list.GetMobCount(), 4);
    ASSERT_EQ(list.GetCount(), 3);
    const TEnterprise& flock = *list.GetEnterprise(0);
    EXPECT_EQ(flock.GetName(), "Flock");
    EXPECT_EQ(flock.GetSpecies(), spSheep);
    EXPECT_EQ(flock.GetCategory(), 1);
    EXPECT_TRUE(flock.GetCorvithShow());
    ASSERT_EQ(flock.GetMobs().GetCount(), 2);
    EXPECT_EQ(flock.GetMobs().GetMob(1)->GetNames().GetByCode(202307), "Hoggets");
    EXPECT_EQ(list.GetEnterprise(1)->GetSpecies(), spBeef);
    EXPECT_EQ(list.GetEnterprise(2)->GetSpecies(), spDeer);
    EXPECT_EQ(list.GetEnterprise(2)->GetMobs().GetMob(0)->GetSpecies(), spDeer);
    EXPECT_EQ(list.GetEnterprise(1)->GetMobs().GetMob(0)->GetMatings()->GetCount(), 1);
  }
}

TEST(EnterpriseSeeds, DISABLED_Write) {
  const std::filesystem::path folder = FuzzCorpusFolder("enterprises");
  std::filesystem::create_directories(folder);
  for (const TEntSeed& seed : EnterpriseSeeds()) {
    std::ofstream out(folder / seed.File, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(seed.Bytes.data()), static_cast<std::streamsize>(seed.Bytes.size()));
  }
}
