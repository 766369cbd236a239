/*
 * Turns operand switch texts such as "B*" or "E1M2" and farmlet texts such as "U1" into a list of
 * operands, and compares that list with expected codes, farmlet indexes and objects. The usual
 * path is ParseOperands, then ParseFarmlets, then Build, after which the entries are read by
 * index. Both parse steps check their text against the plan of the farm and throw on one it cannot
 * answer, so the error tests stop before Build. A valid text that matches nothing gives an empty
 * list instead of an error.
 */
#include "export/console/console_operand_list.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/core/farm.h"
#include "model/core/farmlet.h"
#include "model/core/farmlet_data.h"
#include "model/core/farmlet_list.h"
#include "model/core/plan.h"
#include "model/land/block.h"
#include "model/land/block_display_list.h"
#include "model/land/blocks.h"
#include "support/fake_clock.h"
#include "support/hill_farm.h"
#include "support/temp_settings_store.h"

namespace {

class ConsoleOperandListTest : public ::testing::Test {
protected:
  // Both members exist before a test body runs and outlive it, so each farm made in a test is
  // built, used and destroyed while the clock and settings are in place.
  TFakeClock FClock{45000.5};
  TTempSettingsStore FSettings;  // new mobs read the settings

  // A farm whose plan has AFarmlets farmlets (a new plan has one).
  static void AddFarmlets(TFarm& AFarm, int AFarmlets) {
    // The list only grows here, so asking for fewer farmlets than the plan has fails the assertion
    // below.
    TFarmletData& farmlets = AFarm.GetPlan()->GetFarmlets();
    while (farmlets.Count() < AFarmlets) farmlets.GetList().AddItem();
    // A fatal assertion leaves only this helper; the calling test carries on after it.
    ASSERT_EQ(farmlets.Count(), AFarmlets);
  }

  // The operands as "code/farmlet" texts.
  static std::vector<std::string> Built(TFarm& AFarm, const std::string& AOperands, const std::string& AFarmlets) {
    TConsoleOperandList list;
    // The parse steps take the farm because wildcards and numbers are checked against its plan. An
    // empty text passes through both of them without an error.
    list.ParseOperands(AFarm, AOperands);
    list.ParseFarmlets(AFarm, AFarmlets);
    list.Build(AFarm);
    std::vector<std::string> out;
    for (int i = 0; i < list.Count(); ++i) {
      // This compares addresses, so the helper suits only cases whose operands are the farm itself
      // or whose list is empty. Blocks, mobs and species need the name check of the Hill Farm
      // test.
      EXPECT_EQ(list.GetOperand(i).GetOperand(), &AFarm);
      // The farmlet is printed as a zero-based index, with -1 for the plan as a whole: "U2" on the
      // farm gives "F1/1" and "U0" gives "F1/-1".
      out.push_back(list.GetOperand(i).GetCode() + "/" + std::to_string(list.GetOperand(i).GetFarmlet()));
    }
    return out;
  }
};

TEST_F(ConsoleOperandListTest, FarmOperandsByFarmlet) {
  TFarm farm(nullptr);
  // Three farmlets make "U3" the highest valid number and let "U*" expand to the indexes 0, 1 and
  // 2, without an entry for the whole plan.
  AddFarmlets(farm, 3);
  using T = std::vector<std::string>;
  // Without an operand text the farm is the default operand, and without a farmlet text the index
  // is -1. A number is lowered by one, so "U3" and "U003" both give 2. Repeated texts are kept:
  // "F,F" with "U1" gives "F1/0" twice.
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
      {"S1", "", T{}},  // a valid operand text: the farm is no default, and a plan without stock has no species
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.operands) + " | " + c.farmlets);
    // The farm is shared by the rows, but Built makes a new list each time, so no operand carries
    // over from one row to the next.
    EXPECT_EQ(Built(farm, c.operands, c.farmlets), c.want);
  }
}

TEST_F(ConsoleOperandListTest, AFarmletTextThePlanCannotAnswerIsAUsageError) {
  // The rows cover a letter for a number, one past the end, a missing number, a negative one and
  // twenty digits, too many for a 64-bit integer. "U-1" is refused although -1 is the index used
  // inside the list for the whole plan. The message repeats the text behind a slash and gives the
  // plan's farmlet count.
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
      // Reached only when nothing was thrown; without it a text accepted by mistake would pass
      // unnoticed.
      ADD_FAILURE() << "no error";
    } catch (const TFarmletSwitchError& e) {
      EXPECT_EQ(std::string(e.what()), c.want);
    }
  }
}

// The operands of Hill Farm as "code/farmlet" texts, each operand's object checked against its name.
TEST_F(ConsoleOperandListTest, OperandsOfEveryKindOnHillFarm) {
  TFarm farm(nullptr);
  hill_farm::Build(farm);
  using T = std::vector<std::string>;
  // A farmlet filters as well as labels: "B*" with "U1" keeps B1 and B3 and drops B2, which
  // appears under "U2". So "E1M*" with "U*" gives two entries, not four, as each mob shows up
  // under one farmlet. Operands form the outer loop and farmlets the inner one: "F,B1" with
  // "U0,U1" gives F1/-1, F1/0, B1/-1, B1/0.
  const struct {
    const char* operands;
    const char* farmlets;
    T want;
    T names;
  } kCases[] = {
      {"", "", T{"F1/-1"}, T{"Hill Farm"}},
      {"B*", "", T{"B1/-1", "B2/-1", "B3/-1"}, T{"River Flats", "Back Hill", "Pines"}},
      {"B*", "U2", T{"B2/1"}, T{"Back Hill"}},
      {"B*", "U1", T{"B1/0", "B3/0"}, T{"River Flats", "Pines"}},
      {"B02", "", T{"B2/-1"}, T{"Back Hill"}},
      {"\"B 3 \"", "", T{"B3/-1"}, T{"Pines"}},  // a switch text holding blanks comes quoted
      {"B*X", "", T{"B1/-1", "B2/-1", "B3/-1"}, T{"River Flats", "Back Hill", "Pines"}},
      {"E*", "", T{"E1/-1", "E2/-1"}, T{"Romney", "Angus"}},
      {"E*", "U1", T{"E1/0"}, T{"Romney"}},  // Angus is not visible for Home
      {"E2M1", "U1", T{}, T{}},
      {"E2M1", "U2", T{"E2M1/1"}, T{"R2 Steers"}},
      {"E*M1", "", T{"E1M1/-1", "E2M1/-1"}, T{"MA Ewes", "R2 Steers"}},
      {"E1M*", "U*", T{"E1M1/0", "E1M2/1"}, T{"MA Ewes", "Ewe Hoggets"}},
      {"E*M*", "", T{"E1M1/-1", "E1M2/-1", "E2M1/-1"}, T{"MA Ewes", "Ewe Hoggets", "R2 Steers"}},
      {"E1M2", "", T{"E1M2/-1"}, T{"Ewe Hoggets"}},
      {"S*", "", T{"S1/-1", "S2/-1"}, T{"Sheep", "Beef"}},  // no deer, no dairy stock
      {"S3", "", T{}, T{}},
      {"S1", "U2", T{"S1/1"}, T{"Sheep"}},
      {"S2", "U1", T{}, T{}},
      {"F,B1", "U0,U1", T{"F1/-1", "F1/0", "B1/-1", "B1/0"}, T{"Hill Farm", "Hill Farm", "River Flats", "River Flats"}},
      {"B2,B2", "", T{"B2/-1", "B2/-1"}, T{"Back Hill", "Back Hill"}},
      {"e1m2,f", "u2", T{"E1M2/1", "F1/1"}, T{"Ewe Hoggets", "Hill Farm"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.operands) + " | " + c.farmlets);
    TConsoleOperandList list;
    list.ParseOperands(farm, c.operands);
    list.ParseFarmlets(farm, c.farmlets);
    list.Build(farm);
    T codes, names;
    for (int i = 0; i < list.Count(); ++i) {
      const TConsoleOperand& operand = list.GetOperand(i);
      codes.push_back(operand.GetCode() + "/" + std::to_string(operand.GetFarmlet()));
      // Names are collected beside the codes so that a right code attached to the wrong object
      // still fails.
      names.push_back(operand.GetOperand()->GetName());
    }
    EXPECT_EQ(codes, c.want);
    EXPECT_EQ(names, c.names);
  }
}

TEST_F(ConsoleOperandListTest, AnOperandTextThePlanCannotAnswerIsAUsageError) {
  TFarm hill(nullptr);
  hill_farm::Build(hill);
  TFarm bare(nullptr);
  // These endings start with the quote that closes the switch text, so a row reads: Block switch
  // "/B4" is not valid: the plan has 3 block(s).
  const std::string blocks = "\" is not valid: the plan has 3 block(s).";
  const std::string enterprises = "\" is not valid: the plan has 2 enterprise(s).";
  const std::string species = "\" is not valid: the plan has 4 species.";
  // In a mob text the enterprise is checked first: "E3M1" reports the enterprise count, "E1M3" the
  // mobs of enterprise 1. A fixed mob number behind "E*" must exist in every enterprise, so "E*M2"
  // fails on enterprise 2, which has one mob. The species limit is 4 whatever stock there is, so
  // "S3" is valid on Hill Farm and "S5" is not.
  const struct {
    TFarm* farm;
    const char* text;
    std::string want;
  } kCases[] = {
      {&hill, "B4", "Block switch \"/B4" + blocks},
      {&hill, "B0", "Block switch \"/B0" + blocks},
      {&hill, "BX", "Block switch \"/BX" + blocks},
      {&hill, "B", "Block switch \"/B" + blocks},
      {&hill, "B-1", "Block switch \"/B-1" + blocks},
      {&hill, "B99999999999999999999", "Block switch \"/B99999999999999999999" + blocks},
      {&hill, "E3", "Enterprise switch \"/E3" + enterprises},
      {&hill, "E", "Enterprise switch \"/E" + enterprises},
      {&hill, "E3M1", "Mob switch \"/E3M1" + enterprises},
      {&hill, "EM1", "Mob switch \"/EM1" + enterprises},
      {&hill, "EXM1", "Mob switch \"/EXM1" + enterprises},
      {&hill, "E1M3", "Mob switch \"/E1M3\" is not valid: enterprise 1 has 2 mob(s)."},
      {&hill, "E1M", "Mob switch \"/E1M\" is not valid: enterprise 1 has 2 mob(s)."},
      {&hill, "E1MX", "Mob switch \"/E1MX\" is not valid: enterprise 1 has 2 mob(s)."},
      {&hill, "E*M2", "Mob switch \"/E*M2\" is not valid: enterprise 2 has 1 mob(s)."},
      {&hill, "S5", "Species switch \"/S5" + species},
      {&hill, "S0", "Species switch \"/S0" + species},
      {&hill, "S", "Species switch \"/S" + species},
      {&hill, "s9", "Species switch \"/S9" + species},  // shown as the parser holds it, upper-cased
      {&hill, "B1,E9,S9", "Enterprise switch \"/E9" + enterprises},  // the first bad text
      {&bare, "B1", "Block switch \"/B1\" is not valid: the plan has 0 block(s)."},
      {&bare, "E*M1", "Mob switch \"/E*M1\" is not valid: the plan has 0 enterprise(s)."},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    TConsoleOperandList list;
    try {
      list.ParseOperands(*c.farm, c.text);
      ADD_FAILURE() << "no error";
    } catch (const TOperandSwitchError& e) {
      EXPECT_EQ(std::string(e.what()), c.want);
    }
  }
}

// Valid texts that select nothing: no operand at all, since an operand text was given.
TEST_F(ConsoleOperandListTest, AValidTextOnAnEmptyPlanSelectsNothing) {
  TFarm bare(nullptr);
  // "E*M*" is accepted here while "E*M1" on the same kind of plan is an error: a wildcard may
  // match nothing, a fixed number may not.
  for (const char* text : {"B*", "E*", "E*M*", "S*", "S1"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(Built(bare, text, ""), std::vector<std::string>{});
  }
}

// Blocks are numbered by display position, which need not be the order of their groups' lists.
TEST_F(ConsoleOperandListTest, BlockCodesAreDisplayPositions) {
  TFarm farm(nullptr);
  hill_farm::Build(farm);
  TBlocks& blocks = farm.GetPlan()->GetBlocks();
  // Positions 0 and 2 trade places, and Back Hill keeps the middle one.
  blocks.Reposition(0, 2);  // Pines first, River Flats last
  // Checked fatally, since the codes below prove nothing unless the display order really changed.
  ASSERT_EQ(blocks.GetDisplay().GetBlock(0)->GetName(), "Pines");
  TConsoleOperandList list;
  list.ParseOperands(farm, "B1,B3");
  // ParseFarmlets is left out on purpose of the case: Build works from the operand texts alone.
  list.Build(farm);
  // Must stop the test on a mismatch, because GetOperand throws for an index outside the list.
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(list.GetOperand(0).GetOperand()->GetName(), "Pines");
  EXPECT_EQ(list.GetOperand(0).GetCode(), "B1");
  EXPECT_EQ(list.GetOperand(1).GetOperand()->GetName(), "River Flats");
  EXPECT_EQ(list.GetOperand(1).GetCode(), "B3");
}

TEST_F(ConsoleOperandListTest, GetOperandOutsideTheListIsTheListsIndexError) {
  TConsoleOperandList list;
  // A new list is empty until Build, so index 0 is already past its end; the default farm operand
  // is not there yet.
  EXPECT_THROW(list.GetOperand(0), std::out_of_range);
}

}  // namespace
