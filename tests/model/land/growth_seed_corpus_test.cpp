// The seed corpora of the growth library's fuzz targets (fuzz/pgr_lib_fuzz.cpp, fuzz/growth_csv_fuzz.cpp and
// fuzz/pasture_history_fuzz.cpp): "pgr.lib" files, CSV growth files and history replies made from the built-in
// tables. Run the disabled test once to write them again:
//   model_tests --gtest_also_run_disabled_tests --gtest_filter='GrowthSeedCorpus.DISABLED_Write'
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/comma_text.h"
#include "common/number_format.h"
#include "model/land/pasture_library.h"
#include "model/land/pasture_site.h"
#include "model/land/pg_region.h"
#include "model/land/pg_region_list.h"
#include "support/form_seeds.h"
#include "support/text_files.h"

namespace fs = std::filesystem;

namespace {

struct TGrowthSeed {
  const char* Target;
  const char* File;
  std::string Text;
  int Sites;  // what the reader makes of it
};

// A region list's sites as "pgr.lib" lines of ACountry: names with blanks quoted, whole-month values.
std::string LibLines(const TPGRegionList& AList, int ACountry) {
  std::string text;
  for (int r = 0; r < AList.GetCount(); ++r) {
    const TPGRegion& region = *AList.GetRegion(r);
    for (int s = 0; s < region.GetCount(); ++s) {
      const TPastureSite& site = *region.GetSite(s);
      std::vector<std::string> fields = {std::to_string(ACountry), region.GetName(), site.GetName(), site.GetNote()};
      for (int m = 1; m <= 12; ++m) fields.push_back(FormatPattern(site.GetByMonth(m, 0), "0"));
      text += JoinCommaText(fields) + "\r\n";
    }
  }
  return text;
}

// The dairy sites with values as CSV lines, the site's note split over two fields.
std::string CSVLines(const TPGRegionList& AList) {
  std::string text;
  for (const TPastureSite* site : AList.AllSites()) {
    if (!site->GetHasValue(1, 0)) continue;
    std::string line = "NZ,\"";
    line += site->GetRegion()->GetName();
    line += "\",";
    line += site->GetName();
    line += ",\"";
    line += site->GetNote();
    line += "\",N";
    for (int m = 1; m <= 12; ++m) {
      line += ',';
      line += FormatGeneral(site->GetByMonth(m, 0) + 0.25);
    }
    text += line;
    text += '\n';
  }
  return text;
}

// A history reply of two seasons from a site's whole months, a nil element and a record without a code.
std::string HistoryReply(const TPastureSite& ASite) {
  std::string text =
      "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<ArrayOfKpiPeriodValue "
      "xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\">\r\n";
  for (int year = 2015; year <= 2016; ++year)
    for (int m = 1; m <= 12; ++m) {
      const int code = (m >= 7 ? year : year + 1) * 1000 + m * 10 + 1;
      text += "  <KpiPeriodValue><PeriodCode>" + std::to_string(code) + "</PeriodCode><Value>" +
              FormatGeneral(ASite.GetByMonth(m, 0) + year - 2015) + "</Value><Note i:nil=\"true\" /></KpiPeriodValue>\r\n";
    }
  text += "  <KpiPeriodValue><Value>5</Value></KpiPeriodValue>\r\n</ArrayOfKpiPeriodValue>\r\n";
  return text;
}

std::vector<TGrowthSeed> GrowthSeeds() {
  TPGRegionList nz(nullptr);
  nz.FillSheepBeef(false);
  TPGRegionList uk(nullptr);
  uk.FillSheepBeef(true);
  TPGRegionList dairy(nullptr);
  dairy.FillDairy();
  const std::string nzLines = LibLines(nz, 0);
  // The United Kingdom's sites, then three of New Zealand and a line one field short.
  size_t end = 0;
  for (int i = 0; i < 3; ++i) end = nzLines.find('\n', end) + 1;
  const std::string mixed = LibLines(uk, 2) + nzLines.substr(0, end) + "0,Waikato,Short,,1,2,3,4,5,6,7,8,9,10,11\r\n";
  return {
      {"pgr_lib", "new_zealand.lib", nzLines, 27},
      {"pgr_lib", "two_countries.lib", mixed, 3},
      {"growth_csv", "dairy.csv", CSVLines(dairy), 3},
      {"pasture_history", "two_seasons.xml", HistoryReply(*nz.GetRegion(0)->GetSite(0)), 4},
  };
}

int SitesRead(const TGrowthSeed& ASeed, const fs::path& APath) {
  const std::string target = ASeed.Target;
  if (target == "pgr_lib") {
    TPGRegionList list(nullptr);
    list.FillFromFile(APath.string(), 2);
    if (list.GetAny()) return static_cast<int>(list.AllSites().size());
    list.FillFromFile(APath.string(), 0);
    return static_cast<int>(list.AllSites().size());
  }
  if (target == "growth_csv") {
    TPastureLibrary library;
    library.LoadFromCSVFile(APath.string());
    return static_cast<int>(library.GetRegions().AllSites().size());
  }
  TPGRegionList list(nullptr);
  TPGRegion& region = *list.Add("Farm");
  TPastureLibrary::ParseHistory(ReadText(APath), region);
  region.AddMean();
  region.AddSpread();
  return region.GetCount();
}

}  // namespace

TEST(GrowthSeedCorpus, EachSeedIsReadWhole) {
  for (const TGrowthSeed& seed : GrowthSeeds()) {
    SCOPED_TRACE(seed.File);
    const fs::path path = FuzzCorpusFolder(seed.Target) / seed.File;
    ASSERT_TRUE(fs::exists(path));
    EXPECT_LT(fs::file_size(path), 8u * 1024);
    EXPECT_EQ(SitesRead(seed, path), seed.Sites);
  }
}

TEST(GrowthSeedCorpus, DISABLED_Write) {
  for (const TGrowthSeed& seed : GrowthSeeds()) {
    fs::create_directories(FuzzCorpusFolder(seed.Target));
    WriteText(FuzzCorpusFolder(seed.Target) / seed.File, seed.Text);
  }
}
