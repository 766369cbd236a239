/*
 * Checks how sales are collected from a farm plan into rows per stock class, each with a store
 * side and a works side, and how they are totalled and printed. The calls build on each other:
 * FillFromPlan makes the class rows, AddTotals appends the species totals, and only then are the
 * rows read. For several farms, TSalesData holds one farm object each, Aggregate joins their
 * classes, and ReplicateRows spreads the joined rows over the fields. The plans come from a shared
 * fixture, so the expected figures depend on the sales set up there.
 */
#include "reports/summary/sales/sales_data.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/calendar/calendar.h"
#include "model/core/farm_data.h"
#include "support/finance_report_events.h"

namespace sales_data_test {

// Caption | store number, weight, price, total | works number, weight, price, total.
std::vector<std::string> Lines(const TSalesFarm& AFarm) {
  std::vector<std::string> lines;
  for (int i = 0; i < AFarm.GetCount(); ++i) {
    const TSalesRow& row = AFarm.GetRow(i);
    std::string line = row.Caption();
    // The store side comes before the works side. A side without sales prints three empty texts,
    // which leaves just the separating spaces in the expected lines.
    for (const TSalesSubRow* sub : {&row.Store, &row.Works})
      line += " | " + sub->GetReportString(fcNum) + " " + sub->WeightAsString() + " " + sub->GetReportString(fcPrice);
    lines.push_back(line);
  }
  return lines;
}

class SalesDataTest : public ::testing::Test {
protected:
  TFinanceReportFarm F;
  TFinanceReportEvents E{F};
};

TEST_F(SalesDataTest, APlansSalesByStockClassWithSpeciesTotals) {
  TSalesFarm farm(F.HillPlan().GetContext());
  // The last argument chooses the farmlet by index, with -1 for the whole farm.
  farm.FillFromPlan(*F.HillPlan().GetCal(), F.HillPlan(), false, -1);
  farm.AddTotals();
  // Totals are weighted by head. For store sheep the weight is (50 x 60 + 40 x 20) / 90 = 42.2 and
  // the price is (50 x 120 + 40 x 60) / 90 = 93.33, not the plain averages 40 and 90.
  EXPECT_EQ(Lines(farm), (std::vector<std::string>{
                             "Ewe | 50 60.0 120.00 | 100 25.0 150.00",
                             "Pre-Wean Lambs | 40 20.0 60.00 |   ",
                             "All Sheep | 90 42.2 93.33 | 100 25.0 150.00",
                             "Steer |    | 30 300 1800.00",
                             "All Beef |    | 30 300 1800.00",
                         }));
  EXPECT_TRUE(farm.GetRow(2).IsTotal);
  EXPECT_FLOAT_EQ(farm.ReportVal("Ewe", spSheep, true, fcWt), 25);
  // The argument order differs from ReportVal: here the field comes before the flag that picks
  // works over store.
  EXPECT_FLOAT_EQ(farm.ReportValTot(spSheep, fcPrice, false), 8400.0f / 90);
  EXPECT_EQ(farm.ReportStringTot(spSheep, fcWt, false), "42.2");
  // Nothing sold gives an empty text, not "0".
  EXPECT_EQ(farm.StoreString("Steer", spBeef, fcNum), "");
  EXPECT_EQ(farm.GetRow(0).Store.GetReportStringAll(), "50 / 60.0kg / $120.00");

  // Farmlet "North" leaves the sheep; one class sold gives one row and no total.
  TSalesFarm north(F.HillPlan().GetContext());
  north.FillFromPlan(*F.HillPlan().GetCal(), F.HillPlan(), false, 1);
  north.AddTotals();
  EXPECT_EQ(Lines(north), (std::vector<std::string>{"Steer |    | 30 300 1800.00"}));
  // The same object is filled again, and three rows (two classes and their total) show that the
  // earlier "Steer" row was dropped.
  north.FillFromPlan(*F.HillPlan().GetCal(), F.HillPlan(), false, 0);
  north.AddTotals();
  EXPECT_EQ(north.GetCount(), 3);
}

// The number of decimals is chosen before rounding: 99.96 is below 100, so it keeps its decimal
// and prints as "100.0", while 100 prints as "100". A float holds 42.25 exactly, so "42.3" also
// shows that a half is rounded up.
TEST_F(SalesDataTest, WeightsShowADecimalBelowAHundredKilograms) {
  const struct {
    float kg;
    const char* want;
  } kCases[] = {{99.96f, "100.0"}, {100, "100"}, {42.25f, "42.3"}, {300, "300"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.kg);
    EXPECT_EQ(SalesWeightAsString(c.kg), c.want);
  }
  TSalesSubRow none(nullptr);
  EXPECT_EQ(none.WeightAsString(), "");
  // With no animals the average price reads as 0 instead of the result of a division by zero.
  EXPECT_FLOAT_EQ(none.GetReportVal(fcPrice), 0);
}

TEST_F(SalesDataTest, TheFarmSetsClassesAreTheUnionOfTheFarms) {
  TSalesData data;
  data.SetContext(&F.Set().GetContext());
  // Both plans are read against the calendar of the whole farm set, not against their own.
  const TCalendar& cal = F.Set().GetCal();
  data.Add().FillFromPlan(cal, F.HillPlan(), true, -1);
  data.Add().FillFromPlan(cal, F.DownsPlan(), true, -1);
  data.Aggregate();
  data.All().ReplicateRows();
  // Five captions times three rows, one for each field; the second and third rows of "Ewe" show
  // weight and price.
  ASSERT_EQ(data.All().GetCount(), 15);
  EXPECT_EQ(data.All().GetRow(0).Caption(), "Ewe");
  EXPECT_EQ(data.All().GetRow(1).FieldAsString(), "Weight (kg)");
  EXPECT_EQ(data.All().GetRow(2).FieldAsString(), "$/head");
  // Downs' sale of October 2024 counts through its year offset.
  EXPECT_FLOAT_EQ(data.GetFarm(1).ReportVal("Ewe", spSheep, false, fcNum), 20);
  EXPECT_FLOAT_EQ(data.GetFarm(1).ReportVal("Ewe", spSheep, false, fcWt), 55);
  EXPECT_FLOAT_EQ(data.GetFarm(0).ReportVal("Ewe", spSheep, false, fcPrice), 120);
}

}  // namespace sales_data_test
