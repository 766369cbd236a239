// The off-screen cover report's rules without widgets: what each kind of object binds, the legend by today's date,
// the table's texts against the cover table of the console, and the plot's series on a recording canvas.
#include "app/export/reporter/report_cover_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/app/tovrel_persist.h"
#include "common/day_number.h"
#include "model/core/farm.h"
#include "model/core/plan.h"
#include "model/land/blocks.h"
#include "model/land/cover_log.h"
#include "model/land/forestry_block_group.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_list.h"
#include "model/periods/land_period_list.h"
#include "model/periods/land_period_set.h"
#include "model/periods/model_period_list_set.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob_list.h"
#include "model/core/livestock_group.h"
#include "reports/pasture/smooth_choice.h"
#include "support/cover_table_lines.h"
#include "support/fake_clock.h"
#include "support/farm_set_env.h"
#include "support/flat_farm.h"
#include "support/hill_farm.h"
#include "support/recording_canvas.h"

namespace {

// Holds Flat Farm with covers, seen from midday on 10 March 2026. The member order matters: the
// clock and environment must exist before the farm is added, and Flat must be bound before
// Paddocks is built from it.
class ReportCoverRulesTest : public ::testing::Test {
protected:
  TFakeClock Clock{EncodeDate(2026, 3, 10) + 0.5};
  TFarmSetEnv Env;
  TFarm& Flat = Env.Set().AddFarm();
  TPastoralBlock& Paddocks = flat_farm::BuildCovered(Flat);
};

// Flattens the legend to its captions in order, so a test can compare positions as well as texts.
std::vector<std::string> Captions(const TReportCoverRules& ARules) {
  std::vector<std::string> captions;
  for (const TCoverLegendEntry& entry : ARules.Legend()) captions.push_back(entry.Caption);
  return captions;
}

// Binding decides what the report can show. A farm brings a target and the plan's periods, a
// pastoral block brings its own periods and no target, and any other object tried here must leave
// the rules empty.
TEST_F(ReportCoverRulesTest, AFarmOrAPastoralBlockBindsAndAnythingElseBindsNothing) {
  TReportCoverRules rules;
  ASSERT_TRUE(rules.Bind(&Flat, -1, false));
  EXPECT_TRUE(rules.InclTarget());
  EXPECT_TRUE(rules.InclMinimum());
  EXPECT_EQ(rules.RowCount(), 12);
  EXPECT_EQ(rules.Report().FModelPeriods, Flat.GetPlan()->GetModelPeriods()->GetAllUnits());
  // The third argument turns 12 rows into 36, three to a month. Row 3 is therefore the first of
  // the second month, Aug 25, and row 4 leaves the month blank because it belongs to the same one.
  ASSERT_TRUE(rules.Bind(&Flat, -1, true));
  EXPECT_EQ(rules.RowCount(), 36);
  EXPECT_EQ(rules.TableCellText(0, 3), "Aug 25");
  EXPECT_EQ(rules.TableCellText(0, 4), "");

  ASSERT_TRUE(rules.Bind(&Paddocks, -1, false));
  EXPECT_FALSE(rules.InclTarget());
  // The periods are compared by address: the report must point at the block's own list and not at
  // a copy or at the plan's.
  EXPECT_EQ(rules.Report().FModelPeriods, &Paddocks.GetModelPeriods());
  EXPECT_EQ(rules.RowCount(), 12);

  TFarm& hill = Env.Set().AddFarm();
  hill_farm::Build(hill);
  TPlan& plan = *hill.GetPlan();
  TEnterprise& romney = *plan.GetEnterprises().GetEnterprise(0);
  const struct {
    const char* name;
    TUndoObject* object;
  } kUnbound[] = {{"enterprise", &romney},
                  {"mob", romney.GetMobs().GetMob(0)},
                  {"species group", plan.GetSpeciesGroups().GetGroup(0)},
                  {"forestry block", plan.GetBlocks().GetForestry().GetList().GetItem(0)},
                  {"nothing", nullptr}};
  for (const auto& c : kUnbound) {
    SCOPED_TRACE(c.name);
    // The farm is bound again before each case, so a failed Bind has to clear the 12 rows and the
    // target left from it, not just return false.
    ASSERT_TRUE(rules.Bind(&Flat, -1, false));
    EXPECT_FALSE(rules.Bind(c.object, -1, false));
    EXPECT_FALSE(rules.Bound());
    EXPECT_EQ(rules.RowCount(), 0);
    EXPECT_EQ(rules.TableCellText(3, 0), "");
    EXPECT_TRUE(rules.TargetPolygons().empty());
    TRecordingCanvas canvas;
    // The placing function is a dummy, as an unbound report must record no canvas call whatever
    // the mapping.
    rules.DrawPlot(canvas, [](float, float) { return TPoint{}; }, 1, 3);
    EXPECT_TRUE(canvas.Calls.empty());
  }
}

// The legend is rebuilt on binding, so the clock, the target and the smoothing are each changed
// before Bind and read after it.
TEST_F(ReportCoverRulesTest, TheLegendFollowsTodayTheTargetAndTheSmoothing) {
  Flat.GetPlan()->GetCovers().SetMassOn(static_cast<int>(EncodeDate(2025, 9, 15)), 1750);
  // The display year starts in July 2025. A date inside it gives both actual and forecast cover, a
  // date after it leaves just the actual, and a date before it just the forecast.
  const struct {
    const char* name;
    double today;
    std::vector<std::string> want;
  } kCases[] = {
      {"March 2026", EncodeDate(2026, 3, 10), {"Target Range", "Actual Cover", "Forecast Cover"}},
      {"July 2027", EncodeDate(2027, 7, 1), {"Target Range", "Actual Cover"}},
      {"June 2025", EncodeDate(2025, 6, 1), {"Target Range", "Forecast Cover"}},
  };
  TReportCoverRules rules;
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    Clock.Set(c.today + 0.5);
    ASSERT_TRUE(rules.Bind(&Flat, -1, false));
    std::vector<std::string> captions = Captions(rules);
    // Beyond the wanted captions there must be at least one minimum entry and the measurements.
    // For March 2026 that is 3 + 2 = 5 or more, which also keeps the index used below in range.
    ASSERT_GE(captions.size(), c.want.size() + 2);
    EXPECT_EQ(std::vector<std::string>(captions.begin(), captions.begin() + c.want.size()), c.want);
    // The minimum cover, as one item or split by feasibility, then the measurement.
    EXPECT_EQ(captions.back(), "Measurements");
    EXPECT_NE(captions[c.want.size()].find("Min"), std::string::npos) << captions[c.want.size()];
  }

  // A line target; the minimum hidden by the smoothing setting.
  for (int code = 202506; code <= 202509; ++code) {
    Flat.GetTarget().SetRangeBelow(code, 0);
    Flat.GetTarget().SetRangeAbove(code, 0);
  }
  // Stored setting 3 hides the minimum. The clock still stands at June 2025 from the last case, so
  // the captions are searched for any minimum entry instead of compared as a full list.
  rules.FSmooth = SmoothIntervalFromStored(3);
  ASSERT_TRUE(rules.Bind(&Flat, -1, false));
  EXPECT_FALSE(rules.InclMinimum());
  const std::vector<std::string> captions = Captions(rules);
  ASSERT_FALSE(captions.empty());
  EXPECT_EQ(captions[0], "Target");
  for (const std::string& caption : captions) EXPECT_EQ(caption.find("Min"), std::string::npos) << caption;
}

// Each month's texts are the console's cover table line of the month without quotes and with zeros empty, except the
// minimum and the target, which the Cover page gives at the month's end and the console's table at its start.
TEST_F(ReportCoverRulesTest, TheTableReadsAsTheCoverTableWithZerosBlank) {
  TReportCoverRules rules;
  ASSERT_TRUE(rules.Bind(&Flat, -1, false));
  const std::vector<std::string> header0 = {"Month",  "Minimum", "Target Range", "Start",
                                            "Finish", "Average", "Grazing Area"};
  const std::vector<std::string> header1 = {"", "kgDM/ha", "kgDM/ha", "kgDM/ha", "kgDM/ha", "kgDM/ha", "ha"};
  for (int col = 0; col < 7; ++col) {
    EXPECT_EQ(rules.HeaderText(col, 0), header0[static_cast<size_t>(col)]);
    EXPECT_EQ(rules.HeaderText(col, 1), header1[static_cast<size_t>(col)]);
  }
  const std::vector<std::string> lines = CoverTableLines(Flat);
  ASSERT_EQ(lines.size(), 16u);
  for (int row = 0; row < 12; ++row) {
    std::vector<std::string> want = CoverTableItems(lines[static_cast<size_t>(row) + 2]);
    ASSERT_EQ(want.size(), 7u);
    for (int col = 0; col < 7; ++col) {
      if (col == 1 || col == 2) continue;
      std::string item = want[static_cast<size_t>(col)];
      // Both texts are brought to one form before comparing: quotes go from the console item, an
      // item that is exactly "0" becomes empty, and thousands commas go from the cell, so "2,000"
      // matches 2000.
      std::erase(item, '"');
      if (item == "0") item.clear();
      std::string text = rules.TableCellText(col, row);
      std::erase(text, ',');
      EXPECT_EQ(text, item) << "row " << row << " column " << col;
    }
  }
  // The loop strips commas, so the separator itself is checked here on an untouched cell.
  EXPECT_EQ(rules.TableCellText(3, 0), "2,000");
}

TEST_F(ReportCoverRulesTest, ThePlotDrawsTheTargetPolygonsAndTheMeasurementsInBlue) {
  Flat.GetPlan()->GetCovers().SetMassOn(static_cast<int>(EncodeDate(2025, 9, 15)), 1750);
  Flat.GetPlan()->GetCovers().SetMassOn(static_cast<int>(EncodeDate(2026, 3, 31)), 1950);
  TReportCoverRules rules;
  ASSERT_TRUE(rules.Bind(&Flat, -1, false));
  // A simple scale makes the recorded numbers easy to follow: x is kept, y is divided by 10 and
  // both are cut to whole numbers, so a cover of 1750 lands at 175.
  const auto place = [](float AX, float AY) { return TPoint{static_cast<int>(AX), static_cast<int>(AY / 10)}; };
  // Counts calls that begin with the prefix; rfind from position 0 can match nowhere but at the
  // start.
  const auto count = [](const TRecordingCanvas& ACanvas, const std::string& APrefix) {
    int n = 0;
    for (const std::string& call : ACanvas.Calls) n += call.rfind(APrefix, 0) == 0;
    return n;
  };
  TRecordingCanvas canvas;
  rules.DrawPlot(canvas, place, 2, 5);
  const std::vector<TCoverPolygon> polygons = rules.TargetPolygons();
  // One polygon is expected for each display period of the report, and each must reach the canvas
  // as one call.
  EXPECT_EQ(static_cast<int>(polygons.size()), rules.Report().FLandPeriods->GetDisplay().GetCount());
  EXPECT_EQ(count(canvas, "Polygon "), static_cast<int>(polygons.size()));
  ASSERT_FALSE(polygons.empty());
  // Points 0 and 3 share x = 0, so they are the left edge of the band, from 1400 at the bottom to
  // 1800 at the top.
  EXPECT_EQ(polygons[0].Points[0], (TCoverPlotPoint{0, 1400}));
  EXPECT_EQ(polygons[0].Points[3], (TCoverPlotPoint{0, 1800}));
  // The measurements: a blue dot each, as the last two lines drawn.
  const std::vector<TCoverMark> marks = rules.Markers();
  ASSERT_EQ(marks.size(), 2u);
  for (const TCoverMark& mark : marks) EXPECT_EQ(mark.Colour, kMeasuredBlue);
  EXPECT_EQ(marks[0].X, 77);  // 15 September is day 77 of the display range
  // The pen is still blue after drawing because the measurements come last, on top of the band and
  // the cover lines.
  EXPECT_EQ(canvas.GetPenColour(), kMeasuredBlue);
  const std::vector<std::string> lines = canvas.Lines();
  ASSERT_GE(lines.size(), 2u);
  // A dot is a line from a point to itself. With 1 July counted as day 1, 31 March is day 274, and
  // 1950 / 10 gives 195.
  EXPECT_EQ(lines[lines.size() - 2], "77,175-77,175");
  EXPECT_EQ(lines.back(), "274,195-274,195");

  // A block shows no target.
  ASSERT_TRUE(rules.Bind(&Paddocks, -1, false));
  TRecordingCanvas block;
  rules.DrawPlot(block, place, 2, 5);
  EXPECT_TRUE(rules.TargetPolygons().empty());
  EXPECT_TRUE(rules.TargetLine().empty());
  EXPECT_EQ(count(block, "Polygon "), 0);
}

}  // namespace
