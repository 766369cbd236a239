// The price schedule pages on a farm run and displayed July 2023 - June 2024 with the price set "Schedule 1" showing
// the same months: the display modes, the columns, the edits of each grid with their undo entries, the sample line,
// the commands, the increments dialog, the schedules list with its detail frame, and a save and reopen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>

#include <memory>
#include <string>
#include <vector>

#include "common/day_number.h"
#include "controls/buttons/panel_button.h"
#include "controls/fields/string_panel.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/quor_report_group.h"
#include "controls/grid/report_cell.h"
#include "controls/menu_panel/menu_panel.h"
#include "controls/palette/tovrel_palette.h"
#include "frames/pages/page_cells.h"
#include "frames/title/frame_title.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/farm_context.h"
#include "model/core/plan.h"
#include "model/finance/bull_prices.h"
#include "model/finance/dairy_prices.h"
#include "model/finance/deer_prices.h"
#include "model/finance/price.h"
#include "model/finance/price_list.h"
#include "model/finance/prime_prices.h"
#include "model/finance/sale_charge_item.h"
#include "model/finance/sale_charges.h"
#include "model/finance/schedule_increment.h"
#include "model/finance/schedule_increment_list.h"
#include "model/finance/sheep_prices.h"
#include "model/finance/stock_price_class.h"
#include "model/finance/stock_prices.h"
#include "model/stock/enterprise.h"
#include "platform/canvas/system_colors.h"
#include "reports/finance/prices/frames/frame_schedule.h"
#include "reports/finance/prices/frames/frame_schedule_group.h"
#include "reports/finance/prices/frames/frame_schedules.h"
#include "reports/finance/prices/frames/frm_schedule.h"
#include "support/fake_clock.h"
#include "support/fake_dialog_runner.h"
#include "support/fake_message_prompt.h"
#include "support/fake_screen.h"
#include "support/farm_set_env.h"
#include "support/open_farms.h"
#include "support/qt/pixel_count.h"
#include "support/qt/widget_grab.h"

namespace schedules_test {

using page_cells::Ask;
using page_cells::Edit;

constexpr int kGrabWidth = 1000;
constexpr int kGrabHeight = 700;
// Month codes are year * 100 + month, so 202311 is November 2023. In the current view it sits in
// column 5 of the class grids and column 6 of the indicator grid, because the indicator grid has
// one more column before its months.
constexpr int kNov23 = 202311;

// What every schedule test shares: the global set of open farms, the palette, a 1024 x 768 screen and a fixed clock.
class ScheduleTest : public ::testing::Test {
protected:
  // The farm is added to FEnv's set, so FEnv has to stay declared above FFarm: members are
  // constructed in declaration order, whatever this list says.
  ScheduleTest() : FFarm(AddOpenFarm(FEnv.Set(), "Hill Farm", 202307, 12)) {
    SetGlobalPalette(&FPalette);
    FPrice = static_cast<TPrice*>(FFarm.GetSchedules().AddItem());
    FPrice->SetName("Schedule 1");
    // Run and display get the same twelve months, 202307 to 202406, so a test that expects a month
    // inside or outside the window can count from either range.
    for (TMonthRange* range : {&FPrice->GetPriceCal().GetRun(), &FPrice->GetPriceCal().GetDisplay()}) {
      range->SetStart1Code(202307);
      range->SetCount(12);
    }
    Sheep().SetLongTermOnly(false);
    // The long-term choice is static, shared by every schedule page rather than held per frame. It
    // is reset here and again in the destructor, so a test that pressed Long Term does not decide
    // how the next one opens.
    TFrameScheduleGroup::SetLongTermChoice(false);
  }
  ~ScheduleTest() override {
    TFrameScheduleGroup::SetLongTermChoice(false);
    // The global pointer refers to the member FPalette. The destructor body runs before the
    // members are destroyed, so the pointer is cleared while the palette still exists.
    SetGlobalPalette(nullptr);
  }

  // Gives the live sheep group of the set, the same object the pages edit. A test can therefore
  // change it behind a page and call Refresh, or edit through a page and read the result here.
  TSheepPrices& Sheep() { return FPrice->GetStockPrices().GetSheep(); }
  // A sheep page on the set, its main grid on AGroup.
  std::unique_ptr<TFrameSheepPrices2> SheepPage(int AGroup = 0) {
    auto frame = std::make_unique<TFrameSheepPrices2>();
    // The group is chosen before the set is handed over, so the page fills itself with that tab
    // already open.
    frame->QuorReport->SetSelGroup(AGroup);
    frame->SetSelObject(FPrice);
    return frame;
  }
  static std::string Text(TQuorReport& AGrid, int AGroup, TBandType ABand, int ACol, int ARow) {
    return Ask(AGrid, AGroup, ABand, ACol, ARow)->Text();
  }
  // Needs at least one logged entry, since an empty log would give index -1. The log is read again
  // on each call, so a test can check the newest entry after every edit.
  const TUndoLogItem& LastLogged() { return *FEnv.UndoLog().GetItem(FEnv.UndoLog().GetCount() - 1); }

  // Dates are day numbers with the time as a fraction, so + 0.5 is noon. The clock moves when a
  // test advances it, which gives undo entries known times.
  TFakeClock FClock{EncodeDate(2024, 4, 10) + 0.5};
  TFarmSetEnv FEnv;
  TTovrelPalette FPalette;
  TFakeScreen FScreen{1024, 768};
  TFarm& FFarm;
  TPrice* FPrice = nullptr;
};

TEST_F(ScheduleTest, TheModeFollowsLongTermOnlyAndTheLongTermChoice) {
  // The first two rows differ only in the choice and expect the same result: a long-term-only
  // group is dsSimple whichever view was last picked. The choice matters only once that flag is
  // off, in the last two rows.
  const struct {
    const char* name;
    bool longTermOnly, choice;
    TDisplayStatus status;
    int indicatorRows;
    bool boxShown, boxChecked, currentShown, navigationShown;
  } kCases[] = {
      {"long-term only", true, false, dsSimple, 3, true, true, false, false},
      {"long-term only after Long Term", true, true, dsSimple, 3, true, true, false, false},
      {"current", false, false, dsCurrent, 4, false, false, true, true},
      {"long term", false, true, dsLongTerm, 2, true, false, true, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    Sheep().SetLongTermOnly(c.longTermOnly);
    TFrameScheduleGroup::SetLongTermChoice(c.choice);
    // The flag and the choice are set first and a new page is built for each case, so the mode
    // comes from what the page finds on opening and not from an earlier click.
    auto frame = SheepPage();
    EXPECT_EQ(frame->GetStatus(), c.status);
    EXPECT_EQ(frame->QuorReportIndicator->GetGroups(0).Data().RowCount(), c.indicatorRows);
    // isHidden is asked instead of isVisible because the page has not been shown: isVisible would
    // be false for every child, while isHidden tells which ones were hidden explicitly.
    EXPECT_EQ(!frame->cbxLongTermOnly->isHidden(), c.boxShown);
    EXPECT_EQ(frame->cbxLongTermOnly->isChecked(), c.boxChecked);
    EXPECT_EQ(!frame->btnCurrent1->isHidden(), c.currentShown);
    EXPECT_EQ(!frame->pnlFwdBack->isHidden(), c.navigationShown);
    EXPECT_EQ(!frame->pnlDate->isHidden(), c.navigationShown);
    EXPECT_EQ(frame->Title().GetPageName(), "Sheep Prices");
  }
  // The last table row left the long-term choice on, so both settings go back to the current view
  // before the click sequence starts.
  Sheep().SetLongTermOnly(false);
  TFrameScheduleGroup::SetLongTermChoice(false);
  auto frame = SheepPage();
  EXPECT_EQ(frame->pnlDate->GetCaption(), " Jul 23 - Jun 24  ");
  // Long Term shows the relativities; Current keeps them until the user picks another group.
  frame->btnCurrentClick(true);
  EXPECT_EQ(frame->GetStatus(), dsLongTerm);
  EXPECT_EQ(frame->QuorReport->SelGroup(), 2);
  EXPECT_TRUE(frame->btnRelativities->GetDown());
  frame->btnCurrentClick(false);
  EXPECT_EQ(frame->GetStatus(), dsCurrent);
  EXPECT_EQ(frame->QuorReport->SelGroup(), 2);
  // Unticking the box on the long-term view keeps the long-term view.
  frame->btnCurrentClick(true);
  // setChecked does not emit the clicked signal, so the handler is called by hand after it, in the
  // order a user's click would give: the box changes first, then the handler reads it.
  frame->cbxLongTermOnly->setChecked(false);
  frame->cbxLongTermOnlyClick();
  EXPECT_EQ(frame->GetStatus(), dsLongTerm);
}

TEST_F(ScheduleTest, TheGridsAndTheirHeadings) {
  auto frame = SheepPage();
  TQuorReport& grid = *frame->QuorReport;
  TQuorReport& indicator = *frame->QuorReportIndicator;
  // Groups 0 and 2 are the prices and the relativities, with the same layout: a caption column and
  // twelve months, 13 in all. Group 1 holds the charges and has its own columns. The indicator
  // grid starts its months at column 2, hence 14.
  for (int g : {0, 2}) {
    EXPECT_EQ(grid.GetGroups(g).Data().RowCount(), 13) << g;
    EXPECT_EQ(grid.GetGroups(g).Data().ColCount(), 13) << g;
  }
  EXPECT_EQ(indicator.GetGroups(0).Data().ColCount(), 14);
  EXPECT_EQ(Text(indicator, 0, btColHeader, 0, 0), "Indicator Price -- 17 kg PM Lamb");
  EXPECT_EQ(Text(grid, 0, btData, 0, 0), "Works  ( $/kg Cwt )");
  EXPECT_EQ(Text(grid, 0, btData, 0, 3), "Store  ( $/kg Lwt )");
  EXPECT_EQ(Text(grid, 2, btData, 0, 0), "Works  ( /kg Cwt )");
  EXPECT_EQ(Text(grid, 2, btData, 0, 3), "Store  ( /kg Lwt )");
  EXPECT_EQ(Text(grid, 0, btColHeader, 0, 0), "Prices / kg");
  EXPECT_EQ(Text(grid, 2, btColHeader, 0, 0), "Relativities");
  // Row 0 heads the works classes and row 3 the store classes, so row 1 is a works class with
  // increments and row 4 a store class without them.
  EXPECT_TRUE(Ask(grid, 0, btData, 0, 1)->Ellipsis()) << "a works class opens its increments";
  EXPECT_FALSE(Ask(grid, 0, btData, 0, 4)->Ellipsis());
  for (int g : {0, 2})
    for (int col : {1, 6, 12}) {
      SCOPED_TRACE(testing::Message() << g << "," << col);
      // Row 1 is the 17 kg PM Lamb, the class the indicator price is quoted for, so it can be
      // selected but not typed over. Row 2 is the next works class and is editable. Columns 1, 6
      // and 12 sample both ends and the middle of the year.
      EXPECT_EQ(Ask(grid, g, btData, col, 1)->State(), csSelectable);
      EXPECT_EQ(Ask(grid, g, btData, col, 2)->State(), csEditable);
    }
  EXPECT_EQ(Text(grid, 1, btColHeader, 0, 0), "Charges");
  EXPECT_EQ(Text(grid, 1, btColHeader, 2, 2), "% of gross");
  EXPECT_EQ(Text(grid, 1, btData, 0, 2), "Works Sales");
  // Changing the region does not repaint an open page by itself here; the currency sign and the
  // wording are checked after Refresh.
  FFarm.GetContext().SetRegion(TFarmContext::kRegionUK);
  frame->Refresh();
  EXPECT_EQ(Text(grid, 0, btData, 0, 0), "Slaughter  ( £/kg Cwt )");
  EXPECT_EQ(Text(grid, 1, btData, 0, 2), "Slaughter Sales");
}

TEST_F(ScheduleTest, ColumnsAndTheCommandsStates) {
  auto frame = SheepPage();
  TQuorReport& grid = *frame->QuorReport;
  std::string current, longTerm;
  for (int col = 1; col <= 12; ++col) current += Text(grid, 0, btData, col, 0);
  // Current columns follow the display range, so they run July to June. The long-term view has a
  // fixed order from October to September, whatever month the display starts with.
  EXPECT_EQ(current, "JASONDJFMAMJ");
  EXPECT_EQ(frame->itmClearBeforeInd->text().toStdString(), "Clear all &before July 23");
  EXPECT_EQ(frame->itmClearAfterRel->text().toStdString(), "Clear all &after June 24");
  frame->btnCurrentClick(true);
  for (int col = 1; col <= 12; ++col) longTerm += Text(grid, 0, btData, col, 0);
  EXPECT_EQ(longTerm, "ONDJFMAMJJAS");
  EXPECT_EQ(Text(*frame->QuorReportIndicator, 0, btData, 2, 0), "O");
  // Both calls mean October: the indicator grid's first month is column 2, the class grids' first
  // month is column 1. Class column 12 closes the cycle with September, month 9.
  EXPECT_EQ(TScheduleGroupView::CalMonthOfIndicatorCol(2), 10);
  EXPECT_EQ(TScheduleGroupView::CalMonthOfClassCol(1), 10);
  EXPECT_EQ(TScheduleGroupView::CalMonthOfClassCol(12), 9);
  frame->btnCurrentClick(false);

  // Reads the menu items afresh on each call, in the order first, last, clear before, clear after,
  // so the vectors below can be compared position by position.
  const auto states = [&] {
    return std::vector<bool>{frame->itmFirstInd->isEnabled(), frame->itmLastInd->isEnabled(),
                             frame->itmClearBeforeInd->isEnabled(), frame->itmClearAfterInd->isEnabled()};
  };
  // One indicator lies before the window 202307 to 202406 and one after it, which gives every
  // command something to do: a month to move to and values to clear on both sides.
  Sheep().SetIndicator(202305, 6);
  Sheep().SetIndicator(202408, 6.5f);
  frame->Refresh();
  EXPECT_EQ(states(), (std::vector<bool>{true, true, true, true}));
  // A lock stops the two commands that change data but leaves the two that only move the display.
  // An automatic set, below, gives the same pattern.
  frame->SetLocked(true);
  EXPECT_EQ(states(), (std::vector<bool>{true, true, false, false}));
  frame->SetLocked(false);
  FPrice->SetAuto(true);
  frame->Refresh();
  EXPECT_EQ(states(), (std::vector<bool>{true, true, false, false}));
  FPrice->SetAuto(false);
  // Dropping on either side of 202306 removes the 202305 and 202408 values. The new ones sit
  // exactly on the first and last displayed months, which count as inside the window, so nothing
  // is left to clear or to move to.
  Sheep().DropBefore(202306, true, false);
  Sheep().DropAfter(202306, true, false);
  Sheep().SetIndicator(202307, 6);
  Sheep().SetIndicator(202406, 6.5f);
  frame->Refresh();
  EXPECT_EQ(states(), (std::vector<bool>{false, false, false, false}));
}

TEST_F(ScheduleTest, IndicatorEditsAreLoggedStoredAndUndone) {
  TFakeMessagePrompt prompt;
  // A long-term seasonal for November is set while November 2023 has none of its own. That makes
  // it possible to see below where the month's seasonal comes from when an indicator is typed.
  Sheep().SetLTSeasonal(11, 1.10f);
  auto frame = SheepPage();
  TQuorReport& indicator = *frame->QuorReportIndicator;
  const int nov = 6;  // July is column 2
  ASSERT_FALSE(Sheep().GetHasSeasonal(kNov23));
  // The time is noted and the clock moved on one second before the edit, so the edit's undo entry
  // is later than the noted time. Without the step both would carry the same time and no cut could
  // be put between them.
  const double before = FClock.Now();
  FClock.AdvanceSeconds(1);
  ASSERT_TRUE(Edit(indicator, 0, nov, 3, "6.60"));
  EXPECT_EQ(LastLogged().Element(), "Indicator $");
  EXPECT_EQ(LastLogged().Operand(), "Schedule 1");
  EXPECT_FLOAT_EQ(Sheep().GetIndicator(kNov23), 6.6f);
  // Typing the indicator also stored the long-term factor 1.10 as the month's own seasonal. The
  // factor is kept as a ratio and shown as a percentage, hence "110" in the grid.
  EXPECT_TRUE(Sheep().GetHasSeasonal(kNov23));
  EXPECT_FLOAT_EQ(Sheep().GetSeasonal(kNov23), 1.10f);
  const auto cell = Ask(indicator, 0, btData, nov, 3);
  EXPECT_EQ(cell->Text(), "6.60");
  EXPECT_TRUE(cell->Bold());
  const auto seasonal = Ask(indicator, 0, btData, nov, 1);
  EXPECT_EQ(seasonal->Text(), "110");
  EXPECT_EQ(seasonal->State(), csSelectable);
  EXPECT_EQ(seasonal->TextColor(), clGrayText);
  // The long-term factor changes after the edit. The typed 6.60 must not move with it, because the
  // month now has its own indicator and seasonal.
  Sheep().SetLTSeasonal(11, 1.20f);
  EXPECT_FLOAT_EQ(Sheep().GetIndicator(kNov23), 6.6f);
  // A day has 86400 seconds, so the cut is half a second after the noted time and half a second
  // before the edit. Undoing to it takes the indicator back out.
  FFarm.Undo(before + 0.5 / 86400);
  EXPECT_FALSE(Sheep().GetHasIndicator(kNov23));

  // The column after November is December 2023. The typed 95 is a percentage and is stored as
  // 0.95.
  ASSERT_TRUE(Edit(indicator, 0, nov + 1, 1, "95"));
  EXPECT_EQ(LastLogged().Element(), "Seasonal %");
  EXPECT_FLOAT_EQ(Sheep().GetSeasonal(202312), 0.95f);
  // The refused text shows one message and adds no undo entry, so the newest entry is still the
  // one from the seasonal edit before it.
  ASSERT_TRUE(Edit(indicator, 0, nov + 1, 2, "abc"));
  EXPECT_EQ(LastLogged().Element(), "Seasonal %") << "a text that is not a number stores nothing";
  EXPECT_EQ(prompt.Shown().size(), 1u);

  // An automatic set: its seasonal, market and indicator cells are read-only, its prices per kg and base indicator not.
  FPrice->SetAuto(true);
  frame->Refresh();
  for (int row : {1, 2, 3}) EXPECT_NE(Ask(indicator, 0, btData, nov, row)->State(), csEditable) << row;
  EXPECT_EQ(Ask(*frame->QuorReport, 0, btData, 5, 2)->State(), csEditable);
  EXPECT_NE(Ask(*frame->QuorReport, 2, btData, 5, 2)->State(), csEditable);
  EXPECT_NE(Ask(*frame->QuorReport, 1, btData, 1, 2)->State(), csEditable);
  // In long-term-only mode column 0 of row 2 holds the base indicator, logged as "Seasonal
  // Average". It stays editable although the set is still automatic, while the seasonal cells stay
  // closed.
  Sheep().SetLongTermOnly(true);
  frame->Refresh();
  EXPECT_EQ(Ask(indicator, 0, btData, 0, 2)->State(), csEditable);
  ASSERT_TRUE(Edit(indicator, 0, 0, 2, "5.8"));
  EXPECT_EQ(LastLogged().Element(), "Seasonal Average");
  EXPECT_FLOAT_EQ(Sheep().GetBaseIndicator(), 5.8f);
  EXPECT_NE(Ask(indicator, 0, btData, nov, 1)->State(), csEditable);
}

TEST_F(ScheduleTest, ClassAndChargeEdits) {
  auto frame = SheepPage();
  TQuorReport& grid = *frame->QuorReport;
  // Row 2 of the class grids, the works class below the lamb. Its price is editable, where the
  // lamb's on row 1 is not.
  TStockPriceClass& sheep24 = Sheep().GetWorksSheep();
  const int nov = 5;  // July is column 1
  ASSERT_TRUE(Edit(grid, 0, nov, 2, "7.20"));
  EXPECT_EQ(LastLogged().Element(), "Price");
  EXPECT_FLOAT_EQ(sheep24.GetPriceOverride(kNov23), 7.2f);
  EXPECT_TRUE(Ask(grid, 0, btData, nov, 2)->Bold());
  // While the month has a typed price, its relativity can be selected but not edited. Clearing the
  // price below reopens it, which is why the 0.9 edit comes after the empty one.
  const auto relativity = Ask(grid, 2, btData, nov, 2);
  EXPECT_EQ(relativity->State(), csSelectable);
  EXPECT_EQ(relativity->TextColor(), clBlack);
  // An empty text removes the override instead of storing 0, so the cell falls back to the
  // computed price, plain and grey.
  ASSERT_TRUE(Edit(grid, 0, nov, 2, ""));
  EXPECT_FALSE(sheep24.GetHasPriceOverride(kNov23));
  const auto computed = Ask(grid, 0, btData, nov, 2);
  EXPECT_FALSE(computed->Bold());
  EXPECT_EQ(computed->TextColor(), clGrayText);
  EXPECT_EQ(computed->Text(), Ask(grid, 0, btData, nov, 2)->Text());
  ASSERT_TRUE(Edit(grid, 2, nov, 2, "0.9"));
  EXPECT_EQ(LastLogged().Element(), "Relativity");
  EXPECT_FLOAT_EQ(sheep24.GetRelativity(kNov23), 0.9f);

  const struct {
    int col;
    const char* element;
  } kCharges[] = {{1, "Transport Charge"}, {2, "Commission"}, {3, "Headage"}, {4, "Kill Charge"}};
  // The same 1.25 goes into four columns of the works row. The logged name tells the edits apart,
  // and the stored values are read afterwards for transport and the kill charge.
  for (const auto& c : kCharges) {
    ASSERT_TRUE(Edit(grid, 1, c.col, 2, "1.25")) << c.element;
    EXPECT_EQ(LastLogged().Element(), c.element);
  }
  TSaleCharges& charges = Sheep().GetCharges();
  EXPECT_FLOAT_EQ(charges.GetTransport().GetWorks(), 1.25f);
  EXPECT_FLOAT_EQ(charges.GetKillCharge(), 1.25f);
  ASSERT_TRUE(Edit(grid, 1, 1, 0, "3"));
  EXPECT_FLOAT_EQ(charges.GetTransport().GetPurchase(), 3);
  // The kill charge is a single value that belongs to works sales, so its column is shaded and
  // closed on the other two rows.
  for (int row : {0, 1}) {
    EXPECT_TRUE(Ask(grid, 1, btData, 4, row)->Shaded());
    EXPECT_EQ(Ask(grid, 1, btData, 4, row)->State(), csSelectable);
  }

  // Long-term only: the same column is November of every year.
  Sheep().SetLongTermOnly(true);
  frame->Refresh();
  // Column 2 is November because the long-term order starts in October, so the price is stored
  // under calendar month 11 and not under a month code. A typed long-term price closes its
  // relativity, as a current one does.
  ASSERT_TRUE(Edit(grid, 0, 2, 2, "7.4"));
  EXPECT_FLOAT_EQ(sheep24.GetLTPriceOverride(11), 7.4f);
  EXPECT_EQ(Ask(grid, 2, btData, 2, 2)->State(), csSelectable);
  // The long-term view of a group with current prices shows no prices per kg and takes none.
  Sheep().SetLongTermOnly(false);
  frame->btnCurrentClick(true);
  EXPECT_FALSE(Edit(grid, 0, 2, 2, "7.5"));

  // Ticking "Use Long Term pricing only" sets it for all five groups.
  frame->cbxLongTermOnly->setChecked(true);
  frame->cbxLongTermOnlyClick();
  // The box was ticked on the sheep page, yet the flag is checked on each species group: the
  // setting applies to the whole price set.
  TStockPrices& prices = FPrice->GetStockPrices();
  EXPECT_TRUE(prices.GetSheep().GetLongTermOnly());
  EXPECT_TRUE(prices.GetBull().GetLongTermOnly());
  EXPECT_TRUE(prices.GetPrime().GetLongTermOnly());
  EXPECT_TRUE(prices.GetDeer().GetLongTermOnly());
  EXPECT_TRUE(prices.GetDairy().GetLongTermOnly());
  EXPECT_EQ(frame->GetStatus(), dsSimple);
}

TEST_F(ScheduleTest, TheSampleLineNetsTheChargesAndTheBand) {
  TStockPriceClass& lamb = Sheep().GetWorksLamb();
  TScheduleIncrementList& bands = *lamb.GetIncrements();
  // The bands are rebuilt so the result does not depend on the defaults: -0.50 below 16 kg, 0 from
  // 16 to 19, +0.20 above that. The 17 kg sample falls in the middle band, so its price per kg
  // stays 7.00.
  bands.Clear();
  bands.AddIncrement();
  bands.SetIncrement(0, -0.5f);
  bands.SetMinCwt(1, 16);
  bands.SetIncrement(1, 0);
  bands.SetMinCwt(2, 19);
  bands.SetIncrement(2, 0.2f);
  lamb.SetPriceOverride(kNov23, 7);
  TSaleCharges& charges = Sheep().GetCharges();
  charges.GetCommission().SetWorks(2);
  charges.GetTransport().SetWorks(1.5f);
  charges.GetHeadage().SetWorks(0.3f);
  charges.SetKillCharge(2);
  auto frame = SheepPage();
  // Column 5 is November and row 1 the works lamb. Gross is 17 * 7.00 = 119.00. Commission at 2 %
  // takes 2.38, transport 1.50, headage 0.30 and the kill charge 2.00, which leaves the 112.82
  // checked below.
  frame->View().SelectSample(5, 1);
  TQuorReport& sample = *frame->QuorReportSample;
  EXPECT_EQ(Text(sample, 0, btData, 0, 0), "Net Sample Price");
  EXPECT_EQ(Text(sample, 0, btData, 1, 0), "17 kg PM Lamb, Nov 23, 17 kg Cwt, Works");
  EXPECT_EQ(Text(sample, 0, btData, 2, 0), "$ 112.82 / head");
  // Long term only: a column is the first display month of its calendar month; the long-term view keeps the month.
  Sheep().SetLongTermOnly(true);
  frame->Refresh();
  // Column 4 of the October-first order is January, and the January inside July 2023 to June 2024
  // is 202401.
  frame->View().SelectSample(4, 1);  // January
  EXPECT_EQ(Sheep().GetSampleMonthCode(), 202401);
  Sheep().SetLongTermOnly(false);
  frame->btnCurrentClick(true);
  // Column 2 would be November, but on the long-term view the click changes just the class, to the
  // ewe lamb of row 4. The sample month stays 202401.
  frame->View().SelectSample(2, 4);
  EXPECT_EQ(Sheep().GetSampleMonthCode(), 202401);
  EXPECT_EQ(Sheep().GetSampleClass(), &Sheep().GetEweLamb());
}

TEST_F(ScheduleTest, MonthNavigationAndTheDataCommands) {
  auto frame = SheepPage();
  TMonthRange& display = FPrice->GetPriceCal().GetDisplay();
  // The four buttons make a round trip: 202308 after Next, 202208 a year back, 202308 a year
  // forward, 202307 after Prev. The display is then where the rest of the test needs it.
  frame->btnNextClick();
  EXPECT_EQ(display.GetStart1Code(), 202308);
  EXPECT_EQ(FPrice->GetPriceCal().GetRun().GetStart1Code(), 202308) << "the run starts with the display";
  frame->btnBackOneYearClick();
  EXPECT_EQ(display.GetStart1Code(), 202208);
  frame->btnFwdOneYearClick();
  frame->btnPrevClick();
  EXPECT_EQ(display.GetStart1Code(), 202307);

  Sheep().SetIndicator(202305, 6);
  Sheep().SetIndicator(202405, 6.2f);
  frame->Refresh();
  // First puts the earliest indicator, 202305, in the first column. Last puts the latest, 202405,
  // in the twelfth, so the display has to start eleven months earlier, at 202306.
  frame->itmFirstInd->trigger();
  EXPECT_EQ(display.GetStart1Code(), 202305);
  frame->itmLastInd->trigger();
  EXPECT_EQ(display.GetStart1Code(), 202306);

  // With the display back on July to June, the new 202408 and 202410 lie after its end while
  // 202405 lies inside. Clearing after June therefore leaves 202405 as the last month, and undoing
  // brings 202410 back.
  display.SetStart1Code(202307);
  Sheep().SetIndicator(202408, 6.5f);
  Sheep().SetIndicator(202410, 6.6f);
  frame->Refresh();
  const double before = FClock.Now();
  FClock.AdvanceSeconds(1);
  ASSERT_TRUE(frame->itmClearAfterInd->isEnabled());
  frame->itmClearAfterInd->trigger();
  EXPECT_EQ(LastLogged().Element(), "Clear all after June 24");
  EXPECT_EQ(LastLogged().Operand(), "Schedule 1");
  EXPECT_EQ(Sheep().GetLastIndicatorMonth(), 202405);
  FFarm.Undo(before + 0.5 / 86400);
  EXPECT_EQ(Sheep().GetLastIndicatorMonth(), 202410);
  ASSERT_TRUE(frame->itmClearBeforeInd->isEnabled());
  frame->itmClearBeforeInd->trigger();
  EXPECT_EQ(LastLogged().Element(), "Clear all before July 23");
}

// The lamb class's bands as the dialog's rows: From, To, the increment.
std::vector<std::string> BandRows(TfrmSchedule& AForm) {
  std::vector<std::string> rows;
  TQuorReport& grid = *AForm.QuorReport1;
  // The row count includes the blank row at the end where a new band is typed, so the result has
  // one entry more than there are bands.
  for (int r = 0; r < grid.GetGroups(0).Data().RowCount(); ++r) {
    std::string row;
    for (int c = 0; c < 3; ++c) row += (c ? " | " : "") + Ask(grid, 0, btData, c, r)->Text();
    rows.push_back(row);
  }
  return rows;
}

TEST_F(ScheduleTest, TheIncrementsDialogEditsTheBands) {
  TFakeMessagePrompt prompt;
  TScheduleIncrementList& bands = *Sheep().GetWorksLamb().GetIncrements();
  bands.Clear();
  bands.AddIncrement();
  bands.SetIncrement(0, -0.5f);
  bands.SetMinCwt(1, 16);
  // Band 1 gets a lower weight but no increment and shows 0.00. The dialog writes "<" for the open
  // start of the first band and ">" for the open end of the last.
  bands.SetMinCwt(2, 19);
  bands.SetIncrement(2, 0.2f);
  TfrmSchedule form;
  form.SetSchedule(&bands, false);
  EXPECT_EQ(form.windowTitle().toStdString(), "Schedule Increments");
  EXPECT_EQ(form.width(), TfrmSchedule::kWidth);
  EXPECT_EQ(form.height(), TfrmSchedule::kHeight);
  TQuorReport& grid = *form.QuorReport1;
  const char* kHeads[][3] = {
      {"17 kg PM Lamb", "", ""}, {"kg Carcass Wt", "", "Adjust by"}, {"From", "To", "($/kg Cwt)"}};
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) EXPECT_EQ(Text(grid, 0, btColHeader, c, r), kHeads[r][c]) << r << "," << c;
  EXPECT_EQ(BandRows(form), (std::vector<std::string>{"< | 16.0 | -0.50", "16.0 | 19.0 | 0.00", "19.0 | > | 0.20",
                                                      " |  | "}));
  EXPECT_FALSE(Edit(grid, 0, 0, 0, "5")) << "the first band starts at 0";
  EXPECT_FALSE(Edit(grid, 0, 1, 1, "5")) << "the upper weights follow";
  // Row 3 is the blank one, so typing there adds a band. The lower weights must keep rising: 17 is
  // not above the last band's 19, so the new band starts at 20.0, and the band before it now ends
  // there.
  ASSERT_TRUE(Edit(grid, 0, 0, 3, "17"));
  EXPECT_EQ(BandRows(form), (std::vector<std::string>{"< | 16.0 | -0.50", "16.0 | 19.0 | 0.00", "19.0 | 20.0 | 0.20",
                                                      "20.0 | > | 0.00", " |  | "}));
  ASSERT_TRUE(Edit(grid, 0, 0, 1, "abc"));
  EXPECT_EQ(prompt.Shown().size(), 1u);
  EXPECT_EQ(bands.GetCount(), 4);
  // A lower weight of 0 removes the band. The one from 16 goes with its 0.00, and the first band,
  // still at -0.50, stretches up to 19.0.
  ASSERT_TRUE(Edit(grid, 0, 0, 1, "0"));
  EXPECT_EQ(BandRows(form), (std::vector<std::string>{"< | 19.0 | -0.50", "19.0 | 20.0 | 0.20", "20.0 | > | 0.00",
                                                      " |  | "}));
  GrabWidget(form, TfrmSchedule::kWidth, TfrmSchedule::kHeight, "schedule_increments");

  TfrmSchedule locked;
  locked.SetSchedule(&bands, true);
  const QImage image = GrabWidget(locked, TfrmSchedule::kWidth, TfrmSchedule::kHeight, "schedule_increments_locked");
  for (int c : {0, 2}) {
    EXPECT_EQ(Ask(*locked.QuorReport1, 0, btData, c, 1)->Color(), TScheduleIncrementRows::kCream);
    EXPECT_FALSE(Edit(*locked.QuorReport1, 0, c, 1, "30"));
  }
  // The cell rectangle is relative to the grid's paint panel, while the grab covers the whole
  // form, so the corner is mapped to form coordinates before pixels are counted.
  const QRect cell = [&] {
    const TRect r = locked.QuorReport1->GetBand(0, btData)->GetCellRect(2, 1, true);
    const QPoint p = locked.QuorReport1->PaintPanel().mapTo(&locked, QPoint(r.Left, r.Top));
    return QRect(p.x(), p.y(), r.Width(), r.Height());
  }();
  // A third of the cell is enough to prove the fill, because the text covers part of it.
  EXPECT_GT(CountPixels(image, cell, QColor(255, 251, 240)), cell.width() * cell.height() / 3);
  FFarm.GetContext().SetRegion(TFarmContext::kRegionUK);
  // The schedule is handed over again after the region change, and the window title checked next
  // is the one for the new region.
  locked.SetSchedule(&bands, true);
  EXPECT_EQ(locked.windowTitle().toStdString(), "Beef & Lamb Price Increments");
}

TEST_F(ScheduleTest, TheEllipsisLogsSnapshotsAndPlacesTheDialogOnTheScreen) {
  auto frame = SheepPage();
  TFakeDialogRunner runner;
  runner.Answer("TfrmSchedule", TModalResult::mrOK);
  QRect place;
  std::string caption;
  // The callback runs while the dialog is up, and the dialog is gone once OpenIncrements returns.
  // Its geometry and title are therefore copied out for the checks that follow.
  runner.OnShow("TfrmSchedule", [&] {
    auto* form = frame->findChild<TfrmSchedule*>();
    ASSERT_NE(form, nullptr);
    place = form->geometry();
    caption = form->windowTitle().toStdString();
    EXPECT_EQ(form->GetSchedule(), Sheep().GetWorksLamb().GetIncrements());
  });
  // Column 0 of row 1 is the works lamb's name cell, the one with the ellipsis.
  frame->OpenIncrements(0, 1);
  EXPECT_EQ(runner.Shown(), (std::vector<std::string>{"TfrmSchedule"}));
  EXPECT_EQ(LastLogged().Element(), "Schedule Increments");
  EXPECT_EQ(LastLogged().Operand(), "Schedule 1");
  EXPECT_EQ(caption, "Schedule Increments");
  EXPECT_GE(place.left(), 0);
  EXPECT_LE(place.left() + place.width(), 1024);
  EXPECT_LE(place.top() + place.height(), 768);
  EXPECT_EQ(frame->findChild<TfrmSchedule*>(), nullptr) << "freed on return";
  // A cell at the screen's right edge: the dialog moves left to end inside the work area.
  const TWindowBounds moved = TfrmSchedule::PlaceBesideCell(1020, 700, TfrmSchedule::kWidth, TfrmSchedule::kHeight,
                                                            TWindowBounds{0, 0, 1024, 768});
  EXPECT_EQ(moved.Left, 1024 - TfrmSchedule::kWidth);
  EXPECT_EQ(moved.Top, 768 - TfrmSchedule::kHeight);
  // With room to spare the dialog opens 4 to the right of the given point and 24 below it: 300
  // becomes 304 and 100 becomes 124. The same offset from 1020 would start at 1024, outside the
  // area, hence the move above.
  const TWindowBounds beside = TfrmSchedule::PlaceBesideCell(300, 100, TfrmSchedule::kWidth, TfrmSchedule::kHeight,
                                                             TWindowBounds{0, 0, 1024, 768});
  EXPECT_EQ(beside.Left, 304);
  EXPECT_EQ(beside.Top, 124);
}

// Picks a row of the list as a click does.
void SelectRow(TFrameSchedules& AFrame, const std::string& AName) {
  for (int i = 0; i < AFrame.MenuPanel1->Count(); ++i)
    if (AFrame.MenuPanel1->Items(i)->GetCaption() == AName) {
      AFrame.ItemSelect(AFrame.MenuPanel1->Items(i));
      return;
    }
  // A missing caption marks the test as failed but does not stop it, so the message names the row
  // before any later check fails because of it.
  ADD_FAILURE() << "no row " << AName;
}

TEST_F(ScheduleTest, TheSchedulesPageListsDuplicatesAndShowsTheSet) {
  TFrameSchedules frame;
  EXPECT_EQ(frame.Title().GetHelpPage(), "schedules");
  EXPECT_EQ(frame.Title().UID, 357);
  frame.SetSelObject(&FFarm);
  EXPECT_EQ(frame.Title().GetPageName(), "Schedules");
  EXPECT_EQ(frame.btnNew11->width(), 150);
  EXPECT_EQ(frame.DisclaimerText(0), "Schedules:");
  EXPECT_EQ(frame.DisclaimerText(1),
            "This information is believed to be correct at the time of distribution, but prices may change without "
            "prior notice.");
  EXPECT_EQ(frame.DisclaimerText(2), "");
  // The copy's name starts from the name without its number: the first copy of "Schedule 3" takes
  // the free "Schedule". The second finds that taken and becomes "Schedule 2".
  FPrice->SetName("Schedule 3");
  frame.Refresh();
  SelectRow(frame, "Schedule 3");
  frame.DuplicateItem(nullptr);
  ASSERT_NE(frame.GetSubObject(), nullptr);
  EXPECT_EQ(frame.GetSubObject()->GetName(), "Schedule");
  // Duplicating selects the copy, so the source row has to be picked again before the second
  // duplicate.
  SelectRow(frame, "Schedule 3");
  frame.DuplicateItem(nullptr);
  EXPECT_EQ(frame.GetSubObject()->GetName(), "Schedule 2");

  // The automatic set.
  auto& automatic = *static_cast<TPrice*>(FFarm.GetSchedules().AddItem());
  automatic.SetAuto(true);
  automatic.SetAutoLastUpdated(EncodeDate(2024, 3, 5));
  frame.Refresh();
  SelectRow(frame, automatic.GetName());
  auto* detail = dynamic_cast<TFrameSchedule*>(frame.GetSubFrame());
  ASSERT_NE(detail, nullptr);
  EXPECT_FALSE(detail->lblLastUpdated->isHidden());
  EXPECT_EQ(detail->lblLastUpdated->text().toStdString(), "(Last Updated Mar 24)");
  EXPECT_TRUE(detail->edtName->GetReadOnly());
  EXPECT_FALSE(frame.btnDelete11->GetEnabled());
  for (int i = 0; i < frame.MenuPanel1->Count(); ++i) {
    const auto* row = frame.MenuPanel1->Items(i);
    // The row's data pointer identifies the set, so the picture check does not depend on captions:
    // 7 for the automatic set and 6 for the others.
    EXPECT_EQ(row->GetImageIndex(), row->GetData() == &automatic ? 7 : 6) << row->GetCaption();
  }
  frame.DuplicateItem(nullptr);
  auto* copy = dynamic_cast<TPrice*>(frame.GetSubObject());
  ASSERT_NE(copy, nullptr);
  ASSERT_NE(copy, &automatic);
  // A copy of an automatic set is an ordinary one: it loses the automatic and system flags and can
  // be renamed and deleted, which the original could not.
  EXPECT_FALSE(copy->GetAuto());
  EXPECT_FALSE(copy->GetSystem());
  EXPECT_TRUE(copy->GetCanDelete());
  EXPECT_TRUE(copy->GetCanRename());
  EXPECT_TRUE(frame.btnDelete11->GetEnabled());

  // "(in use)", the species buttons and a name being typed.
  SelectRow(frame, "Schedule 3");
  // The detail frame is fetched again after another row is selected, instead of relying on the
  // pointer from the automatic set.
  detail = dynamic_cast<TFrameSchedule*>(frame.GetSubFrame());
  EXPECT_TRUE(detail->lblInUse->isHidden());
  // An enterprise that prices with the set is what makes it "in use"; the label follows at the
  // next Refresh.
  AddFarmEnterprise(FFarm, spSheep, "Flock").SetSchedule(FPrice);
  frame.Refresh();
  EXPECT_FALSE(detail->lblInUse->isHidden());
  EXPECT_EQ(detail->GetShownGroup(), detail->FSheep);
  detail->TabButtonClick(detail->btnBull);
  EXPECT_EQ(detail->GetShownGroup(), detail->FBull);
  EXPECT_EQ(detail->FBull->GetGroup(), &FPrice->GetStockPrices().GetBull());
  detail->TabButtonClick(detail->btnDeer);
  EXPECT_EQ(detail->GetShownGroup(), detail->FDeer);
  detail->TabButtonClick(detail->btnSheep);
  detail->edtName->SetText("Winter");
  // SetText leaves the name as text in the field. TidyUp writes the pending text to the set, as
  // leaving the page with a half-finished edit must.
  frame.TidyUp();
  EXPECT_EQ(FPrice->GetName(), "Winter");
  frame.Refresh();
  GrabWidget(frame, kGrabWidth, kGrabHeight, "schedules_page");
  // The first grab's image is dropped and this one is measured, so the count is made on a page
  // that has already been shown once.
  const QImage image = GrabWidget(frame, kGrabWidth, kGrabHeight, "schedules_page");
  EXPECT_GT(CountPixels(image, QRect(0, 0, kGrabWidth, kGrabHeight), kWhite), 1000);

  FFarm.GetContext().SetRegion(TFarmContext::kRegionUK);
  frame.Refresh();
  EXPECT_EQ(frame.Title().GetPageName(), "Beef & Lamb Prices");
  EXPECT_EQ(frame.DisclaimerText(0), "Beef & Lamb Prices:");
  EXPECT_EQ(frame.btnNew11->GetCaption(), "New Beef & Lamb Price");
}

TEST_F(ScheduleTest, ALockedFarmLocksTheGroupPagesAndTheName) {
  TFrameSchedules frame;
  FFarm.SetReadOnly(true);
  // The farm is made read-only and the page locked before the object is set, so the detail frame
  // is checked for taking over a lock that was there before it was filled.
  frame.SetLocked(true);
  frame.SetSelObject(&FFarm);
  auto* detail = dynamic_cast<TFrameSchedule*>(frame.GetSubFrame());
  ASSERT_NE(detail, nullptr);
  EXPECT_TRUE(detail->FSheep->GetLocked());
  EXPECT_TRUE(detail->edtName->GetReadOnly());
  // The same cell takes a price in an unlocked set, so the refusal here comes from the lock.
  EXPECT_FALSE(Edit(*detail->FSheep->QuorReport, 0, 5, 2, "7"));
  EXPECT_FALSE(detail->FSheep->itmClearAfterInd->isEnabled());
}

// The page paints its cells: white where a price can be typed, the standard yellow on the read-only first works
// class, an override bold in black and a computed price in grey.
TEST_F(ScheduleTest, ThePagePaintsItsCellLooks) {
  Sheep().GetWorksSheep().SetPriceOverride(kNov23, 7.2f);
  auto frame = SheepPage();
  GrabWidget(*frame, kGrabWidth, kGrabHeight, "sheep_prices_page");
  const QImage image = GrabWidget(*frame, kGrabWidth, kGrabHeight, "sheep_prices_page");
  // Gives a price cell's rectangle in page coordinates, to match the grab: GetCellRect answers
  // relative to the paint panel.
  const auto cellRect = [&](int ACol, int ARow) {
    const TRect r = frame->QuorReport->GetBand(0, btData)->GetCellRect(ACol, ARow, true);
    const QPoint p = frame->QuorReport->PaintPanel().mapTo(frame.get(), QPoint(r.Left, r.Top));
    return QRect(p.x(), p.y(), r.Width(), r.Height());
  };
  const QRect editable = cellRect(6, 2);
  const QRect firstWorks = cellRect(6, 1);
  // Column 5 is November, which has the override. Column 6 of the same row is December with a
  // computed price, so the two differ in their text but not in their class.
  const QRect own = cellRect(5, 2);
  ASSERT_GT(editable.width(), 0);
  EXPECT_GT(CountPixels(image, editable, kWhite), editable.width() * editable.height() / 2);
  EXPECT_GT(CountPixels(image, firstWorks, QColor(255, 255, 224)), firstWorks.width() * firstWorks.height() / 2);
  EXPECT_GT(CountDarkPixels(image, own, 40), 5) << "bold black";
  // The two counts belong together: no pixel as dark as black text, yet some below 200, so the
  // text is there and is grey. The first count alone would also pass on an empty cell.
  EXPECT_EQ(CountDarkPixels(image, editable, 40), 0) << "grey";
  EXPECT_GT(CountDarkPixels(image, editable, 200), 5);
  frame->btnCurrentClick(true);
  GrabWidget(*frame, kGrabWidth, kGrabHeight, "sheep_prices_long_term");
}

// A price override and an increment typed into the pages stay with the farm through a save and an open.
TEST_F(ScheduleTest, EditsSurviveSavingAndOpeningTheFarm) {
  const std::string path = TestScratchFolder() + "/schedules.tvx";
  {
    auto frame = SheepPage();
    ASSERT_TRUE(Edit(*frame->QuorReport, 0, 5, 2, "7.35"));
    TfrmSchedule form;
    form.SetSchedule(Sheep().GetWorksLamb().GetIncrements(), false);
    const int bands = Sheep().GetWorksLamb().GetIncrements()->GetCount();
    ASSERT_TRUE(Edit(*form.QuorReport1, 0, 2, 0, "-0.75"));
    // Rows count from 0, so the number of bands is also the index of the blank last row, and
    // typing 45 there appends a band.
    ASSERT_TRUE(Edit(*form.QuorReport1, 0, 0, bands, "45"));
    FFarm.SaveToFile(path);
    // A copy beside the grabs, for a person to open in the program.
    FFarm.SaveToFile(std::string(TOVREL_TEST_OUTPUT) + "/schedules_file.tvx");
  }
  // Counted again because the dialog added a band, and taken before CloseAll because Sheep() goes
  // through the set of the farm about to be closed.
  const int bands = Sheep().GetWorksLamb().GetIncrements()->GetCount();
  FEnv.Set().CloseAll();
  TFarm& farm = FEnv.Set().AddFarm();
  farm.LoadFromFile(path);
  // Asserted before GetPrice(0) is used, so a file read back without its set stops the test here
  // instead of failing on the access.
  ASSERT_EQ(farm.GetSchedules().GetCount(), 1);
  TSheepPrices& sheep = farm.GetSchedules().GetPrice(0)->GetStockPrices().GetSheep();
  EXPECT_FLOAT_EQ(sheep.GetWorksSheep().GetPriceOverride(kNov23), 7.35f);
  const TScheduleIncrementList& read = *sheep.GetWorksLamb().GetIncrements();
  ASSERT_EQ(read.GetCount(), bands);
  EXPECT_FLOAT_EQ(read.GetIncrement(0)->GetIncrement(), -0.75f);
  EXPECT_FLOAT_EQ(read.GetIncrement(bands - 1)->GetMinCwt(), 45);
}

}  // namespace schedules_test
