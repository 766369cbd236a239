// The stock gross margin of an enterprise and of a species group on the financial report fixture: its rows and
// spans, the cases that leave lines out or add them, the page's cells as exported and painted.
#include <gtest/gtest.h>

#include <QImage>

#include <string>
#include <vector>

#include "common/app/tovrel_persist.h"
#include "common/draw/color_utils.h"
#include "controls/grid/report_cell.h"
#include "controls/palette/report_colors.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/quor_report_band.h"
#include "controls/grid/quor_report_group.h"
#include "frames/title/frame_title.h"
#include "model/core/livestock_group.h"
#include "model/stock/mob_class.h"
#include "model/stock/sex_object.h"
#include "reports/finance/stockgm/frame_stock_financial.h"
#include "reports/finance/stockgm/stock_financial_cells.h"
#include "reports/stock/report_scene.h"
#include "support/finance_report_farm.h"
#include "support/qt/report_page_lines.h"
#include "support/qt/widget_grab.h"

namespace stock_financial_pages_test {

// The fixture's sheep months with the head and kilograms behind September's lines: works 500 head and 9 000 kg,
// purchases 50 head and 2 000 kg, wool 1 000 head and 4 000 kg, shearing over 1 000 head.
void SheepWithNumbers(TStockFinancialData& AStock, int ACode) {
  // The dollars come from the shared fixture in every month; only September 2023 gets head and
  // kilograms on top, so the per-head and per-kilogram prices expected by the tests depend on that
  // single month.
  TFinanceReportFarm::SheepMonth(AStock, ACode);
  if (ACode != 202309) return;
  // Stores totals, not averages, because the report does the dividing: works 9 000 kg over 500
  // head shows as 18.0 kg/hd, and its 50 000 dollars as 100.00 $/hd and 5.56 $/kg. Shearing gets 0
  // kg, which leaves its two kilogram columns blank.
  const auto set = [](TStockFinancialParameter& AValue, float AHead, float AKg) {
    AValue.SetTotNumber(AHead);
    AValue.SetTotKg(AKg);
  };
  set(AStock.GetWorks(), 500, 9000);
  set(AStock.GetPurchases(), 50, 2000);
  set(AStock.GetWool(), 1000, 4000);
  set(AStock.GetModelShearing(), 1000, 0);
}

// A copy of the row fields that the tests compare. The captions are held as strings of its own, so
// a list of lines stays usable after the frame has been refreshed.
struct TLine {
  std::string Caption1, Caption2, Caption3;
  float Dollars, Number;
  bool SubTotal;
};

std::vector<TLine> Lines(const TStockFinancialData1& AData) {
  std::vector<TLine> lines;
  for (int i = 0; i < AData.RowCount(); ++i) {
    const TStockFinancialRow& row = AData.GetRow(i);
    // The initialiser is positional and has to follow the field order of TLine. Dollars and Number
    // are both floats, so swapping them would still compile and only show up as wrong figures.
    lines.push_back({row.Caption1, row.Caption2, row.Caption3, row.Dollars, row.Number, row.IsSubTotal});
  }
  return lines;
}

// Joins the three caption levels with two slashes even where a level is empty. A row with two
// captions therefore reads "Revenue/Wool/" and the closing row "Gross Margin//", and expected
// strings must keep those trailing slashes.
std::vector<std::string> Captions(const TStockFinancialData1& AData) {
  std::vector<std::string> captions;
  for (int i = 0; i < AData.RowCount(); ++i) {
    const TStockFinancialRow& row = AData.GetRow(i);
    captions.push_back(row.Caption1 + "/" + row.Caption2 + "/" + row.Caption3);
  }
  return captions;
}

class StockFinancialPagesTest : public ::testing::Test {
protected:
  // Prepares the farm before a frame exists: shading setting, current farm, the months' figures,
  // then the mobs. The frames read this state when a test selects an object, so later changes to
  // it need a Refresh or a new selection.
  StockFinancialPagesTest() {
    GetPersist().SetAsInt("RowShading", 3);
    F.Set().SetCurrent(F.Hill);
    TFinanceReportFarm::FillEnterprise(*F.Ewes, SheepWithNumbers);
    // The enterprise's mob at 1 000 head throughout, so that its average head is 1 000.
    F.Hoggets->GetMobs().DeleteItem(0);
    // With the first mobs gone, the head counts come from the mobs added here and in the tests.
    // F.MAEwes is assigned again so that it points to the mob that is now in the enterprise.
    F.Ewes->GetMobs().DeleteItem(0);
    F.MAEwes = &F.AddMob(*F.Ewes, "MA Ewes", {1000, 1000, 100});
  }

  // Members are constructed in this order and destroyed in reverse, so the farm outlives the
  // scene.
  TFinanceReportFarm F;
  TReportScene FScene;
};

// Follows one enterprise from selection through the computed rows and spans to the exported text,
// so a failure shows which stage went wrong.
TEST_F(StockFinancialPagesTest, AnEnterprisesLinesWithTheirHeadWeightsAndPrices) {
  TFrameStockFinancial frame;
  EXPECT_EQ(frame.Title().GetPageName(), "Gross Margin");
  EXPECT_EQ(frame.Title().GetHelpPage(), "financial");
  EXPECT_EQ(frame.Title().UID, 360);
  EXPECT_TRUE(frame.FUnitAware);
  // Selecting the enterprise fills the plan, the rows and the grid that the expectations below
  // read.
  frame.SetSelObject(F.Ewes);
  EXPECT_EQ(frame.GetPlan(), &F.HillPlan());
  const TStockFinancialData1& data = frame.GetData();
  EXPECT_FLOAT_EQ(data.AvgNumber(), 1000);
  EXPECT_TRUE(data.HasWool());
  EXPECT_FALSE(data.HasVelvet());
  // An assertion, not an expectation, because reading row 7 makes no sense if the count is wrong.
  ASSERT_EQ(data.RowCount(), 13);
  // Revenue covers rows 0 to 6, and its Stock part rows 0 to 3: store sales, works sales,
  // purchases and their total. Expenses cover rows 7 to 11, with Stock on rows 7 to 9. Gross
  // Margin is row 12 and belongs to neither block.
  EXPECT_EQ(data.GetRow(0).RowSpan1, 7);
  EXPECT_EQ(data.GetRow(0).RowSpan2, 4);
  EXPECT_EQ(data.GetRow(7).RowSpan1, 5);
  EXPECT_EQ(data.GetRow(7).RowSpan2, 3);
  EXPECT_EQ(frame.QuorReport->GetGroups(0).Data().RowCount(), 13);

  // A caption that spans several rows is exported once, on its first row, which is why later lines
  // start with empty fields. The totals can be followed by hand: 0 + 50000 - 5000 = 45000, plus
  // wool 8000 and capital change 4000 gives 57000, and less expenses of 4900 leaves 52100.
  const std::vector<std::string> lines = ExportedLines(frame, "stock_financial_ewes");
  ExpectLinesInOrder(lines,
                     {
                         R"x(,,,"Number","kg/hd","$/kg","$/hd","$ Total","c/kg DM")x",
                         R"x("Revenue","Stock","Store Sales",,,,,0)x",
                         R"x(,,"Works Sales",500,18.0,5.56,100.00,50000)x",
                         R"x(,,"less Purchases",50,40.0,2.50,100.00,5000)x",
                         R"x(,,"Total",,,,,45000,15.0)x",
                         R"x(,"Wool",,1000,4.0,2.00,8.00,8000)x",
                         R"x(,"Change in Capital Value",,,,,,4000)x",
                         R"x(,"Total Revenue",,,,,,57000,19.0)x",
                         R"x("Expenses","Stock","Animal Health",1000,,,0.90,900)x",
                         R"x(,,"Shearing",1000,,,2.00,2000)x",
                         R"x(,,"Total",,,,,2900)x",
                         R"x(,"Interest on Capital",,,,,,2000)x",
                         R"x(,"Total Variable Expenses",,,,,,4900,1.6)x",
                         R"x("Gross Margin",,,,,,,52100,17.4)x",
                     },
                     true);
  // The health line reads the average head without writing it into the model's result.
  TStockFinancialPeriodList& list = *F.Ewes->GetFinancialPeriods().GetByUnit(-1);
  // The exported health line showed 1000 head and 900 / 1000 = 0.90 $/hd, while the stored head
  // count must still be 0.
  EXPECT_FLOAT_EQ(list.GetDisplay().GetData().GetModelHealth().GetTotNumber(), 0);
}

// Asks the cell provider directly for spans, alignment, borders and colours, then checks a few of
// the same cells in a painted grab, which also covers the way from cell to screen.
TEST_F(StockFinancialPagesTest, TheCellsSpansAndColours) {
  TFrameStockFinancial frame;
  frame.SetSelObject(F.Ewes);
  TStockFinancialCells cells;
  cells.Update(&frame.GetData(), "$", "c");
  TReportCell cell(nullptr);
  // One cell object serves every request, so it is reset first; otherwise bold type, spans or
  // borders of the previous cell could leak into the next check. The returned reference shows the
  // latest request only.
  const auto get = [&](int ACol, int ARow) -> TReportCell& {
    cell.Reset();
    cell.SetCol(ACol);
    cell.SetRow(ARow);
    cells.DataCell(cell);
    return cell;
  };
  EXPECT_EQ(get(0, 0).RowSpan(), 7);
  EXPECT_EQ(get(1, 0).RowSpan(), 4);
  EXPECT_EQ(get(1, 4).ColSpan(), 2);  // "Wool" has no third caption
  EXPECT_EQ(get(1, 4).Alignment(), caLeft);
  EXPECT_EQ(get(0, 12).ColSpan(), 3);
  EXPECT_EQ(get(0, 12).Alignment(), caLeft);
  // Row 3 is the Stock total. Its rule is set on both sides of the boundary, as its own bottom
  // edge and as the top edge of the wool row below.
  EXPECT_TRUE(get(7, 3).Bold());
  EXPECT_TRUE(get(7, 3).Frame().Bottom().Visible());
  EXPECT_TRUE(get(7, 4).Frame().Top().Visible());  // under a subtotal
  EXPECT_EQ(get(8, 10).Text(), "");                // the expense total eats no dry matter
  EXPECT_EQ(get(0, 0).Color(), kDataRowColor);     // spanning rows: the body colour
  // Shading alternates by row: row 1 carries the shading colour and row 2 the plain body colour.
  EXPECT_EQ(get(3, 1).Color(), GetRowShadingColor(true));
  EXPECT_EQ(get(3, 2).Color(), kDataRowColor);

  const QImage image = GrabWidget(frame, 1200, 900, "stock_financial_cells");
  EXPECT_EQ(CellFill(image, CellInGrab(frame, btColHeader, 3, 0)), QColor(224, 224, 224));
  EXPECT_EQ(CellFill(image, CellInGrab(frame, btData, 3, 0)), QColor(255, 255, 255));
  const TColour shading = GetRowShadingColor(true);
  // TColour keeps red in the lowest byte, then green, then blue, so the channels are taken apart
  // in that order to build the QColor.
  EXPECT_EQ(CellFill(image, CellInGrab(frame, btData, 3, 1)),
            QColor(shading & 0xFF, (shading >> 8) & 0xFF, (shading >> 16) & 0xFF));
}

// Adds nothing to the fixture; it only gives the cases below a suite name of their own.
class StockFinancialCasesTest : public StockFinancialPagesTest {};

TEST_F(StockFinancialCasesTest, LinesLeftOutAndAdded) {
  TFrameStockFinancial frame;

  // No revenue and no change in capital value: the expense lines that are not 0 and the two closing totals.
  TFinanceReportFarm::FillEnterprise(*F.Ewes, [](TStockFinancialData& AStock, int ACode) {
    // A single amount of 600 in health produces its own line, the Stock total, the expense total
    // and the gross margin, and no Revenue row at all.
    if (ACode == 202309) AStock.GetModelHealth().SetDollars(600);
  });
  frame.SetSelObject(F.Ewes);
  EXPECT_EQ(Captions(frame.GetData()),
            (std::vector<std::string>{"Expenses/Stock/Animal Health", "Expenses/Stock/Total",
                                      "Expenses/Total Variable Expenses/", "Gross Margin//"}));

  // Internal trade: both lines whenever either is not 0.
  TFinanceReportFarm::FillEnterprise(*F.Ewes, [](TStockFinancialData& AStock, int ACode) {
    // Only the purchase side gets an amount, yet the sales line has to appear beside it.
    if (ACode == 202309) AStock.GetInternalPurchases().SetDollars(300);
  });
  // The enterprise is already selected, so the frame has to be told that its figures changed.
  frame.Refresh();
  const std::vector<std::string> internal = Captions(frame.GetData());
  EXPECT_NE(std::find(internal.begin(), internal.end(), "Revenue/Internal Sales/"), internal.end());
  EXPECT_NE(std::find(internal.begin(), internal.end(), "Revenue/less Internal Purchases/"), internal.end());

  // No mobs: no average head and no wool line.
  TEnterprise& empty = TFinanceReportFarm::AddEnterprise(F.HillPlan(), spSheep, "Empty");
  // The months come from the same callback that gives the ewes their wool dollars, so it is the
  // lack of mobs, not of money, that removes the wool line.
  TFinanceReportFarm::FillEnterprise(empty, TFinanceReportFarm::SheepMonth);
  frame.SetSelObject(&empty);
  EXPECT_FLOAT_EQ(frame.GetData().AvgNumber(), 0);
  EXPECT_FALSE(frame.GetData().HasWool());
  const std::vector<std::string> noMobs = Captions(frame.GetData());
  EXPECT_EQ(std::find(noMobs.begin(), noMobs.end(), "Revenue/Wool/"), noMobs.end());
}

// Velvet dollars are present from the start. With hinds alone the flag stays off; adding a stag
// mob turns it on and raises the average head from 200 to 200 + 50 = 250.
TEST_F(StockFinancialCasesTest, VelvetOnlyWithAStagMob) {
  TEnterprise& deer = TFinanceReportFarm::AddEnterprise(F.HillPlan(), spDeer, "Deer");
  TFinanceReportFarm::FillEnterprise(deer, [](TStockFinancialData& AStock, int ACode) {
    if (ACode == 202309) AStock.GetVelvet().SetDollars(700);
  });
  TTestMob& hinds = F.AddMob(deer, "Hinds", {200, 200, 90});
  hinds.GetMobClass().GetSex().SetSex(sxHind);
  TFrameStockFinancial frame;
  frame.SetSelObject(&deer);
  EXPECT_FALSE(frame.GetData().HasVelvet());
  EXPECT_FALSE(frame.GetData().HasWool());
  TTestMob& stags = F.AddMob(deer, "Stags", {50, 50, 150});
  stags.GetMobClass().GetSex().SetSex(sxStag);
  frame.Refresh();
  EXPECT_TRUE(frame.GetData().HasVelvet());
  EXPECT_FLOAT_EQ(frame.GetData().AvgNumber(), 250);
  const std::vector<TLine> lines = Lines(frame.GetData());
  const auto velvet = std::find_if(lines.begin(), lines.end(), [](const TLine& L) { return L.Caption2 == "Velvet"; });
  // Stops the test before the end iterator would be dereferenced.
  ASSERT_NE(velvet, lines.end());
  EXPECT_FLOAT_EQ(velvet->Dollars, 700);
}

// The added mob lifts the group's average head to 1000 + 400 = 1400 but brings no dollars, so the
// gross margin stays at the 52100 of the enterprise alone.
TEST_F(StockFinancialCasesTest, ASpeciesGroupSumsItsEnterprisesMobs) {
  TSpeciesGroup& sheep = *F.HillPlan().GetSpeciesGroups().GetGroup(spSheep);
  F.AddMob(*F.Ewes, "Hoggets", {400, 400, 40});
  TFrameStockFinancial frame;
  frame.SetSelObject(&sheep);
  EXPECT_EQ(frame.GetPlan(), &F.HillPlan());
  EXPECT_FLOAT_EQ(frame.GetData().AvgNumber(), 1400);
  EXPECT_TRUE(frame.GetData().HasWool());
  const std::vector<TLine> lines = Lines(frame.GetData());
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back().Caption1, "Gross Margin");
  EXPECT_FLOAT_EQ(lines.back().Dollars, 52100);
}

}  // namespace stock_financial_pages_test
