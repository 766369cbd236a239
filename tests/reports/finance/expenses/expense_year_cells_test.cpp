// The expense year grid without a display, on an expense year 2023 of "Hill Farm" costed for its current plan (100 ha
// farm area, 1 000 stock units, a model animal health cost of 1 000 over the display year).
#include "reports/finance/expenses/expense_year_cells.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/grid/report_cell.h"
#include "model/finance/expense_field.h"
#include "model/finance/expense_plan.h"
#include "model/finance/expense_plan_list.h"
#include "model/finance/expense_timing.h"
#include "model/finance/expense_year.h"
#include "model/finance/expense_year_list.h"
#include "support/fake_message_prompt.h"
#include "support/finance_report_farm.h"

namespace expense_year_cells_test {

using TTexts = std::vector<std::string>;

// Drives the grid through one reusable cell: a test names a column and row, FCells fills that cell
// or takes an edit from it, and the test reads back its text, spans, frame and state. Typed
// amounts land in Year, a year of the expense plan Plan that is costed against HillPlan, so tests
// check the cells and the model side by side. FCells is loaded once in the constructor and has to
// be loaded again after the lock or the year and plan flags change.
class ExpenseYearCellsTest : public ::testing::Test {
protected:
  ExpenseYearCellsTest() {
    // The year is given its number and its farm plan before Load, because Load hands that same
    // Year to the cells.
    F.Set().SetCurrent(F.Hill);
    Plan = F.Hill->GetExpensePlans().AddBlankPlan();
    Year = Plan->GetYears().GetYear(0);
    Year->SetYear(2023);
    Year->SetPlan(&F.HillPlan());
    Load(false);
  }

  void Load(bool ALocked) { FCells.Load(Year, Plan, &F.HillPlan(), &F.Hill->GetContext(), 202307, ALocked); }
  // Header, Data and Type all go through this single FCell, so the returned reference describes
  // just the last cell asked for. Tests that look at FCell.ColSpan() or FCell.Bold() must do so
  // before the next helper call.
  TReportCell& Cell(int ACol, int ARow) {
    FCell.Reset();
    FCell.SetCol(ACol);
    FCell.SetRow(ARow);
    return FCell;
  }
  TReportCell& Data(int ACol, int ARow) {
    FCells.DataCell(Cell(ACol, ARow));
    return FCell;
  }
  std::string Header(int ACol, int ARow) {
    FCells.HeaderCell(Cell(ACol, ARow));
    return FCell.Text();
  }
  // Columns 5-8 of a row: timing, total, per ha, per SU.
  TTexts Values(int ARow) {
    // The three amounts are read without thousands separators, so 12 000 compares as "12000".
    // FCell is left on column 8 afterwards.
    TTexts texts;
    texts.push_back(Data(5, ARow).Text());
    for (int c = 6; c <= 8; ++c) texts.push_back(Data(c, ARow).CommaFreeText());
    return texts;
  }
  // The cell is not filled by DataCell first, so AfterEdit has to accept or refuse from the
  // position and the text. False means the edit was refused.
  bool Type(int ACol, int ARow, const std::string& AText) {
    Cell(ACol, ARow).SetText(AText);
    return FCells.AfterEdit(FCell);
  }

  // Declared before FCells, which holds pointers into this farm, so the farm is destroyed after
  // the cells. Plan and Year are borrowed from the farm and not freed here.
  TFinanceReportFarm F;
  TExpensePlan* Plan = nullptr;
  TExpenseYear* Year = nullptr;
  TExpenseYearCells FCells;
  TReportCell FCell{nullptr};
};

TEST_F(ExpenseYearCellsTest, HeaderLabelsAndBoxes) {
  EXPECT_EQ(Header(0, 0), "($/year)");
  EXPECT_EQ(FCell.ColSpan(), 2);
  EXPECT_EQ(Header(2, 0), "Model");
  EXPECT_EQ(Header(2, 1), "(tick to use)");
  EXPECT_EQ(Header(5, 0), "Timing");
  EXPECT_EQ(Header(6, 0), "$ Total");
  EXPECT_EQ(Header(7, 0), "$ / ha");
  // The second header row shows the divisors the amounts below depend on: a total of 12000 gives
  // 120.00 over 100 ha and 12.00 over 1000 stock units.
  EXPECT_EQ(Header(7, 1), "(100)");
  EXPECT_EQ(Header(8, 0), "$ / SU");
  EXPECT_EQ(Header(8, 1), "(1000)");

  // Two labels run over neighbouring rows as separate cells of span 1: "Feed, Crops" with "&
  // Grazing", and "Other Farm" with "Working".
  const struct {
    int Row;
    const char* Text;
    int Span;
  } kLabels[] = {{0, "Wages", 3},      {3, "Stock", 4},    {9, "Feed, Crops", 1}, {10, "& Grazing", 1},
                 {14, "Fertiliser", 4}, {21, "Other Farm", 1}, {22, "Working", 1}, {27, "Standing", 5},
                 {35, "Other", 7}};
  for (const auto& c : kLabels) {
    SCOPED_TRACE(c.Row);
    EXPECT_EQ(Data(0, c.Row).Text(), c.Text);
    EXPECT_EQ(FCell.RowSpan(), c.Span);
  }
  // The boxed blocks: sides on their first and last rows only.
  EXPECT_TRUE(Data(0, 7).Frame().Top().Visible());
  EXPECT_FALSE(FCell.Frame().Bottom().Visible());
  // Row 9 carries the label of the block that starts at row 7, so a line above it would cut
  // through the block.
  EXPECT_FALSE(Data(0, 9).Frame().Top().Visible());
  EXPECT_TRUE(Data(0, 26).Frame().Bottom().Visible());
  // The first pair names its type so that the list's element type can be deduced; the braced
  // entries after it convert to it.
  for (const auto& [row, text] : {std::pair{32, "Total Farm Working Expense"}, {33, "Depreciation"},
                                  {34, "Total Farm Expenses"}}) {
    EXPECT_EQ(Data(0, row).Text(), text);
    EXPECT_EQ(FCell.ColSpan(), 2);
  }
  EXPECT_EQ(Data(1, 16).Text(), "Lime");
  EXPECT_EQ(Data(1, 41).Text(), "Total Expenses");
}

TEST_F(ExpenseYearCellsTest, TypedValuesInTheirThreeForms) {
  // Typed per hectare: 50 x 100 ha = 5000 in total, and 5000 / 1000 stock units = 5.00.
  ASSERT_TRUE(Type(7, 16, "50"));
  EXPECT_EQ(Values(16), (TTexts{Year->GetField(ecLime).GetTiming().AsString(), "5000", "50.00", "5.00"}));
  // Bold marks the form the amount was typed in; the total derived from it stays plain.
  EXPECT_TRUE(Data(7, 16).Bold());
  EXPECT_FALSE(Data(6, 16).Bold());
  ASSERT_TRUE(Type(6, 0, "12000"));
  EXPECT_EQ(Values(0), (TTexts{"Monthly", "12000", "120.00", "12.00"}));
  // Row 2 is the subtotal of the wages block, where row 0 has the one amount typed so far.
  EXPECT_EQ(Data(6, 2).CommaFreeText(), "12000");
  EXPECT_TRUE(FCell.Bold());
  // Subtotals add what their rows show (the model's categories with the model's whole year) and take no edits.
  EXPECT_EQ(Values(3)[1], "1000");  // animal health on the model
  EXPECT_EQ(Values(4)[1], "2500");  // shearing on the model
  EXPECT_EQ(Values(5)[1], "0");
  // 1000 + 2500 + 0 = 3500, then divided by 100 ha and by 1000 stock units. The timing is empty,
  // as a subtotal has none.
  EXPECT_EQ(Values(6), (TTexts{"", "3500", "35.00", "3.50"}));
  EXPECT_FALSE(Type(6, 6, "5"));
  EXPECT_EQ(Data(5, 2).Text(), "");

  // Created before the bad entry so that the message it raises is caught here.
  TFakeMessagePrompt prompt;
  EXPECT_FALSE(Type(6, 0, "abc"));
  ASSERT_EQ(prompt.Shown().size(), 1u);
  EXPECT_EQ(prompt.Shown()[0].Text, "'abc' is not a valid number.");
  // The refused text leaves the earlier amount and its timing in place.
  EXPECT_EQ(Values(0), (TTexts{"Monthly", "12000", "120.00", "12.00"}));
}

TEST_F(ExpenseYearCellsTest, TheModelTickBox) {
  // A reference to the field the cells edit, so the effect of the tick box can be read from the
  // model.
  TExpenseField& health = Year->GetField(ecHealth);
  health.SetPerSU(2);
  ASSERT_EQ(health.GetDenom(), edPerSU);
  EXPECT_FALSE(Data(3, 3).AsBoolean());
  Cell(3, 3).SetAsBoolean(true);
  ASSERT_TRUE(FCells.AfterEdit(FCell));
  EXPECT_EQ(health.GetDenom(), edModel);
  EXPECT_EQ(Data(2, 3).CommaFreeText(), "1000");
  EXPECT_TRUE(FCell.Bold());
  // While the model is in use the row shows the model's timing; the field's own "Monthly" comes
  // back once the box is unticked.
  EXPECT_EQ(Values(3)[0], "As Incurred");
  EXPECT_EQ(Values(3)[1], "1000");
  Cell(3, 3).SetAsBoolean(false);
  ASSERT_TRUE(FCells.AfterEdit(FCell));
  EXPECT_EQ(health.GetDenom(), edPerSU);
  // The 2 per stock unit survived the tick: 2 x 1000 = 2000 in total, and 2000 / 100 ha = 20.00.
  EXPECT_EQ(Values(3), (TTexts{"Monthly", "2000", "20.00", "2.00"}));
}

TEST_F(ExpenseYearCellsTest, ButtonsAndReadOnlyYears) {
  using E = TExpenseYearCells;
  const struct {
    const char* Name;
    bool Locked, System, Benchmark;
    // The two flags differ for a system year, which refuses edits of its amounts while its start
    // year can still be changed.
    bool Editable, StartYear;
    std::vector<E::TButton> Buttons;  // rows 3, 4, 5, 11, 15 of column 4, row 36 of column 2, row 0 of column 5
  } kCases[] = {
      {"editable", false, false, false, true, true,
       {E::ebHealth, E::ebShear, E::ebVelvet, E::ebRegrass, E::ebNitrogen, E::ebInterest, E::ebTiming}},
      {"locked", true, false, false, false, false,
       {E::ebHealth, E::ebShear, E::ebNone, E::ebNone, E::ebNitrogen, E::ebInterest, E::ebTiming}},
      {"system year", false, true, false, false, true,
       {E::ebHealth, E::ebShear, E::ebNone, E::ebNone, E::ebNitrogen, E::ebInterest, E::ebTiming}},
      {"benchmark plan", false, false, true, false, false,
       {E::ebHealth, E::ebShear, E::ebNone, E::ebNone, E::ebNitrogen, E::ebInterest, E::ebTiming}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Name);
    // Both flags are written in each round so that the previous case's flag is cleared, and Load
    // follows so that the cells are set up under the new ones.
    Year->SetSystem(c.System);
    Plan->SetSystemBL(c.Benchmark);
    Load(c.Locked);
    EXPECT_EQ(Data(6, 0).State() == csEditable, c.Editable);
    EXPECT_EQ(Data(3, 3).State() == csEditable, c.Editable);
    EXPECT_EQ(FCells.DialogsLocked(), !c.Editable);
    EXPECT_EQ(FCells.StartYearEditable(), c.StartYear);
    const std::vector<E::TButton> buttons = {FCells.ButtonAt(4, 3),  FCells.ButtonAt(4, 4), FCells.ButtonAt(4, 5),
                                             FCells.ButtonAt(4, 11), FCells.ButtonAt(4, 15), FCells.ButtonAt(2, 36),
                                             FCells.ButtonAt(5, 0)};
    // The read-only cases lose just the velvet and regrassing buttons. The others stay, with
    // DialogsLocked() true.
    EXPECT_EQ(buttons, c.Buttons);
    EXPECT_EQ(Type(6, 0, "100"), c.Editable);
  }
  // No timing for a field on the model or a subtotal.
  EXPECT_EQ(FCells.ButtonAt(5, 3), E::ebNone);
  EXPECT_EQ(FCells.ButtonAt(5, 2), E::ebNone);
}

}  // namespace expense_year_cells_test
