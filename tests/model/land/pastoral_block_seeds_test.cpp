// The seed corpus of the pastoral_block fuzz target: a list of two filled pastoral blocks written by the list's own
// writers, in each form at the program's version, behind the head the fuzz
// target expects (fuzz/pastoral_block_fuzz.cpp). Run the disabled test once to write them again:
//   model_tests --gtest_also_run_disabled_tests --gtest_filter='PastoralBlockSeeds.DISABLED_Write'
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/persist/memory_stream.h"
#include "common/persist/stream_version.h"
#include "common/series/daily_single.h"
#include "model/feed/crop.h"
#include "model/feed/crop_list.h"
#include "model/feed/feed_list.h"
#include "model/land/cover_log.h"
#include "model/land/decay_list.h"
#include "model/land/irrigation.h"
#include "model/land/irrigation_list.h"
#include "model/land/nitrogen.h"
#include "model/land/nitrogen_list.h"
#include "support/fake_clock.h"
#include "support/form_seeds.h"
#include "support/pastoral_block_scene.h"

namespace fs = std::filesystem;

namespace {

// "Flats" of 40 ha with a kale crop, nitrogen, an irrigation, growth rates, a cover and a decay entry; "Hill" of 25 ha
// on farmlet 0 with its own initial state.
void FillPastoralSeed(TPastoralBlockScene& AScene) {
  // The crop below points at this feed, so the farm must hold it first. The read-back test adds
  // the same feed to its own farm before reading, and expects the crop it reads to have a feed
  // named Kale.
  TFeed& kale = AScene.FFarm.GetFeeds().AddFeed("Kale", fcForage, "tonnes DM", 1000, 100, 12, 80, 80, 30, 5, 250, 600,
                                                  0, 0, 0);
  TPastoralBlock& flats = AScene.Add(40);
  flats.SetName("Flats");
  // Part 0 sets the whole month, so the read-back test finds 35 in the first third of March; part
  // 2 sets the second third, here to 28 for April.
  flats.GetPGRDaily().SetDailyByMonth(202403, 0, 35);
  flats.GetPGRDaily().SetDailyByMonth(202404, 2, 28);
  TCrop& crop = *flats.GetCrops().AddCrop(&kale);
  crop.SetDate1(TPastoralBlockScene::Day(2024, 3, 10));
  crop.SetDate2(TPastoralBlockScene::Day(2024, 4, 25));
  crop.SetArea(6);
  auto& nitrogen = *static_cast<TNitrogen*>(flats.GetNitrogen().AddItem());
  nitrogen.SetDate1(TPastoralBlockScene::Day(2024, 9, 12));
  nitrogen.SetArea(12.5f);
  nitrogen.SetRate(30);
  auto& irrigation = *static_cast<TIrrigation*>(flats.GetIrrigation().AddItem());
  irrigation.SetDate1(TPastoralBlockScene::Day(2024, 1, 8));
  irrigation.SetDays(5);
  irrigation.SetArea(6);
  irrigation.SetDepthPerDay(12.5f);
  flats.GetCovers().SetMassOn(TPastoralBlockScene::Day(2024, 2, 1), 2100);
  flats.GetDecay().SetDecayPct(202402, 3, 9);
  flats.SetPGRComment("calibrated");
  TPastoralBlock& hill = AScene.Add(25);
  hill.SetName("Hill");
  hill.SetInitialControl(0.7f);
  hill.SetInitialPctGreen(60);
  hill.SetInitialPctDead(30);
  hill.SetControlPriority(true);
}

// One corpus file: its name inside the corpus folder and its whole content, the two head bytes
// included.
struct TPastoralSeed {
  std::string FFile;
  std::vector<char> FBytes;
};

// Builds the seeds in memory for both tests. Byte 0 is the form, byte 1 the place of the program's
// version in PastoralBlockVersions, and the block list's own bytes follow.
std::vector<TPastoralSeed> PastoralSeeds() {
  const struct {
    const char* file;
    // The number is used twice: as the first head byte and as the form given to WriteFormSeed.
    int form;
  } kSeeds[] = {{"legacy.bin", 0}, {"tagged.bin", 1}, {"json.bin", 2}};
  // A position in the table fits in one byte where a 16-bit version would not. ProgramVersion has
  // to be in the table: for a version that is missing, std::find stops at the end and the result
  // is the table's length, which is no valid index.
  const auto versionIndex = [](uint16_t AVersion) {
    return static_cast<char>(std::find(std::begin(PastoralBlockVersions), std::end(PastoralBlockVersions), AVersion) -
                             std::begin(PastoralBlockVersions));
  };
  std::vector<TPastoralSeed> seeds;
  for (const auto& s : kSeeds) {
    // A new scene for each form, because writing can change a block: the legacy write copies the
    // cover log into the legacy cover events. The clock is declared first, so it exists before the
    // scene is built and outlives it.
    TFakeClock clock;
    TPastoralBlockScene scene;
    FillPastoralSeed(scene);
    const std::vector<uint8_t> body = WriteFormSeed(scene.FBlocks, static_cast<uint8_t>(s.form));
    std::vector<char> bytes{static_cast<char>(s.form), versionIndex(ProgramVersion)};
    // The first byte of the body is left out, as the two-byte head above takes its place. The body
    // must therefore hold at least one byte.
    bytes.insert(bytes.end(), body.begin() + 1, body.end());
    seeds.push_back({s.file, bytes});
  }
  return seeds;
}

}  // namespace

// Reads the files stored on disk. Only their two head bytes are compared with freshly built seeds;
// the rest is checked by the values it gives when read. A new program version changes the expected
// head, and the files then have to be written again.
TEST(PastoralBlockSeeds, EachSeedReadsBackAsWritten) {
  for (const auto& seed : PastoralSeeds()) {
    SCOPED_TRACE(seed.FFile);
    const std::vector<uint8_t> stored = ReadSeedFile(FuzzCorpusFolder("pastoral_block") / seed.FFile);
    // Two head bytes and at least one of the body, checked before the bytes are indexed.
    ASSERT_GE(stored.size(), 3u);
    ASSERT_EQ(stored[0], static_cast<uint8_t>(seed.FBytes[0]));
    ASSERT_EQ(stored[1], static_cast<uint8_t>(seed.FBytes[1]));
    TFakeClock clock;
    TPastoralBlockScene scene;
    scene.FFarm.GetFeeds().AddFeed("Kale", fcForage, "tonnes DM", 1000, 100, 12, 80, 80, 30, 5, 250, 600, 0, 0, 0);
    TMemoryStream stream(std::string(stored.begin() + 2, stored.end()));
    {
      // The index is in range because the head was matched above. The guard's block ends with the
      // read, so the stored version does not apply to the checks.
      TStreamVersionGuard version(PastoralBlockVersions[stored[1]]);
      ReadFormSeed(scene.FBlocks, stream, stored[0]);
    }
    if (stored[0] != 2) {  // JSON ends with a line break
      EXPECT_EQ(stream.Remaining(), 0u);
    }
    ASSERT_EQ(scene.FBlocks.GetCount(), 2);
    auto& flats = static_cast<TPastoralBlock&>(*scene.FBlocks.GetBlock(0));
    auto& hill = static_cast<TPastoralBlock&>(*scene.FBlocks.GetBlock(1));
    EXPECT_EQ(flats.GetName(), "Flats");
    EXPECT_FLOAT_EQ(flats.GetArea(), 40);
    EXPECT_FLOAT_EQ(flats.GetGrowthRate(202403, 1), 35);
    EXPECT_FLOAT_EQ(flats.GetGrowthRate(202404, 2), 28);
    ASSERT_EQ(flats.GetCrops().GetCount(), 1);
    EXPECT_EQ(flats.GetCrops().GetCrop(0)->GetFeed()->GetName(), "Kale");
    EXPECT_EQ(flats.GetNitrogen().GetCount(), 1);
    EXPECT_EQ(flats.GetIrrigation().GetCount(), 1);
    // The legacy record holds neither the cover log nor the decay list.
    const bool legacy = stored[0] == 0;
    EXPECT_EQ(flats.GetCovers().GetCount(), legacy ? 0 : 1);
    EXPECT_EQ(flats.GetDecay().GetCount(), legacy ? 0 : 1);
    EXPECT_EQ(flats.GetPGRComment(), "calibrated");
    EXPECT_FLOAT_EQ(hill.GetArea(), 25);
    EXPECT_FLOAT_EQ(hill.GetInitialControl(), 0.7f);
    EXPECT_FLOAT_EQ(hill.GetInitialPctDead(), 30);
    EXPECT_TRUE(hill.GetControlPriority());
  }
}

// GoogleTest skips a test with the DISABLED_ prefix unless asked to run it, so an ordinary run
// never overwrites the corpus. Binary mode keeps line-end bytes as they are, and trunc drops the
// old content of a longer file.
TEST(PastoralBlockSeeds, DISABLED_Write) {
  fs::create_directories(FuzzCorpusFolder("pastoral_block"));
  for (const auto& seed : PastoralSeeds()) {
    std::ofstream out(FuzzCorpusFolder("pastoral_block") / seed.FFile, std::ios::binary | std::ios::trunc);
    out.write(seed.FBytes.data(), static_cast<std::streamsize>(seed.FBytes.size()));
  }
}
