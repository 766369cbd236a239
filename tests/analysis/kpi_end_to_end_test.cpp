#include <gtest/gtest.h>

#include <string>

#include "analysis/event_dump.h"
#include "analysis/kpi_data.h"
#include "common/month_code.h"
#include "model/core/farm_data.h"
#include "model/events/mgt_event.h"
#include "model/finance/plan_financial_data.h"
#include "model/finance/plan_financial_period_list.h"
#include "model/finance/plan_financial_period_list_set.h"
#include "model/finance/stock_financial_data.h"
#include "model/finance/stock_financial_period_list.h"
#include "model/finance/stock_financial_period_list_set.h"
#include "model/stock/tax_value_group.h"
#include "model/stock/tax_year.h"
#include "model/stock/tax_year_list.h"
#include "model/events/purchase.h"
#include "model/events/sale.h"
#include "model/events/shear.h"
#include "model/events/weight.h"
#include "model/land/pasture_type_list.h"
#include "support/analysis_farm.h"
#include "support/fake_clock.h"
#include "support/farm_set_env.h"
#include "support/open_farms.h"
#include "support/plan_enterprises.h"

namespace kpi_end_to_end_test {

constexpr int kStart = 202507;
constexpr int kMonths = 3;

// A small farm run by the real model, shown over its first month only: a 100 ha pastoral block and a mixed-age
// ewe flock that buys 20 head and sells 50 on 20 August (the sale's comment is 51 characters), is weighed on
// 1 September at 62 kg without a number weighed, drenched on 5 September and shorn on 10 September.
class KPIEndToEnd : public ::testing::Test {
protected:
  void SetUp() override {
    for (TMonthRange* range : {&Env.Set().GetCal().GetRun(), &Env.Set().GetCal().GetDisplay()}) {
      range->SetStart1Code(kStart);
      range->SetCount(kMonths);
    }
    Home.GetPastureTypes().LoadDefaults();
    auto& block = static_cast<TPastoralBlock&>(*Plan.GetPastoralBlocks().AddItem());
    block.SetName("Flats");
    block.SetArea(100);
    block.SetPastureType(Home.GetPastureTypes().GetPastureType(0));
    TEnterprise& flock = *Plan.GetEnterprises().FindOrCreateEnterprise1("Romney", spSheep);
    Ewes = &plan_enterprises::AddNamedMob(flock, "Ewes");
    Ewes->SetMixedAge(true);
    Ewes->GetEvents().GetInitialEvent().GetAdult().SetNumber(500);
    Ewes->GetEvents().GetInitialEvent().GetAdult().SetLiveWt(60);
    auto& sale = static_cast<TSale&>(*Ewes->GetEvents().AddByType(etSale));
    sale.SetEventDate(D(2025, 8, 20));
    sale.GetSell().SetNumber(50);
    sale.SetDest(sdStore);
    sale.SetComment(std::string(47, 'x') + "abcd");
    auto& purchase = static_cast<TPurchase&>(*Ewes->GetEvents().AddByType(etPurchase));
    purchase.SetEventDate(D(2025, 8, 20));
    purchase.GetAdult().SetNumber(20);
    purchase.GetAdult().SetLiveWt(55);
    purchase.SetComment(std::string(50, 'y'));
    auto& weighing = static_cast<TWeight&>(*Ewes->GetEvents().AddByType(etWeight));
    weighing.SetEventDate(D(2025, 9, 1));
    weighing.SetLiveWeight(62);
    auto& drench = static_cast<TMgtEvent&>(*Ewes->GetEvents().AddByType(etMgte));
    drench.SetEventDate(D(2025, 9, 5));
    drench.SetTreatment("Drench");
    drench.SetComment("white");
    Ewes->GetEvents().AddByType(etShear)->SetEventDate(D(2025, 9, 10));
    Ewes->GetEvents().RefreshSets();
    Env.Set().GetCal().GetDisplay().SetCount(1);
    Home.GetCalendar().GetDisplay().SetCount(1);
  }

  TFakeClock Clock{EncodeDate(2025, 6, 1) + 0.5};
  TFarmSetEnv Env;
  TFarm& Home = AddOpenFarm(Env.Set(), "Home", kStart, kMonths);
  TPlan& Plan = *Home.GetPlan();
  TMob* Ewes = nullptr;
};

TEST_F(KPIEndToEnd, MonthAndTenDayFillsAgree) {
  TKPIData months;
  months.Fill(Plan, kpMonth);
  EXPECT_EQ(Home.GetCalendar().GetDisplay().GetCount(), kMonths);
  const TKPI& area = *months.FindByName("Total Area");
  EXPECT_EQ(area.GetCount(), kMonths);
  EXPECT_FLOAT_EQ(area.GetMean(0, 0), 100);
  EXPECT_EQ(months.GetCount(), 95);  // no nitrogen: no "Nitrogen Rate"

  TKPIData parts;
  parts.Fill(Plan, kpTenDay);
  const TKPI& byMonth = *months.FindByName("Pasture Demand");
  const TKPI& byPart = *parts.FindByName("Pasture Demand");
  int code = kStart;
  for (int m = 0; m < kMonths; ++m, code = NextMonthCode(code)) {
    SCOPED_TRACE(code);
    const float total = byMonth.GetTotal(code, 0);
    EXPECT_GT(total, 0);
    EXPECT_NEAR(byPart.GetTotal(code, 0), total, total * 1e-5);
    EXPECT_FLOAT_EQ(byPart.GetDenom(code, 0), byMonth.GetDenom(code, 0));
  }
}

// The plan's capital values by month, as its financial fill sums them from the enterprises' and mobs' money lists.
float SheepCapValStart(TPlan& APlan, int ACode) {
  return APlan.GetFinancialPeriods()->GetAllUnits()->GetMonthByCode(ACode, 0)->GetData().GetSheep().GetCapValStart()
      .GetDollars();
}

TEST_F(KPIEndToEnd, CapitalValuesAreTaxValuesThoughEveryMoneyListWasFilledUnderThePlansMethod) {
  // A tax year values a mixed-age ewe at $131; the plan values stock at nothing.
  auto& year = static_cast<TTaxYear&>(*Home.GetTaxYears().AddItem());
  year.SetName("2025");
  year.GetSheep().SetByIndex(3, 131);
  Plan.SetCapValMethod(cmZero);
  // The mob's, enterprise's and plan's money lists all filled, and intact, under the plan's method.
  EXPECT_EQ(SheepCapValStart(Plan, kStart), 0);
  TEnterprise& flock = *Ewes->GetAncestor<TEnterprise>();
  ASSERT_TRUE(Ewes->GetFinancialPeriods().GetAllUnits()->GetIntact());
  ASSERT_TRUE(flock.GetFinancialPeriods().GetAllUnits()->GetIntact());

  TKPIData data;
  data.Fill(Plan, kpMonth);
  const TKPI& values = *data.FindByName("Cap Val Sheep");
  EXPECT_FLOAT_EQ(values.GetStart(kStart, 0), 500 * 131);
  EXPECT_GT(values.GetFinish(NextMonthCode(kStart), 0), 0);
  // Afterwards every list reads the plan's own method again.
  EXPECT_EQ(Plan.GetStoredCapValMethod(), cmZero);
  EXPECT_FALSE(Ewes->GetFinancialPeriods().GetAllUnits()->GetIntact());
  EXPECT_FALSE(flock.GetFinancialPeriods().GetAllUnits()->GetIntact());
  EXPECT_EQ(SheepCapValStart(Plan, kStart), 0);
}

TEST_F(KPIEndToEnd, TheEventDumpListsTheRunsEventsInDateOrder) {
  TEventDump dump;
  dump.Fill(Plan);
  // A run shorter than twelve months is shown whole, never past its end.
  EXPECT_EQ(Home.GetCalendar().GetDisplay().GetStart1Code(), kStart);
  EXPECT_EQ(Home.GetCalendar().GetDisplay().GetCount(), kMonths);
  std::string codes;
  for (int i = 0; i < dump.GetCount(); ++i) codes += dump.GetEvent(i).GetCode() + " ";
  EXPECT_EQ(codes, "SAL BUY LWT MGT SHR ");
  ASSERT_EQ(dump.GetCount(), 5);
  const TEventItem& sale = dump.GetEvent(0);
  EXPECT_EQ(sale.EntName, "Romney");
  EXPECT_EQ(sale.MobName, "Ewes");
  EXPECT_EQ(sale.Number, 50);
  EXPECT_EQ(sale.Destination, "Store");
  EXPECT_EQ(sale.AgeMonths, 999);
  EXPECT_EQ(sale.Comment, std::string(47, 'x') + "...");
  EXPECT_EQ(dump.GetEvent(1).Comment, std::string(50, 'y'));
  EXPECT_FLOAT_EQ(dump.GetEvent(1).TotLiveWt, 20 * 55);
  // The weighing reports the head count just before it and their live weight.
  const TEventItem& weighing = dump.GetEvent(2);
  EXPECT_EQ(weighing.Number, 470);
  EXPECT_FLOAT_EQ(weighing.TotLiveWt, 470 * 62);
  EXPECT_EQ(dump.GetEvent(3).Comment, "Drench white");
  EXPECT_EQ(dump.GetEvent(3).Number, 470);
  EXPECT_EQ(dump.GetEvent(4).Number, 470);
  EXPECT_GT(dump.GetEvent(4).TotProdWt, 0);
  for (int i = 1; i < dump.GetCount(); ++i) EXPECT_LE(dump.GetEvent(i - 1).EventDate, dump.GetEvent(i).EventDate);

  // A display range already on the run's months is left alone: no change notice.
  bool changed = false;
  TMonthRange& display = Home.GetCalendar().GetDisplay();
  display.SetOnChange([&changed, relay = display.GetOnChange()](TMonthRange* ASender) {
    changed = true;
    if (relay) relay(ASender);
  });
  dump.Fill(Plan);
  EXPECT_FALSE(changed);
  EXPECT_EQ(dump.GetCount(), 5);

  TPlan loose(nullptr);
  EXPECT_THROW(dump.Fill(loose), std::runtime_error);
  EXPECT_EQ(dump.GetCount(), 5);
}

}  // namespace kpi_end_to_end_test
