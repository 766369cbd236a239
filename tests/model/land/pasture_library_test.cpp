/*
 * Exercises the pasture library from three sides: growth tables built into region lists, growth
 * read from library and CSV files, and histories fetched from a cloud service. Plain tests drive a
 * region list or a library directly, while the fixture tests put fakes behind the library and read
 * back what those recorded. Data runs from a table, file or reply into regions, then sites, then
 * month values, and the helpers flatten these into names and numbers that compare in one step. A
 * fill has to come before regions or sites are looked up, and the loaded flag decides whether a
 * later fill does its work again.
 */
#include "model/land/pasture_library.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/draw/color_utils.h"
#include "common/persist/read_error.h"
#include "common/series/daily_single.h"
#include "model/land/pasture_site.h"
#include "model/land/pg_region.h"
#include "model/land/pg_region_list.h"
#include "support/fake_busy_cursor.h"
#include "support/fake_cloud_status.h"
#include "support/fake_pasture_cloud.h"
#include "support/fake_progress_display.h"
#include "support/text_files.h"

namespace fs = std::filesystem;

namespace {

// Absolute tolerance for single values. The whole-number tables are compared exactly instead,
// which is sound because small integers have an exact float form.
constexpr float kLibraryTiny = 1e-4f;

// TOVREL_TEST_DATA has to be defined by the build as a path to the test data; without it this does
// not compile.
const fs::path kData = fs::path(TOVREL_TEST_DATA) / "model" / "land";

std::vector<std::string> RegionNames(const TPGRegionList& AList) {
  std::vector<std::string> names;
  for (int i = 0; i < AList.GetCount(); ++i) names.push_back(AList.GetRegion(i)->GetName());
  return names;
}

std::vector<std::string> SiteNames(const TPGRegion& ARegion) {
  std::vector<std::string> names;
  for (int i = 0; i < ARegion.GetCount(); ++i) names.push_back(ARegion.GetSite(i)->GetName());
  return names;
}

// Takes the first match in AllSites order, so a name used in two regions yields only the earlier
// site. An unknown name gives null, and several callers dereference the result at once, so a
// renamed site crashes those tests rather than failing them neatly.
TPastureSite* FindSite(const TPGRegionList& AList, const std::string& AName) {
  for (TPastureSite* site : AList.AllSites())
    if (site->GetName() == AName) return site;
  return nullptr;
}

// Twelve whole-month values, January to December.
std::vector<float> Months(const TPastureSite& ASite) {
  std::vector<float> values;
  // Months count from 1. Day 0 reads the figure for the month as a whole, whereas the history
  // tests pass 1, 2 or 3 to read one period inside a month.
  for (int m = 1; m <= 12; ++m) values.push_back(ASite.GetByMonth(m, 0));
  return values;
}

// Connects a library to fakes for one test at a time. The cloud is handed to the library itself,
// but the status goes through a free function and so outlives the fixture unless it is reset.
class PastureLibraryTest : public ::testing::Test {
protected:
  PastureLibraryTest() {
    SetCloudStatus(&FStatus);
    FLibrary.SetCloud(&FCloud);
  }
  // The destructor body runs before the members are destroyed, so the installed pointer is
  // withdrawn while FStatus still exists. Without this, later tests could reach a dead object.
  ~PastureLibraryTest() override { SetCloudStatus(nullptr); }

  TFakeCloudStatus FStatus;
  TFakePastureCloud FCloud;
  TFakeProgressDisplay FProgress;
  TFakeBusyCursor FCursor;
  // Declared last and therefore destroyed first, which keeps the cloud it points to alive for the
  // library's whole life.
  TPastureLibrary FLibrary;
};

TEST(PGRegionListTables, SheepAndBeefOfNewZealand) {
  TPGRegionList list(nullptr);
  list.FillSheepBeef(false);
  EXPECT_EQ(RegionNames(list), (std::vector<std::string>{"Northern NI", "Southern NI", "South Island"}));
  EXPECT_EQ(list.GetRegion(0)->GetCount(), 8);
  EXPECT_EQ(list.GetRegion(1)->GetCount(), 9);
  EXPECT_EQ(list.GetRegion(2)->GetCount(), 10);
  const TPastureSite* fertile = list.GetRegion(0)->GetSite(0);
  EXPECT_EQ(fertile->GetName(), "Northland (fertile)");
  EXPECT_EQ(Months(*fertile), (std::vector<float>{38, 32, 28, 23, 19, 19, 13, 20, 34, 40, 42, 48}));
  EXPECT_EQ(Months(*FindSite(list, "Southland (northern)")),
            (std::vector<float>{33, 27, 23, 16, 9, 5, 4, 6, 22, 47, 57, 41}));
  for (const TPastureSite* site : list.AllSites()) EXPECT_EQ(site->GetTimeStep(), stMonthly) << site->GetName();
}

TEST(PGRegionListTables, SheepAndBeefOfTheUK) {
  TPGRegionList list(nullptr);
  // The New Zealand fill comes first on purpose: the UK fill must replace those three regions, and
  // a fill that appended would leave four names here.
  list.FillSheepBeef(false);
  list.FillSheepBeef(true);
  ASSERT_EQ(RegionNames(list), std::vector<std::string>{"UK"});
  EXPECT_EQ(SiteNames(*list.GetRegion(0)), (std::vector<std::string>{"Average", "Minimum", "Maximum"}));
  EXPECT_EQ(Months(*list.GetRegion(0)->GetSite(2)),
            (std::vector<float>{10, 10, 20, 40, 60, 50, 40, 50, 40, 30, 20, 10}));
  EXPECT_EQ(list.GetRegion(0)->GetSite(0)->GetTimeStep(), stMonthly);
}

TEST(PGRegionListTables, DairySitesWithTheirNotes) {
  TPGRegionList list(nullptr);
  list.FillDairy();
  EXPECT_EQ(RegionNames(list), (std::vector<std::string>{"Northland", "Bay of Plenty", "Waikato",
                                                         "Lower North Island", "South Island"}));
  EXPECT_EQ(list.AllSites().size(), 64u);
  EXPECT_EQ(SiteNames(*list.GetRegion(3)), (std::vector<std::string>{"Carterton", "Dannevirke", "Eketahuna",
                                                                     "Foxton", "Oaonui", "Rongotea"}));
  const struct {
    const char* site;
    const char* note;
    std::vector<float> values;  // empty: no published values
  } kCases[] = {
      {"Ararua", "Ryegrass (+130 kg N)", {40, 33, 27, 30, 37, 34, 29, 29, 39, 47, 40, 38}},
      {"Reporoa", "Pumice soil (+100 kg N)", {40, 30, 25, 20, 15, 10, 10, 20, 35, 50, 60, 50}},
      {"Lincoln (Light sandy loam)", "Irrigated new grass (+200kg N)", {66, 32, 40, 27, 23, 10, 15, 30, 42, 94, 117, 80}},
      {"Lincoln (heavy clay)", "Irrigated new grass (+200kg N)", {}},
      {"Te Hana (Irrigated)", "Irrigated", {}},
      {"Tirohanga", "Pumice soil (+ 102 kg N)", {}},
      {"Woodlands", "Dry stock on new grass", {}},
      {"Pokeno", "", {}},
  };
  // Each case pins a note, and its twelve values where there are some. Ararua must give 40 for
  // January through 38 for December, while Pokeno has neither a note nor values.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.site);
    const TPastureSite* site = FindSite(list, c.site);
    // Stops the test on an unknown name, since the lines below dereference the pointer.
    ASSERT_NE(site, nullptr);
    EXPECT_EQ(site->GetNote(), c.note);
    EXPECT_EQ(site->GetTimeStep(), stMonthly);
    // Only January is probed for a site without values; the other eleven months are not looked at.
    if (c.values.empty())
      EXPECT_FALSE(site->GetHasValue(1, 0));
    else
      EXPECT_EQ(Months(*site), c.values);
  }
}

TEST(PGRegionListFile, LinesOfTheCountryWithSixteenFields) {
  TPGRegionList list(nullptr);
  // The second argument picks the country whose lines are kept: 0 gives the two regions below, and
  // 2 gives Devon alone from the same file.
  list.FillFromFile((kData / "pgr.lib").string(), 0);
  EXPECT_EQ(RegionNames(list), (std::vector<std::string>{"Bay of Plenty", "Canterbury"}));
  const TPastureSite* flats = list.GetRegion(0)->GetSite(0);
  EXPECT_EQ(flats->GetName(), "Te Puke flats");
  EXPECT_EQ(flats->GetCaption(), "Te Puke flats");
  EXPECT_EQ(flats->GetNote(), "new grass");
  EXPECT_EQ(Months(*flats), (std::vector<float>{10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 32}));
  // Sites from a library file are daily, unlike those of the built-in tables, which are monthly.
  EXPECT_EQ(flats->GetTimeStep(), stDaily);
  EXPECT_EQ(flats->GetStatus(), ssNormal);
  const TPastureSite* lincoln = list.GetRegion(1)->GetSite(0);
  EXPECT_EQ(lincoln->GetName(), "Lincoln");
  EXPECT_EQ(lincoln->GetNote(), "irrigated");
  EXPECT_NEAR(lincoln->GetByMonth(12, 0), 16, kLibraryTiny);

  // Refilling the same list drops the earlier regions, so the flats and lincoln pointers must not
  // be used from here on.
  list.FillFromFile((kData / "pgr.lib").string(), 2);
  EXPECT_EQ(RegionNames(list), std::vector<std::string>{"Devon"});
}

TEST(PGRegionListFile, ANonIntegerMonthNamesTheLineAndKeepsWhatWasRead) {
  TPGRegionList list(nullptr);
  const std::string file = (kData / "bad_lib" / "pgr.lib").string();
  try {
    list.FillFromFile(file, 0);
    // FAIL returns from the test, so the checks after the catch run only when the error was really
    // thrown.
    FAIL() << "no error";
  } catch (const TConvertError& e) {
    EXPECT_EQ(e.what(), "Unable to read \"" + file + "\": Line 2: the month value \"3.5\" is not a whole number.");
  }
  // Sites added before the throw stay in the list; the loaded flag, not an empty list, is what
  // tells a caller that the fill did not finish.
  EXPECT_EQ(SiteNames(*list.GetRegion(0)), (std::vector<std::string>{"Hamilton", "Ruakura"}));
  EXPECT_FALSE(list.GetLoaded());
}

TEST(PGRegionListFile, AMissingFileIsAReadError) {
  TPGRegionList list(nullptr);
  EXPECT_THROW(list.FillFromFile((kData / "no such.lib").string(), 0), TReadError);
}

TEST_F(PastureLibraryTest, WithoutALibraryFileTheBuiltInTableOfTheCountry) {
  const struct {
    int country;
    std::vector<std::string> regions;
  } kCases[] = {{2, {"UK"}},
                {0, {"Northern NI", "Southern NI", "South Island"}},
                {1, {"Northern NI", "Southern NI", "South Island"}}};
  // Starting with 2 makes every step a real change of country. Countries 0 and 1 share one table,
  // so the last two cases expect equal names.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.country);
    FLibrary.SetCountry(c.country);
    FLibrary.FillRegions();
    EXPECT_EQ(RegionNames(FLibrary.GetRegions()), c.regions);
    EXPECT_TRUE(FLibrary.GetRegions().GetLoaded());
  }
}

TEST_F(PastureLibraryTest, ChangingTheCountryClearsTheRegionsUntilTheNextFill) {
  FLibrary.FillRegions();
  // Setting the country already in force keeps the three filled regions; only the change to 2
  // further down empties the list.
  FLibrary.SetCountry(0);
  EXPECT_EQ(FLibrary.GetRegions().GetCount(), 3);
  FLibrary.SetCountry(2);
  EXPECT_EQ(FLibrary.GetRegions().GetCount(), 0);
  EXPECT_FALSE(FLibrary.GetRegions().GetLoaded());
  FLibrary.SetCountry(0);
  FLibrary.FillRegions();
  EXPECT_EQ(FLibrary.GetRegions().GetCount(), 3);
}

TEST_F(PastureLibraryTest, TheHelpFoldersLibraryFileComesFirst) {
  FCloud.HelpPath = kData.string();
  FLibrary.FillRegions();
  EXPECT_EQ(RegionNames(FLibrary.GetRegions()), (std::vector<std::string>{"Bay of Plenty", "Canterbury"}));
}

TEST_F(PastureLibraryTest, AFaultyLibraryFileLeavesTheRegionsNotLoaded) {
  FCloud.HelpPath = (kData / "bad_lib").string();
  EXPECT_THROW(FLibrary.FillRegions(), TConvertError);
  EXPECT_FALSE(FLibrary.GetRegions().GetLoaded());
  EXPECT_EQ(FLibrary.GetRegions().GetCount(), 1);
  // The failed fill left one region behind but no loaded flag, so this call reads the file again
  // and throws again instead of returning early.
  EXPECT_THROW(FLibrary.FillRegions(), TConvertError);  // tried again
}

TEST_F(PastureLibraryTest, MarkedSitesInOrderWithTheirColours) {
  EXPECT_EQ(FLibrary.GetYAxisRange(), 50);
  FLibrary.FillRegions();
  TPGRegion* history = FLibrary.GetHistory().Add("Farm");
  TPastureSite* season = history->Add("2015-16");
  season->SetByMonth(1, 0, 75);
  TPastureSite* bay = FindSite(FLibrary.GetRegions(), "Bay of Plenty");
  TPastureSite* central = FindSite(FLibrary.GetRegions(), "Central NI");
  // The season is marked before central, yet comes out second: marked sites follow list order,
  // regions ahead of history, not the order of marking. Colours go by that position, so central
  // gets index 0 and the season index 1.
  season->SetMarked(true);
  central->SetMarked(true);
  EXPECT_EQ(FLibrary.GetMarkedCount(), 2);
  EXPECT_EQ(FLibrary.GetMarkedSite(0), central);
  EXPECT_EQ(FLibrary.GetMarkedSite(1), season);
  EXPECT_EQ(central->GetColor(), static_cast<int32_t>(IndexToColor(0)));
  EXPECT_EQ(season->GetColor(), static_cast<int32_t>(IndexToColor(1)));
  // The season's January value of 75 lifts the range from its initial 50 to 80.
  EXPECT_EQ(FLibrary.GetYAxisRange(), 80);

  // Marking bay shifts the others by one: bay takes index 0, central moves from 0 to 1 and the
  // season from 1 to 2, and their colours move with them.
  bay->SetMarked(true);  // earlier in the regions: the list is rebuilt
  EXPECT_EQ(FLibrary.GetMarkedSite(0), bay);
  EXPECT_EQ(central->GetColor(), static_cast<int32_t>(IndexToColor(1)));
  EXPECT_EQ(season->GetColor(), static_cast<int32_t>(IndexToColor(2)));

  FLibrary.UnmarkAll();
  EXPECT_FALSE(FLibrary.GetAnyMarked());
}

TEST_F(PastureLibraryTest, ClearingARegionListDropsItsMarkedSites) {
  FLibrary.FillRegions();
  FindSite(FLibrary.GetRegions(), "Central NI")->SetMarked(true);
  EXPECT_EQ(FLibrary.GetMarkedCount(), 1);
  // Changing the country clears the regions, and the marked list has to let go of their sites in
  // the same step or it would keep pointing at removed ones.
  FLibrary.SetCountry(2);
  EXPECT_EQ(FLibrary.GetMarkedCount(), 0);
}

TEST_F(PastureLibraryTest, SelectionFollowsTheListRegionAndSite) {
  EXPECT_EQ(FLibrary.GetSelSite(), nullptr);
  FLibrary.FillRegions();
  EXPECT_EQ(&FLibrary.GetSelList(), &FLibrary.GetRegions());
  // No Select call has been made yet: once filled, the first site of the first region counts as
  // selected.
  EXPECT_EQ(FLibrary.GetSelSite()->GetName(), "Northland (fertile)");
  TPGRegion* farm = FLibrary.GetHistory().Add("Farm");
  TPastureSite* season = farm->Add("2015-16");
  farm->Select();
  season->Select();
  EXPECT_EQ(&FLibrary.GetSelList(), &FLibrary.GetHistory());
  EXPECT_EQ(FLibrary.GetSelSite(), season);
  // Selecting the list alone is enough to leave the history, and the selection then falls on
  // region 0.
  FLibrary.GetRegions().Select();
  EXPECT_EQ(FLibrary.GetSelRegion(), FLibrary.GetRegions().GetRegion(0));
}

TEST_F(PastureLibraryTest, HistoryRequestAndReply) {
  FCloud.Farms = {{7, "Home"}, {9, "Hill"}};
  // Only farm 7 gets a reply. Farm 9 has none, so its fetch fails, which accounts for the single
  // "No history" message and the empty Hill region below.
  FCloud.Replies[7] = ReadText(kData / "history.xml");
  FLibrary.FillHistory();

  EXPECT_EQ(FProgress.Shown, std::vector<std::string>{"Loading Pasture Histories..."});
  EXPECT_EQ(FProgress.Closes, 1);
  EXPECT_EQ(FCloud.Paths,
            (std::vector<std::string>{"kpis/periodcodes/7/PASTUREPOTGROWTH", "kpis/periodcodes/9/PASTUREPOTGROWTH"}));
  EXPECT_EQ(FCloud.Headers, (std::map<std::string, std::string>{{"Accept", "text/xml"}, {"Content-Type", "text/xml"}}));
  EXPECT_TRUE(FCloud.FollowRedirects);
  EXPECT_EQ(FCloud.Authentications, 2);
  EXPECT_EQ(FCursor.Begun, 2);
  // Two begins and a depth of 0 mean that the failed fetch ended its busy cursor as well.
  EXPECT_EQ(FCursor.Depth, 0);
  EXPECT_EQ(FCloud.Shown, std::vector<std::string>{"No history"});

  const TPGRegionList& history = FLibrary.GetHistory();
  EXPECT_TRUE(history.GetLoaded());
  ASSERT_EQ(RegionNames(history), (std::vector<std::string>{"Home", "Hill"}));
  // One season: a mean and a range need two sites.
  const TPGRegion& home = *history.GetRegion(0);
  ASSERT_EQ(SiteNames(home), std::vector<std::string>{"2015-16"});
  const TPastureSite& season = *home.GetSite(0);
  EXPECT_EQ(season.GetCaption(), "Home 2015-16");
  EXPECT_NEAR(season.GetByMonth(7, 1), 12.5, kLibraryTiny);
  EXPECT_NEAR(season.GetByMonth(6, 1), 20, kLibraryTiny);
  // The nil value repeats the previous one; the record without a code repeats the previous code.
  EXPECT_NEAR(season.GetByMonth(6, 2), 33, kLibraryTiny);
  EXPECT_FALSE(season.GetHasValue(6, 3));
  EXPECT_EQ(season.GetTimeStep(), stMonthly);
  EXPECT_EQ(history.GetRegion(1)->GetCount(), 0);  // its fetch failed

  FLibrary.FillHistory();  // loaded: nothing is fetched again
  EXPECT_EQ(FCloud.Listings, 1);
}

TEST_F(PastureLibraryTest, EveryHistoryRegionGetsItsMeanAndRange) {
  FCloud.Farms = {{7, "Home"}};
  // A code reads as year, month, period: 2015071 is July 2015, period 1, and falls in season
  // 2015-16, while 2016071 falls in 2016-17. Two seasons give a mean of (10 + 30) / 2 = 20 and a
  // range whose upper end is 30.
  FCloud.Replies[7] =
      "<r><v><PeriodCode>2015071</PeriodCode><Value>10</Value></v><v><PeriodCode>2016071</PeriodCode>"
      "<Value>30</Value></v></r>";
  FLibrary.FillHistory();
  const TPGRegion& home = *FLibrary.GetHistory().GetRegion(0);
  ASSERT_EQ(SiteNames(home), (std::vector<std::string>{"2015-16", "2016-17", "Mean", "Range"}));
  EXPECT_NEAR(home.GetSite(2)->GetByMonth(7, 1), 20, kLibraryTiny);
  EXPECT_NEAR(home.GetSite(3)->GetRangeMax().GetDailyByMonth(7, 1), 30, kLibraryTiny);
  EXPECT_EQ(home.GetSite(3)->GetTimeStep(), stMonthly);
}

TEST_F(PastureLibraryTest, OfflineFetchesNothingAndShowsNothing) {
  FStatus.SetOffline(true);
  std::string reply = "old";
  EXPECT_FALSE(FLibrary.FetchHistory(7, reply));
  EXPECT_TRUE(FCloud.Paths.empty());
  EXPECT_TRUE(FCloud.Shown.empty());
  // The offline test comes before the busy cursor is begun, so there is nothing to undo on this
  // path.
  EXPECT_EQ(FCursor.Begun, 0);
  SetCloudStatus(nullptr);  // no connection installed counts as offline
  EXPECT_FALSE(FLibrary.FetchHistory(7, reply));
  EXPECT_TRUE(FCloud.Paths.empty());
}

TEST_F(PastureLibraryTest, AnErrorRaisedByTheFetchIsShownAndCaught) {
  FCloud.Farms = {{7, "Home"}};
  FCloud.Throws[7] = "The server went away.";
  FLibrary.FillHistory();
  EXPECT_EQ(FCloud.Shown, std::vector<std::string>{"The server went away."});
  // The cursor must be released on the exception path too. The Home region is still listed
  // afterwards, although its fetch threw.
  EXPECT_EQ(FCursor.Depth, 0);
  EXPECT_EQ(RegionNames(FLibrary.GetHistory()), std::vector<std::string>{"Home"});
}

TEST_F(PastureLibraryTest, AFailedListingLeavesHistoryNotLoaded) {
  FCloud.ListingOK = false;
  FCloud.Farms = {{7, "Home"}};
  FLibrary.FillHistory();
  EXPECT_FALSE(FLibrary.GetHistory().GetLoaded());
  EXPECT_EQ(FLibrary.GetHistory().GetCount(), 0);
  EXPECT_EQ(FProgress.Closes, 1);
  // A failed listing leaves the loaded flag unset, so this second call asks again and the count
  // reaches 2. The progress display had been closed all the same.
  FLibrary.FillHistory();
  EXPECT_EQ(FCloud.Listings, 2);
}

TEST_F(PastureLibraryTest, AFailedUpdateLeavesHistoryEmptyButLoaded) {
  FCloud.UpdateOK = false;
  FCloud.Farms = {{7, "Home"}};
  FLibrary.FillHistory();
  // Unlike a failed listing, a failed update still counts as loaded, with no regions added and no
  // history requested.
  EXPECT_TRUE(FLibrary.GetHistory().GetLoaded());
  EXPECT_EQ(FLibrary.GetHistory().GetCount(), 0);
  EXPECT_TRUE(FCloud.Paths.empty());
}

TEST(PastureHistoryParse, MalformedTextKeepsWhatWasAdded) {
  TPGRegionList list(nullptr);
  TPGRegion& region = *list.Add("Home");
  // Seeds one season with 9 for July so that lost or overwritten data would show. All cases share
  // this region, so a site wrongly added by one case also fails those after it.
  region.AddByCode(2015071, 9);
  const struct {
    const char* name;
    const char* text;
  } kCases[] = {
      {"empty", ""},
      {"not XML", "kpis"},
      {"cut off", "<r><v><PeriodCode>2017081</PeriodCode><Value>4</Value></v><v><PeriodCode>"},
      {"a code that is no number", "<r><v><PeriodCode>x</PeriodCode><Value>4</Value></v></r>"},
      {"a root without records", "<r/>"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // The cut-off text holds a complete record for 2017081 before it breaks, and still no 2017-18
    // season may appear: a reply that does not parse as a whole adds nothing.
    TPastureLibrary::ParseHistory(c.text, region);
    EXPECT_EQ(SiteNames(region), std::vector<std::string>{"2015-16"});
    EXPECT_NEAR(region.GetSite(0)->GetByMonth(7, 1), 9, kLibraryTiny);
  }
}

TEST(PastureLibraryCSV, RegionsAndSitesFromTheFields) {
  TPastureLibrary library;
  library.LoadFromCSVFile((kData / "growth.csv").string());
  const TPGRegionList& regions = library.GetRegions();
  ASSERT_EQ(RegionNames(regions), (std::vector<std::string>{"Waikato, NZ", "Canterbury, NZ"}));
  const TPastureSite& site = *regions.GetRegion(0)->GetSite(0);
  // The site name carries the note as well: the place, a comma, then the same text that GetNote
  // returns.
  EXPECT_EQ(site.GetName(), "Hamilton,ryegrass, clover,N100");
  EXPECT_EQ(site.GetNote(), "ryegrass, clover,N100");
  EXPECT_EQ(site.GetStatus(), ssNormal);
  EXPECT_EQ(site.GetTimeStep(), stMonthly);
  EXPECT_NEAR(site.GetByMonth(1, 0), 1.5, kLibraryTiny);
  EXPECT_NEAR(site.GetByMonth(12, 0), 12.25, kLibraryTiny);
}

TEST(PastureLibraryCSV, ShortLinesAndNonNumbersNameTheirLine) {
  const fs::path file = fs::temp_directory_path() / "growth_csv_errors.csv";
  const struct {
    const char* name;
    const char* text;
    const char* message;
  } kCases[] = {
      {"sixteen fields", "NZ,W,H,a,b,1,2,3,4,5,6,7,8,9,10,11\n",
       "Line 1: a growth line needs 17 fields and this one has 16."},
      {"a word for a value", "NZ,W,H,a,b,1,2,3,4,5,6,7,8,9,10,11,12\nNZ,W,K,a,b,1,2,x,4,5,6,7,8,9,10,11,12\n",
       "Line 2: the month value \"x\" is not a number."},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    WriteText(file, c.text);
    TPastureLibrary library;
    try {
      library.LoadFromCSVFile(file.string());
      // ADD_FAILURE, unlike FAIL, does not return, so the remaining cases still run and the
      // temporary file is removed at the end.
      ADD_FAILURE() << "no error";
    } catch (const TReadError& e) {
      EXPECT_EQ(e.Message(), c.message);
      // The file name travels in its own field here, and the message holds only the line and its
      // fault.
      EXPECT_EQ(e.FileName(), file.string());
    }
  }
  fs::remove(file);
}

}  // namespace
