// The seed corpus of the farmlets fuzz target: the farmlets of a small plan in each stored form, behind the byte that
// picks the form (0 legacy, 1 tagged, 2 JSON). Run the disabled test once to write them again:
//   model_tests --gtest_also_run_disabled_tests --gtest_filter='FarmletsSeedCorpus.DISABLED_Write'
#include <gtest/gtest.h>

#include <vector>

#include "common/persist/memory_stream.h"
#include "model/core/farmlet.h"
#include "model/core/farmlet_data.h"
#include "model/core/farmlet_list.h"
#include "support/fake_clock.h"
#include "support/form_seeds.h"

namespace {

// Named "Units", three farmlets with a typed abbreviation, a colour of their own and the tree settings set.
std::vector<uint8_t> FarmletsSeed(uint8_t AForm) {
  TFakeClock clock;
  TFarmletData data(nullptr);
  data.SetName("Units");
  data.GetUnit(0)->SetName("Dairy Platform");
  data.GetUnit(0)->SetAbbrev("DP");
  auto* runoff = static_cast<TFarmlet*>(data.GetList().AddItem());
  runoff->SetName("Runoff and Hill 2");
  runoff->SetColor(0x112233);
  static_cast<TFarmlet*>(data.GetList().AddItem())->SetName("R&D");
  return WriteFormSeed(data, AForm);
}

}  // namespace

TEST(FarmletsSeedCorpus, HoldsOneSmallReadableSeedPerForm) {
  TFakeClock clock;
  for (const auto& seed : kFormSeeds) {
    SCOPED_TRACE(seed.FFile);
    const std::vector<uint8_t> bytes = ReadSeedFile(FuzzCorpusFolder("farmlets") / seed.FFile);
    ASSERT_GE(bytes.size(), 2u);
    EXPECT_LT(bytes.size(), 64u * 1024);
    EXPECT_EQ(bytes[0], seed.FForm);
    TMemoryStream s(std::string(bytes.begin() + 1, bytes.end()));
    TFarmletData data(nullptr);
    ReadFormSeed(data, s, seed.FForm);
    EXPECT_EQ(data.GetName(), "Units");
    if (seed.FForm == 0) continue;  // the legacy form holds the name only
    ASSERT_EQ(data.Count(), 3);
    EXPECT_EQ(data.GetUnit(0)->GetAbbrev(), "DP");
    EXPECT_EQ(data.GetUnit(1)->GetName(), "Runoff and Hill 2");
    EXPECT_EQ(data.GetUnit(2)->GetColor(), 0xFFBA75u);  // freed by the second farmlet's recolouring
  }
}

TEST(FarmletsSeedCorpus, DISABLED_Write) { WriteFormSeeds("farmlets", FarmletsSeed); }
