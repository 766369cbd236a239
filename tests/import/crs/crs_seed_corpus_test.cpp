// The seed corpus of the Cashmanager RURAL reader's fuzz target (fuzz/crs_csv_fuzz.cpp): the export files of the
// import's tests. Run the disabled test once to write them again:
//   model_tests --gtest_also_run_disabled_tests --gtest_filter='CRSSeedCorpus.DISABLED_Write'
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/persist/read_error.h"
#include "support/crs_import_fixture.h"
#include "support/form_seeds.h"

namespace fs = std::filesystem;

namespace {

struct TCRSSeed {
  // The file name is both the key into the corpus folder and the trace label when a seed fails.
  const char* File;
  // A std::string and not a C string, because the UTF-16 seed holds zero bytes that would cut a C
  // string short.
  std::string Bytes;
  int Records;  // what the reader keeps; -1 when the read fails
};

// Puts AEnd after the heading and after each line, the last included, so an empty list gives a
// file of the heading alone.
std::string CRSFileText(const std::vector<std::string>& ALines, const char* AEnd = "\r\n") {
  std::string text = std::string(crs_farm::kHeading) + AEnd;
  for (const std::string& line : ALines) text += line + AEnd;
  return text;
}

std::vector<TCRSSeed> CRSSeeds() {
  // Four lines follow the heading but three records are expected: the x,y,z line is not kept. The
  // lone E9 byte after the second line is not valid UTF-8.
  const std::string three = CRSFileText({crs_farm::kLine1, std::string(crs_farm::kLine2) + " \xE9", crs_farm::kLine3,
                                         "x,y,z,1,2,3,4"});
  std::string utf16 = "\xFF\xFE";
  // Appending a zero byte makes little-endian UTF-16 of ASCII characters alone, 'A' becoming 41
  // 00.
  for (const char c : CRSFileText({crs_farm::kLine1, crs_farm::kLine3}, "\n")) utf16 += std::string{c, '\0'};
  // A day-first date in the fourth column fails the whole read, while the weight "abc" still
  // leaves its record.
  return {
      {"three.csv", three, 3},
      {"bad_date.csv", CRSFileText({crs_farm::kLine1, ",,T4,15/11/2025,SALE,SH,MA,1,1,1,SHEEP"}), -1},
      {"heading.csv", CRSFileText({}), 0},
      {"two_digit_years.csv", CRSFileText({"1/6/75,1/6,T1,2025-09-15,SALE,SH,MA,1,1,1"}), 1},
      {"utf8_bom.csv", "\xEF\xBB\xBF" + CRSFileText({crs_farm::kLine1, crs_farm::kLine3}, "\r"), 2},
      {"utf16le.csv", utf16, 2},
      {"works.csv",
       CRSFileText({",,S1,2025-09-20,SALE,SH,MA,1500.50,10,20,SHEEP,AF1,AFFCO Wairoa",
                    ",,P1,2025-10-02,PURCHASE,SH,HGT,-1500,6,1,SHEEP", ",,X1,2025-10-03,TRANSFER,SH,HGT,1,1,1,SHEEP",
                    ",,O1,2026-08-01,SALE,SH,MA,1,1,1,SHEEP"}),
       4},
      {"bad_weight.csv", CRSFileText({",,B1,2025-09-20,SALE,SH,MA,100,2,abc,SHEEP"}), 1},
      {"quoted.csv", CRSFileText({"\"1/07/2025\",\"31/12/2025\",\"Q1\",\"2025-09-15\",SALE,SH,\"M A\",\"1,5\",2,3"}), 1},
  };
}

}  // namespace

using CRSSeedCorpus = CRSFixture;

// Reads the files on disk, not Bytes, so a changed seed takes effect here once DISABLED_Write has
// run.
TEST_F(CRSSeedCorpus, EachSeedIsRead) {
  for (const TCRSSeed& seed : CRSSeeds()) {
    SCOPED_TRACE(seed.File);
    const fs::path path = FuzzCorpusFolder("crs_csv") / seed.File;
    ASSERT_TRUE(fs::exists(path));
    EXPECT_LT(fs::file_size(path), 64u * 1024);
    // A new import for each seed keeps the counts from adding up.
    TCRSImport import;
    import.Farm = &Farm;
    if (seed.Records < 0) {
      EXPECT_THROW(import.Records.LoadFromFile(path.string()), TConvertError);
    } else {
      import.Records.LoadFromFile(path.string());
      EXPECT_EQ(import.Records.Count(), seed.Records);
    }
  }
}

TEST(CRSSeedCorpusWrite, DISABLED_Write) {
  for (const TCRSSeed& seed : CRSSeeds()) {
    fs::create_directories(FuzzCorpusFolder("crs_csv"));
    WriteText(FuzzCorpusFolder("crs_csv") / seed.File, seed.Bytes);
  }
}
