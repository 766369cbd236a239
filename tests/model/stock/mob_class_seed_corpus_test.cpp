// The seed corpus of the mob class fuzz target: a mob class in each stored form, behind the byte that picks the form
// (0 legacy, 1 tagged, 2 JSON) and the byte that picks, for the legacy form, the current layout (0) or the one before
// the category (1). Run the disabled test once to write them again:
//   model_tests --gtest_also_run_disabled_tests --gtest_filter='MobClassSeedCorpus.DISABLED_Write'
#include <gtest/gtest.h>

#include <vector>

#include "common/persist/memory_stream.h"
#include "model/stock/breed_object.h"
#include "model/stock/mob_class.h"
#include "model/stock/sex_object.h"
#include "support/form_seeds.h"

namespace {

// A Wapiti sire over Red Deer dams, stags, category kcOther, breeding.
std::vector<uint8_t> MobClassSeed(uint8_t AForm) {
  TMobClass mobClass(nullptr);
  mobClass.GetSireBreed().SetBreed(brWapiti);
  mobClass.GetDamBreed().SetBreed(brRedDeer);
  mobClass.GetSex().SetSex(sxStag);
  mobClass.SetCategory(kcOther);
  mobClass.SetIsBreeding(true);
  std::vector<uint8_t> bytes = WriteFormSeed(mobClass, AForm);
  bytes.insert(bytes.begin() + 1, 0);
  return bytes;
}

}  // namespace

TEST(MobClassSeedCorpus, HoldsOneSmallReadableSeedPerForm) {
  for (const auto& seed : kFormSeeds) {
    SCOPED_TRACE(seed.FFile);
    const std::vector<uint8_t> bytes = ReadSeedFile(FuzzCorpusFolder("mob_class") / seed.FFile);
    ASSERT_GE(bytes.size(), 3u);
    EXPECT_LT(bytes.size(), 4096u);
    EXPECT_EQ(bytes[0], seed.FForm);
    TMemoryStream s(std::string(bytes.begin() + 2, bytes.end()));
    TMobClass mobClass(nullptr);
    ReadFormSeed(mobClass, s, seed.FForm);
    EXPECT_EQ(mobClass.GetSireBreed().GetBreed(), brWapiti);
    EXPECT_EQ(mobClass.GetSex().GetSex(), sxStag);
    EXPECT_EQ(mobClass.GetCategory(), kcOther);
    EXPECT_TRUE(mobClass.GetIsBreeding());
  }
}

TEST(MobClassSeedCorpus, DISABLED_Write) { WriteFormSeeds("mob_class", MobClassSeed); }
