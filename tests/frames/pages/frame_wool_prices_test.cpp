// The wool and velvet price page: the grid's captions, the writes after an edit by row, refused prices shown again,
// the heading's currency and the locked page.
#include "frames/pages/frame_wool_prices.h"

#include <gtest/gtest.h>

#include <string>

#include "controls/grid/quor_report.h"
#include "controls/grid/report_cell.h"
#include "model/core/farm.h"
#include "model/core/farm_context.h"
#include "model/core/plan.h"
#include "model/finance/local_prices.h"
#include "page_cells.h"
#include "page_scene.h"
#include "support/navigator_farm.h"
#include "support/qt/pixel_count.h"
#include "support/qt/widget_grab.h"

namespace {

using page_cells::Ask;
using page_cells::Edit;

class FrameWoolPricesTest : public ::testing::Test {
protected:
  FrameWoolPricesTest() : FFarm(navigator_farm::AddFarm(FScene.Env.Set(), "Hill")) {}

  TQuorReport& Grid() { return *FFrame.QuorReport; }
  TLocalPrices& Prices() { return FFarm.GetPrices(); }
  // The cell is asked for anew on each call, so a text read after an edit or a refresh is the
  // page's current answer.
  std::string Text(int ACol, int ARow) { return Ask(Grid(), 0, btData, ACol, ARow)->Text(); }

  // The order of these members matters: FFarm is bound to a farm added to FScene's set, so FScene
  // has to be built first, and FFrame, declared last, is destroyed before the scene.
  TPageScene FScene;
  TFarm& FFarm;
  TFrameWoolPrices FFrame;
};

TEST_F(FrameWoolPricesTest, TheGridNamesEachPrice) {
  EXPECT_EQ(FFrame.Title().GetPageName(), "Wool and Velvet Prices");
  EXPECT_EQ(FFrame.Title().GetHelpPage(), "woolprice");
  EXPECT_EQ(FFrame.Title().UID, 396);
  EXPECT_TRUE(FFrame.GetEditable());
  // Wool type t and age a land in row 3 * (t - 1) + a, so type 2, age 3 is row 6; velvet age a
  // lands in row 10 + a, so age 3 is row 13.
  Prices().SetWoolPrice(2, 3, 12.5f);
  Prices().SetVelvetPrice(3, 120);
  FFrame.SetSelObject(FFarm.GetPlan());
  EXPECT_EQ(FFrame.GetPrices(), &Prices());
  // One wool heading, three types of three ages, one velvet heading and three velvet ages: 1 + 9 +
  // 1 + 3 = 14.
  EXPECT_EQ(Grid().GetGroups(0).Data().RowCount(), 14);
  EXPECT_EQ(Text(0, 0), "Wool Prices ($/kg Greasy)");
  EXPECT_EQ(Ask(Grid(), 0, btData, 0, 0)->ColSpan(), 3);
  EXPECT_EQ(Text(0, 10), "Velvet Prices ($/kg)");
  EXPECT_EQ(Text(0, 1), "CrossBred");
  EXPECT_EQ(Ask(Grid(), 0, btData, 0, 1)->RowSpan(), 3);
  EXPECT_EQ(Text(0, 4), "Superfine");
  EXPECT_EQ(Text(0, 7), "Ultrafine");
  EXPECT_EQ(Text(1, 8), "Hogget");
  EXPECT_EQ(Text(0, 12), "2-year");
  // Velvet has no second caption level, so its caption takes columns 0 and 1 and the price stays
  // in column 2, as for wool.
  EXPECT_EQ(Ask(Grid(), 0, btData, 0, 12)->ColSpan(), 2);
  EXPECT_EQ(Text(2, 6), "12.50");
  EXPECT_EQ(Text(2, 13), "120.00");
  EXPECT_EQ(Ask(Grid(), 0, btData, 2, 6)->State(), csEditable);
  EXPECT_EQ(Ask(Grid(), 0, btData, 1, 6)->State(), csDisplay);

  FFarm.GetContext().SetRegion(TFarmContext::kRegionUK);
  FFrame.Refresh();
  EXPECT_EQ(Text(0, 0), "Wool Prices (£/kg Greasy)");
  const QImage image = GrabWidget(FFrame, 360, 380, "wool_prices_page");
  const QRect price = TPageScene::CellInGrab(FFrame, Grid(), 0, btData, 2, 6);
  // More than half of the cell must be plain white background, and the dark pixels checked next
  // show that the price is really drawn on it.
  EXPECT_GT(CountPixels(image, price, kWhite), price.width() * price.height() / 2);
  EXPECT_GT(CountDarkPixels(image, price, 60), 10);
}

// Each row writes its own price; prices the setters refuse leave the old one, which the cell shows again.
TEST_F(FrameWoolPricesTest, EditsWriteTheirRowsPriceAndRefusalsShowTheOldOne) {
  FFrame.SetSelObject(&FFarm);
  const struct {
    const char* name;
    int row;
    const char* text;
    bool velvet;
    int type, age;
    float want;
    const char* shown;
  } kEdits[] = {
      {"ultrafine hogget", 8, "14.2", false, 3, 2, 14.2f, "14.20"},
      {"crossbred lamb", 1, "3", false, 1, 1, 3, "3.00"},
      {"superfine adult", 6, "999.99", false, 2, 3, 999.99f, "999.99"},
      {"superfine adult at 1000", 6, "1000", false, 2, 3, 999.99f, "999.99"},
      {"superfine adult below 0", 6, "-1", false, 2, 3, 999.99f, "999.99"},
      {"velvet 2-year", 12, "85", true, 0, 2, 85, "85.00"},
      {"velvet spiker", 11, "9999", true, 0, 1, 9999, "9,999.00"},
      {"velvet spiker at 10000", 11, "10000", true, 0, 1, 9999, "9,999.00"},
  };
  // The cases run in order on one farm, and a refused price expects the value written just before
  // it: 1000 leaves the 999.99 of the previous case. Reordering them breaks the expectations.
  for (const auto& e : kEdits) {
    SCOPED_TRACE(e.name);
    // Edit returns true for a refused price too, so a refusal shows only in the stored price and
    // the text; on a locked page Edit returns false.
    ASSERT_TRUE(Edit(Grid(), 0, 2, e.row, e.text));
    EXPECT_FLOAT_EQ(e.velvet ? Prices().GetVelvetPrice(e.age) : Prices().GetWoolPrice(e.type, e.age), e.want);
    EXPECT_EQ(Text(2, e.row), e.shown);
  }
}

TEST_F(FrameWoolPricesTest, ALockedPageShowsPricesReadOnly) {
  FFrame.SetSelObject(&FFarm);
  FFrame.SetLocked(true);
  // The first and last price rows of both the wool and the velvet block.
  for (int row : {1, 9, 11, 13}) {
    EXPECT_EQ(Ask(Grid(), 0, btData, 2, row)->State(), csDisplay) << row;
    EXPECT_FALSE(Edit(Grid(), 0, 2, row, "5")) << row;
  }
  EXPECT_EQ(Ask(Grid(), 0, btData, 2, 1)->Color(), 0xE0FFFFu);
  GrabWidget(FFrame, 360, 380, "wool_prices_page_locked");
}

}  // namespace
