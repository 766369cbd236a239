// The seed corpora of the group fuzz targets, written by the program: for farm_list, a backup of two farms and a
// group file of the same two farms in its plain, zipped, tagged, JSON and zipped JSON forms; for group_index, group
// indexes written through the INI writer. Run the disabled test once to write them again:
//   app_tests --gtest_also_run_disabled_tests --gtest_filter='GroupSeedCorpus.DISABLED_Write'
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/persist/memory_stream.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/core/group_index.h"
#include "model/core/open_farm_list.h"
#include "platform/ini/ini_file.h"
#include "support/fake_clock.h"
#include "support/farm_set_env.h"
#include "support/form_seeds.h"

namespace fs = std::filesystem;

namespace {

const char* const kFarmListSeeds[] = {"backup.bak",        "group.tvxg",      "group-zipped.tvxg",
                                      "group-tagged.tvxg", "group-json.tvxg", "group-zipped-json.tvxg"};

const struct {
  const char* File;
  std::vector<std::pair<std::string, std::string>> Keys;
  size_t Members;
} kIndexSeeds[] = {
    {"group.tvxi", {{"Farm0", "hill.tvx"}, {"Farm1", "sub\\flat.tvx"}, {"Farm2", "/data/farms/low.tvx"}}, 3},
    {"gap.pvg", {{"Farm0", "hill.tvx"}, {"Farm2", "flat.tvx"}}, 2},
    {"empty-value.tvxi", {{"Farm0", ""}, {"Farm1", "..\\other\\hill.tvx"}}, 2},
};

// Writes the set's two farms, Hill and Flat, in the form the seed's name gives.
void WriteFarmListSeed(TOpenFarmList& AList, const std::string& AName, const fs::path& AFile) {
  if (AName == "backup.bak") {
    AList.SaveToZipFile2(AFile.string());
  } else if (AName == "group.tvxg") {
    AList.SaveToFile(AFile.string());
  } else if (AName == "group-zipped.tvxg") {
    AList.SaveToZipFile(AFile.string());
  } else if (AName == "group-json.tvxg") {
    AList.SaveToJSONFile(AFile.string(), "");
  } else if (AName == "group-zipped-json.tvxg") {
    AList.SaveToZippedJSONFile(AFile.string(), "");
  } else {
    TMemoryStream stream;
    const uint8_t magic[] = {0x54, 0x45, 0x04, 0x03};
    stream.Write(magic, 4);
    AList.WriteStream2(stream);
    std::ofstream(AFile, std::ios::binary)
        .write(reinterpret_cast<const char*>(stream.Bytes().data()), static_cast<std::streamsize>(stream.Size()));
  }
}

void AddTwoFarms(TFarmData& ASet) {
  ASet.AddFarm().SetName("Hill");
  ASet.AddFarm().SetName("Flat");
}

}  // namespace

TEST(GroupSeedCorpus, FarmListSeedsReadAsTwoFarms) {
  TFarmSetEnv env;
  TFakeClock clock;
  for (const char* name : kFarmListSeeds) {
    SCOPED_TRACE(name);
    const fs::path file = FuzzCorpusFolder("farm_list") / name;
    EXPECT_LT(fs::file_size(file), 64u * 1024);
    TFarmData set(nullptr);
    set.SetTemporary(true);
    set.GetFarms().LoadFromFile(file.string());
    ASSERT_EQ(set.GetFarms().GetCount(), 2);
    EXPECT_EQ(set.GetFarms().GetFarm(0)->GetName(), "Hill");
    EXPECT_EQ(set.GetFarms().GetFarm(1)->GetName(), "Flat");
  }
}

TEST(GroupSeedCorpus, GroupIndexSeedsListTheirMembers) {
  for (const auto& seed : kIndexSeeds) {
    SCOPED_TRACE(seed.File);
    EXPECT_EQ(ReadGroupIndex((FuzzCorpusFolder("group_index") / seed.File).string()).size(), seed.Members);
  }
}

TEST(GroupSeedCorpus, DISABLED_Write) {
  TFarmSetEnv env;
  TFakeClock clock;
  AddTwoFarms(env.Set());
  fs::create_directories(FuzzCorpusFolder("farm_list"));
  for (const char* name : kFarmListSeeds)
    WriteFarmListSeed(env.Set().GetFarms(), name, FuzzCorpusFolder("farm_list") / name);
  fs::create_directories(FuzzCorpusFolder("group_index"));
  for (const auto& seed : kIndexSeeds) {
    const fs::path file = FuzzCorpusFolder("group_index") / seed.File;
    fs::remove(file);
    TIniFile ini(file.string());
    for (const auto& [key, value] : seed.Keys) ini.WriteString("Farms", key, value);
  }
}
