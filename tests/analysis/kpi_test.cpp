/*
 * Checks how an indicator's records add up, turn into text and become a database line. A TKPIData
 * finds or creates indicators by name, and an indicator finds or creates its records by month and
 * part. The tests write plain numbers into the record fields, then read them back through getters
 * that take a month and a part as filters. Each test builds its own TKPIData, so no state passes
 * between them.
 */
#include "analysis/kpi.h"

#include <gtest/gtest.h>

#include "analysis/kpi_data.h"
#include "analysis/kpi_field.h"

namespace kpi_test {

constexpr int kJuly = 202107;

// A ten-day indicator over July 2021: three records whose totals, denominators, starts and finishes differ.
TKPI& TenDayIndicator(TKPIData& AData, bool AMeanOnly = false) {
  TKPI& kpi = AData.FindOrCreateByName("Total Area", "ha", 1, AMeanOnly);
  // Start is ten times the part number and Finish is one more, so a result shows which part it
  // came from: 10 only from part 1, 31 only from part 3. The denominators are the days in each
  // part, 10 + 10 + 11 = 31.
  const struct {
    int sub;
    float total, denom, start, finish;
  } kParts[] = {{3, 3300, 11, 30, 31}, {1, 1000, 10, 10, 11}, {2, 2000, 10, 20, 21}};
  for (const auto& p : kParts) {
    TKPIField& r = kpi.FindOrCreateByPeriod(kJuly, p.sub);
    r.Total = p.total;
    r.Denom = p.denom;
    r.Start = p.start;
    r.Finish = p.finish;
  }
  return kpi;
}

TEST(KPI, AnIndicatorWithoutRecordsGivesZeroAndEmptyTexts) {
  TKPIData data;
  TKPI& kpi = data.FindOrCreateByName("Pasture Demand", "kgDM", 1, false);
  // The first pair is spelled out because the bare braces after it give the compiler no type to
  // deduce.
  for (auto [c, s] : {std::pair{0, 0}, {kJuly, 0}, {kJuly, 2}, {0, 1}}) {
    SCOPED_TRACE(c * 10 + s);
    EXPECT_FALSE(kpi.GetAnyItems(c, s));
    EXPECT_EQ(kpi.GetTotal(c, s), 0);
    EXPECT_EQ(kpi.GetDenom(c, s), 0);
    EXPECT_EQ(kpi.GetMean(c, s), 0);
    EXPECT_EQ(kpi.GetStart(c, s), 0);
    EXPECT_EQ(kpi.GetFinish(c, s), 0);
    for (const std::string& text : {kpi.GetTotalAsString(c, s), kpi.GetDenomAsString(c, s),
                                    kpi.GetMeanAsString(c, s), kpi.GetStartAsString(c, s),
                                    kpi.GetFinishAsString(c, s)})
      EXPECT_EQ(text, "");
  }
}

TEST(KPI, FiltersTakeWholeMonthsOrSingleParts) {
  TKPIData data;
  TKPI& kpi = TenDayIndicator(data);
  EXPECT_EQ(kpi.GetTotal(kJuly, 0), 6300);
  EXPECT_EQ(kpi.GetDenom(kJuly, 0), 31);
  // Month 0 takes records of any month, unlike 202108 below, which matches none and gives 0.
  EXPECT_EQ(kpi.GetTotal(0, 0), 6300);
  EXPECT_EQ(kpi.GetTotal(kJuly, 2), 2000);
  EXPECT_EQ(kpi.GetMean(kJuly, 2), 200);
  EXPECT_EQ(kpi.GetTotal(202108, 0), 0);
  // Start of days 1-10 and finish of days 21-31, though the list holds them in another order.
  EXPECT_EQ(kpi.GetStart(kJuly, 0), 10);
  EXPECT_EQ(kpi.GetFinish(kJuly, 0), 31);
  EXPECT_EQ(kpi.GetStart(kJuly, 3), 30);

  TKPI& monthly = data.FindOrCreateByName("Grazing Area", "ha", 1, false);
  // A record stored under part 0 answers the whole-month filter but not a filter for part 1, which
  // finds nothing and gives empty texts.
  monthly.FindOrCreateByPeriod(kJuly, 0).Total = 5;
  EXPECT_FALSE(monthly.GetAnyItems(kJuly, 1));
  EXPECT_EQ(monthly.GetMeanAsString(kJuly, 1), "");
  EXPECT_EQ(monthly.GetTotalAsString(kJuly, 1), "");
  EXPECT_EQ(monthly.GetTotal(kJuly, 0), 5);
}

TEST(KPI, TextsFormatByDecimalsWithSeparatorsOnlyForMeansStartsAndFinishes) {
  const struct {
    int decimals;
    const char* zeroMean;
  } kCases[] = {{0, "0"}, {-1, "0"}, {1, "0.0"}, {2, "0.00"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.decimals);
    TKPIData data;
    TKPI& kpi = data.FindOrCreateByName("Cover", "", c.decimals, false);
    kpi.FindOrCreateByPeriod(kJuly, 0).Total = 1234567;
    // A record with a zero denominator still gives a formatted zero; the empty text is kept for
    // filters that match no record.
    EXPECT_EQ(kpi.GetMeanAsString(kJuly, 0), c.zeroMean);  // no denominator
    EXPECT_EQ(kpi.GetTotalAsString(kJuly, 0), "1234567");
    EXPECT_EQ(kpi.GetDenomAsString(kJuly, 0), "0");
  }
  TKPIData data;
  TKPI& kpi = data.FindOrCreateByName("Pasture Cover", "kgDM", 2, false);
  TKPIField& r = kpi.FindOrCreateByPeriod(kJuly, 0);
  // Floats hold these values exactly, so the expected texts need no rounding: 2469134 / 2 =
  // 1234567.
  r.Total = 2469134;
  r.Denom = 2;
  r.Start = 1500.5f;
  r.Finish = 12345.25f;
  EXPECT_EQ(kpi.GetMeanAsString(kJuly, 0), "1,234,567.00");
  EXPECT_EQ(kpi.GetStartAsString(kJuly, 0), "1,500.50");
  EXPECT_EQ(kpi.GetFinishAsString(kJuly, 0), "12,345.25");
  EXPECT_EQ(kpi.GetTotalAsString(kJuly, 0), "2469134");
}

TEST(KPI, AMeanOnlyIndicatorHidesStartAndFinishTextsButReturnsTheNumbers) {
  TKPIData data;
  TKPI& kpi = TenDayIndicator(data, true);
  EXPECT_EQ(kpi.GetStartAsString(kJuly, 0), "");
  EXPECT_EQ(kpi.GetFinishAsString(kJuly, 0), "");
  EXPECT_EQ(kpi.GetStart(kJuly, 0), 10);
  EXPECT_EQ(kpi.GetFinish(kJuly, 0), 31);
  // 6300 / 31 = 203.225..., shown with the indicator's one decimal.
  EXPECT_EQ(kpi.GetMeanAsString(kJuly, 0), "203.2");
}

TEST(KPI, NamesAreFoundExactlyAndKeepTheirFirstAttributes) {
  TKPIData data;
  TKPI& area = data.FindOrCreateByName("Total Area", "ha", 1, false);
  // Compares addresses: a known name returns the existing indicator, and the differing units,
  // decimals and flag are ignored.
  EXPECT_EQ(&data.FindOrCreateByName("Total Area", "kg", 3, true), &area);
  EXPECT_EQ(area.GetUnits(), "ha");
  EXPECT_EQ(area.GetDecimals(), 1);
  EXPECT_FALSE(area.GetMeanOnly());
  TKPI& lower = data.FindOrCreateByName("total area", "ha", 1, false);
  EXPECT_NE(&lower, &area);
  EXPECT_EQ(data.GetCount(), 2);
  EXPECT_EQ(data.FindByName("TOTAL AREA"), nullptr);
  EXPECT_EQ(area.GetCaption(), "Total Area (ha)");
  EXPECT_EQ(area.GetCode(), "TotalArea");
  EXPECT_EQ(data.FindOrCreateByName("Utilisation", "", 2, true).GetCaption(), "Utilisation");
  // One record per period; 0 in FindByPeriod is sub-code 0, not "any".
  TKPIField& part = area.FindOrCreateByPeriod(kJuly, 2);
  EXPECT_EQ(&area.FindOrCreateByPeriod(kJuly, 2), &part);
  EXPECT_EQ(area.FindByPeriod(kJuly, 0), nullptr);
  // Month times ten plus the part: 202107 * 10 + 2.
  EXPECT_EQ(part.GetPeriodCode(), 2021072);
  EXPECT_EQ(area.GetCount(), 1);
  data.Clear();
  EXPECT_EQ(data.GetCount(), 0);
}

TEST(KPI, RecordsWriteTheirDatabaseLine) {
  TKPIData data;
  TKPIField& r = data.FindOrCreateByName("Total Area", "ha", 1, false).FindOrCreateByPeriod(kJuly, 2);
  r.Total = 3100;
  r.Denom = 10;
  EXPECT_EQ(r.GetSQLWrite(7), "exec kpi.p_WriteKPI 'Total Area', 'ha', 1, 7, 2021072, 1, 3100, 10, 0, 0");

  data.Merit = 2;
  TKPIField& q = data.FindOrCreateByName("Farmer's \"Rate\"", "", 0, true).FindOrCreateByPeriod(202301, 0);
  q.Total = 0.5f;
  q.Denom = 1.25f;
  // Start and Finish are set to show that the mean-only flag alone turns them into NULL.
  q.Start = 4;
  q.Finish = 5;
  EXPECT_EQ(q.GetSQLWrite(-3), "exec kpi.p_WriteKPI 'Farmers Rate', '', 0, -3, 2023010, 2, 0.5, 1.25, NULL, NULL");
  r.Start = 1.1f;
  // Merit is read when the line is written: r was created while it was 1, yet now writes 2. The
  // long fraction is 1.1f widened to double and printed with 15 significant digits. Using r here
  // also relies on records staying in place when another indicator is added.
  EXPECT_EQ(r.GetSQLWrite(7), "exec kpi.p_WriteKPI 'Total Area', 'ha', 1, 7, 2021072, 2, 3100, 10, 1.10000002384186, 0");
}

}  // namespace kpi_test
