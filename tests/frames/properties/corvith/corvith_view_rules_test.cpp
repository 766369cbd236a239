// The planning view's rules without widgets: the sub-frame of each row type and when it is replaced, the group
// buttons fitted into the tool bar, and the columns that take entries.
#include "frames/properties/corvith/model/corvith_view_rules.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Each row type goes through SubFrameFor once and all four parts of the answer are compared, so a
// changed mapping fails here before it shows in the view. The offspring row is the odd one: empty
// kind and class with Keep, which means whatever is shown stays.
TEST(CorvithViewRules, SubFrameOfEachRowType) {
  using O = TSubFrameObject;
  const struct {
    TRowType type;
    const char* kind;
    const char* className;
    // Whose object the sub-frame is given: the plan, the row's crop, mob or supplement, or Keep
    // for no change.
    TSubFrameObject object;
    // True for the nitrogen rows alone. The mob events also follow the selected month, but by
    // being replaced when it changes, so their rows say false here.
    bool month;
  } kCases[] = {
      {rtArea, "Area", "TFrameNetGrowth1", O::Plan, false},
      {rtGrowth, "PGR", "TFrameNetGrowth1", O::Plan, false},
      {rtNetGrowth, "PGR", "TFrameNetGrowth1", O::Plan, false},
      {rtTargetCover, "Cover", "TFrameNetGrowth1", O::Plan, false},
      {rtCover, "Cover", "TFrameNetGrowth1", O::Plan, false},
      {rtCrop, "Crop", "TFrameCrop1", O::Crop, false},
      {rtNRate, "Nitrogen", "TFrameNitrogen2", O::Plan, true},
      {rtNArea, "Nitrogen", "TFrameNitrogen2", O::Plan, true},
      {rtNResp, "Nitrogen", "TFrameNitrogen2", O::Plan, true},
      {rtMobOpen, "Events", "TFrameAllEventsDisplay", O::Mob, false},
      {rtLostFound, "Events", "TFrameAllEventsDisplay", O::Mob, false},
      {rtMobNum, "Events", "TFrameAllEventsDisplay", O::Mob, false},
      {rtMobLwt, "Weight", "TFrameLiveWeights1", O::Mob, false},
      {rtMobLwg, "Weight", "TFrameLiveWeights1", O::Mob, false},
      {rtMobIntake, "Intake", "TFrameDemand", O::Mob, false},
      {rtMobOffspring, "", "", O::Keep, false},
      {rtFeed, "Feed", "TFrameSuppInventory", O::Supplement, false},
      {rtDemand, "Supply/Demand", "TFrameSupplyDemand2", O::Plan, false},
      {rtTotSupply, "Supply/Demand", "TFrameSupplyDemand2", O::Plan, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    const TSubFrameChoice choice = SubFrameFor(c.type);
    EXPECT_EQ(choice.Kind, c.kind);
    EXPECT_EQ(choice.ClassName, c.className);
    EXPECT_EQ(choice.Object, c.object);
    EXPECT_EQ(choice.TakesMonth, c.month);
  }
  // Every mob event row shows the mob's events.
  for (int t = rtMobOpen; t <= rtMobNum; ++t) EXPECT_EQ(SubFrameFor(static_cast<TRowType>(t)).Kind, "Events");
}

// An empty class name in the choice never replaces; otherwise a different class does. With the
// same class only the events also compare the month with the last one: 202310 against 202309
// replaces them, while the weight frame stays for 202309 against 202308.
TEST(CorvithViewRules, SubFrameReplacement) {
  const TSubFrameChoice events = SubFrameFor(rtMobNum);
  const TSubFrameChoice weight = SubFrameFor(rtMobLwt);
  const struct {
    const char* name;
    // Class name of the sub-frame on show, empty when there is none.
    std::string current;
    TSubFrameChoice choice;
    // Year times 100 plus month, or 0 when the selected column is not a month. Leaving the month
    // columns therefore counts as a change for the events.
    int month;
    int lastCode;
    bool replaces;
  } kCases[] = {
      {"none shown yet", "", weight, 0, 0, true},
      {"same class kept", "TFrameLiveWeights1", weight, 202309, 202308, false},
      {"another class", "TFrameAllEventsDisplay", weight, 0, 0, true},
      {"events, same month", "TFrameAllEventsDisplay", events, 202309, 202309, false},
      {"events, month changed", "TFrameAllEventsDisplay", events, 202310, 202309, true},
      {"events, month column left", "TFrameAllEventsDisplay", events, 0, 202309, true},
      {"offspring keeps any", "TFrameDemand", SubFrameFor(rtMobOffspring), 202310, 0, false},
      {"offspring keeps none", "", SubFrameFor(rtMobOffspring), 0, 0, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ReplacesSubFrame(c.current, c.choice, c.month, c.lastCode), c.replaces);
  }
}

// The room left after the fixed buttons is divided by the group count and held between 0 and 100.
// The group panel is the buttons plus 4, the button panel that plus 180 + 2: for 600 px, 420 / 5 =
// 84, then 5 * 84 + 4 = 424 and 424 + 182 = 606.
TEST(CorvithViewRules, GroupButtonsFitTheToolBar) {
  constexpr int kFixed = 80 + 25 + 25 + 50;  // print, Show Rows, Show Graphs, New
  const struct {
    int toolBar;
    int groups;
    int width;
    int groupPanel;
    int buttonPanel;
  } kCases[] = {
      {600, 5, 84, 424, 606},    // (600 - 180) / 5
      {1000, 5, 100, 504, 686},  // never wider than 100
      {181, 1, 1, 5, 187},
      {180, 1, 0, 4, 186},       // no room: zero-width buttons
      {100, 3, 0, 4, 186},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.toolBar) + " px, " + std::to_string(c.groups) + " groups");
    const auto layout = ArrangeGroupButtons(c.toolBar, kFixed, c.groups);
    // Fatal on failure, because the lines below dereference the optional.
    ASSERT_TRUE(layout.has_value());
    EXPECT_EQ(layout->ButtonWidth, c.width);
    EXPECT_EQ(layout->GroupPanelWidth, c.groupPanel);
    EXPECT_EQ(layout->ButtonPanelWidth, c.buttonPanel);
  }
  // Without groups there is nothing to divide the room by, so no layout comes back.
  EXPECT_FALSE(ArrangeGroupButtons(600, kFixed, 0).has_value());
}

// The group buttons stay beside the fixed buttons while they are as wide as their widest caption needs (or the widest
// a button gets); narrower, they take a row of their own, where they share its whole width; and where that is still
// too narrow, they wrap onto as many rows as their captions need.
TEST(CorvithViewRules, GroupButtonsTakeASecondRowWhenTooNarrowForTheirCaptions) {
  constexpr int kFixed = 180;
  const struct {
    const char* name;
    // The caption is the width in pixels that the widest caption needs.
    int toolBar, groups, caption;
    bool secondRow;
    // On rows of their own, the buttons per row are (toolBar - 4) / caption, at least one. For 342
    // px, 338 / 80 gives 4, so five groups need 2 rows of 338 / 4 = 84 px buttons. The button
    // panel then shrinks to 180 + 2 = 182.
    int rows, width, groupPanel, buttonPanel;
  } kCases[] = {
      {"room beside", 600, 5, 74, false, 1, 84, 424, 606},
      {"just room beside", 600, 5, 84, false, 1, 84, 424, 606},
      {"a row of their own", 420, 5, 74, true, 1, 83, 419, 182},  // (420 - 4) / 5
      {"a caption past the widest button", 700, 5, 130, false, 1, 100, 504, 686},
      {"too narrow alone: two a row", 200, 5, 74, true, 3, 98, 200, 182},  // (200 - 4) / 2
      {"the narrow planning view at 200 %", 242, 5, 80, true, 3, 100, 204, 182},
      {"four a row", 342, 5, 80, true, 2, 84, 340, 182},
      {"one a row", 100, 3, 74, true, 3, 96, 100, 182},
      {"narrower than one caption", 60, 3, 74, true, 3, 56, 60, 182},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const auto place = PlaceGroupButtons(c.toolBar, kFixed, c.groups, c.caption);
    ASSERT_TRUE(place.has_value());
    EXPECT_EQ(place->SecondRow, c.secondRow);
    EXPECT_EQ(place->Rows, c.rows);
    // ButtonsPerRow has no expected value in the table; this checks that the rows hold every
    // group, as 2 * 4 does for five.
    EXPECT_GE(place->Rows * place->ButtonsPerRow, c.groups);
    EXPECT_EQ(place->Layout.ButtonWidth, c.width);
    EXPECT_EQ(place->Layout.GroupPanelWidth, c.groupPanel);
    EXPECT_EQ(place->Layout.ButtonPanelWidth, c.buttonPanel);
  }
  EXPECT_FALSE(PlaceGroupButtons(600, kFixed, 0, 50).has_value());
}

// Columns 0 to 2 are captions and 3 to 26 the first 24 months; later months are read-only. The
// rule covers months only: a crop's area is still entered in column 2.
TEST(CorvithViewRules, WritableColumns) {
  const struct {
    int col;
    bool writable;
  } kCases[] = {{0, false}, {1, false}, {2, false}, {3, true}, {26, true}, {27, false}, {40, false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.col);
    EXPECT_EQ(IsWritableMonthColumn(c.col), c.writable);
  }
}

}  // namespace
