/*
 * Builds, looks up, reprices, refreshes and stores the expense plans of a farm. The default plans
 * come from constant tables: a plan is appended, gets a blank year per table, has the values
 * stored in it, and each year is then put on the model. A name together with the SystemBL flag
 * identifies a plan when missing defaults are looked for, so a renamed default counts as missing.
 * Local prices reach just the plans with neither system flag, while benchmark plans take their
 * years from another farm's list. Reading converts older data first and fills in missing defaults
 * afterwards.
 */
#include "model/finance/expense_plan_list.h"

#include <stdexcept>
#include <string>

#include "common/persist/memory_stream.h"
#include "common/persist/stream_version.h"
#include "model/core/farm.h"
#include "model/core/farm_context.h"
#include "model/finance/expense_field.h"
#include "model/finance/expense_health.h"
#include "model/finance/expense_model.h"
#include "model/finance/expense_plan.h"
#include "model/finance/expense_plan_query.h"
#include "model/finance/expense_shear.h"
#include "model/finance/expense_year.h"
#include "model/finance/expense_year_list.h"
#include "model/finance/local_prices.h"
#include "model/finance/price_by_age.h"

namespace {

// Files from this version on hold the plan list; older ones one expense-year list.
constexpr int kFirstPlanListVersion = 6409;
// Files before this version gain the default plans they lack.
constexpr int kFirstCompletePlansVersion = 6413;

// Sizes the value columns and the name array and bounds the loop that adds the plans. When it
// grows, each row needs a further value: C++ fills a short initialiser with 0, not with kUnset,
// and 0 would be stored as a real cost.
constexpr int kBenchmarks = 8;
constexpr float kUnset = -1;  // a category the benchmark does not set

// One category across all benchmarks. Values is indexed in step with kBenchmarkNames, so
// reordering either one alone would give plans the costs of another farm class.
struct TBenchmarkRow {
  TExpenseCategory Category;
  bool PerSU;  // else per ha
  float Values[kBenchmarks];
};

constexpr const char* kBenchmarkNames[kBenchmarks] = {
    "NI Intensive Finishing", "NI Hard Hill Country",   "NI Hill Country", "SI Finishing Breeding",
    "SI Intensive Finishing", "SI High Country",        "SI Hill Country", "SI Mixed Finishing"};
// "NI Hill Country", whose values the plan "Expenses" takes.
constexpr int kDefaultBenchmark = 2;

// Beef + Lamb NZ benchmark expenses (currency per year, per SU or per ha) of the eight farm classes.
constexpr TBenchmarkRow kBenchmark2012[] = {
    {ecWages, true, {6.17f, 5.17f, 4.82f, 5.59f, 4.33f, 6.5f, 5.2f, 24.16f}},
    {ecMgtWage, true, {0.53f, 1.99f, 0.71f, 0.42f, 0, 0.38f, 0.6f, 0}},
    {ecHealth, true, {4, 3.7f, 4.21f, 4.64f, 5.48f, 3.45f, 4.76f, 3.25f}},
    {ecShearing, true, {3.62f, 4.65f, 4.41f, 4.47f, 6.01f, 6.69f, 4.4f, 3.62f}},
    {ecConservation, false, {2.47f, 5.67f, 4, 24, 19.86f, 2.58f, 3.2f, 52.24f}},
    {ecForageCrop, false, {2.31f, 6.88f, 5, 2.5f, 0, 0.86f, 1, 0}},
    {ecBoughtFeed, false, {0.77f, 1.2f, 0.86f, 8.73f, 15.28f, 0.86f, 1, 40.2f}},
    {ecRegrassing, false, {2.79f, 3.44f, 5, 23, 17.57f, 1.72f, 2, 46.22f}},
    {ecGrazing, false, {kUnset, kUnset, 2, 4.37f, 3.1f, kUnset, kUnset, 8.1f}},
    {ecFertExclN, false, {93.79f, 56.47f, 82.13f, 82.9f, 130.2f, 9.26f, 25.6f, 176.28f}},
    {ecNitrogen, false, {19.21f, 4.25f, 10.15f, 22.1f, 24.8f, 0.95f, 4.52f, 162.72f}},
    {ecLime, false, {7.91f, 2.52f, 4.25f, 11.37f, 14.64f, 1.3f, 3.22f, 15.83f}},
    {ecIrrigation, false, {0, 0, 0, 8.92f, 0, 0.64f, 1.08f, 126.43f}},
    {ecWeedPest, false, {17.53f, 9.44f, 13.06f, 21.95f, 18.05f, 3.38f, 13.04f, 219.99f}},
    {ecVehicles, false, {33.95f, 14.65f, 22.08f, 28.52f, 47.1f, 2.67f, 9.52f, 86.86f}},
    {ecFuel, false, {29.58f, 11.77f, 20.88f, 32.81f, 51.71f, 2.79f, 11.25f, 126.43f}},
    {ecRM, true, {6.81f, 4.64f, 5.02f, 5.21f, 6.39f, 3.76f, 5.89f, 18.1f}},
    {ecFreight, true, {2.34f, 0.99f, 1.25f, 1.35f, 1.24f, 0.96f, 1.01f, 11.3f}},
    {ecElectricity, true, {1.22f, 0.63f, 0.7f, 0.73f, 0.98f, 0.69f, 0.79f, 1.59f}},
    {ecAdmin, false, {36.58f, 20.77f, 23.46f, 23.53f, 44.51f, 2.74f, 10.97f, 56.52f}},
    {ecInsurance, false, {16.03f, 7.76f, 12.12f, 15.43f, 22.37f, 1.51f, 5.63f, 43.42f}},
    {ecACC, false, {10.68f, 5.67f, 8.36f, 9.61f, 13.58f, 0.68f, 3.25f, 14.07f}},
    {ecRates, false, {38.73f, 15.79f, 22.81f, 20.85f, 32.05f, 2.12f, 7.42f, 38.81f}},
    {ecDepreciation, false, {48.77f, 22.12f, 35.36f, 60.85f, 91.56f, 7.73f, 22.63f, 276.39f}},
    {ecLease, false, {36.09f, 14.36f, 22.86f, 17.69f, 19.97f, 2.35f, 4.99f, 54.96f}},
    {ecInterest, false, {113.1f, 56.39f, 94.22f, 71.18f, 150.28f, 9.29f, 30.31f, 436.61f}},
};

// Has the same categories on the same bases as the 2012 table, so the two years of a plan differ
// in their values alone.
constexpr TBenchmarkRow kBenchmark2013[] = {
    {ecWages, true, {6.44f, 5.54f, 4.95f, 5.59f, 4.3f, 6.47f, 5.15f, 23.4f}},
    {ecMgtWage, true, {0.55f, 2.07f, 0.73f, 0.42f, 0, 0.37f, 0.6f, 0}},
    {ecHealth, true, {4.19f, 4.03f, 4.41f, 4.64f, 5.58f, 3.53f, 4.86f, 3.35f}},
    {ecShearing, true, {3.44f, 4.8f, 4.21f, 4.55f, 6.11f, 6.8f, 4.4f, 3.22f}},
    {ecConservation, false, {2.24f, 4.7f, 4, 22.16f, 20.8f, 3.2f, 3.2f, 53}},
    {ecForageCrop, false, {2.24f, 6.3f, 5, 2.68f, 0, 1, 1, 0}},
    {ecBoughtFeed, false, {0.87f, 1.57f, 1, 9.41f, 16, 1, 1, 40.75f}},
    {ecRegrassing, false, {3.11f, 3.13f, 5, 23.5f, 18.4f, 2.01f, 2, 46.85f}},
    {ecGrazing, false, {kUnset, kUnset, 2, 5.37f, 3.21f, kUnset, kUnset, 8.18f}},
    {ecFertExclN, false, {93.79f, 56.47f, 87.49f, 82.9f, 130.2f, 9.26f, 30.24f, 176.28f}},
    {ecNitrogen, false, {19.21f, 4.25f, 10.87f, 22.1f, 24.8f, 0.95f, 5.76f, 162.72f}},
    {ecLime, false, {10.8f, 3.12f, 5.7f, 14.06f, 22.32f, 1.38f, 4.08f, 16.18f}},
    {ecIrrigation, false, {0, 0, 0, 9.06f, 0, 0.67f, 1.18f, 133.17f}},
    {ecWeedPest, false, {17.66f, 9.98f, 13.55f, 22.72f, 20.4f, 3.49f, 16.63f, 223}},
    {ecVehicles, false, {34.47f, 15.06f, 22.93f, 28.91f, 48.4f, 2.76f, 10.1f, 90.46f}},
    {ecFuel, false, {30.56f, 12.24f, 21.7f, 34.21f, 53.2f, 2.94f, 11.85f, 131.92f}},
    {ecRM, true, {7.88f, 5, 5.53f, 6.08f, 8.11f, 3.96f, 5.89f, 17.66f}},
    {ecFreight, true, {2.48f, 0.99f, 1.31f, 1.39f, 1.25f, 0.98f, 1.01f, 11.24f}},
    {ecElectricity, true, {1.29f, 0.67f, 0.71f, 0.75f, 0.98f, 0.7f, 0.79f, 1.55f}},
    {ecAdmin, false, {37.91f, 21.68f, 23.82f, 23.77f, 45.21f, 2.8f, 11.25f, 57.29f}},
    {ecInsurance, false, {16.74f, 8.1f, 12.6f, 16.65f, 23.6f, 1.59f, 6.13f, 46.48f}},
    {ecACC, false, {8.17f, 4.76f, 6.25f, 9.14f, 12, 0.63f, 3.12f, 14.45f}},
    {ecRates, false, {39.27f, 16.01f, 23.28f, 21.36f, 34, 2.18f, 7.9f, 40.36f}},
    {ecDepreciation, false, {50.86f, 23.61f, 37.44f, 59.57f, 84, 7.68f, 20.95f, 276.39f}},
    {ecLease, false, {36.21f, 13.79f, 23.63f, 17.8f, 20.4f, 2.35f, 5.35f, 55.91f}},
    {ecInterest, false, {108.77f, 53.94f, 90.62f, 67.2f, 146.86f, 9.35f, 28.76f, 439.99f}},
};

struct TUKValue {
  TExpenseCategory Category;
  bool PerSU;
  float Value;
};

// Has no rows for health, shearing, conservation, forage crop, bought feed, regrassing, grazing or
// nitrogen; the loop over this table stores nothing for them. The zeros for irrigation and ACC are
// stored as costs of 0.
constexpr TUKValue kUKYear2016[] = {
    {ecWages, true, 4.95f},      {ecMgtWage, true, 0.73f},     {ecRM, true, 5.53f},
    {ecFreight, true, 1.31f},    {ecElectricity, true, 0.71f}, {ecFertExclN, false, 60.76f},
    {ecLime, false, 5.7f},       {ecIrrigation, false, 0},     {ecWeedPest, false, 13.55f},
    {ecVehicles, false, 22.93f}, {ecFuel, false, 21.7f},       {ecAdmin, false, 23.82f},
    {ecInsurance, false, 18.9f}, {ecACC, false, 0},            {ecRates, false, 23.28f},
    {ecDepreciation, false, 37.44f}, {ecLease, false, 23.63f}, {ecInterest, false, 90.62f},
};

void Store(TExpenseYear& AYear, TExpenseCategory ACategory, bool APerSU, float AValue) {
  // The exact float comparison works because -1 is copied unchanged from the constant. A 0 passes
  // and is stored, whereas kUnset leaves the category as the blank year had it: grazing of "NI
  // Hard Hill Country" is skipped, its irrigation becomes 0.
  if (AValue == kUnset) return;
  if (APerSU)
    AYear.GetField(ACategory).SetPerSU(AValue);
  else
    AYear.GetField(ACategory).SetPerHa(AValue);
}

// A default year: a blank year numbered AYear, the values stored on their bases, the model categories back on the
// model (their values and bases kept for leaving it).
TExpenseYear& AddDefaultYear(TExpensePlan& APlan, int AYear) {
  // Only creates and numbers the year. The callers store the values and set the model flags
  // themselves.
  TExpenseYear& year = *APlan.GetYears().AddBlankYear();
  year.SetYear(AYear);
  return year;
}

void AddBenchmarkYears(TExpensePlan& APlan, int ABenchmark) {
  // Generic so that each table arrives as an array of its own length, which the range loop needs.
  // With ABenchmark 2 the 2012 table gives wages of 4.82 per SU and conservation of 4 per ha.
  const auto add = [&](int AYear, const auto& ARows) {
    TExpenseYear& year = AddDefaultYear(APlan, AYear);
    for (const TBenchmarkRow& row : ARows) Store(year, row.Category, row.PerSU, row.Values[ABenchmark]);
    // Comes after all values are stored, so the year ends with its flags on whatever the setters
    // did to them.
    year.SetModelFlags(true);
  };
  add(2012, kBenchmark2012);
  add(2013, kBenchmark2013);
}

}  // namespace

TExpensePlanList::TExpensePlanList(TUndoObject* AParent) : TFarmList(AParent, &TExpensePlan::ClassInfo()) {}

// A farm without a context counts as not UK and so gets the benchmark plans.
bool TExpensePlanList::GetUK() const {
  const TFarmContext* context = FindFarmContext(GetFarm());
  return context && context->GetUK();
}

TExpensePlan* TExpensePlanList::GetPlan(int AIndex) const {
  if (AIndex < 0 || AIndex >= GetCount()) throw std::out_of_range("expense plan index");
  // The cast relies on the list holding the class whose info the constructor hands to TFarmList.
  return static_cast<TExpensePlan*>(GetItem(AIndex));
}

// Both flags can give true on a mixed list, and neither does on an empty one, so a false for one
// flag says nothing about the other.
bool TExpensePlanList::GetAnyBLNZ(bool AFlag) const {
  for (int i = 0; i < GetCount(); ++i)
    if (GetPlan(i)->GetSystemBL() == AFlag) return true;
  return false;
}

float TExpensePlanList::GetArea(TExpensePlanQuery* APlan) { return TExpenseYearList::GetArea(APlan); }

float TExpensePlanList::GetSU(int AMonthCode, TExpensePlanQuery* APlan) {
  return TExpenseYearList::GetSU(AMonthCode, APlan);
}

// Appends without looking for a plan of the same name; callers that must avoid duplicates ask
// HasPlan first. System is not set here, so benchmark plans are marked by SystemBL alone.
TExpensePlan* TExpensePlanList::AddPlan(const char* AName, bool ASystemBL) {
  auto* plan = static_cast<TExpensePlan*>(AddItem());
  plan->SetName(AName);
  plan->SetSystemBL(ASystemBL);
  return plan;
}

bool TExpensePlanList::HasPlan(const char* AName, bool ASystemBL) const {
  for (int i = 0; i < GetCount(); ++i)
    if (GetPlan(i)->GetName() == AName && GetPlan(i)->GetSystemBL() == ASystemBL) return true;
  return false;
}

TExpensePlan* TExpensePlanList::AddBlankPlan() {
  TExpensePlan* plan = AddPlan("Expenses", false);
  plan->GetYears().AddBlankYear();
  return plan;
}

void TExpensePlanList::AddDefaultPlans(bool AOnlyMissing) {
  if (GetUK()) {
    // With AOnlyMissing off the plan is added even if one of that name exists, so a second full
    // call would double the defaults.
    if (!AOnlyMissing || !HasPlan("UK Expenses", false)) AddDefaultUKPlan();
    return;
  }
  if (!AOnlyMissing || !HasPlan("Expenses", false)) AddDefaultPlan();
  AddBLNZPlans(AOnlyMissing);
}

TExpensePlan* TExpensePlanList::AddDefaultPlan() {
  TExpensePlan* plan = AddPlan("Expenses", false);
  AddBenchmarkYears(*plan, kDefaultBenchmark);
  return plan;
}

TExpensePlan* TExpensePlanList::AddDefaultUKPlan() {
  TExpensePlan* plan = AddPlan("UK Expenses", false);
  TExpenseYear& year = AddDefaultYear(*plan, 2016);
  for (const TUKValue& value : kUKYear2016) Store(year, value.Category, value.PerSU, value.Value);
  year.SetModelFlags(true);
  return plan;
}

void TExpensePlanList::AddBLNZPlans() { AddBLNZPlans(false); }

void TExpensePlanList::AddBLNZPlans(bool AOnlyMissing) {
  for (int i = 0; i < kBenchmarks; ++i) {
    // Asks for SystemBL on, so a user's own plan that happens to bear a benchmark name doesn't
    // stop the benchmark plan from being added.
    if (AOnlyMissing && HasPlan(kBenchmarkNames[i], true)) continue;
    AddBenchmarkYears(*AddPlan(kBenchmarkNames[i], true), i);
  }
}

void TExpensePlanList::UpdateModelPrices(const TLocalPrices& APrices) {
  for (int i = 0; i < GetCount(); ++i) {
    const TExpensePlan& plan = *GetPlan(i);
    // Either flag is enough to keep a plan's costs out of reach of the local prices.
    if (plan.GetSystem() || plan.GetSystemBL()) continue;
    for (int y = 0; y < plan.GetYears().GetCount(); ++y) {
      // The plan reference is const, but GetYears hands out a modifiable list, so the models can
      // be changed through it.
      TExpenseModel& model = plan.GetYears().GetYear(y)->GetModel();
      for (int code = 0; code < TExpenseHealth::kCount; ++code)
        model.GetHealth().SetByIndex(code, APrices.GetAnHealth(code));
      for (int age = 0; age < TExpenseShear::kCount; ++age) {
        model.GetShear().SetByIndex(age, APrices.GetShearCostNotUsed().GetByIndex(age));
        model.GetCrutch().SetByIndex(age, APrices.GetCrutchCostNotUsed().GetByIndex(age));
      }
      model.SetVelvet(APrices.GetVelvetCostNotUsed());
      model.SetNitrogen(APrices.GetNPriceNotUsed());
      model.SetRegrass(APrices.GetRegrassCostNotUsed());
      model.SetInterestRate(APrices.GetInterestRateNotUsed());
    }
  }
}

// For each benchmark plan of the source, in order: the first benchmark plan here of exactly its name (added when
// there is none) takes its years for the farm's run range, and every other plan here of that name is deleted.
void TExpensePlanList::UpdateFrom(const TExpensePlanList& ASource) {
  const auto* farm = dynamic_cast<const TFarm*>(GetFarm());
  // A farm that is null or of another class passes this test and is refreshed; only a TFarm marked
  // as reference is left alone.
  if (farm && farm->GetReference()) return;
  for (int s = 0; s < ASource.GetCount(); ++s) {
    const TExpensePlan& source = *ASource.GetPlan(s);
    if (!source.GetSystemBL()) continue;
    const std::string name = source.GetName();
    TExpensePlan* target = nullptr;
    // Stops at the first match, so when a name occurs twice the plan earlier in the list survives.
    for (int i = 0; i < GetCount() && !target; ++i)
      if (GetPlan(i)->GetName() == name && GetPlan(i)->GetSystemBL()) target = GetPlan(i);
    if (!target) target = AddPlan(name.c_str(), true);
    target->GetYears().UpdateFrom(source.GetYears());
    // Runs from the end so that a deletion doesn't shift the plans still to be checked. SystemBL
    // isn't tested: with a benchmark "NI Hill Country" at 0 and an ordinary plan of that name at
    // 2, the latter is deleted.
    for (int i = GetCount() - 1; i >= 0; --i)
      if (GetPlan(i) != target && GetPlan(i)->GetName() == name) DeleteItem(i);
  }
}

void TExpensePlanList::ReadStream(TMemoryStream& AStream) {
  const int v = GetStreamVersion();
  if (v >= kFirstPlanListVersion) {
    TFarmList::ReadStream(AStream);
  } else {
    // The file's single year list becomes a plan "Expenses" after the benchmark plans, its years on the model.
    Clear();
    // Adds the benchmark plans on a UK farm too, as GetUK isn't asked on this path.
    AddBLNZPlans();
    TExpensePlan* plan = AddPlan("Expenses", false);
    plan->GetYears().ReadStream(AStream);
    for (int y = 0; y < plan->GetYears().GetCount(); ++y) plan->GetYears().GetYear(y)->SetModelFlags(true);
  }
  // Must follow the reading, since HasPlan looks at the plans just loaded. A version 6408 file
  // already has "Expenses" and the benchmarks by now, so it gains at most "UK Expenses"; a 6410
  // file gains whichever defaults its list lacks.
  if (v < kFirstCompletePlansVersion) AddDefaultPlans(true);
}

void TExpensePlanList::WriteStream(TMemoryStream& AStream) const {
  // Neither the plan's name nor its flags are written in this layout, just its years.
  if (GetLegacyLayout6371() && GetCount() > 0)
    GetPlan(0)->GetYears().WriteStream(AStream);
  else
    TFarmList::WriteStream(AStream);
}
