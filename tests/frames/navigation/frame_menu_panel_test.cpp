/*
 * Checks the view menu for the selected object: which rows it gets, which row is chosen, how rows
 * are coloured and how groups fold. Load reads the fixture's selection and list of last views and
 * fills the menu, and a chosen row is reported through OnSelect, whose captions collect in
 * Selected. Folding a group and updating counts work on the loaded menu without another Load.
 */
#include "frames/navigation/frame_menu_panel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/app/feature.h"
#include "common/app/feature_set.h"
#include "controls/menu_panel/menu_panel.h"
#include "frames/navigation/last_view_list.h"
#include "frames/navigation/navigator_scene.h"
#include "frames/navigation/selection.h"
#include "model/land/note_list.h"
#include "model/land/paddock_list.h"
#include "model/land/pastoral_block.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "support/qt/widget_grab.h"

namespace {

class FrameMenuPanelTest : public ::testing::Test {
protected:
  // The menu is given the addresses of Sel and LastView, which are declared before it and so
  // outlive it.
  FrameMenuPanelTest() {
    Menu.SetSel(&Sel);
    Menu.SetLastView(&LastView);
    Menu.OnSelect = [this](TMenuPanelItem* ARow) { Selected.push_back(ARow->GetCaption()); };
  }
  std::vector<std::string> Captions() const {
    std::vector<std::string> captions;
    for (int i = 0; i < Menu.MenuPanel1->Count(); ++i) captions.push_back(Menu.MenuPanel1->Items(i)->GetCaption());
    return captions;
  }
  // The placeholder keeps a menu without a selected row from being read through a null pointer and
  // shows up plainly in a failed comparison.
  std::string SelectedCaption() const {
    const TMenuPanelItem* row = Menu.MenuPanel1->FirstSelected();
    return row ? row->GetCaption() : std::string("<none>");
  }

  TFarmSetEnv Env;
  TInstalledPalette Palette;
  TFarm& Farm = navigator_farm::AddFarm(Env.Set(), "Hill Farm");
  TSelection Sel;
  TLastViewList LastView;
  TFrameMenuPanel Menu;
  std::vector<std::string> Selected;
};

TEST_F(FrameMenuPanelTest, NothingWithoutAFarmOrASelection) {
  Menu.Load();
  EXPECT_EQ(Menu.MenuPanel1->Count(), 0);
  // The first Load had no selected object; this one has the set itself selected, but with no farm
  // in it.
  Env.Set().CloseAll();
  Sel.SetSelObject(&Env.Set());
  Menu.Load();
  EXPECT_EQ(Menu.MenuPanel1->Count(), 0);
  EXPECT_TRUE(Selected.empty());
}

TEST_F(FrameMenuPanelTest, ReselectsTheLastViewOnce) {
  // Three notes make the caption "Notes (3)", while the remembered name is plain "Notes", so the
  // match must ignore the count.
  for (int i = 0; i < 3; ++i) Farm.GetNotes().AddItem();
  Sel.SetSelObject(&Farm);
  LastView.GetByCode('F').SetValue("Notes");
  Menu.Load();
  EXPECT_EQ(SelectedCaption(), "Notes (3)");
  EXPECT_EQ(Selected, std::vector<std::string>{"Notes (3)"});

  LastView.GetByCode('F').SetValue("No Such View");
  Selected.clear();
  Menu.Load();
  // A remembered name that no row bears falls back to "Properties", again with a single notice.
  EXPECT_EQ(Selected, std::vector<std::string>{"Properties"});
}

TEST_F(FrameMenuPanelTest, RowsLookAsTheirKind) {
  Env.Set().GetFeatures().DgnReports().SetActive(true);
  TMob& ewes = *Farm.GetPlan()->GetEnterprises().GetEnterprise(0)->GetMobs().GetMob(0);
  Sel.SetSelObject(&ewes);
  Menu.Load();
  const QImage image = GrabWidget(Menu, 268, 593, "frame_menu_panel_mob");
  const TTovrelPalette& palette = GlobalPalette();
  // Gives the first row with the caption, whatever its style, or null if there is none.
  const auto row = [this](const std::string& ACaption) -> TMenuPanelItem* {
    for (int i = 0; i < Menu.MenuPanel1->Count(); ++i)
      if (Menu.MenuPanel1->Items(i)->GetCaption() == ACaption) return Menu.MenuPanel1->Items(i);
    return nullptr;
  };
  TMenuPanelItem* header = row("Data Input");
  ASSERT_NE(header, nullptr);
  EXPECT_EQ(header->GetStyle(), isHeader);
  EXPECT_EQ(header->GetColor(), palette.MenuPanelCaption().Face());
  EXPECT_EQ(header->ColorText(), 0xFFFFFFu);
  EXPECT_EQ(row("Properties")->GetColor(), palette.MenuPanelInputs().Face());
  EXPECT_EQ(row("Properties")->GetImageIndex(), 3);
  EXPECT_EQ(row("Demand")->GetColor(), palette.MenuPanel().Face());
  TMenuPanelItem* gas = row("Greenhouse Gas");
  ASSERT_EQ(gas->Count(), 2);
  EXPECT_EQ(gas->Items(0)->GetImageIndex(), 38);
  EXPECT_EQ(gas->Items(1)->GetCaption(), "NEW");
  // Colours hold red in the lowest byte, so 0x0000FF is pure red, as the pixel count below
  // confirms.
  EXPECT_EQ(gas->Items(1)->ColorText(), 0x0000FFu);
  EXPECT_TRUE(gas->Items(1)->GetBold());
  TMenuPanelItem* transactions = nullptr;
  // The caption alone is not enough for this row, so the style is checked too and a header of the
  // same name is passed over.
  for (int i = 0; i < Menu.MenuPanel1->Count(); ++i)
    if (Menu.MenuPanel1->Items(i)->GetCaption() == "Transactions" && Menu.MenuPanel1->Items(i)->GetStyle() == isNormal)
      transactions = Menu.MenuPanel1->Items(i);
  ASSERT_NE(transactions, nullptr);
  EXPECT_EQ(transactions->ColorText(), 0xFF00FFu);
  // The red tag is on the picture, in the row of the view.
  const TMenuPanelRect& tag = gas->Frame();
  // Glyph shapes vary with the font, so a handful of clearly red pixels is enough.
  int red = 0;
  for (int y = tag.Top; y < tag.Bottom + 2; ++y)
    for (int x = 0; x < image.width(); ++x)
      if (PixelAt(image, x, y).red() > 200 && PixelAt(image, x, y).green() < 60) ++red;
  EXPECT_GT(red, 5);
}

TEST_F(FrameMenuPanelTest, ClosedReportsStayClosedForOtherFarms) {
  TFarm& coast = navigator_farm::AddFarm(Env.Set(), "Coast Farm");
  Sel.SetSelObject(&Farm);
  Menu.Load();
  const std::vector<std::string> open = Captions();
  TMenuPanelItem* reports = nullptr;
  for (int i = 0; i < Menu.MenuPanel1->Count(); ++i)
    if (Menu.MenuPanel1->Items(i)->GetCaption() == "Reports") reports = Menu.MenuPanel1->Items(i);
  ASSERT_NE(reports, nullptr);
  EXPECT_TRUE(reports->GetExpandable());
  // ExpandGroup toggles: this call closes the open group and the later one opens it again.
  Menu.ExpandGroup(reports);
  EXPECT_FALSE(Menu.GetReportsExpanded());
  EXPECT_EQ(Captions().back(), "Reports");
  Sel.SetSelObject(&coast);
  Menu.Load();
  // The closed state belongs to the menu and not to the farm, so it survives the load for another
  // farm.
  EXPECT_EQ(Captions().back(), "Reports");
  GrabWidget(Menu, 268, 593, "frame_menu_panel_farm_reports_closed");
  // The row is fetched anew because the menu has been loaded since the earlier pointer was taken.
  // With the group closed, Reports is the last row.
  Menu.ExpandGroup(Menu.MenuPanel1->Items(Menu.MenuPanel1->Count() - 1));
  EXPECT_TRUE(Menu.GetReportsExpanded());
  EXPECT_EQ(Captions().size(), open.size());
}

TEST_F(FrameMenuPanelTest, CountsAreUpdatedWithoutRebuilding) {
  // The cast is unchecked and relies on the first block of the demo farm being a pastoral one.
  auto& flats = static_cast<TPastoralBlock&>(*Farm.GetPlan()->GetBlocks().GetByIndex(0)->GetBlock(0));
  Sel.SetSelObject(&flats);
  Menu.Load();
  TMenuPanelItem* paddocks = nullptr;
  for (int i = 0; i < Menu.MenuPanel1->Count(); ++i)
    if (Menu.MenuPanel1->Items(i)->GetCaption() == "Paddocks") paddocks = Menu.MenuPanel1->Items(i);
  ASSERT_NE(paddocks, nullptr);
  flats.GetPaddocks().AddItem();
  flats.GetPaddocks().AddItem();
  Menu.UpdateMenuCounts();
  // The pointer was taken before the update, so the new caption shows that the row was changed in
  // place. With no paddocks the caption had no count.
  EXPECT_EQ(paddocks->GetCaption(), "Paddocks (2)") << "the same row";
}

}  // namespace
