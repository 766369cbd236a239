/*
 * Checks the widest name and area texts measured for a tree view, over a plan's farmlets or over
 * one farmlet's blocks. Both widths come from a single pass that is kept until Touch, so the
 * getters may be called in either order. The fake measurer gives 10 per character and records each
 * text, which lets the tests tell a kept width from a new measurement.
 */
#include "model/core/tree_view_util.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common/series/daily_byte.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/farmlet.h"
#include "model/core/farmlet_list.h"
#include "support/fake_clock.h"
#include "support/fake_plan_query.h"
#include "support/fake_text_measurer.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// A plan whose code letter a test may change.
class TLetterPlan : public TFakePlanQuery {
public:
  char GetCode() const override { return Code; }
  // With 'P' the farmlets are measured; the test that changes it to 'u' expects no measuring at
  // all.
  char Code = 'P';
};

class TreeViewUtilTest : public ::testing::Test {
protected:
  TreeViewUtilTest() {
    FCal.GetRun().SetStart1Code(202507);
    FCal.GetDisplay().SetStart1Code(202507);
    // The plan already has a farmlet, "Farmlet 1", so this one gets index 1 and the second of the
    // area texts.
    auto* second = static_cast<TFarmlet*>(FPlan.Farmlets->GetList().AddItem());
    second->SetName("Hill Block");
    FPlan.Areas = {{0, "12 ha"}, {1, "1,234 ha"}};
  }
  // A block allocated to AUnit over the whole display range.
  void AddBlock(int AGroup, const std::string& AName, const std::string& AArea, int AUnit) {
    TFakeBlockQuery& block = FPlan.AddBlock(AGroup, AName, AArea, &FCal);
    // The unit is the index of the farmlet that holds the block: 0 for the first, 1 for the
    // second.
    block.Allocation.GetUnits().SetValueAt(FCal.GetRun().GetStartDateInt(), static_cast<uint8_t>(AUnit));
  }

  TFakeClock FClock{46000.5};
  // Declared before the plan, whose blocks are given its address, so that it is destroyed after
  // them.
  TCalendar FCal{nullptr};
  TLetterPlan FPlan;
  TFakeTextMeasurer FMeasurer;
};

}  // namespace

TEST_F(TreeViewUtilTest, APlanMeasuresItsFarmletsNamesAndAreasOnceUntilTouched) {
  TTreeViewUtil util(&FPlan);
  util.SetCanvas(&FMeasurer);
  EXPECT_EQ(util.GetMaxNameWidth(), 100);  // "Hill Block"
  EXPECT_EQ(util.GetMaxAreaWidth(), 80);   // "1,234 ha"
  EXPECT_TRUE(util.GetWidthsIntact());
  EXPECT_THAT(FMeasurer.Texts, ElementsAre("Farmlet 1", "12 ha", "Hill Block", "1,234 ha"));
  FMeasurer.Texts.clear();
  EXPECT_EQ(util.GetMaxNameWidth(), 100);
  EXPECT_THAT(FMeasurer.Texts, IsEmpty());
  FPlan.Farmlets->GetUnit(0)->SetName("The Long Flats");
  // A rename alone is not noticed. After Touch the new name of 14 characters gives 140.
  EXPECT_EQ(util.GetMaxNameWidth(), 100);
  util.Touch();
  EXPECT_EQ(util.GetMaxAreaWidth(), 80);
  EXPECT_EQ(util.GetMaxNameWidth(), 140);
  // Four texts and not eight: the area getter measured again after Touch, and the name getter used
  // the same pass.
  EXPECT_EQ(FMeasurer.Texts.size(), 4u);
}

TEST_F(TreeViewUtilTest, APlanWithoutFarmletsMeasuresZeroAndCountsAsIntact) {
  FPlan.Farmlets->GetList().ClearWithoutUndo();
  TTreeViewUtil util(&FPlan);
  util.SetCanvas(&FMeasurer);
  EXPECT_EQ(util.GetMaxNameWidth(), 0);
  EXPECT_EQ(util.GetMaxAreaWidth(), 0);
  // Zero is a finished result here, so an empty plan is not measured again on each call.
  EXPECT_TRUE(util.GetWidthsIntact());
}

TEST_F(TreeViewUtilTest, AFarmletMeasuresOnlyTheBlocksItsDisplayAllocationIncludes) {
  AddBlock(0, "North", "40 ha", 0);
  AddBlock(0, "A Much Wider Block Name", "999,999 ha", 1);
  AddBlock(1, "Pines", "5 ha", 0);
  AddBlock(2, "Scrub", "3.5 ha", 0);
  TTreeViewUtil& util = FPlan.Farmlets->GetUnit(0)->GetTreeViewUtil();
  util.SetCanvas(&FMeasurer);
  EXPECT_EQ(util.GetMaxNameWidth(), 50);
  // "3.5 ha" is the widest at 6 characters, giving 60. The much wider block belongs to the other
  // farmlet and is not even measured.
  EXPECT_EQ(util.GetMaxAreaWidth(), 60);
  EXPECT_THAT(FMeasurer.Texts, ElementsAre("North", "40 ha", "Pines", "5 ha", "Scrub", "3.5 ha"));
  FMeasurer.Texts.clear();
  TTreeViewUtil& other = FPlan.Farmlets->GetUnit(1)->GetTreeViewUtil();
  other.SetCanvas(&FMeasurer);
  EXPECT_EQ(other.GetMaxNameWidth(), 230);
  EXPECT_THAT(FMeasurer.Texts, ElementsAre("A Much Wider Block Name", "999,999 ha"));
}

TEST_F(TreeViewUtilTest, AFarmletWithNoBlocksMeasuresZero) {
  AddBlock(0, "North", "40 ha", 1);
  TTreeViewUtil& util = FPlan.Farmlets->GetUnit(0)->GetTreeViewUtil();
  util.SetCanvas(&FMeasurer);
  EXPECT_EQ(util.GetMaxNameWidth(), 0);
  EXPECT_EQ(util.GetMaxAreaWidth(), 0);
  EXPECT_TRUE(util.GetWidthsIntact());
  EXPECT_THAT(FMeasurer.Texts, IsEmpty());
}

TEST_F(TreeViewUtilTest, AnotherCodeLetterMeasuresNothingAndKeepsTheOldWidths) {
  TTreeViewUtil util(&FPlan);
  util.SetCanvas(&FMeasurer);
  ASSERT_EQ(util.GetMaxNameWidth(), 100);
  FPlan.Code = 'u';
  // Touch makes the widths stale, but with this letter no new pass replaces them, so the old 100
  // and 80 are still returned.
  util.Touch();
  FMeasurer.Texts.clear();
  FPlan.Farmlets->GetUnit(0)->SetName("The Long Flats");
  EXPECT_EQ(util.GetMaxNameWidth(), 100);
  EXPECT_EQ(util.GetMaxAreaWidth(), 80);
  EXPECT_THAT(FMeasurer.Texts, IsEmpty());
}

TEST_F(TreeViewUtilTest, WithoutAMeasurerNothingIsMeasuredUntilOneIsSet) {
  TTreeViewUtil util(&FPlan);
  EXPECT_EQ(util.GetCanvas(), nullptr);
  EXPECT_EQ(util.GetMaxNameWidth(), 0);
  EXPECT_EQ(util.GetMaxAreaWidth(), 0);
  // Without a measurer the widths stay marked as not intact, so the next getter after SetCanvas
  // measures without a call to Touch.
  EXPECT_FALSE(util.GetWidthsIntact());
  util.SetCanvas(&FMeasurer);
  EXPECT_EQ(util.GetMaxNameWidth(), 100);
}
