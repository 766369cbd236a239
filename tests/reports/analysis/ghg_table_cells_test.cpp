// The monthly tables of the greenhouse-gas page on a hand-built tree: captions and spans, the values by units and
// denominator, the ten-day rows, an empty plan, a renamed mob's name column, the diagnostic tables and the footnote.
#include "reports/analysis/ghg_table_cells.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "analysis/gh_data.h"
#include "common/series/monthly_string.h"
#include "controls/grid/report_cell.h"
#include "reports/analysis/ghg_page_data.h"
#include "reports/stock/events/report_cells.h"
#include "support/analysis_farm.h"

namespace {

using C = TGHPeriodData;

// Every month (and each of its ten-day parts, a third of it) of 2024: 10 kg of enteric and of sheep methane, 1.6 kg
// of direct and of sheep nitrous oxide and 3.3 kg of urea carbon dioxide.
class GHGTableCellsTest : public ::testing::Test {
protected:
  // The months and their ten-day parts are filled before BuildDisplay runs, because the total row
  // is later expected to hold the sum of twelve filled months. Page borrows the addresses of the
  // tree and the calendar and does not own them.
  GHGTableCellsTest() {
    Tree.MakePeriods(F.Cal());
    for (int i = 0; i < Tree.GetMonths().GetCount(); ++i) Fill(Tree.GetMonths().GetPeriod(i)->GetData(), 1);
    for (int i = 0; i < Tree.GetSubMonths().GetCount(); ++i) Fill(Tree.GetSubMonths().GetPeriod(i)->GetData(), 3);
    Tree.BuildDisplay(F.Cal());
    Page.Tree = &Tree;
    Page.Cal = &F.Cal();
    Page.DenomCode = 'T';
    Page.DenomCaption = " Total";
    Page.ShowCO2E = true;
    Page.Code = 'P';
    Page.BottomRow = Page.DataRowCount() - 1;
    // Update is called just this once. The tests change Page afterwards and expect the next cell
    // asked for to follow, so the cells must keep reading this same Page object rather than a
    // snapshot of it.
    Cells.Update(&Page);
  }
  // APart is the divisor: 1 for a whole month, 3 for a ten-day part, so enteric methane becomes 10
  // or about 3.33 kg. Inc adds to what is there, so filling a period twice would double it. The
  // enteric and sheep fields carry the same gas seen by source and by species, which is why the
  // totals below count 10 kg of methane and not 20.
  static void Fill(C& AData, float APart) {
    AData.Field(C::gcEntericCH4).Inc(10 / APart);
    AData.Field(C::gcSheepCH4).Inc(10 / APart);
    AData.Field(C::gcDirectN2O).Inc(1.6 / APart);
    AData.Field(C::gcSheepN2O).Inc(1.6 / APart);
    AData.Field(C::gcHydrolysisCO2).Inc(3.3 / APart);
  }
  // Builds one cell by sending the band to the method that serves it. Any band other than the
  // column header and the footnote goes to DataCell, whose last argument tells the total row from
  // the month rows. AGroup selects the table and is ignored for the footnote.
  std::unique_ptr<TReportCell> Ask(int AGroup, TBandType ABand, int ACol, int ARow, bool APreview = true) const {
    return AskCell(
        [this, AGroup, ABand](TReportCell& ACell) {
          if (ABand == btColHeader)
            Cells.HeaderCell(AGroup, ACell);
          else if (ABand == btFootNote)
            Cells.AreaNoteCell(ACell);
          else
            Cells.DataCell(AGroup, ACell, ABand == btTotal);
        },
        ABand, ACol, ARow, APreview);
  }
  std::string Text(int AGroup, TBandType ABand, int ACol, int ARow) const {
    return Ask(AGroup, ABand, ACol, ARow)->Text();
  }
  // BottomRow is derived from the row count, which depends on TenDaily, so both must change
  // together: 12 rows give 11, and 36 rows give 35. Setting TenDaily alone would leave the last
  // row in the middle of the table.
  void SetTenDaily(bool AValue) {
    Page.TenDaily = AValue;
    Page.BottomRow = Page.DataRowCount() - 1;
  }

  // Members are destroyed in reverse order, so Cells goes before the Page it was given, and Page
  // before the tree and calendar it points to. Keep the order when adding members.
  TAnalysisFarm F{202401, 12};
  TGHData Tree;
  TGHGPageData Page;
  TGHGTableCells Cells;
};

TEST_F(GHGTableCellsTest, BySourceCaptionsValuesAndTotalsInEquivalentsAndGas) {
  EXPECT_EQ(TGHGTableCells::ColCount(ggSource), 13);
  EXPECT_EQ(TGHGTableCells::HeaderRowCount(ggSource), 3);
  // The unit is put together from "kg", the caption with its own leading space, and the CO2E
  // suffix. It spans columns 2 to 12, that is five species or source pairs and the total.
  const auto unit = Ask(ggSource, btColHeader, 2, 0);
  EXPECT_EQ(unit->Text(), "kg Total (CO2E)");
  EXPECT_EQ(unit->ColSpan(), 11);
  const struct {
    int col;
    const char* caption;
  } kSpecies[] = {{2, "Sheep"}, {4, "Beef"}, {6, "Deer"}, {8, "Dairy"}, {10, "Fertiliser"}};
  for (const auto& c : kSpecies) {
    SCOPED_TRACE(c.caption);
    const auto cell = Ask(ggSource, btColHeader, c.col, 1);
    EXPECT_EQ(cell->Text(), c.caption);
    EXPECT_EQ(cell->ColSpan(), 2);
  }
  // The total has no gas captions below it, so it takes both the species row and the gas row.
  const auto total = Ask(ggSource, btColHeader, 12, 1);
  EXPECT_EQ(total->Text(), "Total");
  EXPECT_EQ(total->RowSpan(), 2);
  EXPECT_EQ(Text(ggSource, btColHeader, 3, 2), "N2O");
  EXPECT_EQ(Text(ggSource, btColHeader, 11, 2), "CO2");
  EXPECT_EQ(Ask(ggSource, btColHeader, 1, 0)->RowSpan(), 2);
  EXPECT_TRUE(Ask(ggSource, btColHeader, 1, 0)->OwnerDraw());

  // Whole numbers per total; zeros empty; the dairy columns hidden.
  EXPECT_EQ(Text(ggSource, btData, 1, 0), "Jan 24");
  // Equivalents use 25 for methane and 298 for nitrous oxide: 10 * 25 = 250 and 1.6 * 298 = 476.8,
  // shown as 477. Carbon dioxide counts as itself, so the row total is 250 + 476.8 + 3.3 = 730.1.
  EXPECT_EQ(Text(ggSource, btData, 2, 0), "250");
  EXPECT_EQ(Text(ggSource, btData, 3, 0), "477");
  EXPECT_EQ(Text(ggSource, btData, 4, 0), "");
  EXPECT_EQ(Text(ggSource, btData, 11, 0), "3");
  EXPECT_EQ(Text(ggSource, btData, 12, 0), "730");
  // A hidden column keeps its index and gets zero width, so the fertiliser columns stay at 10 and
  // 11 whether or not dairy is shown.
  EXPECT_EQ(Ask(ggSource, btData, 8, 0)->ColWidth(), 0);
  EXPECT_EQ(Ask(ggSource, btData, 9, 0)->ColWidth(), 0);
  EXPECT_EQ(Ask(ggSource, btData, 0, 0)->ColWidth(), 0);
  EXPECT_EQ(Text(ggSource, btTotal, 1, 0), "Total");
  EXPECT_EQ(Text(ggSource, btTotal, 2, 0), "3,000");
  // Rounding comes after summing: 12 * 476.8 = 5721.6 gives 5,722, whereas adding the rounded
  // months would give 5,724. In the same way 12 * 3.3 = 39.6 gives 40.
  EXPECT_EQ(Text(ggSource, btTotal, 3, 0), "5,722");
  EXPECT_EQ(Text(ggSource, btTotal, 11, 0), "40");
  EXPECT_EQ(Text(ggSource, btTotal, 12, 0), "8,761");
  EXPECT_TRUE(Ask(ggSource, btTotal, 5, 0)->Frame().Bottom().Visible());

  // The vertical rules of the table.
  const struct {
    int col;
    bool left, right;
  } kRules[] = {{0, true, true}, {2, true, false}, {3, false, true}, {4, true, false}, {11, false, true}};
  // Within a species pair the methane column carries the left rule and the nitrous oxide column
  // the right one, so no line divides the two gases. Row 4 is an inner row, away from the top and
  // bottom edges.
  for (const auto& r : kRules) {
    SCOPED_TRACE(r.col);
    const auto cell = Ask(ggSource, btData, r.col, 4);
    EXPECT_EQ(cell->Frame().Left().Visible(), r.left);
    EXPECT_EQ(cell->Frame().Right().Visible(), r.right);
  }
  EXPECT_EQ(Ask(ggSource, btData, 12, 4)->Frame().Right().Width(), 2);

  // Back to kilograms of gas without another Update: 1.6 shows as 2, and the total 10 + 1.6 + 3.3
  // = 14.9 as 15.
  Page.ShowCO2E = false;
  EXPECT_EQ(Text(ggSource, btColHeader, 2, 0), "kg Total");
  EXPECT_EQ(Text(ggSource, btData, 2, 0), "10");
  EXPECT_EQ(Text(ggSource, btData, 3, 0), "2");
  EXPECT_EQ(Text(ggSource, btData, 11, 0), "3");
  EXPECT_EQ(Text(ggSource, btData, 12, 0), "15");
}

TEST_F(GHGTableCellsTest, TenDayRowsFenceEachMonthAndShadeOddRowsBesideTheMonth) {
  SetTenDaily(true);
  EXPECT_EQ(Page.DataRowCount(), 36);
  EXPECT_EQ(Page.BottomRow, 35);
  // With three rows to a month, row 3 is the first part of February. It carries the month's name
  // over rows 3 to 5, so row 4 has no text of its own, and the grey fence runs above row 3 and
  // below row 5.
  const auto first = Ask(ggSource, btData, 1, 3);
  EXPECT_EQ(first->Text(), "Feb 24");
  EXPECT_EQ(first->RowSpan(), 3);
  EXPECT_EQ(Text(ggSource, btData, 1, 4), "");
  EXPECT_TRUE(first->Frame().Top().Visible());
  EXPECT_EQ(first->Frame().Top().Color(), 0x808080u);
  EXPECT_EQ(Ask(ggSource, btData, 5, 5)->Frame().Bottom().Color(), 0x808080u);
  // Odd rows shaded, except the name and month columns.
  EXPECT_NE(Ask(ggSource, btData, 2, 1)->Color(), 0xFFFFFFu);
  EXPECT_EQ(Ask(ggSource, btData, 1, 1)->Color(), 0xFFFFFFu);
  EXPECT_EQ(Ask(ggSource, btData, 2, 2)->Color(), 0xFFFFFFu);
  // A ten-day part holds a third of the month.
  EXPECT_EQ(Text(ggSource, btData, 2, 0), "83");
}

TEST_F(GHGTableCellsTest, APlanWithoutEnterprisesShowsEmptyCells) {
  // The tree still holds its gases here, so the flag alone must blank the cells, the month names
  // included.
  Page.NoEnterprises = true;
  for (int col : {1, 2, 10, 11, 12}) {
    SCOPED_TRACE(col);
    EXPECT_EQ(Text(ggSource, btData, col, 0), "");
    EXPECT_EQ(Text(ggPathway, btData, col - 1, 0), "");
  }
  EXPECT_EQ(Ask(ggSource, btTotal, 4, 0)->Frame().Bottom().Width(), 2);
}

TEST_F(GHGTableCellsTest, AMobRenamedWithinTheRangeShowsItsNamesRotatedOverTheirMonths) {
  TMonthlyString names(nullptr);
  // A name holds from its month until the next entry: "Ewes" covers January to March, three rows,
  // and "Old Ewes" April to December, nine rows.
  names.SetByCode(202401, "Ewes");
  names.SetByCode(202404, "Old Ewes");
  Page.Code = 'M';
  Page.MobNames = &names;
  const auto first = Ask(ggSource, btData, 0, 0);
  EXPECT_EQ(first->ColWidth(), 0.5);
  EXPECT_EQ(first->Text(), "Ewes");
  EXPECT_TRUE(first->RotateText());
  EXPECT_EQ(first->RowSpan(), 3);
  const auto april = Ask(ggSource, btData, 0, 3);
  EXPECT_EQ(april->Text(), "Old Ewes");
  EXPECT_EQ(april->RowSpan(), 9);
  const auto header = Ask(ggSource, btColHeader, 0, 0);
  EXPECT_EQ(header->Text(), "Month");
  EXPECT_EQ(header->ColSpan(), 2);
  EXPECT_EQ(header->RowSpan(), 3);
  EXPECT_EQ(Ask(ggCH4, btColHeader, 0, 0)->RowSpan(), 1);
  SetTenDaily(true);
  // April now starts at row 3 * 3 = 9, and its nine months take 9 * 3 = 27 rows.
  EXPECT_EQ(Ask(ggSource, btData, 0, 9)->RowSpan(), 27);

  // One name all year: no name column.
  names.SetByCode(202404, "");
  EXPECT_EQ(Ask(ggSource, btData, 0, 0)->ColWidth(), 0);
}

TEST_F(GHGTableCellsTest, TheFootnoteNamesTheAreaOfTheDenominator) {
  // The areas are given in the order total, effective, farm and graze, which differs from the
  // order of the cases. The values are chosen to show rounding to one decimal: 99.94 gives 99.9
  // and 250.04 gives 250.0.
  Page.Areas = {1234.56f, 80, 99.94f, 250.04f};
  const struct {
    char code;
    const char* text;
  } kCases[] = {
      {'A', "Total Area (1234.6 ha) includes forestry and other blocks."},
      {'F', "Farm Area (99.9 ha) includes only pastoral blocks."},
      {'G', "Graze Area (250.0 ha) excludes all crops and conservation."},
      {'E', "Effective Area (80.0 ha) excludes cash crops."},
      {'T', ""},
      {'H', ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.code);
    Page.DenomCode = c.code;
    EXPECT_EQ(Text(ggSource, btFootNote, 0, 0), c.text);
  }
}

TEST_F(GHGTableCellsTest, TheDiagnosticTablesReadTheDetailOfTheirPeriod) {
  C& january = Tree.GetMonths().GetPeriod(0)->GetData();
  // Clearing drops the fixture's gases, so the figures below come from the values set here. The
  // reference points into the tree, so the cells see the changes at once.
  january.Clear();
  january.Field(C::gcEntericCH4).Inc(9);
  january.Field(C::gcAnaerobicCH4).Inc(1);
  january.Field(C::gcManureCH4).Inc(2);
  january.FaecalDM = 5;
  january.FaecalDMAnaerobic = 1.5f;
  january.Species = spBeef;
  january.IsLamb = true;
  january.Month = 1;
  january.Year = 2024;
  january.Days = 31;
  january.NUrea = 1.25f;
  january.NNonUrea = 2.5f;
  january.Field(C::gcLagoonV).Inc(0.5);
  Page.ShowCO2E = false;
  // Columns 3 to 5 split the faecal dry matter: 5 - 1.5 = 3.50, then 1.50 and their sum 5.00.
  // Columns 6 to 8 add manure and anaerobic methane, 2 + 1 = 3.00, and column 9 adds the enteric 9
  // to give 12.00.
  const char* const kCH4[] = {"9.00", "3.50", "1.50", "5.00", "2.00", "1.00", "3.00", "12.00"};
  for (int col = 2; col <= 9; ++col) {
    SCOPED_TRACE(col);
    EXPECT_EQ(Text(ggCH4, btData, col, 0), kCH4[col - 2]);
  }
  EXPECT_EQ(Text(ggCH4, btColHeader, 6, 0), "Manure CH4");
  EXPECT_EQ(Text(ggCH4, btTotal, 3, 0), "");  // the display period carries no detail
  Page.ShowCO2E = true;
  EXPECT_EQ(Text(ggCH4, btData, 2, 0), "225");
  // Dry matter is not a gas, so this column keeps its figure while the methane beside it is
  // multiplied by 25: 9 gives 225 and 12 gives 300.
  EXPECT_EQ(Text(ggCH4, btData, 3, 0), "3.50");
  EXPECT_EQ(Text(ggCH4, btData, 9, 0), "300");
  EXPECT_EQ(Text(ggCH4, btColHeader, 6, 0), "Manure CO2E");

  // The sum of urea and other nitrogen, 1.25 + 2.5.
  EXPECT_EQ(Text(ggNitrogen, btData, 11, 0), "3.75");
  EXPECT_EQ(Text(ggInputs, btData, 2, 0), "Beef");
  EXPECT_EQ(Text(ggInputs, btData, 3, 0), "Y");
  EXPECT_EQ(Text(ggInputs, btData, 5, 0), "2024");
  EXPECT_EQ(Text(ggInputs, btData, 6, 0), "31");
  EXPECT_EQ(Ask(ggInputs, btColHeader, 1, 0)->RowSpan(), 1);
  EXPECT_EQ(Text(ggInputs, btColHeader, 13, 0), "Milk Protein");
  // This table marks its empty values with a dash, unlike the by-source table, which leaves them
  // blank. The lagoon figure beside them is 0.5 * 298 = 149.
  EXPECT_EQ(Text(ggN2OManure, btData, 2, 0), "-");
  EXPECT_EQ(Text(ggN2OManure, btData, 4, 0), "-");
  EXPECT_EQ(Text(ggN2OManure, btData, 3, 0), "149");
  EXPECT_EQ(Text(ggN2OFert, btColHeader, 8, 0), "Total Fertiliser");
  EXPECT_EQ(Text(ggN2OPasture, btColHeader, 11, 1), "Total");
}

}  // namespace
