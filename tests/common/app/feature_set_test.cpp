/*
 * Checks a set of six on/off switches and how it is kept as comma text under one key of
 * settings.ini. Load applies stored items to switches by position, so the index order is part of
 * the stored format. Save writes the states back in that order, and a fresh store and set read
 * them again.
 */
#include "common/app/feature_set.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "common/app/product_info.h"
#include "common/app/start_folders.h"
#include "common/app/tovrel_persist.h"
#include "support/fake_folders.h"

namespace {

std::string States(const TFeatureSet& ASet) {
  std::string states;
  for (int i = 0; i < ASet.GetCount(); ++i) states += ASet.GetByIndex(i)->GetActive() ? '1' : '0';
  return states;
}

class FeatureSetTest : public ::testing::Test {
protected:
  // Replaces the whole file on each call, so one case leaves nothing behind for the next.
  void Store(const std::string& AText) {
    std::ofstream(FInfo.AppDir() + "/settings.ini") << "[GENERAL]\nfeatureset=" << AText << "\n";
  }

  TFakeFolders FFolders;
  TProductInfo FInfo;
  // Runs as a member initialiser to make the folders before a test body writes settings.ini, since
  // opening a file does not create its folder. It needs FInfo, declared above it.
  bool FFoldersMade = CreateStartFolders(FInfo);
  TFeatureSet FSet;
};

}  // namespace

TEST(Feature, ChoiceAvailabilityAndText) {
  TFeature feature;
  EXPECT_FALSE(feature.GetActive());
  EXPECT_TRUE(feature.GetInactive());
  EXPECT_TRUE(feature.Available());
  EXPECT_TRUE(feature.Visible());
  feature.ToggleActive();
  EXPECT_TRUE(feature.GetActive());
  EXPECT_EQ(feature.GetActiveAsString(), "1");
  for (const char* off : {"yes", "0", "", "11", " 1", "true"}) {
    // Switched on first, so the check shows that the text turns it off and does not just leave it
    // alone.
    feature.SetActive(true);
    feature.SetActiveAsString(off);
    EXPECT_FALSE(feature.GetActive()) << off;
  }
  feature.SetActiveAsString("1");
  EXPECT_TRUE(feature.GetActive());
}

TEST_F(FeatureSetTest, NothingStoredLeavesEverySwitchOff) {
  TTovrelPersist store(FInfo);
  FSet.Load(store);
  EXPECT_EQ(States(FSet), "000000");
}

// In the last case the blank separates items as a comma does, giving yes, 1, 1, 0, 1; the sixth
// switch gets no item and stays on, hence 011011.
TEST_F(FeatureSetTest, StoredStatesApplyByIndex) {
  const struct {
    const char* stored;
    const char* want;  // from "001001"
  } kCases[] = {
      {"1,1", "111001"},                // the other four keep their state
      {"1,0,0,0,0,0,1", "100000"},      // the seventh item is ignored
      {"yes,1,\"1\",0 1", "011011"},    // only "1" is on; quotes and blanks as comma text
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.stored);
    Store(c.stored);
    TTovrelPersist store(FInfo);
    TFeatureSet set;
    set.Science().SetActive(true);
    set.Training().SetActive(true);
    set.Load(store);
    EXPECT_EQ(States(set), c.want);
  }
}

TEST_F(FeatureSetTest, SwitchesInIndexOrder) {
  EXPECT_EQ(FSet.GetCount(), 6);
  const TFeature* order[] = {&FSet.Diagnostic(), &FSet.DgnReports(), &FSet.Science(),
                             &FSet.Corporate(),  &FSet.UK1(),        &FSet.Training()};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(FSet.GetByIndex(i), order[i]) << i;
  EXPECT_EQ(FSet.GetByIndex(6), nullptr);
  EXPECT_EQ(FSet.GetByIndex(-1), nullptr);
  EXPECT_TRUE(FSet.GetAnyVisible());
  EXPECT_EQ(FSet.GetIniKey(), "FeatureSet");
}

TEST_F(FeatureSetTest, SaveWritesTheStatesAsCommaText) {
  TTovrelPersist store(FInfo);
  FSet.DgnReports().SetActive(true);
  EXPECT_EQ(FSet.GetAsString(), "0,1,0,0,0,0");
  FSet.Save(store);
  // Read while the store still exists, so Save itself must have put the text on disk.
  std::ifstream in(FInfo.AppDir() + "/settings.ini");
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()),
            "[GENERAL]\nfeatureset=0,1,0,0,0,0\n");

  TTovrelPersist next(FInfo);
  TFeatureSet loaded;
  loaded.Load(next);
  EXPECT_EQ(States(loaded), "010000");
}
