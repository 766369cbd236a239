/*
 * Checks how TAlignLayout places child widgets, alone and inside a TCustomPanel, and that a
 * panel's width survives a save and a load. The layout cases give children an alignment and a
 * size, call Lay and compare exact rectangles. Top and bottom children take the full width first,
 * left and right ones share the height that remains, and the client gets the rest.
 */
#include "controls/base/align_layout.h"

#include <gtest/gtest.h>

#include <QWidget>

#include <vector>

#include "common/app/product_info.h"
#include "common/app/start_folders.h"
#include "common/app/tovrel_persist.h"
#include "controls/base/custom_panel.h"
#include "support/fake_folders.h"

namespace {

// The parent must already have its TAlignLayout, since layout() is dereferenced here. For a docked
// child only one side of the size counts: the height at top or bottom, the width at left or right.
QWidget* AddChild(QWidget& AParent, TAlign AAlign, int AWidth, int AHeight) {
  auto* child = new QWidget(&AParent);  // owned by the parent
  child->resize(AWidth, AHeight);
  TAlignLayout::SetAlign(*child, AAlign);
  AParent.layout()->addWidget(child);
  return child;
}

// Calling setGeometry on the layout places the children at once. The parent is never shown, and a
// resize alone would leave its resize event pending.
void Lay(QWidget& AParent, int AWidth, int AHeight) {
  AParent.resize(AWidth, AHeight);
  AParent.layout()->setGeometry(QRect(0, 0, AWidth, AHeight));
}

}  // namespace

TEST(AlignLayout, PlacesChildrenByAlignmentInGroupOrder) {
  QWidget parent;
  new TAlignLayout(&parent);
  // Created client first: the groups, not creation order, decide.
  QWidget* client = AddChild(parent, alClient, 5, 5);
  QWidget* top = AddChild(parent, alTop, 10, 20);
  QWidget* bottom = AddChild(parent, alBottom, 10, 10);
  QWidget* left = AddChild(parent, alLeft, 30, 10);
  QWidget* right = AddChild(parent, alRight, 40, 10);
  QWidget* none = AddChild(parent, alNone, 7, 7);
  none->move(3, 4);
  Lay(parent, 200, 100);
  EXPECT_EQ(top->geometry(), QRect(0, 0, 200, 20));
  EXPECT_EQ(bottom->geometry(), QRect(0, 90, 200, 10));
  EXPECT_EQ(left->geometry(), QRect(0, 20, 30, 70));
  EXPECT_EQ(right->geometry(), QRect(160, 20, 40, 70));
  // What the others leave: 200 - 30 - 40 = 130 wide and 100 - 20 - 10 = 70 high.
  EXPECT_EQ(client->geometry(), QRect(30, 20, 130, 70));
  EXPECT_EQ(none->geometry(), QRect(3, 4, 7, 7));

  // A second top child stacks below the first; a hidden one takes no room; a resize lays out again.
  QWidget* second = AddChild(parent, alTop, 10, 15);
  // No child is visible in a parent that was never shown, so the layout has to go by the explicit
  // hide().
  left->hide();
  Lay(parent, 300, 120);
  EXPECT_EQ(top->geometry(), QRect(0, 0, 300, 20));
  EXPECT_EQ(second->geometry(), QRect(0, 20, 300, 15));
  EXPECT_EQ(bottom->geometry(), QRect(0, 110, 300, 10));
  EXPECT_EQ(right->geometry(), QRect(260, 35, 40, 75));
  EXPECT_EQ(client->geometry(), QRect(0, 35, 260, 75));
}

TEST(AlignLayout, PanelBorderInsetsItsChildren) {
  TCustomPanel panel;
  panel.SetBevelOuter(bvNone);
  panel.SetBorderWidth(2);
  auto* top = new TCustomPanel(&panel);
  top->SetAlign(alTop);
  top->resize(10, 20);
  auto* client = new TCustomPanel(&panel);
  client->SetAlign(alClient);
  Lay(panel, 200, 100);
  EXPECT_EQ(top->geometry(), QRect(2, 2, 196, 20));
  EXPECT_EQ(client->geometry(), QRect(2, 22, 196, 76));
  // With the default raised bevel one pixel more.
  panel.SetBevelOuter(bvRaised);
  Lay(panel, 200, 100);
  EXPECT_EQ(top->geometry(), QRect(3, 3, 194, 20));
}

TEST(AlignLayout, PanelSizeKeptBySettingsStore) {
  TFakeFolders folders;
  TProductInfo info;
  ASSERT_TRUE(CreateStartFolders(info));
  TTovrelPersist persist(info);
  QWidget parent;
  new TAlignLayout(&parent);
  auto* panel = new TCustomPanel(&parent);
  panel->SetAlign(alLeft);
  EXPECT_EQ(panel->Align(), paLeft);
  panel->SetWidth(150);
  persist.SavePanel(*panel, "Tree");
  // A different width in between proves that the 150 comes from the store and not from the panel.
  panel->SetWidth(60);
  persist.LoadPanel(*panel, "Tree");
  EXPECT_EQ(panel->Width(), 150);
  panel->SetAlign(alBottom);
  EXPECT_EQ(panel->Align(), paBottom);
}
