// The cell rules of the transaction pages, judged on cells built without a window.
#include "reports/finance/transactions/transaction_cells.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/app/tovrel_persist.h"
#include "common/draw/color_utils.h"
#include "common/palette.h"
#include "controls/grid/report_cell.h"
#include "controls/palette/report_colors.h"
#include "support/finance_report_events.h"

namespace transaction_cells_test {

// Each test fills one transaction list from a plan, an enterprise or a mob, hands it to the cell
// rules in a context and reads the texts, spans and colours back. List, rules and cell are
// members, so a test can call Show again and judge the next page with the same objects.
class TransactionCellsTest : public ::testing::Test {
protected:
  // Sets the stored row shading before any cell is asked for. The tests compare shaded rows with
  // GetRowShadingColor, not with a fixed colour.
  TransactionCellsTest() { GetPersist().SetAsInt("RowShading", 3); }

  // ACode picks the source: 'E' the enterprise of the ewes, 'M' the mob AMob, any other code, such
  // as 'F', the whole plan. AMob is dereferenced for 'M' and must not be null there.
  void Show(TTransType AKind, char ACode, TMob* AMob = nullptr, bool ASeparate = false, bool AMonitoring = false) {
    FData.Clear();
    if (ACode == 'E')
      FData.FillFromEnterprise(*F.Ewes, -1, AKind, ASeparate);
    else if (ACode == 'M')
      FData.FillFromMob(*AMob, -1, AKind, ASeparate);
    else
      FData.FillFromPlan(F.HillPlan(), -1, AKind, ASeparate);
    // The sort runs over the summary rows too, and they must still end below the dated rows: "[20
    // Sep 23]" of Total Store stands under "15 Apr 24".
    FData.AddSummaryRows();
    FData.SortByDate();
    TTransactionCells::TContext context;
    // The context holds a pointer to the member list, not to a local, so the cells can still be
    // read after Show returns.
    context.Data = &FData;
    context.Kind = AKind;
    context.SelCode = ACode;
    context.Mob = AMob;
    // The display year runs from July 2023 to June 2024, so month row 0 is "Jul 23" and row 8 is
    // "Mar 24".
    context.FirstMonthCode = 202307;
    context.MonthCount = 12;
    context.IsMonitoring = AMonitoring;
    FCells.Update(context);
  }
  // Returns the one shared cell, reset and placed. The next call overwrites it, so read its text
  // or colour before asking for another.
  TReportCell& Cell(int ACol, int ARow) {
    FCell.Reset();
    FCell.SetCol(ACol);
    FCell.SetRow(ARow);
    return FCell;
  }
  std::vector<std::string> Header() {
    std::vector<std::string> texts;
    for (int c = 0; c < FCells.ListColCount(); ++c) {
      FCells.ListHeaderCell(Cell(c, 0));
      texts.push_back(FCell.Text());
    }
    return texts;
  }
  // The texts of list row ARow without thousands separators; a hidden column reads "(width 0)".
  std::vector<std::string> Row(int ARow) {
    std::vector<std::string> texts;
    // Hidden columns keep their index and still count in ListColCount, so the texts line up with
    // Header() whatever the source.
    for (int c = 0; c < FCells.ListColCount(); ++c) {
      FCells.ListDataCell(Cell(c, ARow));
      texts.push_back(FCell.ColWidth() <= 0 ? "(width 0)" : FCell.CommaFreeText());
    }
    return texts;
  }
  // Sales by month have eleven columns and purchases six. ATotal reads the total row in place of a
  // month's row, and AToDate reaches the sales calls only.
  std::vector<std::string> MonthRow(int ARow, bool ATotal = false, bool AToDate = false,
                                    bool APurchases = false) {
    std::vector<std::string> texts;
    for (int c = 0; c < (APurchases ? 6 : 11); ++c) {
      TReportCell& cell = Cell(c, ARow);
      if (APurchases)
        ATotal ? FCells.PurchasesMonthTotalCell(cell) : FCells.PurchasesMonthDataCell(cell);
      else
        ATotal ? FCells.SalesMonthTotalCell(cell, AToDate) : FCells.SalesMonthDataCell(cell, AToDate);
      texts.push_back(FCell.CommaFreeText());
    }
    return texts;
  }

  TFinanceReportFarm F;
  // E is constructed from F, so F has to stay declared above it.
  TFinanceReportEvents E{F};
  TSaleData FData;
  TTransactionCells FCells;
  TReportCell FCell{nullptr};
};

using TTexts = std::vector<std::string>;
constexpr TColour kBlack = 0x000000;

// Totals are weighted, not averaged by row. Total Store has 50 + 40 = 90 head weighing 50 × 60 +
// 40 × 20 = 3800 kg for 8400, which gives 42 kg, 2.21 per kg and 93.33 per head. The bracketed
// date is the mean weighted by head: for Total Works 30 of 130 head were sold 34 days after 12
// March, so it moves 7 whole days to 19 March. Total All Sales mixes live and carcass weights and
// leaves both weight columns empty.
TEST_F(TransactionCellsTest, AllTransactionsOfTheFarmListEveryPartWithClassTotals) {
  Show(ttSales, 'F');
  EXPECT_EQ(Header(), (TTexts{"Date", "Enterprise", "Mob", "Destination", "Number", "Weight kg", "$ per kg",
                              "$ per hd", "$ Total"}));
  const std::vector<TTexts> want = {
      {"20 Sep 23", "Ewes", "MA Ewes", "Store", "50", "60.0 lw", "2.00", "120.00", "6000"},
      {"20 Sep 23", "Ewes", "MA Ewes (lambs)", "Store", "40", "20.0 lw", "3.00", "60.00", "2400"},
      {"12 Mar 24", "Ewes", "MA Ewes", "Works", "100", "25.0 cw", "6.00", "150.00", "15000"},
      {"15 Apr 24", "Cattle", "Steers", "Works", "30", "300 cw", "6.00", "1800.00", "54000"},
      {"[20 Sep 23]", "Total Store", "", "", "90", "42 lw", "2.21", "93.33", "8400"},
      {"[19 Mar 24]", "Total Works", "", "", "130", "88 cw", "6.00", "530.77", "69000"},
      {"[05 Jan 24]", "Total All Sales", "", "", "220", "", "", "351.82", "77400"},
  };
  ASSERT_EQ(FCells.ListRowCount(), static_cast<int>(want.size()));
  for (size_t r = 0; r < want.size(); ++r) {
    SCOPED_TRACE(r);
    EXPECT_EQ(Row(static_cast<int>(r)), want[r]);
  }
  // Row 4 is the first summary row. Its label starts in the Enterprise column and runs over Mob
  // and Destination.
  FCells.ListDataCell(Cell(1, 4));
  EXPECT_EQ(FCell.ColSpan(), 3);
  EXPECT_TRUE(FCell.Bold());
  EXPECT_TRUE(FCell.Frame().Top().Visible());
  FCells.ListDataCell(Cell(4, 3));
  EXPECT_TRUE(FCell.Frame().Bottom().Visible());  // the row above the first summary
  EXPECT_EQ(FCell.Color(), GetRowShadingColor(FCell.Preview()));
  // Shading goes by the row's parity: row 3 above is shaded, row 2 has the plain colour.
  FCells.ListDataCell(Cell(4, 2));
  EXPECT_EQ(FCell.Color(), kDataRowColor);
  FCells.ListHeaderCell(Cell(0, 0));
  EXPECT_EQ(FCell.Color(), kHeaderCellColor);
  EXPECT_EQ(FCells.FootNoteRowCount(1), 1);
  EXPECT_EQ(FCells.FootNoteText(0), "(lw = Live Weight; cw = Carcass Weight)");
}

// With lambs kept separate, six columns follow the usual nine: five for the lambs and one for both
// together, 6000 + 2400 = 8400 in the first row. The total's date is weighted by the ewes alone:
// 100 of 150 were sold 174 days after 20 September, so it moves 116 days to 14 January.
TEST_F(TransactionCellsTest, SalesOfAnEnterpriseKeepTheLambsInTheirColumns) {
  Show(ttSales, 'E', nullptr, true);
  ASSERT_EQ(FCells.ListColCount(), 15);
  EXPECT_EQ(Header()[9], "Lambs");
  EXPECT_EQ(Row(0), (TTexts{"20 Sep 23", "(width 0)", "MA Ewes", "Store", "50", "60.0 lw", "2.00", "120.00", "6000",
                            "40", "20.0 lw", "3.00", "60.00", "2400", "8400"}));
  const int all = FCells.ListRowCount() - 1;
  EXPECT_EQ(Row(all), (TTexts{"[14 Jan 24]", "(width 0)", "Total All Sales", "", "150", "", "", "140.00", "21000",
                              "40", "", "", "60.00", "2400", "23400"}));
  // The hidden Enterprise column leaves the label starting at Mob, so it spans two columns here
  // instead of three.
  FCells.ListDataCell(Cell(2, all));
  EXPECT_EQ(FCell.ColSpan(), 2);
}

TEST_F(TransactionCellsTest, PurchasesAndDeathsOfAMob) {
  Show(ttPurchases, 'M', E.Hoggets, true, true);
  EXPECT_EQ(FCells.GroupCount(), 2);
  EXPECT_EQ(FCells.FootNoteRowCount(2), 0);
  EXPECT_EQ(Header()[3], "Source");
  EXPECT_EQ(Header()[5], "Live Wt. kg");
  // A mob's page hides both the Enterprise and the Mob column. The price per kg follows from the
  // price per head: 90 / 35 = 2.57.
  EXPECT_EQ(Row(0), (TTexts{"05 Aug 23", "(width 0)", "(width 0)", "Store", "200", "35.0", "2.57", "90.00", "18000"}));
  EXPECT_EQ(MonthRow(1, false, false, true), (TTexts{"Aug 23", "200", "35.0", "2.57", "90.00", "18000"}));
  EXPECT_EQ(MonthRow(0, true, false, true), (TTexts{"Total", "200", "35.0", "2.57", "90.00", "18000"}));

  Show(ttDeaths, 'E');
  EXPECT_EQ(Header()[3], "Reason");
  // The reason is cut to 20 characters, and a death has no weight or money, so those columns stay
  // empty.
  EXPECT_EQ(Row(0), (TTexts{"10 Oct 23", "(width 0)", "Hoggets", "Found dead in the cr", "3", "", "", "", ""}));
  EXPECT_EQ(Row(1)[2], "Total Deaths");
}

TEST_F(TransactionCellsTest, SalesByMonthOfAMob) {
  // Only monitoring brings the third group on a mob's sales: the same page without it, at the end
  // of the test, has two.
  Show(ttSales, 'M', F.MAEwes, true, true);
  EXPECT_EQ(FCells.GroupCount(), 3);
  EXPECT_EQ(FCells.FootNoteRowCount(3), 3);
  EXPECT_EQ(FCells.FootNoteText(0), "SALES: Lists individual sale events. (lw = Live Weight; cw = Carcass Weight)");
  // The filled columns 1, 3 and 5 alternate with columns 2 and 4, which stay empty without a model
  // run.
  const TTexts march = MonthRow(8);
  EXPECT_EQ(march[0], "Mar 24");
  EXPECT_EQ(march[1], "100");
  EXPECT_EQ(march[3], "25.0");
  EXPECT_EQ(march[5], "150.00");
  EXPECT_EQ(march[2], "");  // no model run
  EXPECT_EQ(march[4], "");
  FCells.SalesMonthTotalCell(Cell(0, 0), false);
  EXPECT_EQ(FCell.Text(), "Total");
  EXPECT_EQ(FCell.Color(), kDataRowColor);  // twelve months: an even count
  Show(ttSales, 'M', F.MAEwes, true, false);
  EXPECT_EQ(FCells.GroupCount(), 2);
}

// Months that hold actual data read in the actual-data colour in every column of both month groups; the shading of
// odd rows stays, and the total row and a plan without a current month stay black.
TEST_F(TransactionCellsTest, SalesByMonthRowsTakeTheirMonthsEra) {
  Show(ttSales, 'M', F.MAEwes, true, true);
  const TColour actual = static_cast<TColour>(GetActualDataColor());
  const struct {
    const char* name;
    int current;  // the calendar's current month, 0 for none
    int row;      // display month from Jul 23
    TMonthEra era;
    TColour text;
  } kCases[] = {
      {"past month", 202310, 2, mePast, actual},      {"current month", 202310, 3, mePresent, actual},
      {"next month", 202310, 4, meFuture, kBlack},    {"last display month", 202310, 11, meFuture, kBlack},
      {"first month, current in June", 202406, 0, mePast, actual},
      {"no current month", 0, 2, meNone, kBlack},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // Starts from the context that Show set and changes the current month alone, so the cases
    // differ in nothing else.
    TTransactionCells::TContext context = FCells.Context();
    context.CurrentMonthCode = c.current;
    FCells.Update(context);
    EXPECT_EQ(TTransactionCells::EraTextColor(c.era), c.text);
    for (const bool toDate : {false, true}) {
      for (int col = 0; col < 11; ++col) {
        FCells.SalesMonthDataCell(Cell(col, c.row), toDate);
        // Row 6 crosses into January: 202307 + 6 = 202313, and adding 88 gives 202401. Row 11
        // likewise gives 202406.
        EXPECT_EQ(FCells.MonthEra(202307 + c.row + (c.row >= 6 ? 88 : 0)), c.era);
        EXPECT_EQ(FCell.TextColor(), c.text) << "column " << col;
        EXPECT_EQ(FCell.Color(), c.row % 2 == 1 ? GetRowShadingColor(FCell.Preview()) : kDataRowColor);
      }
    }
    FCells.SalesMonthTotalCell(Cell(1, 0), false);
    EXPECT_EQ(FCell.TextColor(), kBlack);
  }
}

}  // namespace transaction_cells_test
