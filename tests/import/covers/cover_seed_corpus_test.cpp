// The seed corpora of the cover readers' fuzz targets (fuzz/cover_csv_fuzz.cpp and fuzz/cdax_summary_fuzz.cpp):
// cover CSV files and meter summaries of the cases the readers' tests show. Run the disabled test once to write them
// again:
//   model_tests --gtest_also_run_disabled_tests --gtest_filter='CoverSeedCorpus.DISABLED_Write'
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "import/covers/cdax_record_list.h"
#include "import/covers/cdax_summary.h"
#include "import/covers/csv_importer.h"
#include "support/form_seeds.h"
#include "support/text_files.h"

namespace fs = std::filesystem;

namespace {

// Target is both the corpus folder's name and the choice of reader in RecordsRead. Text must equal
// the file's content exactly.
struct TCoverSeed {
  const char* Target;
  const char* File;
  std::string Text;
  int Records;  // what the reader makes of it
};

// walk.csv yields 5 because its heading, "n/a" and 0 give no cover. dated.csv yields 3 because
// "Cover 2019" reads as a cover, so the heading counts too. In session.txt three of the four
// groups after the heading become records, and version.txt keeps both readings of the same
// paddock.
std::vector<TCoverSeed> CoverSeeds() {
  return {
      {"cover_csv", "walk.csv", "Paddock,Cover\r\nNorth,1850\r\nnorth,\"1,850\"\r\nPdk_7\t\"1 850 kg\"\r\nHill (2),2100.5\r\n"
                                "River 3,-300\r\nGate,n/a\r\nHill,0\r\n", 5},
      {"cover_csv", "dated.csv", "Paddock,Date,Note,Cover 2019\n7 Acre,2026-03-15,wet,2300\nNorth (2),,,1900\n", 3},
      {"cover_csv", "bom.csv", "\xEF\xBB\xBF" "M\xC4\x81nuka,1800\nCaf\xC3\xA9,1700\n", 2},
      {"cdax_summary", "session.txt",
       "SESSION,FARM,PADDOCK,COUNT,HEIGHT,INTERCEPT,SLOPE,DOWNLOADS|1,2,5,7,80,600,200,0|1,0,7,3,60,600,150,1|"
       "1,1,3,4,90,750,186,0,9|1,2,6,2,70,600", 3},
      {"cdax_summary", "version.txt", "MAJOR = 03 | MINOR = 10|1,2,5,7,80,600,200,0|1,2,5,7,95,600,200,2", 2},
      {"cdax_summary", "refused.txt", "MAJOR = 03 | MINOR = 01|1,2,5,7,80,600,200,0", 0},
  };
}

// A target other than "cover_csv" is read as a meter summary. For CSV the first and last columns
// get kinds, so the Date and Note columns of dated.csv stay unused.
int RecordsRead(const TCoverSeed& ASeed, const fs::path& APath) {
  if (std::string(ASeed.Target) == "cover_csv") {
    TCSVImporter importer;
    importer.LoadFile(APath.string());
    importer.LoadFields();
    importer.GetFields().GetField(0).SetTovrelField(ffPaddock);
    importer.GetFields().GetField(importer.GetFields().GetCount() - 1).SetTovrelField(ffCover);
    importer.LoadRecords();
    return importer.GetRecords().GetCount();
  }
  TCDAXRecordList records;
  ReadCDaxSummary(ReadText(APath), records);
  return records.GetCount();
}

}  // namespace

TEST(CoverSeedCorpus, EachSeedIsReadWhole) {
  for (const TCoverSeed& seed : CoverSeeds()) {
    SCOPED_TRACE(seed.File);
    const fs::path path = FuzzCorpusFolder(seed.Target) / seed.File;
    // Ends the test at a missing file, since file_size would throw for it.
    ASSERT_TRUE(fs::exists(path));
    EXPECT_LT(fs::file_size(path), 64u * 1024);
    EXPECT_EQ(ReadText(path), seed.Text);
    EXPECT_EQ(RecordsRead(seed, path), seed.Records);
  }
}

// The DISABLED_ prefix keeps this out of normal runs. It overwrites the files from the table, so
// run it after changing a Text, or the comparison above fails.
TEST(CoverSeedCorpus, DISABLED_Write) {
  for (const TCoverSeed& seed : CoverSeeds()) {
    fs::create_directories(FuzzCorpusFolder(seed.Target));
    WriteText(FuzzCorpusFolder(seed.Target) / seed.File, seed.Text);
  }
}
