// The row tree of the monthly planning grid on the sample plan: groups, row builders, counting, reads and writes of
// every row type, and the layout the view reads.
#include "frames/properties/corvith/model/grid_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/canvas/system_colors.h"
#include "common/series/daily_single.h"
#include "frames/properties/corvith/model/grid_group.h"
#include "frames/properties/corvith/model/grid_row.h"
#include "frames/properties/corvith/model/grid_sub_group.h"
#include "model/core/farm_context.h"
#include "model/events/acquire.h"
#include "model/events/event_list.h"
#include "model/events/event_set.h"
#include "model/feed/supplement.h"
#include "model/feed/supplement_list.h"
#include "model/land/cover_log.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_list.h"
#include "model/periods/land_data.h"
#include "model/periods/land_period_list_set.h"
#include "model/periods/land_period_set.h"
#include "model/periods/simple_field.h"
#include "model/stock/mob.h"
#include "frames/properties/corvith/corvith_scene.h"

namespace {

using CorvithGridData = CorvithScene;

// Each case sets the region and loads again on the same fixture. The two expected tables differ in
// one caption only, that of the 'P' group, while codes, colours and widths stay the same.
TEST_F(CorvithGridData, LoadMakesTheGroupsOfTheEnterprisesWithMobs) {
  struct TWant {
    const char* caption;
    char16_t code;
    TColour color;
    int width;
  };
  const struct {
    const char* name;
    bool uk;
    std::vector<TWant> groups;
  } kCases[] = {
      {"New Zealand",
       false,
       {{"Land", u'L', RGBColor(192, 220, 192), 60},
        {"Flock", u'E', RGBColor(192, 192, 160), 70},
        // The third enterprise keeps its place's colour though the second, without mobs, has no group.
        {"Cattle", u'E', RGBColor(176, 192, 192), 70},
        {"Supplements", u'P', RGBColor(248, 188, 152), 60},
        {"Summary", u'S', RGBColor(255, 251, 240), 60}}},
      {"United Kingdom",
       true,
       {{"Land", u'L', RGBColor(192, 220, 192), 60},
        {"Flock", u'E', RGBColor(192, 192, 160), 70},
        {"Cattle", u'E', RGBColor(176, 192, 192), 70},
        {"Forage & Feeds", u'P', RGBColor(248, 188, 152), 60},
        {"Summary", u'S', RGBColor(255, 251, 240), 60}}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // The region has to be set before Load, because the captions are compared straight afterwards
    // with no other refresh in between.
    FFarm.GetContext().SetRegion(c.uk ? TFarmContext::kRegionUK : 1);
    FData.Load();
    // This has to stop the test on a mismatch: the loop below runs to GroupCount() and indexes
    // c.groups with the same g, so an extra group would read past the end of the vector.
    ASSERT_EQ(FData.GroupCount(), static_cast<int>(c.groups.size()));
    for (int g = 0; g < FData.GroupCount(); ++g) {
      const TGridGroup& group = *FData.GetGroup(g);
      const TWant& want = c.groups[static_cast<size_t>(g)];
      SCOPED_TRACE(want.caption);
      EXPECT_EQ(group.Caption(), want.caption);
      EXPECT_EQ(group.Button().Caption, want.caption);
      EXPECT_FALSE(group.Button().AutoHideCaption);
      EXPECT_EQ(group.Code, want.code);
      EXPECT_EQ(group.Color(), want.color);
      EXPECT_EQ(group.Button().DownColor, want.color);
      EXPECT_EQ(group.Button().Width, want.width);
      EXPECT_EQ(group.Button().FontName, "Arial");
      EXPECT_EQ(group.Count(), 0) << "Load builds no rows";
      // The enterprise pointer is set exactly for the 'E' groups, so code that handles a group of
      // another kind must expect null here.
      EXPECT_EQ(group.Enterprise != nullptr, want.code == u'E');
    }
  }
}

TEST_F(CorvithGridData, ReloadKeepsTheGroupsAndTakesTheButtonStates) {
  LoadAll();
  EXPECT_TRUE(Group(u'E', 1).Visible());
  Flags().SetShowFeeds(false);
  // The two indexes count different things. GetEnterprise(2) is the place in the plan's list,
  // while Group(u'E', 1) is the second enterprise group. They meet at the cattle because the
  // enterprise at place 1 has no mobs and so no group.
  Plan().GetEnterprises().GetEnterprise(2)->SetCorvithShow(false);
  // A new enterprise with a mob, and the mob-less one's first mob, get no group until the next Load.
  TEnterprise& goats = *Plan().GetEnterprises().FindOrCreateEnterprise1("Goats", spDeer);
  demo_farm::AddMob(goats, "Does", 0, sxHind, true, 24, 40, 60);
  demo_farm::AddMob(*Plan().GetEnterprises().GetEnterprise(1), "Hinds", 0, sxHind, true, 24, 40, 90);
  FData.Reload();
  // Land, two enterprises, supplements and summary make 5. Hidden groups still count, since
  // GroupCount() does not depend on Visible(). The later Load adds one group for the goats and one
  // for the enterprise that has just received its first mob, which gives 7.
  EXPECT_EQ(FData.GroupCount(), 5);
  EXPECT_FALSE(Group(u'P').Visible());
  EXPECT_FALSE(Group(u'E', 1).Visible());
  EXPECT_TRUE(Group(u'E', 0).Visible());
  FData.Load();
  EXPECT_EQ(FData.GroupCount(), 7);
}

TEST_F(CorvithGridData, RowBuildersWithEveryFlagOn) {
  SetRowFlags(true);
  LoadAll();
  std::vector<std::string> land;
  for (int r = 0; r < Group(u'L').RowCount(); ++r) land.push_back(Group(u'L').GetRow(r)->Caption);
  EXPECT_EQ(land, (std::vector<std::string>{"Area", "Potential", "Net", "Area (ha)", "kgN/ha", "kgDM/kgN",
                                            "Barley Grain", "Target", "Actual"}));
  const std::vector<std::string> sheep = {"Open",     "Weaned",       "Died",       "Bought",
                                          "Sold",     "Tfr. In",      "Tfr. Out",   "Lost/Found",
                                          "Number",   "Live Wt.(kg)", "Gain (g/d)", "Intk.(kgDM/h/d)",
                                          "Offspring"};
  EXPECT_EQ(Captions(*SubGroup("Hill Country Ewes")), sheep);
  std::vector<std::string> beef = sheep;
  // Index 10 is the gain row, the only caption in which a cattle mob differs from a sheep mob. The
  // order of the other twelve is shared, so a row inserted before it moves this index.
  beef[10] = "Gain (kg/d)";
  EXPECT_EQ(Captions(*SubGroup("Steers")), beef);

  const struct {
    const char* mob;
    const char* units;
    int decimals;
  } kGains[] = {{"Hill Country Ewes", "g/d", 0}, {"Steers", "kg/d", 1}};
  for (const auto& c : kGains) {
    SCOPED_TRACE(c.mob);
    const TGridRow& gain = Row(c.mob, rtMobLwg);
    EXPECT_EQ(gain.Units, c.units);
    EXPECT_EQ(gain.Decimals, c.decimals);
    EXPECT_FALSE(gain.BlankZero);
    EXPECT_TRUE(gain.Editable);
    EXPECT_TRUE(Row(c.mob, rtMobOpen).BlankZero);
  }
  const TGridRow& crop = Row("Barley Grain", rtCrop);
  EXPECT_EQ(crop.Crop(), SubGroup("Barley Grain")->Crop);
  EXPECT_EQ(Captions(*SubGroup("Supply")), (std::vector<std::string>{"Pasture (net)", "Supp.", "Total"}));
  // Demand has one row for each enterprise with mobs, in plan order, and then the total. The
  // enterprise without mobs gets no row, just as it gets no group.
  EXPECT_EQ(Captions(*SubGroup("Demand")), (std::vector<std::string>{"Flock", "Cattle", "Total"}));
  EXPECT_EQ(Row("Demand", rtDemand).Enterprise(), Plan().GetEnterprises().GetEnterprise(0));
}

TEST_F(CorvithGridData, SupplementSubGroups) {
  LoadAll();
  // The crop's barley is a supplement of the plan, but a cash crop: no sub-group.
  TSupplementList& supps = Plan().GetSupps();
  // The lookup proves that the barley really is in the plan's supplement list. Without it, the
  // count of 1 below would also pass if the barley were simply absent.
  TSupplement* barley = supps.FindByFeed(FFarm.GetFeeds().FindByNameAndClass("Barley Grain", fcCashCrop));
  ASSERT_NE(barley, nullptr);
  const TGridGroup& feeds = Group(u'P');
  ASSERT_EQ(feeds.Count(), 1);
  EXPECT_EQ(feeds.GetItem(0)->Caption, "Baleage");
  EXPECT_EQ(Captions(*feeds.GetItem(0)), std::vector<std::string>{"big bales"});
  EXPECT_TRUE(feeds.GetItem(0)->GetItem(0)->Editable);

  // An empty supplement shows while it is marked as new; an entry clears the mark.
  TSupplement& hay = supps.FindOrCreateByFeed(FFarm.GetFeeds().FindByNameAndClass("Hay Big", fcConserved));
  hay.SetMarked(true);
  FData.Reload();
  ASSERT_NE(SubGroup("Hay Big"), nullptr);
  // Entering 0 still counts as an entry. It clears the mark but leaves the supplement empty, so
  // neither reason to show it remains and the next Reload drops its sub-group.
  Row("Hay Big", rtFeed).SetMonthData(202402, 0);
  EXPECT_FALSE(hay.GetMarked());
  FData.Reload();
  EXPECT_EQ(SubGroup("Hay Big"), nullptr);
}

TEST_F(CorvithGridData, Counting) {
  SetRowFlags(false);
  LoadAll();
  // Land keeps Area, Growth Rate, Nitrogen, one crop and Cover with no rows; the mobs are empty.
  EXPECT_EQ(Group(u'L').Count(), 3 + 1 + 1);
  EXPECT_EQ(Group(u'L').RowCount(), 0);
  EXPECT_EQ(Group(u'E').Count(), 1);
  EXPECT_EQ(Group(u'E').RowCount(), 0);
  // Supplements 1 and summary 3 + 2 + 1.
  EXPECT_EQ(FData.RowCount(), 1 + 6);
  // Land and both enterprise groups have no rows here, so the flat index passes over them and row
  // 0 is the first supplement row.
  EXPECT_EQ(FData.GetRow(0), Group(u'P').GetRow(0));
  EXPECT_EQ(FData.GetRow(FData.RowCount()), nullptr);
  EXPECT_EQ(FData.GetRow(-1), nullptr);

  SetRowFlags(true);
  FData.Reload();
  const int all = FData.RowCount();
  // In tree order: 9 land rows, 13 for each of the two mobs, 1 supplement row and 6 summary rows,
  // 42 in all.
  EXPECT_EQ(all, 9 + 13 + 13 + 1 + 6);
  // The changes add up from case to case, so the order of the table matters: 42 rows fall to 36,
  // then 27, then 14, and the last case undoes all three to return to 42.
  const struct {
    const char* name;
    std::function<void()> change;
    int rows;
  } kCases[] = {
      {"summary hidden", [this] { Group(u'S').SetDown(false); }, all - 6},
      {"land suppressed", [this] { Group(u'L').SetSuppress(true); }, all - 6 - 9},
      {"a mob suppressed", [this] { SubGroup("Steers")->SetSuppress(true); }, all - 6 - 9 - 13},
      {"all shown again",
       [this] {
         Group(u'S').SetDown(true);
         Group(u'L').SetSuppress(false);
         SubGroup("Steers")->SetSuppress(false);
       },
       all},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    c.change();
    EXPECT_EQ(FData.RowCount(), c.rows);
    // The row at index c.rows must be null and the one before it must exist, which ties the
    // indexed lookup to the count after every change of visibility.
    EXPECT_EQ(FData.GetRow(c.rows), nullptr);
    EXPECT_NE(FData.GetRow(c.rows - 1), nullptr);
  }
  // Land fills indexes 0 to 8, so index 9 is the first row of the first mob.
  EXPECT_EQ(FData.GetRow(9), SubGroup("Hill Country Ewes")->GetItem(0));
}

TEST_F(CorvithGridData, ReadsOutsideTheRunAreZero) {
  SetRowFlags(true);
  LoadAll();
  for (int r = 0; r < FData.RowCount(); ++r) {
    TGridRow& row = *FData.GetRow(r);
    SCOPED_TRACE(row.Caption);
    // Months are coded as year times 100 plus month. One month before the run and one after it are
    // tried on each row, so every row type has to answer 0 for a month it has no data for.
    EXPECT_EQ(row.GetMonthData(202306), 0);
    EXPECT_EQ(row.GetMonthData(202507), 0);
  }
}

TEST_F(CorvithGridData, ReadsAndWritesByRowType) {
  SetRowFlags(true);
  LoadAll();
  TMob& ewes = Mob("Hill Country Ewes");
  TMob& steers = Mob("Steers");
  TSupplement& bales = *SubGroup("Baleage")->Supp;
  // Taken before any write, as the feed cases derive their entries from it. It must be above 0, or
  // half of it would not lie below what the mobs eat.
  const float fedToMobs = bales.GetFedToMobs(202308, 0, false);
  ASSERT_GT(fedToMobs, 0);
  // The cases run in order on one plan, and a read may depend on the write before it. Sheep gain
  // is entered in g/d and stored in kg/d, so 150 becomes 0.15 and reads back as 150, while the
  // cattle's 0.8 is stored unchanged. A feed entry is the month's total: only the part above what
  // the mobs eat goes to the farm, so fedToMobs + 7 stores 7 and half of fedToMobs stores 0.
  const struct {
    const char* name;
    const char* subGroup;
    TRowType type;
    int month;
    float entered;
    // Reads the stored value from the model, not through the row, so a conversion that is wrong in
    // both directions cannot cancel itself out. Left empty, it marks a read case, whose entered
    // value of -1 is never used.
    std::function<float()> written;
    float want;
  } kCases[] = {
      {"nitrogen area read", "Nitrogen", rtNArea, 202309, -1, {}, 40},
      {"nitrogen rate read", "Nitrogen", rtNRate, 202309, -1, {}, 30},
      {"nitrogen rate without area", "Nitrogen", rtNRate, 202312, -1, {}, 0},
      {"sheep gain", "Hill Country Ewes", rtMobLwg, 202403, 150, [&] { return ewes.GetBwg(202403, 0); }, 0.15f},
      {"sheep gain read", "Hill Country Ewes", rtMobLwg, 202403, -1, {}, 150},
      {"beef gain", "Steers", rtMobLwg, 202403, 0.8f, [&] { return steers.GetBwg(202403, 0); }, 0.8f},
      {"beef gain read", "Steers", rtMobLwg, 202403, -1, {}, 0.8f},
      {"sale read", "Hill Country Ewes", rtMobSales, 202401, -1, {}, 100},
      {"close number truncated", "Hill Country Ewes", rtMobNum, 202310, 12.7f,
       [&] { return static_cast<float>(ewes.GetEvents().GetMonthByCode(202310, 0)->CloseNumber()); }, 12},
      {"close number read", "Hill Country Ewes", rtMobNum, 202310, -1, {}, 12},
      {"feed below what mobs eat", "Baleage", rtFeed, 202308, fedToMobs / 2,
       [&] { return bales.GetFedToFarm(202308, 0, false); }, 0},
      {"feed above what mobs eat", "Baleage", rtFeed, 202308, fedToMobs + 7,
       [&] { return bales.GetFedToFarm(202308, 0, false); }, 7},
      {"feed read", "Baleage", rtFeed, 202308, -1, {}, fedToMobs + 7},
      {"area read", "Area", rtArea, 202308, -1, {}, 150},
      {"crop reads 0", "Barley Grain", rtCrop, 202312, -1, {}, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TGridRow& row = Row(c.subGroup, c.type);
    if (c.written) {
      row.SetMonthData(c.month, c.entered);
      EXPECT_NEAR(c.written(), c.want, 1e-3);
    } else {
      EXPECT_NEAR(row.GetMonthData(c.month), c.want, 1e-3);
    }
  }
  EXPECT_FALSE(bales.GetMarked());
  // Total supply is pasture plus supplement.
  const float pasture = Row("Supply", rtPastSupply).GetMonthData(202308);
  const float supplement = Row("Supply", rtSuppSupply).GetMonthData(202308);
  EXPECT_GT(pasture, 0);
  EXPECT_GT(supplement, 0);
  EXPECT_FLOAT_EQ(Row("Supply", rtTotSupply).GetMonthData(202308), static_cast<float>(double{pasture} + supplement));
  // Net growth and pasture supply are the same figure shown in two groups, so a change to one
  // calculation has to reach the other.
  EXPECT_FLOAT_EQ(Row("Growth Rate", rtNetGrowth).GetMonthData(202308), pasture);
  EXPECT_GT(Row("Demand", rtTotDemand).GetMonthData(202308), 0);
}

// The row shows one growth figure for the whole farm, but the data are daily series per block. A
// write therefore becomes a factor, the new figure over the current one, applied to each block's
// days in that month. At 1.5 times the current figure, a block day of 40 becomes 60 and the
// proportions between blocks are kept.
TEST_F(CorvithGridData, GrowthWriteScalesTheBlocksSeries) {
  SetRowFlags(true);
  LoadAll();
  TGridRow& potential = Row("Growth Rate", rtGrowth);
  EXPECT_GT(potential.GetMonthData(202311), 0);
  const auto simple = [this](int ACode) {
    return Plan().GetLandPeriods()->GetAllUnits()->GetMonthByCode(ACode, 0)->GetData().GetPGRSimple().GetDailyPerFarmHa();
  };
  const float before = simple(202311);
  ASSERT_GT(before, 0);
  TPastoralBlockList& blocks = Plan().GetPastoralBlocks();
  const int first = demo_farm::Day(2023, 11, 1);
  const int last = demo_farm::Day(2023, 11, 30);
  std::vector<std::vector<float>> days;
  // Keeps three values per block: the first and last day of November, which must both be scaled,
  // and 1 December, which must stay as it was and so catches a range that runs one day too far.
  for (int b = 0; b < blocks.GetCount(); ++b)
    days.push_back({blocks.GetBlock(b)->GetPGRDaily().GetValueAt(first), blocks.GetBlock(b)->GetPGRDaily().GetValueAt(last),
                    blocks.GetBlock(b)->GetPGRDaily().GetValueAt(last + 1)});
  potential.SetMonthData(202311, before * 1.5f);
  for (int b = 0; b < blocks.GetCount(); ++b) {
    SCOPED_TRACE(b);
    const TDailySingle& series = blocks.GetBlock(b)->GetPGRDaily();
    EXPECT_NEAR(series.GetValueAt(first), days[static_cast<size_t>(b)][0] * 1.5f, 1e-3);
    EXPECT_NEAR(series.GetValueAt(last), days[static_cast<size_t>(b)][1] * 1.5f, 1e-3);
    EXPECT_FLOAT_EQ(series.GetValueAt(last + 1), days[static_cast<size_t>(b)][2]);
  }
  // The farm figure follows the changed series at once, with no Load or Reload in between.
  EXPECT_NEAR(simple(202311), before * 1.5f, 0.01);

  // A month whose land growth is 0 takes no write.
  for (int b = 0; b < blocks.GetCount(); ++b) blocks.GetBlock(b)->GetPGRDaily().ScaleBetween(first, last, 0);
  // With a current figure of 0 there is no factor that leads to 25, so the write below has to
  // leave the series at 0.
  ASSERT_EQ(simple(202311), 0);
  potential.SetMonthData(202311, 25);
  for (int b = 0; b < blocks.GetCount(); ++b) EXPECT_EQ(blocks.GetBlock(b)->GetPGRDaily().GetValueAt(first), 0);
}

TEST_F(CorvithGridData, CoverWritesOnlyWhatTheRoundedValueChanges) {
  SetRowFlags(true);
  LoadAll();
  TGridRow& actual = Row("Cover", rtCover);
  TCoverLog& covers = Plan().GetCovers();
  actual.SetMonthData(202310, 1500);
  EXPECT_TRUE(covers.GetAnyByMonth(202310, 0));
  EXPECT_FLOAT_EQ(actual.GetMonthData(202310), 1500);
  actual.SetMonthData(202310, 1500.5f);  // rounds to 1500, the even neighbour: nothing written
  EXPECT_FLOAT_EQ(covers.GetCoverByEndMonth(202310, 0), 1500);
  // 1501.5 rounds to 1502, which differs from the 1500 on record, so the entry is written.
  // Rounding only decides whether to write: the stored value is the unrounded 1501.5.
  actual.SetMonthData(202310, 1501.5f);
  EXPECT_FLOAT_EQ(covers.GetCoverByEndMonth(202310, 0), 1501.5f);
  // An entry of 0 removes the month's cover instead of storing a cover of 0, which is why
  // GetHasCovers turns false for October while September keeps its own.
  actual.SetMonthData(202310, 0);
  EXPECT_FALSE(covers.GetAnyByMonth(202310, 0));
  EXPECT_TRUE(actual.GetHasCovers(202309));
  EXPECT_FALSE(actual.GetHasCovers(202310));
}

TEST_F(CorvithGridData, TransactionsOfAMobMonth) {
  SetRowFlags(true);
  LoadAll();
  const struct {
    const char* mob;
    int month;
    bool want;
  } kCases[] = {{"Hill Country Ewes", 202401, true},
                {"Hill Country Ewes", 202312, false},
                {"Steers", 202311, true},
                {"Steers", 202310, false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.mob) + " " + std::to_string(c.month));
    // Asked through the opening number row, although the answer concerns the mob's whole month:
    // January is true for the ewes because of their sale, not because of anything in this row.
    EXPECT_EQ(Row(c.mob, rtMobOpen).GetHasTransactions(c.month), c.want);
  }
}

TEST_F(CorvithGridData, LayoutProperties) {
  SetRowFlags(true);
  LoadAll();
  // The caption of these sub-groups is spread over their rows: the name on the first, the unit on
  // the second and nothing on a third.
  const TGridRow& net = Row("Growth Rate", rtNetGrowth);
  EXPECT_EQ(Row("Growth Rate", rtGrowth).SubGroupCaption(), "Growth Rate");
  EXPECT_EQ(net.SubGroupCaption(), "(kgDM/ha/d)");
  EXPECT_EQ(Row("Cover", rtCover).SubGroupCaption(), "(kgDM/ha)");
  EXPECT_EQ(Row("Supply", rtSuppSupply).SubGroupCaption(), "(kgDM/ha/d)");
  EXPECT_EQ(Row("Supply", rtTotSupply).SubGroupCaption(), "");
  // Two enterprises: the second carries the unit line, Total none.
  const TGridSubGroup& demand = *SubGroup("Demand");
  EXPECT_EQ(demand.GetItem(0)->SubGroupCaption(), "Demand");
  EXPECT_EQ(demand.GetItem(1)->SubGroupCaption(), "(kgDM/ha/d)");
  EXPECT_EQ(demand.GetItem(2)->SubGroupCaption(), "");

  const TGridSubGroup& ewes = *SubGroup("Hill Country Ewes");
  // The first row carries the span of the whole sub-group and the others give 0, meaning that the
  // cell above already covers them.
  EXPECT_EQ(ewes.GetItem(0)->RowSpanSubGroup(), 13);
  EXPECT_EQ(ewes.GetItem(1)->RowSpanSubGroup(), 0);
  EXPECT_EQ(Row("Nitrogen", rtNArea).RowSpanSubGroup(), 3);
  // Growth Rate and Cover give 0 even on their first row, since their name and unit lines sit in
  // separate cells that must not be merged.
  EXPECT_EQ(Row("Growth Rate", rtGrowth).RowSpanSubGroup(), 0);
  EXPECT_EQ(Row("Cover", rtTargetCover).RowSpanSubGroup(), 0);
  EXPECT_TRUE(ewes.GetItem(0)->FrameTopSubGroup());
  EXPECT_FALSE(ewes.GetItem(0)->FrameBottomSubGroup());
  EXPECT_TRUE(ewes.GetItem(12)->FrameBottomSubGroup());
  for (int g = 0; g < FData.GroupCount(); ++g) {
    const TGridGroup& group = *FData.GetGroup(g);
    SCOPED_TRACE(group.Caption());
    // The same rule one level up: the group's first row spans all its rows, across sub-group
    // borders, and each later row gives 0.
    EXPECT_EQ(group.GetRow(0)->RowSpanGroup(), group.RowCount());
    for (int r = 1; r < group.RowCount(); ++r) EXPECT_EQ(group.GetRow(r)->RowSpanGroup(), 0);
  }
}

TEST_F(CorvithGridData, DemandCaptionsByEnterpriseCount) {
  // With one enterprise the second row is already the total, which never takes the unit line, so
  // it stays blank. With none the total is the only row and carries the name itself.
  const struct {
    const char* name;
    int enterprisesWithMobs;
    std::vector<std::string> lines;
  } kCases[] = {
      {"one", 1, {"Demand", ""}},
      {"none", 0, {"Demand"}},
  };
  // Mobs are only ever removed, so the case with more enterprises left has to come first.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // Mobs go from the last enterprise first, one case after the other.
    TEnterpriseList& enterprises = Plan().GetEnterprises();
    for (int e = enterprises.GetCount() - 1; e >= 0; --e) {
      TMobList& mobs = enterprises.GetEnterprise(e)->GetMobs();
      int withMobs = 0;
      // Counted afresh for each enterprise, because the step before may have emptied one. In the
      // first case the cattle go at e = 2, the count falls from 2 to 1 and the flock stays; in the
      // second the flock is emptied at e = 0.
      for (int k = 0; k < enterprises.GetCount(); ++k) withMobs += enterprises.GetEnterprise(k)->GetMobs().GetCount() > 0;
      if (withMobs > c.enterprisesWithMobs)
        while (mobs.GetCount() > 0) mobs.DeleteItem(0);
    }
    // The demand rows follow from which enterprises have mobs, so the tree has to be loaded again
    // after the deletions.
    LoadAll();
    std::vector<std::string> lines;
    const TGridSubGroup& demand = *SubGroup("Demand");
    for (int r = 0; r < demand.Count(); ++r) lines.push_back(demand.GetItem(r)->SubGroupCaption());
    EXPECT_EQ(lines, c.lines);
  }
}

}  // namespace
