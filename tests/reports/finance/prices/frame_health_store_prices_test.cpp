// The animal health cost page and the store price page: their tables, the health costs written by block and refused
// out of range or as text, the farm's read-only state rather than the plan's lock, and the store table of an old
// file shown read-only with carried prices in italics.
#include <gtest/gtest.h>

#include <string>

#include "common/persist/memory_stream.h"
#include "common/persist/stream_version.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/quor_report_group.h"
#include "controls/grid/report_cell.h"
#include "frames/pages/page_cells.h"
#include "frames/pages/page_scene.h"
#include "frames/title/frame_title.h"
#include "model/core/farm.h"
#include "model/core/farm_context.h"
#include "model/core/plan.h"
#include "model/finance/local_prices.h"
#include "model/finance/old_store_prices.h"
#include "model/finance/price.h"
#include "model/finance/price_list.h"
#include "reports/finance/prices/frames/frame_health_prices.h"
#include "reports/finance/prices/frames/frame_store_prices.h"
#include "support/fake_message_prompt.h"
#include "support/navigator_farm.h"
#include "support/qt/pixel_count.h"
#include "support/qt/widget_grab.h"
#include "support/stock_prices_records.h"

namespace health_store_prices_test {

using page_cells::Ask;
using page_cells::Edit;

constexpr int kGrabWidth = 1000;
constexpr int kGrabHeight = 700;
const QColor kCream(255, 251, 240);

class FrameHealthPricesTest : public ::testing::Test {
protected:
  FrameHealthPricesTest() : FFarm(navigator_farm::AddFarm(FScene.Env.Set(), "Hill")) {}

  TQuorReport& Grid() { return *FFrame.QuorReport; }
  TLocalPrices& Prices() { return FFarm.GetPrices(); }
  std::string Text(TBandType ABand, int ACol, int ARow) { return Ask(Grid(), 0, ABand, ACol, ARow)->Text(); }

  TPageScene FScene;
  TFarm& FFarm;
  TFrameHealthPrices FFrame;
};

TEST_F(FrameHealthPricesTest, ThreeBlocksOfClassesWithTheirCosts) {
  EXPECT_EQ(FFrame.Title().GetPageName(), "Animal Health Costs");
  EXPECT_EQ(FFrame.Title().GetHelpPage(), "health");
  EXPECT_EQ(FFrame.Title().UID, 277);
  EXPECT_TRUE(FFrame.GetEditable());
  Prices().SetAnHealth(12, 8.5f);
  FFrame.SetSelObject(FFarm.GetPlan());
  EXPECT_EQ(FFrame.GetPrices(), &Prices());
  TQuorReportGroup& group = Grid().GetGroups(0);
  EXPECT_EQ(group.Data().ColCount(), 6);
  EXPECT_EQ(group.Data().RowCount(), 12);
  EXPECT_EQ(Text(btColHeader, 0, 0), "Animal Health Costs (excl. Velveting)");
  EXPECT_EQ(Ask(Grid(), 0, btColHeader, 0, 0)->ColSpan(), 6);
  const char* kHeads[] = {"Sheep", "$ / hd / yr", "Beef", "$ / hd / yr", "Deer", "$ / hd / yr"};
  for (int col = 0; col < 6; ++col) EXPECT_EQ(Text(btColHeader, col, 1), kHeads[col]) << col;
  const struct {
    int col, row;
    const char* name;
  } kNames[] = {{0, 0, "Ewe Lamb"}, {0, 8, "Wether"},  {2, 0, "Heifer Calf"}, {2, 3, "Cow"},
                {2, 11, "Steer"},   {4, 0, "Hind Fawn"}, {4, 8, "Stag"},       {0, 9, ""}};
  for (const auto& n : kNames) EXPECT_EQ(Text(btData, n.col, n.row), n.name) << n.col << "," << n.row;
  EXPECT_EQ(Text(btData, 3, 3), "8.50");
  EXPECT_EQ(Ask(Grid(), 0, btData, 3, 3)->State(), csEditable);
  EXPECT_EQ(Ask(Grid(), 0, btData, 3, 3)->Color(), 0xFFFFFFu);
  // Sheep and deer leave rows 9-11 shaded and closed; beef uses all twelve.
  for (int col : {1, 5})
    for (int row : {9, 10, 11}) {
      const auto cell = Ask(Grid(), 0, btData, col, row);
      EXPECT_TRUE(cell->Shaded()) << col << "," << row;
      EXPECT_NE(cell->State(), csEditable) << col << "," << row;
      EXPECT_FALSE(Edit(Grid(), 0, col, row, "5"));
    }
  EXPECT_EQ(Ask(Grid(), 0, btData, 3, 11)->State(), csEditable);

  FFarm.GetContext().SetRegion(TFarmContext::kRegionUK);
  FFrame.Refresh();
  EXPECT_EQ(Text(btColHeader, 1, 1), "£ / hd / yr");
  const QImage image = GrabWidget(FFrame, kGrabWidth, kGrabHeight, "health_prices_page");
  const QRect cost = TPageScene::CellInGrab(FFrame, Grid(), 0, btData, 3, 3);
  EXPECT_GT(CountPixels(image, cost, kWhite), cost.width() * cost.height() / 2);
  EXPECT_GT(CountDarkPixels(image, cost, 60), 5);
}

// Each block writes its own class; out-of-range costs and texts that are not numbers leave the stored cost shown.
TEST_F(FrameHealthPricesTest, EditsStoreTheirClassAndRefusalsShowTheOldCost) {
  TFakeMessagePrompt prompt;
  FFrame.SetSelObject(&FFarm);
  const struct {
    const char* name;
    int col, row;
    const char* text;
    int index;
    float want;
    const char* shown;
  } kEdits[] = {
      {"beef row 3 is the cow", 3, 3, "12.50", 12, 12.5f, "12.50"},
      {"1000 is refused", 3, 3, "1000", 12, 12.5f, "12.50"},
      {"a negative cost is refused", 3, 3, "-1", 12, 12.5f, "12.50"},
      {"a text is reported and stores nothing", 3, 3, "abc", 12, 12.5f, "12.50"},
      {"sheep row 2 is the ewe", 1, 2, "4", 2, 4, "4.00"},
      {"deer row 7 is the 3-year stag", 5, 7, "999.99", 28, 999.99f, "999.99"},
      {"an empty cell clears the cost", 1, 2, "", 2, 0, ""},
  };
  for (const auto& e : kEdits) {
    SCOPED_TRACE(e.name);
    ASSERT_TRUE(Edit(Grid(), 0, e.col, e.row, e.text));
    EXPECT_FLOAT_EQ(Prices().GetAnHealth(e.index), e.want);
    EXPECT_EQ(Text(btData, e.col, e.row), e.shown);
  }
  ASSERT_EQ(prompt.Shown().size(), 1u);
  EXPECT_EQ(prompt.Shown()[0].Text, "'abc' is not a valid number.");
}

// The costs are the farm's: a locked plan still edits them, a read-only farm does not.
TEST_F(FrameHealthPricesTest, OnlyAReadOnlyFarmLocksTheCosts) {
  FFrame.SetSelObject(&FFarm);
  FFrame.SetLocked(true);
  EXPECT_TRUE(Edit(Grid(), 0, 3, 0, "3"));
  EXPECT_FLOAT_EQ(Prices().GetAnHealth(9), 3);
  FFarm.SetReadOnly(true);
  FFrame.Refresh();
  EXPECT_EQ(Ask(Grid(), 0, btData, 3, 0)->State(), csSelectable);
  EXPECT_FALSE(Edit(Grid(), 0, 3, 0, "7"));
  EXPECT_FLOAT_EQ(Prices().GetAnHealth(9), 3);
}

class FrameStorePricesTest : public ::testing::Test {
protected:
  FrameStorePricesTest() : FFarm(navigator_farm::AddFarm(FScene.Env.Set(), "Hill")) {}

  // A set read from a file before 6208, which keeps its store table.
  TPrice& OldSet() {
    TStreamVersionGuard version(6207);
    TMemoryStream stream = OldPriceSetRecord(6207, FFarm, false);
    auto& price = *static_cast<TPrice*>(FFarm.GetSchedules().AddItem());
    price.ReadStream(stream);
    price.FreeLocalPrices();
    return price;
  }

  TPageScene FScene;
  TFarm& FFarm;
};

TEST_F(FrameStorePricesTest, TheOldTableIsShownReadOnlyWithCarriedPricesInItalics) {
  TPrice& price = OldSet();
  const float kRow[] = {2, 2, 2, 3, 2, 2};
  for (int period = 1; period <= 6; ++period) price.GetOldStorePrices()->SetDollars(10, period, kRow[period - 1]);
  auto frame = std::make_unique<TFrameStorePrices>();
  EXPECT_EQ(frame->Title().GetPageName(), "Store Prices");
  EXPECT_EQ(frame->Title().UID, 362);
  frame->SetSelObject(&price);
  EXPECT_EQ(frame->GetPrice(), &price);
  TQuorReport& grid = *frame->QuorReport;
  ASSERT_EQ(grid.GroupCount(), 3);
  const struct {
    const char* caption;
    int rows;
    const char* first;
    const char* last;
  } kTabs[] = {
      {"Sheep", 9, "Ewe Lamb", "Wether"}, {"Beef", 12, "Heifer Calf", "Steer"}, {"Deer", 9, "Hind Fawn", "Stag"}};
  for (int tab = 0; tab < 3; ++tab) {
    SCOPED_TRACE(kTabs[tab].caption);
    EXPECT_EQ(grid.GetGroups(tab).Caption(), kTabs[tab].caption);
    EXPECT_EQ(grid.GetGroups(tab).Data().RowCount(), kTabs[tab].rows);
    EXPECT_EQ(Ask(grid, tab, btData, 0, 0)->Text(), kTabs[tab].first);
    EXPECT_EQ(Ask(grid, tab, btData, 0, kTabs[tab].rows - 1)->Text(), kTabs[tab].last);
  }
  EXPECT_EQ(Ask(grid, 0, btColHeader, 0, 0)->Text(), "Stock Class");
  EXPECT_EQ(Ask(grid, 0, btColHeader, 1, 0)->Text(), "Sale & Purchase Price  ($ / kg Live Wt)");
  EXPECT_EQ(Ask(grid, 0, btColHeader, 1, 1)->Text(), "Jan-Feb");
  EXPECT_EQ(Ask(grid, 0, btColHeader, 6, 1)->Text(), "Nov-Dec");
  EXPECT_EQ(Ask(grid, 0, btData, 3, 0)->Text(), "2.50");
  // Class 10, the 1-year heifer, on row 1 of the beef tab: Mar-Apr, May-Jun and Nov-Dec carry the price before.
  const bool kItalic[] = {false, true, true, false, false, true};
  for (int col = 1; col <= 6; ++col) {
    SCOPED_TRACE(col);
    const auto cell = Ask(grid, 1, btData, col, 1);
    EXPECT_EQ(cell->Text(), col == 4 ? "3.00" : "2.00");
    EXPECT_EQ(cell->Italic(), kItalic[col - 1]);
    EXPECT_EQ(cell->Color(), 0xF0FBFFu);
    EXPECT_EQ(cell->State(), csDisplay);
    EXPECT_FALSE(Edit(grid, 1, col, 1, "5"));
  }
  EXPECT_FLOAT_EQ(price.GetOldStorePrices()->GetDollars(10, 1), 2);

  grid.SetSelGroup(1);
  // The first showing lays the tabs out, which lays the grid out again: the second grab paints it.
  GrabWidget(*frame, kGrabWidth, kGrabHeight, "store_prices_page");
  const QImage image = GrabWidget(*frame, kGrabWidth, kGrabHeight, "store_prices_page");
  const QRect cell = TPageScene::CellInGrab(*frame, grid, 1, btData, 2, 1);
  EXPECT_GT(CountPixels(image, cell, kCream), cell.width() * cell.height() / 2);
  // The tab chosen last opens again.
  frame.reset();
  TFrameStorePrices again;
  EXPECT_EQ(again.QuorReport->SelGroup(), 1);
  again.QuorReport->SetSelGroup(0);
}

// A farm shows the set its plan prices with; a set of the current form has no table, so its cells are empty.
TEST_F(FrameStorePricesTest, AFarmShowsItsPlansSetAndANewSetShowsEmptyCells) {
  TFrameStorePrices frame;
  frame.SetSelObject(&FFarm);
  EXPECT_EQ(frame.GetPrice(), nullptr);
  auto& price = *static_cast<TPrice*>(FFarm.GetSchedules().AddItem());
  frame.Refresh();
  EXPECT_EQ(frame.GetPrice(), &price);
  EXPECT_EQ(Ask(*frame.QuorReport, 0, btData, 1, 0)->Text(), "");
  EXPECT_EQ(Ask(*frame.QuorReport, 0, btData, 0, 0)->Text(), "Ewe Lamb");
  FFarm.GetContext().SetRegion(TFarmContext::kRegionUK);
  frame.Refresh();
  EXPECT_EQ(Ask(*frame.QuorReport, 0, btColHeader, 1, 0)->Text(), "Sale & Purchase Price  (£ / kg Live Wt)");
}

}  // namespace health_store_prices_test
