/*
 * Clicks through the demo's tree and view menu with real window events and checks which pages are
 * reported. The fixture loads the sample farm and collects the reports of OnPage and OnShelfPage
 * in two lists. A change of the tree's selection reloads the menu, which selects the remembered
 * view and reports it through OnPage; a Ctrl+click takes the OnShelfPage path instead.
 */
#include "navigator_demo.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWindow>

#include <string>
#include <vector>

#include "frames/navigation/navigator_scene.h"
#include "model/core/farm.h"
#include "model/core/open_farm_list.h"
#include "support/qt/mouse_input.h"
#include "support/qt/widget_grab.h"

namespace {

// The sample farm of the repository, opened in the set of open farms and shown in the demo's tree and menu.
class NavigatorDemoTest : public ::testing::Test {
protected:
  NavigatorDemoTest() {
    TFarm& farm = Env.Set().AddFarm();
    farm.LoadFromFile(std::string(TOVREL_TEST_DATA) + "/../../data/demo-farm.tvx");
    Demo.OnPage = [this](const std::string& APage) { Pages.push_back(APage); };
    Demo.OnShelfPage = [this](const std::string& APage) { ShelfPages.push_back(APage); };
    Demo.resize(560, 600);
  }
  // The first row with this caption and the style isNormal, or nullptr; rows of another style are
  // passed over.
  TMenuPanelItem* Row(const std::string& ACaption) const {
    TMenuPanel& panel = *Demo.Menu->MenuPanel1;
    for (int i = 0; i < panel.Count(); ++i)
      if (panel.Items(i)->GetCaption() == ACaption && panel.Items(i)->GetStyle() == isNormal) return panel.Items(i);
    return nullptr;
  }

  // Env stands before Demo because Demo's initialiser takes the farm set from it.
  TFarmSetEnv Env;
  TInstalledPalette Palette;
  TNavigatorDemo Demo{Env.Set()};
  std::vector<std::string> Pages;
  std::vector<std::string> ShelfPages;
};

TEST_F(NavigatorDemoTest, AMobsViewsFollowTheTree) {
  Demo.Tree->Load();
  Demo.LoadMenu();
  GrabWidget(Demo, 560, 600, "navigator_demo_farm");
  QTreeWidgetItem* mobNode = nullptr;
  // The farm opens on its mob Ewes: another mob, Cows, is clicked.
  EXPECT_EQ(Demo.Tree->Sel().Name(), "Ewes");
  for (QTreeWidgetItemIterator it(Demo.Tree->TreeView1); *it && !mobNode; ++it)
    if (TStoreObject* object = TFrameTreeView::NodeData(*it);
        object && object->GetCode() == 'M' && object->GetName() == "Cows")
      mobNode = *it;
  ASSERT_NE(mobNode, nullptr);
  // A node under a collapsed parent has no place in the view, so its ancestors are opened before
  // its caption is clicked.
  for (QTreeWidgetItem* p = mobNode->parent(); p; p = p->parent()) p->setExpanded(true);
  Demo.Tree->LastView().GetByCode('M').SetValue("Sales");
  // Drops reports from the first loading, so that the check below counts the click's alone.
  Pages.clear();

  ClickThroughWindow(*Demo.Tree->TreeView1->viewport(), Demo.Tree->CaptionRect(mobNode).center());
  EXPECT_EQ(Demo.Tree->Sel().Code(), 'M');
  ASSERT_NE(Row("Mating"), nullptr) << "the mob's menu";
  EXPECT_TRUE(Row("Sales")->GetSelected());
  EXPECT_EQ(Pages, std::vector<std::string>{"Sales"}) << "once";
  GrabWidget(Demo, 560, 600, "navigator_demo_mob");

  // Ctrl+click opens the row on the shelf and shows no other page.
  TMenuPanelItem* deaths = Row("Deaths");
  ASSERT_NE(deaths, nullptr);
  TMenuPanel& panel = *Demo.Menu->MenuPanel1;
  // The row's frame is in content coordinates; taking off the scroll offset gives the point on the
  // surface.
  const QPoint at(deaths->Frame().XMid(), deaths->Frame().YMid() - panel.Offset());
  QWidget& surface = panel.Inner();
  QWidget* top = surface.window();
  // Moves the simulated time on, so that this press cannot pair with the earlier click as a double
  // click.
  QTest::lastMouseTimestamp += 1000;
  QTest::mouseClick(top->windowHandle(), Qt::LeftButton, Qt::ControlModifier, surface.mapTo(top, at));
  QApplication::processEvents();
  EXPECT_EQ(ShelfPages, std::vector<std::string>{"Deaths"});
  EXPECT_EQ(Pages, std::vector<std::string>{"Sales"});
  EXPECT_FALSE(deaths->GetSelected());
  EXPECT_EQ(Demo.Tree->LastView().GetByCode('M').GetValue(), "Deaths");

  // The farm's flock holds sheep: its menu offers the shearings report.
  Demo.Tree->Sel().SetSelObject(Env.Set().GetFarms().GetFarm(0));
  // The selection's change notice has already reloaded the menu, so no events need processing
  // first.
  EXPECT_NE(Row("Shearings"), nullptr);
  EXPECT_NE(Row("Profit & Loss"), nullptr);
}

}  // namespace
