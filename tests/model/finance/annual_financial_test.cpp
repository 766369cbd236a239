/*
 * Checks the annual financial record that a farm keeps: the capital value of its grazing lines,
 * its derived totals, and its absence from the farm's stored forms. Grazing values are worked out
 * on demand from a plan and the farm's price set, then held as totals by species until the next
 * update or Clear. The expected figures are taken from the price object itself, so the tests check
 * the summing and not the prices.
 */
#include "model/finance/annual_financial.h"

#include <gtest/gtest.h>

#include "common/persist/memory_stream.h"
#include "model/core/farm.h"
#include "model/core/plan.h"
#include "model/finance/stock_prices.h"
#include "support/price_set_fixture.h"

namespace {

// Gives every line the same numbers and weights, so that species totals differ only by whether a
// line is counted.
class AnnualFinancialTest : public PriceSetFixture {
protected:
  // A line of each species code from 0 to 3, all of price stock class 0.
  static void AddLines(TAFGrazingList& AList) {
    for (int species = 0; species <= 3; ++species) {
      TAFGrazing& line = AList.Add();
      line.Species = species;
      line.PriceStockClass = 0;
      line.OpenNum = 10;
      line.OpenWt = 30;
      line.CloseNum = 20;
      line.CloseWt = 40;
      line.Location = "Run-off";
    }
  }
};

}  // namespace

// A farm without a price set must give zeros and not fail, although the lines hold stock.
TEST_F(AnnualFinancialTest, WithoutPricesTheGrazingsHaveNoCapitalValue) {
  TAnnualFinancial& af = FFarm.GetAnnualFinancial();
  AddLines(af.GetGrazings());
  af.GetGrazings().UpdateCapitalValuesFromPlan(*FFarm.GetPlan());
  EXPECT_EQ(af.GetGrazings().GetCapValOpen(), 0);
  EXPECT_EQ(af.GetGrazings().GetCapValClose(), 0);
  EXPECT_EQ(af.GetGrazings().GetCapValCloseSheep(), 0);
}

TEST_F(AnnualFinancialTest, GrazingsAreValuedByTheFirstPriceSet) {
  const TStockPrices& prices = AddPrice().GetStockPrices();
  TPlan& plan = *FFarm.GetPlan();
  // Set before the expected values are asked for, so that they and the update work from the same
  // state of the plan.
  plan.SetCapValMonthCode(202405);
  const float open = prices.GetCapitalValueByPriceStockClass(plan, 0, 30);
  const float close = prices.GetCapitalValueByPriceStockClass(plan, 0, 40);
  // Guards the checks below: with prices of zero they would pass without proving anything, and
  // equal opening and closing prices would hide a mix-up of the two weights.
  ASSERT_GT(open, 0);
  ASSERT_GT(close, open);
  TAFGrazingList& list = FFarm.GetAnnualFinancial().GetGrazings();
  AddLines(list);
  list.UpdateCapitalValuesFromPlan(plan);
  EXPECT_FLOAT_EQ(list.GetCapValOpenSheep(), open * 10);
  EXPECT_FLOAT_EQ(list.GetCapValCloseSheep(), close * 20);
  EXPECT_FLOAT_EQ(list.GetCapValOpenBeef(), open * 10);
  EXPECT_FLOAT_EQ(list.GetCapValCloseDeer(), close * 20);
  // The dairy line (species 3) adds nothing.
  EXPECT_FLOAT_EQ(list.GetCapValOpen(), open * 30);
  // Three counted species with 20 head each at closing give 60; opening likewise gives 3 * 10 =
  // 30.
  EXPECT_FLOAT_EQ(list.GetCapValClose(), close * 60);
  // A second update starts again from nothing.
  list.UpdateCapitalValuesFromPlan(plan);
  EXPECT_FLOAT_EQ(list.GetCapValOpen(), open * 30);
  list.GetGrazing(0).Clear();
  EXPECT_EQ(list.GetGrazing(0).OpenNum, 0);
  EXPECT_EQ(list.GetGrazing(0).Location, "");
  // Clearing the list drops the totals along with the lines, and indexing it afterwards throws
  // instead of returning a null or a blank line.
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.GetCapValClose(), 0);
  EXPECT_THROW(list.GetGrazing(0), std::out_of_range);
}

// The amounts are whole numbers or halves, which a float holds exactly, so EXPECT_EQ is sound
// here.
TEST_F(AnnualFinancialTest, Totals) {
  TAnnualFinancial af;
  TAFExpenditure& e = af.GetExpenditure();
  for (float* field : {&e.Health, &e.Power, &e.Freight, &e.Feed, &e.Shear, &e.Vehicle, &e.Fertiliser, &e.Fence,
                       &e.Track, &e.Building, &e.OtherRM, &e.Insurance, &e.Rates, &e.OtherStanding, &e.Wages,
                       &e.Administration, &e.Depreciation, &e.Interest, &e.Rent})
    *field = 1;
  // With all 19 fields at 1, a total is the number of fields it adds up. TotWorking gives 17,
  // which is 19 less interest and rent; the four subtotals above it come to 16, so it is more than
  // their sum.
  EXPECT_EQ(e.TotGeneral(), 7);
  EXPECT_EQ(e.TotRM(), 4);
  EXPECT_EQ(e.TotStanding(), 3);
  EXPECT_EQ(e.TotOther(), 2);
  EXPECT_EQ(e.TotWorking(), 17);
  EXPECT_EQ(e.InterestAndRent(), 2);

  TAFWool& wool = af.GetWool();
  wool.Income = 800;
  // A rate without weight is 0, not a division by zero; with 100 of weight it is 800 / 100 = 8.
  EXPECT_EQ(wool.Rate(), 0);
  wool.Weight = 100;
  EXPECT_EQ(wool.Rate(), 8);

  TAFCapital& capital = af.GetCapitalOpen();
  capital.Land = 100;
  capital.Plant = 20;
  capital.Other = 5;
  capital.Liabilities = 200;
  EXPECT_EQ(capital.Assets(), 125);
  // Net assets may go negative: 125 - 200 = -75 is not cut off at zero.
  EXPECT_EQ(capital.NetAssets(), -75);

  TAFOtherIncome& income = af.GetOtherIncome();
  income.CropSales = 50;
  income.CropExp = 20;
  income.Other = 5;
  EXPECT_EQ(income.CropGM(), 30);
  EXPECT_EQ(income.Total(), 35);
  af.GetLabour().Owners = 1.5f;
  af.GetLabour().Staff = 2;
  EXPECT_EQ(af.GetLabour().Total(), 3.5f);
  af.GetFarm().AreaFreehold = 300;
  af.GetFarm().AreaLeasehold = 50.5f;
  EXPECT_EQ(af.GetFarm().AreaTotal(), 350.5f);
}

// Fills the record between two writes of the same farm and expects identical bytes. The marker
// "Unstored" sits in both the client name and a location, so one search of the JSON covers both.
// Adding the record to either form would fail this test.
TEST_F(AnnualFinancialTest, TheFarmKeepsOneRecordOutsideItsStoredForms) {
  TAnnualFinancial& af = FFarm.GetAnnualFinancial();
  EXPECT_EQ(&FFarm.GetAnnualFinancial(), &af);
  EXPECT_EQ(af.StartMonthCode, 0);
  TMemoryStream before;
  FFarm.WriteStream2(before);
  af.GetClient().Name = "Unstored Client";
  af.GetExpenditure().Health = 12345;
  af.GetGrazings().Add().Location = "Unstored Place";
  TMemoryStream after;
  FFarm.WriteStream2(after);
  EXPECT_EQ(after.AsString(), before.AsString());
  TMemoryStream json;
  FFarm.WriteJSON(json, "", "", "", "");
  EXPECT_EQ(json.AsString().find("Unstored"), std::string::npos);
}
