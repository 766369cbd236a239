#include "analysis/modify/modify_nitrogen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/modify/modify_search.h"
#include "analysis/plantools/farm_generator.h"
#include "common/day_number.h"
#include "common/month_code.h"
#include "model/land/cover_log.h"
#include "model/land/nitrogen.h"
#include "model/land/nitrogen_list.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_list.h"
#include "modify_scene.h"

namespace modify_nitrogen_test {

// The overstocked ewes (August and September short) on the standard block, with a second block without area.
struct TNitrogenScene : TModifyScene {
  TNitrogenScene() : TModifyScene({{0, 1000}}) {
    TFarmGenerator::ScaleEnterprise(*Enterprises[0], 1.5);
    Plan().GetPastoralBlocks().AddItem();
  }
  TPastoralBlock& Block(int AIndex) const { return *Plan().GetPastoralBlocks().GetBlock(AIndex); }
  std::vector<TNitrogen*> Applications(int ABlock) const {
    std::vector<TNitrogen*> list;
    const TNitrogenList& nitrogen = Block(ABlock).GetNitrogen();
    for (int i = 0; i < nitrogen.GetCount(); ++i) list.push_back(nitrogen.GetNitrogen(i));
    return list;
  }
  void ExpectDateOrder(int ABlock) const {
    const std::vector<TNitrogen*> list = Applications(ABlock);
    for (size_t i = 1; i < list.size(); ++i) EXPECT_LE(list[i - 1]->GetDate1(), list[i]->GetDate1()) << i;
  }
};

TEST(ModifyNitrogen, AddsTrimmedApplicationsBesideTheUsersAndInDateOrder) {
  TNitrogenScene scene;
  ASSERT_EQ(scene.Block(1).GetArea(), 0);
  // The user's own application of July 2026 on the standard block, and one of May 2027 listed before it.
  TNitrogen& may = static_cast<TNitrogen&>(*scene.Block(0).GetNitrogen().AddItem());
  may.SetDate1(EncodeDate(2027, 5, 1));
  may.SetRate(20);
  TNitrogen& july = static_cast<TNitrogen&>(*scene.Block(0).GetNitrogen().AddItem());
  july.SetDate1(EncodeDate(2026, 7, 1));
  july.SetRate(30);
  july.SetAutoCreated(true);  // as an earlier search would have left it
  ASSERT_FALSE(scene.DisplayFeasible());
  TModifyNitrogen tool(scene.Plan());
  tool.SetResponse(12);
  const TSearchRun run = RunSearch(tool, {});
  EXPECT_EQ(run.Finished, 1);
  EXPECT_EQ(tool.GetFirstProblemMonth(), 202608);
  EXPECT_TRUE(scene.DisplayFeasible());
  std::vector<TNitrogen*> added;
  for (TNitrogen* nitrogen : scene.Applications(0))
    if (nitrogen != &may && nitrogen != &july) added.push_back(nitrogen);
  ASSERT_FALSE(added.empty());
  for (const TNitrogen* nitrogen : added) {
    SCOPED_TRACE(nitrogen->GetName());
    const int code = nitrogen->GetMonthCode();
    EXPECT_EQ(nitrogen->GetName(), "1 " + MonthCodeCaption(code));
    EXPECT_EQ(nitrogen->GetDate1(), SubMonthStartDate(code, 0));
    EXPECT_EQ(nitrogen->GetDays(), 60);
    EXPECT_EQ(nitrogen->GetArea(), scene.Block(0).GetArea());
    EXPECT_EQ(nitrogen->GetResponse(), 12);
    // 45 kg N/ha times a multiple of 1/256.
    const double share = nitrogen->GetRate() / 45.0 * 256;
    EXPECT_NEAR(share, std::nearbyint(share), 1e-3);
    EXPECT_LT(nitrogen->GetRate(), 45);
    EXPECT_GT(nitrogen->GetRate(), 0);
  }
  // The user's applications stay as they were, the one left flagged on a ticked block included.
  EXPECT_EQ(july.GetRate(), 30);
  EXPECT_EQ(may.GetRate(), 20);
  scene.ExpectDateOrder(0);
  EXPECT_TRUE(scene.Applications(1).empty());  // no pasture area
  EXPECT_GT(tool.GetItem(0)->GetRangeMax(), 1.2f * 30);
}

TEST(ModifyNitrogen, AMonthWithACoverRecordGetsNoneAndAStopStillSorts) {
  TNitrogenScene scene;
  TNitrogen& late = static_cast<TNitrogen&>(*scene.Block(0).GetNitrogen().AddItem());
  late.SetDate1(EncodeDate(2027, 6, 1));
  late.SetRate(5);
  // A cover record in every month the search could try but July 2026.
  for (const int offset : modify_search::kNitrogenOffsets) {
    const int code = modify_search::NitrogenMonth(202608, offset, 202607, true);
    if (code != 202607) scene.Plan().GetCovers().SetMassOn(static_cast<int>(SubMonthStartDate(code, 0)) + 14, 1200);
  }
  ASSERT_FALSE(scene.DisplayFeasible());
  TModifyNitrogen tool(scene.Plan());
  const TSearchRun run = RunSearch(tool, {}, [](TModify& ATool, int) { ATool.RequestStop(); });
  EXPECT_EQ(run.Finished, 1);
  for (const TNitrogen* nitrogen : scene.Applications(0)) {
    if (nitrogen != &late) {
      EXPECT_EQ(nitrogen->GetMonthCode(), 202607);
    }
  }
  scene.ExpectDateOrder(0);
}

// The scene's second block, added after the farm was built, joins the display order when the farm is first written.
TEST(ModifyNitrogen, UndoToTheMomentBeforeTheSearchRestoresTheFarmByteForByte) {
  TNitrogenScene scene;
  TNitrogen& user = static_cast<TNitrogen&>(*scene.Block(0).GetNitrogen().AddItem());
  user.SetDate1(EncodeDate(2026, 9, 1));
  user.SetRate(25);
  scene.Plan().GetCovers().SetMassOn(static_cast<int>(EncodeDate(2026, 12, 15)), 1500);
  ASSERT_FALSE(scene.DisplayFeasible());
  const std::string stream = scene.Tagged();
  const double before = scene.Before();
  TModifyNitrogen tool(scene.Plan());
  const TSearchRun run = RunSearch(tool, {});
  EXPECT_EQ(run.Finished, 1);
  ASSERT_GT(scene.Applications(0).size(), 1u);
  EXPECT_NE(scene.Tagged(), stream);
  scene.Farm.Undo(before);
  EXPECT_EQ(scene.Tagged(), stream);
  ASSERT_EQ(scene.Applications(0).size(), 1u);
  EXPECT_EQ(scene.Applications(0)[0], &user);
  EXPECT_FALSE(scene.DisplayFeasible());
}

TEST(ModifyNitrogen, AResponseOfZeroSelectsNothing) {
  TModifyScene scene({{0, 1000}});
  TModifyNitrogen tool(scene.Plan());
  tool.FillObjectList();
  EXPECT_TRUE(tool.AnySelected());
  tool.SetResponse(0);
  EXPECT_FALSE(tool.AnySelected());
  EXPECT_FLOAT_EQ(tool.GetItem(0)->GetRangeMax(), 1.2f);
}

}  // namespace modify_nitrogen_test
