// The capital value page of an enterprise or a species group: its header in the farm's currency, a row per mob with
// head, the blank and derived cells, the total row and its shading, and a selection of another kind.
#include "frames/pages/frame_cap_value1.h"

#include <gtest/gtest.h>

#include <string>

#include "common/draw/color_utils.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/report_cell.h"
#include "model/core/farm.h"
#include "model/core/farm_context.h"
#include "model/core/livestock_group.h"
#include "model/core/plan.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "page_cells.h"
#include "page_scene.h"
#include "support/demo_farm.h"
#include "support/navigator_farm.h"
#include "support/qt/pixel_count.h"
#include "support/qt/widget_grab.h"

namespace {

using page_cells::Ask;

// The navigator's farm (which values no stock: the money columns show blank) with the farm defaults and a second sheep enterprise: "Flock" holds Ewes and Hoggets without head and 120
// two-tooths of 55 kg; "Second Flock" 12 rams of 80 kg and a mob of 30 wethers sold in full in its first month.
class FrameCapValue1Test : public ::testing::Test {
protected:
  FrameCapValue1Test() : FFarm(navigator_farm::AddFarm(FScene.Env.Set(), "Hill")) {
    FillFarmDefaults(FFarm);
    TPlan& plan = *FFarm.GetPlan();
    FFlock = plan.GetEnterprises().GetEnterprise(0);
    demo_farm::AddMob(*FFlock, "Two-tooths", 0, sxEwe, false, 20, 120, 55);
    TEnterprise& second = navigator_farm::AddEnterprise(plan, spSheep, "Second Flock");
    demo_farm::AddMob(second, "Rams", 0, sxRam, true, 36, 12, 80);
    TMob& wethers = demo_farm::AddMob(second, "Wethers", 0, sxWether, true, 30, 30, 60);
    demo_farm::AddWorksSale(wethers, demo_farm::Day(2025, 7, 10), 0);
    TSpeciesGroupList& groups = plan.GetSpeciesGroups();
    for (int i = 0; i < groups.GetCount(); ++i)
      if (groups.GetGroup(i)->GetSpecies() == spSheep) FSheep = groups.GetGroup(i);
  }

  TQuorReport& Grid() { return *FFrame.QuorReport; }
  std::string Text(TBandType ABand, int ACol, int ARow) { return Ask(Grid(), 0, ABand, ACol, ARow)->Text(); }

  TPageScene FScene;
  TFarm& FFarm;
  TEnterprise* FFlock = nullptr;
  TSpeciesGroup* FSheep = nullptr;
  TFrameCapValue1 FFrame;
};

// The species group lists the mobs of both enterprises in enterprise order.
TEST_F(FrameCapValue1Test, ASpeciesGroupListsTheMobsOfItsEnterprisesInOrder) {
  EXPECT_EQ(FFrame.Title().GetPageName(), "Capital Value");
  EXPECT_EQ(FFrame.Title().GetHelpPage(), "capitalvalue");
  EXPECT_EQ(FFrame.Title().UID, 213);
  EXPECT_TRUE(FFrame.FUnitAware);
  ASSERT_NE(FSheep, nullptr);
  FFrame.SetSelObject(FSheep);
  ASSERT_EQ(Grid().GetGroups(0).Data().RowCount(), 3);
  EXPECT_EQ(FFrame.GetMaxRow(), 2);
  EXPECT_EQ(Text(btData, 0, 0), "Two-tooths");
  EXPECT_EQ(Text(btData, 0, 1), "Rams");
  EXPECT_EQ(Text(btData, 0, 2), "Wethers");
  EXPECT_EQ(Ask(Grid(), 0, btData, 0, 0)->WideStr(), "Two-tooths");

  const TCapValData& data = FFrame.GetData();
  const TCapValPoint& start = data.GetRow(0).GetStart();
  EXPECT_EQ(Text(btData, 1, 0), "120");
  EXPECT_EQ(Text(btData, 2, 0), "55");
  TReportCell expected(&Grid());
  expected.SetDecimals(2);
  expected.SetBlankZero(true);
  expected.SetAsFloat(start.GetPerKg());
  EXPECT_EQ(Text(btData, 4, 0), expected.Text());
  EXPECT_EQ(Ask(Grid(), 0, btData, 4, 0)->WideStr(), "0.00");
  EXPECT_EQ(Ask(Grid(), 0, btData, 1, 0)->Alignment(), caCenterRight);

  // The wethers are all sold: their close shows no head and blank per-head and per-kg values.
  EXPECT_GT(data.GetRow(2).GetStart().GetNumber(), 0);
  EXPECT_EQ(data.GetRow(2).GetFinish().GetNumber(), 0);
  for (int col : {6, 8, 9}) EXPECT_EQ(Text(btData, col, 2), "") << col;

  // Rows alternate plain and shaded; with an even last row the total row is shaded.
  EXPECT_EQ(Ask(Grid(), 0, btData, 3, 0)->Color(), 0xFFFFFFu);
  EXPECT_EQ(Ask(Grid(), 0, btData, 3, 1)->Color(), GetRowShadingColor(true));
  EXPECT_EQ(Ask(Grid(), 0, btTotal, 3, 0)->Color(), GetRowShadingColor(true));
  EXPECT_EQ(Text(btTotal, 0, 0), "Total");
  TReportCell total(&Grid());
  total.SetAsFloat(data.GetTotChange());
  EXPECT_EQ(Text(btTotal, 11, 0), total.Text());
  EXPECT_EQ(Text(btTotal, 3, 0), "");
  EXPECT_EQ(Ask(Grid(), 0, btTotal, 11, 0)->Frame().Right().Width(), 2);

  const QImage image = GrabWidget(FFrame, 900, 260, "capital_value_page");
  const QRect names = TPageScene::CellInGrab(FFrame, Grid(), 0, btData, 0, 1);
  EXPECT_GT(CountDarkPixels(image, names, 60), 20);
}

TEST_F(FrameCapValue1Test, HeadingsTakeTheFarmsCurrencySign) {
  const struct {
    const char* name;
    int region;
    const char* perHead;
    const char* total;
  } kCases[] = {{"dollars", 0, "$/hd", "$ Total"}, {"pounds", TFarmContext::kRegionUK, "£/hd", "£ Total"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    FFarm.GetContext().SetRegion(static_cast<uint8_t>(c.region));
    FFrame.SetSelObject(nullptr);
    FFrame.SetSelObject(FFlock);
    EXPECT_EQ(Text(btColHeader, 0, 0), "Mob");
    EXPECT_EQ(Ask(Grid(), 0, btColHeader, 0, 0)->RowSpan(), 2);
    EXPECT_EQ(Text(btColHeader, 1, 0), "Open");
    EXPECT_EQ(Ask(Grid(), 0, btColHeader, 1, 0)->ColSpan(), 5);
    EXPECT_EQ(Text(btColHeader, 6, 0), "Close");
    EXPECT_EQ(Text(btColHeader, 11, 0), "Change");
    EXPECT_EQ(Text(btColHeader, 1, 1), "Number");
    EXPECT_EQ(Text(btColHeader, 2, 1), "kg/hd");
    EXPECT_EQ(Text(btColHeader, 3, 1), c.perHead);
    EXPECT_EQ(Text(btColHeader, 5, 1), c.total);
    EXPECT_EQ(Text(btColHeader, 8, 1), c.perHead);
    EXPECT_EQ(Text(btColHeader, 11, 1), c.total);
  }
}

// An enterprise none of whose mobs has head shows no rows and a total row of zeros, plain after an odd last row
// (-1); a selection of another kind keeps what was shown.
TEST_F(FrameCapValue1Test, AnEnterpriseWithoutHeadShowsZeroTotals) {
  TEnterprise& cattle = *FFarm.GetPlan()->GetEnterprises().GetEnterprise(1);
  FFrame.SetSelObject(&cattle);
  EXPECT_EQ(Grid().GetGroups(0).Data().RowCount(), 0);
  for (int col : {5, 10, 11}) EXPECT_EQ(Text(btTotal, col, 0), "0") << col;
  EXPECT_EQ(Ask(Grid(), 0, btTotal, 5, 0)->Color(), 0xFFFFFFu);
  GrabWidget(FFrame, 700, 160, "capital_value_page_empty");

  FFrame.SetSelObject(FFlock);
  EXPECT_EQ(Grid().GetGroups(0).Data().RowCount(), 1);
  FFrame.SetSelObject(&FFarm);
  EXPECT_EQ(Grid().GetGroups(0).Data().RowCount(), 1);
  EXPECT_EQ(Text(btData, 0, 0), "Two-tooths");
}

}  // namespace
