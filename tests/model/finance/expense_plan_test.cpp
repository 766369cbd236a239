/*
 * Tests TExpensePlanList and the plans, years and fields below it: which plans a farm starts with,
 * which may be deleted, how prices and benchmark years are merged in, and how the list is read
 * from several stream layouts. A list holds plans, a plan holds years, and a year holds its fields
 * and a price model. The fixture joins one list to a test farm and a fake use query, whose answer
 * decides whether a change deep inside a plan touches the farm's financial results. Region tests
 * build their own farm, setting region and run range before the list is filled or updated.
 */
#include "model/finance/expense_plan.h"

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/persist/memory_stream.h"
#include "common/persist/stream_version.h"
#include "common/persist/undo_guid.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/farm_context.h"
#include "model/core/lifetime_id.h"
#include "model/finance/expense_field.h"
#include "model/finance/expense_health.h"
#include "model/finance/expense_model.h"
#include "model/finance/expense_plan_list.h"
#include "model/finance/expense_plan_use_query.h"
#include "model/finance/expense_shear.h"
#include "model/finance/expense_year.h"
#include "model/finance/expense_year_list.h"
#include "model/finance/local_prices.h"
#include "model/finance/price_by_age.h"
#include "support/fake_clock.h"
#include "support/legacy_bytes.h"
#include "support/test_farm.h"

namespace {

// Listed in the order AddDefaultPlans appends them after the user plan, so entry i here is plan i
// + 1: "NI Hill Country" is entry 2 and plan 3.
const std::vector<std::string> kBenchmarkNames = {
    "NI Intensive Finishing", "NI Hard Hill Country",   "NI Hill Country", "SI Finishing Breeding",
    "SI Intensive Finishing", "SI High Country",        "SI Hill Country", "SI Mixed Finishing"};

std::vector<std::string> Names(const TExpensePlanList& AList) {
  std::vector<std::string> names;
  for (int i = 0; i < AList.GetCount(); ++i) names.push_back(AList.GetPlan(i)->GetName());
  return names;
}

std::vector<int> Years(const TExpensePlan& APlan) {
  std::vector<int> years;
  for (int i = 0; i < APlan.GetYears().GetCount(); ++i) years.push_back(APlan.GetYears().GetYear(i)->GetYear());
  return years;
}

// Reports a plan as in use when its address is in InUse, which the tests fill and clear. The set
// does not own the plans.
class TFakeExpensePlanUse : public TExpensePlanUseQuery {
public:
  bool GetIsInUse(const TExpensePlan& APlan) const override { return InUse.contains(&APlan); }
  std::set<const TExpensePlan*> InUse;
};

class ExpensePlanTest : public ::testing::Test {
protected:
  ExpensePlanTest() { FList.SetUseQuery(&FUse); }

  TFakeClock FClock{45000.5};
  TTestFarm FFarm;
  TFakeExpensePlanUse FUse;
  // Members are destroyed in reverse order, so FList goes first, while the farm and the use query
  // it was given still exist.
  TExpensePlanList FList{&FFarm};
};

// A farm of a region whose run range starts in a month and lasts a number of months.
struct TRegionFarm {
  // Runs after Plans is built, so the region has to be in place by the time AddDefaultPlans
  // chooses plans by it, not when the list is constructed.
  explicit TRegionFarm(uint8_t ARegion) { Farm.GetContext().SetRegion(ARegion); }
  TFarm Farm{nullptr};
  TExpensePlanList Plans{&Farm};
};

}  // namespace

TEST_F(ExpensePlanTest, DefaultPlansOfAFarmThatIsNotUK) {
  FList.AddDefaultPlans();
  std::vector<std::string> want = {"Expenses"};
  want.insert(want.end(), kBenchmarkNames.begin(), kBenchmarkNames.end());
  EXPECT_EQ(Names(FList), want);
  EXPECT_FALSE(FList.GetPlan(0)->GetSystemBL());
  for (int i = 1; i < FList.GetCount(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(FList.GetPlan(i)->GetSystemBL());
    EXPECT_EQ(Years(*FList.GetPlan(i)), (std::vector<int>{2012, 2013}));
  }
  EXPECT_TRUE(FList.GetAnyBLNZ(true));
  EXPECT_TRUE(FList.GetAnyBLNZ(false));

  // Benchmark 3, 2013: Health on the model with its per-SU figure kept; Misc not set.
  const TExpenseYear& hill2013 = *FList.GetPlan(3)->GetYears().GetYear(1);
  const TExpenseField& health = hill2013.GetField(ecHealth);
  EXPECT_EQ(health.GetDenom(), edModel);
  EXPECT_EQ(health.GetLastDenom(), edPerSU);
  EXPECT_FLOAT_EQ(health.GetValue(), 4.41f);
  EXPECT_EQ(hill2013.GetField(ecMisc).GetDenom(), edTotal);
  EXPECT_EQ(hill2013.GetField(ecMisc).GetValue(), 0);
  EXPECT_EQ(hill2013.GetField(ecVelveting).GetDenom(), edModel);
  EXPECT_EQ(hill2013.GetField(ecInterest).GetDenom(), edPerHa);
  EXPECT_FLOAT_EQ(hill2013.GetField(ecInterest).GetValue(), 90.62f);
  EXPECT_EQ(hill2013.GetField(ecRM).GetDenom(), edPerSU);

  // A benchmark without grazing leaves it on the blank year's model.
  const TExpenseField& grazing = FList.GetPlan(1)->GetYears().GetYear(0)->GetField(ecGrazing);
  EXPECT_EQ(grazing.GetDenom(), edModel);
  EXPECT_EQ(grazing.GetLastDenom(), edTotal);
  EXPECT_FLOAT_EQ(FList.GetPlan(8)->GetYears().GetYear(0)->GetField(ecGrazing).GetValue(), 8.1f);

  // "Expenses" carries plan 3's values in both years.
  for (int y = 0; y < 2; ++y)
    for (int i = 0; i < TExpenseYear::kInternalCount; ++i) {
      const TExpenseField& expenses = *FList.GetPlan(0)->GetYears().GetYear(y)->GetInternalField(i);
      const TExpenseField& hill = *FList.GetPlan(3)->GetYears().GetYear(y)->GetInternalField(i);
      EXPECT_EQ(expenses.GetDenom(), hill.GetDenom()) << i;
      EXPECT_EQ(expenses.GetLastDenom(), hill.GetLastDenom()) << i;
      EXPECT_EQ(expenses.GetValue(), hill.GetValue()) << i;
    }
}

TEST(ExpensePlanRegionTest, DefaultPlanOfAUKFarm) {
  TFakeClock clock(45000.5);
  TRegionFarm farm(TFarmContext::kRegionUK);
  farm.Plans.AddDefaultPlans();
  ASSERT_EQ(Names(farm.Plans), std::vector<std::string>{"UK Expenses"});
  const TExpensePlan& plan = *farm.Plans.GetPlan(0);
  EXPECT_FALSE(plan.GetSystemBL());
  EXPECT_EQ(Years(plan), std::vector<int>{2016});
  const TExpenseYear& year = *plan.GetYears().GetYear(0);
  // Health follows the model with no figure kept behind it, unlike benchmark plan 3, where 4.41
  // stays stored.
  EXPECT_EQ(year.GetField(ecHealth).GetDenom(), edModel);
  EXPECT_EQ(year.GetField(ecHealth).GetValue(), 0);
  EXPECT_EQ(year.GetField(ecNitrogen).GetLastDenom(), edTotal);
  EXPECT_EQ(year.GetField(ecInsurance).GetDenom(), edPerHa);
  EXPECT_FLOAT_EQ(year.GetField(ecInsurance).GetValue(), 18.9f);
  EXPECT_EQ(year.GetField(ecFreight).GetDenom(), edPerSU);
  EXPECT_FLOAT_EQ(year.GetField(ecFreight).GetValue(), 1.31f);
  EXPECT_EQ(year.GetName(), "UK Expenses 2016");
}

TEST_F(ExpensePlanTest, DeletingAndUse) {
  FList.AddDefaultPlans();
  TExpensePlan& expenses = *FList.GetPlan(0);
  EXPECT_TRUE(expenses.GetCanDelete());
  EXPECT_FALSE(FList.GetPlan(1)->GetCanDelete());
  FUse.InUse.insert(&expenses);
  EXPECT_TRUE(expenses.GetIsInUse());
  EXPECT_FALSE(expenses.GetCanDelete());
  // Emptied first so that the System flag is the one reason left for refusing deletion.
  FUse.InUse.clear();
  expenses.SetSystem(true);
  EXPECT_FALSE(expenses.GetCanDelete());
  TExpensePlan& blank = *FList.AddBlankPlan();
  EXPECT_EQ(blank.GetName(), "Expenses");
  EXPECT_EQ(blank.GetYears().GetCount(), 1);
  EXPECT_EQ(blank.GetCode(), '%');
}

TEST_F(ExpensePlanTest, ChangesInsideAPlanInUseTouchTheFinancialResults) {
  TExpensePlan& plan = *FList.AddBlankPlan();
  TExpenseYear& year = *plan.GetYears().GetYear(0);
  // Adding the plan may itself touch the results, so counting starts from zero after the set-up.
  FFarm.TouchFinancialCount = 0;
  year.GetField(ecFuel).SetTotal(10);
  year.GetModel().SetRegrass(1);
  EXPECT_EQ(FFarm.TouchFinancialCount, 0);
  FUse.InUse.insert(&plan);
  // A different amount from the 10 above, so that it is a real change. From here each setter call
  // adds exactly one touch, whether it changes a field, the year number or a cost inside the
  // model.
  year.GetField(ecFuel).SetTotal(20);
  EXPECT_EQ(FFarm.TouchFinancialCount, 1);
  year.SetYear(1999);
  EXPECT_EQ(FFarm.TouchFinancialCount, 2);
  year.GetModel().GetHealth().SetByIndex(3, 9);
  EXPECT_EQ(FFarm.TouchFinancialCount, 3);
}

TEST_F(ExpensePlanTest, UpdateModelPricesTakesTheLocalPricesForUserPlans) {
  FList.AddDefaultPlans();
  TLocalPrices prices(&FFarm);
  prices.SetAnHealth(4, 9.5f);
  // Hogget lands in slot 1 and adult in slot 2 of the model's three age slots, which the checks
  // below read back by index.
  prices.GetShearCostNotUsed().SetHogget(4.25f);
  prices.GetCrutchCostNotUsed().SetAdult(1.75f);
  prices.SetVelvetCostNotUsed(20);
  prices.SetNPriceNotUsed(1.5f);
  prices.SetRegrassCostNotUsed(450);
  prices.SetInterestRateNotUsed(7);
  // Gives the two years of plan 0 different starting prices, so finding 20 in both shows that each
  // year is overwritten.
  FList.GetPlan(0)->GetYears().GetYear(0)->GetModel().SetVelvet(1);
  TExpensePlan& system = *FList.AddBlankPlan();
  // Carries System but not SystemBL, so it shows that this flag too keeps a plan out of the
  // update; its nitrogen stays at the default 2.14.
  system.SetSystem(true);
  FList.UpdateModelPrices(prices);
  for (int y = 0; y < 2; ++y) {
    const TExpenseModel& model = FList.GetPlan(0)->GetYears().GetYear(y)->GetModel();
    EXPECT_FLOAT_EQ(model.GetHealth().GetByIndex(4), 9.5f);
    EXPECT_FLOAT_EQ(model.GetShear().GetByIndex(1), 4.25f);
    EXPECT_FLOAT_EQ(model.GetCrutch().GetByIndex(2), 1.75f);
    EXPECT_FLOAT_EQ(model.GetVelvet(), 20);
    EXPECT_FLOAT_EQ(model.GetNitrogen(), 1.5f);
    EXPECT_FLOAT_EQ(model.GetRegrass(), 450);
    EXPECT_FLOAT_EQ(model.GetInterestRate(), 7);
  }
  EXPECT_FLOAT_EQ(FList.GetPlan(1)->GetYears().GetYear(0)->GetModel().GetNitrogen(), 2.14f);
  EXPECT_FLOAT_EQ(system.GetYears().GetYear(0)->GetModel().GetNitrogen(), 2.14f);
}

TEST(ExpensePlanRegionTest, RefreshFromAPriceFarm) {
  TFakeClock clock(45000.5);
  TRegionFarm source(1);
  TExpensePlan& hill = *static_cast<TExpensePlan*>(source.Plans.AddItem());
  hill.SetName("NI Hill Country");
  hill.SetSystemBL(true);
  // Fuel is the year less 2000, so a value tells which year it came from: 19 belongs to 2019.
  for (int y = 2012; y <= 2020; ++y) hill.GetYears().FindOrCreateByYear(y)->GetField(ecFuel).SetPerHa(y - 2000.0f);
  // No default plan has this name, so the update appends it, at index 9 after the nine defaults.
  TExpensePlan& newer = *static_cast<TExpensePlan*>(source.Plans.AddItem());
  newer.SetName("SI New Class");
  newer.SetSystemBL(true);
  newer.GetYears().FindOrCreateByYear(2020);
  // Without SystemBL this plan is not taken over: its name is missing from the expected list.
  TExpensePlan& user = *static_cast<TExpensePlan*>(source.Plans.AddItem());
  user.SetName("Someone's");

  TRegionFarm farm(1);
  // The run goes from July 2019 for 24 months, so to June 2021. Of the source's years 2012 to
  // 2020, the refreshed plan ends up with 2019 and 2020, and its old years 2012 and 2013 are gone.
  farm.Farm.GetCalendar().GetRun().SetStart1Code(201907);
  farm.Farm.GetCalendar().GetRun().SetCount(24);
  farm.Plans.AddDefaultPlans();
  // Shares a benchmark's name but not its flag. After the update one plan of that name is left, at
  // index 3, so this reference is not used past UpdateFrom.
  TExpensePlan& userHill = *static_cast<TExpensePlan*>(farm.Plans.AddItem());
  userHill.SetName("NI Hill Country");
  farm.Plans.UpdateFrom(source.Plans);

  std::vector<std::string> want = {"Expenses"};
  want.insert(want.end(), kBenchmarkNames.begin(), kBenchmarkNames.end());
  want.push_back("SI New Class");
  EXPECT_EQ(Names(farm.Plans), want);
  const TExpensePlan& refreshed = *farm.Plans.GetPlan(3);
  EXPECT_EQ(Years(refreshed), (std::vector<int>{2019, 2020}));
  EXPECT_FLOAT_EQ(refreshed.GetYears().GetYear(0)->GetField(ecFuel).GetValue(), 19);
  EXPECT_FLOAT_EQ(refreshed.GetYears().GetYear(1)->GetField(ecFuel).GetValue(), 20);
  EXPECT_TRUE(farm.Plans.GetPlan(9)->GetSystemBL());
  EXPECT_EQ(Years(*farm.Plans.GetPlan(1)), (std::vector<int>{2012, 2013}));

  // Nothing changes on a reference farm.
  TRegionFarm reference(1);
  reference.Farm.SetReference(true);
  reference.Plans.AddDefaultPlans();
  reference.Plans.UpdateFrom(source.Plans);
  EXPECT_EQ(reference.Plans.GetCount(), 9);
  EXPECT_EQ(Years(*reference.Plans.GetPlan(3)), (std::vector<int>{2012, 2013}));
}

TEST_F(ExpensePlanTest, ListStreamsRoundTrip) {
  // These two calls fill the list with plan 0 and the benchmarks. The loop then keeps three plans,
  // enough to cover a user plan and two benchmarks.
  FList.AddDefaultPlan();
  FList.AddBLNZPlans();
  while (FList.GetCount() > 3) FList.DeleteItem(FList.GetCount() - 1);
  // Two edits that no default plan has, so a copy that merely refilled itself with defaults would
  // fail the comparisons.
  FList.GetPlan(0)->GetYears().GetYear(1)->GetField(ecLime).SetPerHa(77);
  FList.GetPlan(2)->GetYears().GetYear(0)->GetModel().SetNitrogen(3);
  for (int form = 0; form < 3; ++form) {
    SCOPED_TRACE(form);
    TMemoryStream stream;
    if (form == 0)
      FList.WriteStream(stream);
    else if (form == 1)
      FList.WriteStream2(stream);
    else
      FList.WriteJSON(stream, "", "", "", "");
    stream.SetPosition(0);
    TExpensePlanList copy(&FFarm);
    if (form == 0)
      copy.ReadStream(stream);
    else if (form == 1)
      copy.ReadStream2(stream);
    else
      copy.ReadJSON(stream);
    ASSERT_EQ(Names(copy), Names(FList));
    for (int p = 0; p < 3; ++p) {
      EXPECT_EQ(copy.GetPlan(p)->GetSystemBL(), FList.GetPlan(p)->GetSystemBL());
      EXPECT_EQ(Years(*copy.GetPlan(p)), Years(*FList.GetPlan(p)));
      for (int y = 0; y < 2; ++y)
        for (int i = 0; i < TExpenseYear::kInternalCount; ++i) {
          const TExpenseField& a = *copy.GetPlan(p)->GetYears().GetYear(y)->GetInternalField(i);
          const TExpenseField& b = *FList.GetPlan(p)->GetYears().GetYear(y)->GetInternalField(i);
          EXPECT_EQ(a.GetDenom(), b.GetDenom());
          EXPECT_EQ(a.GetLastDenom(), b.GetLastDenom());
          EXPECT_EQ(a.GetValue(), b.GetValue());
        }
    }
    EXPECT_FLOAT_EQ(copy.GetPlan(2)->GetYears().GetYear(0)->GetModel().GetNitrogen(), 3);
    // Lifetime IDs are compared for the tagged and JSON forms alone; SystemBLIsReadAbove6410 shows
    // legacy records that leave the ID unassigned.
    if (form > 0) {
      EXPECT_EQ(copy.GetPlan(1)->GetLifetimeID().GetGUID()->GetAsString(),
                FList.GetPlan(1)->GetLifetimeID().GetGUID()->GetAsString());
    }
  }
}

TEST_F(ExpensePlanTest, Layout6371HoldsTheFirstPlansYears) {
  TExpensePlan& first = *FList.AddBlankPlan();
  first.GetYears().GetYear(0)->GetField(ecFuel).SetPerHa(12);
  first.GetYears().FindOrCreateByYear(2030);
  FList.AddBLNZPlans();
  TMemoryStream stream;
  {
    // Confined to this block so that the old layout applies to the write and is dropped before the
    // version guard for reading is set.
    TLegacyLayoutGuard layout(true, true, true);
    FList.WriteStream(stream);
  }
  stream.SetPosition(0);
  TStreamVersionGuard version(6371);
  TExpensePlanList copy(&FFarm);
  copy.ReadStream(stream);
  EXPECT_EQ(stream.Remaining(), 0U);
  // The plan rebuilt from the stored years stands after the eight benchmarks, although it was
  // first in the source list; hence index 8 below.
  std::vector<std::string> want = kBenchmarkNames;
  want.push_back("Expenses");
  EXPECT_EQ(Names(copy), want);
  const TExpensePlan& converted = *copy.GetPlan(8);
  ASSERT_EQ(converted.GetYears().GetCount(), 2);
  const TExpenseYear& year = *converted.GetYears().GetYear(0);
  EXPECT_EQ(year.GetField(ecFuel).GetDenom(), edPerHa);
  EXPECT_FLOAT_EQ(year.GetField(ecFuel).GetValue(), 12);
  EXPECT_EQ(year.GetField(ecHealth).GetDenom(), edModel);
  EXPECT_EQ(year.GetYear(), 2022);  // from today
}

TEST_F(ExpensePlanTest, SystemBLIsReadAbove6410) {
  const struct {
    int version;
    bool stored, systemBL;
  } kCases[] = {{6411, true, true}, {6410, false, false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.version);
    TLegacyBytes bytes;
    // Field order is name, System flag, SystemBL where the version has it, then the year count.
    bytes.Text("Hill").Bool(true);
    // Version 6410 has no such byte. Reading one there would take a byte of the year count and
    // leave the stream out of step, which the Remaining check would reveal.
    if (c.stored) bytes.Bool(true);
    bytes.Int(0);  // no years
    TMemoryStream stream = bytes.Stream();
    TStreamVersionGuard version(static_cast<uint16_t>(c.version));
    TExpensePlan& read = *static_cast<TExpensePlan*>(FList.AddItem());
    read.ReadStream(stream);
    EXPECT_EQ(stream.Remaining(), 0U);
    EXPECT_EQ(read.GetName(), "Hill");
    EXPECT_TRUE(read.GetSystem());
    EXPECT_EQ(read.GetSystemBL(), c.systemBL);
    EXPECT_EQ(read.GetLifetimeID().GetStatus(), idsUnassigned);
  }
  // The current layout holds it.
  TExpensePlan& plan = *static_cast<TExpensePlan*>(FList.AddItem());
  plan.SetSystemBL(true);
  TMemoryStream stream;
  plan.WriteStream(stream);
  stream.SetPosition(0);
  TExpensePlan& copy = *static_cast<TExpensePlan*>(FList.AddItem());
  copy.ReadStream(stream);
  EXPECT_TRUE(copy.GetSystemBL());
}

TEST_F(ExpensePlanTest, OlderFilesGainOnlyTheDefaultPlansTheyLack) {
  FList.AddDefaultPlans();
  TMemoryStream stream;
  FList.WriteStream(stream);
  stream.SetPosition(0);
  // Set after the write, so a complete current list is read as if it came from version 6412. Were
  // the defaults added without looking for those already present, their names would appear twice.
  TStreamVersionGuard version(6412);
  TExpensePlanList copy(&FFarm);
  copy.ReadStream(stream);
  EXPECT_EQ(Names(copy), Names(FList));
}
