// The seed corpus of the pasture_model fuzz target: a named whole-farm model with its stored switch set, in each
// stored form behind the byte that picks the form (0 legacy, 1 tagged, 2 JSON). Run the disabled test once to write
// them again:
//   model_tests --gtest_also_run_disabled_tests --gtest_filter='PastureModelSeedCorpus.DISABLED_Write'
#include <gtest/gtest.h>

#include <vector>

#include "common/persist/memory_stream.h"
#include "model/land/pasture_model.h"
#include "support/form_seeds.h"

namespace {

std::vector<uint8_t> PastureModelSeed(uint8_t AForm) {
  TPastureModel model(nullptr);
  model.SetName("Whole farm");
  model.SetWedgeModel(true);
  return WriteFormSeed(model, AForm);
}

}  // namespace

TEST(PastureModelSeedCorpus, HoldsOneReadableSeedPerForm) {
  for (const auto& seed : kFormSeeds) {
    SCOPED_TRACE(seed.FFile);
    const std::vector<uint8_t> bytes = ReadSeedFile(FuzzCorpusFolder("pasture_model") / seed.FFile);
    ASSERT_GE(bytes.size(), 2u);
    EXPECT_EQ(bytes[0], seed.FForm);
    TMemoryStream s(std::string(bytes.begin() + 1, bytes.end()));
    TPastureModel model(nullptr);
    ReadFormSeed(model, s, seed.FForm);
    EXPECT_TRUE(model.GetStoredWedgeModel());
    EXPECT_FALSE(model.GetWedgeModel());
    EXPECT_EQ(model.GetName(), seed.FForm == 0 ? "" : "Whole farm");  // the legacy form holds the switch alone
  }
}

TEST(PastureModelSeedCorpus, DISABLED_Write) { WriteFormSeeds("pasture_model", PastureModelSeed); }
