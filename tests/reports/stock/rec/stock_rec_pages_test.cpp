// The stock reconciliation, mob numbers and weight reconciliation pages on a sheep-and-deer farm whose mobs run:
// titles, rows, options kept in the settings, month titles, the coverage note, the mob page's editable cells, its
// events list and undo, the panel sizes, exports and grabs probed by pixel.
#include <gtest/gtest.h>

#include <algorithm>

#include <sstream>
#include <string>

#include "common/app/tovrel_persist.h"
#include "common/app/undo_log.h"
#include "common/app/undo_log_item.h"
#include "analysis/prod_field.h"
#include "common/draw/color_utils.h"
#include "controls/base/custom_panel.h"
#include "controls/base/splitter_control.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/quor_report_band.h"
#include "controls/grid/quor_report_group.h"
#include "controls/grid/paint_panel.h"
#include "controls/palette/report_colors.h"
#include "frames/events/list/frame_all_events_display.h"
#include "frames/title/frame_title.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/farm_data.h"
#include "model/core/farmlet.h"
#include "model/core/farmlet_data.h"
#include "model/events/event_set.h"
#include "model/stock/enterprise.h"
#include "model/stock/mob.h"
#include "model/stock/mob_period_list.h"
#include "model/stock/mob_period_list_set.h"
#include "platform/canvas/system_colors.h"
#include "reports/stock/events/report_cells.h"
#include "reports/stock/frames/frame_mob_rec.h"
#include "reports/stock/frames/frame_stock_rec.h"
#include "reports/stock/frames/frame_weight_rec.h"
#include "reports/stock/rec/stock_rec_plan.h"
#include "reports/stock/report_scene.h"
#include "support/farm_set_env.h"
#include "support/qt/pixel_count.h"
#include "support/qt/widget_grab.h"

namespace {

QColor ToColor(TColour AColour) { return QColor(AColour & 0xFF, (AColour >> 8) & 0xFF, (AColour >> 16) & 0xFF); }

// Where a cell of group AGroup lies in a grab of AFrame, after the grab laid the grid out.
QRect CellInGrab(QWidget& AFrame, TQuorReport& AReport, int AGroup, TBandType AType, int ACol, int ARow) {
  const TRect rect = AReport.GetBand(AGroup, AType)->GetCellRect(ACol, ARow, true);
  const QPoint topLeft = AReport.PaintPanel().mapTo(&AFrame, QPoint(rect.Left, rect.Top));
  return QRect(topLeft.x(), topLeft.y(), rect.Width(), rect.Height());
}

// Sheep "Ewes" (100 mixed-age, 3 dead in September, 50 sold with 60 lambs in December) and "Hoggets" (80 turning
// "2th Ewes" in July), deer "Hinds" (50 mixed-age, 2 dead in March).
class StockRecPagesTest : public ::testing::Test {
protected:
  StockRecPagesTest()
      : FSheep(S.AddEnterprise(spSheep, "Sheep")),
        FDeer(S.AddEnterprise(spDeer, "Deer")),
        FEwes(S.AddStock(FSheep, "Ewes", sxEwe, 100, 0)),
        FHoggets(S.AddStock(FSheep, "Hoggets", sxEwe, 80, 22)),
        FHinds(S.AddStock(FDeer, "Hinds", sxHind, 50, 0, 90)) {
    TStockRecPlan::AddDeath(FEwes, Day(2022, 9, 5), 3);
    TStockRecPlan::AddSale(FEwes, Day(2022, 12, 1), 50, 60);
    TStockRecPlan::AddDeath(FHinds, Day(2023, 3, 5), 2);
  }

  static double Day(int AYear, int AMonth, int ADay) { return TStockRecPlan::Day(AYear, AMonth, ADay); }
  TCalendar& Cal() { return S.Farm->GetCalendar(); }
  int RowOf(const TStockRecRowList& ARows, const std::string& ACaption) {
    for (int i = 0; i < ARows.Count(); ++i)
      if (ARows.GetRow(i).Caption == ACaption) return i;
    return -1;
  }
  std::string LastEntry() {
    const TUndoLog& log = S.Env.UndoLog();
    if (log.GetCount() == 0) return "";
    const TUndoLogItem& item = *log.GetItem(log.GetCount() - 1);
    return item.GetAction() + "|" + item.Element() + "|" + item.Operand();
  }

  TStockRecPlan S;
  TReportScene FScene;
  TEnterprise& FSheep;
  TEnterprise& FDeer;
  TMob& FEwes;
  TMob& FHoggets;
  TMob& FHinds;
};

// The farm's reconciliation: a sheep block, a blank row and a deer block, every count as worked out by hand; the
// export gives the same rows; odd rows are shaded on screen.
TEST_F(StockRecPagesTest, TheReconciliationOfAFarm) {
  TFrameStockRec frame;
  EXPECT_EQ(frame.Title().GetPageName(), "Stock Reconciliation");
  EXPECT_EQ(frame.Title().GetHelpPage(), "stockrec");
  EXPECT_EQ(frame.Title().UID, 361);
  EXPECT_TRUE(frame.FUnitAware);
  frame.QuorReport->SetSelGroup(0);
  frame.SetSelObject(S.Farm);
  const TStockRecRowList& rows = frame.GetRows();
  std::vector<std::string> captions;
  for (int i = 0; i < rows.Count(); ++i) captions.push_back(rows.GetRow(i).IsBlank ? "<blank>" : rows.GetRow(i).Caption);
  EXPECT_EQ(captions, (std::vector<std::string>{"Sheep", "2th Ewes", "Ewes", "Pre-Wean Lambs", "Total Sheep",
                                                "<blank>", "Deer", "Hinds", "Total Deer"}));
  const std::string csv = frame.GetCSV();
  const char* const kLines[] = {
      "Sheep, Open, Age Out, Age In, Born, Wean, Die, Buy, Sell, Tr. In, Tr. Out, Close",
      "2th Ewes, 80, 80, , , , , , , , , ",
      "Ewes, 100, , 80, , , 3, , 50, , , 127",
      "Pre-Wean Sales, , , , , , , , 60, , , ",
      "Total Sheep, 180, 80, 80, , , 3, , 110, , , 127",
      "Deer, Open, Age Out, Age In, Born, Wean, Die, Buy, Sell, Tr. In, Tr. Out, Close",
      "Hinds, 50, , , , , 2, , , , , 48",
      "Total Deer, 50, , , , , 2, , , , , 48"};
  EXPECT_EQ(csv.rfind(kLines[0], 0), 0u) << csv;
  for (const char* line : kLines) EXPECT_NE(csv.find(std::string(line) + "\r"), std::string::npos) << line;

  const QImage image = GrabWidget(frame, 900, 330, "stock_rec_page");
  const QRect odd = CellInGrab(frame, *frame.QuorReport, 0, btData, 4, 1);
  EXPECT_EQ(PixelAt(image, odd.center().x(), odd.center().y()), ToColor(GetRowShadingColor(true)));
  const QRect even = CellInGrab(frame, *frame.QuorReport, 0, btData, 4, 2);
  EXPECT_EQ(PixelAt(image, even.center().x(), even.center().y()), QColor(255, 255, 255));
  EXPECT_EQ(frame.QuorReport->GetGroups(0).FootNote().RowCount(), 0);

  frame.QuorReport->SetSelGroup(1);
  frame.Refresh();
  GrabWidget(frame, 900, 330, "stock_rec_page_months");
  // The pre-wean row is sales only: an empty row of the monthly table.
  const int lambs = RowOf(rows, "Pre-Wean Lambs");
  auto cell = AskCell([&](TReportCell& ACell) { frame.GetCells().MonthCell(ACell); }, btData, 0, lambs);
  EXPECT_EQ(cell->Text(), "");
  cell = AskCell([&](TReportCell& ACell) { frame.GetCells().MonthCell(ACell); }, btData, 6, lambs);
  EXPECT_EQ(cell->Text(), "");
  cell = AskCell([&](TReportCell& ACell) { frame.GetCells().MonthCell(ACell); }, btData, 1, 0);
  EXPECT_EQ(cell->Text(), "Jul 22");
  frame.QuorReport->SetSelGroup(0);
}

// Each option is written to the settings as soon as it is toggled and a new page opens with it; with pre-weaned
// stock the lambs are a class of their own.
TEST_F(StockRecPagesTest, OptionsAreKeptInTheSettings) {
  const struct {
    const char* key;
    void (TFrameStockRec::*click)();
    bool (TFrameStockRec::*read)() const;
  } kCases[] = {{"SRAgeing", &TFrameStockRec::itmAgeingClick, &TFrameStockRec::GetInitialAgeing},
                {"SROffFarm", &TFrameStockRec::itmOffFarmClick, &TFrameStockRec::GetIncludeOffFarm},
                {"SRPreWean", &TFrameStockRec::itmPreWeanClick, &TFrameStockRec::GetIncludePreWean}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.key);
    const bool was = GetPersist().GetAsBool(c.key);  // "SROffFarm" is on until the user turns it off
    TFrameStockRec frame;
    frame.SetSelObject(S.Farm);
    EXPECT_EQ((frame.*c.read)(), was);
    (frame.*c.click)();
    EXPECT_EQ((frame.*c.read)(), !was);
    EXPECT_EQ(GetPersist().GetAsBool(c.key), !was);
    TFrameStockRec next;
    EXPECT_EQ((next.*c.read)(), !was);
  }
  TFrameStockRec frame;
  EXPECT_TRUE(frame.itmPreWean->isChecked());
  frame.SetSelObject(S.Farm);
  const int lambs = RowOf(frame.GetRows(), "Pre-Wean Lambs");
  ASSERT_GE(lambs, 0);
  EXPECT_EQ(frame.GetRows().GetRow(lambs).Born, 60);
  auto cell = AskCell([&](TReportCell& ACell) { frame.GetCells().ReconciliationCell(ACell); }, btData, 0, lambs);
  EXPECT_EQ(cell->Text(), "Pre-Wean Lambs");
  // With initial ageing the hoggets open as "Ewe Hoggets" and age across.
  EXPECT_GE(RowOf(frame.GetRows(), "Ewe Hoggets"), 0);
}

// All open farms: aligned years give month names alone; the coverage note shows only when a farm does not cover
// the reporting period; more than 14 months give initials; a management unit shows no rows.
TEST_F(StockRecPagesTest, TheFarmSetTheMonthTitlesAndAUnit) {
  TFarmData& farms = S.Env.Set();
  farms.GetCal().GetRun().SetStart1Code(202207);
  farms.GetCal().GetRun().SetCount(12);
  farms.GetCal().GetDisplay().SetStart1Code(202207);
  farms.GetCal().GetDisplay().SetCount(12);
  TFrameStockRec frame;
  farms.SetAlignYears(true);
  frame.SetSelObject(&farms);
  EXPECT_TRUE(frame.Title().GetCombined());
  EXPECT_EQ(frame.GetCells().MonthLabel(0), "Jul");
  EXPECT_GT(frame.GetRows().Count(), 0);
  EXPECT_EQ(frame.QuorReport->GetGroups(0).FootNote().RowCount(), 0);
  farms.SetAlignYears(false);
  frame.Refresh();
  EXPECT_EQ(frame.GetCells().MonthLabel(0), "Jul 22");

  farms.GetCal().GetDisplay().SetStart1Code(202201);
  ASSERT_TRUE(farms.RangeWarning());
  frame.Refresh();
  EXPECT_EQ(frame.QuorReport->GetGroups(0).FootNote().RowCount(), 1);
  const QImage image = GrabWidget(frame, 900, 360, "stock_rec_page_range_warning");
  EXPECT_GT(CountPixels(image, QRect(0, 0, 900, 360), QColor(255, 0, 0)), 20);

  Cal().GetRun().SetCount(24);
  Cal().GetDisplay().SetCount(18);
  frame.SetSelObject(S.Farm);
  EXPECT_FALSE(frame.Title().GetCombined());
  EXPECT_EQ(frame.GetCells().MonthCount(), 18);
  EXPECT_EQ(frame.GetCells().MonthLabel(0), "J");

  frame.SetSelObject(S.Plan.GetFarmlets().GetUnit(-1));
  EXPECT_EQ(frame.GetRows().Count(), 0);
  EXPECT_EQ(frame.QuorReport->GetGroups(0).Data().RowCount(), 0);
}

// Which reconciliation cells of a mob take typing.
TEST(MobRecEditable, FollowsTheMobAndThePage) {
  const TMobRecEditFacts own;
  TMobRecEditFacts longTerm = own;
  longTerm.LongTerm = true;
  TMobRecEditFacts mixed = longTerm;
  mixed.MixedAge = true;
  TMobRecEditFacts grazedOff = own;
  grazedOff.Ownership = osGrazedOff;
  TMobRecEditFacts grazedOn = own;
  grazedOn.Ownership = osGrazedOn;
  TMobRecEditFacts transfers = own;
  transfers.OffFarmTransfers = true;
  TMobRecEditFacts later = own;
  later.RangeStartsAtRun = false;
  TMobRecEditFacts aged = own;
  aged.OpenStateNone = false;
  TMobRecEditFacts locked = longTerm;
  locked.Locked = true;
  locked.OffFarmTransfers = true;
  const struct {
    const char* name;
    const TMobRecEditFacts& facts;
    const char* want;  // columns 0-9, "e" editable
  } kCases[] = {{"own mob", own, "..e.eee.e."},         {"long-term", longTerm, ".ee.eee.e."},
                {"mixed ages", mixed, "..e.eee.e."},     {"grazed off", grazedOff, "..e.e..ee."},
                {"grazed on", grazedOn, "..e.e..ee."},   {"off-farm transfers", transfers, "..e.eeeee."},
                {"later range", later, "....eee.e."},    {"aged opening", aged, "....eee.e."},
                {"locked", locked, ".........."}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    std::string got;
    for (int col = 0; col < TMobRecCells::kRecColCount; ++col) got += MobRecEditable(col, c.facts) ? 'e' : '.';
    EXPECT_EQ(got, c.want);
  }
  EXPECT_STREQ(MobRecUndoCaption(4), "Deaths");
  EXPECT_EQ(MobRecEventFilter(4), (uint64_t{1} << 3) | (uint64_t{1} << 26) | (uint64_t{1} << 27));
  EXPECT_EQ(MobRecEventFilter(0), 0u);
}

// The mob numbers page of the sheep: rows and totals, "Aged from" hidden off a long-term farm, white editable cells,
// entering a cell records the undo step and filters the events, an edit rewrites the deaths and Undo takes it back;
// a locked page edits nothing but still filters.
TEST_F(StockRecPagesTest, TheMobNumbersPage) {
  TFrameMobRec frame;
  EXPECT_EQ(frame.Title().GetPageName(), "Numbers");
  EXPECT_EQ(frame.Title().GetHelpPage(), "mobrec");
  EXPECT_EQ(frame.Title().UID, 303);
  EXPECT_TRUE(frame.GetEditable());
  frame.QuorReport->SetSelGroup(0);
  frame.SetSelObject(&FSheep);
  ASSERT_EQ(frame.GetData().Count(), 2);
  EXPECT_EQ(frame.GetData().GetRow(0).Name, "Ewes");
  EXPECT_FLOAT_EQ(frame.GetData().Total().Sold.Adult.TotNumber, 50);
  const TMobRecCells& cells = frame.GetCells();
  for (TBandType band : {btColHeader, btData, btTotal}) {
    auto cell = AskCell(
        [&](TReportCell& ACell) {
          if (band == btColHeader) cells.RecHeaderCell(ACell);
          if (band == btData) cells.RecDataCell(ACell);
          if (band == btTotal) cells.RecTotalCell(ACell);
        },
        band, 1, 0);
    EXPECT_EQ(cell->ColWidth(), 0) << band;
  }
  auto die = AskCell([&](TReportCell& ACell) { cells.RecDataCell(ACell); }, btData, 4, 0);
  EXPECT_EQ(die->Text(), "3");
  EXPECT_EQ(die->State(), csEditable);

  const QImage image = GrabWidget(frame, 900, 500, "mob_rec_page");
  const QRect editable = CellInGrab(frame, *frame.QuorReport, 0, btData, 4, 0);
  EXPECT_EQ(PixelAt(image, editable.right() - 3, editable.center().y()), QColor(255, 255, 255));
  // No cell entered yet: no empty events panel below the tables.
  EXPECT_TRUE(frame.pnlEvents->isHidden());
  EXPECT_TRUE(frame.Splitter1->isHidden());

  const double before = S.Clock.Now();
  S.Clock.AdvanceDays(1.0 / 24);
  const int entries = S.Env.UndoLog().GetCount();
  frame.EnterCell(0, 4, 0);
  EXPECT_EQ(S.Env.UndoLog().GetCount(), entries + 1);
  EXPECT_EQ(LastEntry(), "Edit|Deaths|Ewes");
  EXPECT_EQ(frame.FrameEvents().GetFilter(), (uint64_t{1} << 3) | (uint64_t{1} << 26) | (uint64_t{1} << 27));
  EXPECT_EQ(frame.FrameEvents().GetSelObject(), &FEwes);
  EXPECT_FALSE(frame.pnlEvents->isHidden());
  EXPECT_FALSE(frame.Splitter1->isHidden());
  frame.AfterEdit(4, 0, "9");
  EXPECT_EQ(FEwes.GetEvents().GetDisplay().DeathNumber1(0), 9);
  S.Plan.Undo(before + 0.5 / 24);
  FEwes.GetMobPeriods().GetAllUnits()->RunIfNeeded1();
  EXPECT_EQ(FEwes.GetEvents().GetDisplay().DeathNumber1(0), 3);

  frame.EnterCell(1, 3, 1);
  EXPECT_EQ(frame.FrameEvents().GetFilter(), 0u);
  EXPECT_EQ(frame.FrameEvents().GetSelObject(), &FHoggets);

  frame.SetLocked(true);
  frame.Refresh();
  die = AskCell([&](TReportCell& ACell) { cells.RecDataCell(ACell); }, btData, 4, 0);
  EXPECT_NE(die->State(), csEditable);
  frame.EnterCell(0, 4, 0);
  EXPECT_EQ(frame.FrameEvents().GetFilter(), (uint64_t{1} << 3) | (uint64_t{1} << 26) | (uint64_t{1} << 27));
  frame.AfterEdit(4, 0, "12");
  EXPECT_EQ(FEwes.GetEvents().GetDisplay().DeathNumber1(0), 3);

  frame.QuorReport->SetSelGroup(1);
  frame.SetLocked(false);
  frame.Refresh();
  GrabWidget(frame, 900, 500, "mob_rec_page_months");
  frame.QuorReport->SetSelGroup(0);
}

// A long-term farm shows "Aged from"; the events panel keeps at least 120 pixels of the page above it, and the room
// the table needs for its headers, its two mobs and its total, and is at least 20 pixels high.
TEST_F(StockRecPagesTest, TheMobNumbersPanelAndTheAgedFromColumn) {
  S.SetLongTerm(true);
  TFrameMobRec frame;
  frame.SetSelObject(&FSheep);
  auto cell = AskCell([&](TReportCell& ACell) { frame.GetCells().RecHeaderCell(ACell); }, btColHeader, 1, 0);
  EXPECT_EQ(cell->ColWidth(), 2);
  EXPECT_EQ(cell->Text(), "Aged from");
  // A mixed-age mob's open state is blank and only selectable.
  cell = AskCell([&](TReportCell& ACell) { frame.GetCells().RecDataCell(ACell); }, btData, 1, 0);
  EXPECT_EQ(cell->Text(), "");
  EXPECT_EQ(cell->State(), csSelectable);

  GrabWidget(frame, 800, 400, "mob_rec_page_long_term");
  frame.pnlEvents->resize(frame.pnlEvents->width(), 350);
  frame.FrameResize();
  EXPECT_LE(frame.pnlEvents->height(), 400 - TFrameMobRec::kKeepAbove);
  frame.EnterCell(0, 4, 0);
  GrabWidget(frame, 800, 400, "mob_rec_page_long_term_events");
  ASSERT_FALSE(frame.pnlEvents->isHidden());
  const QRect total = CellInGrab(frame, *frame.QuorReport, 0, btTotal, 4, 0);
  EXPECT_LE(total.bottom(), frame.Splitter1->mapTo(&frame, QPoint(0, 0)).y()) << "the total is under the panel";
  frame.resize(800, 100);
  frame.FrameResize();
  EXPECT_EQ(frame.pnlEvents->height(), TFrameMobRec::kMinEvents);
}

// A page as low as the window leaves it on a 1280 × 800 screen at 200 % (640 × 400 pixels, a read-only farm's
// notice above the tool bar), at 100 % and at 200 %: the events panel that shows once a mob's cell is entered, at the
// height it has before the settings, leaves the table its headers, both mobs and the total, the clicked cell drawn
// selected; a drag of the splitter to the top is taken back as far. The panel took all but the tab strip.
TEST_F(StockRecPagesTest, OnALowPageTheMobNumbersEventsPanelLeavesTheTableItsRows) {
  constexpr int kWidth = 250;
  constexpr int kHeight = 290;
  for (const double ratio : {1.0, 2.0}) {
    const std::string name = ratio > 1 ? "mob_rec_page_low_200" : "mob_rec_page_low_100";
    SCOPED_TRACE(name);
    TFrameMobRec frame;
    frame.QuorReport->SetSelGroup(0);
    frame.SetSelObject(&FSheep);
    frame.Warn(TFrameDisplay::kReadOnlyWarning, "", false);
    GrabWidget(frame, kWidth, kHeight, name + "_first", ratio);
    frame.QuorReport->SelectCell(0, btData, 4, 1, true, true);
    ASSERT_FALSE(frame.pnlEvents->isHidden());
    const auto rowsAbovePanel = [&] {
      const int splitter = frame.Splitter1->mapTo(&frame, QPoint(0, 0)).y();
      const TPaintPanel& grid = frame.QuorReport->PaintPanel();
      const int bottom = std::min(splitter, grid.mapTo(&frame, QPoint(0, grid.height())).y());
      return CellInGrab(frame, *frame.QuorReport, 0, btData, 4, 1).bottom() <= bottom &&
             CellInGrab(frame, *frame.QuorReport, 0, btTotal, 4, 0).bottom() <= bottom;
    };
    const QImage image = GrabWidget(frame, kWidth, kHeight, name, ratio);
    EXPECT_TRUE(rowsAbovePanel());
    const QRect cell = CellInGrab(frame, *frame.QuorReport, 0, btData, 4, 1);
    const QColor selected =
        PixelAt(image, static_cast<int>((cell.left() + 3) * ratio), static_cast<int>(cell.center().y() * ratio));
    EXPECT_TRUE(selected == ToColor(ColorToRGB(clHighlight)) || selected == ToColor(clSkyBlue))
        << selected.name().toStdString();
    EXPECT_GE(frame.pnlEvents->height(), TFrameMobRec::kMinEvents);

    frame.pnlEvents->resize(frame.pnlEvents->width(), kHeight);
    frame.Splitter1Moved();
    GrabWidget(frame, kWidth, kHeight, name + "_dragged", ratio);
    EXPECT_TRUE(rowsAbovePanel()) << "after a drag of the splitter to the top";
  }
}

// The weight reconciliation: a farm lists its enterprises, an enterprise its mobs; a mob grazed off the farm is in
// neither the rows nor the total; "Die" is grey; an odd number of rows shades the total.
TEST_F(StockRecPagesTest, TheWeightReconciliation) {
  TFrameWeightRec frame;
  EXPECT_EQ(frame.Title().GetPageName(), "Weight Reconciliation");
  EXPECT_EQ(frame.Title().GetHelpPage(), "weightrec");
  EXPECT_EQ(frame.Title().UID, 395);
  EXPECT_TRUE(frame.FUnitAware);
  frame.SetSelObject(S.Farm);
  ASSERT_EQ(frame.GetRows().GetCount(), 2);
  EXPECT_EQ(frame.GetRows().GetItem(0)->Name, "Sheep");
  frame.SetSelObject(&FSheep);
  ASSERT_EQ(frame.GetRows().GetCount(), 2);
  EXPECT_EQ(frame.GetRows().GetItem(1)->Name, "Hoggets");
  const float withHoggets = TWeightRecCells::Value(frame.GetTotal(), 1);
  EXPECT_GT(withHoggets, TWeightRecCells::Value(*frame.GetRows().GetItem(0), 1));

  FHoggets.SetOwnership(osGrazedOff);
  frame.Refresh();
  ASSERT_EQ(frame.GetRows().GetCount(), 1);
  EXPECT_FLOAT_EQ(TWeightRecCells::Value(frame.GetTotal(), 1), TWeightRecCells::Value(*frame.GetRows().GetItem(0), 1));
  EXPECT_FLOAT_EQ(TWeightRecCells::Value(frame.GetTotal(), 1), 100 * 60.0f);

  const QImage image = GrabWidget(frame, 1000, 200, "weight_rec_page");
  const QRect title = CellInGrab(frame, *frame.QuorReport, 0, btColHeader, 4, 0);
  EXPECT_GT(CountPixels(image, title, QColor(128, 128, 128)), 0);
  const QRect total = CellInGrab(frame, *frame.QuorReport, 0, btTotal, 3, 0);
  EXPECT_EQ(PixelAt(image, total.center().x(), total.center().y()), ToColor(GetRowShadingColor(true)));
  std::ostringstream text;
  frame.ExportToFile(text, false);
  EXPECT_NE(text.str().find("\"Total Live Wt (kg)\",\"Open\",\"Wean In\",\"Wean Out\",\"Die\",\"Buy\",\"Sell\""),
            std::string::npos)
      << text.str();
  // 3 of the 100 ewes of 60 kg died, 50 were sold.
  EXPECT_NE(text.str().find("\"Ewes\",6000,,,181,,3000,"), std::string::npos) << text.str();
}

}  // namespace

namespace {

// The weight cells: "Die" is died and lost less found, in grey; a net production within 0.01 kg of nought is blank;
// odd data rows and, after an odd number of rows, the total take the shading colour.
TEST(WeightRecCells, DieNetAndShading) {
  TFarmSetEnv env;  // the shading colour is a setting
  TProdDataList rows;
  TProdData& mob = rows.Add();
  mob.Name = "Ewes";
  TProdField& weight = mob.GetDisplay().GetLiveWt();
  weight.GetInitial().SetValue(1000);
  weight.GetDied().SetValue(30);
  weight.GetLost().SetValue(5);
  weight.GetFound().SetValue(2);
  weight.GetFinal().SetValue(1000.004f);
  TWeightRecCells cells;
  cells.Update(&rows, &mob);
  EXPECT_FLOAT_EQ(TWeightRecCells::Value(mob, 4), 33);
  auto die = AskTableCell(cells, btData, 4, 0);
  EXPECT_EQ(die->Text(), "33");
  EXPECT_EQ(die->TextColor(), TWeightRecCells::kDieColour);
  EXPECT_EQ(AskTableCell(cells, btColHeader, 4, 0)->TextColor(), TWeightRecCells::kDieColour);
  EXPECT_EQ(AskTableCell(cells, btData, 11, 0)->Text(), "");
  EXPECT_EQ(AskTableCell(cells, btData, 1, 0)->Color(), kDataRowColor);
  EXPECT_EQ(AskTableCell(cells, btTotal, 1, 0)->Color(), GetRowShadingColor(true));
  EXPECT_EQ(AskTableCell(cells, btTotal, 0, 0)->Text(), "Total");
  rows.Add().Name = "Hoggets";
  cells.Update(&rows, &mob);
  EXPECT_EQ(AskTableCell(cells, btData, 1, 1)->Color(), GetRowShadingColor(true));
  EXPECT_EQ(AskTableCell(cells, btTotal, 1, 0)->Color(), kDataRowColor);
}

}  // namespace
