/*
 * Checks the list of menu rows that TViewMenuRows builds for a selected object, and the helpers
 * that work on row captions. The fixture owns one farm and one selection; RowsFor selects an
 * object and builds its rows under the given switches. The tests then change the farm's region,
 * flags or contents and build again, since a list already built is a snapshot. Later tests cover
 * which row is selected again after a rebuild, how a caption becomes a plain name, and how the
 * count in a caption is refreshed.
 */
#include "frames/navigation/view_menu_rows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/day_number.h"
#include "frames/navigation/selection.h"
#include "model/core/farm_context.h"
#include "model/core/general.h"
#include "model/core/livestock_group.h"
#include "model/events/mating.h"
#include "model/events/mating_list.h"
#include "model/feed/crop.h"
#include "model/feed/crop_list.h"
#include "model/land/note_list.h"
#include "model/land/paddock_list.h"
#include "support/farm_set_env.h"
#include "support/navigator_farm.h"

namespace {

std::vector<std::string> Captions(const std::vector<TViewMenuRow>& ARows) {
  std::vector<std::string> captions;
  for (const TViewMenuRow& row : ARows) captions.push_back(row.Caption);
  return captions;
}

// Returns the first row with exactly this caption, or nullptr. Captions can repeat: in the ewes'
// list "Reproduction" is a divider at 23 and a view at 24, and the divider is found. The pointer
// leads into ARows, so with a temporary list it may be used only within the same expression.
const TViewMenuRow* Find(const std::vector<TViewMenuRow>& ARows, const std::string& ACaption) {
  for (const TViewMenuRow& row : ARows)
    if (row.Caption == ACaption) return &row;
  return nullptr;
}

// The navigator's farm "Hill Farm" (NZ, not long-term) whose ewes are mated in April 2026.
class ViewMenuRowsTest : public ::testing::Test {
protected:
  // The body runs after the members below are initialised, so Ewes is already bound here.
  ViewMenuRowsTest() {
    TMating& mating = *Ewes.GetMatings()->AddMating();
    mating.SetMateDate(EncodeDate(2026, 4, 1));
  }
  // Leaves AObject selected in Sel after the call; the next call or a direct use of Sel starts
  // from there.
  std::vector<TViewMenuRow> RowsFor(TStoreObject* AObject, const TViewMenuSwitches& ASwitches = {}) {
    Sel.SetSelObject(AObject);
    return TViewMenuRows::Build(Sel, ASwitches);
  }

  // The order of these members matters: Farm is added to Env's set, Plan comes from Farm and Ewes
  // from Plan.
  TFarmSetEnv Env;
  TFarm& Farm = navigator_farm::AddFarm(Env.Set(), "Hill Farm");
  TPlan& Plan = *Farm.GetPlan();
  TMob& Ewes = *Plan.GetEnterprises().GetEnterprise(0)->GetMobs().GetMob(0);
  TSelection Sel;
};

TEST_F(ViewMenuRowsTest, SheepMobOfANewZealandFarm) {
  const std::vector<TViewMenuRow> rows = RowsFor(&Ewes);
  const std::vector<std::string> want = {
      "Data Input", "Properties", "Numbers", "Mating", "Shearing", "Live Weights", "Events", "Reports", "Demand",
      "Intake", "Production", "Greenhouse Gas", "Min. Cover", "Transactions", "Shearings", "Sales", "Purchases",
      "Deaths", "Transfers", "Mgt. Events", "Contract", "Custom", "Profile", "Reproduction", "Reproduction"};
  // Must stop the test on failure, because the table below indexes rows up to 24.
  ASSERT_EQ(Captions(rows), want);
  // A sample of rows by position: headers and dividers have no picture (-1), and the colour group
  // changes from input to report at the "Reports" header, index 7.
  const struct {
    size_t index;
    int kind;
    int colour;
    int image;
    bool enabled;
  } kRows[] = {
      {0, vkHeader, vcInput, -1, true},    {1, vkView, vcInput, 3, true},     {2, vkView, vcInput, 0, true},
      {3, vkView, vcInput, 15, true},      {4, vkView, vcInput, 42, true},    {5, vkView, vcInput, 14, true},
      {6, vkView, vcInput, 16, true},      {7, vkHeader, vcReport, -1, true}, {8, vkView, vcReport, 38, true},
      {11, vkNew, vcReport, 38, true},     {13, vkDivider, vcReport, -1, true},
      {23, vkDivider, vcReport, -1, true}, {24, vkView, vcReport, 38, true},
  };
  for (const auto& r : kRows) {
    SCOPED_TRACE(rows[r.index].Caption);
    EXPECT_EQ(rows[r.index].Kind, r.kind);
    EXPECT_EQ(rows[r.index].ColourGroup, r.colour);
    EXPECT_EQ(rows[r.index].Image, r.image);
    EXPECT_EQ(rows[r.index].Enabled, r.enabled);
  }

  TViewMenuSwitches diagnostic;
  diagnostic.DgnReports = true;
  const std::vector<TViewMenuRow> withDiagnostics = RowsFor(&Ewes, diagnostic);
  // One row more than the 25 above. The diagnostic "Transactions" goes in at 15, after
  // "Shearings", so the rows before it keep their places.
  ASSERT_EQ(withDiagnostics.size(), 26u);
  EXPECT_EQ(withDiagnostics[14].Caption, "Shearings");
  EXPECT_EQ(withDiagnostics[15].Caption, "Transactions");
  EXPECT_EQ(withDiagnostics[15].Kind, vkDiagnostic);
}

TEST_F(ViewMenuRowsTest, MobRowsFollowTheFarmAndTheMob) {
  TMob& hoggets = *Plan.GetEnterprises().GetEnterprise(0)->GetMobs().GetMob(1);
  std::vector<TViewMenuRow> rows = RowsFor(&hoggets);
  EXPECT_FALSE(Find(rows, "Reproduction")->Enabled) << "no mating in the display range";
  // Compared with the mob's own answer for the end of the display period, so the row has to follow
  // that rule whatever it gives for hoggets.
  EXPECT_EQ(Find(rows, "Mating")->Enabled, hoggets.GetCanBeMated(Farm.GetCalendar().GetDisplay().GetEndDate()));

  Farm.GetGeneral().SetLongTerm(true);
  EXPECT_EQ(Find(RowsFor(&Ewes), "Mgt. Events"), nullptr) << "not on a long-term farm";
  // Put back so that the region checks below differ from the first test in the region alone.
  Farm.GetGeneral().SetLongTerm(false);

  Farm.GetContext().SetRegion(TFarmContext::kRegionUK);
  // Ewes is still selected from the long-term check; clearing makes the next selection start from
  // nothing.
  Sel.Clear();
  rows = RowsFor(&Ewes);
  EXPECT_NE(Find(rows, "Housing"), nullptr);
  EXPECT_NE(Find(rows, "Performance"), nullptr);
  // On a UK farm this row is missing by default and returns as a diagnostic one, whereas the New
  // Zealand list has it as an ordinary view.
  EXPECT_EQ(Find(rows, "Live Weights"), nullptr);
  TViewMenuSwitches diagnostic;
  diagnostic.DgnReports = true;
  rows = RowsFor(&Ewes, diagnostic);
  ASSERT_NE(Find(rows, "Live Weights"), nullptr);
  EXPECT_EQ(Find(rows, "Live Weights")->Kind, vkDiagnostic);
}

TEST_F(ViewMenuRowsTest, BlocksFarmsAndTheSetOfOpenFarms) {
  TBlock& pines = *Plan.GetBlocks().GetByIndex(1)->GetBlock(0);
  EXPECT_EQ(Captions(RowsFor(&pines)), (std::vector<std::string>{"Data Input", "Properties", "Reports"}));

  // The cast relies on block group 0 holding pastoral blocks; GetCrops is reached through that
  // type.
  auto& flats = static_cast<TPastoralBlock&>(*Plan.GetBlocks().GetByIndex(0)->GetBlock(0));
  for (int i = 0; i < 3; ++i) {
    auto& crop = *static_cast<TCrop*>(flats.GetCrops().AddItem());
    // Three crops starting on 1, 2 and 3 September 2025 and all ending on 31 January 2026; their
    // number becomes the "(3)" in the caption.
    crop.SetDate1(static_cast<int>(EncodeDate(2025, 9, 1 + i)));
    crop.SetDate2(static_cast<int>(EncodeDate(2026, 1, 31)));
    crop.SetArea(2);
  }
  std::vector<TViewMenuRow> rows = RowsFor(&flats);
  EXPECT_NE(Find(rows, "Crops (3)"), nullptr);
  EXPECT_EQ(Find(rows, "Pasture Covers"), nullptr);
  EXPECT_EQ(Find(rows, "Supply/Demand"), nullptr);
  EXPECT_EQ(rows.back().Caption, "Greenhouse Gas");
  // The same block gains the two rows that were absent above once farmlets are shown, so the rows
  // depend on the farm's flag as well as on the block.
  Farm.SetShowFarmlets(true);
  rows = RowsFor(&flats);
  EXPECT_NE(Find(rows, "Pasture Covers"), nullptr);
  EXPECT_NE(Find(rows, "Supply/Demand"), nullptr);
  EXPECT_EQ(Find(rows, "Overseer"), nullptr);
  TViewMenuSwitches science;
  science.Science = true;
  EXPECT_NE(Find(RowsFor(&flats, science), "Overseer"), nullptr);

  // Switched off again, since "Compare Farmlets" must be absent from the farm's rows until the
  // flag returns further down.
  Farm.SetShowFarmlets(false);
  rows = RowsFor(&Farm);
  EXPECT_EQ(Find(rows, "Compare Farmlets"), nullptr);
  EXPECT_EQ(Find(rows, "Overseer"), nullptr);
  EXPECT_NE(Find(rows, "Schedules"), nullptr);
  // The store price and animal health pages: diagnostic rows after "Wool & Velvet".
  EXPECT_EQ(Find(rows, "Store"), nullptr);
  EXPECT_EQ(Find(rows, "Animal Health"), nullptr);
  TViewMenuSwitches diagnostic;
  diagnostic.DgnReports = true;
  const std::vector<TViewMenuRow> withDiagnostics = RowsFor(&Farm, diagnostic);
  const std::vector<std::string> captions = Captions(withDiagnostics);
  const auto wool = std::find(captions.begin(), captions.end(), "Wool & Velvet");
  ASSERT_LT(wool + 2, captions.end());
  EXPECT_EQ(*(wool + 1), "Store");
  EXPECT_EQ(*(wool + 2), "Animal Health");
  EXPECT_EQ(Find(withDiagnostics, "Store")->Kind, vkDiagnostic);
  EXPECT_EQ(Find(withDiagnostics, "Animal Health")->Kind, vkDiagnostic);
  EXPECT_NE(Find(rows, "Shearings"), nullptr) << "the farm has a sheep enterprise, stocked or not";
  EXPECT_NE(Find(RowsFor(&Farm, science), "Overseer"), nullptr);
  Farm.SetShowFarmlets(true);
  EXPECT_NE(Find(RowsFor(&Farm), "Compare Farmlets"), nullptr);

  rows = RowsFor(&Env.Set());
  EXPECT_EQ(Find(rows, "Calderhay Agriculture"), nullptr);
  // The combined reports' farm rows end with the annual report of the set.
  const std::vector<std::string> setCaptions = Captions(rows);
  const auto combined = std::find(setCaptions.begin(), setCaptions.end(), "Combined Reports");
  // Searching from the "Combined Reports" row skips a row of the same name higher up, so the
  // neighbours checked below belong to that group.
  const auto annual = std::find(combined, setCaptions.end(), "Annual Report");
  ASSERT_NE(annual, setCaptions.end());
  EXPECT_EQ(*(annual - 1), "Greenhouse Gas");
  EXPECT_EQ(*(annual + 1), "Pasture");
  EXPECT_EQ(Find(rows, "Annual Report")->Kind, vkView);
  TViewMenuSwitches careports;
  careports.CaReports = true;
  rows = RowsFor(&Env.Set(), careports);
  // The caption that was absent without the switch is now third from last, so the switch's rows
  // close the list.
  EXPECT_EQ(rows[rows.size() - 3].Caption, "Calderhay Agriculture");
  EXPECT_EQ(rows.back().Caption, "Weekly Purchases");
}

TEST_F(ViewMenuRowsTest, TheFarmsReportsGroup) {
  TViewMenuSwitches closed;
  // With the group closed the list stops at its header, which still reports that it can be opened.
  closed.ReportsExpanded = false;
  const std::vector<TViewMenuRow> rows = RowsFor(&Farm, closed);
  EXPECT_EQ(rows.back().Caption, "Reports");
  EXPECT_TRUE(rows.back().Expandable);
  EXPECT_FALSE(rows.back().Expanded);

  TViewMenuSwitches containers;
  containers.ReportContainers = true;
  const std::vector<TViewMenuRow> withContainers = RowsFor(&Farm, containers);
  const std::vector<std::string> captions = Captions(withContainers);
  // Guards the subtraction below: size() is unsigned, so size() - 2 on a shorter list would wrap
  // to a huge index.
  ASSERT_GE(captions.size(), 2u);
  EXPECT_EQ(captions[captions.size() - 2], "Custom");
  EXPECT_EQ(captions.back(), "Mob Linkages");
  EXPECT_TRUE(Find(withContainers, "Financial")->Arrow);
  EXPECT_TRUE(Find(withContainers, "Summaries")->Arrow);
  const std::vector<std::string> plain = Captions(RowsFor(&Farm));
  EXPECT_EQ(plain[plain.size() - 2], "") << "the blank divider that ends the summaries";
}

TEST_F(ViewMenuRowsTest, Reselection) {
  // Three notes give the caption "Notes (3)", which the bare name "Notes" must still find.
  for (int i = 0; i < 3; ++i) Farm.GetNotes().AddItem();
  const std::vector<TViewMenuRow> farmRows = RowsFor(&Farm);
  // Pairs of last view and expected row. A count in the caption is ignored, while an empty name,
  // an unknown one and the "Reports" header, which is no view, fall back to "Properties".
  const struct {
    const char* lastView;
    const char* want;
  } kCases[] = {{"Notes", "Notes (3)"}, {"Gross Margin", "Gross Margin"}, {"", "Properties"},
                {"No Such View", "Properties"}, {"Reports", "Properties"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.lastView);
    const int index = TViewMenuRows::ReselectIndex(farmRows, c.lastView);
    // Checked before the cast, which would turn -1 into a huge index.
    ASSERT_GE(index, 0);
    EXPECT_EQ(farmRows[static_cast<size_t>(index)].Caption, c.want);
  }
  // The trailing space is part of the name: without it nothing matches and row 0 is the fallback,
  // with it row 1 is found.
  std::vector<TViewMenuRow> compare(2);
  compare[0].Caption = "Properties";
  compare[1].Caption = "Gross Margin ";
  EXPECT_EQ(TViewMenuRows::ReselectIndex(compare, "Gross Margin"), 0) << "\"Gross Margin \" is another view";
  EXPECT_EQ(TViewMenuRows::ReselectIndex(compare, "Gross Margin "), 1);
  // For a species group the fallback is "Gross Margin" instead of "Properties".
  const std::vector<TViewMenuRow> groupRows = RowsFor(Plan.GetSpeciesGroups().GetGroup(0));
  EXPECT_EQ(groupRows[static_cast<size_t>(TViewMenuRows::ReselectIndex(groupRows, ""))].Caption, "Gross Margin");
  TMob& hoggets = *Plan.GetEnterprises().GetEnterprise(0)->GetMobs().GetMob(1);
  const std::vector<TViewMenuRow> mobRows = RowsFor(&hoggets);
  EXPECT_EQ(mobRows[static_cast<size_t>(TViewMenuRows::ReselectIndex(mobRows, "Reproduction"))].Caption,
            "Properties")
      << "a disabled row is never selected";
  // With no rows there is no fallback either, so callers must test for -1 before indexing.
  EXPECT_EQ(TViewMenuRows::ReselectIndex({}, "Notes"), -1);
}

// The name is cut at the first bracket along with the space before it, so "Profit & Loss (2) (x)"
// gives "Profit & Loss". Slashes and colons are dropped, but trailing spaces stay because they
// tell views apart.
TEST(ViewMenuNames, SanitiseName) {
  const struct {
    const char* caption;
    const char* want;
  } kCases[] = {{"Supply/Demand   ", "SupplyDemand   "}, {"Notes (3)", "Notes"},
                {"Profit & Loss (2) (x)", "Profit & Loss"}, {"a:b", "ab"}, {"Gross Margin ", "Gross Margin "},
                {"", ""}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.caption);
    EXPECT_EQ(TViewMenuRows::SanitiseName(c.caption), c.want);
  }
}

TEST_F(ViewMenuRowsTest, UpdatedCounts) {
  auto& flats = static_cast<TPastoralBlock&>(*Plan.GetBlocks().GetByIndex(0)->GetBlock(0));
  Sel.SetSelObject(&flats);
  // The old "(3)" is discarded and the block's crops counted afresh; none are left to show, so the
  // suffix goes too.
  EXPECT_EQ(TViewMenuRows::UpdateCount("Crops (3)", Sel), "Crops");
  flats.GetPaddocks().AddItem();
  flats.GetPaddocks().AddItem();
  // The paddocks were added after the block was selected, so the count is read at the time of the
  // call.
  EXPECT_EQ(TViewMenuRows::UpdateCount("Paddocks", Sel), "Paddocks (2)");
  EXPECT_EQ(TViewMenuRows::UpdateCount("Notes (4)", Sel), "Notes (4)") << "a block has no notes row";
  EXPECT_EQ(TViewMenuRows::UpdateCount("Land Use", Sel), "Land Use");
  Farm.GetNotes().AddItem();
  // The same caption now gets a count because the selection has moved from a block to the farm,
  // which has notes.
  Sel.SetSelObject(&Farm);
  EXPECT_EQ(TViewMenuRows::UpdateCount("Notes", Sel), "Notes (1)");
}

}  // namespace
