/*
 * Checks when a plan counts as sustainable: with the long-term setting the cover must come back to
 * near where it began, while a short-term plan passes however far the cover moves. The covers come
 * from period lists filled by hand, after which the plan is asked for its verdict. The first test
 * works on the whole farm's cover, the second on the pastoral blocks added together.
 */
#include <gtest/gtest.h>

#include <vector>

#include "model/core/general.h"
#include "model/periods/cover_field.h"
#include "model/periods/feed_data.h"
#include "model/periods/model_data.h"
#include "model/periods/pasture_data.h"
#include "support/model_run_scene.h"

namespace {

// Makes AList two ten-day model periods over 10 ha, the first starting at AStart kg DM/ha and the second finishing
// at AFinish, all of it green.
void FillStartAndFinish(TModelPeriodList& AList, float AStart, float AFinish) {
  AList.Clear();
  for (int part = 0; part < 2; ++part) {
    TModelPeriod& period = AList.Add();
    period.SetStartDate(TModelRunScene::Day(2023, 1, 1 + 10 * part));
    period.SetEndDate(TModelRunScene::Day(2023, 1, 10 + 10 * part));
    TModelData& data = period.GetData();
    data.GetFeed().GetGrazeArea().SetAllTotals(10 * 10);
    TCoverField& green = data.GetPasture().GetGreenCover();
    // Totals are kg over the whole 10 ha, so 2000 kg DM/ha goes in as 20000. Start and finish are
    // equal within a period, which leaves the only change of cover between the two periods.
    green.GetStart().SetTotal(10 * (part == 0 ? AStart : AFinish));
    green.GetFinish().SetTotal(10 * (part == 0 ? AStart : AFinish));
  }
  AList.RefreshSets();
  AList.SetIntact(true);
}

}  // namespace

TEST(PlanSustainable, TheWholeFarmCoverMustComeBackWithin20) {
  const struct {
    const char* name;
    bool longTerm;
    float start, finish;  // kg DM/ha
    bool sustainable;
  } kCases[] = {{"short-term: always", false, 1500, 2500, true},
                {"long-term, 19 apart", true, 2000, 2019, true},
                {"long-term, 20 apart", true, 2000, 2020, false},
                {"long-term, 20 below", true, 2000, 1980, false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TModelRunScene scene(1);
    scene.FFarm.GetGeneral().SetLongTerm(c.longTerm);
    // Without a fill handler the list keeps the hand-made periods.
    scene.FPlan->Model.SetOnFill(nullptr);
    FillStartAndFinish(scene.FPlan->Model, c.start, c.finish);
    EXPECT_EQ(scene.FPlan->GetSustainable(), c.sustainable);
  }
}

TEST(PlanSustainable, TheBlocksSummedMustComeBackWithin20PerBlock) {
  const struct {
    const char* name;
    bool longTerm;
    std::vector<std::pair<float, float>> blocks;  // start and finish covers, kg DM/ha
    bool sustainable;
  } kCases[] = {
      {"short-term: always", false, {{1500, 2500}}, true},
      {"three blocks, 59 apart in all", true, {{2000, 2020}, {2000, 2020}, {2000, 2019}}, true},
      {"three blocks, 60 apart in all", true, {{2000, 2020}, {2000, 2020}, {2000, 2020}}, false},
      {"two blocks that cancel out", true, {{2000, 2500}, {2000, 1500}}, true},
      {"no pastoral blocks", true, {}, false},
  };
  // The limit grows with the blocks: three allow 60, so 20 + 20 + 19 = 59 passes and 60 fails.
  // Gains and losses cancel, and with no blocks a difference of 0 is not under a limit of 0.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TModelRunScene scene(1);
    scene.FFarm.GetGeneral().SetLongTerm(c.longTerm);
    for (const auto& [start, finish] : c.blocks) {
      TPastoralBlock& block = scene.AddBlock(10, 0, start);
      block.PreModel();
      FillStartAndFinish(block.GetModelPeriods(), start, finish);
    }
    EXPECT_EQ(scene.FPlan->GetSustainable1(), c.sustainable);
  }
}
