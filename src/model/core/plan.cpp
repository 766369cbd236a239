/*
 * Holds one plan of a farm: makes its children, answers questions about its stock, land and costs,
 * keeps its derived figures fresh and stores it in several forms. The stored children stand in one
 * table, kChildren, which serves the tagged and JSON forms, while the legacy stream keeps its own
 * order by hand in ReadStream and WriteStream. A change reaches Change, which marks the derived
 * lists stale, then the farm set's aggregate plan, and then passes the notice upward. Costs and
 * settings that belong to the farm are looked up at each call, with a neutral answer for a plan
 * outside a farm.
 */
#include "model/core/plan.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "common/month_code.h"
#include "model/links/import_flags.h"
#include "common/persist/memory_stream.h"
#include "common/persist/stream_version.h"
#include "common/persist/undo_boolean.h"
#include "common/persist/undo_byte.h"
#include "common/persist/undo_integer.h"
#include "common/persist/undo_object_pointer.h"
#include "common/series/monthly_boolean.h"
#include "common/series/monthly_single.h"
#include "model/core/aggregate_plan.h"
#include "model/calendar/calendar.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/finance/account_list.h"
#include "model/finance/dairy_share.h"
#include "model/finance/dairy_share_list.h"
#include "model/finance/expense_health.h"
#include "model/finance/expense_model.h"
#include "model/finance/expense_plan.h"
#include "model/finance/expense_plan_list.h"
#include "model/finance/expense_shear.h"
#include "model/finance/expense_year.h"
#include "model/finance/expense_year_list.h"
#include "model/core/farm_context.h"
#include "model/core/farmlet.h"
#include "model/core/farmlet_data.h"
#include "model/core/general.h"
#include "model/calendar/month_range.h"
#include "model/core/qa_issue_list.h"
#include "model/core/livestock_group.h"
#include "model/core/tovrel_header.h"
#include "model/core/tree_view_util.h"
#include "model/events/mating_period_group.h"
#include "model/finance/plan_financial_period_list_set.h"
#include "model/periods/demand_period_list_set.h"
#include "model/periods/land_period_list_set.h"
#include "model/periods/model_period_list_set.h"
#include "model/stock/month_period_list.h"
#include "model/periods/stock_period_list_set.h"
#include "model/feed/feed_list.h"
#include "model/feed/supplement_list.h"
#include "model/feed/unit_intake.h"
#include "model/finance/dressing_out.h"
#include "model/land/block.h"
#include "model/stock/constraint_list.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob.h"
#include "model/stock/mob_list.h"
#include "model/stock/mob_period.h"
#include "model/stock/mob_period_list.h"
#include "model/stock/mob_period_list_set.h"
#include "model/core/allocation.h"
#include "model/core/allocation_cache.h"
#include "model/finance/price.h"
#include "model/finance/price_list.h"
#include "model/land/block_display_list.h"
#include "model/land/blocks.h"
#include "model/land/cover_event_list.h"
#include "model/land/block_cover_event_list.h"
#include "model/land/cover_log.h"
#include "model/land/cover_log_list.h"
#include "model/land/cover_point_p.h"
#include "model/land/decay_list.h"
#include "model/stock/mob_system_list.h"
#include "model/land/forestry_block_group.h"
#include "model/land/old_cover_data.h"
#include "model/land/overseer_plan_fields.h"
#include "model/land/paddock.h"
#include "model/land/paddock_list.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_group.h"
#include "model/land/pastoral_block_list.h"
#include "model/land/pasture_list.h"
#include "model/land/multi_block_pasture_model.h"
#include "model/land/pasture_model.h"
#include "model/periods/model_period.h"
#include "model/periods/model_period_list.h"
#include "model/periods/pasture_data.h"
#include "model/land/undeveloped_block_group.h"

namespace {

constexpr int kPlanSupps = 6122;  // from: the supplement list; before it the mobs' rations stand for it

// The month code of the run's month AIndex (0 the first), by month-code arithmetic alone: a range read from a damaged
// file may start at a code no date can have, and creating a plan under it must not fail.
int32_t RunMonthCode(const TMonthRange& ARun, int AIndex) {
  // A month code is the year times 100 plus the month. Start 202411 with index 3 becomes 2024 * 12
  // + 10 + 3 = 24301 months, which is 2025 with remainder 1, so the code is 202502. The sum is
  // made in 64 bits and clamped at the end, so that an extreme start code cannot overflow.
  const int64_t start = ARun.GetStart1Code();
  const int64_t months = start / 100 * 12 + start % 100 - 1 + AIndex;
  const int64_t code = months / 12 * 100 + months % 12 + 1;
  return static_cast<int32_t>(std::clamp<int64_t>(code, INT32_MIN, INT32_MAX));
}

// The aggregate plan sums the current plans of the open farms: a change of one of them makes its lists stale.
void TouchAggregateOf(const TPlan& APlan) {
  const TFarm* farm = APlan.GetOwnerFarm();
  // Only the plan the farm gives as its own goes further; a change in another plan of the farm
  // leaves the aggregate lists intact.
  if (!farm || farm->FindPlan() != &APlan) return;
  for (TUndoObject* o = farm->GetParent(); o; o = o->GetParent())
    if (const auto* set = dynamic_cast<const TFarmData*>(o)) {
      // The climb stops at the first farm set found, whether or not that set has an aggregate
      // plan.
      if (TAggregatePlan* combined = set->FindCombined()) combined->TouchAll();
      return;
    }
}

}  // namespace

// A number outside the known methods gives an empty caption and no error. The label callback set
// in the constructor passes the stored byte straight in, so a value from a file may be anything.
std::string CapValMethodCaption(int AMethod) {
  switch (AMethod) {
    case cmStoreFixed:
      return "Fixed Month Store Price";
    case cmTax:
      return "Tax Value";
    case cmStore:
      return "Store Price";
    case cmZero:
      return "Zero";
    case cmDefra:
      return "% of Market";
    default:
      return std::string();
  }
}

// The child table: index, tagged id, name, whether JSON carries it. The gaps in the ids are children of older
// versions.
const TPlan::TChildSlot TPlan::kChildren[kChildCount] = {
    {0, "Name", true, [](const TPlan& p) -> TUndoObject* { return p.GetNameLeaf(); }},
    {5, "Accounts", false, [](const TPlan& p) -> TUndoObject* { return p.FAccounts.get(); }},
    {6, "Unlocked", false, [](const TPlan& p) -> TUndoObject* { return p.FUnlocked.get(); }},
    {7, "OldBlocks", true, [](const TPlan& p) -> TUndoObject* { return &p.GetPastoralBlocks(); }},
    {8, "CapValMethod", true, [](const TPlan& p) -> TUndoObject* { return p.FCapValMethod.get(); }},
    {9, "CapValMonthCode", true, [](const TPlan& p) -> TUndoObject* { return p.FCapValMonthCode.get(); }},
    {10, "Cover", true, [](const TPlan& p) -> TUndoObject* { return p.FOldCovers.get(); }},
    {11, "Current", false, [](const TPlan& p) -> TUndoObject* { return p.FCurrent.get(); }},
    {12, "Enterprises", true, [](const TPlan& p) -> TUndoObject* { return p.FEnterprises.get(); }},
    {13, "ExpensePlan", true, [](const TPlan& p) -> TUndoObject* { return p.FExpensePlan.get(); }},
    {14, "IsActual", false, [](const TPlan& p) -> TUndoObject* { return p.FIsActual.get(); }},
    {15, "IsPlan", false, [](const TPlan& p) -> TUndoObject* { return p.FIsPlan.get(); }},
    {16, "Sharing", false, [](const TPlan& p) -> TUndoObject* { return p.FSharing.get(); }},
    {17, "Show", false, [](const TPlan& p) -> TUndoObject* { return p.FShow.get(); }},
    {18, "ScheduleIndex", true, [](const TPlan& p) -> TUndoObject* { return p.FScheduleIndex.get(); }},
    {19, "Supps", true, [](const TPlan& p) -> TUndoObject* { return p.FSupps.get(); }},
    {20, "QA", true, [](const TPlan& p) -> TUndoObject* { return p.FQA.get(); }},
    {21, "Overseer", true, [](const TPlan& p) -> TUndoObject* { return p.FOverseer.get(); }},
    {22, "FixSubstitution", true, [](const TPlan& p) -> TUndoObject* { return p.FFixSubstitution.get(); }},
    {23, "Farmlets", true, [](const TPlan& p) -> TUndoObject* { return p.FFarmlets.get(); }},
    {24, "MobSystems", true, [](const TPlan& p) -> TUndoObject* { return p.FMobSystems.get(); }},
    {25, "Paddocks2", true, [](const TPlan& p) -> TUndoObject* { return p.FPaddocks2.get(); }},
    {26, "Covers", true, [](const TPlan& p) -> TUndoObject* { return p.FCovers.get(); }},
    {27, "CoverEvents", true, [](const TPlan& p) -> TUndoObject* { return p.FCoverEvents.get(); }},
    {28, "Blocks", true, [](const TPlan& p) -> TUndoObject* { return p.FBlocks.get(); }},
    {29, "Decay", true, [](const TPlan& p) -> TUndoObject* { return p.FDecay.get(); }},
};

TPlan::TPlan(TUndoObject* AParent)
    : TFarmObject(AParent),
      FUnlocked(std::make_unique<TUndoBoolean>(this)),
      FCapValMethod(std::make_unique<TUndoByte>(this)),
      FCapValMonthCode(std::make_unique<TUndoInteger>(this)),
      FCurrent(std::make_unique<TUndoBoolean>(this)),
      FExpensePlan(std::make_unique<TUndoObjectPointer>(this)),
      FIsActual(std::make_unique<TUndoBoolean>(this)),
      FIsPlan(std::make_unique<TUndoBoolean>(this)),
      FScheduleIndex(std::make_unique<TUndoInteger>(this)),
      FSharing(std::make_unique<TUndoObjectPointer>(this)),
      FAccounts(std::make_unique<TAccountList>(this)),
      FShow(std::make_unique<TUndoBoolean>(this)),
      FFutureExpansion1(std::make_unique<TUndoInteger>(this)),
      FFutureExpansion2(std::make_unique<TUndoInteger>(this)),
      FFixSubstitution(std::make_unique<TUndoBoolean>(this)),
      FOverseer(std::make_unique<TOverseerPlanFields>(this)),
      FFarmlets(std::make_unique<TFarmletData>(this)),
      FPaddocks2(std::make_unique<TPaddockList>(this)),
      FOldCovers(std::make_unique<TOldCoverData>(this)),
      FCovers(std::make_unique<TCoverLog>(this, &TCoverPointP::ClassInfo())),
      FCoverEvents(std::make_unique<TCoverEventList>(this)),
      FBlocks(std::make_unique<TBlocks>(this)),
      FDecay(std::make_unique<TDecayList>(this)),
      FMobSystems(std::make_unique<TMobSystemList>(this)),
      FSupps(std::make_unique<TSupplementList>(this)),
      FQA(std::make_unique<TQAIssueList>(this)),
      FImportFlags(std::make_unique<TImportFlags>()),
      FEnterprises(std::make_unique<TEnterpriseList>(this)),
      FModel(std::make_unique<TPastureModel>(this)),
      FMultiBlockModel(std::make_unique<TMultiBlockPastureModel>(this)),
      FSpeciesGroups(std::make_unique<TSpeciesGroupList>(this)) {
  // The build callbacks hold a pointer to this plan, and the lists they are given to belong to it.
  // The lists call back when they need their contents, so nothing is built here.
  FDecay->SetIsPlan(true);
  FDecay->SetOnBuild([this](TDecayList& AList) { BuildPlanDecay(AList); });
  FCovers->PaddocksList().SetOnBuild([this](TCoverLogList& AList) { BuildPaddockCoverLogs(AList); });
  FCovers->BlocksList().SetOnBuild([this](TCoverLogList& AList) { BuildBlockCoverLogs(AList); });
  FOldCovers->SetBlockList(&GetPastoralBlocks());
  FSupps->SetMobs(FEnterprises.get());
  FCapValMethod->SetOnGetLabel(
      [](TUndoObject* ASender, std::string& ALabel) {
        ALabel = CapValMethodCaption(static_cast<TUndoByte*>(ASender)->GetValue());
      });
  SetName("Plan");
  FScheduleIndex->SetValue(0);
  FFixSubstitution->SetValue(true);
  FUnlocked->SetValue(true);
  const TFarmContext* context = GetContext();
  // A plan without a farm has no context, so it starts with the tax method like a farm outside the
  // UK.
  FCapValMethod->SetValue(context && context->GetUK() ? cmDefra : cmTax);
  FCapValMonthCode->SetValue(LastRunMonthCode());
  // The two references choose from lists the farm owns, so outside a farm they are given none.
  if (TFarm* farm = GetOwnerFarm()) {
    FSharing->SetDataList(&farm->GetDairyShares());
    FExpensePlan->SetDataList(&farm->GetExpensePlans());
  }
  CreateDerivedLists();
  // Until here Change has returned at once, so the setters above could raise notices before the
  // derived lists were made. From here on notices are acted on.
  FCreating = false;
}

// Notices of children freed with the plan find it half gone: they are ignored as during construction.
TPlan::~TPlan() { FCreating = true; }

TFarm* TPlan::GetOwnerFarm() const { return dynamic_cast<TFarm*>(GetFarm()); }

TDairyShare* TPlan::GetSharing() const { return dynamic_cast<TDairyShare*>(FSharing->GetObject()); }

// A different sharing moves only money, so the financial lists alone are touched here.
void TPlan::SetSharing(TDairyShare* AValue) {
  if (AValue == GetSharing()) return;
  FSharing->SetObject(AValue);
  TouchFinancial();
}

TExpensePlan* TPlan::GetExpensePlan() const {
  const TFarm* farm = GetOwnerFarm();
  if (!farm) return nullptr;
  const TExpensePlanList& plans = farm->GetExpensePlans();
  // A plan the list no longer shows (deleted, say by a refresh of the benchmark plans) is not used; its address is
  // only compared, never followed, until the list is known to show it.
  TUndoObject* named = FExpensePlan->GetObject();
  if (named && plans.IndexOf(named) >= 0) return static_cast<TExpensePlan*>(named);
  // The first plan stands in, but the stored reference is left as it is: should the list show the
  // named plan again, that one is used again.
  return plans.GetCount() > 0 ? plans.GetPlan(0) : nullptr;
}

void TPlan::SetExpensePlan(TExpensePlan* AValue) {
  // Compared with the stored reference and not with GetExpensePlan. Choosing the plan that so far
  // only stood in as the first of the list is therefore a change, and is stored.
  if (AValue == FExpensePlan->GetObject()) return;
  FExpensePlan->SetObject(AValue);
  TouchFinancial();
}

// The cost getters below all come through here. It takes the expense year nearest to the month, so
// a month outside the listed years still finds one; without an expense plan the result is null and
// the costs read as 0.
TExpenseYear* TPlan::GetExpenseYear(int AMonthCode) const {
  TExpensePlan* plan = GetExpensePlan();
  return plan ? plan->GetYears().GetNearestByCode(AMonthCode) : nullptr;
}

float TPlan::GetShearCostPerHead(int AStockClass, int AMonthCode, bool ACrutch) const {
  const TExpenseYear* year = GetExpenseYear(AMonthCode);
  if (!year) return 0;
  const TExpenseModel& model = year->GetModel();
  return (ACrutch ? model.GetCrutch() : model.GetShear()).GetByStockClass(AStockClass);
}

float TPlan::GetVelvetCostPerHead(int AMonthCode) const {
  const TExpenseYear* year = GetExpenseYear(AMonthCode);
  return year ? year->GetModel().GetVelvet() : 0.0f;
}

float TPlan::GetInterestRate(int AMonthCode) const {
  const TExpenseYear* year = GetExpenseYear(AMonthCode);
  return year ? year->GetModel().GetInterestRate() : 0.0f;
}

// Marks the year that the cost getters would read for this month. The user is accepted but not
// recorded, so the mark does not tell who set it.
void TPlan::UseExpenseYear(int AMonthCode, TUndoObject* /*AUser*/) {
  if (TExpenseYear* year = GetExpenseYear(AMonthCode)) year->SetInUse(true);
}

float TPlan::GetAnimalHealthCost(int AStockClass, int AMonthCode) const {
  const TExpenseYear* year = GetExpenseYear(AMonthCode);
  return year ? year->GetModel().GetHealth().GetByStockClass(AStockClass) : 0.0f;
}

float TPlan::GetNitrogenPrice(int AMonthCode) const {
  const TExpenseYear* year = GetExpenseYear(AMonthCode);
  return year ? year->GetModel().GetNitrogen() : 0.0f;
}

float TPlan::GetRegrassingCostHa(int AMonthCode) const {
  const TExpenseYear* year = GetExpenseYear(AMonthCode);
  return year ? year->GetModel().GetRegrass() : 0.0f;
}

TPlan* TPlan::GetOwnerPlan(const TUndoObject* AObject) {
  // By the class references: a failing dynamic_cast at every level of a deep tree costs far more.
  return AObject ? const_cast<TUndoObject*>(AObject)->GetAncestor<TPlan>() : nullptr;
}

int32_t TPlan::LastRunMonthCode() const {
  const TCalendar* cal = GetCal();
  // A damaged file may leave the run without months: then there is no last month either.
  return cal && cal->GetRun().GetCount() > 0 ? RunMonthCode(cal->GetRun(), cal->GetRun().GetCount() - 1) : 0;
}

// Two things lock a plan, its own flag and a read-only farm. SetLocked moves only the flag, so
// unlocking a plan in a read-only farm still leaves it locked.
bool TPlan::GetLocked() const {
  const TFarm* farm = GetOwnerFarm();
  return !FUnlocked->GetValue() || (farm && farm->GetReadOnly());
}

void TPlan::SetLocked(bool AValue) { FUnlocked->SetValue(!AValue); }

TUndoObject* TPlan::FindEnterpriseByName(std::string_view AName) const { return FEnterprises->FindByName(AName); }

void TPlan::ClearTempFlags() {
  for (int i = 0; i < FEnterprises->GetMobCount(); ++i) FEnterprises->GetMob(i)->SetTempBool(false);
}

// One list for each pastoral block, in block order. The pointers lead to the blocks' own lists and
// hold only as long as the blocks do.
std::vector<TConstraintList*> TPlan::GetConstraintLists() const {
  std::vector<TConstraintList*> result;
  const TPastoralBlockList& blocks = GetPastoralBlocks();
  for (int b = 0; b < blocks.GetCount(); ++b) result.push_back(&blocks.GetBlock(b)->GetConstraints());
  return result;
}

void TPlan::ForEachMobPeriod(int AUnit, const TPeriodVisitor& AVisit) {
  for (int i = 0; i < FEnterprises->GetMobCount(); ++i) {
    TMob* mob = FEnterprises->GetMob(i);
    // A unit below 0 asks for the figures over all units. A mob with no list for the unit asked
    // for is passed over.
    TMobPeriodList* list = AUnit < 0 ? mob->GetMobPeriods().GetAllUnits() : mob->GetMobPeriods().GetByUnit(AUnit);
    if (!list) continue;
    // Brings a stale list up to date before its periods are counted, since a run may change how
    // many there are.
    list->RunIfNeeded();
    for (int p = 0; p < list->Count(); ++p) {
      TMobPeriod& period = *list->GetPeriod(p);
      // The visitor gets the energy of the whole mob over the whole period: 60 a day per head for
      // 200 head over 30 days gives 360000. The product is made in double and narrowed to float
      // only at the end.
      AVisit(period.GetStartDateInt(), period.GetEndDateInt(),
             static_cast<float>(double{period.GetDailyMEPerHead(efTotal, ppMean, false)} * period.GetNumber() *
                                period.GetDays()));
    }
  }
}

void TPlan::TouchMobsOnUnit(int AUnit) {
  // Enterprise by enterprise, in the plan's mob order: the plan-wide mob index walks the enterprises at every step.
  for (int e = 0; e < FEnterprises->GetCount(); ++e) {
    const TMobList& mobs = FEnterprises->GetEnterprise(e)->GetMobs();
    for (int i = 0; i < mobs.GetCount(); ++i) {
      TMob* mob = mobs.GetMob(i);
      // Below 0 every mob is touched without its allocation being asked; otherwise only the mobs
      // allocated to the unit at some time.
      if (AUnit < 0 || mob->GetAllocation().GetAll().GetIncludes(AUnit)) mob->Touch();
    }
  }
}

bool TPlan::HoldsEnterprise(const TUndoObject* AEnterprise) const {
  return AEnterprise && FEnterprises->IndexOf(AEnterprise) >= 0;
}

// The reverse of FindMobPosition. A position outside the plan gives null, and that includes the
// pair of -1 which FindMobPosition leaves when it finds nothing.
TMob* TPlan::GetMobAt(int AEntIndex, int AMobIndex) const {
  if (AEntIndex < 0 || AEntIndex >= FEnterprises->GetCount()) return nullptr;
  const TMobList& mobs = FEnterprises->GetEnterprise(AEntIndex)->GetMobs();
  return AMobIndex >= 0 && AMobIndex < mobs.GetCount() ? mobs.GetMob(AMobIndex) : nullptr;
}

// Looks the mob up by its address, enterprise by enterprise. Both indexes are written on failure
// too, so a caller never goes on with the values it passed in.
bool TPlan::FindMobPosition(const TMob& AMob, int& AEntIndex, int& AMobIndex) const {
  for (int e = 0; e < FEnterprises->GetCount(); ++e) {
    const int m = FEnterprises->GetEnterprise(e)->GetMobs().IndexOf(&AMob);
    if (m >= 0) {
      AEntIndex = e;
      AMobIndex = m;
      return true;
    }
  }
  AEntIndex = AMobIndex = -1;
  return false;
}

// The names have to match exactly and the first match wins. The search starts at 0 and so leaves
// out the unit at index -1, which TouchForChange does visit; a result of -1 therefore means that
// nothing was found.
int TPlan::FindUnitByName(std::string_view AName) const {
  for (int i = 0; i < FFarmlets->Count(); ++i)
    if (FFarmlets->GetUnit(i)->GetName() == AName) return i;
  return -1;
}

// A plan outside a farm counts as active, while the display settings below read as off for it.
bool TPlan::GetActive() const {
  const TFarm* farm = GetOwnerFarm();
  return !farm || farm->GetActive();
}

TFarmContext* TPlan::GetContext() const {
  const TFarm* farm = GetOwnerFarm();
  return farm ? &farm->GetContext() : nullptr;
}

bool TPlan::GetShowFarmlets() const {
  const TFarm* farm = GetOwnerFarm();
  return farm && farm->GetShowFarmlets();
}

bool TPlan::GetShowSpecies() const {
  const TFarm* farm = GetOwnerFarm();
  return farm && farm->GetShowSpecies();
}

bool TPlan::GetShowBlockGroups() const {
  const TFarm* farm = GetOwnerFarm();
  return farm && farm->GetShowBlockGroups();
}

TCapValMethod TPlan::GetCapValMethod() const {
  const auto stored = static_cast<TCapValMethod>(FCapValMethod->GetValue());
  // Every capital value asks: the farm's context is looked up only for the method that depends on it.
  if (stored != cmDefra) return stored;
  const TFarmContext* context = GetContext();
  // The percentage-of-market method holds only in the UK. Elsewhere a plan that has it stored is
  // valued by the fixed-month store price, and the stored choice stays, to be read by
  // GetStoredCapValMethod.
  if (!(context && context->GetUK())) return cmStoreFixed;
  return stored;
}

TCapValMethod TPlan::GetStoredCapValMethod() const { return static_cast<TCapValMethod>(FCapValMethod->GetValue()); }

void TPlan::SetCapValMethod(TCapValMethod AValue) {
  if (AValue == FCapValMethod->GetValue()) return;
  FCapValMethod->SetValue(AValue);
  // The enterprises' and mobs' money lists hold capital values of the old method.
  TouchFinancial();
}

// In the UK the month is worked out and the stored one ignored: it is the first April of the run,
// so a run of 12 months from 202407 gives 202504. A run too short to hold an April gives its first
// month. Elsewhere, or when the run has no months, the stored code is returned.
int32_t TPlan::GetCapValMonthCode() const {
  const TFarmContext* context = GetContext();
  const TCalendar* cal = GetCal();
  if (context && context->GetUK() && cal && cal->GetRun().GetCount() > 0) {
    const TMonthRange& run = cal->GetRun();
    for (int i = 0; i < run.GetCount(); ++i)
      if (MonthCodeMonth(RunMonthCode(run, i)) == 4) return RunMonthCode(run, i);
    return run.GetStart1Code();
  }
  return FCapValMonthCode->GetValue();
}

void TPlan::SetCapValMonthCode(int32_t AValue) { FCapValMonthCode->SetValue(AValue); }

int32_t TPlan::GetScheduleIndex() const { return FScheduleIndex->GetValue(); }

void TPlan::SetScheduleIndex(int32_t AValue) { FScheduleIndex->SetValue(AValue); }

// The index the legacy stream gets as the plan's own: that of the first enterprise that has one.
// When no enterprise has one it is 0 if the farm has any price set, otherwise -1.
int32_t TPlan::GetScheduleIndex1() const {
  for (int e = 0; e < FEnterprises->GetCount(); ++e) {
    const int index = FEnterprises->GetEnterprise(e)->GetScheduleIndex();
    if (index >= 0) return index;
  }
  const TFarm* farm = GetOwnerFarm();
  return farm && farm->GetSchedules().GetCount() > 0 ? 0 : -1;
}

std::string TPlan::GetScheduleName() const {
  std::string name;
  bool any = false;
  for (int e = 0; e < FEnterprises->GetCount(); ++e) {
    const TPrice* price = FEnterprises->GetEnterprise(e)->GetSchedule();
    if (!price) continue;
    // Names are compared, not price sets, so two sets of the same name count as one. The flag is
    // needed because the name is still empty at the first set found, and comparing with it would
    // report several at once.
    if (any && price->GetName() != name) return "(multiple)";
    name = price->GetName();
    any = true;
  }
  return name;
}

std::string TPlan::GetSpeciesList() const {
  std::vector<TSpecies> seen;
  std::string text;
  for (int e = 0; e < FEnterprises->GetCount(); ++e) {
    const TSpecies species = FEnterprises->GetEnterprise(e)->GetSpecies();
    // Each species is named once, where it first appears: enterprises of species X, Y and X give
    // "X/Y".
    if (std::find(seen.begin(), seen.end(), species) != seen.end()) continue;
    seen.push_back(species);
    std::string word;
    SpeciesToString(species, word);
    text += (text.empty() ? "" : "/") + word;
  }
  return text;
}

bool TPlan::GetFixSubstitution() const { return FFixSubstitution->GetValue(); }

void TPlan::SetFixSubstitution(bool AValue) { FFixSubstitution->SetValue(AValue); }

bool TPlan::GetIsActual() const { return FIsActual->GetValue(); }

bool TPlan::GetIsPlan() const { return FIsPlan->GetValue(); }

bool TPlan::GetCurrent() const { return FCurrent->GetValue(); }

bool TPlan::GetShow() const { return FShow->GetValue(); }

// The flag is a plain member and not one of the children in the table, so the change has to be
// announced by hand here.
void TPlan::SetUseBlockAvg(bool AValue) {
  if (AValue == FUseBlockAvg) return;
  FUseBlockAvg = AValue;
  Change();
}

// The enterprises go first, so the units their mobs are allocated to outlast them. Deleting from
// the back keeps the remaining indexes valid. The plan's settings are not reset.
void TPlan::Clear() {
  while (FEnterprises->GetCount() > 0) FEnterprises->DeleteItem(FEnterprises->GetCount() - 1);
  FFarmlets->Clear();
  FPaddocks2->Clear();
  FCovers->Clear();
  FCoverEvents->Clear();
  FDecay->Clear();
  FBlocks->GetPastoral().Clear();
  FBlocks->GetForestry().Clear();
  FBlocks->GetUndeveloped().Clear();
  // A list's clearing announces itself before the list is rebuilt: the display order is brought up to date after.
  FBlocks->GetDisplay().Refresh();
}

// The child table lists this same list under the name "OldBlocks". It is nevertheless the one the
// areas, cover logs, decay and constraints of the plan are read from.
TPastoralBlockList& TPlan::GetPastoralBlocks() const { return FBlocks->GetPastoral().GetPastoralList(); }

std::string TPlan::GetFarmletAreaAsString(int AUnit) const { return GetPastoralBlocks().GetAreaAsString(AUnit); }

int TPlan::GetBlockCount(int AGroup) const {
  const TBlockGroup* group = FBlocks->GetByIndex(AGroup);
  return group ? group->GetCount() : 0;
}

// An unknown group or index throws, whereas GetBlockCount answers 0 for an unknown group, so a
// loop bounded by that count never gets here with a wrong index.
TBlockQuery& TPlan::GetBlock(int AGroup, int AIndex) const {
  const TBlockGroup* group = FBlocks->GetByIndex(AGroup);
  if (!group || AIndex < 0 || AIndex >= group->GetCount()) throw std::out_of_range("The plan has no such block.");
  return *group->GetBlock(AIndex);
}

float TPlan::GetCoverLogArea() { return FBlocks->GetAreaFarm(-1); }

// The day is ignored: the area is the same on every day of the plan.
float TPlan::GetCoverLogAreaOn(int /*ADay*/) { return FBlocks->GetAreaFarm(-1); }

int TPlan::GetPastoralLogCount() const { return GetPastoralBlocks().GetCount(); }

// The log belongs to the block and is changed in place by whoever gets it. Valid indexes run from
// 0 to GetPastoralLogCount less 1; others throw.
TCoverLog* TPlan::GetPastoralLog(int AIndex) const {
  const TPastoralBlockList& blocks = GetPastoralBlocks();
  if (AIndex < 0 || AIndex >= blocks.GetCount()) throw std::out_of_range("The plan has no such pastoral block.");
  return &blocks.GetBlock(AIndex)->GetCovers();
}

TBlockCoverEventList* TPlan::GetPastoralOldCovers(int AIndex) const {
  const TPastoralBlockList& blocks = GetPastoralBlocks();
  if (AIndex < 0 || AIndex >= blocks.GetCount()) throw std::out_of_range("The plan has no such pastoral block.");
  return &blocks.GetBlock(AIndex)->GetOldCovers();
}

bool TPlan::GetHasOwnPaddocks() const { return FPaddocks2->GetAny(); }

// Searched from the back, so of two blocks with the same name the later one wins. When no block
// has the name the plan's own paddock list is returned, so the result is never null and a misspelt
// name raises no error.
TPaddockList* TPlan::GetPaddockListByBlockName(std::string_view AName) {
  const TPastoralBlockList& blocks = GetPastoralBlocks();
  for (int i = blocks.GetCount() - 1; i >= 0; --i)
    if (blocks.GetBlock(i)->GetName() == AName) return &blocks.GetBlock(i)->GetPaddocks();
  return FPaddocks2.get();
}

int TPlan::GetDecayBlockCount() { return GetPastoralBlocks().GetCount(); }

TDecayList& TPlan::GetBlockDecay(int AIndex) { return GetPastoralBlocks().GetBlock(AIndex)->GetDecay(); }

float TPlan::GetDecayBlockArea(int AIndex) { return GetPastoralBlocks().GetBlock(AIndex)->GetArea(); }

float TPlan::GetControlledQuality(int ACode, int APart) const {
  return GetPastoralBlocks().GetControlledQuality(ACode, APart);
}

// The change chain: every derived list, cache and tree width stale (also while the plan is suspended; the land lists
// not for a change of the stock), then the aggregate plan's lists when this is its farm's current plan, then the
// notice climbs on.
void TPlan::Change() {
  if (FCreating) return;
  // While a TStockNoticeScope is alive the land lists are spared. The plan's own lists go stale
  // before the aggregate plan and the owners hear of the change, so a listener that reads the plan
  // at once does not get the old figures.
  TouchForChange(FStockNoticeScopes == 0);
  TouchAggregateOf(*this);
  TFarmObject::Change();
}

void TPlan::Undo(double ABackTo) {
  TFarmObject::Undo(ABackTo);
  // Comes after the values have been taken back, so that money lists made from the values before
  // the undo are not used again.
  TouchFinancial();
}

// Marks stale what a change of the stock does, but does not itself tell the aggregate plan or the
// owners as Change would.
void TPlan::TouchAllButLand() { TouchForChange(false); }

void TPlan::TouchForChange(bool ALand) {
  // Whatever was optimised before this change no longer describes the plan.
  FJustOptimised = false;
  FFarmlets->TouchAll();
  if (ALand)
    FBlocks->TouchAll();
  else
    FBlocks->TouchAllButLand();
  FSupps->TouchAll();
  FSpeciesGroups->Touch();
  // The period list sets are passed over where they have not been made.
  if (FDemandPeriods) FDemandPeriods->Touch();
  if (FStockPeriods) FStockPeriods->Touch();
  if (FLandPeriods && ALand) FLandPeriods->Touch();
  // The enterprises' and mobs' per-hectare figures divide by the plan's areas, which a change of the land moves
  // although none of their records changes.
  if (ALand && FEnterprises) FEnterprises->TouchStockLists();
  if (FModelPeriods) FModelPeriods->Touch();
  // Asks only for a set that exists already, so that a notice does not make one merely to mark it
  // stale.
  if (TPlanFinancialPeriodListSet* periods = FinancialPeriodsIfMade()) periods->Touch();
  TouchDerivedLists();
  FDenomSU.Touch();
  TouchCaches();
  if (FTreeViewUtil) FTreeViewUtil->Touch();
  // Starts at -1 because the unit at that index has a tree width of its own, besides the units
  // counted by Count.
  for (int u = -1; u < FFarmlets->Count(); ++u) FFarmlets->GetUnit(u)->GetTreeViewUtil().Touch();
  FSupps->TouchUnitFeeding();
}

// A count and not a flag, so that scopes can nest: when an inner one ends, the outer one still
// spares the land lists. The scope holds the plan by reference and must end before it.
TPlan::TStockNoticeScope::TStockNoticeScope(TPlan& APlan) : FPlan(APlan) { ++FPlan.FStockNoticeScopes; }

TPlan::TStockNoticeScope::~TStockNoticeScope() { --FPlan.FStockNoticeScopes; }

void TPlan::TouchSupplements() { FSupps->TouchAll(); }

void TPlan::RunMultiBlockModel() { FMultiBlockModel->Run(); }

bool TPlan::GetAnySupplements() { return FSupps->GetCount() > 0; }

void TPlan::CalculateMobDemands() { FSupps->CalculateMobDemands(); }

float TPlan::GetUnitSuppQuality(int AUnit, int ADate1, int ADate2) {
  // Inside a TUnitSuppScope the figure is worked out once for a unit and pair of dates and then
  // kept; outside one it is worked out at each call.
  if (FUnitSuppScopes > 0) return KeptUnitSupp(AUnit, ADate1, ADate2).first;
  return FFarmlets->GetUnit(AUnit)->GetIntake().GetQuality(ADate1, ADate2);
}

float TPlan::GetUnitSuppUtilisation(int AUnit, int ADate1, int ADate2) {
  if (FUnitSuppScopes > 0) return KeptUnitSupp(AUnit, ADate1, ADate2).second;
  return FFarmlets->GetUnit(AUnit)->GetIntake().GetUtilisation(ADate1, ADate2);
}

// Quality and utilisation are worked out together and kept under the unit and both dates, so
// asking for one makes the other ready too. The result refers into the kept map, which the end of
// the outermost scope empties, so it has to be copied before then.
const std::pair<float, float>& TPlan::KeptUnitSupp(int AUnit, int ADate1, int ADate2) {
  const auto key = std::make_tuple(AUnit, ADate1, ADate2);
  const auto kept = FKeptUnitSupps.find(key);
  const auto fresh = [&] {
    const TUnitIntake& intake = FFarmlets->GetUnit(AUnit)->GetIntake();
    return std::make_pair(intake.GetQuality(ADate1, ADate2), intake.GetUtilisation(ADate1, ADate2));
  };
  if (kept != FKeptUnitSupps.end()) {
#ifndef NDEBUG
    // Debug builds work every kept pair out again and throw when it differs. Within a scope
    // nothing that these figures depend on may change, and this is where a breach of that rule
    // shows.
    const std::pair<float, float> now = fresh();
    // NaN is unequal to itself, so without the second test a kept NaN would be reported as a
    // difference.
    const auto same = [](float A, float B) { return A == B || (std::isnan(A) && std::isnan(B)); };
    if (!same(now.first, kept->second.first) || !same(now.second, kept->second.second))
      throw std::logic_error("A unit's kept supplement quality or utilisation differs from a fresh one.");
#endif
    return kept->second;
  }
  return FKeptUnitSupps.emplace(key, fresh()).first->second;
}

TPlan::TUnitSuppScope::TUnitSuppScope(TPlan& APlan) : FPlan(APlan) { ++FPlan.FUnitSuppScopes; }

TPlan::TUnitSuppScope::~TUnitSuppScope() {
  // Only the outermost scope empties the map. An inner one must leave it, as the outer work still
  // relies on it, and nothing is carried over into a later scope, when the feeding may have
  // changed.
  if (--FPlan.FUnitSuppScopes == 0) FPlan.FKeptUnitSupps.clear();
}

float TPlan::GetFarmSuppQuality(int ACode) { return FSupps->GetQuality(ACode, 0); }

float TPlan::GetFarmSuppUtilisation(int ACode) { return FSupps->GetUtilisation(ACode, 0); }

// Compares the cover at the start of the first model period with that at the end of the last. A
// start of 2100 and a finish of 2085 differ by 15 and pass; a difference of exactly 20 does not. A
// short-term plan, or one without periods, counts as sustainable.
bool TPlan::GetSustainable() {
  if (!GetLongTerm()) return true;
  TModelPeriodList* periods = GetPlanModelPeriods();
  if (!periods || periods->GetCount() == 0) return true;
  const auto& first = static_cast<const TModelPeriod&>(*periods->GetItem(0));
  const auto& last = static_cast<const TModelPeriod&>(*periods->GetItem(periods->GetCount() - 1));
  const double difference =
      double{first.GetData().GetPasture().GetStartCover()} - last.GetData().GetPasture().GetFinishCover();
  return std::abs(difference) < 20;
}

// The same question asked of the blocks' own periods instead of the plan's. The covers are summed
// over the blocks before they are compared, so a gain on one block offsets a loss on another.
bool TPlan::GetSustainable1() {
  if (!GetLongTerm()) return true;
  const TPastoralBlockList& blocks = GetPastoralBlocks();
  double start = 0, finish = 0;
  for (int i = 0; i < blocks.GetCount(); ++i) {
    TModelPeriodList& periods = blocks.GetBlock(i)->GetModelPeriods();
    if (periods.GetCount() == 0) continue;
    start += static_cast<const TModelPeriod&>(*periods.GetItem(0)).GetData().GetPasture().GetStartCover();
    finish += static_cast<const TModelPeriod&>(*periods.GetItem(periods.GetCount() - 1))
                  .GetData()
                  .GetPasture()
                  .GetFinishCover();
  }
  // The limit grows with the number of blocks: with three of them the sums must differ by less
  // than 60.
  return std::abs(start - finish) < 20.0 * blocks.GetCount();
}

// The index is a position in the table and not the tagged id: index 1 is the accounts, whose id is
// 5. An index outside the table gives null.
TUndoObject* TPlan::GetChild(int AIndex) const {
  if (AIndex < 0 || AIndex >= kChildCount) return nullptr;
  return kChildren[AIndex].Get(*this);
}

int TPlan::GetChildID(int AIndex) const {
  return AIndex >= 0 && AIndex < kChildCount ? kChildren[AIndex].ID : TFarmObject::GetChildID(AIndex);
}

std::string TPlan::GetChildName(int AIndex) const {
  return AIndex >= 0 && AIndex < kChildCount ? kChildren[AIndex].Name : TFarmObject::GetChildName(AIndex);
}

bool TPlan::GetIncludeChildInJSON(int AIndex) const {
  // The name's entry in the table is not consulted: the base class decides whether it goes into
  // JSON.
  if (AIndex == 0) return TFarmObject::GetIncludeChildInJSON(AIndex);
  return AIndex > 0 && AIndex < kChildCount && kChildren[AIndex].InJSON;
}

// Shows the farm's name and not the plan's own; empty for a plan outside a farm.
std::string TPlan::GetCaption() const {
  const TFarm* farm = GetOwnerFarm();
  return farm ? farm->GetName() : std::string();
}

// After a tagged or JSON read: the references, then the mobs' allocations, rebuilt on their next read.
void TPlan::ResolvePointers() {
  FExpensePlan->Resolve();
  FSharing->Resolve();
  FMobSystems->Resolve();
  FEnterprises->TouchAllocations();
}

void TPlan::ConvertOldCovers() {
  // Runs only into an empty log, so covers already held in the newer form are not mixed with or
  // replaced by the older ones.
  if (FCovers->GetEmpty()) FOldCovers->CopyToCoverLog(*FCovers, *FPaddocks2);
}

// Legacy record, by the version V of the farm stream (StreamVersion):
//   V > 6111: name, Unlocked.  V < 5600: the farm's old header and general settings.  V < 6112: the farm's
//   dressing-out, pastures, price sets and feeds, ScheduleIndex := 0; else IsActual, IsPlan, Current, ScheduleIndex.
//   The pastoral blocks (the pastoral group's list).  V > 6133: the older covers.  V < 6384: the list's actual end
//   covers become cover points.  The enterprises.  V < 6122: the supplements made from the mobs' rations; else the
//   supplements.  V > 6212: the quality checks' exception entries.
//   V > 6308: CapValMethod.  V < 6386: CapValMonthCode := the run's last month; else CapValMonthCode.
//   V > 6336: ExpensePlan, Sharing (resolved).  V > 6305: the accounts, FutureExpansion1, FutureExpansion2.
//   V > 6345: three monthly float series and a monthly flag series, read and dropped.  V > 6361: the nutrient-model
//   fields (always written).
// The legacy stream never holds the farm log: the older covers are converted at the end.
void TPlan::ReadStream(TMemoryStream& AStream) {
  const int v = GetStreamVersion();
  // The legacy record has no such flag, so a plan read from it ends with false, although the
  // constructor gives a new plan true.
  FFixSubstitution->SetValue(false);
  if (v > 6111) {
    TFarmObject::ReadStream(AStream);
    FUnlocked->ReadStream(AStream);
  }
  if (v < 5600) {
    // Files this old kept two of the farm's records inside the plan; a plan outside a farm reads them past.
    if (TFarm* farm = GetOwnerFarm()) {
      farm->GetTovrelNotUsed().ReadStream(AStream);
      farm->GetGeneral().ReadStream(AStream);
    } else {
      // The temporary objects only move the stream past the records. They have to be read in full,
      // as the rest of the plan follows directly after them.
      TTovrelHeader header(nullptr);
      header.ReadStream(AStream);
      TGeneral general(nullptr);
      general.ReadStream(AStream);
    }
  }
  if (v < 6112) {
    // These files kept the farm's own records inside the plan too: the dressing-out table, the pastures, the price
    // sets and the feeds.
    if (TFarm* farm = GetOwnerFarm()) {
      farm->GetDressingOut().ReadStream(AStream);
      farm->GetPastures().ReadStream(AStream);
      farm->GetSchedules().ReadStream(AStream);
      farm->GetFeeds().ReadStream(AStream);
    } else {
      TDressingOut dressingOut(nullptr);
      dressingOut.ReadStream(AStream);
      TPastureList pastures(nullptr);
      pastures.ReadStream(AStream);
      TPriceList schedules(nullptr);
      schedules.ReadStream(AStream);
      TFeedList feeds(nullptr);
      feeds.ReadStream(AStream);
    }
    FScheduleIndex->SetValue(0);
  } else {
    FIsActual->ReadStream(AStream);
    FIsPlan->ReadStream(AStream);
    FCurrent->ReadStream(AStream);
    FScheduleIndex->ReadStream(AStream);
  }
  TPastoralBlockList& blocks = GetPastoralBlocks();
  blocks.ReadStream(AStream);
  if (v > 6133) FOldCovers->ReadStream(AStream);
  if (v < 6384) blocks.ConvertCovers();
  FEnterprises->ReadStream(AStream);
  // The conversion works from the mobs' rations, which is why it stands after the reading of the
  // enterprises.
  if (v < kPlanSupps)
    FSupps->ConvertFromRations();
  else
    FSupps->ReadStream(AStream);
  if (v > 6212) FQA->ReadStream(AStream);
  if (v > 6308) FCapValMethod->ReadStream(AStream);
  if (v < 6386)
    FCapValMonthCode->SetValue(LastRunMonthCode());
  else
    FCapValMonthCode->ReadStream(AStream);
  if (v > 6336) {
    FExpensePlan->ReadStream(AStream);
    // Resolved at once, because this read does not go through ResolvePointers as the tagged and
    // JSON reads do.
    FExpensePlan->Resolve();
    FSharing->ReadStream(AStream);
    FSharing->Resolve();
  }
  if (v > 6305) {
    FAccounts->ReadStream(AStream);
    FFutureExpansion1->ReadStream(AStream);
    FFutureExpansion2->ReadStream(AStream);
  }
  if (v > 6345) {
    // WriteStream puts empty series in the same place. The number of series and their order have
    // to stay the same in both methods, or what follows them is read from the wrong position.
    for (int i = 0; i < 3; ++i) {
      TMonthlySingle dropped(nullptr);
      dropped.ReadStream(AStream);
    }
    TMonthlyBoolean dropped(nullptr);
    dropped.ReadStream(AStream);
  }
  if (v > 6361) FOverseer->ReadStream(AStream);
  ConvertOldCovers();
}

void TPlan::WriteStream(TMemoryStream& AStream) const {
  // The older covers are made afresh from the log first, since this stream carries the covers only
  // in that form. The method is const, but the child it changes belongs to the plan.
  FOldCovers->CopyFromCoverLog(*FCovers);
  TFarmObject::WriteStream(AStream);
  FUnlocked->WriteStream(AStream);
  FIsActual->WriteStream(AStream);
  FIsPlan->WriteStream(AStream);
  FCurrent->WriteStream(AStream);
  // The stored index is replaced by the one derived from the enterprises, so saving can change
  // what GetScheduleIndex returns afterwards.
  FScheduleIndex->SetValue(GetScheduleIndex1());
  FScheduleIndex->WriteStream(AStream);
  GetPastoralBlocks().WriteStream(AStream);
  FOldCovers->WriteStream(AStream);
  FEnterprises->WriteStream(AStream);
  FSupps->WriteStream(AStream);
  FQA->WriteStream(AStream);
  // Version 6.3.71 knew no store price without a fixed month: the save changes the plan itself, as it always has.
  if (GetLegacyLayout6371() && FCapValMethod->GetValue() == cmStore) FCapValMethod->SetValue(cmStoreFixed);
  FCapValMethod->WriteStream(AStream);
  // The 6.3.71 layout has no place for the month. On reading, a version below 6386 takes the run's
  // last month instead.
  if (!GetLegacyLayout6371()) FCapValMonthCode->WriteStream(AStream);
  FExpensePlan->WriteStream(AStream);
  FSharing->WriteStream(AStream);
  FAccounts->WriteStream(AStream);
  FFutureExpansion1->WriteStream(AStream);
  FFutureExpansion2->WriteStream(AStream);
  for (int i = 0; i < 3; ++i) TMonthlySingle(nullptr).WriteStream(AStream);
  TMonthlyBoolean(nullptr).WriteStream(AStream);
  FOverseer->WriteStream(AStream);
}

void TPlan::ReadStream2(TMemoryStream& AStream) {
  // Set before the children are read: a file that holds the flag overwrites it, and one without it
  // leaves it false.
  FFixSubstitution->SetValue(false);
  TFarmObject::ReadStream2(AStream);
  // The remaining steps need the whole tree in place. The display list comes last, so that it is
  // filled from the blocks in their final arrangement.
  ResolvePointers();
  ConvertOldCovers();
  EnsureValidFarmlets();
  FBlocks->StoreOrder();
  FBlocks->RearrangeBlocks();
  FBlocks->GetDisplay().Fill();
}

// Called before the tagged, JSON and XML forms are written, so that the order they save is the
// present one.
void TPlan::StoreBlockOrder() const { FBlocks->StoreOrder(); }

void TPlan::WriteStream2(TMemoryStream& AStream) const {
  // Brings the older covers up to date with the log, so that both forms of the covers in the file
  // agree.
  FOldCovers->CopyFromCoverLog(*FCovers);
  StoreBlockOrder();
  TFarmObject::WriteStream2(AStream);
}

void TPlan::WriteJSON(TMemoryStream& AStream, const std::string& ATag, const std::string& AIndent,
                      const std::string& AComma, const std::string& ACode) const {
  StoreBlockOrder();
  TFarmObject::WriteJSON(AStream, ATag, AIndent, AComma, ACode);
}

void TPlan::WriteXML(TMemoryStream& AStream, const std::string& ATag, const std::string& AIndent,
                     const std::string& AHeader) const {
  StoreBlockOrder();
  TFarmObject::WriteXML(AStream, ATag, AIndent, AHeader);
}

int TPlan::GetSize() const {
  // The same refresh as in WriteStream2, made before counting. Otherwise the size could be that of
  // covers other than the ones then written.
  FOldCovers->CopyFromCoverLog(*FCovers);
  return TFarmObject::GetSize();
}

// Shares the pointers' resolution with the tagged read, but not the conversion of the older covers.
char TPlan::ReadJSON(TMemoryStream& AStream) {
  // What the base read returns is handed on unchanged after the plan has been put in order.
  const char result = TFarmObject::ReadJSON(AStream);
  ResolvePointers();
  EnsureValidFarmlets();
  return result;
}
