// The farms of a set of open farms as one stored list (group files and backups): each form the list is written in
// reads back into another set to the same farms.
#include "model/core/open_farm_list.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "common/persist/memory_stream.h"
#include "model/core/farm_data.h"
#include "support/fake_clock.h"
#include "support/farm_set_env.h"

namespace fs = std::filesystem;

namespace {

void WriteTagged(const TOpenFarmList& AList, const std::string& AFile) {
  TMemoryStream stream;
  const uint8_t magic[] = {0x54, 0x45, 0x04, 0x03};
  stream.Write(magic, 4);
  AList.WriteStream2(stream);
  std::ofstream(AFile, std::ios::binary)
      .write(reinterpret_cast<const char*>(stream.Bytes().data()), static_cast<std::streamsize>(stream.Size()));
}

std::string Tagged(const TOpenFarmList& AList) {
  TMemoryStream stream;
  AList.WriteStream2(stream);
  return stream.AsString();
}

}  // namespace

TEST(OpenFarmList, EveryStoredFormReadsBackToTheSameFarms) {
  const struct {
    const char* Form;
    void (*Write)(TOpenFarmList&, const std::string&);
    bool Whole;
  } kForms[] = {
      {"plain", [](TOpenFarmList& AList, const std::string& AFile) { AList.SaveToFile(AFile); }, false},
      {"zipped", [](TOpenFarmList& AList, const std::string& AFile) { AList.SaveToZipFile(AFile); }, false},
      {"zipped tagged (backup)", [](TOpenFarmList& AList, const std::string& AFile) { AList.SaveToZipFile2(AFile); }, true},
      {"tagged", [](TOpenFarmList& AList, const std::string& AFile) { WriteTagged(AList, AFile); }, true},
      {"JSON", [](TOpenFarmList& AList, const std::string& AFile) { AList.SaveToJSONFile(AFile, ""); }, false},
      {"zipped JSON", [](TOpenFarmList& AList, const std::string& AFile) { AList.SaveToZippedJSONFile(AFile, ""); }, false},
  };
  TFarmSetEnv env;
  TFakeClock clock;
  for (const char* name : {"Hill", "Flat"}) {
    TFarm& farm = env.Set().AddFarm();
    farm.SetName(name);
    farm.SetScenarioName(std::string(name) + " base");
  }
  for (const auto& form : kForms) {
    SCOPED_TRACE(form.Form);
    const std::string file = (fs::path(env.Root()) / "group.tvxg").string();
    form.Write(env.Set().GetFarms(), file);
    TFarmData set(nullptr);
    set.SetTemporary(true);
    EXPECT_NO_THROW(set.GetFarms().LoadFromFile(file));
    ASSERT_EQ(set.GetFarms().GetCount(), 2);
    EXPECT_EQ(set.GetFarms().GetFarm(0)->GetName(), "Hill");
    EXPECT_EQ(set.GetFarms().GetFarm(1)->GetScenarioName(), "Flat base");
    // The tagged forms keep everything: the list read back writes the same stream.
    if (form.Whole) {
      EXPECT_EQ(Tagged(set.GetFarms()), Tagged(env.Set().GetFarms()));
    }
    set.CloseAll();
  }
}

// A list of no farms is written as an empty JSON array, and reads back as none.
TEST(OpenFarmList, AnEmptyListsJSONFormReadsBackEmpty) {
  TFarmSetEnv env;
  const std::string file = (fs::path(env.Root()) / "empty.tvxg").string();
  env.Set().GetFarms().SaveToJSONFile(file, "");
  TFarmData set(nullptr);
  set.SetTemporary(true);
  set.AddFarm();
  EXPECT_NO_THROW(set.GetFarms().LoadFromFile(file));
  EXPECT_EQ(set.GetFarms().GetCount(), 0);
  set.CloseAll();
}
