#include "export/console/console_operand_list.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/core/farm.h"
#include "model/core/farmlet.h"
#include "model/core/farmlet_data.h"
#include "model/core/farmlet_list.h"
#include "model/core/plan.h"
#include "support/fake_clock.h"

namespace {

class ConsoleOperandListTest : public ::testing::Test {
protected:
  TFakeClock FClock{45000.5};

  // A farm whose plan has AFarmlets farmlets (a new plan has one).
  static void AddFarmlets(TFarm& AFarm, int AFarmlets) {
    TFarmletData& farmlets = AFarm.GetPlan()->GetFarmlets();
    while (farmlets.Count() < AFarmlets) farmlets.GetList().AddItem();
    ASSERT_EQ(farmlets.Count(), AFarmlets);
  }

  // The operands as "code/farmlet" texts.
  static std::vector<std::string> Built(TFarm& AFarm, const std::string& AOperands, const std::string& AFarmlets) {
    TConsoleOperandList list;
    list.ParseOperands(AFarm, AOperands);
    list.ParseFarmlets(AFarm, AFarmlets);
    list.Build(AFarm);
    std::vector<std::string> out;
    for (int i = 0; i < list.Count(); ++i) {
      EXPECT_EQ(list.GetOperand(i).GetOperand(), &AFarm);
      out.push_back(list.GetOperand(i).GetCode() + "/" + std::to_string(list.GetOperand(i).GetFarmlet()));
    }
    return out;
  }
};

TEST_F(ConsoleOperandListTest, FarmOperandsByFarmlet) {
  TFarm farm(nullptr);
  AddFarmlets(farm, 3);
  using T = std::vector<std::string>;
  const struct {
    const char* operands;
    const char* farmlets;
    T want;
  } kCases[] = {
      {"", "", T{"F1/-1"}},
      {"", "U*", T{"F1/0", "F1/1", "F1/2"}},
      {"", "U0,U1", T{"F1/-1", "F1/0"}},
      {"", "U0,U0", T{"F1/-1", "F1/-1"}},
      {"", "U3", T{"F1/2"}},
      {"", "U003", T{"F1/2"}},
      {"", "u2", T{"F1/1"}},
      {"F", "", T{"F1/-1"}},
      {"F,F", "U1", T{"F1/0", "F1/0"}},
      {"B1", "", T{}},  // an operand switch: the farm is no default, and blocks come with their class
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.operands) + " | " + c.farmlets);
    EXPECT_EQ(Built(farm, c.operands, c.farmlets), c.want);
  }
}

TEST_F(ConsoleOperandListTest, AFarmletTextThePlanCannotAnswerIsAUsageError) {
  const struct {
    int farmlets;
    const char* text;
    const char* want;
  } kCases[] = {
      {3, "UX", "Farmlet switch \"/UX\" is not valid: the plan has 3 farmlet(s)."},
      {3, "U4", "Farmlet switch \"/U4\" is not valid: the plan has 3 farmlet(s)."},
      {3, "U", "Farmlet switch \"/U\" is not valid: the plan has 3 farmlet(s)."},
      {3, "U-1", "Farmlet switch \"/U-1\" is not valid: the plan has 3 farmlet(s)."},
      {1, "U2", "Farmlet switch \"/U2\" is not valid: the plan has 1 farmlet(s)."},
      {1, "U99999999999999999999",
       "Farmlet switch \"/U99999999999999999999\" is not valid: the plan has 1 farmlet(s)."},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    TFarm farm(nullptr);
    AddFarmlets(farm, c.farmlets);
    TConsoleOperandList list;
    try {
      list.ParseFarmlets(farm, c.text);
      ADD_FAILURE() << "no error";
    } catch (const TFarmletSwitchError& e) {
      EXPECT_EQ(std::string(e.what()), c.want);
    }
  }
}

TEST_F(ConsoleOperandListTest, GetOperandOutsideTheListIsTheListsIndexError) {
  TConsoleOperandList list;
  EXPECT_THROW(list.GetOperand(0), std::out_of_range);
}

}  // namespace
