// The rules of the supplement pages without widgets, on the demo farm: the inventory's headings, columns, decimals,
// editable cells and writes (with the farmlets' share, Clear and Undo), the inventories' lists, the summary's and the
// financial table's lines and totals, and the feeding table's layout, percentages and farm-level writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "controls/grid/report_cell.h"
#include "controls/palette/report_colors.h"
#include "model/feed/supp_period_list.h"
#include "model/feed/supp_period_set.h"
#include "reports/pasture/supp/supp_feeding_cells.h"
#include "reports/pasture/supp/supp_financial_cells.h"
#include "reports/pasture/supp/supp_inventories.h"
#include "reports/pasture/supp/supp_inventory_cells.h"
#include "reports/pasture/supp/supp_rec_cells.h"
#include "reports/pasture/supp/supp_rows.h"
#include "reports/pasture/supp_scene.h"

namespace {

constexpr int kOct = 3;  // the row of October 2025

template <class TCells>
std::unique_ptr<TReportCell> Cell(const TCells& ACells, TBandType ABand, int ACol, int ARow) {
  auto cell = std::make_unique<TReportCell>(nullptr);
  cell->SetBandType(ABand);
  cell->SetCol(ACol);
  cell->SetRow(ARow);
  cell->SetPreview(true);
  // The read-only look the page gives its cells first.
  cell->SetColor(kEditCellColor);
  if (ABand == btColHeader)
    ACells.HeaderCell(*cell);
  else if (ABand == btData)
    ACells.DataCell(*cell);
  else
    ACells.TotalCell(*cell);
  return cell;
}

class SuppCellsTest : public ::testing::Test {
protected:
  TSuppInventoryCells Inventory(TSupplement& ASupp, TFeedMeasure AMeasure = fmUnits, bool ALocked = false) {
    TSuppInventoryCells cells;
    cells.Update(&ASupp, AMeasure, false, ALocked, supp_rows::DiagnosticOn());
    return cells;
  }
  float FedToFarm(int ACode) { return S.BaleageSupp().GetPeriods().GetMonthByCode(ACode, 0)->GetFedToFarm(); }

  TSuppScene S;
};

TEST_F(SuppCellsTest, InventoryHeadingsColumnsAndDecimals) {
  const struct {
    double value;
    int decimals;
  } kDecimals[] = {{0, 0}, {0.04, 1}, {-5, 1}, {99.94, 1}, {100, 0}, {2500, 0}};
  for (const auto& c : kDecimals) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(supp_rows::AmountDecimals(c.value), c.decimals);
  }
  EXPECT_EQ(supp_rows::Shown(0.00002f, 1), 0);
  EXPECT_EQ(supp_rows::Shown(0.06f, 1), 0.06f);
  EXPECT_EQ(supp_rows::Shown(-0.4f, 0), 0);

  S.Farm.SetShowFarmlets(false);
  TSuppInventoryCells cells = Inventory(S.BaleageSupp());
  EXPECT_EQ(cells.RowCount(), 12);
  EXPECT_EQ(cells.UnitsCaption(), "big bales");
  EXPECT_EQ(Cell(cells, btColHeader, 0, 0)->Text() + " " + Cell(cells, btColHeader, 0, 1)->Text(),
            "Baleage (big bales)");
  EXPECT_EQ(Cell(cells, btColHeader, 2, 0)->Text(), "Buy");
  EXPECT_EQ(Cell(cells, btColHeader, 7, 0)->Text(), "Feed");
  EXPECT_EQ(Cell(cells, btColHeader, 5, 0)->ColWidth(), 0);
  EXPECT_EQ(Cell(cells, btColHeader, 6, 0)->ColWidth(), 0);
  // July: 80 t DM bought (about 401 bales), none before, none in October.
  EXPECT_EQ(Cell(cells, btData, 0, 0)->Text(), "Jul 25");
  EXPECT_EQ(Cell(cells, btData, 2, 0)->Text(), "401");
  EXPECT_EQ(Cell(cells, btData, 1, 0)->Text(), "");
  EXPECT_EQ(Cell(cells, btData, 2, kOct)->Text(), "");
  // What is left after feeding out is a rounding residue, shown blank.
  EXPECT_EQ(Cell(cells, btData, 8, kOct)->Text(), "");
  EXPECT_EQ(Cell(cells, btTotal, 0, 0)->Text(), "Total");
  // In tonnes of DM: 80.0 bought, to one decimal below 100.
  TSuppInventoryCells tonnes = Inventory(S.BaleageSupp(), fmTDM);
  EXPECT_EQ(tonnes.UnitsCaption(), "DM");
  EXPECT_EQ(Cell(tonnes, btData, 2, 0)->Text(), "80.0");
  EXPECT_EQ(Cell(tonnes, btTotal, 2, 0)->Text(), "80.0");
  EXPECT_EQ(Cell(tonnes, btColHeader, 0, 1)->Text(), "(t DM)");

  // The United Kingdom shows the mobs' column and "Fed to Farm"; the farmlets' column shows with the farmlets.
  S.SetUK();
  S.Farm.SetShowFarmlets(true);
  TSuppInventoryCells uk = Inventory(S.BaleageSupp());
  EXPECT_EQ(Cell(uk, btColHeader, 7, 0)->Text(), "Fed to Farm");
  EXPECT_EQ(Cell(uk, btColHeader, 5, 0)->ColWidth(), 1);
  EXPECT_EQ(Cell(uk, btColHeader, 6, 0)->ColWidth(), 1);

  TFeed& milk = S.Farm.GetFeeds().AddFeed("Colostrum/Milk", fcCalfFeed, "litres", 1, 12, 16, 100, 90, 0, 0, 0.5f, 0,
                                          0, 0, 0);
  TSupplement& vat = S.Plan().GetSupps().FindOrCreateByFeed(&milk);
  EXPECT_EQ(Cell(Inventory(vat), btColHeader, 2, 0)->Text(), "Vat");
}

// In ten-day rows each month's caption shows once, spanning its three parts, and each part takes its own figures.
TEST_F(SuppCellsTest, TenDayRowsShowEachMonthOnceOverItsParts) {
  TSuppInventoryCells inventory;
  inventory.Update(&S.BaleageSupp(), fmUnits, true, false, false);
  EXPECT_EQ(inventory.RowCount(), 36);
  std::unique_ptr<TReportCell> july = Cell(inventory, btData, 0, 0);
  EXPECT_EQ(july->Text(), "Jul 25");
  EXPECT_EQ(july->RowSpan(), 3);
  EXPECT_EQ(Cell(inventory, btData, 0, 1)->Text(), "");
  EXPECT_EQ(Cell(inventory, btData, 0, 3)->Text(), "Aug 25");
  // Bought in July's first part only.
  EXPECT_EQ(Cell(inventory, btData, 2, 0)->Text(), "401");
  EXPECT_EQ(Cell(inventory, btData, 2, 1)->Text(), "");
  inventory.Write(2, 4, 9);
  EXPECT_FLOAT_EQ(S.BaleageSupp().GetPeriods().GetMonthByCode(202508, 2)->GetBoughtInclAuto(), 9);

  TSuppFeedingCells feeding;
  feeding.Update(&S.Plan(), suUnits, true, false);
  EXPECT_EQ(feeding.MaxRow(), 35);
  EXPECT_EQ(Cell(feeding, btData, 0, 3)->Text(), "Aug 25");
  EXPECT_EQ(Cell(feeding, btData, 0, 3)->RowSpan(), 3);
}

// With the farmlets hidden "Feed" is the whole farm's: typing 10 where 4 went to farmlets stores 6, typing 3 stores
// 0; a negative figure leaves the old one. Each edit is one undo entry that Undo takes back.
TEST_F(SuppCellsTest, TheFeedColumnTakesTheFarmletsShareOff) {
  S.Farm.SetShowFarmlets(false);
  S.HomeFeeding().SetUnitsFed(202510, 1, 4);
  TSuppInventoryCells cells = Inventory(S.BaleageSupp());
  ASSERT_TRUE(cells.Editable(7, kOct));
  EXPECT_EQ(Cell(cells, btData, 7, kOct)->Text(), "4.0");

  const int entries = S.Env.UndoLog().GetCount();
  cells.LogWrite();
  EXPECT_TRUE(cells.Write(7, kOct, 10));
  EXPECT_EQ(S.Env.UndoLog().GetCount(), entries + 1);
  EXPECT_EQ(S.LastEntry(), "Edit|Supplements|Baleage");
  EXPECT_FLOAT_EQ(FedToFarm(202510), 6);
  EXPECT_EQ(Cell(cells, btData, 7, kOct)->Text(), "10.0");
  // The total row gives the farm's own share.
  EXPECT_EQ(Cell(cells, btTotal, 7, 0)->Text(), "6.0");

  cells.Write(7, kOct, -2);
  EXPECT_FLOAT_EQ(FedToFarm(202510), 6);
  cells.Write(7, kOct, 3);
  EXPECT_FLOAT_EQ(FedToFarm(202510), 0);

  S.Tick();
  cells.LogWrite();
  cells.Write(7, kOct, 12);
  EXPECT_FLOAT_EQ(FedToFarm(202510), 8);
  S.UndoLast();
  EXPECT_FLOAT_EQ(FedToFarm(202510), 0);
  // A row past the display months writes nothing.
  EXPECT_FALSE(cells.Write(7, 12, 5));
}

// "Clear" is one undo step: purchases, sales, feeding to the farm and the opening stock go, the farmlets' feeding
// stays; Undo gives them back. A negative purchase, sale or opening stock is refused.
TEST_F(SuppCellsTest, ClearIsOneUndoableStep) {
  TSupplement& supp = S.BaleageSupp();
  supp.SetOpenOnHand(20);
  supp.SetSold(202512, 0, 15);
  supp.SetFedToFarm(202511, 0, false, 7);
  TSuppInventoryCells cells = Inventory(supp);
  cells.Write(2, kOct, -5);
  cells.Write(1, 0, -5);
  EXPECT_FLOAT_EQ(supp.GetOpenOnHand(), 20);
  const auto figures = [&] {
    const TSuppPeriodSet& all = supp.GetPeriods().GetAll();
    return std::vector<float>{supp.GetOpenOnHand(), all.GetBought(), all.GetSold(), all.GetFedToFarm(),
                              all.GetFedToUnits()};
  };
  const std::vector<float> before = figures();
  EXPECT_GT(before[1], 250);
  EXPECT_GT(before[4], 250);

  const int entries = S.Env.UndoLog().GetCount();
  S.Tick();
  cells.Clear();
  EXPECT_EQ(S.Env.UndoLog().GetCount(), entries + 1);
  EXPECT_EQ(S.LastEntry(), "Clear|Baleage|");
  const std::vector<float> cleared = figures();
  EXPECT_EQ(cleared[0], 0);
  EXPECT_EQ(cleared[1], 0);
  EXPECT_EQ(cleared[2], 0);
  EXPECT_EQ(cleared[3], 0);
  EXPECT_FLOAT_EQ(cleared[4], before[4]);
  S.UndoLast();
  const std::vector<float> back = figures();
  for (size_t i = 0; i < before.size(); ++i) EXPECT_FLOAT_EQ(back[i], before[i]) << i;
}

// A forage feed's "Buy" and "Sell" open only where it was bought or sold; "Open" on the first row; a locked page
// opens nothing unless "Diagnostic" is on, which opens every such cell.
TEST_F(SuppCellsTest, EditableCellsFollowTheFeedTheLockAndDiagnostic) {
  TFeed& ryegrass = *S.Farm.GetFeeds().FindByNameAndClass("Annual Ryegrass", fcForage);
  TSupplement& forage = S.Plan().GetSupps().FindOrCreateByFeed(&ryegrass);
  forage.SetBought(202508, 0, 5);
  forage.SetSold(202509, 0, 1);
  TSuppInventoryCells cells = Inventory(forage);
  EXPECT_TRUE(cells.Editable(1, 0));
  EXPECT_FALSE(cells.Editable(1, 1));
  EXPECT_FALSE(cells.Editable(2, 0));
  EXPECT_TRUE(cells.Editable(2, 1));
  EXPECT_FALSE(cells.Editable(4, 1));
  EXPECT_TRUE(cells.Editable(4, 2));
  EXPECT_TRUE(cells.Editable(7, 5));
  for (int col : {0, 3, 5, 6, 8}) EXPECT_FALSE(cells.Editable(col, 1)) << col;
  // The forage's opening stock is open but keeps the data colour; purchases take white.
  std::unique_ptr<TReportCell> open = Cell(cells, btData, 1, 0);
  EXPECT_EQ(open->State(), csEditable);
  EXPECT_EQ(open->Color(), kEditCellColor);
  EXPECT_EQ(Cell(cells, btData, 2, 1)->Color(), 0xFFFFFFu);

  TSuppInventoryCells baleage = Inventory(S.BaleageSupp());
  EXPECT_TRUE(baleage.Editable(2, 5));
  EXPECT_TRUE(baleage.Editable(4, 5));

  TSuppInventoryCells locked = Inventory(forage, fmUnits, true);
  for (int col = 0; col <= TSuppInventoryCells::kMaxCol; ++col) EXPECT_FALSE(locked.Editable(col, 1)) << col;
  S.SetDiagnostic(true);
  TSuppInventoryCells diagnostic = Inventory(forage, fmUnits, true);
  for (int col : {1, 2, 4, 7}) EXPECT_TRUE(diagnostic.Editable(col, 6)) << col;
  for (int col : {0, 3, 5, 6, 8}) EXPECT_FALSE(diagnostic.Editable(col, 6)) << col;
}

// "New Supplement" offers the feeds, cash crops aside, without a supplement in use; adding one marks it so that it is
// listed while empty; a supplement the farm produces cannot be deleted, the others go through the undoable list.
TEST_F(SuppCellsTest, TheInventoriesListAddAndDelete) {
  TSuppInventories model;
  model.Update(&S.Farm);
  EXPECT_EQ(model.Plan(), &S.Plan());
  EXPECT_EQ(model.PageName(), "Supplement Inventory");
  EXPECT_EQ(model.NewCaption(), "New Supplement");
  const std::vector<TFeed*> offered = model.NewFeeds();
  EXPECT_EQ(std::find(offered.begin(), offered.end(), &S.Baleage()), offered.end());
  EXPECT_FALSE(offered.empty());
  for (const TFeed* feed : offered) EXPECT_NE(feed->GetFeedClass(), fcCashCrop) << feed->GetName();
  ASSERT_EQ(model.Listed().size(), 1u);
  EXPECT_EQ(model.Listed()[0], &S.BaleageSupp());

  TFeed& ryegrass = *S.Farm.GetFeeds().FindByNameAndClass("Annual Ryegrass", fcForage);
  TSupplement& added = model.Add(ryegrass);
  EXPECT_TRUE(added.GetMarked());
  EXPECT_EQ(model.Listed().size(), 2u);
  EXPECT_TRUE(TSuppInventories::CanDelete(added));
  model.Delete(added);
  EXPECT_EQ(S.Plan().GetSupps().FindByFeed(&ryegrass), nullptr);

  S.SetUK();
  model.Update(&S.Plan());
  EXPECT_EQ(model.PageName(), "Forage & Feed Inventory");
  EXPECT_EQ(model.NewCaption(), "New Feed");
}

// The summary: no total line in units; in tonnes the total is the sum of the lines; three significant figures.
TEST_F(SuppCellsTest, SummaryLinesTotalsAndFigures) {
  const struct {
    float value;
    const char* text;
  } kFigures[] = {{1234.4f, "1,234"}, {12.345f, "12.3"}, {0.0004f, ""}, {0.25f, "0.25"}};
  for (const auto& c : kFigures) {
    TReportCell cell(nullptr);
    TSuppRecCells::SetFigure(cell, c.value);
    EXPECT_EQ(cell.Text(), c.text) << c.value;
  }

  TFeed& ryegrass = *S.Farm.GetFeeds().FindByNameAndClass("Annual Ryegrass", fcForage);
  S.Plan().GetSupps().FindOrCreateByFeed(&ryegrass).SetBought(202508, 0, 5);
  TSuppRecCells cells;
  cells.Update(&S.Plan(), fmUnits);
  EXPECT_EQ(cells.TotalRows(), 0);
  ASSERT_EQ(cells.Supps().size(), 2u);
  EXPECT_EQ(Cell(cells, btData, 1, 0)->Text(), "big bales");
  EXPECT_EQ(Cell(cells, btColHeader, 1, 0)->ColWidth(), 1);
  EXPECT_EQ(cells.WideName(), "Annual Ryegrass");

  cells.Update(&S.Plan(), fmTDM);
  EXPECT_EQ(cells.UnitsCaption(), "tonnes DM");
  EXPECT_EQ(cells.TotalRows(), 1);
  EXPECT_EQ(Cell(cells, btColHeader, 1, 0)->ColWidth(), 0);
  for (int col = 2; col <= TSuppRecCells::kMaxCol; ++col) {
    float sum = 0;
    for (TSupplement* supp : cells.Supps()) {
      const TSuppRow row = cells.RowOf(*supp);
      const float values[] = {0, 0, row.FOpen, row.FBuy, row.FProduce, row.FSell, row.FFeed, row.FClose};
      sum += values[col];
    }
    TReportCell expected(nullptr);
    TSuppRecCells::SetFigure(expected, sum);
    EXPECT_EQ(Cell(cells, btTotal, col, 0)->Text(), expected.Text()) << col;
  }
  EXPECT_EQ(Cell(cells, btData, 3, 0)->Text(), "80.0");
  EXPECT_EQ(Cell(cells, btTotal, 3, 0)->Text(), "85.0");
}

// The financial table: a line per supplement in use, a total line of the column sums, the currency sign heading the
// names.
TEST_F(SuppCellsTest, FinancialLinesAndTotals) {
  TFeed& ryegrass = *S.Farm.GetFeeds().FindByNameAndClass("Annual Ryegrass", fcForage);
  S.Plan().GetSupps().FindOrCreateByFeed(&ryegrass).SetBought(202508, 0, 5);
  TSuppFinancialCells cells;
  cells.Update(&S.Plan());
  EXPECT_EQ(cells.PageName(), "Supplement Financial");
  EXPECT_EQ(Cell(cells, btColHeader, 0, 0)->Text(), "$");
  EXPECT_EQ(Cell(cells, btColHeader, 1, 0)->Text(), "Capital Value");
  EXPECT_EQ(Cell(cells, btColHeader, 7, 1)->Text(), "Income");
  ASSERT_EQ(cells.MaxRow(), 1);
  EXPECT_EQ(Cell(cells, btData, 0, 0)->Text(), "Baleage");
  EXPECT_GT(TSuppFinancialCells::Figure(S.BaleageSupp(), 3), 0);
  for (int col = 1; col <= TSuppFinancialCells::kMaxCol; ++col) {
    float sum = 0;
    for (TSupplement* supp : cells.Supps()) sum += TSuppFinancialCells::Figure(*supp, col);
    EXPECT_FLOAT_EQ(cells.TotalFigure(col), sum) << col;
    TReportCell expected(nullptr);
    expected.SetBlankZero(true);
    expected.SetAsFloat(supp_rows::Shown(sum, 0));
    EXPECT_EQ(Cell(cells, btTotal, col, 0)->Text(), expected.Text()) << col;
  }
  S.SetUK();
  cells.Update(&S.Plan());
  EXPECT_EQ(cells.PageName(), "Forage & Feed Financial");
  EXPECT_EQ(Cell(cells, btColHeader, 0, 0)->Text(), "£");

  TSuppFinancialCells none;
  none.Update(nullptr);
  EXPECT_EQ(none.MaxRow(), -1);
  EXPECT_EQ(Cell(none, btTotal, 3, 0)->Text(), "");
}

// The feeding table: in units 3 header rows with the feeds' units and no total column; in the other measures 2 rows
// and "Total"; the percentage is utilised ME over what the stock eat.
TEST_F(SuppCellsTest, FeedingLayoutAndPercentOfDemand) {
  TSuppFeedingCells cells;
  cells.Update(&S.Plan(), suUnits, false, false);
  ASSERT_EQ(cells.Supps().size(), 1u);
  EXPECT_EQ(cells.HeaderRows(), 3);
  EXPECT_EQ(cells.MaxCol(), 1);
  EXPECT_EQ(cells.MaxRow(), 11);
  std::unique_ptr<TReportCell> unit = Cell(cells, btColHeader, 1, 2);
  EXPECT_EQ(unit->Text(), "big bales");
  EXPECT_EQ(unit->Size(), 7);
  EXPECT_FALSE(unit->Bold());
  EXPECT_EQ(Cell(cells, btColHeader, 0, 0)->Text(), "Units Fed");
  EXPECT_EQ(Cell(cells, btData, 1, 0)->State(), csEditable);

  cells.Update(&S.Plan(), suDM, false, false);
  EXPECT_EQ(cells.HeaderRows(), 2);
  EXPECT_EQ(cells.MaxCol(), 2);
  EXPECT_EQ(Cell(cells, btColHeader, 2, 0)->Text(), "Total");
  EXPECT_EQ(Cell(cells, btData, 1, 0)->Text(), "40.0");
  EXPECT_EQ(Cell(cells, btTotal, 2, 0)->Text(), "80.0");

  cells.Update(&S.Plan(), suPct, false, true);
  EXPECT_EQ(cells.UnitsCaption(), "Percent");
  EXPECT_NE(Cell(cells, btData, 1, 0)->State(), csEditable);
  const float eaten = cells.StockME(202507, 0);
  ASSERT_GT(eaten, 0);
  const float utilME = S.Baleage().UnitsToMeasure(
      S.BaleageSupp().GetPeriods().GetMonthByCode(202507, 0)->GetFedToUnits(), 202507, fmUtilME);
  TReportCell expected(nullptr);
  expected.SetDecimals(1);
  expected.SetAsFloat(utilME * 100 / eaten);
  EXPECT_EQ(Cell(cells, btData, 1, 0)->Text(), expected.Text());
  EXPECT_EQ(Cell(cells, btData, 2, 0)->Text(), expected.Text());
}

// A farm-level entry in tonnes of DM becomes feed units before the farmlets' share comes off: 2.0 t DM where the
// farmlets had 0.5 t DM stores 1.5 t DM; an entry below the farmlets' share stores 0 and clears the mark.
TEST_F(SuppCellsTest, FeedingEntriesSetTheFarmsShare) {
  S.HomeFeeding().SetDMFed(202510, 1, 500);
  TSuppFeedingCells cells;
  cells.Update(&S.Plan(), suDM, false, false);
  EXPECT_TRUE(cells.Write(1, kOct, 2.0));
  EXPECT_NEAR(S.Baleage().UnitsToMeasure(FedToFarm(202510), 202510, fmTDM), 1.5, 1e-4);
  EXPECT_EQ(Cell(cells, btData, 1, kOct)->Text(), "2.00");

  S.BaleageSupp().SetMarked(true);
  cells.Write(1, kOct, 0.2);
  EXPECT_EQ(FedToFarm(202510), 0);
  EXPECT_FALSE(S.BaleageSupp().GetMarked());
  EXPECT_FALSE(cells.Write(2, kOct, 1));
  EXPECT_FALSE(cells.Write(1, 12, 1));
}

// Where no stock eat, the percentage is blank and an entry stores 0.
TEST_F(SuppCellsTest, PercentWithoutDemandIsBlankAndStoresNothing) {
  TFarm& bare = S.Env.Set().AddFarm();
  FillFarmDefaults(bare);
  bare.GetCalendar().GetRun().SetStart1Code(202507);
  bare.GetCalendar().GetRun().SetCount(12);
  bare.GetCalendar().GetDisplay().SetStart1Code(202507);
  bare.GetCalendar().GetDisplay().SetCount(12);
  TFeed& hay = *bare.GetFeeds().FindByNameAndClass("Baleage", fcConserved);
  TSupplement& supp = bare.GetPlan()->GetSupps().FindOrCreateByFeed(&hay);
  supp.SetFedToFarm(202508, 0, false, 10);
  TSuppFeedingCells cells;
  cells.Update(bare.GetPlan(), suPct, false, false);
  ASSERT_EQ(cells.Supps().size(), 1u);
  EXPECT_EQ(cells.StockME(202508, 0), 0);
  EXPECT_EQ(Cell(cells, btData, 1, 1)->Text(), "");
  cells.Write(1, 1, 40);
  EXPECT_EQ(supp.GetPeriods().GetMonthByCode(202508, 0)->GetFedToFarm(), 0);
}

}  // namespace
