/*
 * Checks a pasture site's growth values, kept by month and by thirds of a month, and the figures
 * and plots derived from them. Sites are made through a list, which also picks the next free
 * colour by looking at the sites it holds. Draw1 and DrawSpread1 lay out one year with months 30.4
 * wide, while Draw2 and DrawSpread2 follow the display window of a calendar at a chosen interval.
 * In both layouts a missing value breaks a line into separate pieces, and a band needs a value in
 * the part where it ends.
 */
#include "model/land/pasture_site.h"

#include <array>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "common/draw/color_utils.h"
#include "common/series/daily_single.h"
#include "model/calendar/calendar.h"
#include "model/land/pasture_site_list.h"

namespace {

// Tolerance for growth values, which are stored as float. Plot positions are held to 1e-9 instead.
constexpr float kSiteTiny = 1e-4f;

std::array<float, 12> Flat(float AValue) {
  std::array<float, 12> values{};
  values.fill(AValue);
  return values;
}

// Values 1-12 for January to December, so a point's y tells its month.
std::array<float, 12> MonthNumbers() {
  std::array<float, 12> values{};
  for (int m = 0; m < 12; ++m) values[static_cast<size_t>(m)] = static_cast<float>(m + 1);
  return values;
}

class PastureSiteTest : public ::testing::Test {
protected:
  TPastureSiteList FList{nullptr};
  // The cast relies on this list creating TPastureSite items.
  TPastureSite& Add() { return *static_cast<TPastureSite*>(FList.AddItem()); }
};

TEST_F(PastureSiteTest, ANewSiteIsAnUnmarkedNormalDailySite) {
  const TPastureSite& site = Add();
  EXPECT_EQ(site.GetName(), "");
  EXPECT_EQ(site.GetCaption(), "");
  EXPECT_FALSE(site.GetMarked());
  EXPECT_EQ(site.GetStatus(), ssNormal);
  EXPECT_EQ(site.GetTimeStep(), stDaily);
  // The second argument picks the part of the month: 1 to 3 for its thirds, 0 for the month as a
  // whole.
  EXPECT_FALSE(site.GetHasValue(1, 0));
}

TEST_F(PastureSiteTest, ChildrenInStoredOrder) {
  const TPastureSite& site = Add();
  const char* const kNames[] = {"Caption", "Name",   "Data",     "Marked",   "Color", "Status",
                                "TimeStep", "Exists", "RangeMin", "RangeMax", "Note"};
  // Ends the test on a different count, because the loop would otherwise ask for children that may
  // not exist.
  ASSERT_EQ(site.GetChildCount(), 11);
  for (int i = 0; i < 11; ++i) {
    EXPECT_EQ(site.GetChildName(i), kNames[i]);
    EXPECT_NE(site.GetChild(i), nullptr);
  }
}

// A third marks itself alone: with the first third of March set, the whole month still counts as
// having no value. Setting the whole of April works the other way and fills its thirds. Each third
// then reads 40 and not a share of it, as the values are daily rates.
TEST_F(PastureSiteTest, WholeMonthAndThirdValuesKeepTheirOwnFlags) {
  TPastureSite& site = Add();
  site.SetByMonth(3, 1, 25);
  EXPECT_TRUE(site.GetHasValue(3, 1));
  EXPECT_FALSE(site.GetHasValue(3, 2));
  EXPECT_FALSE(site.GetHasValue(3, 0));
  EXPECT_NEAR(site.GetByMonth(3, 1), 25, kSiteTiny);
  site.SetByMonth(4, 0, 40);
  EXPECT_TRUE(site.GetHasValue(4, 3));
  EXPECT_NEAR(site.GetByMonth(4, 2), 40, kSiteTiny);
}

// 30 kg a day over 365 days is 10 950 kg, shown as 10.95 t. With one month missing the total is 0
// and the text empty, so that a sum of eleven months cannot pass for a year. The text ends in a
// blank, which the comparison includes.
TEST_F(PastureSiteTest, TotalDryMatterNeedsEveryWholeMonth) {
  TPastureSite& site = Add();
  site.InitByMonth(Flat(30), "");
  EXPECT_NEAR(site.GetTotDM(), 10.95, 1e-9);
  EXPECT_EQ(site.GetTotDMAsString(), "10.95 t/ha/yr ");

  TPastureSite& gap = Add();
  for (int m = 1; m <= 11; ++m) gap.SetByMonth(m, 0, 30);
  EXPECT_EQ(gap.GetTotDM(), 0);
  EXPECT_EQ(gap.GetTotDMAsString(), "");
}

// The range is the next multiple of ten strictly above the largest month, so 45 gives 50 but 50
// gives 60, and an empty-looking year of zeros still gets an axis of 10. A value too large for an
// int must be capped before the conversion, which C++ leaves undefined outside the range of int.
TEST_F(PastureSiteTest, YAxisRangeRoundsUpAboveTheLargestMonth) {
  const struct {
    float largest;
    int want;
  } kCases[] = {{45, 50}, {50, 60}, {0, 10}, {59.9f, 60}, {1.5e25f, std::numeric_limits<int>::max()}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.largest);
    TPastureSite& site = Add();
    site.InitByMonth(Flat(0), "");
    site.SetByMonth(10, 0, c.largest);
    EXPECT_EQ(site.GetYAxisRange(), c.want);
  }
}

// The site's own values of 30 would give an axis of 40. As a spread it must leave room for the
// upper edge, and 60 rounds up to 70.
TEST_F(PastureSiteTest, ABandsAxisRangeUsesItsUpperEdge) {
  TPastureSite& site = Add();
  site.SetStatus(ssSpread);
  site.InitByMonth(Flat(30), "");
  site.GetRangeMin().SetDailyByMonth(1, 0, 10);
  site.GetRangeMax().SetDailyByMonth(1, 0, 60);
  EXPECT_EQ(site.GetYAxisRange(), 70);
  EXPECT_EQ(site.GetRange(1, 0), "10.0 - 60.0");
}

// The names are matched exactly, case included, so "mean" is left as it is.
TEST_F(PastureSiteTest, NamesOfSummariesSayTheyCoverEveryYear) {
  const struct {
    const char* name;
    const char* want;
  } kCases[] = {{"Mean", "Mean (all available years)"},
                {"Range", "Range (all available years)"},
                {"2015-16", "2015-16"},
                {"mean", "mean"}};
  for (const auto& c : kCases) {
    TPastureSite& site = Add();
    site.SetName(c.name);
    EXPECT_EQ(site.GetName1(), c.want);
  }
}

// InitByMonth1 takes its values in July-to-June order, unlike InitByMonth, which starts in
// January. Entry 0 lands in July, entry 5 in December, entry 6 in January and entry 11 in June.
TEST_F(PastureSiteTest, InitFromJulyPutsTheFirstValueInJuly) {
  TPastureSite& site = Add();
  site.InitByMonth1(MonthNumbers(), "hill");
  EXPECT_NEAR(site.GetByMonth(7, 0), 1, kSiteTiny);
  EXPECT_NEAR(site.GetByMonth(12, 0), 6, kSiteTiny);
  EXPECT_NEAR(site.GetByMonth(1, 0), 7, kSiteTiny);
  EXPECT_NEAR(site.GetByMonth(6, 0), 12, kSiteTiny);
  EXPECT_EQ(site.GetNote(), "hill");
}

TEST_F(PastureSiteTest, ABandDrawsLighterThanItsColour) {
  TPastureSite& site = Add();
  site.SetColor(0x336699);
  EXPECT_EQ(site.GetDrawColor(), 0x336699);
  site.SetStatus(ssSpread);
  EXPECT_EQ(site.GetDrawColor(), static_cast<int32_t>(LightenColor(0x336699, 70)));
}

// The search takes the lowest index whose colour no site uses: with 0 and 2 taken it returns 1,
// not 3. The loop then uses up indexes 0 to 13, some of them twice, which does no harm to the
// search.
TEST_F(PastureSiteTest, NextColourSkipsColoursInUseAndEndsInBlack) {
  EXPECT_EQ(FList.GetNextColor(), static_cast<int32_t>(IndexToColor(0)));
  Add().SetColor(static_cast<int32_t>(IndexToColor(0)));
  Add().SetColor(static_cast<int32_t>(IndexToColor(2)));
  EXPECT_EQ(FList.GetNextColor(), static_cast<int32_t>(IndexToColor(1)));
  for (int i = 0; i < 14; ++i) Add().SetColor(static_cast<int32_t>(IndexToColor(i)));
  EXPECT_EQ(FList.GetNextColor(), 0);  // index 14 onwards: black
}

// A point sits in the middle of its month, at (position + 0.5) × 30.4: 15.2 for the first and
// 349.6 for the twelfth. The flag moves the start of the year but not these positions.
TEST_F(PastureSiteTest, YearPlotStartsInJulyOrInTheUKInJanuary) {
  TPastureSite& site = Add();
  site.InitByMonth(MonthNumbers(), "");
  const TSitePlot nz = site.Draw1(false);
  ASSERT_EQ(nz.Lines.size(), 1u);
  ASSERT_EQ(nz.Lines[0].size(), 12u);
  EXPECT_NEAR(nz.Lines[0][0].X, 15.2, 1e-9);
  EXPECT_NEAR(nz.Lines[0][0].Y, 7, kSiteTiny);
  EXPECT_NEAR(nz.Lines[0][11].X, 349.6, 1e-9);
  EXPECT_NEAR(nz.Lines[0][11].Y, 6, kSiteTiny);
  const TSitePlot uk = site.Draw1(true);
  EXPECT_NEAR(uk.Lines[0][0].Y, 1, kSiteTiny);
}

// September is left out. October keeps its place as the fourth month, at 3.5 × 30.4 = 106.4, so
// the gap stays visible and later months do not move up.
TEST_F(PastureSiteTest, AMissingMonthBreaksTheYearLine) {
  TPastureSite& site = Add();
  for (int m = 1; m <= 12; ++m)
    if (m != 9) site.SetByMonth(m, 0, 20);
  const TSitePlot plot = site.Draw1(false);
  ASSERT_EQ(plot.Lines.size(), 2u);
  EXPECT_EQ(plot.Lines[0].size(), 2u);  // July, August
  EXPECT_EQ(plot.Lines[1].size(), 9u);  // October to June
  EXPECT_NEAR(plot.Lines[1][0].X, 3.5 * 30.4, 1e-9);
}

// A band joins the middle of one month to the middle of the next, so twelve months give at most
// eleven. One is dropped when the month at its right-hand end has no value, which here is the band
// from July to August.
TEST_F(PastureSiteTest, YearBandRunsBetweenMonthsWithValues) {
  TPastureSite& site = Add();
  site.SetStatus(ssSpread);
  for (int m = 1; m <= 12; ++m) {
    if (m == 8) continue;
    site.SetByMonth(m, 0, 30);
    site.GetRangeMin().SetDailyByMonth(m, 0, static_cast<float>(m));
    site.GetRangeMax().SetDailyByMonth(m, 0, static_cast<float>(m + 40));
  }
  const TSitePlot plot = site.DrawSpread1(false);
  EXPECT_EQ(site.GetColor(), 0x4FB054);
  // Positions 2 to 12 less August (position 2).
  ASSERT_EQ(plot.Bands.size(), 10u);
  const TSiteBand& first = plot.Bands.front();
  EXPECT_TRUE(first.First);
  EXPECT_FALSE(first.Last);
  EXPECT_NEAR(first.X1, 1.5 * 30.4, 1e-9);  // from August, which has no value but still has its edges
  EXPECT_NEAR(first.X2, 2.5 * 30.4, 1e-9);
  EXPECT_NEAR(first.Low2, 9, kSiteTiny);
  EXPECT_NEAR(first.High2, 49, kSiteTiny);
  // The test sets no colour itself. The fill is darkened from the already lightened line colour,
  // not from the site's own, so the order of the two steps matters.
  const int32_t line = static_cast<int32_t>(LightenColor(0x4FB054, 70));
  EXPECT_EQ(first.LineColor, line);
  EXPECT_EQ(first.FillColor, static_cast<int32_t>(DarkenColor(static_cast<TColour>(line), 30)));
  EXPECT_TRUE(plot.Bands.back().Last);
  EXPECT_FALSE(plot.Bands.back().First);
  EXPECT_NEAR(plot.Bands.back().High2, 46, kSiteTiny);  // June
}

// The calendar shows three months from July 2024. A value equals its month number, so a plotted y
// tells which month it came from, and August is left empty to force a gap inside the window.
class PastureSiteCalendarTest : public PastureSiteTest {
protected:
  PastureSiteCalendarTest() {
    FCalendar.GetDisplay().SetStart1Code(202407);
    FCalendar.GetDisplay().SetCount(3);
    TPastureSite& site = Add();
    for (int m = 1; m <= 12; ++m) {
      if (m == 8) continue;
      site.SetByMonth(m, 0, static_cast<float>(m));
    }
    // Comes after the whole-month values, because those fill the thirds as well; this way 11 to 20
    // September keep their 50.
    site.SetByMonth(9, 2, 50);
  }
  TPastureSite& Site() { return *FList.GetSite(0); }
  TCalendar FCalendar{nullptr};
};

// With the last argument true, x counts days from 1 July, and September starts at 31 + 31 = 62.
// Months and thirds give one point at their middle: July at 15.5, and its eleven-day last third at
// 20 + 5.5.
TEST_F(PastureSiteCalendarTest, CalendarPlotAtEachInterval) {
  // July to September 2024 with August empty.
  const TSitePlot monthly = Site().Draw2(FCalendar, siMonthly, true);
  ASSERT_EQ(monthly.Lines.size(), 2u);
  ASSERT_EQ(monthly.Lines[0].size(), 1u);
  EXPECT_NEAR(monthly.Lines[0][0].X, 15.5, 1e-9);
  EXPECT_NEAR(monthly.Lines[0][0].Y, 7, kSiteTiny);
  EXPECT_NEAR(monthly.Lines[1][0].X, 62 + 15, 1e-9);

  const TSitePlot thirds = Site().Draw2(FCalendar, siTenDaily, true);
  ASSERT_EQ(thirds.Lines.size(), 2u);
  ASSERT_EQ(thirds.Lines[1].size(), 3u);
  EXPECT_NEAR(thirds.Lines[0][2].X, 20 + 5.5, 1e-9);  // July 21-31
  EXPECT_NEAR(thirds.Lines[1][1].X, 62 + 15, 1e-9);   // September 11-20
  EXPECT_NEAR(thirds.Lines[1][1].Y, 50, kSiteTiny);

  // A day gives two points, so its value is drawn as a flat step. Point 20 of September is thus
  // the first point of the eleventh day, at 62 + 10.
  const TSitePlot daily = Site().Draw2(FCalendar, siDaily, true);
  ASSERT_EQ(daily.Lines.size(), 2u);
  EXPECT_EQ(daily.Lines[0].size(), 62u);  // two points a day in July
  EXPECT_EQ(daily.Lines[1].size(), 60u);
  EXPECT_NEAR(daily.Lines[1][20].X, 62 + 10, 1e-9);
  EXPECT_NEAR(daily.Lines[1][20].Y, 50, kSiteTiny);  // 11 September

  EXPECT_TRUE(Site().Draw2(FCalendar, siHide, true).Lines.empty());
}

// September stays at 2.5 although August has no point, since an empty month still takes up its
// width.
TEST_F(PastureSiteCalendarTest, ScaledPositionsFollowTheDisplay) {
  const TSitePlot monthly = Site().Draw2(FCalendar, siMonthly, false);
  ASSERT_EQ(monthly.Lines.size(), 2u);
  EXPECT_NEAR(monthly.Lines[0][0].X, 0.5, 1e-9);  // each month 1 wide
  EXPECT_NEAR(monthly.Lines[1][0].X, 2.5, 1e-9);
}

// The first part has no predecessor to join to. Of the nine thirds shown that leaves eight, and
// the three of August drop out for lack of values, which makes five. By month just the band into
// September remains, so it carries both flags.
TEST_F(PastureSiteCalendarTest, CalendarBandSkipsTheFirstPartAndFlagsTheLast) {
  Site().SetStatus(ssSpread);
  const TSitePlot months = Site().DrawSpread2(FCalendar, siMonthly, true);
  ASSERT_EQ(months.Bands.size(), 1u);  // August has no value
  EXPECT_TRUE(months.Bands[0].First);
  EXPECT_TRUE(months.Bands[0].Last);
  EXPECT_NEAR(months.Bands[0].X1, 31 + 15.5, 1e-9);
  EXPECT_NEAR(months.Bands[0].X2, 62 + 15, 1e-9);
  EXPECT_EQ(Site().DrawSpread2(FCalendar, siTenDaily, true).Bands.size(), 5u);  // July 2, 3 and September's
  EXPECT_TRUE(Site().DrawSpread2(FCalendar, siDaily, true).Bands.empty());
}

}  // namespace
