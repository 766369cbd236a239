// The intake report: the stored filter read into units, headings and factors, the selection deciding location,
// deficit and alignment, the month, ten-day, average and total rows, and the page's plot, menus and remembered
// choices, for a farm run by the real model.
#include "reports/stock/frames/frame_intake2.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>

#include <algorithm>
#include <memory>
#include <string>

#include "common/app/tovrel_persist.h"
#include "controls/buttons/panel_button.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/report_cell.h"
#include "controls/plot/plot_axis.h"
#include "controls/plot/plot_frame.h"
#include "common/period_pos.h"
#include "model/core/aggregate_plan.h"
#include "model/core/farm_context.h"
#include "model/core/farm_data.h"
#include "model/calendar/month_range.h"
#include "model/land/pastoral_block.h"
#include "model/core/livestock_group.h"
#include "model/periods/diet_field.h"
#include "model/periods/intake_field.h"
#include "model/periods/intake_sub_field.h"
#include "model/periods/stock_data.h"
#include "model/periods/stock_period.h"
#include "model/periods/stock_period_list.h"
#include "model/periods/stock_period_list_set.h"
#include "model/periods/stock_period_set.h"
#include "model/periods/stock_sub_data.h"
#include "reports/stock/events/report_cells.h"
#include "reports/stock/feed_report_plan.h"
#include "reports/stock/intake/intake_cells.h"
#include "reports/stock/report_scene.h"
#include "reports/summary/select/denom_select.h"
#include "support/qt/widget_grab.h"
#include "support/test_result_node.h"

namespace {

// Filter tags: bits 0-1 unit, 4-5 eaten or removed, 6-7 factor, 8-9 location, 10-11 housing.
constexpr int kTagME = icME;
constexpr int kTagSU = icSU;
constexpr int kTagMaintenanceME = icME | ifMaint << 6;
// Bit by bit, 2114 is 2 for the unit, 1 << 6 for the factor and 2 << 10 for the housing. The eaten
// and location bits are zero.
constexpr int kTagMaintenanceMEField = 2114;  // ME, eaten, maintenance, housing field
constexpr int kTagShed = ihShed << 10;

// Google Test builds the fixture anew for each test, so changes to the plan stay within one test.
// The store behind GetPersist is not part of it, which is why tests that open the page write
// "intakefilter" first.
class IntakeReportTest : public ::testing::Test {
protected:
  // Builds the cells without a page. The defaults give tag 0 (dry matter, eaten, no factor),
  // whole-farm values and monthly rows. The unit -1 is the one PlanList reads, so expected values
  // come from the same list as the cells.
  static TIntakeCells Cells(TUndoObject& ASelection, int ATag = 0, char ADenom = 'T',
                            const std::string& ACaption = " Total", bool ATenDaily = false) {
    TIntakeCells cells;
    cells.Update(&ASelection, -1, ATag, ATenDaily, ADenom, ACaption);
    return cells;
  }
  // The column comes before the row, and each band counts its rows from 0.
  static std::string Text(const TIntakeCells& ACells, TBandType ABand, int ACol, int ARow) {
    return AskTableCell(ACells, ABand, ACol, ARow)->Text();
  }
  // Formats an expected value with the report's own cell class, so rounding and separators agree
  // with the table. Zero is blanked, so two missing values would compare equal; tests therefore
  // first assert that the value they rely on is above zero.
  static std::string Number(double AValue, int ADecimals) {
    TReportCell cell(nullptr);
    cell.SetBlankZero(true);
    cell.SetDecimals(ADecimals);
    cell.SetAsFloat(AValue);
    return cell.Text();
  }
  static double Width(const TIntakeCells& ACells, int ACol) { return AskTableCell(ACells, btData, ACol, 0)->ColWidth(); }
  // The eaten diet of October of a list, on the farm or with what was eaten off it.
  static TDietField& October(TStockPeriodList& AList, TIntakeLocation ALocation = ilOnFarm,
                             TIntakeHousing AHousing = ihAll) {
    // The code is year times 100 plus month, and sub-code 0 asks for the whole month. The display
    // starts in July 2025, so October is data row 3, the row many tests read.
    return AList.GetMonthByCode(202510, 0)->GetData().GetByLocation(ALocation).GetDemandByHousing(AHousing);
  }
  // GetByCode gives a daily rate, GetTotalByCode the sum over the period. The letter picks the
  // denominator: 'H' per head, 'T' the whole herd, 'F' per farm hectare.
  static float Daily(TIntakeField& AField, TIntakeCode ACode, char ALetter) {
    return AField.GetEaten().GetByCode(ACode, ALetter);
  }
  TStockPeriodList& PlanList() { return *S.Plan.GetStockPeriods()->GetByUnit(-1); }

  TFeedReportPlan S;
  TReportScene FScene;
};

TEST_F(IntakeReportTest, TheStoredTagGivesTheUnitsAndFactor) {
  // The region is set before the cells are built, because with region 0 the same tag gives all
  // housing instead of field.
  S.Home.GetContext().SetRegion(TFarmContext::kRegionUK);
  const TIntakeCells cells = Cells(S.Plan, kTagMaintenanceMEField, 'F', "/Farm ha");
  EXPECT_EQ(cells.Filter().GetCode(), icME);
  EXPECT_EQ(cells.Filter().GetUtil(), iuEaten);
  EXPECT_EQ(cells.Filter().GetFactor(), ifMaint);
  EXPECT_EQ(cells.Filter().GetHousing(), ihField);
  // The axis label leaves the denominator out; the heading over columns 5 to 8 is that label with
  // the caption "/Farm ha" added.
  EXPECT_EQ(cells.Filter().GetAxisLabel(), "Daily Maintenance MJ ME");
  EXPECT_EQ(Text(cells, btColHeader, 5, 0), "Daily Maintenance MJ ME/Farm ha");
  EXPECT_EQ(Text(cells, btColHeader, 3, 0), "MJ ME");
  EXPECT_EQ(Text(cells, btColHeader, 3, 1), "Daily/head");
  EXPECT_EQ(Text(cells, btColHeader, 6, 1), "Forage & Feed");

  // Columns 3 to 8 are the field diet's values times its maintenance share, here set to 0.4 in October and in the
  // first display period once the report has its data.
  TDietField& diet = October(PlanList(), ilOnFarm, ihField);
  ASSERT_GT(Daily(diet.GetTotal(), icME, 'T'), 0);
  // Keeps the text from before the share changes. The cells are not updated again below, so a
  // different text afterwards shows that they read the model each time they are asked.
  const std::string unshared = Text(cells, btData, 8, 3);
  diet.SetMainPct(0.4f);
  // Column 3 is always per head and column 4 the whole herd, whatever the denominator; columns 5
  // to 8 follow it. Per-head and per-hectare values take one decimal, herd totals none.
  EXPECT_EQ(Text(cells, btData, 3, 3), Number(Daily(diet.GetTotal(), icME, 'H') * 0.4f, 1));
  EXPECT_EQ(Text(cells, btData, 4, 3), Number(Daily(diet.GetTotal(), icME, 'T') * 0.4f, 0));
  EXPECT_EQ(Text(cells, btData, 6, 3), Number(Daily(diet.GetSupplement(), icME, 'F') * 0.4f, 1));
  EXPECT_EQ(Text(cells, btData, 8, 3), Number(Daily(diet.GetTotal(), icME, 'F') * 0.4f, 1));
  EXPECT_NE(Text(cells, btData, 8, 3), unshared);
  // The head count is the month's mean on the farm and takes no share: maintenance is a part of
  // the feed, not of the animals.
  EXPECT_EQ(Text(cells, btData, 2, 3),
            Number(PlanList().GetMonthByCode(202510, 0)->GetData().GetOnFarm().GetHeadCount(ppMean), 0));
  // The plot's scale ignores the share; its layers take it.
  TStockPeriodSet& display = PlanList().GetDisplay();
  const float scale = cells.PlotMax();
  float most = 0;
  for (int i = 0; i < display.GetCount(); ++i) {
    TDietField& period = display.GetPeriod(i)->GetData().GetOnFarm().GetDemandByHousing(ihField);
    most = std::max(most, Daily(period.GetTotal(), icME, 'F'));
  }
  // The scale leaves a tenth of headroom over the highest period: a peak of 200 gives an axis up
  // to 220.
  EXPECT_FLOAT_EQ(scale, most * 1.1f);
  TDietField& first = display.GetPeriod(0)->GetData().GetOnFarm().GetDemandByHousing(ihField);
  first.SetMainPct(0.4f);
  EXPECT_FLOAT_EQ(cells.PlotMax(), scale);
  // Layers holds one entry for each display period, in order, so entry 0 belongs to the period
  // whose share was just set.
  EXPECT_FLOAT_EQ(cells.Layers()[0].Total, Daily(first.GetTotal(), icME, 'F') * 0.4f);
  EXPECT_FLOAT_EQ(cells.Layers()[0].Supplement, Daily(first.GetSupplement(), icME, 'F') * 0.4f);
}

// A United Kingdom farm offers the housing (field, or all with the shed) and names its supplement so.
TEST_F(IntakeReportTest, AUnitedKingdomFarmChoosesTheHousing) {
  S.Home.GetContext().SetRegion(TFarmContext::kRegionUK);
  GetPersist().SetAsInt("intakefilter", kTagMaintenanceMEField);
  {
    // The inner block ends this page's life before the stored tag is checked and before a second
    // page is opened for another region.
    TFrameIntake2 frame;
    frame.SetSelObject(&S.Plan);
    EXPECT_FALSE(frame.btnHousing->isHidden());
    EXPECT_EQ(frame.btnHousing->GetCaption(), "Field");
    EXPECT_TRUE(frame.mnuHousing->actions().at(0)->isChecked());
    EXPECT_FALSE(frame.mnuHousing->actions().at(1)->isVisible());
    for (QAction* item : frame.mnuHousing->actions())
      if (item->text().startsWith("All")) frame.itmHousingClick(item);
    EXPECT_EQ(frame.btnHousing->GetCaption(), "All");
    // Changing the housing replaces only its own part of the filter; the maintenance factor from
    // the stored tag survives.
    EXPECT_EQ(frame.GetCells().Filter().GetFactor(), ifMaint);
    frame.QuorReport->SetSelGroup(0);
    GrabWidget(frame, 900, 500, "intake_uk_plot");
  }
  // All housing is stored as zero in bits 10-11, so the field part of 2114 is gone. The location
  // bits now hold what the selected plan decided.
  EXPECT_EQ(GetPersist().GetAsInt("intakefilter"), kTagMaintenanceME | ilOnFarm << 8);
  S.Home.GetContext().SetRegion(0);
  TFrameIntake2 frame;
  frame.SetSelObject(&S.Plan);
  EXPECT_TRUE(frame.btnHousing->isHidden());
  GetPersist().SetAsInt("intakefilter", 0);
}

// A housing of shed alone, which no menu offers, reads as all housing (a UK farm keeps the housing choice).
TEST_F(IntakeReportTest, AStoredShedHousingReadsAsAll) {
  S.Home.GetContext().SetRegion(TFarmContext::kRegionUK);
  const TIntakeCells cells = Cells(S.Plan, kTagShed);
  EXPECT_EQ(cells.Filter().GetHousing(), ihAll);
  // A filter that matched no diet would leave the cell blank, so a filled cell shows that the
  // fallback to all housing also reaches the values.
  EXPECT_NE(Text(cells, btData, 8, 3), "");
  // Elsewhere the housing is always all.
  S.Home.GetContext().SetRegion(0);
  EXPECT_EQ(Cells(S.Plan, kTagMaintenanceMEField).Filter().GetHousing(), ihAll);
}

TEST_F(IntakeReportTest, StandardDryMatterAndStockUnitsConvertEnergy) {
  TTestResultNode root;
  // The field hangs under a bare test node, so the conversions run without a farm or a model run.
  TIntakeSubField& field = root.Add<TIntakeSubField>("Eaten");
  field.SetDays(10);
  field.GetME().SetTotal(1080);
  // 1080 MJ over the period make 100 kg of standard dry matter, or 10.8 MJ a kilogram. This is the
  // period's total, so the ten days play no part.
  EXPECT_EQ(Number(field.GetTotalByCode(icSM, 'T'), 1), "100.0");
  field.GetME().SetTotal(5940);  // 594 MJ a day
  // Here the days count: 5940 MJ over 10 days are 594 MJ a day. The expected 36.5 agrees with 594
  // x 365 / 5940.
  EXPECT_EQ(Number(field.GetByCode(icSU, 'T'), 1), "36.5");
}

TEST_F(IntakeReportTest, StockUnitsHaveOneTotalRow) {
  const TIntakeCells cells = Cells(S.Plan, kTagSU);
  // MaxTotRow is the last row's index, so 0 means one row, the average. Dry matter below has 1,
  // for an average and a total.
  EXPECT_EQ(cells.MaxTotRow(), 0);
  EXPECT_EQ(cells.Filter().GetAxisLabel(), "SU");
  EXPECT_EQ(Text(cells, btColHeader, 3, 0), "SU");
  // Stock units are not a daily amount, so these headings lose the "Daily" that the energy
  // headings carry.
  EXPECT_EQ(Text(cells, btColHeader, 3, 1), "/head");
  EXPECT_EQ(Text(cells, btColHeader, 4, 1), "Total");
  EXPECT_EQ(Text(cells, btColHeader, 5, 0), "SU Total");
  EXPECT_EQ(Text(cells, btTotal, 1, 0), "Average");
  EXPECT_EQ(cells.UnitsButtonCaption(), "SU");

  const TIntakeCells dm = Cells(S.Plan);
  EXPECT_EQ(dm.MaxTotRow(), 1);
  EXPECT_EQ(Text(dm, btTotal, 1, 1), "Total");
  TDietField& display = PlanList().GetDisplay().GetData().GetOnFarm().GetDemandByHousing(ihAll);
  // The average row shows the daily rate over the whole display range, the total row the sum over
  // its days. Both come from the display set's own data, not from adding up the table's rows.
  EXPECT_EQ(Text(dm, btTotal, 4, 0), Number(Daily(display.GetTotal(), icDM, 'T'), 0));
  EXPECT_EQ(Text(dm, btTotal, 4, 1), Number(display.GetTotal().GetEaten().GetTotalByCode(icDM, 'T'), 0));
  EXPECT_EQ(Text(dm, btTotal, 3, 1), Number(display.GetTotal().GetEaten().GetTotalByCode(icDM, 'H'), 0));
  // Head counts are not summed over time, so the total row leaves column 2 blank.
  EXPECT_EQ(Text(dm, btTotal, 2, 1), "");
}

// Mob: all locations, no deficit, pasture as eaten. Enterprise: on the farm, no deficit column, pasture less the
// deficit. Farm and plan: the deficit in column, legend and plot.
TEST_F(IntakeReportTest, TheSelectionDecidesLocationAndDeficit) {
  // Enough stock that the pasture falls short.
  TFeedReportPlan::AddMob(*S.Angus, "Steers", 400, 350);
  TStockPeriodList& plan = PlanList();
  Cells(S.Plan);  // the whole-farm model works out the deficit
  // Looks for the first display month whose field deficit exceeds 1 kg DM a day. Its index serves
  // below both as a month number and as a data row, since monthly rows follow the display months.
  int shortMonth = -1;
  for (int m = 0; m < 12 && shortMonth < 0; ++m)
    if (Daily(plan.GetMonthByCode(S.Home.GetCalendar().GetDisplay().GetMonths().GetMonth(m)->GetCode(), 0)
                  ->GetData().GetOnFarm().GetDemandField().GetDeficit(),
              icDM, 'T') > 1)
      shortMonth = m;
  // Without such a month the index would stay -1 and the checks below would ask for a row that
  // does not exist.
  ASSERT_GE(shortMonth, 0) << "no month falls short";

  const TIntakeCells mob = Cells(*S.Cows);
  EXPECT_EQ(mob.Filter().GetLocation(), ilAll);
  EXPECT_FALSE(mob.IncludeDeficit());
  EXPECT_DOUBLE_EQ(Width(mob, 7), 0);
  std::string caption;
  TColour colour = 0;
  // Legend item 3 is the deficit. The call returns false when there is no such item, and fills in
  // caption and colour when there is.
  EXPECT_FALSE(mob.LegendItem(3, caption, colour));
  TStockPeriodList& cows = *S.Cows->GetStockPeriods().GetByUnit(-1);
  // Turns the row index back into a month code, so the expected value and the table row stay on
  // the same month for whichever list is passed.
  const auto monthDiet = [&](TStockPeriodList& AList, TIntakeLocation ALocation) -> TDietField& {
    const int code = S.Home.GetCalendar().GetDisplay().GetMonths().GetMonth(shortMonth)->GetCode();
    return AList.GetMonthByCode(code, 0)->GetData().GetByLocation(ALocation).GetDemandByHousing(ihAll);
  };
  EXPECT_EQ(Text(mob, btData, 5, shortMonth), Number(Daily(monthDiet(cows, ilAll).GetPasture(), icDM, 'T'), 0));

  const TIntakeCells enterprise = Cells(*S.Angus);
  EXPECT_EQ(enterprise.Filter().GetLocation(), ilOnFarm);
  EXPECT_FALSE(enterprise.IncludeDeficit());
  EXPECT_DOUBLE_EQ(Width(enterprise, 7), 0);
  TDietField& angus = monthDiet(*S.Angus->GetStockPeriods().GetByUnit(-1), ilOnFarm);
  // With a deficit above 1, pasture with and without it differs even in whole numbers, so the next
  // check can tell the two apart.
  ASSERT_GT(Daily(angus.GetDeficit(), icDM, 'T'), 1);
  EXPECT_EQ(Text(enterprise, btData, 5, shortMonth),
            Number(Daily(angus.GetPasture(), icDM, 'T') - Daily(angus.GetDeficit(), icDM, 'T'), 0));

  TSpeciesGroup& cattle = *S.Plan.GetSpeciesGroups().GetGroup(spBeef);
  cattle.FillEnterprises();
  EXPECT_FALSE(Cells(cattle).IncludeDeficit());

  // A braced list in a range-for needs one element type; the casts bring the farm and the plan to
  // their common base.
  for (TUndoObject* selection : {static_cast<TUndoObject*>(&S.Home), static_cast<TUndoObject*>(&S.Plan)}) {
    SCOPED_TRACE(selection->GetCode());
    const TIntakeCells whole = Cells(*selection);
    EXPECT_TRUE(whole.IncludeDeficit());
    EXPECT_DOUBLE_EQ(Width(whole, 7), 1);
    EXPECT_EQ(Text(whole, btColHeader, 7, 1), "Deficit");
    ASSERT_TRUE(whole.LegendItem(3, caption, colour));
    EXPECT_EQ(caption, "Deficit");
    // The colour has blue in its high byte and red in its low one: 0x7B7EEE is the red EE, green
    // 7E, blue 7B that the plot test reads from the picture.
    EXPECT_EQ(colour, 0x7B7EEEu);
    TDietField& diet = monthDiet(plan, ilOnFarm);
    EXPECT_EQ(Text(whole, btData, 7, shortMonth), Number(Daily(diet.GetDeficit(), icDM, 'T'), 0));
    bool deficitShows = false;
    // The layers are cumulative heights: Pasture is the top of supplement and pasture together,
    // Total the top of the stack. What lies between them is the deficit.
    for (const TIntakeLayerPeriod& period : whole.Layers()) deficitShows = deficitShows || period.Total > period.Pasture;
    EXPECT_TRUE(deficitShows);
  }
}

// A pastoral block reads its own results; the farm set its combined plan's, over every open farm, under a
// combined title and with the foot note when a farm does not cover the display range.
TEST_F(IntakeReportTest, ABlockAndTheFarmSetShowTheirOwnResults) {
  const TIntakeCells block = Cells(*S.Block);
  // Compares addresses: the report must read the block's own periods, not an equal list from
  // elsewhere.
  EXPECT_EQ(block.StockPeriods(), &S.Block->GetStockPeriods());
  EXPECT_TRUE(block.IncludeDeficit());
  EXPECT_EQ(block.Filter().GetLocation(), ilOnFarm);
  TDietField& diet = October(S.Block->GetStockPeriods());
  EXPECT_EQ(Text(block, btData, 8, 3), Number(Daily(diet.GetTotal(), icDM, 'T'), 0));

  TFarmData& farms = S.Env.Set();
  const TIntakeCells set = Cells(farms);
  EXPECT_EQ(set.StockPeriods(), &farms.GetCombined().GetStockPeriods());
  EXPECT_TRUE(set.IncludeDeficit());
  EXPECT_FALSE(set.RangeWarning());
  EXPECT_NE(Text(set, btData, 8, 3), "");

  TFrameIntake2 frame;
  frame.SetSelObject(&farms);
  EXPECT_EQ(frame.QuorReport->FootNote().RowCount(), 0);
  // Lengthens the set's display range to 24 months, more than the farm covers. The page has to be
  // refreshed before the warning and its foot note appear.
  farms.GetCal().GetDisplay().SetCount(24);
  frame.Refresh();
  EXPECT_TRUE(frame.GetCells().RangeWarning());
  EXPECT_EQ(frame.QuorReport->FootNote().RowCount(), 1);
  farms.GetCal().GetDisplay().SetCount(12);
}

// Values are centred where the plan has no pastoral area for the unit, not because a stored tag reads 2.
TEST_F(IntakeReportTest, OnlyAPlanWithoutPastoralAreaCentresTheValues) {
  const TIntakeCells me = Cells(S.Plan, kTagME);
  // Pins the premise of this test: the ME tag has to be the number 2 for the right-aligned cell
  // below to prove anything.
  ASSERT_EQ(kTagME, 2);
  EXPECT_FALSE(me.NoPastoralArea());
  EXPECT_EQ(AskTableCell(me, btData, 4, 3)->Alignment(), caCenterRight);
  // The cells for the bare plan are built after the area goes to zero; those built before have
  // already given their right alignment.
  S.Block->SetArea(0);
  const TIntakeCells bare = Cells(S.Plan);
  EXPECT_TRUE(bare.NoPastoralArea());
  EXPECT_EQ(AskTableCell(bare, btData, 4, 3)->Alignment(), caCenter);
  EXPECT_EQ(AskTableCell(bare, btTotal, 4, 0)->Alignment(), caCenter);
}

TEST_F(IntakeReportTest, TenDayRowsAndMonthsWithoutStock) {
  const TIntakeCells cells = Cells(*S.Romney, 0, 'T', " Total", true);
  // Twelve months in three parts each give 36 rows, so the last index is 35. September is month 2
  // and starts at row 6, where its name spans three rows.
  EXPECT_EQ(cells.MaxRow(), 35);
  EXPECT_EQ(AskTableCell(cells, btData, 1, 6)->RowSpan(), 3);
  EXPECT_EQ(Text(cells, btData, 1, 6), "Sep 25");
  TStockPeriodList& romney = *S.Romney->GetStockPeriods().GetByUnit(-1);
  // Sub-code 3 is the month's last part, so it belongs to row 6 + 2 = 8. The grey bottom line
  // checked there closes the month.
  TDietField& days = romney.GetMonthByCode(202509, 3)->GetData().GetOnFarm().GetDemandByHousing(ihAll);
  EXPECT_EQ(Text(cells, btData, 4, 8), Number(Daily(days.GetTotal(), icDM, 'T'), 0));
  EXPECT_EQ(AskTableCell(cells, btData, 2, 8)->Frame().Bottom().Color(), 0x808080u);

  // An enterprise without stock: months but no values.
  TEnterprise& deer = *S.Plan.GetEnterprises().FindOrCreateEnterprise1("Deer", spDeer);
  const TIntakeCells empty = Cells(deer);
  EXPECT_EQ(Text(empty, btData, 1, 0), "Jul 25");
  EXPECT_EQ(Text(empty, btData, 4, 0), "");
}

// Renamed from November: the name column at half width, each name over its months.
TEST_F(IntakeReportTest, AMobsChangingNameGetsItsColumn) {
  EXPECT_FALSE(Cells(*S.Ewes).NameColumn());
  S.Ewes->GetNames().SetByCode(202511, "Old Ewes");
  const TIntakeCells cells = Cells(*S.Ewes);
  EXPECT_TRUE(cells.NameColumn());
  // The names go into column 0, so the "Month" heading spans columns 0 and 1 and the "Average"
  // label moves from column 1 to column 0.
  EXPECT_DOUBLE_EQ(Width(cells, 0), 0.5);
  EXPECT_EQ(Text(cells, btColHeader, 0, 0), "Month");
  EXPECT_EQ(AskTableCell(cells, btColHeader, 0, 0)->ColSpan(), 2);
  const auto first = AskTableCell(cells, btData, 0, 0);
  EXPECT_EQ(first->Text(), "Ewes");
  // July to October are rows 0 to 3, so the first name spans four rows and the new one starts at
  // row 4, November.
  EXPECT_EQ(first->RowSpan(), 4);
  EXPECT_EQ(Text(cells, btData, 0, 4), "Old Ewes");
  EXPECT_EQ(Text(cells, btTotal, 0, 0), "Average");
}

TEST_F(IntakeReportTest, ThePageDrawsItsLayersAndKeepsItsChoices) {
  GetPersist().SetAsInt("intakefilter", 0);
  // Held by pointer so that the page can be destroyed halfway through the test and its remembered
  // choices looked up afterwards.
  auto frame = std::make_unique<TFrameIntake2>();
  EXPECT_EQ(frame->Title().GetPageName(), "Intake");
  EXPECT_EQ(frame->Title().GetHelpPage(), "intake");
  EXPECT_EQ(frame->Title().UID, 279);
  EXPECT_TRUE(frame->FUnitAware);
  EXPECT_FALSE(frame->Denom().GetByCode('M')->GetVisible());
  // The extra steers come before the selection, so that the page has a deficit to draw.
  TFeedReportPlan::AddMob(*S.Angus, "Steers", 400, 350);
  frame->SetSelObject(&S.Plan);
  EXPECT_EQ(frame->btnUnits->GetCaption(), "DM");
  EXPECT_EQ(frame->btnUtil->GetCaption(), "Eaten");
  EXPECT_FALSE(frame->btnHousing->isVisible());
  EXPECT_FALSE(frame->btnLact->isVisible());
  EXPECT_FALSE(frame->mnuUnits->actions().at(3)->isVisible());
  EXPECT_TRUE(frame->mnuUnits->actions().at(0)->isChecked());
  EXPECT_EQ(frame->QuorReport->GetGroups(1).Data().RowCount(), 12);
  EXPECT_EQ(frame->QuorReport->GetGroups(1).Total().RowCount(), 2);

  // Group 0 is the plot and group 1 the table.
  frame->QuorReport->SetSelGroup(0);
  const QImage plot = GrabWidget(*frame, 900, 500, "intake_plot");
  EXPECT_EQ(frame->Plot().AxisLeft().GetCaption1(), "Daily kg DM Total");
  EXPECT_FLOAT_EQ(frame->Plot().AxisLeft().GetMaxValue(), frame->GetCells().PlotMax());
  // Supplement at the bottom, pasture above, the deficit on top, in a period that falls short.
  const std::vector<TIntakeLayerPeriod> layers = frame->GetCells().Layers();
  // Axis positions count from the report's corner while the picture shows the whole page, so this
  // offset is added to each probed point.
  const QPoint grid = frame->QuorReport->mapTo(frame.get(), QPoint(0, 0));
  const TPlotAxis& left = frame->Plot().AxisLeft();
  const TPlotAxis& bottom = frame->Plot().AxisBottom();
  float x = 0;
  bool probed = false;
  for (const TIntakeLayerPeriod& period : layers) {
    // The bottom axis counts days from the start of the display. The running sum grows before any
    // period is skipped, so later ones stay in place: after a July of 31 days, the middle of
    // August is 31 + 15.5 = 46.5.
    const float mid = x + static_cast<float>(period.Days) / 2;
    x += static_cast<float>(period.Days);
    // Only one period is probed, and only if it lasts ten days or more and both bands are at least
    // a tenth of the axis high. In thinner bands the probed pixel could fall on an edge or a line.
    if (probed || period.Days < 10 || period.Total - period.Pasture < left.GetMaxValue() / 10 ||
        period.Pasture - period.Supplement < left.GetMaxValue() / 10)
      continue;
    probed = true;
    const int px = grid.x() + bottom.Position(mid);
    // Halfway between two layer tops lies inside the upper band: with pasture up to 60 and a total
    // of 100, the deficit is probed at 80.
    EXPECT_EQ(PixelAt(plot, px, grid.y() + left.Position((period.Total + period.Pasture) / 2)), QColor(0xEE, 0x7E, 0x7B));
    EXPECT_EQ(PixelAt(plot, px, grid.y() + left.Position((period.Pasture + period.Supplement) / 2)),
              QColor(0xC5, 0xD7, 0xB9));
  }
  // The colour checks sit inside the loop, so without this a plan with no suitable period would
  // pass unprobed.
  EXPECT_TRUE(probed);

  // Menu entries are found by their text and the handler is called directly, so no menu has to
  // open.
  for (QAction* item : frame->mnuUnits->actions())
    if (item->text() == "ME") frame->itmUnitsClick(item);
  EXPECT_EQ(frame->btnUnits->GetCaption(), "ME");
  EXPECT_TRUE(frame->mnuUnits->actions().at(2)->isChecked());
  for (QAction* item : frame->mnuUtil->actions())
    if (item->text().startsWith("Removed")) frame->itmUtilClick(item);
  EXPECT_EQ(frame->btnUtil->GetCaption(), "Removed");
  // The table is the last group chosen before the page goes; the next page is expected to open on
  // it.
  frame->QuorReport->SetSelGroup(1);
  GrabWidget(*frame, 1000, 500, "intake_table");
  const int tag = icME | iuRemoved << 4 | ilOnFarm << 8;
  frame.reset();
  EXPECT_EQ(GetPersist().GetAsInt("intakefilter"), tag);
  TFrameIntake2 next;
  // A mob follows the plan here: the unit and "Removed" carry over from the stored tag, while the
  // location is decided anew by the selection.
  next.SetSelObject(S.Ewes);
  EXPECT_EQ(next.GetCells().Filter().GetCode(), icME);
  EXPECT_EQ(next.GetCells().Filter().GetUtil(), iuRemoved);
  EXPECT_EQ(next.QuorReport->GetGroups(1).Data().ColCount(), 9);
  EXPECT_EQ(next.QuorReport->SelGroup(), 1);
  next.QuorReport->SetSelGroup(0);
  GetPersist().SetAsInt("intakefilter", 0);
}

}  // namespace
