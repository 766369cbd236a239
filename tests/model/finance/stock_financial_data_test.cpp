/*
 * Checks the dollar, head and weight figures of stock finance: single parameters first, then a
 * whole data record with its derived totals, then period lists that sum monthly records into sets.
 * The list tests share a fixture whose handler fills a list on demand, so a test assigns Fill
 * before it asks for the list. The handler adds the months, lets Fill write each one, then
 * refreshes the sets.
 */
#include "model/finance/stock_financial_data.h"

#include <gtest/gtest.h>

#include "model/finance/stock_financial_period_list_set.h"
#include "support/fake_family_owner.h"
#include "support/period_builder.h"

namespace {

// A list of three months, January to March 2024, filled by the test's handler.
struct TFinancialListFixture {
  TFinancialListFixture() {
    owner.Cal = cal.get();
    set.SetOnFill([this](TPeriodList& AList) {
      auto& list = static_cast<TStockFinancialPeriodList&>(AList);
      for (int m = 1; m <= 3; ++m) {
        TStockFinancialPeriod& period = list.Add();
        period.SetStartDate(D(2024, m, 1));
        // The day before the first of the next month is the month's last day, so a leap February
        // needs no case of its own.
        period.SetEndDate(D(2024, m + 1, 1) - 1);
        // Fill stays empty in the test that only compares list pointers, and calling an empty
        // std::function would throw.
        if (Fill) Fill(m, period.GetData());
      }
      list.RefreshSets();
    });
  }

  // Declaration order matters: set is given the address of owner, and owner is handed cal, so set
  // must be destroyed before owner and the calendar last.
  std::unique_ptr<TCalendar> cal = MakeTestCalendar(202401, 3, 202401, 3);
  TFakeFamilyOwner owner{'M'};
  TStockFinancialPeriodListSet set{&owner};
  std::function<void(int, TStockFinancialData&)> Fill;
};

TEST(StockFinancialParameter, QuantitiesAndRatios) {
  TStockFinancialParameter a(nullptr), b(nullptr);
  a.SetMaxNumber(100);
  b.SetMaxNumber(120);
  TStockFinancialParameter adjacent(nullptr), sideBySide(nullptr);
  // The flag picks how head counts combine: true keeps the larger, 120, and false adds them, 100 +
  // 120 = 220.
  adjacent.AddFrom(a, true);
  adjacent.AddFrom(b, true);
  sideBySide.AddFrom(a, false);
  sideBySide.AddFrom(b, false);
  EXPECT_EQ(adjacent.GetMaxNumber(), 120);
  EXPECT_EQ(sideBySide.GetMaxNumber(), 220);

  TStockFinancialParameter kg(nullptr);
  kg.SetTotKg(300);
  // Without a head count the ratio is 0 instead of a division by zero; with 10 head it is 300 / 10
  // = 30.
  EXPECT_EQ(kg.GetKgPerHead(), 0);
  kg.SetMaxNumber(10);
  EXPECT_EQ(kg.GetKgPerHead(), 30);
  EXPECT_EQ(kg.GetBestNumber(), 10);
  EXPECT_EQ(TStockFinancialParameter(nullptr).GetDollarsPerKg(), 0);
  // Adds dollars and kilograms together: 600 / (300 + 100) = 1.5 per kg, and 600 / 10 = 60 per
  // head.
  kg.AddValue2(600, 100);
  EXPECT_EQ(kg.GetDollarsPerKg(), 1.5f);
  EXPECT_EQ(kg.GetDollarsPerHead(), 60);

  TStockFinancialParameter loss(nullptr);
  loss.SetValue(-50);
  // A stock parameter does not count a negative value alone as content, whereas the plain
  // parameter does.
  EXPECT_FALSE(loss.GetAny());
  TFinancialParameter plain(nullptr);
  plain.SetValue(-50);
  EXPECT_TRUE(plain.GetAny());
  loss.ClearValue();
  EXPECT_EQ(loss.GetDollars(), 0);
}

TEST(StockFinancialData, DerivedValues) {
  TStockFinancialData data(nullptr);
  data.GetStore().SetValue(5000);
  data.GetWorks().SetValue(3000);
  data.GetPurchases().SetValue(2000);
  data.GetInternalSales().SetValue(700);
  data.GetInternalPurchases().SetValue(200);
  data.GetGrazingOn().SetValue(100);
  data.GetVelvet().SetValue(40);
  data.GetWool().SetValue(60);
  data.GetCapValStart().SetValue(10000);
  data.GetCapValEnd().SetValue(10500);
  data.GetHealth().SetValue(11);
  data.GetShearing().SetValue(12);
  data.GetVelveting().SetValue(13);
  data.GetGrazingOff().SetValue(14);
  data.GetInterest().SetValue(15);
  data.GetModelHealth().SetValue(999);  // an estimate, not a cost
  // 5000 + 3000 - 2000 = 6000. The revenue figures differ by what they leave out: Revenue is 7200,
  // Revenue1 drops the internal 500 and gives 6700, and cash revenue also drops the capital value
  // change and gives 6200.
  EXPECT_EQ(data.GetNetSales().GetDollars(), 6000);
  EXPECT_EQ(data.GetNetInternalSales().GetDollars(), 500);
  EXPECT_EQ(data.GetCapValChange().GetDollars(), 500);
  EXPECT_EQ(data.GetRevenue().GetDollars(), 6000 + 500 + 100 + 500 + 40 + 60);
  EXPECT_EQ(data.GetRevenue1().GetDollars(), 6000 + 100 + 500 + 40 + 60);
  EXPECT_EQ(data.GetCashRevenue().GetDollars(), 6000 + 100 + 40 + 60);
  std::string costs, margin, revenue;
  EXPECT_TRUE(data.StringByName("Costs", costs));
  // 11 + 12 + 13 + 14 + 15 = 65. The name look-up ignores case, as "costs" below shows.
  EXPECT_EQ(costs, "65.0");
  EXPECT_TRUE(data.StringByName("Margin.Dollars", margin));
  EXPECT_TRUE(data.StringByName("Revenue", revenue));
  EXPECT_EQ(std::stof(margin), std::stof(revenue) - 65);
  data.GetHealth().SetValue(21);  // read again, recomputed
  EXPECT_TRUE(data.StringByName("costs", costs));
  EXPECT_EQ(costs, "75.0");
  EXPECT_EQ(data.GetChildCount(), 28);
  EXPECT_EQ(data.GetChildName(15), "Costs");
  EXPECT_EQ(data.GetChildName(27), "Interest");
}

TEST(StockFinancialData, SetsSumTheirMonths) {
  TFinancialListFixture f;
  f.Fill = [](int AMonth, TStockFinancialData& AData) {
    AData.GetCapValStart().SetValue(10000 + 500 * static_cast<float>(AMonth - 1));
    AData.GetCapValEnd().SetValue(AMonth == 3 ? 12000 : 10000 + 500 * static_cast<float>(AMonth));
    AData.GetCapValStart().SetMaxNumber(AMonth == 2 ? 120 : 100);
    if (AMonth == 1) {
      AData.GetStore().SetValue(5000);
      AData.GetStore().SetTotNumber(50);
    } else if (AMonth == 2) {
      AData.GetStore().SetValue(2700);
      AData.GetStore().SetTotNumber(30);
    }
    AData.SetDMEaten(1000);
  };
  TStockFinancialPeriodList& list = *f.set.GetAllUnits();
  const TStockFinancialData& all = list.GetAll().GetData();
  EXPECT_EQ(all.GetStore().GetDollars(), 7700);
  EXPECT_EQ(all.GetStore().GetTotNumber(), 80);
  EXPECT_FLOAT_EQ(all.GetStore().GetDollarsPerHead(), 96.25f);
  // The largest monthly count is kept, 120 out of 100, 120 and 100, while TotNumber adds up to 50
  // + 30 = 80.
  EXPECT_EQ(all.GetCapValStart().GetMaxNumber(), 120);
  // The monthly changes are 500, 500 and 1000.
  EXPECT_EQ(all.GetCapValChange().GetDollars(), 2000);
  EXPECT_EQ(all.GetDMEaten(), 3000);
  EXPECT_TRUE(all.GetIntact());
  const TStockFinancialPeriodSet* february = list.GetMonthByCode(202402, 0);
  ASSERT_NE(february, nullptr);
  EXPECT_EQ(february->GetData().GetStore().GetDollars(), 2700);
  EXPECT_EQ(list.Count(), 3);
}

TEST(StockFinancialData, ListsByUnit) {
  TFinancialListFixture f;
  // -1 stands for all units. Another unit gets its own list, and asking again returns that same
  // list.
  EXPECT_EQ(f.set.GetByUnit(-1), f.set.GetAllUnits());
  TStockFinancialPeriodList* unit = f.set.GetByUnit(3);
  ASSERT_NE(unit, nullptr);
  EXPECT_EQ(f.set.GetByUnit(3), unit);
  EXPECT_NE(unit, f.set.GetAllUnits());
}

TEST(StockFinancialData, AnEmptySetSumsToZeros) {
  TStockFinancialData data(nullptr);
  data.GetCapValStart().SetValue(5);
  data.Clear();
  EXPECT_EQ(data.GetCapValStart().GetDollars(), 0);
  EXPECT_EQ(data.GetCapValChange().GetDollars(), 0);
  EXPECT_FALSE(data.GetIntact());
}

}  // namespace
