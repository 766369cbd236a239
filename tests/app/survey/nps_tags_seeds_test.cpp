// The seed corpus of the nps_tags fuzz target: tags replies of the feedback service, written with a JSON library as
// the service writes them. Run the disabled test once to write them again:
//   app_tests --gtest_also_run_disabled_tests --gtest_filter='NPSTagsSeeds.DISABLED_Write'
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/survey/nps_data.h"
#include "support/form_seeds.h"

namespace fs = std::filesystem;

namespace {

// Ties a seed file to the exact text it must hold and to the outcome of reading it, so the writer
// and the check work from the same list.
struct TTagsSeed {
  const char* File;
  std::string Reply;
  int Positive;  // tags of each list once read, the custom tag included; -1: the reply is refused
  int Negative;
};

// The JSON library keeps object members sorted by name, so the same tag is always written as the
// same text. The comparison of whole files below depends on that.
nlohmann::json SeedTag(bool APositive, int AID, const std::string& ACaption) {
  return {{"IsPositive", APositive}, {"TagID", AID}, {"Tag", ACaption}};
}

// The single source of the corpus. Append new seeds at the end: the test of the escaped texts
// takes its reply by position, index 2.
std::vector<TTagsSeed> TagsSeeds() {
  nlohmann::json usual = nlohmann::json::array();
  usual.push_back(SeedTag(true, 3, "Feed budgets"));
  usual.push_back(SeedTag(true, 17, "Reports and plots"));
  for (int i = 0; i < 5; ++i)
    usual.push_back(SeedTag(false, 20 + i, std::vector<std::string>{"Speed", "Price", "Support", "Training",
                                                                      "Ease of use"}[static_cast<size_t>(i)]));
  nlohmann::json escaped = nlohmann::json::array();
  escaped.push_back(SeedTag(true, 1, "\"Quoted\" \\ back/slash"));
  // The lowest 32-bit integer is written as a subtraction because 2147483648 does not fit an int
  // literal. With the highest one in the next tag, both ends of the ID range are covered.
  escaped.push_back(SeedTag(false, -2147483647 - 1, "Tab\there,\r\nnew line \x01"));
  escaped.push_back(SeedTag(false, 2147483647, "Māori kupu – ūkaipō"));
  // A tag without its caption, which makes the whole reply refused.
  nlohmann::json missing = nlohmann::json::array();
  missing.push_back({{"IsPositive", true}, {"TagID", 5}});
  // The counts include the custom tag: two positive and five negative tags read as 3 and 6, and an
  // empty array as 1 and 1.
  return {
      {"two_positive_five_negative.json", usual.dump(), 3, 6},
      {"empty_array.json", nlohmann::json::array().dump(), 1, 1},
      {"escaped_texts.json", escaped.dump(), 2, 3},
      {"pretty_printed.json", usual.dump(2), 3, 6},
      {"member_missing.json", missing.dump(), -1, -1},
  };
}

TEST(NPSTagsSeeds, EachSeedReadsAsTheSurveyReadsAReply) {
  for (const TTagsSeed& seed : TagsSeeds()) {
    SCOPED_TRACE(seed.File);
    const std::vector<uint8_t> bytes = ReadSeedFile(FuzzCorpusFolder("nps_tags") / seed.File);
    // Without bytes the comparisons below would say nothing useful, so a missing file ends the
    // test here with advice.
    ASSERT_FALSE(bytes.empty()) << "the seed is missing: run the disabled writer";
    const std::string reply(bytes.begin(), bytes.end());
    EXPECT_EQ(reply, seed.Reply) << "the seed is out of date: run the disabled writer";
    TNPSData survey("7.1.0.12");
    EXPECT_EQ(survey.ParseTags(reply), seed.Positive >= 0);
    // A refused reply leaves both lists without even the custom tag, so -1 stands for a count of
    // 0.
    EXPECT_EQ(survey.Positive().Count(), seed.Positive < 0 ? 0 : seed.Positive);
    EXPECT_EQ(survey.Negative().Count(), seed.Negative < 0 ? 0 : seed.Negative);
  }
}

TEST(NPSTagsSeeds, EscapedTextsReadBackAsWritten) {
  TNPSData survey("7.1.0.12");
  ASSERT_TRUE(survey.ParseTags(TagsSeeds()[2].Reply));
  EXPECT_EQ(survey.Positive().GetTag(0).Caption, "\"Quoted\" \\ back/slash");
  EXPECT_EQ(survey.Negative().GetTag(0).ID, -2147483647 - 1);
  EXPECT_EQ(survey.Negative().GetTag(0).Caption, "Tab\there,\r\nnew line \x01");
  EXPECT_EQ(survey.Negative().GetTag(1).Caption, "Māori kupu – ūkaipō");
}

// The DISABLED_ prefix keeps this out of normal runs, because it overwrites the files the first
// test compares against.
TEST(NPSTagsSeeds, DISABLED_Write) {
  const fs::path folder = FuzzCorpusFolder("nps_tags");
  fs::create_directories(folder);
  for (const TTagsSeed& seed : TagsSeeds()) {
    // Binary mode keeps line ends as they are on every platform, and truncation removes the rest
    // of a longer old file; either would break the comparison of bytes.
    std::ofstream out(folder / seed.File, std::ios::binary | std::ios::trunc);
    out << seed.Reply;
  }
}

}  // namespace
