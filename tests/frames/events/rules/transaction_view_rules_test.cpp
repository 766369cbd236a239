// The rules of a transaction editor's right column: the view tabs, the view correction, the captions by species
// and the display of the means and counts.
#include "frames/events/rules/transaction_view_rules.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/canvas/system_colors.h"

// Exercises the view column's rules from tab to figures: how a tab looks, which view replaces one
// that is not possible, what the tabs are called, and which mean is displayed. Each function gets
// its flags as arguments and returns a small value or struct, so no order of calls is needed
// between the tests.
TEST(TransactionViewRulesTest, TabStyles) {
  const TViewTabStyle selected = StyleViewTab(true, true);
  EXPECT_TRUE(selected.Enabled);
  EXPECT_FALSE(selected.Raised);
  EXPECT_TRUE(selected.Bold);
  EXPECT_EQ(selected.Color, RGBColor(224, 224, 224));
  EXPECT_EQ(selected.FontColor, clBlack);
  const TViewTabStyle other = StyleViewTab(true, false);
  EXPECT_TRUE(other.Raised);
  EXPECT_FALSE(other.Bold);
  EXPECT_EQ(other.Color, clBtnFace);
  // The first flag says whether the view is possible, the second whether it is selected. An
  // impossible view is disabled and greyed.
  const TViewTabStyle impossible = StyleViewTab(false, false);
  EXPECT_FALSE(impossible.Enabled);
  EXPECT_EQ(impossible.FontColor, clInactiveCaption);
}

// A view changes only when its own flag is false and the other's is true; the flags are adults
// first, then offspring.
TEST(TransactionViewRulesTest, ImpossibleViewIsCorrected) {
  EXPECT_EQ(CorrectViewOption(kOffspringView, true, false), kAdultsView);
  EXPECT_EQ(CorrectViewOption(kOffspringView, true, true), kOffspringView);
  EXPECT_EQ(CorrectViewOption(kAdultsView, false, true), kOffspringView);
  EXPECT_EQ(CorrectViewOption(kAdultsView, true, false), kAdultsView);
}

TEST(TransactionViewRulesTest, TabCaptionsBySpecies) {
  const struct {
    TSpecies species;
    const char* adults;
    const char* offspring;
  } kCases[] = {
      {spSheep, "Ewes", "Lambs"}, {spBeef, "Cows", "Calves"}, {spDeer, "Hinds", "Fawns"}, {spDairy, "Ewes", "Lambs"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.adults);
    const TViewTabCaptions captions = ViewTabCaptions(c.species);
    EXPECT_EQ(std::string(captions.Adults), c.adults);
    EXPECT_EQ(std::string(captions.Offspring), c.offspring);
  }
}

// An empty histogram forces the value to 0 whatever mean is passed in. The suffix needs adults and
// a value other than 0, so 61.5 with a count of 0 loses it.
TEST(TransactionViewRulesTest, MeansAndCounts) {
  const struct {
    const char* name;
    bool adults;
    double mean;
    double count;
    double value;
    int decimals;
    bool suffix;
  } kCases[] = {
      {"adults", true, 61.5, 800, 61.5, 2, true},
      {"adults, empty histogram", true, 61.5, 0, 0, 2, false},
      {"adults, zero mean", true, 0, 5, 0, 2, false},
      {"offspring", false, 24.25, 900, 24.25, 1, false},
      {"offspring, empty histogram", false, 24.25, 0, 0, 1, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // The last argument gives the decimals for adults only; offspring rows come back with 1
    // although 2 is passed. The value itself is not rounded: 24.25 stays 24.25.
    const TMeanDisplay display = MeanDisplay(c.adults, c.mean, c.count, 2);
    EXPECT_EQ(display.Value, c.value);
    EXPECT_EQ(display.Decimals, c.decimals);
    EXPECT_EQ(display.Suffix, c.suffix);
  }
  // With the flag set, the "before" field stays visible while the "after" field and the labels go.
  const TMeanFieldsShown hidden = MeanFieldsShown(true);
  EXPECT_TRUE(hidden.Before);
  EXPECT_FALSE(hidden.After);
  EXPECT_FALSE(hidden.Labels);
  const TMeanFieldsShown shown = MeanFieldsShown(false);
  EXPECT_TRUE(shown.After);
  EXPECT_TRUE(shown.Labels);
}
