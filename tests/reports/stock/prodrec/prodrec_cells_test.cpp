// The production reconciliation's table without a grid: the indicator rows a plan's species ask for, their values
// and blanks, the product rows and the footnote naming the area.
#include "reports/stock/prodrec/prodrec_cells.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "analysis/farm_production_data.h"
#include "model/events/purchase.h"
#include "reports/stock/events/report_cells.h"
#include "support/analysis_farm.h"

namespace {

using namespace analysis_events;

// Works on a plan without mobs, so the farm total is the one product row and the indicators start
// at data row 1. The tests set totals directly in Data and call Show again after each change,
// since the rows are checked only after a fresh Update.
class ProdRecCellsTest : public ::testing::Test {
protected:
  // The farm total alone, its net set by hand through its closing weight.
  ProdRecCellsTest() {
    // Build must come before SetNet, which writes through the farm total's row.
    Data.Build(F.Farm.Plan, -1);
    SetNet(25000);
  }
  // With the farm total's other weights at zero, the closing weight alone is the net product:
  // Close of 25000 gives a net of 25000 kg.
  void SetNet(float ANet) { Data.GetGrandTotal()->Close = ANet; }
  void Show(const TProdRecFigures& AFigures, const std::string& ACaption = "/Farm ha") {
    Cells.Update(&Data, AFigures, ACaption, "$");
  }
  // The label and value of an indicator row (from the first row after the product rows).
  std::string Label(int AIndicator) {
    // ProductRowCount is 1 in this fixture, so Label(1) reads data row 2.
    return AskTableCell(Cells, btData, 0, Cells.ProductRowCount() + AIndicator)->Text();
  }
  std::string Value(int AIndicator) {
    return AskTableCell(Cells, btData, 2, Cells.ProductRowCount() + AIndicator)->Text();
  }

  TAnalysisFarm F;
  TFarmProductionData Data;
  TProdRecCells Cells;
};

// The order is fixed as blank, meat, wool, velvet, total, DM, margin. A species that is absent
// removes its row and moves the later ones up, and its row number becomes -1. With both species
// the total is row 4, DM 5 and margin 6, which makes 7 rows; with neither, the total moves up to 2
// and 5 rows remain.
TEST_F(ProdRecCellsTest, TheWoolAndVelvetRowsFollowTheSpeciesOfThePlan) {
  const struct {
    const char* name;
    bool sheep, deer;
    int wool, velvet, total, rows;
  } kCases[] = {
      {"neither", false, false, -1, -1, 2, 5},
      {"sheep", true, false, 2, -1, 3, 6},
      {"deer", false, true, -1, 2, 3, 6},
      {"both", true, true, 2, 3, 4, 7},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    Show({.Area = 100, .AnySheep = c.sheep, .AnyDeer = c.deer});
    EXPECT_EQ(Cells.FBlankRow, 0);
    EXPECT_EQ(Cells.FMeatRow, 1);
    EXPECT_EQ(Cells.FWoolRow, c.wool);
    EXPECT_EQ(Cells.FVelvetRow, c.velvet);
    EXPECT_EQ(Cells.FTotalRow, c.total);
    EXPECT_EQ(Cells.FDMRow, c.total + 1);
    EXPECT_EQ(Cells.FGMRow, c.total + 2);
    EXPECT_EQ(Cells.DataRowCount(), 1 + c.rows);  // the farm total, then the indicators
  }
  Show({.Area = 100, .AnySheep = true, .AnyDeer = true});
  EXPECT_EQ(Label(1), "kg Meat /Farm ha [*]");
  EXPECT_EQ(Label(2), "kg Wool /Farm ha [*]");
  EXPECT_EQ(Label(3), "kg Velvet /Farm ha [*]");
  EXPECT_EQ(Label(4), "kg Total Product /Farm ha [*]");
  EXPECT_EQ(Label(5), "kg DM Eaten per kg Product");
  EXPECT_EQ(Label(6), "$ Gross Margin per kg Product");
  // Data row 1 is the blank indicator row, directly under the farm total; its top rule closes off
  // the product rows.
  std::unique_ptr<TReportCell> blank = AskTableCell(Cells, btData, 4, 1);
  EXPECT_TRUE(blank->Frame().Top().Visible());

  // Without data the table must drop its rows and reset the row numbers to -1, or those of the
  // previous plan would remain.
  Cells.Update(nullptr, {}, "/Farm ha", "$");
  EXPECT_EQ(Cells.DataRowCount(), 0);
  EXPECT_EQ(Cells.FMeatRow, -1);
}

// Two divisors are at work: area for meat, wool, velvet and total, and net product for DM and
// margin. Each part sets one of them to zero in turn, so just the rows that depend on it may go
// blank.
TEST_F(ProdRecCellsTest, AValueWithoutADivisorAboveZeroStaysEmpty) {
  Data.FTotMeat = 0;
  Data.FTotWool = 0;
  Data.FTotVelvet = 500;
  // With 50 ha and a net of 25000 kg: velvet 500 / 50 = 10, total 25000 / 50 = 500, DM 500000 /
  // 25000 = 20 and margin 100000 / 25000 = 4.
  Show({.Area = 50, .DMEaten = 500000, .MarginDollars = 100000, .AnySheep = true, .AnyDeer = true});
  EXPECT_EQ(Value(1), "");  // no meat: blank
  EXPECT_EQ(Value(2), "0.00");  // no wool: a figure
  EXPECT_EQ(Value(3), "10.00");
  // The total row divides the net product, not the sum of the three weights, which is 500 kg here
  // and would give 10.00.
  EXPECT_EQ(Value(4), "500.00");
  EXPECT_EQ(Value(5), "20.00");
  EXPECT_EQ(Value(6), "4.00");
  std::unique_ptr<TReportCell> value = AskTableCell(Cells, btData, 2, 1 + 5);
  EXPECT_EQ(value->ColSpan(), 2);
  EXPECT_EQ(value->Alignment(), caCenterRight);
  EXPECT_EQ(value->WideStr(), "1000.00");

  Data.FTotMeat = 2000;
  // Meat is now above zero, so the missing area alone accounts for its blank. DM per kg does not
  // use the area and keeps its 20.00.
  Show({.Area = 0, .DMEaten = 500000, .MarginDollars = 100000, .AnySheep = true, .AnyDeer = true});
  for (int row : {1, 2, 3, 4}) EXPECT_EQ(Value(row), "") << row;
  EXPECT_EQ(Value(5), "20.00");

  SetNet(0);
  // The reverse case: meat has its area again, 2000 / 50 = 40, while the rows divided by net
  // product go blank.
  Show({.Area = 50, .DMEaten = 500000, .MarginDollars = 100000, .AnySheep = true, .AnyDeer = true});
  EXPECT_EQ(Value(1), "40.00");
  EXPECT_EQ(Value(5), "");
  EXPECT_EQ(Value(6), "");
}

TEST(ProdRecProductRows, WeightsAreWholeKilogramsGroupedAndZerosBlank) {
  TAnalysisFarm farm;
  TTestMob& ewes = farm.AddMob(farm.Farm.AddEnterprise(spSheep, "Sheep"), "Ewes");
  // 1000 head give 18 500 kg of carcass at 18.5 kg and 2 000 kg of wool at 2 kg, together the 20
  // 500 kg net of the Total Sheep row.
  AddDisposal<TSale>(ewes, D(2024, 2, 15), 1000, 40, 18.5f, 2);
  TFarmProductionData data;
  data.Build(farm.Farm.Plan, -1);
  // Stops the test on a wrong count, because the row numbers below rest on this order.
  ASSERT_EQ(data.GetRowCount(), 5);  // Sheep, Carcass, Wool, Total Sheep, Farm Total
  TProdRecCells cells;
  cells.Update(&data, {.Area = 100, .AnySheep = true}, "/Farm ha", "$");
  EXPECT_EQ(cells.DataRowCount(), 5 + 6);
  EXPECT_EQ(AskTableCell(cells, btColHeader, 0, 0)->Text(), "Total Product (kg)");
  EXPECT_EQ(AskTableCell(cells, btColHeader, 9, 0)->Text(), "Net Produced");
  const struct {
    int row, col;
    const char* text;
    bool bold;
  } kCells[] = {
      {0, 0, "Sheep", true},     {1, 0, "Carcass", false}, {1, 5, "18,500", false}, {1, 9, "18,500", false},
      {1, 1, "", false},         {2, 5, "2,000", false},   {3, 9, "20,500", true},  {4, 0, "Farm Total", true},
  };
  for (const auto& c : kCells) {
    SCOPED_TRACE(std::to_string(c.row) + "," + std::to_string(c.col));
    std::unique_ptr<TReportCell> cell = AskTableCell(cells, btData, c.col, c.row);
    EXPECT_EQ(cell->Text(), c.text);
    EXPECT_EQ(cell->Bold(), c.bold);
  }
  // Rules: under a heading, over and under the row before a total, the shadow under the last row; shading counts
  // product and indicator rows together.
  EXPECT_TRUE(AskTableCell(cells, btData, 3, 0)->Frame().Bottom().Visible());
  EXPECT_TRUE(AskTableCell(cells, btData, 3, 2)->Frame().Bottom().Visible());
  EXPECT_TRUE(AskTableCell(cells, btData, 3, 3)->Frame().Top().Visible());
  // Row 10 is the last of the 5 + 6 rows, so the thick lower edge belongs to the margin row.
  EXPECT_EQ(AskTableCell(cells, btData, 3, 10)->Frame().Bottom().Width(), 2);
  EXPECT_EQ(AskTableCell(cells, btData, 9, 4)->Frame().Right().Width(), 2);
  EXPECT_EQ(AskTableCell(cells, btData, 3, 4)->Color(), 0xFFFFFFu);
  // Row 5 is the first indicator row. It is shaded because the count runs on from the product
  // rows; a count restarted at 0 would leave it white like row 0.
  EXPECT_NE(AskTableCell(cells, btData, 3, 5)->Color(), 0xFFFFFFu);
  EXPECT_EQ(AskTableCell(cells, btData, 3, 6)->Color(), 0xFFFFFFu);
}

TEST(ProdRecAreaNote, NamesTheAreaOfTheDenominator) {
  const struct {
    char code;
    const char* text;
  } kCases[] = {
      {'A', "[*] Total area (including non-pastoral blocks) = 123.4 ha"},
      {'E', "[*] Average effective area (excluding cash crops) = 123.4 ha"},
      {'F', "[*] Farm area (pastoral blocks only) = 123.4 ha"},
      {'G', "[*] Average grazing area (excluding conservation and crops) = 123.4 ha"},
      {'T', ""},
  };
  // Code T gives an empty note, as its figures are totals and have no area to name.
  for (const auto& c : kCases) EXPECT_EQ(ProdRecAreaNote(c.code, 123.44f), c.text) << c.code;
}

TEST(ProdRecFigures, AreReadForThePlanAndTheDenominator) {
  TAnalysisFarm farm;
  farm.AddBlock("Flats", 123.44f);
  farm.HandFillFinancial([](TPlanFinancialPeriod&, int, int) {});
  EXPECT_NEAR(ReadProdRecFigures(farm.Farm.Plan, 'F', -1).Area, 123.44f, 1e-4);
  // For totals the divisor is 1, so the same division leaves the figures unchanged and the rows do
  // not go blank as they would with an area of 0.
  EXPECT_EQ(ReadProdRecFigures(farm.Farm.Plan, 'T', -1).Area, 1);
  TProdRecFigures figures = ReadProdRecFigures(farm.Farm.Plan, 'F', -1);
  EXPECT_FALSE(figures.AnySheep);
  EXPECT_FALSE(figures.AnyDeer);
  // A mob counts once it holds stock.
  TTestMob& hinds = farm.AddMob(farm.Farm.AddEnterprise(spDeer, "Deer"), "Hinds");
  figures = ReadProdRecFigures(farm.Farm.Plan, 'F', -1);
  EXPECT_FALSE(figures.AnyDeer);
  hinds.GetEvents().GetInitialEvent().GetAdult().SetNumber(50);
  // The figures are a copy taken at the time of the call, so they must be read again after the
  // head count changes.
  figures = ReadProdRecFigures(farm.Farm.Plan, 'F', -1);
  EXPECT_FALSE(figures.AnySheep);
  EXPECT_TRUE(figures.AnyDeer);
}

}  // namespace
