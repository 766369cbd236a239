// The housing-move editor's rules: labels by direction, rule entries and measures, the amount's editing and the
// live weight's display.
#include "frames/events/rules/shed_move_rules.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/canvas/system_colors.h"

// Checks the housing-move rules one function at a time: labels come from the direction, a measure
// comes from the rule's index, and that measure together with the lock decides whether the amount
// can be edited. The live weight depends on the direction and on the entered value. Nothing is
// shared between the tests, so they can run in any order.
TEST(ShedMoveRulesTest, LabelsByDirection) {
  const struct {
    TShedMoveDirection direction;
    const char* verb;
    const char* moved;
  } kCases[] = {{sdMoveIn, "Move In", "Number moved into shed"},
                {sdMoveOut, "Move Out", "Number moved out of shed"},
                {sdSetTo, "Set To", "Number in shed"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.verb);
    // Wrapped in std::string to compare the characters; EXPECT_EQ on two char pointers would
    // compare addresses.
    EXPECT_EQ(std::string(ShedMoveLabels(c.direction).Verb), c.verb);
    EXPECT_EQ(std::string(ShedMoveLabels(c.direction).Moved), c.moved);
  }
}

TEST(ShedMoveRulesTest, RulesStoreTheirMeasureAndDecideTheAmount) {
  const struct {
    int index;
    TShedMoveMeasure measure;
    bool amount;
  } kCases[] = {{0, smNone, false}, {1, smNumber, true}, {2, smPct, true}, {3, smAll, false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(kShedMoveRules[static_cast<size_t>(c.index)]);
    ASSERT_EQ(ShedMoveMeasureOfRule(c.index), c.measure);
    EXPECT_EQ(ShedMoveAmountEditable(false, c.measure), c.amount);
    EXPECT_FALSE(ShedMoveAmountEditable(true, c.measure)) << "locked";
  }
  // Indexes 0 to 3 are the whole range, so -1 and 4 test the first value outside each end.
  EXPECT_FALSE(ShedMoveMeasureOfRule(-1)) << "no selection stores nothing";
  EXPECT_FALSE(ShedMoveMeasureOfRule(4));
}

TEST(ShedMoveRulesTest, TheLiveWeightOfAMoveOut) {
  // An entered weight of 0 stands for none given: the fallback 52.5 is shown in the inactive
  // colour, while an entered 48 replaces it in black.
  const TShedMoveLiveWt none = ShedMoveLiveWt(sdMoveOut, 0, 52.5f);
  EXPECT_TRUE(none.Shown);
  EXPECT_FLOAT_EQ(none.Value, 52.5f);
  EXPECT_EQ(none.FontColor, clInactiveCaption);
  const TShedMoveLiveWt given = ShedMoveLiveWt(sdMoveOut, 48, 52.5f);
  EXPECT_FLOAT_EQ(given.Value, 48);
  EXPECT_EQ(given.FontColor, clBlack);
  EXPECT_FALSE(ShedMoveLiveWt(sdMoveIn, 48, 52.5f).Shown);
  EXPECT_FALSE(ShedMoveLiveWt(sdSetTo, 0, 52.5f).Shown);
}
