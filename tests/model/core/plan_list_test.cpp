/*
 * Builds plan lists without an owner and checks how they add, rename, trim, lock and store their
 * plans. Tests give plans distinct names, change the list, then compare the names in order through
 * Names, so one comparison covers both the count and which plans survived. The JSON tests share
 * one stream between writing and reading, which works only after the position is set back to the
 * start.
 */
#include "model/core/plan_list.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/persist/memory_stream.h"
#include "model/core/plan.h"

namespace {

std::vector<std::string> Names(const TPlanList& AList) {
  std::vector<std::string> names;
  for (int i = 0; i < AList.GetCount(); ++i) names.push_back(AList.GetPlan(i)->GetName());
  return names;
}

}  // namespace

TEST(PlanList, AddItemMakesAPlanNamedPlan) {
  TPlanList list(nullptr);
  TPlan* plan = list.AddPlan();
  EXPECT_EQ(plan->GetParent(), &list);
  EXPECT_EQ(Names(list), std::vector<std::string>{"Plan"});
}

TEST(PlanList, NormaliseAndUpdateNamesByCount) {
  const struct {
    int count;
    std::vector<std::string> want;
  } kCases[] = {{0, {"Farm"}}, {1, {"Farm"}}, {2, {"Plan", "Actual"}}, {3, {"A", "B", "C"}}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.count);
    TPlanList list(nullptr);
    for (int i = 0; i < c.count; ++i) list.AddPlan()->SetName(std::string(1, static_cast<char>('A' + i)));
    // An empty list gains a plan here, and one or two plans lose the names A and B; three keep
    // theirs.
    list.Normalise(true);
    EXPECT_EQ(Names(list), c.want);
  }
}

TEST(PlanList, KeepLastAndDeleteLast) {
  TPlanList list(nullptr);
  list.AddPlan()->SetName("Only");
  list.KeepLast();
  EXPECT_EQ(Names(list), std::vector<std::string>{"Only"});
  list.AddPlan()->SetName("Second");
  list.AddPlan()->SetName("Third");
  list.KeepLast();
  EXPECT_EQ(Names(list), std::vector<std::string>{"Third"});
  list.AddPlan()->SetName("Fourth");
  list.DeleteLast();
  EXPECT_EQ(Names(list), std::vector<std::string>{"Third"});
  list.DeleteLast();
  // The first call removed Third, so this one meets an empty list and must leave it at zero.
  list.DeleteLast();
  EXPECT_EQ(list.GetCount(), 0);
}

TEST(PlanList, LockAllLocksEveryPlan) {
  TPlanList list(nullptr);
  list.AddPlan();
  list.AddPlan();
  list.LockAll(true);
  EXPECT_TRUE(list.GetPlan(0)->GetLocked());
  EXPECT_TRUE(list.GetPlan(1)->GetLocked());
  list.LockAll(false);
  EXPECT_FALSE(list.GetPlan(0)->GetLocked());
  EXPECT_EQ(list.GetMaxPGR(), 100);
}

TEST(PlanList, JSONHoldsTheFirstPlanAsOneObject) {
  TPlanList list(nullptr);
  list.AddPlan()->SetName("First");
  list.AddPlan()->SetName("Second");
  TMemoryStream stream;
  list.WriteJSON(stream, "", "", "", "");
  const std::string text = stream.AsString();
  EXPECT_EQ(text.front(), '{');
  EXPECT_NE(text.find("\"name\": \"First\""), std::string::npos);
  EXPECT_EQ(text.find("Second"), std::string::npos);

  TPlanList empty(nullptr);
  stream.SetPosition(0);
  // Only First was written, so the list read back holds one plan, not two.
  empty.ReadJSON(stream);
  EXPECT_EQ(Names(empty), std::vector<std::string>{"First"});
}

TEST(PlanList, WritingAnEmptyListToJSONAddsAPlan) {
  TPlanList list(nullptr);
  TMemoryStream stream;
  list.WriteJSON(stream, "", "", "", "");
  EXPECT_EQ(list.GetCount(), 1);
  EXPECT_NE(stream.AsString().find("\"name\": \"Plan\""), std::string::npos);
}
