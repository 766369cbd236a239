// The expense pages' rules without a display: the timing dialog's controls and placement, the plans list's rows, the
// animal health and shearing grids, on the report fixture's "Hill Farm".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/grid/report_cell.h"
#include "model/core/farm_context.h"
#include "model/finance/expense_health.h"
#include "model/finance/expense_model.h"
#include "model/finance/expense_plan.h"
#include "model/finance/expense_plan_list.h"
#include "model/finance/expense_shear.h"
#include "model/finance/expense_timing.h"
#include "model/finance/expense_year.h"
#include "model/finance/expense_year_list.h"
#include "reports/finance/expenses/expense_health_cells.h"
#include "reports/finance/expenses/expense_plan_items.h"
#include "reports/finance/expenses/expense_shear_cells.h"
#include "reports/finance/expenses/expense_timing_rules.h"
#include "support/fake_message_prompt.h"
#include "support/finance_report_farm.h"

namespace expense_rules_test {

using TTexts = std::vector<std::string>;

// Checks the rules that feed the expense pages by calling them directly, with no widgets involved.
// The timing rules are static functions of a frequency, a month or a position, so tables of cases
// suffice. The plan list is built from a farm's real plans and turned into short marked texts. The
// two cost grids are loaded with a model and asked cell by cell through one shared report cell,
// then edited to see which changes reach the model.
TEST(ExpenseTimingRulesTest, TheFromListByFrequency) {
  EXPECT_EQ(TExpenseTimingRules::Frequencies(),
            (TTexts{"Monthly", "Bi-Monthly", "Quarterly", "Six-Monthly", "Annually", "Custom"}));
  // The number of choices is the number of months in one interval: 2, 3, 6 or 12, since a later
  // start would repeat the same cycle. Monthly and custom have nothing to choose, and custom also
  // hides the ticks.
  const struct {
    TExpFreq Freq;
    bool Enabled;
    const char* Caption;
    int Choices;
    bool Ticks;
  } kCases[] = {{efMonth, false, "", 0, true},       {efTwoMonth, true, "from", 2, true},
                {efQuarter, true, "from", 3, true},  {efSixMonth, true, "from", 6, true},
                {efYear, true, "     in", 12, true}, {efCustom, false, "", 0, false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Freq);
    EXPECT_EQ(TExpenseTimingRules::FromEnabled(c.Freq), c.Enabled);
    EXPECT_EQ(TExpenseTimingRules::FromCaption(c.Freq), c.Caption);
    EXPECT_EQ(TExpenseTimingRules::FromChoiceCount(c.Freq), c.Choices);
    EXPECT_EQ(TExpenseTimingRules::TicksShown(c.Freq), c.Ticks);
  }
  EXPECT_EQ(TExpenseTimingRules::FromChoices(3), (TTexts{"July", "August", "September"}));
  EXPECT_EQ(TExpenseTimingRules::FromChoices(12).back(), "June");
  // Choice and month, both ways; a stored month the frequency's choices do not hold shows no choice.
  EXPECT_EQ(TExpenseTimingRules::ChoiceOfMonth(3, efYear), 8);
  EXPECT_EQ(TExpenseTimingRules::ChoiceOfMonth(11, efSixMonth), 4);
  // October is the fourth month from July, index 3, but a bi-monthly timing offers just two
  // choices, so the result is -1. Month 0 is no month and gives -1 as well.
  EXPECT_EQ(TExpenseTimingRules::ChoiceOfMonth(10, efTwoMonth), -1);
  EXPECT_EQ(TExpenseTimingRules::ChoiceOfMonth(0, efYear), -1);
  // The annual list holds all twelve months, so it is the one where each choice must survive the
  // way to a month and back.
  for (int choice = 0; choice < 12; ++choice)
    EXPECT_EQ(TExpenseTimingRules::ChoiceOfMonth(TExpenseTimingRules::MonthOfChoice(choice), efYear), choice);
  // The calendar turns between choices 5 and 6: July plus five is December, and the next one wraps
  // to January, not to 13.
  EXPECT_EQ(TExpenseTimingRules::MonthOfChoice(5), 12);
  EXPECT_EQ(TExpenseTimingRules::MonthOfChoice(6), 1);
}

// A place that fits is kept as asked. For 1000, 700 and a dialog of 242 by 250 on a screen of 1024
// by 768, the result is 777, 473, which leaves 5 pixels at the right and 45 at the bottom.
// Negative positions are moved to 5, 5.
TEST(ExpenseTimingRulesTest, ThePlaceKeepsTheDialogOnTheScreen) {
  const struct {
    int X, Y, WantLeft, WantTop;
  } kCases[] = {{100, 100, 100, 100}, {1000, 700, 1024 - 242 - 5, 768 - 250 - 45}, {-20, -30, 5, 5}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.X);
    const auto place = TExpenseTimingRules::Place(c.X, c.Y, 242, 250, 0, 0, 1024, 768);
    EXPECT_EQ(place.Left, c.WantLeft);
    EXPECT_EQ(place.Top, c.WantTop);
  }
}

class ExpenseRulesTest : public ::testing::Test {
protected:
  ExpenseRulesTest() { F.Set().SetCurrent(F.Hill); }

  // The list's rows: a header as "[caption]", a separator as "-", a benchmark plan as "~name", bold as "*name".
  TTexts Rows(const TExpensePlanList& APlans, bool AUK) {
    TTexts rows;
    for (const auto& item : TExpensePlanItems::Build(APlans, AUK)) {
      if (item.Kind == TExpensePlanItems::ikHeader) {
        // The header's colours are checked on the way, with EXPECT, because ASSERT does not
        // compile in a function that returns a value.
        EXPECT_EQ(item.Color, TExpensePlanItems::kHeaderTeal);
        EXPECT_EQ(item.TextColor, TExpensePlanItems::kHeaderText);
        rows.push_back("[" + item.Caption + "]");
      } else if (item.Kind == TExpensePlanItems::ikSeparator) {
        rows.push_back("-");
      } else {
        rows.push_back(std::string(item.Color == TExpensePlanItems::kBenchmark ? "~" : "") + (item.Bold ? "*" : "") +
                       item.Caption);
      }
    }
    return rows;
  }
  // Clears and reuses the one FCell, so a new call wipes the text and state of the last. Read
  // FCell before asking for the next cell; an edit is set up by SetText on the result and then
  // passed on as FCell.
  TReportCell& Cell(int ACol, int ARow) {
    FCell.Reset();
    FCell.SetCol(ACol);
    FCell.SetRow(ARow);
    return FCell;
  }

  TFinanceReportFarm F;
  // Has no report behind it, which is enough for rules that just read and fill the cell.
  TReportCell FCell{nullptr};
};

TEST_F(ExpenseRulesTest, ThePlansListInTwoPasses) {
  TExpensePlanList& plans = F.Hill->GetExpensePlans();
  plans.AddDefaultPlans();
  const TTexts rows = Rows(plans, false);
  ASSERT_EQ(rows.size(), 11u);
  EXPECT_EQ(rows[0], "[Beef + Lamb NZ]");
  for (size_t i = 1; i <= 8; ++i) EXPECT_EQ(rows[i].substr(0, 1), "~") << rows[i];
  EXPECT_EQ(rows[9], "[Other]");
  EXPECT_EQ(rows[10], "*Expenses");  // in use by the farm's plan
  // The farm's plan is moved to the first benchmark plan, so that it no longer uses an own plan
  // when those are deleted below.
  for (int i = 0; i < plans.GetCount(); ++i)
    if (plans.GetPlan(i)->GetSystemBL()) {
      F.HillPlan().SetExpensePlan(plans.GetPlan(i));
      break;
    }

  // Without own plans a separator follows the benchmark plans; without benchmark plans there is no header.
  for (int i = plans.GetCount() - 1; i >= 0; --i)
    if (!plans.GetPlan(i)->GetSystemBL()) plans.DeleteItem(i);
  EXPECT_EQ(Rows(plans, false).back(), "-");
  TExpensePlanList& own = F.Downs->GetExpensePlans();
  own.AddBlankPlan();
  EXPECT_EQ(Rows(own, false), (TTexts{"*Expenses"}));
  // A UK farm offers no benchmark plans.
  EXPECT_EQ(Rows(plans, true), TTexts{});
}

TEST_F(ExpenseRulesTest, TheAnimalHealthAndShearingGrids) {
  TExpenseModel& model = F.Hill->GetExpensePlans().AddBlankPlan()->GetYears().GetYear(0)->GetModel();
  TExpenseHealthCells health;
  health.Load(&model.GetHealth(), &F.Hill->GetContext(), false);
  health.HeaderCell(Cell(1, 0));
  EXPECT_EQ(FCell.Text(), "$ / hd / yr");
  health.HeaderCell(Cell(2, 0));
  EXPECT_EQ(FCell.Text(), "Beef");
  EXPECT_EQ(FCell.Color(), TExpenseHealthCells::kHeaderGrey);
  // Sheep and deer list nine classes, beef twelve.
  const auto named = [&](int ACol) {
    int count = 0;
    for (int r = 0; r < TExpenseHealthCells::kRowCount; ++r) {
      health.DataCell(Cell(ACol, r));
      if (!FCell.Text().empty()) ++count;
    }
    return count;
  };
  EXPECT_EQ(named(0), 9);
  EXPECT_EQ(named(2), 12);
  EXPECT_EQ(named(4), 9);
  // Sheep have nine classes, rows 0 to 8, so row 9 lies below them. The cell is shaded and cannot
  // be edited, though the beef column still has a class there.
  health.DataCell(Cell(1, 9));
  EXPECT_TRUE(FCell.Shaded());
  EXPECT_EQ(FCell.State(), csDisplay);
  // Classes are numbered through all three kinds: sheep 0 to 8, beef 9 to 20, deer 21 to 29. Beef
  // row 2 is 9 + 2 = 11, deer row 8 is 21 + 8 = 29, and deer row 9 has no class.
  EXPECT_EQ(TExpenseHealthCells::ClassAt(3, 2), 11);
  EXPECT_EQ(TExpenseHealthCells::ClassAt(5, 8), 29);
  EXPECT_EQ(TExpenseHealthCells::ClassAt(5, 9), -1);

  Cell(1, 1).SetText("4.00");
  EXPECT_TRUE(health.AfterEdit(FCell));
  EXPECT_FLOAT_EQ(model.GetHealth().GetByIndex(1), 4.0f);
  health.DataCell(Cell(1, 1));
  EXPECT_EQ(FCell.Text(), "4.00");
  EXPECT_EQ(FCell.Color(), TExpenseHealthCells::kWhite);
  {
    // The fake prompt lives for this block and catches the message about the bad number. The edit
    // is refused and the 4.00 stored before stays.
    TFakeMessagePrompt prompt;
    Cell(1, 1).SetText("abc");
    EXPECT_FALSE(health.AfterEdit(FCell));
    ASSERT_EQ(prompt.Shown().size(), 1u);
    EXPECT_EQ(prompt.Shown()[0].Text, "'abc' is not a valid number.");
  }
  EXPECT_FLOAT_EQ(model.GetHealth().GetByIndex(1), 4.0f);
  // The same costs are loaded again as locked. The cell changes to the read-only colour, and an
  // edit is refused even though "5" is a valid number.
  health.Load(&model.GetHealth(), &F.Hill->GetContext(), true);
  health.DataCell(Cell(1, 1));
  EXPECT_EQ(FCell.Color(), TExpenseHealthCells::kReadOnly);
  Cell(1, 1).SetText("5");
  EXPECT_FALSE(health.AfterEdit(FCell));

  TExpenseShearCells shear;
  shear.Load(&model, &F.Hill->GetContext(), false);
  shear.HeaderCell(Cell(2, 0));
  EXPECT_EQ(FCell.Text(), "Crutching");
  shear.HeaderCell(Cell(3, 0));
  EXPECT_EQ(FCell.Text(), "$ / head");
  shear.DataCell(Cell(0, 1));
  EXPECT_EQ(FCell.Text(), "Hoggets");
  // Column 3 holds the crutching costs, and the row is directly the index into them. Shearing
  // costs stand in column 1, where the first one is shown with two decimals.
  Cell(3, 2).SetText("1.75");
  EXPECT_TRUE(shear.AfterEdit(FCell));
  EXPECT_FLOAT_EQ(model.GetCrutch().GetByIndex(2), 1.75f);
  shear.DataCell(Cell(1, 0));
  EXPECT_EQ(FCell.Text(), "3.25");
}

}  // namespace expense_rules_test
