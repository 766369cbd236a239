// The seed corpus of the overseer_file fuzz target (fuzz/overseer_file_fuzz.cpp): project files saved by the program
// itself (a template saved at once, one updated with blocks written from the default lines and through a template,
// one with supplement items, and that one with region, milking and supplement numbers outside their lists), a UTF-16
// copy of one and a user supplement file. Run the disabled test once to write them again:
//   export_tests --gtest_also_run_disabled_tests --gtest_filter='OverseerSeeds.DISABLED_Write'
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "common/series/missing_single.h"
#include "export/overseer/overseer_file.h"
#include "model/land/overseer_block_fields.h"
#include "support/fake_message_prompt.h"
#include "support/form_seeds.h"
#include "support/overseer_plan.h"
#include "support/text_files.h"

namespace {

namespace fs = std::filesystem;

using TSeed = std::pair<std::string, std::string>;  // file name, bytes

std::vector<TSeed> OverseerSeeds() {
  TFakeMessagePrompt prompt;
  TOverseerPlan fixture;
  const std::string folder = GetFolders().Temp();
  fs::create_directories(folder);
  const auto saved = [&](TOverseerFile& AFile) {
    AFile.SaveToFile(folder + "/seed.ovp");
    return ReadText(folder + "/seed.ovp");
  };
  std::vector<TSeed> seeds;
  TOverseerFile file;
  file.LoadFromFile(std::string(TOVREL_TEST_DATA) + "/export/overseer/tiny.ovp");
  seeds.emplace_back("tiny-saved.ovp", saved(file));

  file.LoadFromLines({"object TFarmV5", "  object TPastoralBlockv5", "    BlockType = 1", "    Name = 'Flats'",
                      "    olsenp = 25.0", "    Rain = 1100", "    object TFertV5", "    end", "  end", "end"},
                     "blocks.ovp");
  fixture.Home->GetOverseer().GetRainfall().SetValue(1300);
  fixture.Home->GetOverseer().GetRainfall().SetExists(true);
  file.UpdateFromTovrel(fixture.Plan);
  const std::string blocks = saved(file);
  seeds.emplace_back("template-blocks.ovp", blocks);

  file.LoadFromLines({"object TFarmV5", "  Region = 3", "end"}, "default.ovp");
  fixture.AddBought("Bran X", fcBought, 1000, 90, 202510, 2);
  file.UpdateFromTovrel(fixture.Plan);
  seeds.emplace_back("default-blocks-supplements.ovp", saved(file));
  std::string outOfList = seeds.back().second;
  const std::pair<std::string, std::string> kOutside[] = {{"  Region = 3\r\n", "  Region = 40\r\n"},
                                                          {"  OADmilk = 1\r\n", "  OADmilk = 9\r\n"},
                                                          {"SuppCat = 4\r\n", "SuppCat = 12\r\n"},
                                                          {"SuppType = 1\r\n", "SuppType = 77\r\n"},
                                                          {"AnimalType = 2\r\n", "AnimalType = -3\r\n"}};
  for (const auto& [from, to] : kOutside) {
    for (size_t at = outOfList.find(from); at != std::string::npos; at = outOfList.find(from, at + to.size()))
      outOfList.replace(at, from.size(), to);
  }
  seeds.emplace_back("out-of-list-numbers.ovp", outOfList);

  std::string utf16 = "\xFF\xFE";
  for (char c : blocks) {
    utf16 += c;
    utf16 += '\0';
  }
  seeds.emplace_back("utf16.ovp", utf16);
  seeds.emplace_back("o5custdb.dat", "[Supplements]\r\nSuppName = 'Palm Mix'\r\nDM = 90\r\nSuppName = Bran 'X'\r\n");
  return seeds;
}

}  // namespace

TEST(OverseerSeeds, TheCorpusHoldsWhatTheProgramWrites) {
  for (const auto& [name, bytes] : OverseerSeeds()) {
    SCOPED_TRACE(name);
    EXPECT_LT(bytes.size(), 64u * 1024);
    EXPECT_EQ(ReadText(FuzzCorpusFolder("overseer_file") / name), bytes) << "write the seeds again (see above)";
  }
}

TEST(OverseerSeeds, DISABLED_Write) {
  fs::create_directories(FuzzCorpusFolder("overseer_file"));
  for (const auto& [name, bytes] : OverseerSeeds()) WriteText(FuzzCorpusFolder("overseer_file") / name, bytes);
}
