/*
 * Drives the farm tree as a control: it loads nodes from the open farms, keeps the current node
 * and the shared selection in step, and draws captions, pictures and highlights. The scene that
 * the fixture inherits supplies the tree, the set of farms and Notices, a list of object and unit
 * pairs that shows in which order changes were announced. Which nodes stand open is kept in flags
 * of the model, so it survives a Load, and tests look nodes up again afterwards. Input tests send
 * mouse events through the window, and drawing tests compare grabbed pixels with places worked out
 * from CaptionRect.
 */
#include "frames/navigation/frame_tree_view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QWindow>

#include <stdexcept>
#include <string>
#include <vector>

#include "common/persist/undo_boolean.h"
#include "frames/navigation/navigator_scene.h"
#include "model/core/farmlet.h"
#include "model/core/farmlet_data.h"
#include "model/core/farmlet_list.h"
#include "model/core/livestock_group.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "platform/canvas/system_colors.h"
#include "support/qt/mouse_input.h"
#include "support/qt/widget_grab.h"

namespace {

using TNotice = std::pair<TStoreObject*, int>;

// A farm of three farmlets: Ewes (and so Flock) on the first, Hoggets (and so Flock again) on the second.
void SplitIntoFarmlets(TFarm& AFarm) {
  // Only mob 1, Hoggets, moves to unit 1, the second farmlet, while Ewes stay on the first. Their
  // enterprise therefore has a node under both, and the third farmlet has none of it.
  TPlan& plan = *AFarm.GetPlan();
  while (plan.GetFarmlets().GetList().GetCount() < 3) plan.GetFarmlets().GetList().AddItem();
  for (int u = 0; u < 3; ++u) plan.GetFarmlets().GetUnit(u)->SetName("Unit " + std::to_string(u + 1));
  plan.GetEnterprises().GetEnterprise(0)->GetMobs().GetMob(1)->SetInitialUnit(1);
  AFarm.SetShowFarmlets(true);
}

// Sends a press and release to the native window, so Qt finds the widget under the point as it
// does for real input.
void PressThroughWindow(QWidget& AWidget, Qt::MouseButton AButton, QPoint AAt) {
  QWidget* top = AWidget.window();
  // The window must be shown first, because windowHandle() is null until the native window exists.
  top->show();
  QApplication::processEvents();
  // Moving the test clock on by a second keeps Qt from joining this press with an earlier one into
  // a double click.
  QTest::lastMouseTimestamp += 1000;
  const QPoint at = AWidget.mapTo(top, AAt);
  QTest::mousePress(top->windowHandle(), AButton, {}, at);
  QTest::mouseRelease(top->windowHandle(), AButton, {}, at);
  QApplication::processEvents();
}

// The point is in the coordinates of the tree's viewport, so the viewport is the widget to pass
// along with it.
QPoint CentreOf(const TFrameTreeView& ATree, const QTreeWidgetItem* AItem) {
  return ATree.CaptionRect(AItem).center();
}

class FrameTreeViewTest : public ::testing::Test, public TNavigatorScene {};

TEST_F(FrameTreeViewTest, NoFarmLeavesTheTreeEmptyAndTheSelectionAlone) {
  Tree.Sel().SetSelUnit(3);
  Notices.clear();
  Tree.Load();
  EXPECT_EQ(Tree.TreeView1->topLevelItemCount(), 0);
  EXPECT_EQ(Tree.Sel().GetSelUnit(), 3);
  EXPECT_TRUE(Notices.empty());
  // Even a load that finds nothing to show must leave painting switched on.
  EXPECT_TRUE(Tree.TreeView1->updatesEnabled());
}

TEST_F(FrameTreeViewTest, OneFarmSelectsItsRememberedMob) {
  TFarm& farm = navigator_farm::AddFarm(Env.Set(), "Hill Farm");
  TEnterprise& cattle = *farm.GetPlan()->GetEnterprises().GetEnterprise(1);
  // The text names mob 0 of enterprise 1, which is the first mob of the cattle.
  farm.SetLastSelectedID("M0E1");
  Tree.Load();
  // A single farm is itself the top node; the "All Farms" node appears when there are two.
  ASSERT_EQ(Tree.TreeView1->topLevelItemCount(), 1);
  QTreeWidgetItem* farmNode = Tree.TreeView1->topLevelItem(0);
  EXPECT_EQ(TFrameTreeView::NodeData(farmNode), &farm);
  EXPECT_TRUE(farmNode->isExpanded());
  EXPECT_EQ(Tree.Sel().GetSelObject(), cattle.GetMobs().GetMob(0));
  EXPECT_EQ(TFrameTreeView::NodeData(Tree.TreeView1->currentItem()), cattle.GetMobs().GetMob(0));
  EXPECT_EQ(TFrameTreeView::NodeImage(NodeOf(&cattle)), 5);
  EXPECT_TRUE(Tree.GetIntact());
}

// The selected mob's enterprise opens to show it, and stays open through the load that follows an edit, when the
// selection has moved on to another node.
TEST_F(FrameTreeViewTest, TheSelectedMobsEnterpriseOpensAndStaysOpenThroughTheNextLoad) {
  TFarm& farm = navigator_farm::AddFarm(Env.Set(), "Hill Farm");
  TEnterprise& cattle = *farm.GetPlan()->GetEnterprises().GetEnterprise(1);
  farm.SetLastSelectedID("M0E1");
  Tree.show();
  Tree.Load();
  ASSERT_EQ(Tree.Sel().GetSelObject(), cattle.GetMobs().GetMob(0));
  ASSERT_NE(NodeOf(&cattle), nullptr);
  EXPECT_TRUE(NodeOf(&cattle)->isExpanded());
  // Opening the node also sets the enterprise's own flag, and the next load reads that flag once
  // the selection is elsewhere.
  EXPECT_TRUE(cattle.GetExpanded());
  Tree.Sel().SetSelObject(&farm);
  Tree.Load();
  EXPECT_TRUE(NodeOf(&cattle)->isExpanded());
  Tree.Sel().SetSelObject(cattle.GetMobs().GetMob(0));
  Tree.Load();
  EXPECT_TRUE(NodeOf(&cattle)->isExpanded());
  EXPECT_EQ(TFrameTreeView::NodeData(Tree.TreeView1->currentItem()), cattle.GetMobs().GetMob(0));
  // Folded by the user, it stays folded while the selection is elsewhere.
  Tree.Sel().SetSelObject(&farm);
  Tree.Load();
  // Folding the node clears the flag, and with the farm selected nothing forces the enterprise
  // open again.
  NodeOf(&cattle)->setExpanded(false);
  Tree.Load();
  EXPECT_FALSE(NodeOf(&cattle)->isExpanded());
}

TEST_F(FrameTreeViewTest, TwoFarmsAndTheFallbackToTheLastFarm) {
  TFarm& hill = navigator_farm::AddFarm(Env.Set(), "Hill Farm");
  TFarm& coast = navigator_farm::AddFarm(Env.Set(), "Coast Farm");
  TMob& ewes = *hill.GetPlan()->GetEnterprises().GetEnterprise(0)->GetMobs().GetMob(0);
  Tree.Sel().SetSelUnit(2);
  Tree.Sel().SetSelObject(&ewes);
  Notices.clear();
  // With farms only, the selected mob has no node, so the load has to fall back to the last farm,
  // Coast Farm.
  Tree.SetFarmsOnly(true);
  Tree.Load();
  QTreeWidgetItem* all = Tree.TreeView1->topLevelItem(0);
  EXPECT_EQ(all->text(0), "All Farms");
  EXPECT_EQ(TFrameTreeView::NodeImage(all), 0);
  EXPECT_EQ(all->childCount(), 2);
  EXPECT_TRUE(all->isExpanded());
  // The first notice still carries the old unit 2, because the object is changed before the unit.
  EXPECT_EQ(Notices, (std::vector<TNotice>{{&coast, 2}, {&coast, -1}})) << "object first, then unit -1";
  EXPECT_EQ(TFrameTreeView::NodeData(Tree.TreeView1->currentItem()), &coast);
}

TEST_F(FrameTreeViewTest, AnObjectInTwoFarmletsIsFoundByItsUnit) {
  TFarm& farm = navigator_farm::AddFarm(Env.Set(), "Hill Farm");
  SplitIntoFarmlets(farm);
  TEnterprise& flock = *farm.GetPlan()->GetEnterprises().GetEnterprise(0);
  Tree.Sel().SetSelUnit(1);
  Tree.Sel().SetSelObject(&flock);
  Tree.Load();
  EXPECT_EQ(Tree.TreeView1->currentItem(), NodeOf(&flock, 1));
  // The same enterprise must have two separate nodes, or finding it by its unit would prove
  // nothing.
  EXPECT_NE(NodeOf(&flock, 1), NodeOf(&flock, 0));
  Tree.Sel().SetSelUnit(-1);
  Tree.Load();
  EXPECT_EQ(Tree.TreeView1->currentItem(), NodeOf(&flock, 0)) << "any unit: the first node";
  // One for each farmlet that holds a mob of the flock: Ewes on the first, Hoggets on the second.
  EXPECT_EQ(flock.GetTreeViewCount(), 2);
}

TEST_F(FrameTreeViewTest, LoadIsNotReenteredAndRecoversFromAFailure) {
  navigator_farm::AddFarm(Env.Set(), "Hill Farm");
  int plans = 0;
  // Counts the calls and passes them on to the real builder, so the tree still loads as usual.
  Tree.SetNodePlanSource([&plans](TFarmData& AFarms, bool AFarmsOnly) {
    ++plans;
    return BuildTreeNodePlan(AFarms, AFarmsOnly);
  });
  // Load changes the selection, whose handler asks for Load again; the inner call must return
  // without building, or the two would call each other without end.
  Tree.Sel().SetOnChange([this](TSelection&) { Tree.Load(); });
  Tree.Load();
  EXPECT_EQ(plans, 1) << "the selection's notice inside the load asked for another";

  // The exception leaves from the middle of a load, so the loading flag and the painting must both
  // be restored on the way out; a flag left set would block later loads.
  Tree.SetNodePlanSource([](TFarmData&, bool) -> std::vector<TTreeNode> { throw std::runtime_error("broken"); });
  EXPECT_THROW(Tree.Load(), std::runtime_error);
  EXPECT_FALSE(Tree.GetLoading());
  EXPECT_TRUE(Tree.TreeView1->updatesEnabled());
}

TEST_F(FrameTreeViewTest, TheTopNodeStaysAtTheTop) {
  TFarm& farm = navigator_farm::AddFarm(Env.Set(), "Hill Farm");
  TEnterprise& flock = *farm.GetPlan()->GetEnterprises().GetEnterprise(0);
  // Thirty more mobs make the tree far taller than its 120 pixels, so there is something to
  // scroll.
  for (int i = 0; i < 30; ++i) navigator_farm::AddMob(flock, "Mob " + std::to_string(i));
  flock.SetExpanded(true);
  Tree.resize(300, 120);
  GrabWidget(Tree, 300, 120, "frame_tree_view_scrolled");
  Tree.Load();
  TMob& mob = *flock.GetMobs().GetMob(12);
  Tree.TreeView1->scrollToItem(NodeOf(&mob), QAbstractItemView::PositionAtTop);
  // Makes sure the scrolling worked; otherwise the same check after the load would say nothing
  // about keeping the place.
  ASSERT_EQ(TFrameTreeView::NodeData(Tree.TreeView1->itemAt(0, 0)), &mob);
  Tree.Load();
  EXPECT_EQ(TFrameTreeView::NodeData(Tree.TreeView1->itemAt(0, 0)), &mob);
}

TEST_F(FrameTreeViewTest, ClicksAndKeysFollowTheSelection) {
  TFarm& farm = navigator_farm::AddFarm(Env.Set(), "Hill Farm");
  SplitIntoFarmlets(farm);
  TEnterprise& flock = *farm.GetPlan()->GetEnterprises().GetEnterprise(0);
  flock.SetExpanded(true);
  // Both the enterprise and the second farmlet must be open, or the mob's node would not be
  // visible to click.
  farm.GetPlan()->GetFarmlets().GetUnit(1)->SetExpanded(true);
  Tree.Load();
  ASSERT_EQ(Tree.Sel().GetSelObject(), &farm);
  TMob& hoggets = *flock.GetMobs().GetMob(1);
  Notices.clear();
  ClickThroughWindow(*Tree.TreeView1->viewport(), CentreOf(Tree, NodeOf(&hoggets)));
  // On a click the unit changes first, so the farm is briefly announced with unit 1. The fallback
  // of a load goes the other way, object first.
  EXPECT_EQ(Notices, (std::vector<TNotice>{{&farm, 1}, {&hoggets, 1}})) << "the unit, then the object";

  // Up and Down follow on release; Page Down and Home move the control's highlight only.
  QWidget& tree = *Tree.TreeView1;
  tree.setFocus();
  QTest::keyClick(&tree, Qt::Key_Up);
  // Hoggets are the flock's only mob on this farmlet, so the row above them is the enterprise
  // itself.
  EXPECT_EQ(Tree.Sel().GetSelObject(), &flock);
  EXPECT_EQ(Tree.Sel().GetSelUnit(), 1);
  QTest::keyClick(&tree, Qt::Key_Down);
  EXPECT_EQ(Tree.Sel().GetSelObject(), &hoggets);
  Notices.clear();
  QTest::keyClick(&tree, Qt::Key_Home);
  QTest::keyClick(&tree, Qt::Key_PageDown);
  EXPECT_TRUE(Notices.empty());
  EXPECT_EQ(Tree.Sel().GetSelObject(), &hoggets);
  // The control's current node has moved away while the selection has not, so the two may differ
  // after these keys.
  EXPECT_NE(TFrameTreeView::NodeData(Tree.TreeView1->currentItem()), &hoggets);
}

TEST_F(FrameTreeViewTest, PressesSelectAndMakeTheFarmCurrent) {
  TFarm& hill = navigator_farm::AddFarm(Env.Set(), "Hill Farm");
  TFarm& coast = navigator_farm::AddFarm(Env.Set(), "Coast Farm");
  hill.SetExpanded(true);
  TEnterprise& flock = *hill.GetPlan()->GetEnterprises().GetEnterprise(0);
  int rightPresses = 0;
  Tree.OnRightPress = [&rightPresses](QTreeWidgetItem*, QPoint) { ++rightPresses; };
  Tree.Load();
  // Another farm is made current first, so that the press has something to change.
  Env.Set().SetCurrent(&coast);
  PressThroughWindow(*Tree.TreeView1->viewport(), Qt::RightButton, CentreOf(Tree, NodeOf(&flock)));
  EXPECT_EQ(Tree.Sel().GetSelObject(), &flock);
  EXPECT_EQ(Tree.TreeView1->currentItem(), NodeOf(&flock));
  EXPECT_EQ(Env.Set().GetCurrent(), &hill);
  EXPECT_EQ(rightPresses, 1);

  // The enterprise is already selected, so this press changes no object and must still bring its
  // farm back as the current one.
  Env.Set().SetCurrent(&coast);
  PressThroughWindow(*Tree.TreeView1->viewport(), Qt::LeftButton, CentreOf(Tree, NodeOf(&flock)));
  EXPECT_EQ(Env.Set().GetCurrent(), &hill) << "even though the object did not change";
}

TEST_F(FrameTreeViewTest, DoubleClickOnAFarmShowsItsFarmlets) {
  TFarm& farm = navigator_farm::AddFarm(Env.Set(), "Hill Farm");
  farm.SetExpanded(false);
  Tree.Load();
  ASSERT_EQ(Tree.Sel().GetSelObject(), &farm);
  Notices.clear();
  DoubleClickThroughWindow(*Tree.TreeView1->viewport(), CentreOf(Tree, NodeOf(&farm)));
  EXPECT_TRUE(farm.GetExpanded());
  EXPECT_TRUE(farm.GetShowFarmlets());
  // The farm's first child is now its first farmlet, which shows that the tree was loaded again
  // and not merely opened.
  EXPECT_EQ(NodeOf(&farm)->child(0)->text(0).toStdString(), farm.GetPlan()->GetFarmlets().GetUnit(0)->GetCaption());
  // Object and unit are the same as before the double click, yet the change is announced, exactly
  // once.
  EXPECT_EQ(Notices, (std::vector<TNotice>{{&farm, -1}})) << "one Change";
}

TEST_F(FrameTreeViewTest, ExpandingWritesTheModelsFlags) {
  TFarm& hill = navigator_farm::AddFarm(Env.Set(), "Hill Farm");
  // The second farm is needed for the "All Farms" node to exist.
  navigator_farm::AddFarm(Env.Set(), "Coast Farm");
  SplitIntoFarmlets(hill);
  // Species groups are switched on for the farm and, separately, for its first farmlet, whose
  // group node is used below.
  hill.SetShowSpecies(true);
  TPlan& plan = *hill.GetPlan();
  plan.GetFarmlets().GetUnit(0)->GetShowSpecies()->SetValue(true);
  TEnterprise& flock = *plan.GetEnterprises().GetEnterprise(0);
  TSpeciesGroup& sheep = *plan.GetSpeciesGroups().GetGroup(0);
  Tree.Load();
  // Each case pairs a node with a function that reads its flag, since the flag has to be read anew
  // after every change. The nodes are looked up once, as opening and folding do not rebuild the
  // tree.
  const struct {
    const char* name;
    QTreeWidgetItem* node;
    std::function<bool()> flag;
  } kCases[] = {
      {"all farms", NodeOf(&Env.Set()), [this] { return Env.Set().GetExpanded(); }},
      {"farm", NodeOf(&hill), [&hill] { return hill.GetExpanded(); }},
      {"farmlet", NodeOf(&plan, 1), [&plan] { return plan.GetFarmlets().GetUnit(1)->GetExpanded(); }},
      {"species group", NodeOf(&sheep, 0), [&sheep] { return sheep.GetExpanded(); }},
      {"enterprise", NodeOf(&flock, 0), [&flock] { return flock.GetExpanded(); }},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(c.node, nullptr);
    c.node->setExpanded(true);
    EXPECT_TRUE(c.flag());
    c.node->setExpanded(false);
    EXPECT_FALSE(c.flag());
  }
  // Folding changes the picture at once, and the next load sets it back to -1.
  EXPECT_EQ(TFrameTreeView::NodeImage(NodeOf(&sheep, 0)), kTreeImageClosedFolder);
  Tree.Load();
  EXPECT_EQ(TFrameTreeView::NodeImage(NodeOf(&sheep, 0)), -1) << "until the next load";
}

// Drawing: the grabs are never focused, so the selected node shows the highlight box.
class FrameTreeViewDrawing : public FrameTreeViewTest {
protected:
  static constexpr QRgb kHighlight = qRgb(170, 182, 202);
  QImage Grab(const std::string& AName) { return GrabWidget(Tree, 300, 400, AName); }
  static bool Highlighted(const QImage& AImage, const QRect& R) {
    // One pixel in from the corner lies within the box but before the text, which starts 2 pixels
    // from the left.
    return PixelAt(AImage, R.left() + 1, R.top() + 1).rgb() == kHighlight;
  }
};

TEST_F(FrameTreeViewDrawing, HighlightsAndPictures) {
  TFarm& farm = navigator_farm::AddFarm(Env.Set(), "Hill Farm");
  farm.SetFileName("hill.tvx");
  TEnterprise& flock = *farm.GetPlan()->GetEnterprises().GetEnterprise(0);
  TMob& ewes = *flock.GetMobs().GetMob(0);
  flock.SetExpanded(true);
  Tree.Sel().SetSelObject(&ewes);
  Tree.Load();
  QImage image = Grab("frame_tree_view_one_farm");

  const QRect R = Tree.CaptionRect(NodeOf(&ewes));
  TQtTextMeasurer& measurer = Tree.Measurer();
  // The box is 4 pixels wider than the text and 3 taller, and right and bottom lie just outside
  // it. A text 30 wide at left 100 gives right = 134, so column 133 is coloured and 134 is not.
  const int right = R.left() + measurer.TextWidth("Ewes") + 4;
  const int bottom = R.top() + measurer.TextHeight() + 3;
  EXPECT_EQ(PixelAt(image, R.left(), R.top()).rgb(), kHighlight);
  EXPECT_EQ(PixelAt(image, right - 1, bottom - 1).rgb(), kHighlight);
  EXPECT_NE(PixelAt(image, right, R.top() + 1).rgb(), kHighlight);
  EXPECT_NE(PixelAt(image, R.left() + 1, bottom).rgb(), kHighlight);

  // The mob's own tree icon, and a block's.
  const auto expectPicture = [&image](const TBitmap& APicture, int AX, int AY) {
    // An empty picture would make the loops below pass without comparing anything.
    ASSERT_GT(APicture.Width(), 0);
    for (int y = 0; y < APicture.Height(); ++y)
      for (int x = 0; x < APicture.Width(); ++x)
        ASSERT_EQ(FromQColor(PixelAt(image, AX + x, AY + y)), APicture.Pixel(x, y)) << x << "," << y;
  };
  // Pictures start 19 pixels left of the caption; their tops differ by kind: level for a mob, 2
  // pixels down for a block and 1 for a farm.
  expectPicture(ewes.GetImage().GetBitmap(), R.left() - 19, R.top());
  TBlock& flats = *farm.GetPlan()->GetBlocks().GetByIndex(0)->GetBlock(0);
  const QRect flatsR = Tree.CaptionRect(NodeOf(&flats));
  expectPicture(flats.GetImage().GetBitmap(), flatsR.left() - 19, flatsR.top() + 2);
  const QRect farmR = Tree.CaptionRect(NodeOf(&farm));
  expectPicture(farm.GetImage(), farmR.left() - 19, farmR.top() + 1);

  // The farm's file name in grey right of its caption, nothing darker.
  int grey = 0;
  for (int y = farmR.top(); y <= farmR.bottom(); ++y)
    for (int x = farmR.right() + 4; x < farmR.right() + 4 + measurer.TextWidth("hill.tvx"); ++x) {
      const QColor pixel = PixelAt(image, x, y);
      // Nothing in the name may be darker than 97; pixels below 170 count as its ink, and lighter
      // ones as smoothed edges or background.
      EXPECT_GE(pixel.red(), 97);
      if (pixel.red() < 170) ++grey;
    }
  EXPECT_GT(grey, 5);

  // Areas of sibling blocks end in one column.
  TBlock& hill = *farm.GetPlan()->GetBlocks().GetByIndex(0)->GetBlock(1);
  // Finds the rightmost column right of the caption that differs from the background, which is
  // sampled in the last column of the 300-pixel picture. A row without ink gives -1.
  const auto lastInk = [&image](const QRect& ARow) {
    int last = -1;
    const QRgb face = PixelAt(image, 299, ARow.top()).rgb();
    for (int y = ARow.top(); y <= ARow.bottom(); ++y)
      for (int x = ARow.right() + 1; x < 299; ++x)
        if (PixelAt(image, x, y).rgb() != face) last = std::max(last, x);
    return last;
  };
  const int flatsEnd = lastInk(flatsR);
  // Shows that an area was drawn at all; without it two rows with no ink would agree on -1.
  EXPECT_GT(flatsEnd, flatsR.right());
  // Within the rounding of whole texts' widths.
  EXPECT_NEAR(lastInk(Tree.CaptionRect(NodeOf(&hill))), flatsEnd, 1);
}

TEST_F(FrameTreeViewDrawing, MultiHighlightAndArrows) {
  TFarm& farm = navigator_farm::AddFarm(Env.Set(), "Hill Farm");
  SplitIntoFarmlets(farm);
  TPlan& plan = *farm.GetPlan();
  TEnterprise& flock = *plan.GetEnterprises().GetEnterprise(0);
  TMob& hoggets = *flock.GetMobs().GetMob(1);
  // The "->" in the name is to be drawn as an arrow and not as two characters.
  hoggets.GetNames().SetByCode(navigator_farm::kStartCode, "Ewes->Hoggets");
  for (int u = 0; u < 3; ++u) plan.GetFarmlets().GetUnit(u)->SetExpanded(true);
  flock.SetExpanded(true);
  Tree.Sel().SetSelUnit(0);
  Tree.Sel().SetSelObject(&flock);
  Tree.Load();
  // With the option off, only the node of the selected unit 0 is highlighted, not the same
  // enterprise under unit 1.
  EXPECT_FALSE(Highlighted(Grab("frame_tree_view_multi_off"), Tree.CaptionRect(NodeOf(&flock, 1))));
  Tree.SetMultiHighlight(true);
  const QImage image = Grab("frame_tree_view_multi_on");
  EXPECT_TRUE(Highlighted(image, Tree.CaptionRect(NodeOf(&flock, 0))));
  EXPECT_TRUE(Highlighted(image, Tree.CaptionRect(NodeOf(&flock, 1))));

  const QRect R = Tree.CaptionRect(NodeOf(&hoggets));
  // The arrow begins where "Ewes" ends, counted from the text's start 2 pixels inside the caption.
  const int x = R.left() + 2 + Tree.Measurer().TextWidth("Ewes");
  const int y = R.top() + 1;
  const QRgb grey = ToQColor(ColorToRGB(clGrayText)).rgb();
  // The shaft is 3 rows thick, y + 7 to y + 9, and the head's column at x + 6 is 9 pixels tall, y
  // + 4 to y + 12, so both share the middle row y + 8.
  for (int px = x + 1; px < x + 7; ++px)
    for (int py = y + 7; py < y + 10; ++py) EXPECT_EQ(PixelAt(image, px, py).rgb(), grey) << "shaft " << px << "," << py;
  for (int py = y + 4; py < y + 13; ++py) EXPECT_EQ(PixelAt(image, x + 6, py).rgb(), grey) << "head " << py;
  const QRgb face = PixelAt(image, x + 2, y + 4).rgb();
  // These points lie close around the arrow and must show the background, so neither the
  // characters nor a larger arrow may be drawn there.
  for (const QPoint at : {QPoint(x + 1, y + 4), QPoint(x + 3, y + 11), QPoint(x + 9, y + 4), QPoint(x + 8, y + 3)})
    EXPECT_EQ(PixelAt(image, at.x(), at.y()).rgb(), face) << "no glyph at " << at.x() << "," << at.y();
}

TEST_F(FrameTreeViewDrawing, ALockedPlansCaptionIsDrawnAgain) {
  TFarm& farm = navigator_farm::AddFarm(Env.Set(), "Hill Farm");
  TBlock& flats = *farm.GetPlan()->GetBlocks().GetByIndex(0)->GetBlock(0);
  // The lock is set before the load and checked after it, so the picture is certain to show a
  // locked plan.
  farm.GetPlan()->SetLocked(true);
  Tree.Load();
  ASSERT_TRUE(farm.GetPlan()->GetLocked());
  const QImage locked = Grab("frame_tree_view_locked");
  const QRect R = Tree.CaptionRect(NodeOf(&flats));
  int ink = 0;
  // The scan leaves out the caption's border. Its limit of 80 is below 97, the darkest value
  // allowed for the grey file name, so a caption drawn only in that grey would count no pixels.
  for (int y = R.top() + 1; y < R.bottom(); ++y)
    for (int x = R.left() + 2; x < R.right(); ++x)
      if (PixelAt(locked, x, y).red() < 80) ++ink;
  EXPECT_GT(ink, 10) << "the caption in the tree's text colour";
}

}  // namespace
