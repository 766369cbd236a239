/*
 * Checks how a new scenario is made from an existing farm: which farm is offered as its base, how
 * the typed name is capitalised, and what MakeScenario does to the copy and to the base. The first
 * two are tables of plain strings; the last test makes three scenarios in one farm set, so its
 * later steps build on the state the earlier ones leave.
 */
#include "app/shell/new_scenario.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/links/cloud_info.h"
#include "common/persist/memory_stream.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/core/general.h"
#include "model/core/open_farm_list.h"
#include "model/core/plan.h"
#include "model/core/plan_list.h"
#include "support/farm_set_env.h"
#include "support/navigator_farm.h"

namespace {

std::vector<uint8_t> Stream(const TFarm& AFarm) {
  TMemoryStream stream;
  AFarm.WriteStream2(stream);
  return stream.Bytes();
}

// A farm with no plans gives true for either value of ALocked, since the loop finds nothing to
// contradict it.
bool AllLocked(const TFarm& AFarm, bool ALocked) {
  for (int i = 0; i < AFarm.GetPlans().GetCount(); ++i)
    if (AFarm.GetPlans().GetPlan(i)->GetLocked() != ALocked) return false;
  return true;
}

}  // namespace

// The result is an index: "BaSe" at 2 beats the empty name at 0. An empty list also gives 0, so a
// caller cannot tell it from the first farm.
TEST(NewScenario, TheBaseFirstOffered) {
  const struct {
    const char* name;
    std::vector<std::string> scenarios;
    int want;
  } kCases[] = {
      {"base in any capitals wins", {"", "Dry", "BaSe"}, 2},
      {"else the first without a scenario", {"Dry", "", ""}, 1},
      {"else the first farm", {"Dry", "Wet"}, 0},
      {"no farm", {}, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FirstScenarioBase(c.scenarios), c.want);
  }
}

TEST(NewScenario, TheNameAsTyped) {
  // Just a leading ASCII letter is raised; the two-byte UTF-8 letter that opens the last case must
  // keep its bytes.
  const struct {
    const char* typed;
    const char* want;
  } kCases[] = {{"xyz", "Xyz"}, {" dry", " dry"}, {"2nd", "2nd"}, {"Wet", "Wet"}, {"x", "X"}, {"", ""},
                {"\xC3\xA9t\xC3\xA9", "\xC3\xA9t\xC3\xA9"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(ScenarioNameAsTyped(c.typed), c.want);
  }
}

TEST(NewScenario, TheCopyIsAnUnsavedLocalFarmAndTheBaseStaysLocked) {
  TFarmSetEnv env;
  TFarmData& set = env.Set();
  TFarm& base = navigator_farm::AddFarm(set, "Hill");
  base.SetFileName("Hill.tvx");
  base.SetFileNameWithPath("/farms/Hill.tvx");
  base.GetGeneral().SetLastUsedFileName("/farms/Hill.tvx");
  base.GetCloud().SetIsCloud(true);
  base.GetCloud().SetModelID(77);
  base.SetSaved(true);
  // Taken before MakeScenario names the base and locks its plans; undoing those two changes below
  // must give the same bytes again.
  const std::vector<uint8_t> before = Stream(base);

  TFarm& copy = MakeScenario(set, base, "Xyz");
  ASSERT_EQ(set.GetFarms().GetCount(), 2);
  EXPECT_EQ(set.GetFarms().GetFarm(1), &copy);
  EXPECT_EQ(set.GetCurrent(), &copy);
  EXPECT_EQ(copy.GetNamePlusScenario(), "Hill - Xyz");
  EXPECT_EQ(base.GetNamePlusScenario(), "Hill - Base");
  EXPECT_TRUE(AllLocked(base, true));
  EXPECT_TRUE(AllLocked(copy, false));
  EXPECT_EQ(copy.GetFileName(), "");
  EXPECT_EQ(copy.GetFileNameWithPath(), "");
  EXPECT_EQ(copy.GetGeneral().GetLastUsedFileName(), "");
  EXPECT_FALSE(copy.GetCloud().GetIsCloud());
  EXPECT_EQ(copy.GetCloud().GetModelID(), 0);
  EXPECT_FALSE(copy.GetSaved());
  // The base is as it was apart from its scenario name and locks.
  base.SetScenarioName("");
  base.GetPlans().LockAll(false);
  EXPECT_EQ(Stream(base), before);
  base.SetScenarioName("Base");
  base.GetPlans().LockAll(true);

  // A second scenario of the same base leaves it locked; a scenario may be a base itself.
  TFarm& second = MakeScenario(set, base, "Dry");
  EXPECT_TRUE(AllLocked(base, true));
  EXPECT_TRUE(AllLocked(second, false));
  EXPECT_TRUE(AllLocked(copy, false));
  EXPECT_EQ(base.GetScenarioName(), "Base");
  // A base that already has a scenario name keeps it, so copy stays "Xyz" while its plans become
  // locked.
  TFarm& third = MakeScenario(set, copy, "Wet");
  EXPECT_EQ(copy.GetScenarioName(), "Xyz");
  EXPECT_TRUE(AllLocked(copy, true));
  EXPECT_EQ(third.GetNamePlusScenario(), "Hill - Wet");
  set.CloseAll();
}
