/*
 * Fills a TKPIData from a plan whose stock, land, financial and model lists are supplied by hand,
 * then checks which indicators appear, in what order, and with what totals, denominators and
 * means. SetUp installs the fill handlers without running them; they run when a list fills, so a
 * test can still change the fixture's fields first, but must touch a list that has already filled.
 * Other tests check the state Data.Fill leaves in the plan, also after a failure: valuation
 * method, suppressed notices, displayed months and stale lists.
 */
#include "analysis/kpi_data.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/month_code.h"
#include "model/core/farm_context.h"
#include "model/finance/exp_financial_data.h"
#include "model/finance/feed_class_financial_data.h"
#include "model/finance/feed_financial_data.h"
#include "model/finance/plan_financial_data.h"
#include "model/finance/plan_financial_period.h"
#include "model/finance/plan_financial_period_list.h"
#include "model/finance/plan_financial_period_list_set.h"
#include "model/finance/plan_financial_period_set.h"
#include "model/finance/stock_financial_data.h"
#include "model/periods/area_data.h"
#include "model/periods/feed_data.h"
#include "model/periods/growth_data.h"
#include "model/periods/land_data.h"
#include "model/periods/land_period.h"
#include "model/periods/model_data.h"
#include "model/periods/model_period.h"
#include "model/periods/pasture_data.h"
#include "model/periods/period_list_set.h"
#include "model/periods/stock_period.h"
#include "model/periods/stock_period_list.h"
#include "model/periods/stock_period_list_set.h"
#include "model/periods/stock_period_set.h"
#include "model/periods/transaction_field.h"
#include "support/analysis_farm.h"

namespace kpi_data_test {

constexpr int kJuly = 202107;
constexpr int kAugust = 202108;

// The analysis farm over July and August 2021 (shown in July only) with every plan list filled by hand: 100 ha of
// pastoral land with 4 ha of cash crop, 3 of feed crop and 2 of conservation (91 ha grazed), pasture growth, a
// demand of pasture and supplement, and money; each fill appends its list's name to Filled.
class KPIFill : public ::testing::Test {
protected:
  void SetUp() override {
    // Showing one month of a two-month run lets a test see whether Data.Fill widened the display.
    Farm.SetDisplay(kJuly, 1);
    Farm.HandFillPlanStock([this](TStockPeriod& APeriod, int ACode, int APart) {
      Filled.push_back("stock");
      TStockSubData& onFarm = APeriod.GetData().GetOnFarm();
      TDietField& demand = onFarm.GetDemandInclShed();
      demand.GetPasture().GetEaten().GetDM().SetTotal(900);
      demand.GetPasture().GetEaten().GetME().SetTotal(10800);
      demand.GetPasture().GetRemoved().GetDM().SetTotal(1000);
      demand.GetPasture().GetRemoved().GetME().SetTotal(10800);
      demand.GetSupplement().GetEaten().GetDM().SetTotal(100);
      demand.GetSupplement().GetEaten().GetME().SetTotal(1080);
      demand.GetSupplement().GetRemoved().GetDM().SetTotal(125);
      demand.GetSupplement().GetRemoved().GetME().SetTotal(1350);
      demand.SetMainPct(MainPct);
      demand.SetBoughtPct(BoughtPct);
      onFarm.GetSold().SetCount(10);
      // July's parts get 200, 400 and 600 and August's get 50 each, so a weight taken from the
      // wrong period gives a different figure.
      onFarm.GetSold().SetTotCarcWt(ACode == kJuly ? 200.0f * APart : 50);
    });
    Farm.HandFillLand([this](TLandPeriod& APeriod, int ACode, int APart) {
      Filled.push_back("land");
      TAreaData& area = APeriod.GetData().GetArea();
      area.SetPastoral(100);
      area.SetCashCrop(4);
      area.SetFeedCrop(3);
      area.SetConservation(2);
      // Month and part join into one number that sorts by time: days 11-20 of July are 2021072.
      // With NitrogenFrom at that value, 2021071 gets no nitrogen and every later period gets 500
      // over 20 ha.
      if (ACode * 10 + APart >= NitrogenFrom) {
        APeriod.GetData().GetNArea().SetTotal(20);
        APeriod.GetData().GetNAmount().SetTotal(500);
      }
    });
    Farm.HandFillModel([this](TModelPeriod& APeriod, int /*ACode*/, int APart) {
      Filled.push_back("model");
      TModelData& data = APeriod.GetData();
      TGrowthData& growth = data.GetPasture().GetGrowth();
      growth.GetByType(pgrPot2).SetTotal(1000);
      // Efficiency: no growth in days 1-10, net above growth in 11-20, net below 0 from the 21st.
      growth.GetByType(pgrAdj2).SetTotal(APart == 1 ? 0.0f : 500.0f);
      growth.GetByType(pgrNBoost).SetTotal(0);
      growth.GetByType(pgrNet2).SetTotal(400);
      // Against growth of 500, a net 800 would be 160% in days 11-20 and a net -100 would be -20%
      // from the 21st, so the efficiency meets both its upper and its lower limit.
      data.GetFeed().GetNetGrowth1().GetDM().SetTotal(APart == 3 ? -100.0f : 800.0f);
      data.GetFeed().GetNetGrowth1().GetME().SetTotal(APart == 3 ? -1080.0f : 8640.0f);
    });
    Farm.HandFillFinancial([this](TPlanFinancialPeriod& APeriod, int /*ACode*/, int APart) {
      Filled.push_back("financial");
      TPlanFinancialData& data = APeriod.GetData();
      // Store income is 100, 200 and 300 over the three parts, which lets a test tell one part's
      // sheep income from another's.
      data.GetSheep().GetStore().SetDollars(100.0f * APart);
      data.GetFeed().GetCashCrop().GetIncome().SetDollars(40);
      data.GetExpenses().GetWages().SetDollars(30);
      data.GetExpenses().GetInterest().SetDollars(5);
      data.GetExpenses().GetLease().SetDollars(2);
      // The method in force when the list fills marks the capital values.
      const float method = Plan().GetCapValMethod();
      // Adding the method's number makes the value itself show which method was in force: 1001 at
      // the start means cmTax.
      data.GetSheep().GetCapValStart().SetDollars(1000 + method);
      data.GetSheep().GetCapValEnd().SetDollars(2000 + method);
    });
  }

  TPlan& Plan() { return Farm.Farm.Plan; }
  // Throws with the indicator's name when it is missing, so a failed test says which one instead
  // of dereferencing null.
  TKPI& Kpi(const std::string& AName) {
    TKPI* kpi = Data.FindByName(AName);
    if (!kpi) throw std::out_of_range(AName);
    return *kpi;
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (int i = 0; i < Data.GetCount(); ++i) names.push_back(Data.GetItem(i).GetName());
    return names;
  }

  TAnalysisFarm Farm{kJuly, 2};
  TKPIData Data;
  std::vector<std::string> Filled;
  int NitrogenFrom = 0;  // period code of the first period with nitrogen
  float MainPct = 0.6f;
  float BoughtPct = 0.25f;
};

TEST_F(KPIFill, LeavesThePlanAsItWasWithTheRunShownAndTaxValuesInTheSet) {
  Plan().SetCapValMethod(cmDefra);  // outside the United Kingdom it reads as the fixed store price
  ASSERT_EQ(Plan().GetCapValMethod(), cmStoreFixed);
  Plan().SetSuppressed(true);
  // Drops names recorded so far, so that the order checked below comes from Data.Fill alone.
  Filled.clear();
  Data.Fill(Plan(), kpTenDay);

  EXPECT_EQ(Plan().GetStoredCapValMethod(), cmDefra);
  EXPECT_EQ(Plan().GetCapValMethod(), cmStoreFixed);
  EXPECT_TRUE(Plan().GetSuppressed());
  // One release has to be enough, which shows that Data.Fill left no suppression of its own
  // behind.
  Plan().SetSuppressed(false);
  EXPECT_FALSE(Plan().GetSuppressed());
  // The display has grown from July alone to both months of the run, and stays that way after the
  // fill.
  EXPECT_EQ(Farm.Cal().GetDisplay().GetStart1Code(), kJuly);
  EXPECT_EQ(Farm.Cal().GetDisplay().GetCount(), 2);
  // The list that held tax values is left stale, so the next read fills it again under the plan's
  // own method.
  EXPECT_FALSE(Plan().GetFinancialPeriods()->GetAllUnits()->GetIntact());
  // Each list filled once, in this order, before the steps read them.
  ASSERT_GE(Filled.size(), 4u);
  // A handler runs once per period, so neighbouring repeats collapse into one entry. A list that
  // filled again after another one would put its name in a second time and break the comparison.
  std::vector<std::string> order;
  for (const std::string& list : Filled)
    if (order.empty() || order.back() != list) order.push_back(list);
  EXPECT_EQ(order, (std::vector<std::string>{"stock", "land", "financial", "model"}));
  // Tax values whatever the plan's own method.
  EXPECT_EQ(Kpi("Cap Val Sheep").GetStart(kJuly, 0), 1000 + cmTax);
  EXPECT_EQ(Kpi("Cap Val Sheep").GetFinish(kAugust, 0), 2000 + cmTax);
  EXPECT_EQ(Kpi("Cap Val Sheep").GetMeanAsString(0, 0), "0");
  EXPECT_EQ(Kpi("Cap Val Sheep").GetStartAsString(kJuly, 0), "1,001");
}

TEST_F(KPIFill, AFailingStepStillRestoresTheMethodAndTheNotices) {
  Plan().SetCapValMethod(cmStore);
  // Replaces the fixture's model handler. The model list is the last of the four to fill, so the
  // error arrives after the valuation method has been switched and the other lists have filled.
  Farm.HandFillModel([](TModelPeriod&, int, int) { throw std::runtime_error("model failed"); });
  EXPECT_THROW(Data.Fill(Plan(), kpMonth), std::runtime_error);
  EXPECT_EQ(Plan().GetStoredCapValMethod(), cmStore);
  EXPECT_FALSE(Plan().GetSuppressed());
}

TEST_F(KPIFill, RefusesYearsAndPlansOutsideAFarmBeforeChangingAnything) {
  Plan().SetCapValMethod(cmStore);
  EXPECT_THROW(Data.Fill(Plan(), kpYear), std::logic_error);
  // The display still shows one month and no handler has run, so the refusal comes before any
  // widening or filling.
  EXPECT_EQ(Farm.Cal().GetDisplay().GetCount(), 1);
  EXPECT_EQ(Plan().GetStoredCapValMethod(), cmStore);
  EXPECT_TRUE(Filled.empty());
  // A plan built without an owner belongs to no farm. Neither refusal leaves an indicator in Data.
  TPlan loose(nullptr);
  EXPECT_THROW(Data.Fill(loose, kpMonth), std::runtime_error);
  EXPECT_EQ(Data.GetCount(), 0);
}

TEST_F(KPIFill, IndicatorsStandInStepAndTableOrder) {
  // "Nitrogen Rate" exists only when some period has nitrogen, which turns 95 indicators into 96.
  // Its place depends on when it is first needed: from the first period it stands among the
  // earlier land rows, but from the second it comes after the land and pasture rows that the first
  // period has already created, directly behind "Pasture Net Growth".
  const struct {
    const char* name;
    int nitrogenFrom;
    int count;
    const char* afterNetGrowth;
  } kCases[] = {{"no nitrogen", 99999999, 95, "Gross Margin"},
                {"nitrogen from the first period", 0, 96, "Gross Margin"},
                {"nitrogen from the second period", kJuly * 10 + 2, 96, "Nitrogen Rate"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    NitrogenFrom = c.nitrogenFrom;
    // Changing NitrogenFrom does not make a filled land list stale; without the touch the next
    // case would read the previous case's nitrogen.
    Plan().GetLandPeriods()->Touch();
    Data.Fill(Plan(), kpTenDay);
    const std::vector<std::string> names = Names();
    EXPECT_EQ(Data.GetCount(), c.count);
    const auto net = std::find(names.begin(), names.end(), "Pasture Net Growth");
    ASSERT_NE(net, names.end());
    EXPECT_EQ(*(net + 1), c.afterNetGrowth);
    EXPECT_EQ(names.front(), "Total Area");
    EXPECT_EQ(names.back(), "ZV Nut %");
  }
  // These positions hold for the last case, where the rate stands at 16 and pushes "Gross Margin"
  // to 17.
  const std::vector<std::string> names = Names();
  EXPECT_EQ(names[6], "Nitrogen Area");
  EXPECT_EQ(names[17], "Gross Margin");
  EXPECT_EQ(names[43], "Cap Val Sheep");
  EXPECT_EQ(names[50], "Wool");
  EXPECT_EQ(names[60], "ZQ Pasture DM Removed");
  EXPECT_EQ(names[86], "ZV Conserved %");
  // Days 1-10 have no nitrogen, so the rate has no entry there at all. In days 11-20 it is 500 /
  // 20 = 25.
  EXPECT_EQ(Kpi("Nitrogen Rate").GetAnyItems(kJuly, 1), false);
  EXPECT_EQ(Kpi("Nitrogen Rate").GetMean(kJuly, 2), 25);
  EXPECT_EQ(Kpi("Nitrogen Boost").GetUnits(), "ha");
  EXPECT_EQ(Kpi("ZQ Nitrogen Boost").GetUnits(), "kgDM");

  // Ten-day parts of 10, 10 and 11 days in July (and August); whole months over kpMonth.
  const TKPI& area = Kpi("Total Area");
  ASSERT_EQ(area.GetCount(), 6);
  // Entries run by month and then by part: i = 5 gives part 5 % 3 + 1 = 3, the 11 days from 21
  // August.
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(area.GetItem(i).SubCode, i % 3 + 1);
    EXPECT_EQ(area.GetItem(i).Denom, i % 3 == 2 ? 11 : 10);
  }
  // Filling the same object again replaces its entries: two whole months remain, with none of the
  // six ten-day parts.
  Data.Fill(Plan(), kpMonth);
  for (int i = 0; i < Data.GetCount(); ++i)
    for (int r = 0; r < Data.GetItem(i).GetCount(); ++r) EXPECT_EQ(Data.GetItem(i).GetItem(r).SubCode, 0);
  EXPECT_EQ(Kpi("Total Area").GetCount(), 2);
  EXPECT_EQ(Kpi("Total Area").GetDenom(kAugust, 0), 31);
}

TEST_F(KPIFill, LandPastureAndMoneyFollowTheirFormulas) {
  Data.Fill(Plan(), kpTenDay);
  for (int s = 1; s <= 3; ++s) {
    SCOPED_TRACE(s);
    const float days = s == 3 ? 11 : 10;
    // Area totals are hectare-days, so the last part of July holds 100 * 11 = 1100. Grazing area
    // is 100 - 4 - 3 - 2 = 91, and its mean divides the days out again.
    EXPECT_FLOAT_EQ(Kpi("Total Area").GetTotal(kJuly, s), 100 * days);
    EXPECT_FLOAT_EQ(Kpi("Grazing Area").GetMean(kJuly, s), 91);
    EXPECT_FLOAT_EQ(Kpi("Crop Area").GetTotal(kJuly, s), Kpi("Cash Crop Area").GetTotal(kJuly, s) +
                                                               Kpi("Feed Crop Area").GetTotal(kJuly, s) +
                                                               Kpi("Conservation Area").GetTotal(kJuly, s));
    // Potential growth over the farm area, the other growth rows over the grazed area.
    EXPECT_FLOAT_EQ(Kpi("Pasture Pot Growth").GetDenom(kJuly, s), 100 * days);
    EXPECT_FLOAT_EQ(Kpi("ZQ Pasture Pot Growth").GetDenom(kJuly, s), 100 * days);
    EXPECT_FLOAT_EQ(Kpi("Pasture Net Growth").GetDenom(kJuly, s), 91 * days);
    EXPECT_FLOAT_EQ(Kpi("ZQ Pasture Net Growth2").GetDenom(kJuly, s), 91 * days);
    EXPECT_FLOAT_EQ(Kpi("Pasture Demand").GetTotal(kJuly, s), 1000);
    // Both shares apply to what was eaten, not to what was removed: 900 * 0.6 = 540 of pasture and
    // 100 * 0.25 = 25 of supplement.
    EXPECT_FLOAT_EQ(Kpi("Maintenance Demand").GetTotal(kJuly, s), 900 * 0.6f);
    EXPECT_FLOAT_EQ(Kpi("Bought Supplement").GetTotal(kJuly, s), 25);
    const TKPIField& cover = *Kpi("Pasture Cover").FindByPeriod(kJuly, s);
    EXPECT_FLOAT_EQ(cover.Denom, 91 * days);
    EXPECT_EQ(Kpi("Gross Margin").GetDenom(kJuly, s), days);
  }
  // Read back from the plan's own lists, filled again under its own method.
  TPlanFinancialPeriodSet& july1 = *Plan().GetFinancialPeriods()->GetAllUnits()->GetMonthByCode(kJuly, 1);
  const TPlanFinancialData& fin = july1.GetData();
  EXPECT_FLOAT_EQ(Kpi("Gross Income").GetTotal(kJuly, 1), fin.GetRevenue().GetDollars());
  EXPECT_FLOAT_EQ(Kpi("EFS").GetTotal(kJuly, 1),
                  fin.GetRevenue1().GetDollars() - fin.GetExpenses().GetTotOperating().GetDollars());
  // The 7 is the interest of 5 plus the lease of 2, which EFS does not yet deduct.
  EXPECT_FLOAT_EQ(Kpi("Profit Before Tax").GetTotal(kJuly, 1), Kpi("EFS").GetTotal(kJuly, 1) - 7);
  EXPECT_FLOAT_EQ(Kpi("Sheep Income").GetTotal(kJuly, 1), fin.GetSheep().GetRevenue().GetDollars());
  EXPECT_FLOAT_EQ(Kpi("GI Cash Crop").GetTotal(kJuly, 1), fin.GetFeed().GetCashCrop().GetRevenue());
  EXPECT_FLOAT_EQ(Kpi("Sheep Margin").GetTotal(kJuly, 1), fin.GetSheep().GetMargin().GetDollars());
  EXPECT_NE(Kpi("Sheep Income").GetTotal(kJuly, 1), Kpi("Sheep Income").GetTotal(kJuly, 2));
  // The cover's total is its mean cover times the stored denominator.
  TModelPeriodSet& model = *Plan().GetModelPeriods()->GetAllUnits()->GetMonthByCode(kJuly, 2);
  const TKPIField& cover = *Kpi("Pasture Cover").FindByPeriod(kJuly, 2);
  // Exact equality needs the same arithmetic as the fill: multiply in double, then narrow once to
  // float.
  EXPECT_EQ(cover.Total, static_cast<float>(double{model.GetData().GetPasture().GetMeanCover()} * cover.Denom));
  EXPECT_EQ(cover.Start, model.GetData().GetPasture().GetStartCover());
  EXPECT_EQ(cover.Finish, model.GetData().GetPasture().GetFinishCover());
}

TEST_F(KPIFill, ProductionFeedBudgetAndSupplementShares) {
  // Set before the first fill, because the stock handler reads both fields when it runs.
  MainPct = 1.3f;
  BoughtPct = 1;
  TEnterprise& flock = Farm.Farm.AddEnterprise(spSheep, "Flock");
  TMob& ewes = Farm.AddMob(flock, "Ewes");
  // The species rows read the enterprises' own stock, which the hand-filled plan list does not
  // supply, so a flock is needed. Its 32400 MJ at 10.8 is 3000 kg for the month, or 1000 for each
  // part.
  Farm.HandFillStock(ewes, {{kJuly, {3000, 32400, 100}}, {kAugust, {3000, 32400, 100}}});
  Data.Fill(Plan(), kpTenDay);
  for (int s = 1; s <= 3; ++s) {
    SCOPED_TRACE(s);
    EXPECT_FLOAT_EQ(Kpi("StdDM Demand Sheep").GetTotal(kJuly, s), 1000);
    EXPECT_EQ(Kpi("StdDM Demand Beef").GetTotal(kJuly, s), 0);
    EXPECT_EQ(Kpi("StdDM Demand Deer").GetTotal(kJuly, s), 0);
    EXPECT_FLOAT_EQ(Kpi("StdDM Past Demand").GetTotal(kJuly, s), 1000);
    // MainPct above 1 counts as 1; BoughtPct of 1 leaves nothing unbought.
    EXPECT_FLOAT_EQ(Kpi("ZQ Maintenance Demand Eaten").GetTotal(kJuly, s),
                    Kpi("ZQ Total Demand Eaten").GetTotal(kJuly, s));
    EXPECT_EQ(Kpi("ZQ Non-Maintenance Demand Removed").GetTotal(kJuly, s), 0);
    // With everything bought, the whole 125 removed lands in the bought row and the row beside it
    // stays at 0.
    EXPECT_FLOAT_EQ(Kpi("ZQ Bought Supp Demand Removed").GetTotal(kJuly, s), 125);
    EXPECT_EQ(Kpi("ZQ Non-Bought Supp Demand Eaten").GetTotal(kJuly, s), 0);
    for (const char* share : {"ZV Conserved %", "ZV Grain %", "ZV Nut %"}) EXPECT_EQ(Kpi(share).GetTotal(kJuly, s), 0);
  }
  // Efficiency: 100 without growth, 100 when net growth exceeds it, 0 when net growth is negative.
  EXPECT_FLOAT_EQ(Kpi("ZQ Pasture Efficiency").GetMean(kJuly, 1), 100);
  EXPECT_FLOAT_EQ(Kpi("ZQ Pasture Efficiency").GetMean(kJuly, 2), 100);
  EXPECT_FLOAT_EQ(Kpi("ZQ Pasture Efficiency").GetMean(kJuly, 3), 0);
  // The month's carcass change once, in days 1-10.
  const float julyChange = Kpi("Carcass Wt").GetTotal(kJuly, 0);
  EXPECT_NE(julyChange, 0);
  EXPECT_FLOAT_EQ(Kpi("ZQ Carcass Wt").GetTotal(kJuly, 1), julyChange);
  EXPECT_EQ(Kpi("ZQ Carcass Wt").GetTotal(kJuly, 2), 0);
  EXPECT_EQ(Kpi("ZQ Carcass Wt").GetTotal(kJuly, 3), 0);
  // By months every month holds its own change.
  Data.Fill(Plan(), kpMonth);
  EXPECT_FLOAT_EQ(Kpi("ZQ Carcass Wt").GetTotal(kJuly, 0), julyChange);
  EXPECT_FLOAT_EQ(Kpi("ZQ Carcass Wt").GetTotal(kAugust, 0), Kpi("Carcass Wt").GetTotal(kAugust, 0));
}

TEST_F(KPIFill, AFinancialSetWithoutPeriodsGivesZeroTotalsOverItsDays) {
  // The financial list of 11-20 July loses its periods after the fill (a set keeps its days when cleared).
  TPeriodListSet& financial = *Plan().GetFinancialPeriods();
  // The capture copies the present handler before SetOnFill replaces it, so the wrapper can run
  // the normal fill first and clear the set afterwards. It does so on every fill, including the
  // one under tax values.
  financial.SetOnFill([fill = financial.GetOnFill()](TPeriodList& AList) {
    fill(AList);
    static_cast<TPlanFinancialPeriodList&>(AList).GetMonthByCode(kJuly, 2)->Clear();
  });
  financial.Touch();
  // Confirms the setup before the real check: the set has lost its periods but still counts 10
  // days.
  const TPlanFinancialPeriodSet& empty = *Plan().GetFinancialPeriods()->GetAllUnits()->GetMonthByCode(kJuly, 2);
  ASSERT_FALSE(empty.GetAny());
  ASSERT_EQ(empty.GetDays(), 10);

  Data.Fill(Plan(), kpTenDay);
  for (const char* name : {"Gross Margin", "Gross Income", "Sheep Income", "GI Cash Crop", "EFS", "Profit Before Tax"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(Kpi(name).GetTotal(kJuly, 2), 0);
    // The denominator comes from the set's days and not from its periods, so the mean is 0 / 10
    // and not a division by zero.
    EXPECT_EQ(Kpi(name).GetDenom(kJuly, 2), 10);
    EXPECT_EQ(Kpi(name).GetMean(kJuly, 2), 0);
  }
  EXPECT_NE(Kpi("Gross Income").GetTotal(kJuly, 1), 0);  // its neighbours keep their money
  EXPECT_NE(Kpi("Gross Income").GetTotal(kJuly, 3), 0);
  // Without periods there is no capital value to read, so both ends are 0 where a filled part
  // would give 1001 and 2001.
  EXPECT_EQ(Kpi("Cap Val Sheep").GetStart(kJuly, 2), 0);
  EXPECT_EQ(Kpi("Cap Val Sheep").GetFinish(kJuly, 2), 0);
}

TEST_F(KPIFill, ADairyEnterpriseAddsToNoSpeciesRow) {
  // This version builds no dairy mobs, so the dairy enterprise's own stock list is filled by hand: it eats as much
  // as the sheep.
  TEnterprise& flock = Farm.Farm.AddEnterprise(spSheep, "Flock");
  Farm.HandFillStock(Farm.AddMob(flock, "Ewes"), {{kJuly, {3000, 32400, 100}}});
  TEnterprise& dairy = Farm.Farm.AddEnterprise(spDairy, "Dairy");
  Farm.HandFill<TStockPeriodList>(dairy.GetStockPeriods(),
                                  std::function<void(TStockPeriod&, int, int)>([](TStockPeriod& APeriod, int, int) {
                                    // Each ten-day part eats 1000 kg, as much as the flock does,
                                    // so dairy demand counted in a species row would show at once.
                                    TIntakeSubField& eaten =
                                        APeriod.GetData().GetOnFarm().GetDemandInclShed().GetPasture().GetEaten();
                                    eaten.GetDM().SetTotal(1000);
                                    eaten.GetME().SetTotal(10800);
                                  }));
  // Guards against an empty pass: if the dairy list held no demand, the rows below would be right
  // even with dairy counted.
  ASSERT_NE(dairy.GetStockPeriods().GetAllUnits()->GetMonthByCode(kJuly, 1)->GetData().GetOnFarm()
                .GetDemandInclShed().GetTotal().GetEaten().GetStdDM().GetTotal(),
            0);
  Data.Fill(Plan(), kpTenDay);
  for (int s = 1; s <= 3; ++s) {
    SCOPED_TRACE(s);
    // The sheep row would read 2000 if dairy were added to it.
    EXPECT_FLOAT_EQ(Kpi("StdDM Demand Sheep").GetTotal(kJuly, s), 1000);
    EXPECT_EQ(Kpi("StdDM Demand Beef").GetTotal(kJuly, s), 0);
    EXPECT_EQ(Kpi("StdDM Demand Deer").GetTotal(kJuly, s), 0);
  }
}

}  // namespace kpi_data_test
