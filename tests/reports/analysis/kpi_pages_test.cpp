// The KPI list ("DB KPIs") and the KPI report ("KPIs") pages: the KPI report's table on figures given by hand, its
// footnotes and range menu, and both pages on the demo farm (the indicator chosen and kept by name, the display range
// they set, the denominator and range choices, the help link), with grabs.
#include "reports/analysis/frames/frame_kpi.h"
#include "reports/analysis/frames/frame_kpis.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>

#include <string>

#include "analysis/kpi.h"
#include "common/app/tovrel_persist.h"
#include "controls/base/custom_panel.h"
#include "controls/buttons/panel_button.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/quor_report_group.h"
#include "controls/grid/report_cell_id.h"
#include "controls/menu_panel/menu_panel.h"
#include "frames/pages/page_cells.h"
#include "reports/analysis/kpi_list_cells.h"
#include "reports/analysis/kpi_report.h"
#include "reports/pasture/pasture_pages_scene.h"
#include "reports/stock/events/report_cells.h"
#include "reports/summary/select/denom_select.h"
#include "support/analysis_farm.h"
#include "support/qt/pixel_count.h"
#include "support/qt/widget_grab.h"

namespace {

using page_cells::Ask;

// Sheep that ate 400 000 kg DM and gained 12 000 kg of carcass, 3 000 kg of wool growth and 1 000 kg shorn, on
// 200 farm hectares that could grow 1 600 000 kg DM, with $96 000 of sheep income; no beef or deer.
TKPIReportFigures SheepFigures() {
  // Sheep and whole-farm figures are set equal, so the sheep rows and the total rows must agree.
  // Product is carcass plus wool, 12 000 + 4 000 = 16 000 kg.
  TKPIReportFigures f;
  f.Area = 200;
  f.PGR = 1600000;
  f.DMSheep = f.DMAll = 400000;
  f.CwtSheep = f.CwtAll = 12000;
  f.Wool = 4000;
  f.ProdSheep = f.ProdAll = 16000;
  f.GISheep = f.GIAll = 96000;
  return f;
}

TEST(KPIReportCells, RatiosOfEachRowToAreaProductDryMatterAndGrowth) {
  TKPIReportCells cells;
  cells.Update(SheepFigures(), "/Farm ha");
  // Asks the table object directly, with no page or grid around it.
  const auto text = [&cells](TBandType ABand, int ACol, int ARow) {
    return AskTableCell(cells, ABand, ACol, ARow)->Text();
  };
  EXPECT_EQ(text(btColHeader, 2, 0), "Total");
  EXPECT_EQ(text(btColHeader, 3, 0), "/Farm ha");
  EXPECT_EQ(text(btColHeader, 3, 1), "[1]");
  EXPECT_EQ(text(btColHeader, 4, 0), "/kg");
  EXPECT_EQ(text(btColHeader, 4, 1), "product");
  EXPECT_EQ(text(btColHeader, 5, 1), "eaten");
  EXPECT_EQ(text(btColHeader, 6, 1), "potential [2]");
  EXPECT_EQ(AskTableCell(cells, btColHeader, 0, 0)->ColSpan(), 2);

  // The four ratios of a row divide its total by area, product, dry matter eaten and potential
  // growth. Row 0 is 400 000 kg DM: / 200 = 2,000.0, / 16 000 = 25.00, / 400 000 = 1 and / 1 600
  // 000 = 0.25000. Row 14 is the income: 96 000 / 200 = 480.0 and 96 000 / 16 000 = 6.00.
  const struct {
    int row;
    const char* values[5];
  } kRows[] = {
      {0, {"2,000.0", "25.00", "1", "0.25000", ""}},
      {10, {"80.0", "1", "0.04000", "0.01000", ""}},
      {14, {"480.0", "6.00", "0.24000", "0.06000", ""}},
  };
  for (const auto& r : kRows) {
    SCOPED_TRACE(r.row);
    for (int col = 3; col <= 6; ++col) EXPECT_EQ(text(btData, col, r.row), r.values[col - 3]) << col;
  }
  EXPECT_EQ(text(btData, 2, 0), "400,000");
  // Dry matter per dry matter eaten, and product per product, is 1 by definition, so one cell
  // covers the four rows of the block instead of repeating it.
  EXPECT_EQ(AskTableCell(cells, btData, 5, 0)->RowSpan(), 4);
  EXPECT_EQ(AskTableCell(cells, btData, 4, 10)->RowSpan(), 4);
  EXPECT_EQ(text(btData, 0, 0), "kg DM Eaten");
  EXPECT_EQ(text(btData, 0, 5), "kg Carcass");
  EXPECT_EQ(text(btData, 0, 6), "Net Growth");
  EXPECT_EQ(text(btData, 1, 3), "Total");
  EXPECT_TRUE(AskTableCell(cells, btData, 1, 3)->Bold());
  // No beef or deer: their rows stay empty.
  for (int row : {1, 2, 5, 6, 15, 16})
    for (int col = 2; col <= 6; ++col) EXPECT_EQ(text(btData, col, row), "") << row << " " << col;

  // The area is written with one decimal and the wording follows the denominator code. A code
  // without an area, such as 'T', gives an empty note.
  EXPECT_EQ(KPIAreaNote('F', 200), "[1] farm area (excluding non-pastoral) = 200.0 ha");
  EXPECT_EQ(KPIAreaNote('A', 212.34f), "[1] total area (including non-pastoral) = 212.3 ha");
  EXPECT_EQ(KPIAreaNote('T', 200), "");
  EXPECT_EQ(KPIGrowthNote(1600000), "[2] total potential pasture growth rate * grazing area = 1600000 kg DM");
}

// The species rows add the enterprises' own results; the farm's dry matter is the plan's daily value times the days.
TEST(KPIReportFigures, SpeciesFromTheEnterprisesAndTheFarmFromThePlan) {
  // Two months from January 2024, so the range has 31 + 29 = 60 days and six ten-day parts.
  TAnalysisFarm f{202401, 2};
  f.AddBlock("Flats", 200);
  TEnterprise& sheep = f.Farm.AddEnterprise(spSheep, "Sheep");
  TTestMob& ewes = f.AddMob(sheep, "Ewes");
  f.HandFillStock(ewes, {{202401, {3100, 32400, 100}}, {202402, {2900, 21600, 100}}});
  // An enterprise without mobs: its dry matter must come out as exactly zero.
  f.Farm.AddEnterprise(spBeef, "Beef");
  // The callback gives the same energy to each stock period of the plan it is called for: 10 800
  // MJ at 10.8 MJ a kg is 1 000 kg DM. This is set apart from the ewes' own figures, so the farm's
  // 6 000 kg and the sheep's 5 000 kg show which source each came from.
  f.HandFillPlanStock([](TStockPeriod& APeriod, int, int) {
    APeriod.GetData().GetOnFarm().GetDemandInclShed().GetPasture().GetEaten().GetME().SetTotal(10800);
  });
  // Month code 0 asks for the whole range, while a month code limits the figures to that month.
  const TKPIReportFigures all = ReadKPIReportFigures(f.Farm.Plan, 0, 'F', -1);
  EXPECT_NEAR(all.DMSheep, 5000, 1e-2);  // (32 400 + 21 600) MJ at 10.8 MJ a kg
  EXPECT_EQ(all.DMBeef, 0);
  EXPECT_EQ(all.Days, 60);
  EXPECT_NEAR(all.DMAll, 6000, 1e-1);  // six parts of 1000 kg
  EXPECT_NEAR(all.Area, 200, 1e-3);
  // The code is 202402, so these are February's figures whatever the variable is called: 21 600 /
  // 10.8 = 2 000 kg DM over the 29 days of a leap year.
  const TKPIReportFigures march = ReadKPIReportFigures(f.Farm.Plan, 202402, 'F', -1);
  EXPECT_NEAR(march.DMSheep, 2000, 1e-2);
  EXPECT_EQ(march.Days, 29);
}

TEST(KPIListCells, MonthAndTenDayRowsOfOneIndicator) {
  TAnalysisFarm f{202401, 2};
  TKPIData data;
  TKPI& kpi = data.FindOrCreateByName("Total Area", "ha", 1, true);
  // Values are stored by ten-day part, numbered 1 to 3. Part 0 is not stored here; it is used
  // below to ask for the month as a whole, and month 0 with part 0 for the whole range.
  for (int code : {202401, 202402})
    for (int sub = 1; sub <= 3; ++sub) {
      TKPIField& field = kpi.FindOrCreateByPeriod(code, sub);
      field.Total = 10;
      field.Denom = 1;
    }
  TKPIListCells cells;
  cells.Update(&kpi, &f.Cal().GetDisplay(), false);
  EXPECT_EQ(cells.RowCount(), 2);
  EXPECT_EQ(AskTableCell(cells, btColHeader, 0, 0)->Text(), "Month");
  EXPECT_TRUE(AskTableCell(cells, btColHeader, 0, 0)->OwnerDraw());
  EXPECT_EQ(AskTableCell(cells, btData, 0, 1)->Text(), " Feb 24");
  // The expected text comes from the indicator itself, so this checks that the row asks for the
  // right period and leaves the number's format to the indicator.
  EXPECT_EQ(AskTableCell(cells, btData, 1, 1)->Text(), kpi.GetTotalAsString(202402, 0));
  EXPECT_EQ(AskTableCell(cells, btTotal, 0, 0)->Text(), "Total");
  EXPECT_EQ(AskTableCell(cells, btTotal, 1, 0)->Text(), kpi.GetTotalAsString(0, 0));
  // The last argument turns on the ten-day rows: 2 months * 3 parts = 6 rows. Row 3 opens February
  // and row 5 closes it, where the fences are expected.
  cells.Update(&kpi, &f.Cal().GetDisplay(), true);
  EXPECT_EQ(cells.RowCount(), 6);
  const auto first = AskTableCell(cells, btData, 0, 3);
  EXPECT_EQ(first->Text(), " Feb 24");
  EXPECT_EQ(first->RowSpan(), 3);
  EXPECT_EQ(first->Frame().Top().Color(), 0x808080u);
  EXPECT_EQ(AskTableCell(cells, btData, 3, 5)->Frame().Bottom().Color(), 0x808080u);
  EXPECT_EQ(AskTableCell(cells, btData, 0, 4)->Text(), "");
  // Row 4 is the second part of the second month: 4 / 3 = 1 picks February, and the remainder 1
  // picks part 2, since parts count from 1.
  EXPECT_EQ(AskTableCell(cells, btData, 1, 4)->Text(), kpi.GetTotalAsString(202402, 2));
  // With no indicator the rows can still be asked for and give empty text.
  cells.SetKPI(nullptr);
  EXPECT_EQ(AskTableCell(cells, btData, 1, 4)->Text(), "");
}

TEST(FrameKPIs, TheFirstIndicatorIsChosenAndKeptByNameAcrossRefills) {
  TPasturePagesScene s;
  TCalendar& cal = s.Farm.GetCalendar();
  TFrameKPIs frame;
  EXPECT_EQ(frame.Title().GetPageName(), "KPIs");
  EXPECT_EQ(frame.Title().UID, 281);
  EXPECT_EQ(frame.MenuPanel1->width(), 185);
  // Choosing the farm also changes the shared calendar: the display range is set to the whole run,
  // and the table's row count below follows from it.
  frame.SetSelObject(&s.Farm);
  EXPECT_EQ(cal.GetDisplay().GetStart1Code(), cal.GetRun().GetStart1Code());
  EXPECT_EQ(cal.GetDisplay().GetCount(), cal.GetRun().GetCount());
  // A fatal check, since the next lines dereference the pointer.
  ASSERT_NE(frame.GetSelKPI(), nullptr);
  EXPECT_EQ(frame.GetSelKPI()->GetName(), "Total Area");
  EXPECT_EQ(frame.pnlSubHeader->GetCaption(), "Total Area (ha)");
  // Menu items and indicators share one index, so the counts must match before the loop reads both
  // by i.
  ASSERT_EQ(frame.MenuPanel1->Count(), frame.GetData().GetCount());
  for (int i = 0; i < frame.MenuPanel1->Count(); ++i)
    EXPECT_EQ(frame.MenuPanel1->Items(i)->GetCaption(), frame.GetData().GetItem(i).GetName());
  EXPECT_EQ(frame.QuorReport->GetGroups(0).Data().RowCount(), cal.GetRun().GetCount());

  // Another indicator chosen stays chosen after a refill.
  frame.MenuPanel1->Items(2)->SetSelected(true);
  // The name is copied before the refresh, because the choice has to survive a refill of the data
  // by name and not by pointer.
  const std::string chosen = frame.GetData().GetItem(2).GetName();
  frame.Refresh();
  EXPECT_EQ(frame.GetSelKPI()->GetName(), chosen);
  EXPECT_EQ(frame.GetLastName(), chosen);
  EXPECT_FALSE(Ask(*frame.QuorReport, 0, btTotal, 1, 0)->Text().empty());
  // Compares addresses: the selection must point at the entry in the data as it is after the
  // refill, not merely carry an equal name.
  EXPECT_EQ(frame.GetSelKPI(), &frame.GetData().GetItem(2));
  GrabWidget(frame, 1000, 900, "db_kpis_demo");
}

TEST(FrameKPI, TheDemoFarmsFiguresByRangeAndDenominator) {
  TPasturePagesScene s;
  // Settings are stored outside the page, so a denominator kept from earlier use would upset the
  // default expected below. Clearing it makes the page start on 'F'.
  GetPersist().SetAsString("kpiDenom", "");
  GetPersist().SetAsBool("ShowEffectiveArea", true);
  {
    // The effective-area setting must be in place before the page is built, so each value gets a
    // page of its own; this one is gone before the setting changes.
    TFrameKPI effective;
    EXPECT_TRUE(effective.GetDenom().GetByCode('E')->GetVisible());
  }
  GetPersist().SetAsBool("ShowEffectiveArea", false);
  TFrameKPI frame;
  EXPECT_FALSE(frame.GetDenom().GetByCode('E')->GetVisible());
  EXPECT_EQ(frame.Title().GetPageName(), "Key Performance Indicators");
  EXPECT_EQ(frame.Title().GetHelpPage(), "kpi");
  EXPECT_EQ(frame.Title().UID, 280);
  TDenomSelect& denom = frame.GetDenom();
  for (char code : {'T', 'H'}) EXPECT_FALSE(denom.GetByCode(code)->GetVisible()) << code;
  for (char code : {'A', 'F', 'G'}) EXPECT_TRUE(denom.GetByCode(code)->GetVisible()) << code;
  EXPECT_EQ(denom.GetSelCode(), 'F');

  frame.SetSelObject(&s.Farm);
  EXPECT_EQ(frame.btnRange->GetCaption(), "All");
  const QList<QAction*> items = frame.mnuRange->actions();
  // "All" and then the twelve display months. With July 2025 at index 1, index 9 is March 2026.
  ASSERT_EQ(items.size(), 13);
  EXPECT_EQ(items.at(0)->text().toStdString(), "All");
  EXPECT_EQ(items.at(9)->text().toStdString(), "Mar 26");
  // Kept as a copy, because choosing a month replaces the page's figures and the two are compared
  // afterwards.
  const TKPIReportFigures year = frame.GetFigures();
  EXPECT_GT(year.DMSheep, 0);
  EXPECT_GT(year.DMBeef, 0);
  EXPECT_EQ(year.DMDeer, 0);
  EXPECT_NEAR(year.Area, 300, 1e-3);
  EXPECT_EQ(Ask(*frame.QuorReport, 0, btFootNote, 0, 1)->Text(), "[1] farm area (excluding non-pastoral) = 300.0 ha");

  items.at(9)->trigger();
  EXPECT_EQ(frame.GetSelMonth(), 202603);
  EXPECT_EQ(frame.btnRange->GetCaption(), "Mar 26");
  EXPECT_EQ(frame.Title().GetDateRange(), "Mar 26");
  EXPECT_LT(frame.GetFigures().DMSheep, year.DMSheep);
  GrabWidget(frame, 1000, 900, "kpi_demo_march");

  // A month the display range no longer holds gives way to the whole range.
  s.Farm.GetCalendar().GetDisplay().SetCount(6);
  frame.Refresh();
  // Six months from July 2025 end in December, so March 2026 falls outside the range and the
  // choice returns to 0, the whole range. The menu is read afresh and holds 1 + 6 entries.
  EXPECT_EQ(frame.GetSelMonth(), 0);
  EXPECT_EQ(frame.btnRange->GetCaption(), "All");
  EXPECT_EQ(frame.mnuRange->actions().size(), 7);

  // Choosing a denominator updates the column caption and the area note without a call to Refresh.
  denom.GetByCode('A')->SetSelected(true);
  EXPECT_EQ(Ask(*frame.QuorReport, 0, btColHeader, 3, 0)->Text(), "/Total ha");
  // A result of 0 from rfind with start position 0 means that the text begins with this prefix.
  EXPECT_EQ(Ask(*frame.QuorReport, 0, btFootNote, 0, 1)->Text().rfind("[1] total area", 0), 0u);

  std::string topic;
  frame.OnHelp = [&topic](TFrameDisplay&, const std::string& ATopic) { topic = ATopic; };
  // The click is made by hand: a cell ID naming row 0 of the footnote goes straight to the band's
  // click handler. Row 0 is the help link, and the area note checked above is row 1.
  TReportCellID cell(frame.QuorReport);
  cell.SetBandType(btFootNote);
  cell.SetRow(0);
  frame.QuorReport->GetGroups(0).FootNote().Events().OnClick(*frame.QuorReport, cell);
  EXPECT_EQ(topic, "area");
  const QImage image = GrabWidget(frame, 1000, 900, "kpi_demo");
  // Counts pure blue pixels below the top 80 rows of the grab, to show that the link is really
  // drawn in its colour. The low limit of 20 leaves room for differences in how text is rendered.
  EXPECT_GT(CountPixels(image, QRect(0, 80, 1000, 820), QColor(0, 0, 255)), 20);  // the link
}

}  // namespace
