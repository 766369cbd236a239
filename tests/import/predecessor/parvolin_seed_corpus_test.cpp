// The seed corpus of the predecessor_file fuzz target, the hill-farm fixture and the farm_file target's Parvolin 4
// seed, all written with the test writer. Run the disabled test once to write them again:
//   model_tests --gtest_also_run_disabled_tests --gtest_filter='ParvolinSeedCorpus.DISABLED_Write'
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "import/predecessor/parvolin_farm.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "support/farm_set_env.h"
#include "support/form_seeds.h"
#include "support/pvl_seeds.h"

namespace fs = std::filesystem;

namespace {

fs::path HillFixture() { return fs::path(TOVREL_TEST_DATA) / "import" / "hill4080.pvl"; }
fs::path FarmFileSeed() { return FuzzCorpusFolder("farm_file") / "parvolin4.bin"; }

// Missing parent folders are made first, so this also works where the corpus folder does not exist
// yet, and an existing file is replaced whole. The stream is a temporary, so it is flushed and
// closed before the function returns.
void WriteFile(const fs::path& APath, const std::string& ABytes) {
  fs::create_directories(APath.parent_path());
  std::ofstream(APath, std::ios::binary | std::ios::trunc).write(ABytes.data(), static_cast<std::streamsize>(ABytes.size()));
}

// Binary mode matters because the result is compared byte for byte. A file that cannot be opened
// gives an empty string, not an error.
std::string ReadFile(const fs::path& APath) {
  std::ifstream in(APath, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

TEST(ParvolinSeedCorpus, DISABLED_Write) {
  for (const TPvlSeed& seed : PvlSeeds()) WriteFile(FuzzCorpusFolder("predecessor_file") / seed.FFile, PvlBytes(seed.FBuild()));
  WriteFile(HillFixture(), PvlBytes(PvlHillFarm()));
  WriteFile(FarmFileSeed(), PvlBytes(PvlHillFarm()));
}

// Rebuilds each seed in memory and compares it with the stored file, so a change to the writer or
// a builder fails here until the files are written again.
TEST(ParvolinSeedCorpus, HoldsTheWritersFilesAndEachOpensConverted) {
  TFarmSetEnv env;
  TParvolinConverterInstall converter;
  for (const TPvlSeed& seed : PvlSeeds()) {
    SCOPED_TRACE(seed.FFile);
    const fs::path path = FuzzCorpusFolder("predecessor_file") / seed.FFile;
    // Stops the test at a missing file, since the file_size call below would throw on it.
    ASSERT_TRUE(fs::exists(path));
    EXPECT_LT(fs::file_size(path), 64u * 1024);
    EXPECT_EQ(ReadFile(path), PvlBytes(seed.FBuild()));
    TFarm& farm = env.Set().AddFarm();
    EXPECT_NO_THROW(farm.LoadFromFile(path.string()));
    // Loading without an error is not enough: the farm must also report that it was converted.
    EXPECT_TRUE(farm.GetConverted());
  }
  EXPECT_EQ(ReadFile(HillFixture()), PvlBytes(PvlHillFarm()));
  EXPECT_EQ(ReadFile(FarmFileSeed()), PvlBytes(PvlHillFarm()));
}
