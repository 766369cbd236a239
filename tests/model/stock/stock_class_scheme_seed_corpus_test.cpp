// The seed corpus of the stock-class scheme fuzz target: scheme files as the program saves them. Run the disabled
// test once to write them again:
//   model_tests --gtest_also_run_disabled_tests --gtest_filter='StockClassSchemeSeedCorpus.DISABLED_Write'
#include <gtest/gtest.h>

#include <filesystem>

#include "model/stock/stock_class_line.h"
#include "model/stock/stock_class_scheme.h"
#include "model/stock/stock_class_scheme_list.h"
#include "support/form_seeds.h"

namespace {

const char* const kTarget = "stock_class_scheme";

// "default-copy": the default scheme's lines under another name. "two-lines": ewes and stags only, with months of
// their own.
void BuildSeed(const std::string& AFile, TStockClassScheme& AScheme, const TStockClassSchemeList& AList) {
  if (AFile == "default-copy") {
    AScheme.Assign(*AList.Classic());
    AScheme.SetName("Copy");
    return;
  }
  TStockClassLine& ewes = *AScheme.GetLine(0);
  ewes.Add1("Ewe Lamb", 7);
  ewes.Add1("Two-tooth", 3);
  ewes.Add1("Mixed-age Ewe", 3);
  TStockClassLine& stags = *AScheme.GetLine(9);
  stags.Add1("Stag Fawn", 7);
  stags.Add1("Spiker", 11);
}

const char* const kSchemeSeeds[] = {"default-copy", "two-lines"};

}  // namespace

TEST(StockClassSchemeSeedCorpus, HoldsTheSchemesTheProgramWrites) {
  const TStockClassSchemeList list;
  for (const char* seed : kSchemeSeeds) {
    SCOPED_TRACE(seed);
    const std::filesystem::path path = FuzzCorpusFolder(kTarget) / seed;
    ASSERT_TRUE(std::filesystem::exists(path));
    EXPECT_LT(std::filesystem::file_size(path), 4096u);
    TStockClassScheme want;
    BuildSeed(seed, want, list);
    TStockClassScheme read;
    read.LoadFromFile(path.string());
    for (int i = 0; i < want.Count(); ++i) {
      ASSERT_EQ(read.GetLine(i)->Count(), want.GetLine(i)->Count()) << i;
      for (int r = 0; r < want.GetLine(i)->Count(); ++r)
        EXPECT_EQ(read.GetLine(i)->GetRule(r)->GetAsString(), want.GetLine(i)->GetRule(r)->GetAsString());
    }
  }
}

TEST(StockClassSchemeSeedCorpus, DISABLED_Write) {
  const TStockClassSchemeList list;
  std::filesystem::create_directories(FuzzCorpusFolder(kTarget));
  for (const char* seed : kSchemeSeeds) {
    TStockClassScheme scheme;
    BuildSeed(seed, scheme, list);
    const std::filesystem::path path = FuzzCorpusFolder(kTarget) / seed;
    std::filesystem::remove(path);
    scheme.SaveToFile(path.string());
  }
}
