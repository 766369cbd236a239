// End to end: a farm file with one block and an expense plan of entered yearly totals, saved and opened again, run by
// the model's own fills, shows its expenses on the profit and loss page.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "common/day_number.h"
#include "model/finance/expense_field.h"
#include "model/finance/expense_plan.h"
#include "model/finance/expense_plan_list.h"
#include "model/finance/expense_timing.h"
#include "model/finance/expense_year.h"
#include "model/finance/expense_year_list.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_list.h"
#include "reports/finance/frames/frame_profit_loss.h"
#include "reports/stock/report_scene.h"
#include "support/fake_clock.h"
#include "support/farm_set_env.h"
#include "support/open_farms.h"
#include "support/qt/widget_grab.h"

namespace profit_loss_file_test {

TEST(ProfitLossFileTest, ASavedFarmShowsItsEnteredExpenses) {
  TFakeClock clock{EncodeDate(2023, 10, 15) + 0.5};
  TFarmSetEnv env;
  TReportScene scene;
  const std::string path = TestScratchFolder() + "/expenses-only.tvx";
  {
    TFarm& farm = AddOpenFarm(env.Set(), "Flat Farm", 202307, 12);
    TPlan& plan = *farm.GetPlan();
    auto& block = static_cast<TPastoralBlock&>(*plan.GetPastoralBlocks().AddItem());
    block.SetName("Flat");
    block.SetArea(100);
    TExpensePlan& expenses = *farm.GetExpensePlans().AddBlankPlan();
    TExpenseYear& year = *expenses.GetYears().GetYear(0);
    year.SetYear(2023);
    for (const auto& [category, total] :
         {std::pair{ecWages, 12000.0f}, {ecAdmin, 2400.0f}, {ecDepreciation, 3600.0f}}) {
      TExpenseField& field = year.GetField(category);
      field.GetTiming().SetFrequency(efMonth);
      field.SetTotal(total);
    }
    plan.SetExpensePlan(&expenses);
    farm.SaveToFile(path);
    // A copy beside the grabs, for a person to open in the program or the console.
    farm.SaveToFile(std::string(TOVREL_TEST_OUTPUT) + "/profitloss_file.tvx");
    env.Set().CloseAll();
  }
  TFarm& farm = env.Set().AddFarm();
  farm.LoadFromFile(path);

  TFrameProfitLoss frame;
  frame.SetSelObject(&farm);
  GrabWidget(frame, 1000, 900, "profitloss_file");
  std::ostringstream text;
  frame.ExportToFile(text, false);
  std::vector<std::string> lines;
  std::istringstream in(text.str());
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  for (const char* wanted :
       {R"x(,"Total Farm Working Expense",,14400,144)x", R"x(,"Total Farm Expenses",,18000,180)x",
        R"x("Economic Farm Surplus (EFS)",,,-18000,-180)x", R"x("Farm Profit before Tax",,,-18000,-180)x"})
    EXPECT_NE(std::find(lines.begin(), lines.end(), wanted), lines.end()) << wanted << "\n" << text.str();
  EXPECT_FLOAT_EQ(frame.GetDenomArea(), 100);
  EXPECT_FLOAT_EQ(frame.GetDenomSU(), 0);
}

}  // namespace profit_loss_file_test
