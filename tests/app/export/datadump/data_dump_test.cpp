// The data dump of a plan: its seven tables in order on Flat Farm with one nitrogen application, the columns of Hill
// Farm's blocks, stock classes and supplements, the two report pages as they export themselves, and the refusal of
// a display range that is not one year.
#include "app/export/datadump/data_dump.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/export/datadump/dd_nitrogen.h"
#include "app/export/datadump/dd_pasture_cover.h"
#include "common/day_number.h"
#include "controls/palette/tovrel_palette.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/plan.h"
#include "model/feed/feed.h"
#include "model/feed/feed_list.h"
#include "model/feed/supplement.h"
#include "model/feed/supplement_list.h"
#include "model/land/nitrogen.h"
#include "model/land/nitrogen_list.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_list.h"
#include "reports/pasture/frames/frame_net_growth1.h"
#include "reports/pasture/frames/frame_supply_demand2.h"
#include "support/cover_table_lines.h"
#include "support/fake_clock.h"
#include "support/fake_screen.h"
#include "support/farm_set_env.h"
#include "support/flat_farm.h"
#include "support/hill_farm.h"

namespace {

// Runs the dump on farms built in memory, with the clock held at noon on 10 March 2026; the tables
// checked below run from July 2025 to June 2026.
class DataDumpTest : public ::testing::Test {
protected:
  DataDumpTest() { SetGlobalPalette(&Palette); }
  // The global pointer is cleared in the destructor's body, which runs before the members are
  // destroyed, so it does not outlive Palette.
  ~DataDumpTest() override { SetGlobalPalette(nullptr); }

  // The lines of the table under AHeading, up to the empty line after it.
  static std::vector<std::string> Table(const std::vector<std::string>& ALines, const std::string& AHeading) {
    // The heading must match the whole line. A missing heading and a table without lines both give
    // an empty result, so callers check the size or compare with something known not to be empty.
    const auto at = std::find(ALines.begin(), ALines.end(), AHeading);
    if (at == ALines.end()) return {};
    return {at + 1, std::find(at + 1, ALines.end(), std::string())};
  }
  // Empty cells are kept, also after a last comma: "Date,,,15 Sep" gives four items, two of them
  // empty, and an empty line gives one empty item. Quotes have no special meaning here.
  static std::vector<std::string> Split(const std::string& ALine) {
    std::vector<std::string> items;
    size_t start = 0;
    for (size_t comma; (comma = ALine.find(',', start)) != std::string::npos; start = comma + 1)
      items.push_back(ALine.substr(start, comma - start));
    items.push_back(ALine.substr(start));
    return items;
  }

  TFakeClock Clock{EncodeDate(2026, 3, 10) + 0.5};
  TFarmSetEnv Env;
  TTovrelPalette Palette;
  TFakeScreen Screen{1920, 1080};
};

TEST_F(DataDumpTest, FlatFarmsTablesInOrder) {
  TFarm& farm = Env.Set().AddFarm();
  TPastoralBlock& block = flat_farm::BuildCovered(farm);
  auto& spring = *static_cast<TNitrogen*>(block.GetNitrogen().AddItem());
  spring.SetName("Spring N");
  // The date falls inside the displayed year. Area and rate are picked for a sum that is easy to
  // follow: 10 ha at 30 kgN/ha is the 300 kgN expected in the Amount line.
  spring.SetDate1(EncodeDate(2025, 9, 15));
  spring.SetArea(10);
  spring.SetRate(30);
  TDataDump dump;
  dump.FillCSV(*farm.GetPlan());
  const std::vector<std::string>& lines = dump.GetLines();

  const std::vector<std::string> headings = {"*** PASTURE COVER ***", "*** PASTURE GROWTH RATES ***",
                                             "*** NET GROWTH ***",    "*** NITROGEN ***",
                                             "*** SUPPLEMENTS ***",   "*** SUPPLY DEMAND ***",
                                             "*** STOCK RECONCILIATION ***"};
  std::vector<std::string> found;
  // Besides collecting the headings in order, the loop checks that an empty line parts each table
  // from the one before and that no heading stands without a line under it.
  for (size_t i = 0; i < lines.size(); ++i)
    if (lines[i].rfind("*** ", 0) == 0) {
      found.push_back(lines[i]);
      if (i > 0) EXPECT_EQ(lines[i - 1], "") << lines[i];
      EXPECT_NE(lines[i + 1], "") << lines[i];
    }
  EXPECT_EQ(found, headings);
  ASSERT_FALSE(lines.empty());
  // The dump ends with one empty line, not two, so the last table closes like the others.
  EXPECT_EQ(lines.back(), "");
  EXPECT_NE(lines[lines.size() - 2], "");

  const std::vector<std::string> cover = Table(lines, "*** PASTURE COVER ***");
  // Fourteen lines are the column heads, the opening cover and twelve month ends.
  ASSERT_EQ(cover.size(), 14u);
  EXPECT_EQ(cover[0], "Month (end),Minimum,Model");
  EXPECT_EQ(cover[1].rfind("Start,", 0), 0u) << cover[1];
  EXPECT_EQ(cover[1].substr(cover[1].size() - 5), ",2000") << cover[1];
  // The expected figures come from a separate listing of the same farm's cover. Its rows run in
  // step with the dump's, so month i is at i + 2 in both.
  const std::vector<std::string> cover3 = CoverTableLines(farm);
  for (size_t i = 0; i < 12; ++i) {
    const std::vector<std::string> items = Split(cover[i + 2]);
    ASSERT_EQ(items.size(), 3u) << cover[i + 2];
    const std::string month = CoverTableItems(cover3[i + 2])[0];
    // The listing's month cell has one extra character at either end, which is cut off before
    // comparing.
    EXPECT_EQ(items[0], month.substr(1, month.size() - 2));
    EXPECT_EQ(items[2], CoverTableItems(cover3[i + 2])[4]) << cover[i + 2];
  }
  // A month cell holds the month's text for spreadsheets, " Jul 25"; the grid's comma lines trim every cell.
  EXPECT_EQ(Split(cover[2])[0], "Jul 25");
  EXPECT_EQ(Split(cover[13])[0], "Jun 26");

  const std::vector<std::string> growth = Table(lines, "*** PASTURE GROWTH RATES ***");
  // Here the fourteen lines are the column heads, twelve months and a total, so the months start
  // at 1 and not at 2 as in the cover table.
  ASSERT_EQ(growth.size(), 14u);
  EXPECT_EQ(growth[0], "Month,Paddocks");
  for (size_t i = 1; i <= 12; ++i) {
    const std::vector<std::string> items = Split(growth[i]);
    ASSERT_EQ(items.size(), 2u);
    ASSERT_GE(items[1].size(), 3u);
    // A point in the last place but one means one decimal, as in "1.2"; the size check above keeps
    // the index in range.
    EXPECT_EQ(items[1][items[1].size() - 2], '.') << growth[i];
  }
  EXPECT_EQ(growth[13].rfind("Total,", 0), 0u) << growth[13];

  const std::vector<std::string> nitrogen = Table(lines, "*** NITROGEN ***");
  ASSERT_EQ(nitrogen.size(), 8u);
  // Properties run down the lines and applications across, with the total ahead of the first
  // application.
  EXPECT_EQ(nitrogen[0], ",Units,Total,Spring N");
  EXPECT_EQ(nitrogen[1], "Date,,,15 Sep");
  // The table kinds are also read directly, because the comma lines hide how a cell is stored.
  // Cells are addressed by column, then row, with row 0 below the heads: (3, 4) is the
  // application's area, found in the dump at nitrogen[5].
  TDDNitrogen kind;
  kind.SetPlan(farm.GetPlan());
  kind.Refresh();
  EXPECT_EQ(kind.GetDataCell(3, 0).Shown(), " 15 Sep");
  EXPECT_EQ(kind.GetDataCell(3, 4).Shown(), "10.0");
  TDDPastureCover covers;
  covers.SetPlan(farm.GetPlan());
  covers.Refresh();
  EXPECT_EQ(covers.GetDataCell(0, 1).Shown(), " Jul 25");
  // The cell shows a thousands comma, which would split a comma line in two; the dump's opening
  // line above ends in ",2000" instead.
  EXPECT_EQ(covers.GetDataCell(2, 0).Shown(), "2,000");
  EXPECT_EQ(nitrogen[2], "Rate,kgN/ha,,30");
  EXPECT_EQ(nitrogen[3].rfind("Response,kgDM/kgN,,", 0), 0u) << nitrogen[3];
  EXPECT_EQ(nitrogen[4].rfind("Duration,days,,", 0), 0u) << nitrogen[4];
  EXPECT_EQ(nitrogen[5], "Area,ha,10.0,10.0");
  EXPECT_EQ(nitrogen[6], "Amount,kgN,300,300");
  EXPECT_EQ(nitrogen[7].rfind("Cost,$,", 0), 0u) << nitrogen[7];

  // Without supplements the table keeps its column of labels and gains no further columns.
  EXPECT_EQ(Table(lines, "*** SUPPLEMENTS ***"),
            (std::vector<std::string>{"Supplement", "%DM", "ME", "Open", "Buy", "Prod.", "Sell", "Feed", "Close"}));
  // Without stock only the month column is left, with the same month texts as the cover table.
  std::vector<std::string> months = {"Month (end)"};
  for (size_t i = 0; i < 12; ++i) months.push_back(Split(cover[i + 2])[0]);
  EXPECT_EQ(Table(lines, "*** STOCK RECONCILIATION ***"), months);
}

TEST_F(DataDumpTest, HillFarmsBlocksClassesSupplementsAndPages) {
  TFarm& farm = Env.Set().AddFarm();
  hill_farm::Build(farm);
  TPlan& plan = *farm.GetPlan();
  // The comma in the name is deliberate: the growth heads must show "Flats River", or the block
  // would take up two columns.
  plan.GetPastoralBlocks().GetBlock(0)->SetName("Flats, River");
  // Hay with stock on hand; silage with nothing to show; a supplement without a feed.
  const auto feed = [&](const char* AName, const char* AUnit) {
    auto& made = *static_cast<TFeed*>(farm.GetFeeds().AddItem());
    made.SetName(AName);
    made.SetUnitName(AUnit);
    made.SetDM(85);
    return &made;
  };
  plan.GetSupps().FindOrCreateByFeed(feed("Hay", "bales")).SetOpenOnHand(200);
  plan.GetSupps().FindOrCreateByFeed(feed("Silage", "t"));
  plan.GetSupps().AddItem();
  TDataDump dump;
  dump.FillCSV(plan);
  const std::vector<std::string>& lines = dump.GetLines();

  const std::vector<std::string> growth = Table(lines, "*** PASTURE GROWTH RATES ***");
  ASSERT_FALSE(growth.empty());
  EXPECT_EQ(growth[0], "Month,Flats River,Back Hill");
  const std::vector<std::string> supps = Table(lines, "*** SUPPLEMENTS ***");
  // Nine lines are the nine labels. Of the three supplements only the hay has a column, headed by
  // its unit and then its name.
  ASSERT_EQ(supps.size(), 9u);
  EXPECT_EQ(supps[0], "Supplement,bales Hay");
  EXPECT_EQ(supps[3], "Open,200");

  const std::vector<std::string> rec = Table(lines, "*** STOCK RECONCILIATION ***");
  ASSERT_EQ(rec.size(), 13u);
  const std::vector<std::string> header = Split(rec[0]);
  EXPECT_EQ(rec[0].rfind("Month (end),Sheep,", 0), 0u) << rec[0];
  // The empty head after Total Sheep is a spacer column between the two species.
  EXPECT_NE(rec[0].find(",Total Sheep,,Beef,"), std::string::npos) << rec[0];
  EXPECT_EQ(header.back(), "Total Beef");
  const size_t totalSheep = std::find(header.begin(), header.end(), "Total Sheep") - header.begin();
  for (size_t r = 1; r < rec.size(); ++r) {
    const std::vector<std::string> items = Split(rec[r]);
    // A month line must be as wide as the heads, so that an index found in the heads can be used
    // in it.
    ASSERT_EQ(items.size(), header.size()) << rec[r];
    EXPECT_EQ(items[1], "") << rec[r];  // the species header
    int sum = 0;
    // Columns 0 and 1 are the month and the species head, so the classes start at 2 and end just
    // before the total. stoi throws on an empty cell, so a class without stock has to show a
    // number.
    for (size_t c = 2; c < totalSheep; ++c) sum += std::stoi(items[c]);
    EXPECT_EQ(std::stoi(items[totalSheep]), sum) << rec[r];
    EXPECT_GT(sum, 0) << rec[r];
  }

  // The two pages: their own comma lines, empty lines left out.
  const struct {
    const char* heading;
    const TViewFrameClass& pages;
  } kPages[] = {{"*** NET GROWTH ***", TFrameNetGrowth1::FrameNetGrowth1Class()},
                {"*** SUPPLY DEMAND ***", TFrameSupplyDemand2::FrameSupplyDemand2Class()}};
  for (const auto& c : kPages) {
    SCOPED_TRACE(c.heading);
    std::vector<std::string> own;
    {
      // The page is created without a parent, so the unique_ptr is its only owner and frees it at
      // the end of the block.
      const std::unique_ptr<TViewFrame> frame(c.pages.Create(nullptr));
      auto& page = dynamic_cast<TFrameReport&>(*frame);
      page.SetSelObject(&plan);
      page.GetCSV1(own);
    }
    // A page's own lines may include empty ones, which the dump leaves out; they are dropped here
    // by the same rule the dump uses.
    std::erase_if(own, TDataDumpLines::IsEmptyLine);
    // Without this check a missing heading would pass, since Table then returns nothing and two
    // empty lists are equal.
    EXPECT_FALSE(own.empty());
    EXPECT_EQ(Table(lines, c.heading), own);
  }
}

TEST_F(DataDumpTest, ADisplayRangeOtherThanOneYearIsRefusedWithNothingAdded) {
  TFarm& farm = Env.Set().AddFarm();
  flat_farm::BuildCovered(farm);
  // Eleven months is one short of the year that the dump accepts.
  farm.GetCalendar().GetDisplay().SetCount(11);
  TDataDump dump;
  try {
    dump.FillCSV(*farm.GetPlan());
    ADD_FAILURE() << "no error";
  } catch (const TDataDumpError& e) {
    EXPECT_EQ(std::string(e.what()), "Select a 12-month view before running the Data Dump.");
  }
  // The range has to be checked before the first table is added, so a refusal leaves no part of a
  // dump behind.
  EXPECT_TRUE(dump.GetLines().empty());
}

}  // namespace
