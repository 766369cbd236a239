// The performance page's rules without a display: the three parts' layout, the intake table's rows, cells and edits
// with their undo entries, the intake plot's top and stacked bands, and the live-weight table's axis, gain, handles
// and name-change lines; on the demo farm's mobs, run for real.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "common/day_number.h"
#include "controls/grid/report_cell.h"
#include "model/calendar/month.h"
#include "model/calendar/month_list.h"
#include "model/calendar/month_range.h"
#include "model/events/acquire_age.h"
#include "model/events/event_list.h"
#include "model/events/purchase.h"
#include "model/feed/diet_sub_item.h"
#include "model/feed/supplement.h"
#include "model/feed/supplement_list.h"
#include "model/stock/mob_period_list.h"
#include "model/stock/mob_period_list_set.h"
#include "model/stock/mob_period_set.h"
#include "reports/pasture/performance_scene.h"
#include "reports/pasture/perf/intake_rows.h"
#include "reports/pasture/perf/intake_table.h"
#include "reports/pasture/perf/performance_layout.h"
#include "reports/pasture/perf/prod_table.h"

namespace {

class PerformanceRulesTest : public ::testing::Test {
protected:
  PerformanceRulesTest() { Intake.SetSource(&S.Ewes()); }

  std::unique_ptr<TReportCell> Cell(int ACol, int ARow, bool ALocked = false) const {
    auto cell = std::make_unique<TReportCell>(nullptr);
    cell->SetCol(ACol);
    cell->SetRow(ARow);
    Intake.TableCell(*cell, ALocked);
    return cell;
  }
  std::vector<TIntakeRowType> Types() const {
    std::vector<TIntakeRowType> types;
    for (int i = 0; i < Intake.Rows().Count(); ++i) types.push_back(Intake.Rows().GetRow(i)->FRowType);
    return types;
  }
  // The total-band column of display sub-period AIndex.
  static int SubCol(int AIndex) { return TIntakeTable::kCaptionCols + AIndex; }
  int Entries() { return S.Env.UndoLog().GetCount(); }
  TSupplement& Baleage() {
    return *S.Farm.GetPlan()->GetSupps().FindByFeed(S.Farm.GetFeeds().FindByCaption("Silage Bales"));
  }

  TPerformanceScene S;
  TIntakeTable Intake;
};

TEST(PerformanceLayoutTest, SharesTheSpareHeightAndTheCoverTakesTheRest) {
  EXPECT_EQ(PerformanceLayout(500, 100, 60, 90), (TPerformanceLayout{0, 183, 183, 143, 326, 174}));
  // 50 pixels short: a third of it (truncated) off each of the first two parts.
  EXPECT_EQ(PerformanceLayout(200, 100, 60, 90), (TPerformanceLayout{0, 84, 84, 44, 128, 72}));
  // Two pixels left over after the thirds go with the cover part.
  EXPECT_EQ(PerformanceLayout(252, 100, 60, 90).CoverHeight, 92);
}

TEST(IntakeRowsTest, AddsClearsAndIndexes) {
  TIntakeRows rows;
  TIntakeRow& first = rows.Add(irtHeader);
  EXPECT_EQ(first.FRowType, irtHeader);
  EXPECT_EQ(first.FFeedIndex, -1);
  EXPECT_TRUE(first.FSelectable);
  EXPECT_EQ(first.FColor, 0u);
  rows.Add(irtTotal);
  EXPECT_EQ(rows.Count(), 2);
  EXPECT_EQ(rows.GetRow(1)->FRowType, irtTotal);
  EXPECT_EQ(rows.GetRow(2), nullptr);
  EXPECT_EQ(rows.GetRow(-1), nullptr);
  rows.Clear();
  EXPECT_EQ(rows.Count(), 0);
  EXPECT_EQ(TIntakeRow{}.FRowType, irtNull1);
  EXPECT_EQ(static_cast<int>(irtNumberDry), 13) << "fourteen kinds in their stored order";
}

// A pasture-only diet; a bought feed selected shows "Buy" and "On-Hand"; a forage one double-height "On-Hand" block.
TEST_F(PerformanceRulesTest, TheRowsFollowTheDietAndTheSelectedSupplement) {
  Intake.BuildRows(-1);
  EXPECT_EQ(Types(), (std::vector<TIntakeRowType>{irtHeader, irtPasture, irtTotal, irtNull1, irtNull2}));
  EXPECT_EQ(Intake.GetTableHeight(), 100);
  EXPECT_EQ(Cell(0, 1)->Text(), "Pasture");
  EXPECT_EQ(Cell(0, 1)->Color(), kIntakePastureGreen);
  EXPECT_EQ(Cell(0, 2)->Text(), "Total");
  EXPECT_TRUE(Cell(0, 2)->Bold());
  EXPECT_EQ(Cell(0, 3)->ColSpan(), 4);
  EXPECT_EQ(Cell(0, 3)->RowSpan(), 2);

  S.Feed(S.Ewes(), "Silage Bales");
  S.Feed(S.Ewes(), "Kale");
  Intake.BuildRows(2);  // the baleage row
  EXPECT_EQ(Types(), (std::vector<TIntakeRowType>{irtHeader, irtPasture, irtFeed, irtFeed, irtTotal, irtPurchase,
                                                   irtInventory}));
  const TIntakeRow& purchase = *Intake.Rows().GetRow(5);
  EXPECT_EQ(purchase.FDietItem, S.Ewes().GetIntake().GetDietItem(1));
  EXPECT_FALSE(purchase.FSelectable);
  EXPECT_EQ(Cell(1, 5)->Text(), "Buy");
  EXPECT_EQ(Cell(1, 6)->Text(), "On-Hand");
  EXPECT_EQ(Cell(0, 5)->Text() + " " + Cell(0, 6)->Text(), "Silage Bales (" +
                                                               S.Farm.GetFeeds().FindByCaption("Silage Bales")
                                                                   ->GetShortUnitName() + ")");
  EXPECT_EQ(Cell(2, 6)->ColSpan(), 2);

  // The selection moves to the kale row: one "On-Hand" block two rows high, the row under it its caption only.
  Intake.BuildRows(3);
  EXPECT_EQ(Types(), (std::vector<TIntakeRowType>{irtHeader, irtPasture, irtFeed, irtFeed, irtTotal, irtInventory2,
                                                   irtInventory}));
  EXPECT_EQ(Cell(1, 5)->Text(), "On-Hand");
  EXPECT_EQ(Cell(1, 5)->RowSpan(), 2);
  EXPECT_EQ(Cell(2, 5)->RowSpan(), 2);
  EXPECT_EQ(Cell(SubCol(0), 5)->RowSpan(), 2);
  EXPECT_EQ(Cell(SubCol(0), 6)->Text(), "") << "under the block above";
  // The rows keep following the kale through a rebuild with the selection on the block.
  Intake.BuildRows(5);
  EXPECT_EQ(Intake.Rows().GetRow(5)->FDietItem, S.Ewes().GetIntake().GetDietItem(2));
  // A deleted item's rows are not followed.
  S.Ewes().GetIntake().DeleteDietItem(2);
  Intake.BuildRows(5);
  EXPECT_EQ(Intake.GetRowType(4), irtNull1);
}

TEST_F(PerformanceRulesTest, ColumnsShareTheMarginAndFollowExpandedMonths) {
  Intake.BuildRows(-1);
  EXPECT_FLOAT_EQ(Intake.GetTotWidth(), 15);
  EXPECT_FLOAT_EQ(Intake.GetMarginWidth(), 3);
  const double kShares[] = {3.0 * 3 / 7, 3.0 * 2 / 7, 3.0 / 7, 3.0 / 7, 1};
  for (int col = 0; col < 5; ++col) EXPECT_DOUBLE_EQ(Intake.GetColWidth(col), kShares[col]) << col;
  EXPECT_EQ(Intake.GetColCount(), 16);
  EXPECT_EQ(Intake.GetPlotColCount(), 13);
  EXPECT_DOUBLE_EQ(Intake.GetPlotColWidth(0), 3);
  EXPECT_EQ(Cell(SubCol(0), 0)->Text(), "J");
  EXPECT_TRUE(Cell(SubCol(0), 0)->OwnerDraw());

  ASSERT_TRUE(Intake.IsMonthHeader(SubCol(1), 0));
  EXPECT_FALSE(Intake.IsMonthHeader(SubCol(1), 1));
  ASSERT_TRUE(Intake.ToggleMonth(SubCol(1)));
  EXPECT_TRUE(S.Cal().GetExpanded(202508));
  EXPECT_EQ(Intake.GetColCount(), 18);
  EXPECT_EQ(Cell(SubCol(1), 0)->ColSpan(), 3);
  EXPECT_DOUBLE_EQ(Intake.GetColWidth(SubCol(2)), 0.7);
  TProdTable prod;
  prod.SetSource(&S.Ewes());
  EXPECT_FLOAT_EQ(prod.GetMarginWidth(), Intake.GetMarginWidth()) << "the parts' month columns line up";
  EXPECT_EQ(prod.GetColCount(), 16);
  ASSERT_TRUE(Intake.ToggleMonth(SubCol(1)));
  EXPECT_FALSE(S.Cal().GetExpanded(202508));
}

TEST_F(PerformanceRulesTest, TheFeedListLeavesOutCashCropsAndTheDiet) {
  std::vector<std::string> choices = Intake.FeedChoices();
  ASSERT_FALSE(choices.empty());
  EXPECT_EQ(choices[0], TIntakeTable::kSelectFeed);
  EXPECT_TRUE(std::is_sorted(choices.begin() + 1, choices.end()));
  const auto has = [&choices](const std::string& ACaption) {
    return std::find(choices.begin(), choices.end(), ACaption) != choices.end();
  };
  EXPECT_TRUE(has("Silage Bales"));
  EXPECT_FALSE(has("Barley Grain")) << "a cash crop";

  const int entries = Entries();
  EXPECT_FALSE(Intake.ChooseFeed(TIntakeTable::kSelectFeed, false));
  EXPECT_FALSE(Intake.ChooseFeed("Silage Bales", true)) << "a locked page";
  EXPECT_EQ(Entries(), entries);
  EXPECT_EQ(S.Ewes().GetIntake().GetCount(), 1);
  ASSERT_TRUE(Intake.ChooseFeed("Silage Bales", false));
  EXPECT_EQ(S.LastUndo(), "Add|Feed|Ewes");
  EXPECT_EQ(S.Ewes().GetIntake().GetCount(), 2);
  choices = Intake.FeedChoices();
  EXPECT_FALSE(has("Silage Bales"));
  EXPECT_FALSE(Intake.ChooseFeed("Silage Bales", false)) << "already in the diet";
}

// Intake, purchase, opening on-hand and delete, each with its undo entry; one Undo takes every one of them back.
TEST_F(PerformanceRulesTest, EditsRecordTheirUndoEntriesAndUndo) {
  S.Feed(S.Ewes(), "Silage Bales");
  S.Farm.GetPlan()->GetSupps().Refresh();
  const float opening = Baleage().GetOpenOnHand();
  S.Clock.AdvanceSeconds(10);
  const double began = S.Clock.Now();
  S.Clock.AdvanceSeconds(1);
  Intake.BuildRows(2);

  // August's intake, in DM offered: the model stores the energy eaten and shows the typed value again.
  const int aug = SubCol(1);
  ASSERT_TRUE(Intake.EditCell(aug, 2, 0.5, false));
  EXPECT_EQ(S.LastUndo(), "Edit|Silage Bales Intake|Ewes");
  const TDietItem& baleage = *S.Ewes().GetIntake().GetDietItem(1);
  EXPECT_NEAR(Intake.GetIntake(baleage, 202508, 0), 0.5, 1e-4);
  EXPECT_NEAR(baleage.GetField().GetMEEaten(202508, 0),
              0.5 * baleage.GetUtilisation() * baleage.GetQuality(202508, 0), 1e-3);
  std::unique_ptr<TReportCell> shown = Cell(aug, 2);
  EXPECT_EQ(shown->State(), csEditable);
  EXPECT_EQ(shown->Color(), kIntakeWhite);
  // The shown value (one decimal) typed again writes nothing and adds no entry.
  const int entries = Entries();
  EXPECT_FALSE(Intake.EditCell(aug, 2, 0.52, false));
  EXPECT_EQ(Entries(), entries);
  EXPECT_FALSE(Intake.EditCell(aug, 2, 0.7, true)) << "a locked page";
  EXPECT_FALSE(Cell(aug, 1)->State() == csEditable) << "pasture is worked out, not typed";

  // In the shed the ewes have no animals: blank cells that take no edit.
  Intake.FLocation = 1;
  shown = Cell(aug, 2);
  EXPECT_EQ(shown->Text(), "");
  EXPECT_NE(shown->State(), csEditable);
  EXPECT_FALSE(Intake.EditCell(aug, 2, 0.4, false));
  Intake.FLocation = 0;

  // A purchase typed into an expanded month goes to days 1-10; the cell shows the whole month.
  S.Cal().SetExpanded(202508, true);
  Intake.BuildRows(2);
  ASSERT_EQ(Intake.GetRowType(4), irtPurchase);
  ASSERT_TRUE(Intake.EditCell(aug, 4, 12, false));
  EXPECT_EQ(S.LastUndo(), "Edit|Silage Bales Purchase|");
  EXPECT_NEAR(Baleage().GetBought(202508, 1), 12, 1e-4);
  EXPECT_NEAR(Baleage().GetBought(202508, 2), 0, 1e-4);
  shown = Cell(aug, 4);
  EXPECT_EQ(shown->ColSpan(), 3);
  EXPECT_GE(shown->AsFloat(), 12);
  EXPECT_EQ(shown->State(), csEditable);
  S.Cal().SetExpanded(202508, false);

  // The opening on-hand at the first display month.
  Intake.BuildRows(2);
  ASSERT_EQ(Intake.GetRowType(5), irtInventory);
  EXPECT_EQ(Cell(2, 5)->State(), csEditable);
  ASSERT_TRUE(Intake.EditCell(2, 5, 30, false));
  EXPECT_EQ(S.LastUndo(), "Edit|Initial Silage Bales|Ewes");
  EXPECT_NEAR(Baleage().GetOpenOnHand(), 30, 1e-4);
  shown = Cell(2, 5, true);
  EXPECT_EQ(shown->State(), csSelectable) << "a locked page";
  EXPECT_EQ(shown->Color(), kIntakeReadOnlyColor);

  // Column 3 of the feed row deletes it.
  ASSERT_EQ(Intake.Click(3, 2, false), icDeleted);
  EXPECT_EQ(S.LastUndo(), "Delete|Silage Bales|Ewes");
  EXPECT_EQ(S.Ewes().GetIntake().GetCount(), 1);
  EXPECT_EQ(Intake.Click(3, 1, false), icNone) << "pasture has no delete button";

  S.Clock.AdvanceSeconds(5);
  S.Env.Set().Undo(began);
  S.Env.UndoLog().Undo(began);
  ASSERT_EQ(S.Ewes().GetIntake().GetCount(), 2);
  EXPECT_NEAR(Intake.GetIntake(*S.Ewes().GetIntake().GetDietItem(1), 202508, 0), 0, 1e-6);
  EXPECT_NEAR(Baleage().GetBought(202508, 1), 0, 1e-4);
  EXPECT_NEAR(Baleage().GetOpenOnHand(), opening, 1e-4);
}

TEST_F(PerformanceRulesTest, TheOpeningTakesAnEditOnlyFromTheRunsFirstMonth) {
  S.Feed(S.Ewes(), "Silage Bales");
  EXPECT_TRUE(Intake.GetCanEditOpening(false));
  EXPECT_FALSE(Intake.GetCanEditOpening(true));
  S.Cal().GetDisplay().SetStart1Code(202508);
  EXPECT_FALSE(Intake.GetCanEditOpening(false));
  Intake.BuildRows(2);
  const std::unique_ptr<TReportCell> cell = Cell(2, 5);
  EXPECT_EQ(cell->State(), csSelectable);
  EXPECT_EQ(cell->Color(), kIntakeReadOnlyColor);
  EXPECT_FALSE(Intake.EditCell(2, 5, 30, false));
}

TEST_F(PerformanceRulesTest, ThePlotsTopFollowsTheSpeciesAndTheMeasure) {
  TEnterpriseList& enterprises = S.Farm.GetPlan()->GetEnterprises();
  TMob& deer = demo_farm::AddMob(*enterprises.FindOrCreateEnterprise1("Red Deer", spDeer), "Hinds", 0, sxHind, true,
                                 40, 100, 100);
  const struct {
    const char* name;
    TMob* mob;
    float dm;
  } kCases[] = {{"sheep", &S.Ewes(), 5}, {"beef", &S.Mob("Cows"), 20}, {"deer", &deer, 10}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TIntakeTable table;
    table.SetSource(c.mob);
    EXPECT_FLOAT_EQ(table.GetMax(), c.dm);
    table.FUnit = 1;
    EXPECT_FLOAT_EQ(table.GetMax(), c.dm * 10);
  }
}

// Each band stacks its item on those after it: the top band is the total row's figure, the last band its own item.
TEST_F(PerformanceRulesTest, TheBandsStackTheDietItems) {
  S.Feed(S.Ewes(), "Silage Bales");
  Intake.BuildRows(-1);
  ASSERT_TRUE(Intake.EditCell(SubCol(1), 2, 0.4, false));
  S.Ewes().GetIntake().UpdateDemand();  // pasture by difference, as the page's refresh has it
  const std::vector<TIntakeBand> bands = Intake.StackedBands();
  ASSERT_EQ(bands.size(), 2u);
  EXPECT_EQ(bands[0].Colour, kIntakePastureGreen);
  TMobPeriodSet& shown = S.Ewes().GetMobPeriods().GetByUnit(-1)->GetDisplay();
  ASSERT_EQ(bands[0].Bars.size(), static_cast<size_t>(shown.GetCount()));
  int checked = 0;
  for (int p = 0; p < shown.GetCount(); ++p) {
    const TMobPeriod& period = *shown.GetPeriod(p);
    if (period.GetMonthCode() != 202508 || !period.GetAnyField()) continue;
    EXPECT_NEAR(bands[0].Bars[p].Value, Intake.GetTotal(202508, period.GetSubCode()), 1e-3);
    EXPECT_NEAR(bands[1].Bars[p].Value, 0.4, 1e-3);
    EXPECT_GT(bands[0].Bars[p].Value, bands[1].Bars[p].Value);
    ++checked;
  }
  EXPECT_GT(checked, 0);
  EXPECT_FLOAT_EQ(bands[0].Bars.back().X1, 12) << "the display's width";
}

TEST_F(PerformanceRulesTest, TheLiveWeightAxisAndGain) {
  TMob& cows = S.Mob("Cows");
  TProdTable table;
  table.SetSource(&cows);
  // The mature weight set to 550 kg, the cows opening at 400 kg: eight tenths in hundreds, plus 100.
  cows.SetAdjustMatureWt(cows.GetAdjustMatureWt() * 550 / cows.GetMatureLwt());
  cows.TouchMatureLwts();
  ASSERT_NEAR(cows.GetMatureLwt(), 550, 0.01);
  TAcquireAge& adults = cows.GetEvents().GetInitialEvent().GetAdult();
  adults.SetLiveWt(400);
  EXPECT_FLOAT_EQ(table.GetAxisMax(), 500);
  adults.SetLiveWt(480);
  EXPECT_NEAR(table.GetAxisMax(), 528, 1e-3);
  EXPECT_EQ(table.GetGainCaption(), "BWG (kg/d)");

  const struct {
    const char* name;
    TMob* mob;
    const char* caption;
    float typed, stored;
    int decimals;
  } kCases[] = {{"sheep", &S.Ewes(), "BWG (g/d)", 150, 0.15f, 0}, {"beef", &S.Mob("R2 Steers"), "BWG (kg/d)", 0.8f,
                                                                    0.8f, 1}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    table.SetSource(c.mob);
    EXPECT_EQ(table.GetCell(2, 0, false).Text, c.caption);
    EXPECT_EQ(table.GetCell(1, 0, false).Text, "Lwt (kg)");
    EXPECT_EQ(table.GetCell(0, 1, false).Text, "Start");
    ASSERT_TRUE(table.SetGain(5, c.typed, false));
    EXPECT_EQ(S.LastUndo(), std::string("Edit|Weight Gain|") + c.mob->GetName());
    EXPECT_NEAR(c.mob->GetBwg(202510, 0), c.stored, 1e-6);
    const TProdCell cell = table.GetCell(2, 5, false);
    EXPECT_EQ(cell.Decimals, c.decimals);
    EXPECT_TRUE(cell.Editable);
    EXPECT_FALSE(table.GetCell(2, 5, true).Editable) << "a locked page";
    EXPECT_FALSE(table.SetGain(5, 1, true));
    EXPECT_FALSE(table.GetCell(1, 5, false).Editable) << "weights are read only";
  }
}

TEST_F(PerformanceRulesTest, HandlesPregnancyAndNameChanges) {
  TProdTable table;
  table.SetSource(&S.Ewes());
  EXPECT_TRUE(table.GetCanEditInitial());
  std::vector<TLiveWeightHandle> handles = table.Handles();
  ASSERT_EQ(handles.size(), 12u);
  EXPECT_EQ(handles[0].Code, 202507);
  EXPECT_DOUBLE_EQ(handles[10].X, 10);
  EXPECT_TRUE(table.GetShowPregnancy()) << "a mixed-age ewe flock";
  TProdTable steers;
  steers.SetSource(&S.Mob("R2 Steers"));
  EXPECT_FALSE(steers.GetShowPregnancy());
  EXPECT_FALSE(table.Markers().empty()) << "the March weighing";

  // Shown from August: the run started earlier, so August has no handle.
  S.Cal().GetDisplay().SetStart1Code(202508);
  EXPECT_FALSE(table.GetCanEditInitial());
  handles = table.Handles();
  ASSERT_FALSE(handles.empty());
  EXPECT_EQ(handles[0].Code, 202509);
  S.Cal().GetDisplay().SetStart1Code(202507);

  EXPECT_TRUE(table.NameChanges().empty());
  EXPECT_TRUE(Intake.NameChanges().empty());
  S.Ewes().GetNames().SetByCode(202603, "Old Ewes");
  EXPECT_EQ(table.NameChanges(), std::vector<double>{8});
  EXPECT_EQ(Intake.NameChanges(), std::vector<double>{8});
  S.Cal().SetExpanded(202507, true);
  ASSERT_EQ(table.NameChanges().size(), 1u);
  EXPECT_NEAR(table.NameChanges()[0], 9.1, 1e-6) << "July in thirds";
}

}  // namespace
