// Where the pasture covers page puts its parts, and the name its export proposes.
#include "reports/pasture/pasture_covers_layout.h"

#include <gtest/gtest.h>

namespace {

TEST(PastureCoversLayout, TheThreeLayouts) {
  struct TCase {
    bool Always, GrowthRate;
    bool Buttons, OnTop, Growth, Measure, Lower;
  };
  const TCase cases[] = {
      {false, false, true, false, false, true, true},  // cover part; buttons and measurements below
      {false, true, true, false, true, false, true},   // cover part; buttons and growth part below
      {true, false, false, true, true, true, true},    // growth part and cover part; measurements below
      {true, true, false, true, true, true, true},     // the setting forces the measurements below
  };
  for (const TCase& c : cases) {
    const TPastureCoversLayout layout = PastureCoversLayout(c.Always, c.GrowthRate);
    SCOPED_TRACE(testing::Message() << "always " << c.Always << " growth rate " << c.GrowthRate);
    EXPECT_EQ(layout.ShowButtons, c.Buttons);
    EXPECT_EQ(layout.GrowthOnTop, c.OnTop);
    EXPECT_EQ(layout.GrowthVisible, c.Growth);
    EXPECT_EQ(layout.MeasureVisible, c.Measure);
    EXPECT_EQ(layout.LowerVisible, c.Lower);
  }
  EXPECT_EQ(PastureGrowthTopHeight(401), 200);
  EXPECT_EQ(PastureGrowthTopHeight(400), 200);
}

TEST(PastureCoversLayout, ExportNameDropsWhatFileNamesCannotHoldAndBlanks) {
  EXPECT_EQ(PastureExportFileName("Pasture Cover: Hill/Farm?"), "PastureCoverHillFarm.csv");
  EXPECT_EQ(PastureExportFileName("a<b>c\"d\\e|f*g"), "abcdefg.csv");
}

}  // namespace
