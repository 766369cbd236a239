// The rules of the weighing, management, shearing and adjustment editors.
#include "frames/events/rules/single_mob_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/day_number.h"

// Covers small conversions between what an editor holds and what it shows or stores: a weight
// difference to text, a typed treatment to its stored form, a tick to an expiry date, and list
// items to adjustment actions and back. The difference is rounded before its sign is judged, so
// 0.4 at no decimals gives an empty text, while -7.7 gives "-8".
TEST(SingleMobRulesTest, WeighingDifferenceText) {
  const struct {
    const char* name;
    double delta;
    int decimals;
    const char* text;
  } kCases[] = {
      {"cattle +0.4", 0.4, 0, ""},   {"cattle +1.4", 1.4, 0, "+1"},   {"cattle -7.7", -7.7, 0, "-8"},
      {"cattle -1.0", -1.0, 0, "-1"}, {"sheep +0.04", 0.04, 1, ""},    {"sheep -0.26", -0.26, 1, "-0.3"},
      {"sheep +1.23", 1.23, 1, "+1.2"}, {"sheep 0", 0, 1, ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(WeighingDeltaText(c.delta, c.decimals), c.text);
  }
}

// Just a leading ASCII letter is raised. A leading digit ends the matter, so "1st dose" keeps its
// small s, and the two UTF-8 bytes of an accented letter pass through unchanged.
TEST(SingleMobRulesTest, TreatmentCapitalisation) {
  const struct {
    const char* typed;
    const char* stored;
  } kCases[] = {{"drench", "Drench"}, {"3-in-1", "3-in-1"}, {"\xC3\xA9lan", "\xC3\xA9lan"},
                {"1st dose", "1st dose"}, {"", ""},          {"Drench", "Drench"},
                {"zinc", "Zinc"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(CapitaliseTreatment(c.typed), c.stored);
  }
}

TEST(SingleMobRulesTest, ExpiryOnTick) {
  const double eventDate = EncodeDate(2023, 8, 31);
  EXPECT_EQ(ExpiryOnTick(false, 0, eventDate), EncodeDate(2024, 8, 31));
  // A year after 29 February has no such day, so the result falls back to 28 February.
  EXPECT_EQ(ExpiryOnTick(false, 0, EncodeDate(2024, 2, 29)), EncodeDate(2025, 2, 28));
  // An expiry that is already present wins over the event date plus one year.
  EXPECT_EQ(ExpiryOnTick(true, EncodeDate(2024, 1, 5), eventDate), EncodeDate(2024, 1, 5));
}

TEST(SingleMobRulesTest, ShearingCaptions) {
  const TShearCaptions crutch = ShearCaptions(true, "$");
  EXPECT_EQ(crutch.Shorn, "Crutched");
  EXPECT_EQ(crutch.Cost, "Crutching $/hd");
  const TShearCaptions shear = ShearCaptions(false, "\xC2\xA3");
  EXPECT_EQ(shear.Shorn, "Shorn");
  EXPECT_EQ(shear.Cost, "Shearing \xC2\xA3/hd");
}

TEST(SingleMobRulesTest, AdjustmentActions) {
  EXPECT_EQ(AdjustActionItems(TAdjustRow::Number),
            (std::vector<std::string>{"None", "Add", "Remove", "Reset to"}));
  EXPECT_EQ(AdjustActionItems(TAdjustRow::Weight), (std::vector<std::string>{"None", "Reset to"}));
  const struct {
    TAdjustRow row;
    int item;
    TAdjustAction action;
  } kCases[] = {{TAdjustRow::Number, 0, aaNone},  {TAdjustRow::Number, 1, aaAdd},    {TAdjustRow::Number, 2, aaRemove},
                {TAdjustRow::Number, 3, aaReset}, {TAdjustRow::Number, 7, aaNone},   {TAdjustRow::Weight, 0, aaNone},
                {TAdjustRow::Weight, 1, aaReset}, {TAdjustRow::Weight, -1, aaNone}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.item);
    EXPECT_EQ(AdjustActionForItem(c.row, c.item), c.action);
  }
  // The action's number differs from its list position: "Reset to" is item 1 in the weight row but
  // has the value 3.
  EXPECT_EQ(static_cast<int>(AdjustActionForItem(TAdjustRow::Weight, 1)), 3);
  EXPECT_EQ(AdjustItemForAction(TAdjustRow::Number, aaRemove), 2);
  // The weight row has no "Add", and the action lands on item 1, "Reset to". Converting back gives
  // aaReset, so the two functions are not exact inverses.
  EXPECT_EQ(AdjustItemForAction(TAdjustRow::Weight, aaAdd), 1);
  EXPECT_EQ(AdjustItemForAction(TAdjustRow::Weight, aaNone), 0);
}
