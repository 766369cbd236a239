// The seed corpus of the distribution file fuzz target: a small continuous distribution and a discrete one. Run the
// disabled test once to write them again:
//   model_tests --gtest_also_run_disabled_tests --gtest_filter='HistSeedCorpus.DISABLED_Write'
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/persist/memory_stream.h"
#include "model/stock/hist.h"
#include "support/form_seeds.h"

namespace {

std::vector<uint8_t> HistSeed(const std::string& AName) {
  THist h;
  if (AName == "small") {
    h.SetData(3, 2.0f);
    h.SetData(4, 0.5f);
  } else {
    h.SetUnitsPerBin(3);
    h.SetDiscrete(true);
    h.SetNormal(120, 9, 40);
  }
  TMemoryStream s;
  h.WriteTo(s);
  return s.Bytes();
}

const char* const kHistSeeds[] = {"small", "discrete"};

}  // namespace

TEST(HistSeedCorpus, HoldsTheSeedsThisBuildWrites) {
  for (const char* name : kHistSeeds) {
    SCOPED_TRACE(name);
    const std::vector<uint8_t> bytes = ReadSeedFile(FuzzCorpusFolder("hist") / name);
    EXPECT_EQ(bytes, HistSeed(name));
    TMemoryStream s(bytes);
    THist h;
    h.ReadFrom(s);
    EXPECT_GT(h.GetCount(), 0);
  }
  EXPECT_EQ(HistSeed("small").size(), 46u);
}

TEST(HistSeedCorpus, DISABLED_Write) {
  std::filesystem::create_directories(FuzzCorpusFolder("hist"));
  for (const char* name : kHistSeeds) {
    const std::vector<uint8_t> bytes = HistSeed(name);
    std::ofstream out(FuzzCorpusFolder("hist") / name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
}
