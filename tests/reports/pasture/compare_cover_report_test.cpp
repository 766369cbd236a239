// The cover comparison rules: the left axis, two and three open farms with the difference column, farms aligned by
// year, a difference left blank where one farm's run ends, and a plan's management units with a unit left out of
// reports.
#include "reports/pasture/compare_cover_report.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "controls/grid/report_cell.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/farmlet.h"
#include "model/core/farmlet_data.h"
#include "model/periods/model_data.h"
#include "model/periods/model_period_list.h"
#include "model/periods/model_period_list_set.h"
#include "model/periods/model_period_set.h"
#include "model/periods/pasture_data.h"
#include "reports/pasture/pasture_pages_scene.h"

namespace {

// The tests check the axis rule on plain numbers, then the comparison report on several farms and
// on the units of one plan. Farms are added to the scene's shared set, and after a change to
// farms, calendars or units the report is refreshed again before anything is read. Cell columns
// and items are numbered differently: column 0 holds the row labels, so item 0 sits in column 1,
// while Value() takes the item index itself. Header rows and data rows are each counted from 0.
std::unique_ptr<TReportCell> CellAt(int ACol, int ARow, bool APreview = true) {
  auto cell = std::make_unique<TReportCell>(nullptr);
  cell->SetCol(ACol);
  cell->SetRow(ARow);
  cell->SetPreview(APreview);
  return cell;
}

class CompareCoverReportTest : public ::testing::Test {
protected:
  // A second demo farm whose run and display start at AStartCode.
  TFarm& AddDemoFarm(const std::string& AName, int AStartCode = 202507) {
    TFarm& farm = S.Env.Set().AddFarm();
    BuildDemoFarm(farm);
    farm.SetName(AName);
    // Run and display move together, so the months shown are also months the farm models.
    farm.GetCalendar().GetRun().SetStart1Code(AStartCode);
    farm.GetCalendar().GetDisplay().SetStart1Code(AStartCode);
    // Aligning comes last, once the new farm has its start codes.
    S.Env.Set().AlignCalendars();
    return farm;
  }
  static float Finish(TFarm& AFarm, int ACode) {
    // Looks up the whole month (sub code 0) over all units. A month without a model period gives
    // 0, so a comparison against it would fail rather than crash.
    const TModelPeriodSet* set = AFarm.GetPlan()->GetModelPeriods()->GetAllUnits()->GetMonthByCode(ACode, 0);
    return set ? set->GetData().GetPasture().GetFinishCover() : 0;
  }
  std::string Header(int ACol, int ARow) {
    auto cell = CellAt(ACol, ARow);
    R.HeaderCell(*cell);
    return cell->Text();
  }

  TPasturePagesScene S;
  TCompareCoverReport R;
};

}  // namespace

TEST(CompareCoverAxis, ScalesToTheCoversWithTheMinimumAtMost1000) {
  // The minimum is 0.9 times the lowest cover above zero, held to 1000 at most, and the maximum is
  // 1.1 times the highest. Covers from 900 to 2500 give 810 and 2750; a lowest cover of 1200 would
  // give 1080 and is cut to 1000.
  const struct {
    const char* name;
    std::vector<TStartFinishCover> covers;
    float min;
    float max;
  } kCases[] = {
      {"covers from 900 to 2500", {{900, 1500}, {2500, 1200}}, 810, 2750},
      {"all above 1111.11", {{1500, 1800}, {2000, 1200}}, 1000, 2200},
      {"zero covers do not lower the minimum", {{0, 1000}, {1200, 0}}, 900, 1320},
      {"nothing in range keeps the constructed axis", {}, 0, 4200},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const TCompareCoverAxis axis = CompareCoverAxis(c.covers);
    EXPECT_NEAR(axis.Min, c.min, 0.01);
    EXPECT_NEAR(axis.Max, c.max, 0.01);
  }
}

TEST_F(CompareCoverReportTest, TwoFarmsGetADifferenceAndThreeDoNot) {
  TFarm& second = AddDemoFarm("Totara Flats");
  R.Refresh(&S.Env.Set(), false);
  // Two farms and their difference. Three farms also make three items, so the count alone can't
  // tell the cases apart; the last check uses IsData() for that.
  ASSERT_EQ(R.ItemCount(), 3);
  EXPECT_EQ(R.FMaxCol, 3);
  EXPECT_EQ(R.FMaxRow, 23);  // the set shows both farms' 24 months
  EXPECT_TRUE(R.FIsFarms);
  EXPECT_TRUE(R.FItems.GetItem(2).GetDifference());
  EXPECT_EQ(Header(3, 0), "Difference");
  EXPECT_EQ(Header(0, 0), "End Cover");
  EXPECT_EQ(Header(0, 1), "kgDM/ha");
  for (int row : {0, 5, 11}) {
    SCOPED_TRACE(row);
    float a = 0, b = 0, d = 0;
    ASSERT_TRUE(R.Value(0, row, a));
    ASSERT_TRUE(R.Value(1, row, b));
    ASSERT_TRUE(R.Value(2, row, d));
    EXPECT_GT(a, 0);
    // The difference is the second farm minus the first, so it is negative where the first has
    // more cover.
    EXPECT_FLOAT_EQ(d, b - a);
  }
  float first = 0;
  R.Value(0, 0, first);
  EXPECT_FLOAT_EQ(first, Finish(S.Farm, 202507));
  const auto lines = R.Lines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_FALSE(lines[0].empty());
  // The difference appears in the table only; its entry in the lines stays in place but is empty.
  EXPECT_TRUE(lines[2].empty());
  EXPECT_FLOAT_EQ(lines[0].front().X, 0);
  const TCompareCoverAxis axis = R.Axis();
  EXPECT_LE(axis.Min, 1000);
  EXPECT_GT(axis.Max, first);

  // The second farm's run ends after six months: its column and the difference are blank beyond.
  second.GetCalendar().GetRun().SetCount(6);
  second.GetCalendar().GetDisplay().SetCount(6);
  R.Refresh(&S.Env.Set(), false);
  float value = 0;
  EXPECT_TRUE(R.Value(2, 5, value));
  EXPECT_FALSE(R.Value(1, 8, value));
  EXPECT_FALSE(R.Value(2, 8, value));
  EXPECT_TRUE(R.Value(0, 8, value));

  AddDemoFarm("Rata Hill");
  R.Refresh(&S.Env.Set(), false);
  EXPECT_EQ(R.ItemCount(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(R.FItems.GetItem(i).IsData());
}

TEST_F(CompareCoverReportTest, AlignedYearsShiftEachFarmByItsYears) {
  TFarm& later = AddDemoFarm("Totara Flats", 202607);
  S.Env.Set().SetAlignYears(true);
  R.Refresh(&S.Env.Set(), false);
  ASSERT_EQ(R.ItemCount(), 3);
  EXPECT_TRUE(R.FIsOffset);
  // Month codes are year times 100 plus month, so one year's shift is 202607 - 202507 = 100.
  EXPECT_EQ(R.FItems.GetItem(1).GetCalDelta(), 100);
  auto caption = CellAt(0, 0);
  R.DataCell(*caption);
  // The caption carries no year, because the same row stands for a different year in each farm.
  EXPECT_EQ(caption->Text(), "Jul");
  float value = 0;
  ASSERT_TRUE(R.Value(1, 0, value));
  EXPECT_FLOAT_EQ(value, Finish(later, 202607));
  ASSERT_TRUE(R.Value(0, 0, value));
  EXPECT_FLOAT_EQ(value, Finish(S.Farm, 202507));
  // The later farm's line starts where its July lies on the shared axis.
  EXPECT_FLOAT_EQ(R.Lines()[1].front().X, 0);
}

TEST_F(CompareCoverReportTest, APlansUnitsGetAColumnEachAndAnExcludedUnitHidesInPrint) {
  R.Refresh(&S.Farm, false);
  ASSERT_EQ(R.ItemCount(), 3);
  EXPECT_FALSE(R.FIsFarms);
  EXPECT_EQ(R.FPlan, &S.Plan());
  EXPECT_TRUE(R.FItems.GetItem(0).GetIsUnit());
  EXPECT_TRUE(R.FItems.GetItem(2).GetDifference());
  // The unit's name is split over the two header rows, so the test joins them with a space.
  EXPECT_EQ(Header(1, 0) + " " + Header(1, 1), "Home Block");

  // Unit 1 is item 1 and therefore column 2 in the cases below.
  S.Plan().GetFarmlets().GetUnit(1)->SetIncludeInReport(false);
  R.Refresh(&S.Plan(), false);
  const struct {
    const char* name;
    int col;
    bool preview;
    bool hidden;
  } kCases[] = {{"excluded on screen", 2, true, false},
                {"excluded in print", 2, false, true},
                {"included in print", 1, false, false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    auto header = CellAt(c.col, 0, c.preview);
    R.HeaderCell(*header);
    // An excluded unit keeps its column and is hidden by a width of zero, and only when the cell
    // is not a preview.
    EXPECT_EQ(header->ColWidth() == 0, c.hidden);
  }

  // A selection the page does not serve leaves an empty table.
  R.Refresh(nullptr, false);
  EXPECT_EQ(R.ItemCount(), 0);
  EXPECT_EQ(R.FMaxCol, 0);
  EXPECT_TRUE(R.Lines().empty());
}
