// The supplement pages as widgets on the demo farm: the container's tabs and the tab kept over a restart, the
// inventories tab (its list, "New Supplement", "Delete", the list's width, the UK captions, the marks freed with
// it), the inventory page's edits and "Clear" through the grid, the measures the tables keep, and renders of each
// tab with a probe of an editable and a read-only inventory cell.
#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QMenu>

#include <memory>
#include <sstream>
#include <string>

#include "common/app/tovrel_persist.h"
#include "controls/buttons/panel_button.h"
#include "controls/grid/quor_report.h"
#include "controls/menu_panel/menu_panel.h"
#include "controls/palette/tovrel_palette.h"
#include "frames/pages/page_cells.h"
#include "frames/pages/page_scene.h"
#include "frames/title/frame_title.h"
#include "model/feed/supp_period_list.h"
#include "model/feed/supp_period_set.h"
#include "reports/pasture/frames/frame_supp_feeding.h"
#include "reports/pasture/frames/frame_supp_financial.h"
#include "reports/pasture/frames/frame_supp_inventories.h"
#include "reports/pasture/frames/frame_supp_inventory.h"
#include "reports/pasture/frames/frame_supp_rec.h"
#include "reports/pasture/frames/frame_supplements.h"
#include "reports/pasture/supp_scene.h"
#include "support/fake_screen.h"
#include "support/golden_text.h"
#include "support/qt/widget_grab.h"

namespace {

using page_cells::Ask;

constexpr int kWidth = 900;
constexpr int kHeight = 560;

class SupplementPagesTest : public ::testing::Test {
protected:
  SupplementPagesTest() { SetGlobalPalette(&FPalette); }
  ~SupplementPagesTest() override { SetGlobalPalette(nullptr); }

  static QAction* Find(QMenu& AMenu, const std::string& AText) {
    for (QAction* action : AMenu.actions())
      if (action->text().toStdString() == AText) return action;
    return nullptr;
  }
  float Bought(int ACode) { return S.BaleageSupp().GetPeriods().GetMonthByCode(ACode, 0)->GetBoughtInclAuto(); }

  TSuppScene S;
  TTovrelPalette FPalette;
  TFakeScreen FScreen{1920, 1080};
};

TEST_F(SupplementPagesTest, TheContainerHasFourTabsAndKeepsTheChosenOne) {
  {
    TFrameSupplements page;
    EXPECT_EQ(page.Title().GetHelpPage(), "supplements");
    ASSERT_EQ(page.Count(), 4);
    const char* const kCaptions[] = {"Inventory", "Feeding", "Summary", "Financial"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(page.GetButton(i).GetCaption(), kCaptions[i]);
    EXPECT_NE(dynamic_cast<TFrameSuppInventories*>(&page.GetFrame(0)), nullptr);
    EXPECT_NE(dynamic_cast<TFrameSuppFeeding*>(&page.GetFrame(1)), nullptr);
    EXPECT_NE(dynamic_cast<TFrameSuppRec*>(&page.GetFrame(2)), nullptr);
    EXPECT_NE(dynamic_cast<TFrameSuppFinancial*>(&page.GetFrame(3)), nullptr);
    page.SetSelObject(&S.Farm);
    page.TabClick(2);
    EXPECT_EQ(page.GetHelpPage(), "supprec");
    // The tabs not shown wait unparented, never as windows of their own.
    for (int i : {0, 1, 3}) {
      EXPECT_EQ(page.GetFrame(i).parentWidget(), nullptr) << i;
      EXPECT_FALSE(page.GetFrame(i).isVisible()) << i;
    }
  }
  // The next program run reads the settings afresh.
  EXPECT_EQ(GetPersist().GetAsInt("supplementsindex"), 2);
  TFrameSupplements again;
  again.SetSelObject(&S.Farm);
  EXPECT_EQ(again.GetSelIndex(), 2);
}

// The inventories tab lists baleage and shows its inventory; "New Supplement" offers the other feeds and adds,
// marks and selects the one chosen; "Delete" takes it out again; the list's width is kept under "Supps"; freeing the
// tab unmarks every supplement.
TEST_F(SupplementPagesTest, TheInventoriesTabListsAddsAndDeletes) {
  TFeed& ryegrass = *S.Farm.GetFeeds().FindByNameAndClass("Annual Ryegrass", fcForage);
  {
    TFrameSuppInventories tab;
    tab.SetSelObject(&S.Farm);
    EXPECT_EQ(tab.Title().GetPageName(), "Supplement Inventory");
    EXPECT_EQ(tab.btnNewSupp->GetCaption(), "New Supplement");
    ASSERT_EQ(tab.MenuPanel1->Count(), 1);
    EXPECT_EQ(tab.MenuPanel1->Items(0)->GetCaption(), "Baleage");
    EXPECT_EQ(tab.GetSelSupp(), &S.BaleageSupp());
    auto* inventory = dynamic_cast<TFrameSuppInventory*>(tab.GetHostedFrame());
    ASSERT_NE(inventory, nullptr);
    EXPECT_EQ(inventory->GetSelObject(), &S.BaleageSupp());
    EXPECT_TRUE(tab.btnDeleteSupp->GetEnabled());
    EXPECT_EQ(Find(*tab.mnuNewSupp, "Baleage"), nullptr) << "offered although in use";
    QAction* add = Find(*tab.mnuNewSupp, "Annual Ryegrass");
    ASSERT_NE(add, nullptr);
    add->trigger();
    TSupplement* added = S.Plan().GetSupps().FindByFeed(&ryegrass);
    ASSERT_NE(added, nullptr);
    EXPECT_TRUE(added->GetMarked());
    EXPECT_EQ(tab.GetSelSupp(), added);
    EXPECT_EQ(tab.MenuPanel1->Count(), 2);
    EXPECT_EQ(inventory->GetSelObject(), added);

    tab.MenuPanel1->resize(240, tab.MenuPanel1->height());
    tab.Splitter1Moved();
    tab.btnDelete1Click();
    EXPECT_EQ(S.Plan().GetSupps().FindByFeed(&ryegrass), nullptr);
    EXPECT_EQ(tab.MenuPanel1->Count(), 1);

    S.Plan().GetSupps().FindOrCreateByFeed(&ryegrass).SetMarked(true);
    tab.SetLocked(true);
    tab.Refresh();
    EXPECT_FALSE(tab.btnNewSupp->GetEnabled());
    EXPECT_FALSE(tab.btnDeleteSupp->GetEnabled());
  }
  EXPECT_FALSE(S.Plan().GetSupps().FindByFeed(&ryegrass)->GetMarked());

  S.SetUK();
  TFrameSuppInventories uk;
  uk.MenuPanel1->resize(185, uk.MenuPanel1->height());
  uk.SetSelObject(&S.Plan());
  EXPECT_EQ(uk.MenuPanel1->width(), 240);
  EXPECT_EQ(uk.Title().GetPageName(), "Forage & Feed Inventory");
  EXPECT_EQ(uk.btnNewSupp->GetCaption(), "New Feed");
}

// A purchase typed into the grid is written under one undo entry; "Clear" is one more; Undo brings each back.
TEST_F(SupplementPagesTest, TheInventoryPageWritesTypedValuesAndClears) {
  TFrameSuppInventory page;
  page.SetSelObject(&S.BaleageSupp());
  EXPECT_TRUE(page.GetEditable());
  TQuorReport& grid = *page.QuorReport;
  ASSERT_EQ(grid.GetGroups(0).Data().RowCount(), 12);
  const int entries = S.Env.UndoLog().GetCount();
  S.Tick();
  ASSERT_TRUE(page_cells::Edit(grid, 0, 2, 3, "12"));
  EXPECT_EQ(S.Env.UndoLog().GetCount(), entries + 1);
  EXPECT_EQ(S.LastEntry(), "Edit|Supplements|Baleage");
  EXPECT_FLOAT_EQ(Bought(202510), 12);
  page.Refresh();
  EXPECT_EQ(Ask(grid, 0, btData, 2, 3)->Text(), "12.0");

  S.Tick();
  page.btnClearClick();
  EXPECT_EQ(S.LastEntry(), "Clear|Baleage|");
  EXPECT_EQ(Bought(202510), 0);
  EXPECT_EQ(Bought(202507), 0);
  S.UndoLast();
  EXPECT_FLOAT_EQ(Bought(202510), 12);
  EXPECT_GT(Bought(202507), 250);

  // The measure is shared by every inventory page.
  page.itmUnitsClick(page.itmDM);
  TFrameSuppInventory other;
  other.SetSelObject(&S.BaleageSupp());
  EXPECT_EQ(other.btnUnits1->GetCaption(), "DM");
  EXPECT_EQ(Ask(*other.QuorReport, 0, btData, 2, 0)->Text(), "80.0");
  other.itmUnitsClick(other.itmUnits);
  EXPECT_EQ(TFrameSuppInventory::GetMeasure(), fmUnits);

  page.SetLocked(true);
  page.Refresh();
  EXPECT_FALSE(page_cells::Edit(grid, 0, 2, 3, "5"));
  EXPECT_FLOAT_EQ(Bought(202510), 12);
}

// The summary keeps its measure in "supprecunits", the feeding table in "suppunits"; the financial page adds no undo
// entry.
TEST_F(SupplementPagesTest, TheTablesKeepTheirMeasures) {
  {
    TFrameSuppRec summary;
    summary.SetSelObject(&S.Farm);
    EXPECT_EQ(summary.Title().GetHelpPage(), "supprec");
    EXPECT_EQ(summary.QuorReport->GetGroups(0).Total().RowCount(), 0);
    summary.itmDM->trigger();
    EXPECT_EQ(summary.btnUnits->GetCaption(), "tonnes DM");
    EXPECT_EQ(summary.QuorReport->GetGroups(0).Total().RowCount(), 1);
    TFrameSuppFeeding feeding;
    feeding.SetSelObject(&S.Farm);
    EXPECT_EQ(feeding.QuorReport->GetGroups(0).ColHeader().RowCount(), 3);
    EXPECT_EQ(feeding.QuorReport->GetGroups(0).Data().ColCount(), 2);
    feeding.itmPct->trigger();
    EXPECT_EQ(feeding.btnUnits->GetCaption(), "Percent");
    EXPECT_EQ(feeding.QuorReport->GetGroups(0).ColHeader().RowCount(), 2);
    EXPECT_EQ(feeding.QuorReport->GetGroups(0).Data().ColCount(), 3);
  }
  EXPECT_EQ(GetPersist().GetAsInt("supprecunits"), fmTDM);
  EXPECT_EQ(GetPersist().GetAsInt("suppunits"), suPct);
  TFrameSuppRec summary;
  EXPECT_EQ(summary.GetMeasure(), fmTDM);
  TFrameSuppFeeding feeding;
  EXPECT_EQ(feeding.GetUnits(), suPct);

  TFrameSuppFinancial financial;
  EXPECT_FALSE(financial.GetEditable());
  financial.SetSelObject(&S.Farm);
  EXPECT_EQ(financial.Title().GetPageName(), "Supplement Financial");
  EXPECT_EQ(Ask(*financial.QuorReport, 0, btData, 0, 0)->Text(), "Baleage");
}

// Each tab renders; in the inventory an editable cell is white and a read-only one is not.
TEST_F(SupplementPagesTest, EachTabRendersAndEditableCellsAreWhite) {
  S.Farm.SetShowFarmlets(true);
  TFrameSupplements page;
  page.SetSelObject(&S.Farm);
  const char* const kNames[] = {"supp_inventory_tab", "supp_feeding_tab", "supp_summary_tab", "supp_financial_tab"};
  for (int i = 0; i < page.Count(); ++i) {
    page.TabClick(i);
    const QImage image = GrabWidget(page, kWidth, kHeight, kNames[i]);
    ASSERT_FALSE(image.isNull());
  }
  page.TabClick(0);
  auto& tab = dynamic_cast<TFrameSuppInventories&>(page.GetFrame(0));
  auto* inventory = dynamic_cast<TFrameSuppInventory*>(tab.GetHostedFrame());
  ASSERT_NE(inventory, nullptr);
  const QImage image = GrabWidget(page, kWidth, kHeight, "supp_inventory_probe");
  TQuorReport& grid = *inventory->QuorReport;
  // July's purchase (editable) and production (read-only).
  const QRect buy = TPageScene::CellInGrab(page, grid, 0, btData, 2, 0);
  const QRect produced = TPageScene::CellInGrab(page, grid, 0, btData, 3, 0);
  ASSERT_TRUE(QRect(0, 0, kWidth, kHeight).contains(buy.center()));
  EXPECT_EQ(PixelAt(image, buy.left() + 3, buy.top() + 3), QColor(Qt::white));
  EXPECT_NE(PixelAt(image, produced.left() + 3, produced.top() + 3), QColor(Qt::white));
}

// End to end: a purchase typed into the inventory tab is saved with the farm and read back; the page's export of the
// reloaded farm (every tab in order) is the expected text.
TEST_F(SupplementPagesTest, ATypedPurchaseIsSavedAndExportedWithTheFarm) {
  const std::string path = TestScratchFolder() + "/supplements.tvx";
  {
    TFrameSupplements page;
    page.SetSelObject(&S.Farm);
    page.TabClick(0);
    auto& tab = dynamic_cast<TFrameSuppInventories&>(page.GetFrame(0));
    auto* inventory = dynamic_cast<TFrameSuppInventory*>(tab.GetHostedFrame());
    ASSERT_NE(inventory, nullptr);
    ASSERT_TRUE(page_cells::Edit(*inventory->QuorReport, 0, 2, 3, "40"));
  }
  S.Farm.SaveToFile(path);
  TFarm& copy = S.Env.Set().AddFarm();
  copy.LoadFromFile(path);
  TSupplement* baleage =
      copy.GetPlan()->GetSupps().FindByFeed(copy.GetFeeds().FindByNameAndClass("Baleage", fcConserved));
  ASSERT_NE(baleage, nullptr);
  EXPECT_FLOAT_EQ(baleage->GetPeriods().GetMonthByCode(202510, 0)->GetBoughtInclAuto(), 40);

  TFrameSupplements page;
  page.SetSelObject(&copy);
  std::ostringstream text;
  page.ExportToFile(text, false);
  // Without the version stamp under each table, which moves with every release.
  std::istringstream lines(text.str());
  std::string kept;
  for (std::string line; std::getline(lines, line);)
    if (line.rfind("Tovrel Quenlar", 0) != 0) kept += line + "\n";
  ExpectGolden(kept, "reports/supplement_pages.csv");
}

}  // namespace
