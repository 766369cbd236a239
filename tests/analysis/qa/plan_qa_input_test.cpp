/*
 * Runs the QA fill on a real farm, from the plan's input to a saved and reopened file. The small
 * farm is built in code, read through TPlanQAInput, and filled into the plan's own issue list. One
 * issue is then marked ignored, the farm is saved and closed, and a second fill on the loaded farm
 * shows what the file carried over: the ignore mark, but not the issues.
 */
#include "analysis/qa/plan_qa_input.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/qa/qa_fill.h"
#include "model/core/farm_data.h"
#include "model/core/qa_issue_list.h"
#include "model/events/transfer_out.h"
#include "support/demo_farm.h"
#include "support/fake_clock.h"
#include "support/farm_set_env.h"

namespace {

// The issues of the list about one object, as their messages.
std::vector<std::string> CaptionsOf(const TQAIssueList& AList, const std::string& AObject) {
  std::vector<std::string> captions;
  for (int i = 0; i < AList.GetCount(); ++i)
    if (AList.GetItem(i).GetObjectName() == AObject) captions.push_back(AList.GetItem(i).GetCaption());
  return captions;
}

// Gives the first issue of the kind, or null when there is none. The issue can be changed even
// though the list is const, which is how the test sets its ignore mark. The pointer leads into the
// list, so look it up again after each fill.
TQAIssue* Find(const TQAIssueList& AList, TQAIssueType AType) {
  for (int i = 0; i < AList.GetCount(); ++i)
    if (AList.GetItem(i).GetIssueType() == AType) return &AList.GetItem(i);
  return nullptr;
}

// A year-long farm shown whole: one pastoral block and a sheep enterprise of mixed-age ewes that are never shorn and
// send 50 head to a farm that is not open.
void BuildSmallFarm(TFarm& AFarm) {
  using demo_farm::Day;
  AFarm.SetName("Ridge");
  FillFarmDefaults(AFarm);
  // Run and display are both July 2024 to June 2025, so the transfer of February 2025 lies inside
  // the range that is checked.
  for (TMonthRange* range : {&AFarm.GetCalendar().GetRun(), &AFarm.GetCalendar().GetDisplay()}) {
    range->SetStart1Code(202407);
    range->SetCount(12);
  }
  TPastureLibrary library;
  demo_farm::AddBlock(AFarm, library, "Flats", 200, 0, 2000, "Wairarapa (fertile)");
  TEnterprise& romney = *AFarm.GetPlan()->GetEnterprises().FindOrCreateEnterprise1("Romney", spSheep);
  TMob& ewes = demo_farm::AddMob(romney, "Ewes", 0, sxEwe, true, 48, 800, 62);
  auto& transfer = static_cast<TTransferOut&>(*ewes.GetEvents().AddEvent(&TTransferOut::ClassInfo()));
  transfer.SetEventDate(Day(2025, 2, 10));
  transfer.GetSell().SetVerb(svNumber);
  transfer.GetSell().SetNumber(50);
  // The bracketed part names a farm that is not open, which makes the remote status rsNoFarm.
  transfer.GetDest().SetName("[Away] Romney: Ewes");
  // Called last, once the date, verb and destination of the event already in the list have been
  // set.
  ewes.GetEvents().RefreshSets();
}

TEST(PlanQAInputTest, ASmallFarmFilledSavedAndReopened) {
  TFakeClock clock{EncodeDate(2024, 9, 1) + 0.5};
  TFarmSetEnv env;
  const std::string path = env.Root() + "/ridge.tvx";
  {
    // This farm reference lives in an inner scope because CloseAll ends the farm; the outer one
    // below is for the reopened farm.
    TFarm& farm = env.Set().AddFarm();
    BuildSmallFarm(farm);
    TPlanQAInput input(*farm.GetPlan());
    ASSERT_EQ(input.GetMobCount(), 1);
    EXPECT_EQ(input.GetMobName(0), "Ewes");
    EXPECT_TRUE(input.GetMobMixedAge(0));
    EXPECT_EQ(input.GetMobSex(0), sxEwe);
    EXPECT_EQ(input.GetDisplayCount(), 12);
    EXPECT_TRUE(input.GetMobHasPeriods(0, 202501));
    EXPECT_GT(input.GetGrowth(202411), 0);
    EXPECT_GT(input.GetEnterpriseEaten(0), 0);
    ASSERT_EQ(input.GetEventCount(0), 1);
    const TQAEvent transfer = input.GetEvent(0, 0);
    EXPECT_EQ(transfer.Type, etTransferOut);
    EXPECT_EQ(transfer.RemoteStatus, rsNoFarm);
    EXPECT_FALSE(transfer.RemoteOffFarm);

    TQAIssueList& qa = farm.GetPlan()->GetQA();
    FillQAIssues(qa);
    EXPECT_FALSE(qa.GetIsTVX());
    const std::vector<std::string> captions = CaptionsOf(qa, "Ewes");
    EXPECT_EQ(std::count(captions.begin(), captions.end(), "Mob is not shorn."), 1);
    EXPECT_EQ(std::count(captions.begin(), captions.end(), "Transfer destination farm not loaded."), 1);
    TQAIssue* notLoaded = Find(qa, qaNoTransferDestFarm);
    ASSERT_NE(notLoaded, nullptr);
    notLoaded->SetIgnore(true);
    // An ignored issue stays in the list and in GetCount; only the valid count drops, by one.
    EXPECT_EQ(qa.GetValidCount(), qa.GetCount() - 1);
    farm.SaveToFile(path);
    env.Set().CloseAll();
  }
  TFarm& farm = env.Set().AddFarm();
  farm.LoadFromFile(path);
  TQAIssueList& qa = farm.GetPlan()->GetQA();
  // Issues are not restored on loading and appear only after a fill. The ignore mark does come
  // back, and only for the issue that had it: the shearing issue, never ignored, returns unmarked.
  EXPECT_EQ(qa.GetCount(), 0);
  FillQAIssues(qa);
  const TQAIssue* notLoaded = Find(qa, qaNoTransferDestFarm);
  ASSERT_NE(notLoaded, nullptr);
  EXPECT_TRUE(notLoaded->GetIgnore());
  const TQAIssue* notShorn = Find(qa, qaNoShear);
  ASSERT_NE(notShorn, nullptr);
  EXPECT_FALSE(notShorn->GetIgnore());
}

}  // namespace
