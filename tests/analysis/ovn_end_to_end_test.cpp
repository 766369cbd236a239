// The Oresvane fill over a small farm run by the real model.
#include <gtest/gtest.h>

#include <string>

#include "analysis/ovn_data.h"
#include "common/day_number.h"
#include "model/core/farm_data.h"
#include "model/events/event_list.h"
#include "model/events/mating_list.h"
#include "model/events/sale.h"
#include "model/land/pasture_type_list.h"
#include "model/stock/mob_class.h"
#include "model/stock/sex_object.h"
#include "support/analysis_farm.h"
#include "support/fake_clock.h"
#include "support/farm_set_env.h"
#include "support/open_farms.h"
#include "support/ovn_fields.h"
#include "support/plan_enterprises.h"
#include "support/plan_supplements.h"
#include "support/run_farm.h"

namespace {

constexpr int kOvnStart = 202507;
constexpr int kOvnMonths = 12;

// Members are built in the order they are declared: the clock is set before the farm set exists,
// and Home is opened in the set that Env owns or refers to. SetUp then adds land, nitrogen and
// mated mobs, and fills the supplements last, when the enterprises are in the plan.
class OvnEndToEnd : public ::testing::Test {
protected:
  void SetUp() override {
    TPastoralBlock& block = run_farm::SetUp(Env.Set(), Home, kOvnStart, kOvnMonths, 120);
    TAnalysisFarm::AddNitrogen(block, D(2025, 9, 15), 300, ftUrea);
    TPlan& plan = *Home.GetPlan();
    run_farm::AddMatedMob(*plan.GetEnterprises().FindOrCreateEnterprise1("Romney", spSheep), "Ewes", sxEwe, 600,
                          60, D(2026, 1, 20));
    run_farm::AddMatedMob(*plan.GetEnterprises().FindOrCreateEnterprise1("Angus", spBeef), "Cows", sxHeifer, 60,
                          480, D(2026, 3, 10));
    plan_supplements::Fill(plan);
  }

  // Half a day is added to the day number, so the clock stands at noon on 1 June 2025, a month
  // before the run starts.
  TFakeClock Clock{EncodeDate(2025, 6, 1) + 0.5};
  TFarmSetEnv Env;
  TFarm& Home = AddOpenFarm(Env.Set(), "Home", kOvnStart, kOvnMonths);
};

TEST_F(OvnEndToEnd, TheIndicatorsOfARunFarmExplainThemselves) {
  TPlan& plan = *Home.GetPlan();
  TOvnData data;
  data.Fill(plan, false);
  EXPECT_EQ(Home.GetCalendar().GetDisplay().GetStart1Code(), kOvnStart);
  EXPECT_EQ(Home.GetCalendar().GetDisplay().GetCount(), kOvnMonths);
  EXPECT_FLOAT_EQ(data.FArea, 120);
  ASSERT_NE(FindOvn(data, 301), nullptr);
  EXPECT_FLOAT_EQ(FindOvn(data, 301)->Value, 120);
  // The stock units come out of the model run, so the test asks for positive totals here and
  // checks the rate below against the totals themselves instead of fixed numbers.
  EXPECT_GT(data.FSU, 0);
  EXPECT_GT(data.FSSU, 0);
  ASSERT_NE(FindOvn(data, 523), nullptr);
  EXPECT_FLOAT_EQ(FindOvn(data, 523)->Value, data.FSU / data.FArea);
  for (const int index : {310, 401, 549, 601, 605, 722, 738}) EXPECT_NE(FindOvn(data, index), nullptr) << index;
  for (int i = 0; i < data.Count(); ++i) {
    const TOvnField& field = data.Items(i);
    SCOPED_TRACE(field.Index);
    EXPECT_FALSE(field.GetName().empty());
    // The comparison works both ways: these rows must have an empty hint, and any other row that
    // was filled must explain its value with one. Rows 1 and 2 are listed for the case that the
    // diagnostic feature is on.
    const bool bare = field.Index == 1 || field.Index == 2 || field.Index == 301 || field.Index == 302 ||
                      field.Index == 601 || field.Index == 604;
    EXPECT_EQ(field.Hint.empty(), bare);
  }
}

}  // namespace
