/*
 * Checks a bar of push items: how they share its width, which are down after presses and changes
 * of setting, when OnClick fires, and how colours pass from the bar to its items. Apart from the
 * defaults, the cases build a TBarFixture, act on the bar or its items, and then compare the down
 * pattern, the click count, geometry, colours or grabbed pixels. A click is reported by the bar,
 * not by the item, even when the press changes nothing.
 */
#include "controls/buttons/button_bar.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "controls/buttons/button_bar_item.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "platform/canvas/qt/qt_text_measurer.h"
#include "platform/canvas/system_colors.h"
#include "support/qt/mouse_input.h"
#include "support/qt/pixel_count.h"
#include "support/qt/widget_grab.h"

namespace {

// A bar of ACount items counting its OnClick events.
struct TBarFixture {
  // The click handler captures this, so a fixture must stay where it was built and not be copied
  // or moved.
  explicit TBarFixture(int ACount, int AWidth = 200) {
    bar.resize(AWidth, 23);
    for (int i = 0; i < ACount; ++i) bar.Add().SetCaption("Item " + std::to_string(i));
    bar.SetOnClick([this](QWidget& ASender) {
      EXPECT_EQ(&ASender, &bar);
      ++clicks;
    });
  }
  // One character per item in index order, D for down: "--D-" means that only item 2 is down.
  std::string Downs() const {
    std::string downs;
    for (int i = 0; i < bar.Count(); ++i) downs += bar.GetItem(i).GetDown() ? 'D' : '-';
    return downs;
  }

  TButtonBar bar;
  int clicks = 0;
};

}  // namespace

TEST(ButtonBar, Defaults) {
  TButtonBar bar;
  EXPECT_EQ(bar.height(), 23);
  EXPECT_EQ(bar.GetBevelOuter(), bvLowered);
  EXPECT_EQ(bar.GetBevelInner(), bvNone);
  EXPECT_EQ(bar.GetFont(), (TFont{"Arial", 8}));
  EXPECT_EQ(bar.GetDownColor(), clBtnHighlight);
  EXPECT_FALSE(bar.GetAllowAllUp());
  EXPECT_FALSE(bar.GetMultiSelect());
  EXPECT_EQ(bar.Count(), 0);
  EXPECT_EQ(bar.GetItemIndex(), -1);
  // With no items none can be down, so AllUp() holds for an empty bar.
  EXPECT_TRUE(bar.AllUp());
  TButtonBarItem& item = bar.Add();
  EXPECT_EQ(item.GetBevelOuter(), bvRaised);
  EXPECT_FALSE(item.GetDown());
  EXPECT_TRUE(item.GetEnabled());
  EXPECT_TRUE(item.GetParentDownColor());
  EXPECT_EQ(item.GetTextColor(), bar.GetFont().Color);
  EXPECT_EQ(&item.Bar(), &bar);
  // One item exists, so 0 is the only valid index.
  EXPECT_THROW(bar.GetItem(1), std::out_of_range);
  EXPECT_THROW(bar.GetItem(-1), std::out_of_range);
  bar.Clear();
  EXPECT_EQ(bar.Count(), 0);
}

// The edges are rounded, not the widths, so rounding errors cannot add up to a gap at the end. At
// width 101 the inner 99 pixels divide at 24.75, 49.5 and 74.25, rounded to 25, 50 and 74. With
// the bevel's 1 added the items start at 1, 26, 51 and 75, which makes the third only 24 wide.
TEST(ButtonBar, ItemsTileTheInnerWidth) {
  const struct {
    int width;
    int count;
    std::vector<int> lefts;
    std::vector<int> widths;
  } kCases[] = {{200, 3, {1, 67, 133}, {66, 66, 66}},
                {101, 4, {1, 26, 51, 75}, {25, 25, 24, 25}},  // 49.5 rounds to 50
                {10, 1, {1}, {8}}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.width) + " wide, " + std::to_string(c.count) + " items");
    TBarFixture fixture(c.count, c.width);
    for (int i = 0; i < c.count; ++i) {
      const QRect geometry = fixture.bar.GetItem(i).geometry();
      EXPECT_EQ(geometry, QRect(c.lefts[i], 1, c.widths[i], 21)) << i;
    }
  }
}

TEST(ButtonBar, ItemsFollowTheBarWhenItIsRescaled) {
  TBarFixture fixture(3);
  // A frame scaling its controls from text size 8 to 10 scales the bar; the bar, not the ratio, places the items.
  GrabWidget(fixture.bar, 250, 29, "button_bar_rescaled");
  // The inner 248 pixels divide at 82.67 and 165.33, rounded to 83 and 165, so item 1 starts at 84
  // and is 82 wide.
  EXPECT_EQ(fixture.bar.GetItem(1).geometry(), QRect(84, 1, 82, 27));
  EXPECT_NE(dynamic_cast<TButtonBarItem*>(&fixture.bar.GetItem(1)), nullptr);
}

TEST(ButtonBar, LabelLines) {
  TBarFixture fixture(2);
  TButtonBarItem& item = fixture.bar.GetItem(0);
  item.SetCaption("");
  item.SetCaption1("Total");
  item.SetCaption2("kg DM");
  const int lineHeight = CachedTextHeight(TFont{"Arial", 8}, 96);
  EXPECT_EQ(item.height(), 21);
  // Both lines are placed from half the item's height, 21 / 2 = 10: the lower starts one pixel
  // above that, the upper a line height less one above it.
  EXPECT_EQ(item.Label2Bounds().Top, 9);
  EXPECT_EQ(item.Label1Bounds().Top, 10 - lineHeight + 1);
  EXPECT_EQ(item.Label1Bounds().Left, 1);
  EXPECT_EQ(item.Label1Bounds().Width(), item.width() - 2);
  // The grab also sizes the bar. At 42 high its items are 40 high, and the lower line starts at 40
  // / 2 - 1 = 19.
  const QImage image = GrabWidget(fixture.bar, 200, 42, "button_bar_two_lines");
  EXPECT_EQ(item.Label2Bounds().Top, 19);
  // In the bar's coordinates the two halves meet at y 21, the bevel's 1 plus half of 40.
  EXPECT_GT(CountDarkPixels(image, QRect(1, 1, 98, 20), 80), 0) << "the upper line";
  EXPECT_GT(CountDarkPixels(image, QRect(1, 21, 98, 19), 80), 0) << "the lower line";
}

TEST(ButtonBar, ItemIndexAndThePressRule) {
  TBarFixture fixture(4);
  TButtonBar& bar = fixture.bar;
  bar.SetItemIndex(-1);
  EXPECT_EQ(fixture.Downs(), "----");
  bar.SetItemIndex(0);
  bar.SetItemIndex(2);
  EXPECT_EQ(fixture.Downs(), "--D-");
  EXPECT_EQ(bar.GetItemIndex(), 2);
  EXPECT_EQ(bar.SelCount(), 1);
  bar.SetItemIndex(-1);
  // 4 is one past the last index and is ignored just as -1 is. Setting the index fires no click
  // either: the first Press below brings the count to 1.
  bar.SetItemIndex(4);
  EXPECT_EQ(fixture.Downs(), "--D-") << "releases nothing";
  bar.GetItem(2).Press();
  EXPECT_EQ(fixture.Downs(), "--D-") << "the only down item stays down";
  EXPECT_EQ(fixture.clicks, 1);
  bar.GetItem(1).Press();
  EXPECT_EQ(fixture.Downs(), "-D--");
  EXPECT_EQ(fixture.clicks, 2);
  // A down item is flat and in the down colour; an up item is raised and in the bar's own colour.
  EXPECT_EQ(bar.GetItem(1).GetBevelOuter(), bvNone);
  EXPECT_EQ(bar.GetItem(1).GetColor(), clBtnHighlight);
  EXPECT_EQ(bar.GetItem(2).GetBevelOuter(), bvRaised);
  EXPECT_EQ(bar.GetItem(2).GetColor(), bar.GetColor());
}

TEST(ButtonBar, AllowAllUpAndMultiSelect) {
  {
    SCOPED_TRACE("allow all up");
    TBarFixture fixture(3);
    fixture.bar.SetAllowAllUp(true);
    EXPECT_EQ(fixture.Downs(), "D--") << "all up: the first item goes down";
    fixture.bar.GetItem(0).Press();
    EXPECT_EQ(fixture.Downs(), "---");
    fixture.bar.SetAllowAllUp(false);
    EXPECT_EQ(fixture.Downs(), "D--") << "in either direction";
    fixture.bar.SetAllowAllUp(false);
    // SetDown goes past the press rule: it releases the only down item although AllowAllUp is off.
    // The repeated setting is no change, so it does not put an item down again.
    fixture.bar.GetItem(0).SetDown(false);
    fixture.bar.SetAllowAllUp(false);
    EXPECT_EQ(fixture.Downs(), "---") << "no change, nothing pressed";
  }
  {
    SCOPED_TRACE("multi-select");
    TBarFixture fixture(4);
    fixture.bar.SetMultiSelect(true);
    for (const int i : {3, 0, 2}) fixture.bar.GetItem(i).Press();
    EXPECT_EQ(fixture.Downs(), "D-DD");
    fixture.bar.GetItem(2).Press();
    EXPECT_EQ(fixture.Downs(), "D--D") << "more than one down: a press releases";
    // Down again, so that items 0, 2 and 3 are down when multi-select ends and all but item 0 must
    // be released.
    fixture.bar.GetItem(2).Press();
    fixture.bar.SetMultiSelect(false);
    EXPECT_EQ(fixture.Downs(), "D---") << "the lowest index stays down";
    // Three presses, then two on item 2; the one that released it counts too.
    EXPECT_EQ(fixture.clicks, 5);
  }
}

TEST(ButtonBar, DisabledItemIgnoresPressesButTheBarStillFires) {
  TBarFixture fixture(3);
  fixture.bar.SetItemIndex(0);
  TButtonBarItem& item = fixture.bar.GetItem(1);
  item.SetEnabled(false);
  item.Press();
  EXPECT_EQ(fixture.Downs(), "D--");
  EXPECT_EQ(fixture.clicks, 1);
  // Item 1 is at (67, 1, 66, 21) and item 2 at (133, 1, 66, 21); both areas are taken in by one
  // pixel to leave out the bevel.
  const QRect itemArea(68, 2, 64, 19);
  const QRect lastItemArea(134, 2, 64, 19);
  // Grey text has no pixel darker than its grey; black text has many.
  const QImage image = GrabWidget(fixture.bar, 200, 23, "button_bar_disabled_item");
  // The text is found with a limit of 140 and not with 100, so its grey lies between the two.
  EXPECT_GT(CountDarkPixels(image, itemArea, 140), 5);
  EXPECT_EQ(CountDarkPixels(image, itemArea, 100), 0);
  EXPECT_GT(CountDarkPixels(image, lastItemArea, 80), 5);
  // A disabled bar greys every item; its items take no clicks.
  fixture.bar.SetEnabled(false);
  const QImage disabled = GrabWidget(fixture.bar, 200, 23, "button_bar_disabled");
  EXPECT_EQ(CountDarkPixels(disabled, lastItemArea, 100), 0);
  // Unlike the direct Press() above, a mouse click does not get through to OnClick.
  ClickThroughWindow(fixture.bar.GetItem(2), QPoint(10, 10));
  EXPECT_EQ(fixture.clicks, 1);
}

TEST(ButtonBar, DoubleClickTogglesTwice) {
  const struct {
    const char* name;
    bool allowAllUp;
    // With all up allowed, the setter first puts item 0 down; the first press moves that to item 1
    // and the second releases it. By default the second press finds item 1 the only one down and
    // leaves it so.
    const char* downs;
  } kCases[] = {{"allow all up", true, "---"}, {"defaults", false, "-D-"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TBarFixture fixture(3);
    fixture.bar.SetAllowAllUp(c.allowAllUp);
    GrabWidget(fixture.bar, 200, 23, "button_bar_double_click");
    DoubleClickThroughWindow(fixture.bar.GetItem(1), QPoint(10, 10));
    EXPECT_EQ(fixture.Downs(), c.downs);
    EXPECT_EQ(fixture.clicks, 2);
  }
}

TEST(ButtonBar, DownColourInheritance) {
  TBarFixture fixture(2);
  TButtonBar& bar = fixture.bar;
  TButtonBarItem& item = bar.GetItem(0);
  item.SetDownColor(clBtnHighlight);
  EXPECT_TRUE(item.GetParentDownColor()) << "the bar's own colour changes nothing";
  bar.SetDownColor(RGBColor(1, 2, 3));
  EXPECT_EQ(item.GetDownColor(), RGBColor(1, 2, 3));
  const TColour own = RGBColor(200, 100, 0);
  item.SetDownColor(own);
  EXPECT_FALSE(item.GetParentDownColor());
  bar.SetDownColor(RGBColor(4, 5, 6));
  EXPECT_EQ(item.GetDownColor(), own) << "detached for good";
  // This equals the bar's colour, yet a detached item is not attached again by it;
  // SetParentDownColor(true) below does that.
  item.SetDownColor(RGBColor(4, 5, 6));
  EXPECT_FALSE(item.GetParentDownColor());
  EXPECT_EQ(item.GetDownColor(), RGBColor(4, 5, 6));
  item.SetDown(true);
  EXPECT_EQ(item.GetColor(), RGBColor(4, 5, 6));
  item.SetDownColor(own);
  EXPECT_EQ(item.GetColor(), own) << "a down item takes its new colour at once";
  item.SetParentDownColor(true);
  EXPECT_EQ(item.GetDownColor(), RGBColor(4, 5, 6));
}

TEST(ButtonBar, SetButtonColorsAndTextWidth) {
  TBarFixture fixture(2);
  TButtonBar& bar = fixture.bar;
  bar.SetButtonColors(RGBColor(230, 230, 250), RGBColor(100, 150, 200));
  EXPECT_EQ(bar.GetColor(), RGBColor(230, 230, 250));
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(bar.GetItem(i).GetColor(), RGBColor(230, 230, 250));
    EXPECT_EQ(bar.GetItem(i).GetDownColor(), RGBColor(100, 150, 200));
    // The items now hold the down colour as their own and no longer follow the bar's.
    EXPECT_FALSE(bar.GetItem(i).GetParentDownColor());
  }
  bar.SetItemIndex(1);
  const QImage image = GrabWidget(bar, 200, 23, "button_bar_colours");
  // Item 0 covers x 1 to 99 and item 1 x 100 to 198. The probes sit low and near the outer ends,
  // clear of the captions.
  EXPECT_EQ(PixelAt(image, 190, 18), QColor(100, 150, 200));
  EXPECT_EQ(PixelAt(image, 10, 18), QColor(230, 230, 250));
  EXPECT_EQ(bar.TextWidth("Pasture"), CachedTextWidth(TFont{"Arial", 8}, 96, "Pasture"));
}
