// What the plan answers from the expense year nearest a month in its expense plan: the unit costs of the expense
// model that crops, nitrogen applications, shearing, velvetting, animal health and interest are costed with.
#include <gtest/gtest.h>

#include "common/day_number.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/farm_context.h"
#include "model/core/farm_defaults.h"
#include "model/core/plan.h"
#include "model/core/plan_list.h"
#include "model/feed/crop.h"
#include "model/feed/crop_list.h"
#include "model/feed/feed_list.h"
#include "model/finance/expense_health.h"
#include "model/finance/expense_model.h"
#include "model/finance/expense_plan.h"
#include "model/finance/expense_plan_list.h"
#include "model/finance/expense_shear.h"
#include "model/finance/expense_year.h"
#include "model/finance/expense_year_list.h"
#include "model/finance/local_prices.h"
#include "model/finance/price.h"
#include "model/finance/price_list.h"
#include "model/land/nitrogen.h"
#include "model/land/nitrogen_list.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_list.h"
#include "model/land/pasture_type.h"
#include "model/land/pasture_type_list.h"
#include "model/land/utilisation.h"
#include "model/land/utilisation_list.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob_plan_cost_query.h"
#include "support/fake_clock.h"

namespace {

// Gives a farm two expense plans whose costs differ by a known factor, so an answer tells which
// plan and year it came from. The first plan has 2022 at factor 1 and 2024 at factor 2; the second
// has a single year at factor 10.
class ExpenseAnswersTest : public ::testing::Test {
protected:
  ExpenseAnswersTest() {
    // The run covers 36 months from July 2022, so up to June 2025.
    FFarm.GetCalendar().GetRun().SetStart1Code(202207);
    FFarm.GetCalendar().GetRun().SetCount(36);
    TExpensePlan& plan = *FFarm.GetExpensePlans().AddBlankPlan();
    Set(*plan.GetYears().GetYear(0), 1);  // 2022
    Set(*plan.GetYears().FindOrCreateByYear(2024), 2);
    TExpensePlan& other = *FFarm.GetExpensePlans().AddBlankPlan();
    other.SetName("Other");
    Set(*other.GetYears().GetYear(0), 10);
  }

  // A year's model, every cost scaled by AScale.
  static void Set(TExpenseYear& AYear, float AScale) {
    TExpenseModel& model = AYear.GetModel();
    // The index is an entry of the cost table, not the code used to ask for it: code 31 reads
    // shear entry 1, code 34 reads crutch entry 2 and code 36 reads health entry 29. The costs
    // differ between the entries, so a wrong mapping shows.
    model.GetHealth().SetByIndex(2, 3 * AScale);
    model.GetHealth().SetByIndex(29, 6 * AScale);
    model.GetShear().SetByIndex(1, 4 * AScale);
    model.GetCrutch().SetByIndex(2, 1.5f * AScale);
    model.SetVelvet(15 * AScale);
    model.SetNitrogen(2 * AScale);
    model.SetRegrass(500 * AScale);
    model.SetInterestRate(5 * AScale);
  }

  // Declared before the farm, so the fixed time is in place while the farm is built and lasts
  // until it is gone.
  TFakeClock FClock{45000.5};  // 15 March 2023: a blank year is 2022
  TFarm FFarm{nullptr};
};

}  // namespace

TEST_F(ExpenseAnswersTest, UnitCostsOfTheNearestYear) {
  const TPlan& plan = *FFarm.GetPlan();
  ASSERT_EQ(plan.GetExpensePlan(), FFarm.GetExpensePlans().GetPlan(0));  // none named: the first
  // Outside the years held, the year at that end serves: January 2010 is costed with 2022 and
  // January 2030 with 2024.
  const struct {
    int code;
    float scale;
  } kCases[] = {{202207, 1}, {202306, 1}, {202407, 2}, {203001, 2}, {201001, 1}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.code);
    EXPECT_FLOAT_EQ(plan.GetAnimalHealthCost(2, c.code), 3 * c.scale);
    EXPECT_FLOAT_EQ(plan.GetAnimalHealthCost(36, c.code), 6 * c.scale);  // Mixed Deer: the Stag entry
    EXPECT_FLOAT_EQ(plan.GetShearCostPerHead(31, c.code, false), 4 * c.scale);
    EXPECT_FLOAT_EQ(plan.GetShearCostPerHead(34, c.code, true), 1.5f * c.scale);
    EXPECT_FLOAT_EQ(plan.GetVelvetCostPerHead(c.code), 15 * c.scale);
    EXPECT_FLOAT_EQ(plan.GetNitrogenPrice(c.code), 2 * c.scale);
    EXPECT_FLOAT_EQ(plan.GetRegrassingCostHa(c.code), 500 * c.scale);
    EXPECT_FLOAT_EQ(plan.GetInterestRate(c.code), 5 * c.scale);
  }
  // A mob's events price shearing, crutching and velvetting through their enterprise, which asks the plan.
  TPlan& owner = *FFarm.GetPlan();
  const TEnterprise& enterprise = *static_cast<TEnterprise*>(owner.GetEnterprises().AddItem());
  // July 2024 takes the 2024 year with factor 2, so shearing is 4 * 2 = 8 and velvet 15 * 2 = 30.
  EXPECT_FLOAT_EQ(enterprise.GetShearCostPerHead(31, 202407, false), 8);
  EXPECT_FLOAT_EQ(enterprise.GetShearCostPerHead(34, 202207, true), 1.5f);
  EXPECT_FLOAT_EQ(enterprise.GetVelvetCostPerHead(202407), 30);
  // The mob's query finds the plan.
  EXPECT_EQ(TMobPlanCostQuery::Find<TUndoObject>(&owner.GetPastoralBlocks()), static_cast<TMobPlanCostQuery*>(&owner));
}

TEST_F(ExpenseAnswersTest, ThePlansOwnExpensePlan) {
  TPlan& plan = *FFarm.GetPlan();
  TExpensePlan& other = *FFarm.GetExpensePlans().GetPlan(1);
  // Marks the farm as saved first, so that the check below shows SetExpensePlan making it unsaved.
  FFarm.SetSaved(true);
  plan.SetExpensePlan(&other);
  EXPECT_FALSE(FFarm.GetSaved());
  EXPECT_EQ(plan.GetExpensePlan(), &other);
  EXPECT_FLOAT_EQ(plan.GetNitrogenPrice(202401), 20);
  // Being chosen by the plan puts an expense plan in use, and one in use reports that it cannot be
  // deleted. The first plan is not in use now and may go.
  EXPECT_TRUE(FFarm.GetIsInUse(other));
  EXPECT_FALSE(FFarm.GetIsInUse(*FFarm.GetExpensePlans().GetPlan(0)));
  EXPECT_TRUE(FFarm.GetExpensePlans().GetPlan(0)->GetCanDelete());
  EXPECT_FALSE(other.GetCanDelete());
  // A plan the list no longer holds is not used: the first is.
  FFarm.GetExpensePlans().DeleteItem(1);
  EXPECT_EQ(plan.GetExpensePlan(), FFarm.GetExpensePlans().GetPlan(0));
}

// Without an expense plan the costs are 0 and nothing fails, so a cost alone cannot tell a free
// item from a missing plan. The null from GetExpensePlan or GetExpenseYear can.
TEST_F(ExpenseAnswersTest, AFarmWithoutExpensePlansAnswersZero) {
  FFarm.GetExpensePlans().Clear();
  const TPlan& plan = *FFarm.GetPlan();
  EXPECT_EQ(plan.GetExpensePlan(), nullptr);
  EXPECT_EQ(plan.GetExpenseYear(202401), nullptr);
  EXPECT_EQ(plan.GetAnimalHealthCost(2, 202401), 0);
  EXPECT_EQ(plan.GetShearCostPerHead(1, 202401, false), 0);
  EXPECT_EQ(plan.GetVelvetCostPerHead(202401), 0);
  EXPECT_EQ(plan.GetNitrogenPrice(202401), 0);
  EXPECT_EQ(plan.GetRegrassingCostHa(202401), 0);
  EXPECT_EQ(plan.GetInterestRate(202401), 0);
}

TEST_F(ExpenseAnswersTest, NitrogenAndRegrassingOfAPastoralBlock) {
  TPastoralBlock& block = *static_cast<TPastoralBlock*>(FFarm.GetPlan()->GetPastoralBlocks().AddItem());
  block.SetArea(20);
  auto& nitrogen = *static_cast<TNitrogen*>(block.GetNitrogen().AddItem());
  nitrogen.SetDate1(EncodeDate(2024, 9, 1));
  nitrogen.SetDays(30);
  nitrogen.SetRate(50);
  nitrogen.SetArea(4);
  // 50 per hectare on 4 hectares is 200, priced at 2 * 2 = 4, so the cost is 800. Checking the
  // amount first, and the crop's area further down, keeps a faulty setup apart from a wrong price.
  ASSERT_FLOAT_EQ(nitrogen.GetAmount(), 200);
  EXPECT_FLOAT_EQ(nitrogen.GetModelCost(), 200 * 4);  // October 2024: the 2024 year
  auto& crop = *static_cast<TCrop*>(block.GetCrops().AddItem());
  crop.SetDate1(EncodeDate(2022, 10, 1));
  crop.SetArea(3);
  crop.SetRegrassing(true);
  ASSERT_FLOAT_EQ(crop.GetArea(), 3);
  EXPECT_FLOAT_EQ(crop.GetRegrassingCostModel(), 3 * 500);  // October 2022: the 2022 year
}

TEST(FarmDefaultsTest, FillFarmDefaults) {
  TFakeClock clock(45000.5);
  TFarm farm(nullptr);
  FillFarmDefaults(farm);
  EXPECT_EQ(farm.GetFeeds().GetCount(), 27);
  ASSERT_EQ(farm.GetPastureTypes().GetCount(), 3);
  EXPECT_EQ(farm.GetPastureTypes().GetPastureType(0)->GetName(), "Low Quality");
  ASSERT_EQ(farm.GetSchedules().GetCount(), 1);
  EXPECT_EQ(farm.GetSchedules().GetPrice(0)->GetName(), "Schedule 1");
  ASSERT_EQ(farm.GetUtilisations().GetCount(), 2);
  EXPECT_EQ(farm.GetUtilisations().GetUtilisation(0)->GetName(), "100%");
  EXPECT_EQ(farm.GetUtilisations().GetUtilisation(1)->GetName(), "Dairy Default");
  ASSERT_EQ(farm.GetExpensePlans().GetCount(), 9);
  EXPECT_EQ(farm.GetExpensePlans().GetPlan(0)->GetName(), "Expenses");
  EXPECT_EQ(farm.GetExpensePlans().GetPlan(8)->GetName(), "SI Mixed Finishing");
  TLocalPrices defaults(nullptr);
  defaults.SetToDefault();
  EXPECT_EQ(farm.GetPrices().GetWoolPrice(1, 1), defaults.GetWoolPrice(1, 1));

  TFarm uk(nullptr);
  // The region has to be set before the defaults are filled, because FillFarmDefaults goes by it
  // for pasture types, wool prices, schedules and expense plans.
  uk.GetContext().SetRegion(TFarmContext::kRegionUK);
  FillFarmDefaults(uk);
  ASSERT_EQ(uk.GetPastureTypes().GetCount(), 1);
  EXPECT_EQ(uk.GetPastureTypes().GetPastureType(0)->GetName(), "UK");
  EXPECT_FLOAT_EQ(uk.GetPrices().GetWoolPrice(1, 1), 1.06f);
  EXPECT_EQ(uk.GetSchedules().GetPrice(0)->GetName(), "Beef & Lamb Price 1");
  ASSERT_EQ(uk.GetExpensePlans().GetCount(), 1);
  EXPECT_EQ(uk.GetExpensePlans().GetPlan(0)->GetName(), "UK Expenses");
}
