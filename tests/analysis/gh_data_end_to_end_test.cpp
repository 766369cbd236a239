/*
 * Runs the emissions tree on farms computed by the real model and compares it with figures worked
 * out from the model's own periods. BuildSmallFarm puts land, fertiliser, stock and events into a
 * farm; the trees are then filled from its plan. The tests follow the figures through the months,
 * through the readings per hectare and through the sum over all open farms. The stock sources are
 * checked against a TGHGStock filled by hand from the same intake, so the expected values move
 * with the model.
 */
#include "analysis/gh_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "analysis/prod_data.h"
#include "common/month_code.h"
#include "model/core/farm_data.h"
#include "model/events/event_set.h"
#include "model/events/sale.h"
#include "model/events/shear.h"
#include "model/land/blocks.h"
#include "model/land/forestry_block.h"
#include "model/land/forestry_block_group.h"
#include "model/land/pasture_type_list.h"
#include "model/periods/stock_period_set.h"
#include "model/stock/mob_period_list.h"
#include "model/stock/mob_period_set.h"
#include "support/analysis_farm.h"
#include "support/fake_clock.h"
#include "support/farm_set_env.h"
#include "support/open_farms.h"
#include "support/plan_enterprises.h"

namespace {

// The run covers July to September 2025, which holds the August application and sale and the
// September shearing.
constexpr int kStart = 202507;
constexpr int kMonths = 3;

// A small farm run by the real model: a pastoral block with a urea application in August and a mixed-age sheep mob
// that sells 50 head in August and is shorn in September.
TMob& BuildSmallFarm(TFarm& AFarm, int AHead) {
  // The block below takes pasture type 0, so the defaults have to be loaded first.
  AFarm.GetPastureTypes().LoadDefaults();
  TPlan& plan = *AFarm.GetPlan();
  auto& block = static_cast<TPastoralBlock&>(*plan.GetPastoralBlocks().AddItem());
  block.SetName("Flats");
  block.SetArea(100);
  block.SetPastureType(AFarm.GetPastureTypes().GetPastureType(0));
  TAnalysisFarm::AddNitrogen(block, D(2025, 8, 15), 100, ftUrea);
  TEnterprise& flock = *plan.GetEnterprises().FindOrCreateEnterprise1("Romney", spSheep);
  TMob& ewes = plan_enterprises::AddNamedMob(flock, "Ewes");
  ewes.SetMixedAge(true);
  ewes.GetEvents().GetInitialEvent().GetAdult().SetNumber(AHead);
  ewes.GetEvents().GetInitialEvent().GetAdult().SetLiveWt(60);
  auto& sale = static_cast<TSale&>(*ewes.GetEvents().AddByType(etSale));
  sale.SetEventDate(D(2025, 8, 20));
  sale.GetSell().SetNumber(50);
  sale.SetDest(sdStore);
  ewes.GetEvents().AddByType(etShear)->SetEventDate(D(2025, 9, 10));
  // Comes last, once the sale and the shearing are in the mob's events.
  ewes.GetEvents().RefreshSets();
  return ewes;
}

// The members depend on their order: the clock is set before the farm set is made, Home is opened
// in that set, and Ewes is built on Home. C++ constructs them as declared and destroys them in
// reverse.
class GHDataEndToEnd : public ::testing::Test {
protected:
  // Gives the set's own calendar the same run and display as its farms.
  void SetUp() override {
    for (TMonthRange* range : {&Env.Set().GetCal().GetRun(), &Env.Set().GetCal().GetDisplay()}) {
      range->SetStart1Code(kStart);
      range->SetCount(kMonths);
    }
  }

  TFakeClock Clock{EncodeDate(2025, 6, 1) + 0.5};
  TFarmSetEnv Env;
  TFarm& Home = AddOpenFarm(Env.Set(), "Home", kStart, kMonths);
  TMob& Ewes = BuildSmallFarm(Home, 500);
};

TEST_F(GHDataEndToEnd, TheTreesFollowTheModelsRun) {
  TPlan& plan = *Home.GetPlan();
  TProdData production;
  production.FillFromPlan(plan, -1, false);
  // The closing head is read from the mob's events and not fixed here; only the 50 sold are known
  // from the setup.
  const int closing = Ewes.GetEvents().GetDisplay().CloseNumber();
  EXPECT_GT(closing, 0);
  EXPECT_EQ(production.GetDisplay().GetNumber().GetFinal().GetAsInt(), closing);
  EXPECT_EQ(production.GetDisplay().GetNumber().GetSold().GetAsInt(), 50);
  EXPECT_GT(production.GetDisplay().GetWoolWt().GetShear().GetValue(), 0);

  TGHData tree;
  tree.FillFromPlan(plan, -1);
  TProdData gains;
  // The options are set before the fill that is to use them. This second tree supplies only the
  // live weight and wool gains of the expected stock.
  gains.ValueDeaths = gains.ValueLostFound = gains.KPIExtract = true;
  gains.FillFromMob(Ewes, -1, false);
  int code = kStart;
  for (int m = 0; m < kMonths; ++m, code = NextMonthCode(code)) {
    SCOPED_TRACE(code);
    const TStockPeriodSet& set = *Ewes.GetStockPeriods().GetAllUnits()->GetMonthByCode(code, 0);
    const TStockSubData& onFarm = set.GetData().GetOnFarm();
    const TIntakeSubField& eaten = onFarm.GetDemandInclShed().GetTotal().GetEaten();
    // Rebuilds the stock record for one month from the mob's intake, head and gains. The plan has
    // this one mob, so the plan's monthly sheep figures must equal the mob's.
    TGHGStock want;
    want.Species = spSheep;
    want.Year = MonthCodeYear(code);
    want.Month = MonthCodeMonth(code);
    want.Days = SubMonthDays(code, 0);
    want.DMEaten = eaten.GetDM().GetTotal();
    want.MEEaten = eaten.GetME().GetTotal();
    want.HeadCount = onFarm.GetNumber().GetDaily();
    const TProdPeriod& month = *gains.GetMonths().GetByCode(code, 0);
    want.LWGain = month.GetLiveWt().GetGain();
    want.FWGain = month.GetWoolWt().GetGain();
    EXPECT_GT(want.DMEaten, 0);
    const TGHPeriodData& data = tree.GetMonths().GetByCode(code, 0)->GetData();
    EXPECT_FLOAT_EQ(data.Field(TGHPeriodData::gcEntericCH4).GetRaw().GetTotal(), want.GetCH4Enteric());
    EXPECT_FLOAT_EQ(data.Field(TGHPeriodData::gcSheepN2O).GetRaw().GetTotal(), want.GetN2OTotal().GetTotal());
  }
  // The same urea application gives the same figure in the hand-filled block test, so the model's
  // run must not alter it.
  EXPECT_NEAR(tree.GetMonths().GetByCode(202508, 0)->GetData().Field(TGHPeriodData::gcUreaD).GetRaw().GetTotal(),
              0.9271, 1e-4);
}

// Per grazed hectare divides by the plan's grazed area, as per total hectare divides by its total area: with 10 ha of
// pines beside the 100 ha of pasture, every month's and the display's emissions per grazed hectare are the total over
// 100 ha, 1.1 times their figure per total hectare (over 110 ha).
TEST_F(GHDataEndToEnd, PerGrazedHectareReadsThePlansGrazedArea) {
  TPlan& plan = *Home.GetPlan();
  auto& pines = static_cast<TForestryBlock&>(*plan.GetBlocks().GetForestry().GetList().AddItem());
  pines.SetName("Pines");
  pines.SetArea(10);
  TGHData tree;
  tree.FillFromPlan(plan, -1);
  // The display is tested along with the three months, since its days and area must hold for the
  // sums as well.
  std::vector<const TGHPeriod*> periods{&tree.GetDisplay()};
  for (int code = kStart, m = 0; m < kMonths; ++m, code = NextMonthCode(code))
    periods.push_back(tree.GetMonths().GetByCode(code, 0));
  for (const TGHPeriod* period : periods) {
    SCOPED_TRACE(period->MonthCode);
    const TGHGField& total = period->GetData().GetTotal();
    for (const TSimpleField* field : {&total.GetRaw(), &total.GetCO2E()}) {
      ASSERT_GT(field->GetTotal(), 0);
      EXPECT_FLOAT_EQ(field->GetPerGrazeHa(), field->GetTotal() / 100);
      EXPECT_FLOAT_EQ(field->GetPerTotalHa(), field->GetTotal() / 110);
      // The daily figure divides by area and days together: for July's 31 days that is the total
      // over 3100.
      EXPECT_FLOAT_EQ(field->GetDailyPerGrazeHa(), field->GetTotal() / (100 * field->GetDays()));
    }
    // A source's and a pathway's readings by name take the same area.
    std::string enteric, urine;
    // Reading by name yields text, so the expected number goes through the same formatting.
    ASSERT_TRUE(period->GetData().StringByName("EntericCH4.CO2E.PerGrazeHa", enteric));
    EXPECT_EQ(enteric,
              TDataNode::FormatValue(period->GetData().Field(TGHPeriodData::gcEntericCH4).GetCO2E().GetTotal() / 100));
    ASSERT_TRUE(period->GetData().StringByName("UrineD.CO2E.PerGrazeHa", urine));
    EXPECT_EQ(urine,
              TDataNode::FormatValue(period->GetData().Field(TGHPeriodData::gcUrineD).GetCO2E().GetTotal() / 100));
  }
}

TEST_F(GHDataEndToEnd, AllFarmsAddUpThePlansOfTheOpenFarms) {
  // Joins the same farm set as Home with the same run, so the months of both line up.
  TFarm& away = AddOpenFarm(Env.Set(), "Away", kStart, kMonths);
  BuildSmallFarm(away, 300);
  TGHData home, other, all;
  home.FillFromPlan(*Home.GetPlan(), -1);
  other.FillFromPlan(*away.GetPlan(), -1);
  all.FillFromAllFarms(Env.Set());
  EXPECT_EQ(all.Name, "Combined");
  EXPECT_EQ(all.Farmlet, -1);
  // Walks every child, totals included, since a total formed from the summed sources must equal
  // the sum of the two farms' totals.
  for (int child = 0; child < TGHPeriodData::kChildCount; ++child) {
    SCOPED_TRACE(child);
    const auto raw = [child](const TGHData& ATree) {
      return static_cast<const TGHGField*>(ATree.GetDisplay().GetData().GetChild(child))->GetRaw().GetTotal();
    };
    const float sum = raw(home) + raw(other);
    // The tolerance grows with the figure, as single precision does: 0.02 for a sum of 2000, but
    // 0.00001 for any sum of 1 or less.
    EXPECT_NEAR(raw(all), sum, 1e-5 * std::max(1.0f, sum));
  }
  EXPECT_GT(all.GetDisplay().GetData().GetTotal().GetCO2E().GetTotal(), 0);
}

}  // namespace
