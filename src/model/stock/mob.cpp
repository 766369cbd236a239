/*
 * Holds one mob of animals: its stored inputs, its links to the mobs it ages from or trades with,
 * and the results worked out from both. Inputs live in undoable children listed in kChildren; an
 * edit reaches Change, which marks the period, money and event caches stale, and they are filled
 * again through the callbacks set in the constructor. Ages, stock classes and weights are derived
 * from the start age and the calendar's run range, and the reports read the mob periods and
 * events. Cluster runs work on the gain table between StartClusterBWGs and EndClusterBWGs.
 */
#include "model/stock/mob.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "common/day_number.h"
#include "common/month_code.h"
#include "common/number_format.h"
#include "common/persist/memory_stream.h"
#include "common/text/date_time_format.h"
#include "common/draw/tree_image.h"
#include "common/persist/undo_boolean.h"
#include "common/persist/undo_byte.h"
#include "common/persist/undo_integer.h"
#include "common/persist/undo_list.h"
#include "common/persist/undo_object_pointer.h"
#include "common/persist/undo_single.h"
#include "common/persist/undo_string.h"
#include "common/series/daily_byte.h"
#include "common/series/daily_single.h"
#include "common/series/monthly_boolean.h"
#include "common/series/monthly_single.h"
#include "common/series/monthly_string.h"
#include "model/core/allocation.h"
#include "model/calendar/calendar.h"
#include "model/core/farm_context.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/core/farmlet_data.h"
#include "model/core/lifetime_id.h"
#include "model/calendar/month.h"
#include "model/calendar/month_list.h"
#include "model/calendar/month_range.h"
#include "model/core/plan.h"
#include "model/core/plan_list.h"
#include "model/core/plan_query.h"
#include "model/events/acquire_age.h"
#include "model/events/event_data.h"
#include "model/events/event_data_set.h"
#include "model/events/event_list.h"
#include "model/events/event_set.h"
#include "model/events/mob_event_type.h"
#include "model/events/open_farm_transfer_set.h"
#include "model/events/mate_birth.h"
#include "model/events/mate_mate.h"
#include "model/events/mate_wean.h"
#include "model/events/mating.h"
#include "model/events/mating_list.h"
#include "model/events/dispose_age.h"
#include "model/events/purchase.h"
#include "model/events/remote_mob.h"
#include "model/events/sale_rule.h"
#include "model/events/transfer_in.h"
#include "model/events/transfer_out.h"
#include "model/feed/mob_intake.h"
#include "model/feed/ration.h"
#include "model/finance/contract.h"
#include "model/finance/plan_financial_period_list_set.h"
#include "model/finance/stock_financial_period_list_set.h"
#include "model/land/target.h"
#include "model/periods/period_list.h"
#include "model/periods/period_list_set.h"
#include "model/periods/stock_period_list.h"
#include "model/periods/stock_period_list_set.h"
#include "model/stock/breed_object.h"
#include "model/stock/corp_mob_list.h"
#include "model/stock/dest_mob_list.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob_list.h"
#include "model/stock/mob_class.h"
#include "model/stock/mob_period_list_set.h"
#include "model/stock/mob_period_set.h"
#include "model/stock/mob_registry.h"
#include "model/stock/sex_object.h"
#include "model/links/import_mob_list.h"
#include "model/links/import_mobs.h"
#include "model/stock/stability.h"
#include "model/stock/stock_class.h"
#include "model/stock/stock_class_list.h"
#include "model/stock/stock_class_scheme.h"
#include "model/stock/stock_class_scheme_list.h"
#include "model/stock/tm1_schema.h"
#include "platform/prompt/message_prompt.h"

// The child table: tagged id, name, and the child.
struct TMob::TChildSlot {
  // The ID is written out and is not the row's index: there is no ID 3, so StartTM1Code has index
  // 3 and ID 4, and the numbers jump from 28 to 128. Moving a row changes the child's index but
  // leaves its ID alone.
  int ID;
  const char* Name;
  // Reads the member afresh at each call, so the static table holds no pointer into a particular
  // mob.
  TUndoObject* (*Get)(const TMob& AMob);
};

// The number of rows must equal kChildCount. A row too many does not compile, but a missing one
// leaves a slot whose Get is null, and GetChild would call it.
const TMob::TChildSlot TMob::kChildren[kChildCount] = {
    {0, "Name", [](const TMob& m) -> TUndoObject* { return m.GetNameLeaf(); }},
    {1, "AdjustMatureWt", [](const TMob& m) -> TUndoObject* { return m.FAdjustMatureWt.get(); }},
    {2, "LegacyBwg", [](const TMob& m) -> TUndoObject* { return m.FLegacyBwg.get(); }},
    {4, "StartTM1Code", [](const TMob& m) -> TUndoObject* { return m.FStartTM1Code.get(); }},
    {5, "StartTM1Month", [](const TMob& m) -> TUndoObject* { return m.FStartTM1Month.get(); }},
    {6, "CorpMobs", [](const TMob& m) -> TUndoObject* { return m.FCorpMobs.get(); }},
    {7, "ImportMobs", [](const TMob& m) -> TUndoObject* { return m.FImportMobs.get(); }},
    {8, "ExcludeRepro", [](const TMob& m) -> TUndoObject* { return m.FExcludeRepro.get(); }},
    {9, "ExcludeHealth", [](const TMob& m) -> TUndoObject* { return m.FExcludeHealth.get(); }},
    {10, "FixedStartLwt1", [](const TMob& m) -> TUndoObject* { return m.FFixedStartLwt1.get(); }},
    {11, "HasCapitalValue", [](const TMob& m) -> TUndoObject* { return m.FHasCapitalValue.get(); }},
    {12, "Matings", [](const TMob& m) -> TUndoObject* { return m.FMatings.get(); }},
    {13, "MixedAge", [](const TMob& m) -> TUndoObject* { return m.FMixedAge.get(); }},
    {14, "Finishing", [](const TMob& m) -> TUndoObject* { return m.FFinishing.get(); }},
    {15, "MobClass", [](const TMob& m) -> TUndoObject* { return m.FMobClass.get(); }},
    {16, "StartAge", [](const TMob& m) -> TUndoObject* { return m.FStartAge.get(); }},
    {17, "WeanedThisYear", [](const TMob& m) -> TUndoObject* { return m.FWeanedThisYear.get(); }},
    {18, "WeanedWeeks", [](const TMob& m) -> TUndoObject* { return m.FWeanedWeeks.get(); }},
    {19, "Names", [](const TMob& m) -> TUndoObject* { return m.FNames.get(); }},
    {20, "OpenState", [](const TMob& m) -> TUndoObject* { return m.FOpenState.get(); }},
    {21, "OtherFarm", [](const TMob& m) -> TUndoObject* { return m.FOtherFarm.get(); }},
    {22, "OtherMob", [](const TMob& m) -> TUndoObject* { return m.FOtherMob.get(); }},
    {23, "Events", [](const TMob& m) -> TUndoObject* { return m.FEvents.get(); }},
    {24, "Ownership", [](const TMob& m) -> TUndoObject* { return m.FOwnership.get(); }},
    {25, "Contract", [](const TMob& m) -> TUndoObject* { return m.FContract.get(); }},
    {26, "ContractType", [](const TMob& m) -> TUndoObject* { return m.FContractType.get(); }},
    {27, "CRSEnterprise", [](const TMob& m) -> TUndoObject* { return m.FCRSEnterprise.get(); }},
    {28, "CRSStockClass", [](const TMob& m) -> TUndoObject* { return m.FCRSStockClass.get(); }},
    {128, "Intake", [](const TMob& m) -> TUndoObject* { return m.FIntake.get(); }},
    {130, "InitialUnit", [](const TMob& m) -> TUndoObject* { return m.FInitialUnit.get(); }},
    {131, "BWG", [](const TMob& m) -> TUndoObject* { return m.FBWG.get(); }},
    {132, "GrazeFarm", [](const TMob& m) -> TUndoObject* { return m.FGrazeFarm.get(); }},
    {133, "GrazeSource", [](const TMob& m) -> TUndoObject* { return m.FGrazeSource.get(); }},
    {135, "LifetimeID", [](const TMob& m) -> TUndoObject* { return m.FLifetimeID.get(); }},
};

// Members are built with this mob as parent, except for FBWGStore, FBWGStart, FFixedStartLwt1 and
// FAllocation. The defaults below are set while FCreating still holds, so a notice that reaches
// Change from one of them is dropped and no half-built cache is touched.
TMob::TMob(TUndoObject* AParent, TSpecies ASpecies)
    : TFarmObject(AParent),
      FSpecies(ASpecies),
      FAdjustMatureWt(std::make_unique<TUndoSingle>(this)),
      FAllocation(std::make_unique<TAllocation>()),
      FLegacyBwg(std::make_unique<TMonthlySingle>(this)),
      FBWG(std::make_unique<TDailySingle>(this)),
      FBWGStore(std::make_unique<TDailySingle>(nullptr)),
      FBWGStart(std::make_unique<TDailySingle>(nullptr)),
      FFixedStartLwt1(std::make_unique<TMonthlyBoolean>(nullptr)),
      FHasCapitalValue(std::make_unique<TUndoBoolean>(this)),
      FMixedAge(std::make_unique<TUndoBoolean>(this)),
      FFinishing(std::make_unique<TUndoBoolean>(this)),
      FExcludeRepro(std::make_unique<TUndoBoolean>(this)),
      FExcludeHealth(std::make_unique<TUndoBoolean>(this)),
      FMobClass(std::make_unique<TMobClass>(this)),
      FStartAge(std::make_unique<TUndoInteger>(this)),
      FEvents(std::make_unique<TEventList>(this)),
      FEventData(std::make_unique<TEventDataSet>(this)),
      FWeanedThisYear(std::make_unique<TUndoBoolean>(this)),
      FWeanedWeeks(std::make_unique<TUndoInteger>(this)),
      FNames(std::make_unique<TMonthlyString>(this)),
      FIntake(std::make_unique<TMobIntake>(this)),
      FTarget(std::make_unique<TTarget>(this)),
      FOwnership(std::make_unique<TUndoByte>(this)),
      FContract(std::make_unique<TUndoObjectPointer>(this)),
      FContractType(std::make_unique<TUndoByte>(this)),
      FOtherFarm(std::make_unique<TUndoString>(this)),
      FOpenState(std::make_unique<TUndoByte>(this)),
      FOtherMob(std::make_unique<TUndoObjectPointer>(this)),
      FCalvingMobCowsNotUsed(std::make_unique<TDestMobList>(this)),
      FCalvingMobFemaleNotUsed(std::make_unique<TDestMobList>(this)),
      FCalvingMobMaleNotUsed(std::make_unique<TDestMobList>(this)),
      FFutureExpansion1(std::make_unique<TUndoInteger>(this)),
      FFutureExpansion2(std::make_unique<TUndoInteger>(this)),
      FCategoryNotUsed(std::make_unique<TUndoByte>(this)),
      FStartTM1Code(std::make_unique<TUndoInteger>(this)),
      FStartTM1Month(std::make_unique<TUndoInteger>(this)),
      FCorpMobs(std::make_unique<TCorpMobList>(this)),
      FImportMobs(std::make_unique<TImportMobs>(this)),
      FCRSEnterprise(std::make_unique<TUndoString>(this)),
      FCRSStockClass(std::make_unique<TUndoString>(this)),
      FInitialUnit(std::make_unique<TUndoInteger>(this)),
      FLifetimeID(std::make_unique<TLifetimeID>(this)) {
  // A multiplier of 1 leaves the mob class's own mature weight unchanged; GetMatureLwt multiplies
  // the two.
  FAdjustMatureWt->SetValue(1);
  FHasCapitalValue->SetValue(true);
  FMixedAge->SetValue(true);
  FMobClass->GetDamBreed().SetOnChange([this](TBreedObject& /*ASender*/) { BreedChanged(); });
  FEvents->SetOnInitialNumberChanging([this](TAcquire* /*ASender*/, bool& AAllow) { InitialNumberChanging(AAllow); });
  FIntake->AddPasture();
  FAllocation->SetCal(GetCal());
  FAllocation->SetPlan(TPlanQuery::FindPlan(GetParent()));
  FAllocation->SetOnUpdate([this](TAllocation& AAllocation) { UpdateAllocation(AAllocation); });
  FOwnership->SetValue(osNormal);
  FContract->SetObject(nullptr);
  FContractType->SetValue(0);
  FCategoryNotUsed->SetValue(0);
  FExcludeRepro->SetValue(false);
  FExcludeHealth->SetValue(false);
  FOpenState->SetValue(osNone);
  FOtherMob->SetObject(nullptr);
  // Both mob links, this one and FGrazeSource, get the list that holds this mob as their data
  // list. When the parent is not a TUndoList the cast yields null, so the links are then given no
  // list.
  FOtherMob->SetDataList(dynamic_cast<TUndoList*>(AParent));
  FGrazeSource = std::make_unique<TUndoObjectPointer>(this);
  FGrazeSource->SetDataList(dynamic_cast<TUndoList*>(AParent));
  FGrazeFarm = std::make_unique<TUndoString>(this);
  FMobPeriods = std::make_unique<TMobPeriodListSet>(this);
  // The mob does not fill its own periods: the call goes to the farm data set, which runs the mobs
  // together. Without a set the list is left as it is.
  FMobPeriods->SetOnFill([](TPeriodList& AList) {
    if (TFarmData* set = FindFarmData()) set->FillMobPeriods(AList);
  });
  FStockPeriods = std::make_unique<TStockPeriodListSet>(this, TPlan::GetOwnerPlan(this));
  FStockPeriods->SetOnFill([this](TPeriodList& AList) { FillStockPeriods(static_cast<TStockPeriodList&>(AList)); });
  FFinancialPeriods = std::make_unique<TStockFinancialPeriodListSet>(this);
  FFinancialPeriods->SetOnFill(
      [this](TPeriodList& AList) { FillFinancialPeriods(static_cast<TStockFinancialPeriodList&>(AList)); });
  FImage = std::make_unique<TTreeImage>();
  FImage->SetOnRebuild([this](TTreeImage& AImage) { DrawTreeIcon(AImage); });
  const TMobSpeciesClasses& classes = TMobSpeciesRegistry::Get(ASpecies);
  FMatings = std::make_unique<TMatingList>(this, classes.Mating);
  // Rations are numbered from 1 but stored from 0, so ration 1 sits in slot 0.
  for (int h = 1; h <= kRationCount; ++h) {
    FRation[static_cast<size_t>(h - 1)] = std::make_unique<TRation>(this);
    FRation[static_cast<size_t>(h - 1)]->SetCalHm(h);
  }
  // This must stay the last statement: from here on Change does its work and relies on the period
  // lists made above.
  FCreating = false;
}

// The handler captures this mob, and the members are destroyed after this body has run. Clearing
// it first keeps a late notice from the events out of InitialNumberChanging, which reads the
// matings.
TMob::~TMob() { FEvents->SetOnInitialNumberChanging(nullptr); }

std::uint64_t TMob::FirstPeriodRuns() {
  // Each mob counts its runs in a range of its own, far wider than any mob runs.
  static std::atomic<std::uint64_t> made{0};
  // The first call returns 1 << 32, which is 4294967296, and the second 8589934592, so two mobs'
  // counts cannot meet until one has made 4294967296 runs. Relaxed order is enough because just
  // the uniqueness of the number matters, not its order against other memory.
  return (made.fetch_add(1, std::memory_order_relaxed) + 1) << 32;
}

// Notices

bool TMob::NoticesOff() const { return GetSuppressed() || GetSuspended(); }

// With notices on, the mob's caches and the plan's farmlet demand go stale before the base class
// passes the change on, so whoever reacts to it does not read old results. With notices off the
// caches are kept, yet the base Change still runs. Mobs that age from this one are told last.
void TMob::Change() {
  if (FCreating) return;
  if (!NoticesOff()) {
    FMobPeriods->Touch();
    FFinancialPeriods->Touch();
    TouchStockPeriods();
    TouchEventData();
    if (TPlanQuery* plan = TPlanQuery::FindPlan(GetParent()))
      if (TFarmletData* farmlets = plan->GetFarmletData()) farmlets->TouchDemand();
  }
  TFarmObject::Change();
  if (!NoticesOff()) TouchAgedMobs();
}

void TMob::TouchEventData() { FEventData->Touch(); }

// A mob that ages from this one opens from its results, so it must go stale too. The test reads
// the follower's effective open state, which is osNone for a mob that is not long term, whatever
// it has stored.
void TMob::TouchAgedMobs() {
  if (!GetLongTerm()) return;
  for (TMob* mob : ListMobs())
    if (mob != this && mob->GetOtherMobObject() == this && mob->GetOpenState() == osAged) mob->Touch();
}

void TMob::TouchFinancial() { FFinancialPeriods->Touch(); }

// A new price alters money and no animal, so the financial periods of the mob, its enterprise and
// its plan are touched while the mob and stock periods stay intact. That spares a model run.
// Returns false, with nothing touched, when the transfer reports no new price.
bool TMob::UpdateTransferPrice(TTransferIn& ATransfer) {
  if (!ATransfer.UpdatePrice()) return false;
  FFinancialPeriods->Touch();
  if (TEnterprise* enterprise = GetEnterprise()) enterprise->GetFinancialPeriods().Touch();
  if (TPlan* plan = TPlan::GetOwnerPlan(this))
    if (TPlanFinancialPeriodListSet* money = plan->GetFinancialPeriods()) money->Touch();
  return true;
}

// Unlike Change this also leaves the event data and the farmlet demand alone, and it tells no
// other mob.
void TMob::TouchAllExceptMobPeriods() {
  TouchStockPeriods();
  FFinancialPeriods->Touch();
}

// A negative value means not worked out yet. The four are dropped together because the three
// powers are computed from FMatureLwt; one left behind would go on reflecting the old weight.
void TMob::TouchMatureLwts() { FMatureLwt = FMatureLwt027 = FMatureLwt073 = FMatureLwt075 = -1; }

void TMob::RebuildIcons() { FImage->Touch(); }

// FTarget is not in kChildren, so SaveSnapshot, Purge, Undo and RecoverMemory each hand the call
// on to it by hand. Dropping it from one of the four would let the target's history drift apart
// from that of the mob.
void TMob::SaveSnapshot() {
  TFarmObject::SaveSnapshot();
  FTarget->SaveSnapshot();
}

void TMob::Purge(double ABefore) {
  TFarmObject::Purge(ABefore);
  FTarget->Purge(ABefore);
}

void TMob::Undo(double ABackTo) {
  TFarmObject::Undo(ABackTo);
  FTarget->Undo(ABackTo);
  // The units by date are a cache derived from stored values such as the initial unit, which the
  // undo may just have put back, so they have to be worked out again.
  FAllocation->TouchAll();
}

void TMob::RecoverMemory() {
  TFarmObject::RecoverMemory();
  FTarget->RecoverMemory();
}

// Asks what to do with mating numbers the user has overridden when the opening number is about to
// change. Long-term mobs, mobs dropping their first year and mobs without overrides pass without a
// question. Cancel stops the change through AAllow; Reset discards the overrides and lets it go
// ahead; Keep lets it go ahead with them.
void TMob::InitialNumberChanging(bool& AAllow) {
  if (GetLongTerm() || FDroppingFirstYear || !FMatings->AnyOverrides()) return;
  std::string label;
  if (FMatings->Count() > 0) label = FMatings->GetMating(0)->DamLabel();
  // The lambda takes an unsigned char because tolower is undefined for a negative char, which a
  // letter outside ASCII may be.
  std::transform(label.begin(), label.end(), label.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  switch (GetMessagePrompt().AskMateNumber(label)) {
    case TMateNumAnswer::Cancel:
      AAllow = false;
      break;
    case TMateNumAnswer::Reset:
      FMatings->ResetAllNumbers();
      break;
    case TMateNumAnswer::Keep:
      break;
  }
}

// Children

TUndoObject* TMob::GetChild(int AIndex) const {
  // An index out of range gives null here, whereas GetChildID and GetChildName pass it on to the
  // base class.
  if (AIndex < 0 || AIndex >= kChildCount) return nullptr;
  return kChildren[AIndex].Get(*this);
}

int TMob::GetChildID(int AIndex) const {
  return AIndex >= 0 && AIndex < kChildCount ? kChildren[AIndex].ID : TFarmObject::GetChildID(AIndex);
}

std::string TMob::GetChildName(int AIndex) const {
  return AIndex >= 0 && AIndex < kChildCount ? kChildren[AIndex].Name : TFarmObject::GetChildName(AIndex);
}

void TMob::ClearImportedMobs() { FImportMobs->Clear(); }

bool TMob::GetLinkedToImportMob(int AAge, const TImportMob* AGroup) const {
  const TImportMobList* groups = FImportMobs->GetByAge(AAge);
  return groups && groups->MatchExists(AGroup);
}

// Stored values

float TMob::GetAdjustMatureWt() const { return FAdjustMatureWt->GetValue(); }

// Accepts 0 to 5 where the farm context is a UK one and 0 to 2 otherwise, also when there is no
// context: 3 is stored in the first case and refused in the second. A refused value, including one
// that is not a number, leaves the stored multiplier as it was.
void TMob::SetAdjustMatureWt(float AValue) {
  const TFarmContext* context = FindFarmContext(this);
  const float limit = context && context->GetUK() ? 5.0f : 2.0f;
  if (AValue >= 0 && AValue <= limit) {
    FAdjustMatureWt->SetValue(AValue);
    // The cached mature weight and its powers contain the old multiplier.
    TouchMatureLwts();
  } else {
    // Nothing was stored, but the notice still goes out, so that whatever shows the value can read
    // the old one again.
    Change();
  }
}

// Grazed-on animals report no capital value whatever the flag says. The flag itself is kept, so it
// counts again once the ownership changes back.
bool TMob::GetHasCapitalValue() const { return GetOwnership() != osGrazedOn && FHasCapitalValue->GetValue(); }
void TMob::SetHasCapitalValue(bool AValue) { FHasCapitalValue->SetValue(AValue); }
bool TMob::GetMixedAge() const { return FMixedAge->GetValue(); }
void TMob::SetMixedAge(bool AValue) { FMixedAge->SetValue(AValue); }
bool TMob::GetFinishing() const { return FFinishing->GetValue(); }
void TMob::SetFinishing(bool AValue) { FFinishing->SetValue(AValue); }

// The stored flag has an effect just for a mob whose animals can be mated by the end of the run.
// For males, for females still too young by then, and without a calendar the answer is false even
// when the flag is set.
bool TMob::GetExcludeRepro() const {
  const TCalendar* cal = GetCal();
  return FExcludeRepro->GetValue() && cal && GetCanBeMated(cal->GetRun().GetEndDate());
}

void TMob::SetExcludeRepro(bool AValue) { FExcludeRepro->SetValue(AValue); }
bool TMob::GetExcludeHealth() const { return FExcludeHealth->GetValue(); }
void TMob::SetExcludeHealth(bool AValue) { FExcludeHealth->SetValue(AValue); }
int TMob::GetStartAge() const { return FStartAge->GetValue(); }
void TMob::SetStartAge(int AValue) { FStartAge->SetValue(AValue); }
bool TMob::GetWeanedThisYear() const { return FWeanedThisYear->GetValue(); }
void TMob::SetWeanedThisYear(bool AValue) { FWeanedThisYear->SetValue(AValue); }
int TMob::GetWeanedWeeks() const { return FWeanedWeeks->GetValue(); }
void TMob::SetWeanedWeeks(int AValue) { FWeanedWeeks->SetValue(AValue); }
TOwnership TMob::GetOwnership() const { return static_cast<TOwnership>(FOwnership->GetValue()); }

// A contract belongs to the ownership it was made under, so a real change drops it. The early
// return matters: setting the same ownership again must not lose the contract.
void TMob::SetOwnership(TOwnership AValue) {
  if (AValue == GetOwnership()) return;
  FOwnership->SetValue(AValue);
  FContract->SetObject(nullptr);
  FImage->Touch();
}

TContractType TMob::GetContractType() const { return static_cast<TContractType>(FContractType->GetValue()); }
void TMob::SetContractType(TContractType AValue) { FContractType->SetValue(AValue); }
uint8_t TMob::GetCategoryNotUsed() const { return FCategoryNotUsed->GetValue(); }

void TMob::SetCategoryNotUsed(uint8_t AValue) {
  if (AValue == GetCategoryNotUsed()) return;
  if (TPlan* plan = TPlan::GetOwnerPlan(this)) plan->TouchFinancial();
  FCategoryNotUsed->SetValue(AValue);
}

int TMob::GetStartTM1Code() const { return FStartTM1Code->GetValue(); }
void TMob::SetStartTM1Code(int AValue) { FStartTM1Code->SetValue(AValue); }
int TMob::GetStartTM1Month() const { return FStartTM1Month->GetValue(); }
void TMob::SetStartTM1Month(int AValue) { FStartTM1Month->SetValue(AValue); }
std::string TMob::GetOtherFarm() const { return FOtherFarm->GetValue(); }
void TMob::SetOtherFarm(const std::string& AValue) { FOtherFarm->SetValue(AValue); }
std::string TMob::GetCRSEnterprise() const { return FCRSEnterprise->GetValue(); }
void TMob::SetCRSEnterprise(const std::string& AValue) { FCRSEnterprise->SetValue(AValue); }
std::string TMob::GetCRSStockClass() const { return FCRSStockClass->GetValue(); }
void TMob::SetCRSStockClass(const std::string& AValue) { FCRSStockClass->SetValue(AValue); }
std::string TMob::GetGrazeFarm() const { return FGrazeFarm->GetValue(); }
void TMob::SetGrazeFarm(const std::string& AValue) { FGrazeFarm->SetValue(AValue); }
int TMob::GetFutureExpansion1() const { return FFutureExpansion1->GetValue(); }
int TMob::GetFutureExpansion2() const { return FFutureExpansion2->GetValue(); }
// A negative stored unit reads as 0, so the clamp is on this side and SetInitialUnit stores what
// it is given.
int TMob::GetInitialUnit() const { return std::max(0, static_cast<int>(FInitialUnit->GetValue())); }

void TMob::SetInitialUnit(int AValue) {
  FInitialUnit->SetValue(AValue);
  // The units by date start from the initial unit, so the cached allocation has to be dropped with
  // it.
  FAllocation->TouchAll();
}

void TMob::SetUnstable(bool AValue) {
  if (AValue == FUnstable) return;
  FUnstable = AValue;
  // The farm tree shows the flag: the set's cluster run tells the window once it is over.
  if (TFarmData* set = FindFarmData()) set->SetTreeChanged(true);
  FImage->Touch();
}

// The flag describes the last run. Once an edit has made the periods stale it says nothing about
// the present inputs, so it is shown just while the all-units list is intact.
bool TMob::GetDisplayUnstable() const {
  const TPeriodList* list = FMobPeriods->GetAllUnits();
  return FUnstable && list && list->GetIntact();
}

// Ageing links

TUndoList* TMob::GetMobList() const { return dynamic_cast<TUndoList*>(GetParent()); }

// Returns a copy of the pointers in list order, so callers may walk it while they change mobs. The
// list keeps ownership. Items that are not mobs are skipped, and a mob outside a list gets an
// empty result.
std::vector<TMob*> TMob::ListMobs() const {
  std::vector<TMob*> result;
  if (const TUndoList* list = GetMobList())
    for (int i = 0; i < list->GetCount(); ++i)
      if (auto* mob = dynamic_cast<TMob*>(list->GetItem(i))) result.push_back(mob);
  return result;
}

int TMob::GetRawOpenState() const { return FOpenState->GetValue(); }

// The effective state, against the stored one that GetRawOpenState returns. Without a linked mob,
// or in a mob that is not long term, it is osNone even if osAged is stored, so code that follows
// ageing links should ask this method.
int TMob::GetOpenState() const {
  if (!FOtherMob->GetObject() || !GetLongTerm()) return osNone;
  return FOpenState->GetValue();
}

// Ageing from another mob gives the animals a known age, so mixed age is switched off. The test
// uses the effective state: SetOtherMob has to be called first, since with no link yet
// GetOpenState still answers osNone and MixedAge would stay set.
void TMob::SetOpenState(TOpenState AValue) {
  FOpenState->SetValue(AValue);
  if (GetOpenState() == osAged) SetMixedAge(false);
}

TMob* TMob::GetOtherMobObject() const { return dynamic_cast<TMob*>(FOtherMob->GetObject()); }
void TMob::SetOtherMob(TMob* AMob) { FOtherMob->SetObject(AMob); }
TMob* TMob::Predecessor1() const { return GetOpenState() == osAged ? GetOtherMobObject() : nullptr; }

// Goes two ageing links back: if R2 ages from R1 and R1 from calves, Predecessor2 of R2 is the
// calves. Null as soon as either link is missing.
TMob* TMob::Predecessor2() const {
  const TMob* first = Predecessor1();
  return first ? first->Predecessor1() : nullptr;
}

// Nothing is stored on this side of the link, so the list is searched for a mob that ages from
// this one. If several do, the first in list order is returned.
TMob* TMob::GetAgesIntoMob() const {
  for (TMob* mob : ListMobs())
    if (mob->GetOtherMobObject() == this && mob->GetOpenState() == osAged) return mob;
  return nullptr;
}

// Gain table and anchors

bool TMob::GetFixedStartLwt(int ACode) const { return FFixedStartLwt1->GetByCode(ACode); }
void TMob::SetFixedStartLwt(int ACode, bool AValue) { FFixedStartLwt1->SetByCode(ACode, AValue); }
void TMob::ClearLwtAnchors() { FFixedStartLwt1->Clear(); }
float TMob::GetBwg(int ACode, int ASub) const { return FBWG->GetDailyByMonth(ACode, ASub); }

// Sets the table that RestoreBWGs goes back to. Gains written to FBWG after this are lost at the
// next restore unless they are saved again.
void TMob::SaveBWGs() { FBWGStore->Assign(*FBWG); }

namespace {
std::vector<uint8_t> StoredForm(const TDailySingle& ATable) {
  // The bytes the table would be saved as. They serve as a fingerprint by which StartClusterBWGs
  // recognises the table that EndClusterBWGs left.
  TMemoryStream stream;
  ATable.WriteStream(stream);
  return std::move(stream.Bytes());
}

// Whether two gain tables hold the same steps, day for day and bit for bit, so that copying one onto the other would
// change nothing. A value that is not a number never counts as the same: a copy does not take one.
bool SameSteps(const TDailySingle& A, const TDailySingle& B) {
  // Comparing bits is stricter than ==: it tells 0 from -0, which == calls equal but which are
  // stored as different bytes.
  if (A.GetCount() != B.GetCount()) return false;
  for (int i = 0; i < A.GetCount(); ++i) {
    const TDailySingleItem& a = *A.GetItem(i);
    const TDailySingleItem& b = *B.GetItem(i);
    const float value = a.GetValue();
    if (a.GetDate() != b.GetDate() || std::isnan(value) ||
        std::bit_cast<uint32_t>(value) != std::bit_cast<uint32_t>(b.GetValue()))
      return false;
  }
  return true;
}
}  // namespace

void TMob::RestoreBWGs() {
  // A pass that changed none of the gains leaves the table as the store holds it: copying the store over it again
  // would change nothing but make every span total kept of the table stale, which the next pass works out afresh.
  if (SameSteps(*FBWG, *FBWGStore)) {
#ifndef NDEBUG
    if (StoredForm(*FBWG) != StoredForm(*FBWGStore))
      throw std::logic_error("A gain table that holds its store's steps is stored otherwise.");
#endif
    return;
  }
  // FBWG is a child of this mob, so assigning it with notices on would go through Change and mark
  // the periods and money stale. Putting the gains back between passes is not an edit.
  WithoutNotices([this] { FBWG->Assign(*FBWGStore); });
}

// Three tables take part: FBWG is the one in use, FBWGStore is what each pass goes back to, and
// FBWGStart is the state the first run after an edit began from. FBWGLeft holds the bytes FBWG had
// when the last run ended, so a difference means the table was changed since, and the present one
// becomes the new start.
void TMob::StartClusterBWGs() {
  // The store takes the weighings' corrections as the passes go; those of the last run are not this run's start, or
  // a run after an edit would settle where a fresh run of the edited farm does not: a weighing ends its corrections
  // once near enough, which depends on the table the corrections started from.
  if (FBWGLeft.empty() || StoredForm(*FBWG) != FBWGLeft) {
    SaveBWGs();
    FBWGStart->Assign(*FBWG);
  } else {
    // No edit since the last run: the store goes back to the same start that run had, without its
    // corrections. FBWG itself is not touched here.
    FBWGStore->Assign(*FBWGStart);
  }
  StartWeighingCorrections();
}

// Must come after the run's last write to FBWG. A later write would look like an edit to the next
// StartClusterBWGs, which would then take the run's own result as its start.
void TMob::EndClusterBWGs() { FBWGLeft = StoredForm(*FBWG); }

// Runs AWork with notices suppressed and lifts the suppression also when the work throws. Without
// the catch an exception would leave the mob muted, and later edits would no longer make its
// caches stale.
void TMob::WithoutNotices(const std::function<void()>& AWork) {
  SetSuppressed(true);
  try {
    AWork();
  } catch (...) {
    SetSuppressed(false);
    throw;
  }
  SetSuppressed(false);
}

// Mob owner query odds and ends

TSexType TMob::GetMobSex() const { return FMobClass->GetSex().GetSex(); }
TBreedType TMob::GetDamBreed() const { return FMobClass->GetDamBreed().GetBreed(); }
TBreedType TMob::GetSireBreed() const { return FMobClass->GetSireBreed().GetBreed(); }

void TMob::SetClassBreeds(TBreedType ADam, TBreedType ASire) {
  FMobClass->GetDamBreed().SetBreed(ADam);
  FMobClass->GetSireBreed().SetBreed(ASire);
}

// The cast cuts off the time of day, so 45000.75 asks for the unit of day 45000.
int TMob::GetUnitOn(double ADate) const { return FAllocation->GetByDate(static_cast<int32_t>(ADate)); }
void TMob::TouchAllocation() { FAllocation->TouchAll(); }
const TAllocationCache& TMob::GetRunUnits() { return FAllocation->GetAll(); }
bool TMob::GetIsPregnant(double ADate) const { return FMatings->GetIsPregnant(ADate); }
bool TMob::GetIsLactating(double ADate) const { return FMatings->GetIsLactating(ADate); }
TMating* TMob::FindNearestMating(double ADate) const { return FMatings->FindNearest(ADate); }

const TEventPricingQuery* TMob::GetPricing() const { return GetEnterprise(); }
TUndoObject* TMob::GetEnterpriseObject() const { return GetEnterprise(); }
// The events' reports go to the stability record of the cluster being run.
void TMob::ReportWeaningDifference(double ADate, const std::string& ACaption, float AA, float AB) {
  GetRunStability().GetWeaning().AnalyseDifference(this, ADate, ACaption, AA, AB);
}
void TMob::ReportSaleNumberChange(double ADate, const std::string& ACaption, double ANewValue, double AOldValue) {
  GetRunStability().GetSales().AnalyseDifference(this, ADate, ACaption, static_cast<float>(ANewValue),
                                                 static_cast<float>(AOldValue));
}
void TMob::ReportTransferDifference(double ADate, const std::string& ACaption, double ANewValue, double AOldValue) {
  GetRunStability().GetTransfers().AnalyseDifference(this, ADate, ACaption, static_cast<float>(ANewValue),
                                                     static_cast<float>(AOldValue));
}
// A plain mob has no wool type: the answer is false and AType keeps what the caller put in it.
bool TMob::GetWoolType(TWoolType& /*AType*/) const { return false; }

// The static object is shared by the mobs and holds no state, so handing out its address is
// enough. Null without a farm data set, where there are no open farms to read.
const TTransferFarmSet* TMob::GetFarmSet() const {
  static const TOpenFarmTransferSet kOpenFarms;  // holds nothing: it reads the set of open farms
  return FindFarmData() ? &kOpenFarms : nullptr;
}

TUndoObject* TMob::GetPlanObject() const { return TPlan::GetOwnerPlan(this); }

// A mob outside a plan counts as active, so it is not left out of work that asks for active plans.
bool TMob::GetPlanActive() const {
  const TPlan* plan = TPlan::GetOwnerPlan(this);
  return !plan || plan->GetActive();
}

// The farm plan is recognised by its place, the last in the farm's list, so reordering the plans
// changes the answer. A mob without a plan or a farm answers true.
bool TMob::GetIsFarmPlan() const {
  const TPlan* plan = TPlan::GetOwnerPlan(this);
  const TFarm* farm = GetOwnerFarm();
  if (!plan || !farm) return true;
  const TPlanList& plans = farm->GetPlans();
  return plans.GetCount() > 0 && plans.GetPlan(plans.GetCount() - 1) == plan;
}

std::string TMob::GetMostRecentName(int ACode) const { return FNames->GetMostRecent(ACode); }
void TMob::SetNameByCode(const std::string& AName, int ACode) { FNames->SetByCode(ACode, AName); }

// Cuts the name down to what is left without numbers at its end, so that mobs numbered apart can
// be matched. With " Ewes 2 1 " the first trim gives "Ewes 2 1", dropping the 1 and trimming gives
// "Ewes 2", and the next round gives "Ewes". A name made of digits alone becomes empty; digits
// inside a name stay.
std::string TMob::GetEssentialName(int ACode) const {
  std::string name = FNames->GetMostRecent(ACode);
  const auto trim = [&name] {
    const auto first = name.find_first_not_of(' ');
    // A name of nothing but spaces has no first character to keep; without this exit substr would
    // be given npos and throw.
    if (first == std::string::npos) {
      name.clear();
      return;
    }
    name = name.substr(first, name.find_last_not_of(' ') - first + 1);
  };
  trim();
  while (!name.empty() && name.back() >= '0' && name.back() <= '9') {
    name.pop_back();
    trim();
  }
  return name;
}

// Mob periods (filled through the set of open farms' mob run)

void TMob::RefillMobPeriods() {
  // Runs even when the list is intact, whereas FillStockPeriods below asks for a run just when one
  // is needed.
  if (TPeriodList* list = FMobPeriods->GetAllUnits()) list->ForceRun(true);
}

void TMob::FillStockPeriods() {
  if (TPeriodList* list = FStockPeriods->GetAllUnits()) list->RunIfNeeded();
}

// Gives -1 when no period covers the date. The index is the one GetPeriodWeights takes, and it is
// good until the list is filled again.
int TMob::GetPeriodIndexOn(double ADate) {
  TMobPeriodList& list = *FMobPeriods->GetAllUnits();
  const TMobPeriod* period = list.GetByDate(ADate);
  return period ? list.IndexOf(period) : -1;
}

int TMob::GetPeriodCount() { return FMobPeriods->GetAllUnits()->Count(); }

TMobPeriodWeights TMob::GetPeriodWeights(int AIndex) {
  // There is no range check here: AIndex has to lie between 0 and GetPeriodCount() - 1.
  const TMobPeriod& period = *FMobPeriods->GetAllUnits()->GetPeriod(AIndex);
  return {period.GetAny(), period.GetMeanLiveWt(), period.GetMeanFleeceWt()};
}

// On false AState is left as it was, so the caller must look at the result first. The values are
// listed in the order of the struct's members; a member added there has to be matched here.
bool TMob::GetMobPeriodOn(double ADate, TMobPeriodState& AState) const {
  const TMobPeriod* period = FMobPeriods->GetAllUnits()->GetByDate(ADate);
  if (!period) return false;
  AState = {period->GetNumber(), period->GetInitialNumber(), period->GetInitialOffspring(), period->GetStartLiveWt(),
            period->GetStartFleeceWt()};
  return true;
}

// Reads the closing weight of the run's last month or the opening weight of its first. Returns
// false, with AWeight untouched, when the calendar is missing, the run has no months or the month
// has no periods, so a weight of 0 is not mistaken for missing data.
bool TMob::GetRunBodyWt(bool AAtEnd, float& AWeight) {
  const TCalendar* cal = GetCal();
  if (!cal || cal->GetRun().GetCount() == 0) return false;
  const TMonthList& months = cal->GetRun().GetMonths();
  const int code = months.GetMonth(AAtEnd ? months.GetCount() - 1 : 0)->GetCode();
  const TMobPeriodSet* set = FMobPeriods->GetAllUnits()->GetMonthByCode(code, 0);
  if (!set || set->GetCount() == 0) return false;
  AWeight = AAtEnd ? set->EndBodyWt() : set->StartBodyWt();
  return true;
}

float TMob::GetDailyMEPerHead(int ACode, int APart) {
  const TMobPeriodSet* set = FMobPeriods->GetAllUnits()->GetMonthByCode(ACode, APart);
  return set ? set->GetAvgDailyMEPerHead1(efTotal) : 0;
}

// Adds one entry for the stock allocation to what AFacts already holds rather than replacing it.
// For another kind it returns false and adds nothing.
bool TMob::GetUnitFacts(TAllocationKind AKind, int AUnit, std::vector<TUnitFacts>& AFacts) {
  if (AKind != akStock) return false;
  TAllocationCache& all = FAllocation->GetAll();
  AFacts.push_back({all.GetIncludes(AUnit), all.Exclusive()});
  return true;
}


// Ages and eligibility

namespace {

// The reference live weight (kg) by which a stock class's default weight is scaled to the mob's mature weight.
float MobSpeciesReferenceWt(TSpecies ASpecies) {
  switch (ASpecies) {
    case spSheep:
      return 80;
    case spBeef:
      return 1070;
    case spDeer:
      return 260;
    default:
      return 1300;
  }
}

// July 1, August 2, ..., June 12.
int MobMonthFromJuly(int AMonth) { return AMonth + 6 > 12 ? AMonth - 6 : AMonth + 6; }

}  // namespace

// 999 months stands for mixed age. GetAge1 and GetAgeByDate return the same number, so comparisons
// such as age > 12 take such a mob as grown.
int TMob::AgeAtYearStart() const { return GetMixedAge() ? 999 : GetStartAge(); }

// Month codes are year * 100 + month, so comparing them as numbers puts them in time order. With a
// run from 202307, a start age of 10 and ACode 202310, the codes 202307, 202308 and 202309 are
// smaller, which gives 13. A month before the run gives the start age, and one past its end adds
// no more than the run's length.
int TMob::GetAge1(int ACode) const {
  if (GetMixedAge()) return 999;
  int months = 0;
  if (const TCalendar* cal = GetCal()) {
    const TMonthList& list = cal->GetRun().GetMonths();
    for (int i = 0; i < list.GetCount(); ++i)
      if (list.GetMonth(i)->GetCode() < ACode) ++months;
  }
  return AgeAtYearStart() + months;
}

// The same age as GetAge1 but with the days into the month as a fraction. Without a calendar there
// is nothing to count from, so the start age is returned.
float TMob::GetAgeByDate(double ADate) const {
  if (GetMixedAge()) return 999;
  const TCalendar* cal = GetCal();
  if (!cal) return static_cast<float>(AgeAtYearStart());
  return AgeFromRunStart(AgeAtYearStart(), cal->GetRun().GetStartDate(), ADate);
}

// Gathers in one go what the age of this mob depends on. For mixed age the other fields are left
// at 0 and null, since the age does not use them; that also keeps the comparison in GetAgeSource
// from failing over values without meaning.
TMob::TAgeSource TMob::AskAgeSource() const {
  TAgeSource source;
  source.MixedAge = GetMixedAge();
  source.AgeAtYearStart = source.MixedAge ? 0 : GetStartAge();
  source.Cal = source.MixedAge ? nullptr : GetCal();
  source.RunStart = source.Cal ? source.Cal->GetRun().GetStartDate() : 0;
  return source;
}

// While a run holds the sources they are returned without asking the calendar again, so nothing
// may change the start age, the mixed-age flag or the run range in that time. Debug builds ask
// anyway and throw on a difference; release builds go on with the held values.
TMob::TAgeSource TMob::GetAgeSource() const {
  if (!FRunAgeSourceHeld) return AskAgeSource();
#ifndef NDEBUG
  const TAgeSource asked = AskAgeSource();
  if (asked.MixedAge != FRunAgeSource.MixedAge || asked.AgeAtYearStart != FRunAgeSource.AgeAtYearStart ||
      asked.Cal != FRunAgeSource.Cal ||
      std::bit_cast<uint64_t>(asked.RunStart) != std::bit_cast<uint64_t>(FRunAgeSource.RunStart))
    throw std::logic_error("A mob's age sources changed while its run held them.");
#endif
  return FRunAgeSource;
}

// Takes months of 30.4 days and rounds to whole ones, then adds the share of the date's own month.
// With a run from 1 July, a start age of 10 and the date 16 September, 62 / 30.4 is 2.04 and
// rounds to 2, and 15 / 30 adds 0.5, giving 12.5.
float TMob::AgeFromRunStart(int AAgeAtYearStart, double ARunStart, double ADate) const {
  const TAgeDate& date = AgeDateOf(ADate);
  const double months = std::nearbyint((date.MonthStart - ARunStart) / 30.4);
  return static_cast<float>(AAgeAtYearStart + months + static_cast<double>(date.Day - 1) / date.MonthDays);
}

// Splitting a date into its month is costly and the same few dates recur, so the parts are kept in
// two steps: two entries in the mob, then a table per thread. The reference points into the mob's
// own entries and may be overwritten by a later date, so use it before asking for another.
const TMob::TAgeDate& TMob::AgeDateOf(double ADate) const {
  for (const TAgeDate& kept : FAgeDates)
    if (kept.Known && kept.Date == ADate) return kept;
  // The two entries are refilled in turn: FAgeDateOlder names the one filled longer ago, whether
  // or not it was read since.
  TAgeDate& entry = FAgeDates[FAgeDateOlder];
  FAgeDateOlder = 1 - FAgeDateOlder;
  // The mobs of a run ask the same period dates: a date one mob worked out, the next finds here. Each thread keeps
  // its own, and the parts are a function of the date alone.
  thread_local TAgeDate shared[256];
  const uint64_t bits = std::bit_cast<uint64_t>(ADate);
  // The product spreads the date's bits upwards, and the shift by 56 leaves the top 8 bits, an
  // index from 0 to 255 that fits the table. Dates that share a slot merely push each other out,
  // because the test below compares the full date before the parts are used.
  TAgeDate& slot = shared[(bits * 0x9E3779B97F4A7C15ull) >> 56];
  if (!(slot.Known && slot.Date == ADate)) {
    slot.Known = true;
    slot.Date = ADate;
    int year = 0, month = 0;
    DecodeDate(ADate, year, month, slot.Day);
    slot.MonthStart = EncodeDate(year, month, 1);
    slot.MonthDays = DaysInMonth(year, month);
  }
  entry = slot;
  return entry;
}

// Counts the start age back from the start of the run: a run from 1 July with an age of 10 gives 1
// September of the year before. A mixed-age mob would go back 999 months, so callers deal with
// mixed age first. Without a calendar it returns 0.
double TMob::BirthDate() const {
  const TCalendar* cal = GetCal();
  if (!cal) return 0;
  return IncMonth(cal->GetRun().GetStartDate(), -AgeAtYearStart());
}

// Sheep can be mated from 6 months after birth, the other species from 12. Mixed age gives 0, a
// date so early that any date of a run lies after it.
double TMob::GetEarliestMateDate() const {
  if (GetMixedAge()) return 0;
  return IncMonth(BirthDate(), FSpecies == spSheep ? 6 : 12);
}

bool TMob::GetCanBeMated(double ADate) const {
  return FMobClass->GetSex().IsFemale() && (GetMixedAge() || ADate >= GetEarliestMateDate());
}

// A female gives birth at the earliest when the species' number of days has passed since her
// earliest mating date: 147 for sheep, 282 for beef and 233 for deer. Mixed-age females answer
// true before the species is looked at.
bool TMob::GetCanGiveBirth(double ADate) const {
  if (!FMobClass->GetSex().IsFemale()) return false;
  if (GetMixedAge()) return true;
  switch (FSpecies) {
    case spSheep:
      return ADate >= GetEarliestMateDate() + 147;
    case spBeef:
      return ADate >= GetEarliestMateDate() + 282;
    case spDeer:
      return ADate >= GetEarliestMateDate() + 233;
    default:
      return false;
  }
}

// On the mating screen a long-term mob needs no more than a known age. Otherwise the age on the
// date, rounded to whole months, has to lie between 0 and 12: 12.4 passes, 12.6 rounds to 13 and
// fails. Mixed age comes out as 999 and fails too.
bool TMob::GetCanBeWeaned(double ADate, bool AMatingScreen) const {
  if (AMatingScreen && GetLongTerm()) return !GetMixedAge();
  const double age = std::nearbyint(GetAgeByDate(ADate));
  return age >= 0 && age <= 12;
}

// Gives the age in months of the youngest offspring on the date. Births still to come and those 13
// or more months back are passed over: births 61 and 304 days earlier give about 2.0 and 10, and
// 2.0 is returned. The result 0 means there are none, since a real age is above 0.
float TMob::GetOffspringAgeByDate(double ADate) const {
  float best = 0;
  bool found = false;
  for (int i = 0; i < FMatings->Count(); ++i) {
    const double age = (ADate - std::floor(FMatings->GetMating(i)->GetBirthDate())) / 30.4;
    if (age > 0 && age < 13 && (!found || age < best)) {
      best = static_cast<float>(age);
      found = true;
    }
  }
  return best;
}

std::string TMob::GetAgeClassLabel(int ACode) const {
  switch (GetAgeClass(ACode)) {
    case 1:
      return "R1";
    case 2:
      return "R2";
    case 3:
      return "MA";
    default:
      return std::string();
  }
}

// Stock classes

namespace {

// The class by the age at the start of the July-June year (months; negative before birth): the last test that holds
// wins.
int MobStockClassAtYearAge(TSexType ASex, double AYearAge) {
  const TStockClassList& list = GetStockClassList();
  const TStockClass* found = AYearAge < 0 ? list.FindBirthClass(ASex) : list.Find1YrClass(ASex);
  // Each later test replaces the result of the one before, even with null, so the order from young
  // to old matters. An age of 11 keeps the one-year class, 12 gives the two-year class and 24 the
  // three-year class. No class found becomes -1.
  if (AYearAge > 11) found = list.Find2YrClass(ASex);
  if (AYearAge > 23) found = list.Find3YrClass(ASex);
  return found ? found->Index() : -1;
}

}  // namespace

int TMob::GetStockClass1(int ACode) const {
  const TSexType sex = GetMobSex();
  if (GetMixedAge()) {
    const TStockClass* adult = GetStockClassList().FindAdultClass(sex);
    return adult ? adult->Index() : -1;
  }
  // Takes off the months since July to get the age at the start of that stock year. For October
  // and an age of 13, October is month 4 from July, so 13 - 3 = 10 and the animals are still in
  // the one-year class. They thus change class in July and not on their birthday.
  return MobStockClassAtYearAge(sex, GetAge1(ACode) - (MobMonthFromJuly(ACode % 100) - 1));
}

int TMob::GetStockClassByDate(double ADate) const {
  const TSexType sex = GetMobSex();
  if (GetMixedAge()) {
    const TStockClass* adult = GetStockClassList().FindAdultClass(sex);
    return adult ? adult->Index() : -1;
  }
  int year = 0, month = 0, day = 0;
  DecodeDate(ADate, year, month, day);
  // Works as in GetStockClass1, but the age carries the days of the month as a fraction.
  return MobStockClassAtYearAge(sex, GetAgeByDate(ADate) - (MobMonthFromJuly(month) - 1));
}

std::string TMob::GetNewStockClass(int ACode) const {
  const TStockClassScheme* scheme = GetStockClassSchemes().Current();
  return scheme ? scheme->GetClassBySexAgeMonth(GetMobSex(), GetAge1(ACode), ACode % 100) : std::string();
}

std::string TMob::GetClassicStockClass(int ACode) const {
  const TStockClassScheme* scheme = GetStockClassSchemes().Classic();
  return scheme ? scheme->GetClassBySexAgeMonth(GetMobSex(), GetAge1(ACode), ACode % 100) : std::string();
}

namespace {

// The month after the display range's last month; 0 without a calendar.
int MobMonthAfterDisplay(const TCalendar* ACal) {
  if (!ACal || ACal->GetDisplay().GetMonths().GetCount() == 0) return 0;
  const TMonthList& months = ACal->GetDisplay().GetMonths();
  return months.GetMonth(months.GetCount() - 1)->GetNextCode();
}

}  // namespace

std::string TMob::FinalNewStockClass() const { return GetNewStockClass(MobMonthAfterDisplay(GetCal())); }
std::string TMob::FinalClassicStockClass() const { return GetClassicStockClass(MobMonthAfterDisplay(GetCal())); }

// TM1 codes

int TMob::GetTM1Code(int ACode) const {
  // A start month of 0 means that none was stored; the code is then taken to belong to the first
  // month of the run.
  int startMonth = GetStartTM1Month();
  if (startMonth == 0)
    if (const TCalendar* cal = GetCal()) startMonth = cal->GetRun().GetStart1Code();
  int code = GetStartTM1Code();
  if (ACode == startMonth || startMonth <= 0) return code;
  // One step for every June strictly between the two months.
  const int earlier = std::min(ACode, startMonth), later = std::max(ACode, startMonth);
  int junes = 0;
  for (int year = earlier / 100; year <= later / 100; ++year) {
    // A June at either end is not counted, so the code moves on first in July. From 202404 to
    // 202407 there is one June in between and one step; from 202404 to 202406 there is none.
    const int june = year * 100 + 6;
    if (june > earlier && june < later) ++junes;
  }
  // Going forward each June leads to the next code, going back to the one before. The result
  // depends on the stored start alone and not on the months asked for earlier.
  for (int i = 0; i < junes; ++i) code = ACode > startMonth ? TTM1Schema::NextCode(code) : TTM1Schema::PrevCode(code);
  return code;
}

// Scores how well a code suits the mob, for choosing the best among several: 100 for the mob's own
// code, 20 each for the same name, a like sex and the same sex, and up to 12 for a close age, 172
// at most. A 0 stands for a code of the wrong species and for one that differs from a code the mob
// already has.
int TMob::TM1Compatibility(int AMonthCode, int ATM1Code) const {
  const int own = GetTM1Code(AMonthCode);
  if (ATM1Code != own && GetStartTM1Code() > 0) return 0;
  const TSpecies codeSpecies = TTM1Schema::Species(ATM1Code);
  // Codes that are neither sheep nor deer suit beef and dairy mobs alike.
  const bool fits = codeSpecies == spSheep   ? FSpecies == spSheep
                    : codeSpecies == spDeer  ? FSpecies == spDeer
                                             : FSpecies == spBeef || FSpecies == spDairy;
  if (!fits) return 0;
  int result = 0;
  if (ATM1Code == own) result += 100;
  if (GetMostRecentName(AMonthCode) == TTM1Schema::Name(ATM1Code)) result += 20;
  if (FMobClass->GetSex().GetIsLike(TTM1Schema::Sex(ATM1Code))) result += 20;
  if (GetMobSex() == TTM1Schema::Sex(ATM1Code)) result += 20;
  const double gap = std::fabs(static_cast<double>(GetAge1(AMonthCode)) - TTM1Schema::Age(ATM1Code, AMonthCode % 100));
  // A gap of 3 months earns 9 points; from 12 months on it earns none. The cap comes before the
  // conversion to int, so the large gap of a mixed-age mob cannot push the score down.
  result += 12 - static_cast<int>(std::min(12.0, std::nearbyint(gap)));
  return result;
}

// The code and its month belong together: GetTM1Code counts the Junes from that month, so changing
// one without the other would shift the code in the other months.
void TMob::SetTM1Code(int ACode, int AValue) {
  SetStartTM1Code(AValue);
  SetStartTM1Month(ACode);
}

// Mature weight

float TMob::GetMatureLwt() const {
  // Worked out on first use and kept until TouchMatureLwts. Whatever alters the class's weight or
  // the multiplier has to call that, or this and the three powers below stay at their old values.
  if (FMatureLwt < 0)
    FMatureLwt = static_cast<float>(static_cast<double>(FMobClass->MatureWtUnadjusted()) * GetAdjustMatureWt());
  return FMatureLwt;
}

float TMob::GetMatureLwt027() const {
  if (FMatureLwt027 < 0) FMatureLwt027 = static_cast<float>(std::pow(static_cast<double>(GetMatureLwt()), 0.27));
  return FMatureLwt027;
}

float TMob::GetMatureLwt073() const {
  if (FMatureLwt073 < 0) FMatureLwt073 = static_cast<float>(std::pow(static_cast<double>(GetMatureLwt()), 0.73));
  return FMatureLwt073;
}

float TMob::GetMatureLwt075() const {
  if (FMatureLwt075 < 0) FMatureLwt075 = static_cast<float>(std::pow(static_cast<double>(GetMatureLwt()), 0.75));
  return FMatureLwt075;
}

// Scales the default weight of the stock class by the mob's mature weight. For sheep with a mature
// weight of 60, a class default of 40 gives 40 * 60 / 80 = 30 kg. Returns 0 when there is no class
// for the mob.
float TMob::GetDefaultLwt1(int ACode) const {
  const TStockClass* found = GetStockClassList().GetItem(GetStockClass1(ACode));
  if (!found) return 0;
  return static_cast<float>(found->DefaultLwt() * static_cast<double>(GetMatureLwt()) / MobSpeciesReferenceWt(FSpecies));
}

// Results and money

float TMob::GetDenom(char ACode, int ADate1, int ADate2, int AFarmlet) {
  TFarm* farm = GetOwnerFarm();
  return StockOwnerDenom(*FStockPeriods, farm ? farm->GetPlan() : nullptr, ACode, ADate1, ADate2, AFarmlet, false);
}

// Judged by what brings animals in, namely the opening number, purchases, transfers in and weaned
// animals, for both age groups. It does not look at the periods, so it needs no finished run.
bool TMob::Empty() const {
  if (FEvents->GetInitialEvent().GetAny()) return false;
  const TEventSet& all = FEvents->GetAll();
  return all.PurchaseNumber(saMain) + all.PurchaseNumber(saMinor) == 0 &&
         all.TransferInNumber1(saMain) + all.TransferInNumber1(saMinor) == 0 && all.WeanNumber() == 0;
}

// The age when the mob first gets animals with a known weight: the opening event first, then the
// purchases in the order of the event set. An acquisition with a weight of 0 is passed over.
// Animals weaned or transferred in do not count here, and 0 means nothing was found.
float TMob::GetFirstAge() const {
  const TPurchase& initial = FEvents->GetInitialEvent();
  if (initial.GetAny() && initial.GetAdult().GetLiveWt() > 0) return GetAgeByDate(initial.GetEventDate());
  const TEventSet& all = FEvents->GetAll();
  for (int i = 0; i < all.GetCount(); ++i) {
    const TMobEvent* event = all.GetEvent(i);
    if (event->GetIsNull() || event->GetEventType() != etPurchase) continue;
    const auto* purchase = dynamic_cast<const TAcquire*>(event);
    if (purchase && purchase->GetAny() && purchase->GetAdult().GetLiveWt() > 0)
      return GetAgeByDate(event->GetEventDate());
  }
  return 0;
}

// Differs from GetFirstAge in two ways: animals weaned in count as well, and the first event with
// animals decides even when its weight is 0.
float TMob::GetFirstBodyWt() const {
  const TPurchase& initial = FEvents->GetInitialEvent();
  if (initial.GetAny()) return initial.GetAdult().GetBodyWt();
  const TEventSet& all = FEvents->GetAll();
  // The all-events set holds the dated events alone, the opening event apart.
  for (int i = 0; i < all.GetCount(); ++i) {
    const TMobEvent* event = all.GetEvent(i);
    if (event->GetIsNull() || (event->GetEventType() != etPurchase && event->GetEventType() != etWeanIn)) continue;
    const auto* acquire = dynamic_cast<const TAcquire*>(event);
    if (acquire && acquire->GetAny()) return acquire->GetAdult().GetBodyWt();
  }
  return 0;
}

bool TMob::GetLivedThroughJuly(int ACode) const {
  const int age = GetAge1(ACode);
  if (age > 12) return true;
  // July is the month of ACode or one of the age's months before it.
  const int month = ACode % 100;
  // Months since the last July: for September (9 - 7 + 12) % 12 = 2, for May 10. Adding 12 keeps
  // the remainder from going negative in the months before July. Animals aged 2 months in
  // September were there in July, those aged 1 month were not.
  const int monthsBack = (month - 7 + 12) % 12;
  return monthsBack == 0 || monthsBack <= age;
}

std::string TMob::ReallyLongName() const {
  const TFarmObject* farm = GetFarm();
  const auto* store = dynamic_cast<const TStoreObject*>(farm);
  std::string enterprise;
  if (const auto* owner = dynamic_cast<const TStoreObject*>(GetEnterpriseObject())) enterprise = owner->GetName();
  return '[' + (store ? store->GetName() : std::string()) + "] " + enterprise + ": " + GetName();
}

std::string TMob::SingleName() const {
  const std::string name = GetName();
  // "Ewes" becomes "Ewe". The size test leaves a name that is just "s" alone, which would
  // otherwise become empty.
  return name.size() > 1 && name.back() == 's' ? name.substr(0, name.size() - 1) : name;
}

float TMob::WRecOpen() const { return FEvents->GetInitialEvent().GetAdult().GetTotLiveWt(); }

// Sets the weight of animals that arrive on the first day of the month by purchase or transfer.
// The date has to match the month's start exactly, so arrivals later in the month keep their own
// weight. A month outside the display range is ignored.
void TMob::SetTargetLwt3(int ACode, float ALwt) {
  const TCalendar* cal = GetCal();
  if (!cal) return;
  const TMonth* month = cal->GetDisplay().GetMonthByCode(ACode);
  if (!month) return;
  const double first = month->GetStartDate();
  const TEventSet& all = FEvents->GetAll();
  for (int i = 0; i < all.GetCount(); ++i) {
    TMobEvent* event = all.GetEvent(i);
    if (event->GetEventType() != etPurchase && event->GetEventType() != etTransferIn) continue;
    if (event->GetEventDate() != first) continue;
    if (auto* acquire = dynamic_cast<TAcquire*>(event)) acquire->GetAdult().SetLiveWt(ALwt);
  }
  // The opening event is not in the set walked above, so in the run's first month it is set
  // separately.
  if (ACode == cal->GetRun().GetStart1Code()) FEvents->GetInitialEvent().GetAdult().SetLiveWt(ALwt);
}

// Says until which day this mob depends on AMob: the end of the run for itself and for the mob it
// ages from directly, 0 for others. Longer ageing chains and transfers are not followed.
int TMob::GetDependsOn3(const TMob* AMob, int /*ABefore*/) const {
  if (AMob == this || (GetOpenState() == osAged && GetOtherMobObject() == AMob)) {
    const TCalendar* cal = GetCal();
    return cal ? cal->GetRun().GetEndDateInt() : 0;
  }
  return 0;
}

namespace {

// A period counts as stocked when it holds animals or opens with some.
bool MobPeriodStocked(const TMobPeriod& APeriod) { return APeriod.GetAny() || APeriod.GetInitialNumber() > 0; }

bool MobSetStocked(const TMobPeriodSet& ASet) {
  for (int i = 0; i < ASet.GetCount(); ++i)
    if (MobPeriodStocked(*ASet.GetPeriod(i))) return true;
  return false;
}

// Adults or offspring sold or transferred out.
bool MobEventsSoldAny(const TEventSet& AEvents) {
  return AEvents.SaleNumber(saMain) + AEvents.TransferOutNumber1(saMain) + AEvents.SaleNumber(saMinor) +
             AEvents.TransferOutNumber1(saMinor) >
         0;
}

// Whether a whole-month set of the run's last 12 months (AYearsBack 0) or of the 12 before them (1) holds animals;
// months outside the run range count as empty.
bool MobAnyInYearBack(TMob& AMob, int AYearsBack) {
  const TCalendar* cal = AMob.GetCal();
  if (!cal) return false;
  TMobPeriodList& list = *AMob.GetMobPeriods().GetAllUnits();
  const TMonthList& months = cal->GetRun().GetMonths();
  // In a run of 30 months the last year is indexes 18 to 29 and the one before 6 to 17. In a run
  // of 18 months the year before shrinks to 0 to 5, and in one of 10 months last is -3, so the
  // loop does not run and the answer is false.
  const int last = months.GetCount() - 1 - 12 * AYearsBack;
  for (int i = std::max(0, last - 11); i <= last; ++i) {
    const TMobPeriodSet* set = list.GetMonthByCode(months.GetMonth(i)->GetCode(), 0);
    if (set && set->Any()) return true;
  }
  return false;
}

}  // namespace

float TMob::GetExpenses() { return FEvents->GetDisplay().PurchaseCost() + AnimalHealthCost(); }
float TMob::GetIncome() { return FEvents->GetDisplay().SaleIncome(); }

TMobPlanCostQuery* TMob::GetPlanCosts() const {
  return FPlanCosts.Get([this] { return TMobPlanCostQuery::Find<TUndoObject>(const_cast<TMob*>(this)); });
}

TFarm* TMob::GetOwnerFarm() const { return FOwnerFarm.Get([this] { return dynamic_cast<TFarm*>(GetFarm()); }); }

TPlan* TMob::GetOwnerPlan() const { return FOwnerPlan.Get([this] { return TPlan::GetOwnerPlan(this); }); }

// The plan's cost is per head and year, so each display period is charged for its share of a year.
// With a cost of 5, 100 animals for 30 days in a year of 365.5 days cost 5 * 100 * 30 / 365.5,
// about 41. Mobs that exclude health and mobs without a plan cost 0.
float TMob::AnimalHealthCost() {
  const TCalendar* cal = GetCal();
  if (GetExcludeHealth() || !cal || cal->GetDisplay().GetCount() == 0) return 0;
  // The days of an average year of the display range.
  const double yearDays = cal->GetDisplay().GetDays() / (cal->GetDisplay().GetCount() / 12.0);
  if (yearDays <= 0) return 0;
  const TMobPlanCostQuery* plan = GetPlanCosts();
  if (!plan) return 0;
  double total = 0;
  const TMobPeriodSet& display = FMobPeriods->GetAllUnits()->GetDisplay();
  for (int i = 0; i < display.GetCount(); ++i) {
    const TMobPeriod& period = *display.GetPeriod(i);
    const double cost = plan->GetAnimalHealthCost(period.GetStockClass(), period.GetMonthCode());
    total += cost * period.GetNumber() * period.GetDays() / yearDays;
  }
  return static_cast<float>(total);
}

// Decides whether the mob is worth showing in the display range. It uses the periods when they are
// up to date and otherwise falls back on the inputs, erring on the side of showing the mob, so
// that drawing a list does not start a run.
bool TMob::Visible() {
  const TCalendar* cal = GetCal();
  if (!cal) return true;
  const TMonthRange& display = cal->GetDisplay();
  const TMonthRange& run = cal->GetRun();
  // When the display has as many months as the run nothing lies outside it, so there is nothing to
  // hide.
  if (display.GetCount() == run.GetCount()) return true;
  const int age = GetAge1(display.GetStart1Code());
  // Animals born in the display's first month or in the 11 after it: an age of 0 down to -11 at
  // the start.
  if (age < 1 && age > -12) return true;
  TMobPeriodList* list = FMobPeriods->GetAllUnits();
  if (!list || !list->GetIntact()) {
    // Not run yet: judged from the inputs, without running the model.
    if (FEvents->GetDisplay().TransactionCount() > 0 || FEvents->GetAll().TransactionCount() == 0) return true;
    // A display that starts later than the run shows animals whose number follows from the run
    // alone, so without one the mob stays visible. When both start together the opening event can
    // answer.
    if (display.GetStartDate() != run.GetStartDate()) return true;
    return FEvents->GetInitialEvent().GetAny();
  }
  const TMobPeriodSet& all = list->GetAll();
  bool stocked = false;
  for (int i = 0; i < all.GetCount(); ++i) {
    const TMobPeriod& period = *all.GetPeriod(i);
    if (!MobPeriodStocked(period)) continue;
    if (display.GetMonthCodeInRange(period.GetMonthCode())) return true;
    stocked = true;
  }
  // Stocked only outside the display range: shown only for the transactions it has there. A mob that never holds
  // animals stays visible.
  return !stocked || FEvents->GetDisplay().TransactionCount() > 0;
}

// Results over the mob periods (the all-units list, filled on demand)

bool TMob::Any() {
  // Sales and transfers out count beside the periods, so a mob whose animals have all left still
  // counts as used. AnyDisplay applies the same test to the display range.
  return MobSetStocked(FMobPeriods->GetAllUnits()->GetAll()) || MobEventsSoldAny(FEvents->GetAll());
}

bool TMob::AnyDisplay() {
  return MobSetStocked(FMobPeriods->GetAllUnits()->GetDisplay()) || MobEventsSoldAny(FEvents->GetDisplay());
}

bool TMob::AnyInFinalYear() { return MobAnyInYearBack(*this, 0); }
bool TMob::AnyInPrevFinalYear() { return MobAnyInYearBack(*this, 1); }

// A mob with no animals is still kept when another event weans or transfers into it, even if that
// event brings none at present.
bool TMob::CanBeDeleted() {
  if (Any()) return false;
  const TEventSet& all = FEvents->GetAll();
  for (int i = 0; i < all.GetCount(); ++i) {
    const TMobEvent* event = all.GetEvent(i);
    if (!event->GetIsNull() && (event->GetEventType() == etWeanIn || event->GetEventType() == etTransferIn))
      return false;
  }
  return true;
}

bool TMob::HasConceptus() {
  if (!FMobClass->GetSex().IsFemale()) return false;
  const TMobPeriodSet& display = FMobPeriods->GetAllUnits()->GetDisplay();
  for (int i = 0; i < display.GetCount(); ++i)
    if (display.GetPeriod(i)->GetIsPregnant()) return true;
  return false;
}

bool TMob::HasLactation() {
  if (!FMobClass->GetSex().IsFemale()) return false;
  const TMobPeriodSet& display = FMobPeriods->GetAllUnits()->GetDisplay();
  // The first period's lactation is carried in from before the display range.
  for (int i = 1; i < display.GetCount(); ++i)
    if (display.GetPeriod(i)->GetIsLactating()) return true;
  return false;
}

int TMob::GetMonthlyEndNumber(int ACode, int ASub) {
  const TMobPeriodSet* set = FMobPeriods->GetAllUnits()->GetMonthByCode(ACode, ASub);
  return set ? set->EndNumber() : 0;
}

float TMob::GetMonthlyEndWeight(int ACode, int ASub) {
  const TMobPeriodSet* set = FMobPeriods->GetAllUnits()->GetMonthByCode(ACode, ASub);
  // An average weight without animals means nothing, so a month that ends empty gives 0 instead.
  return set && set->EndNumber() > 0 ? set->EndLiveWt() : 0;
}

// True in the month in which animals appear: stocked now and not in the month before. In the first
// display month being stocked is enough, as the month before is not shown. A preceding month that
// is not in the run counts as empty.
bool TMob::GetFreshStock(int ACode) {
  TMobPeriodList& list = *FMobPeriods->GetAllUnits();
  const TMobPeriodSet* set = list.GetMonthByCode(ACode, 0);
  const bool stocked = set && set->Any();
  const TCalendar* cal = GetCal();
  if (cal && ACode == cal->GetDisplay().GetStart1Code()) return stocked;
  const TMobPeriodSet* before = list.GetMonthByCode(PrevMonthCode(ACode), 0);
  return stocked && !(before && before->Any());
}

// A single empty period is enough, so a month in which the animals are sold halfway answers true
// even though it was stocked at first. A month without a period set answers false.
bool TMob::GetZeroStock(int ACode) {
  const TMobPeriodSet* set = FMobPeriods->GetAllUnits()->GetMonthByCode(ACode, 0);
  if (!set) return false;
  for (int i = 0; i < set->GetCount(); ++i)
    if (!set->GetPeriod(i)->GetAny()) return true;
  return false;
}

// The opening weight of a month is the closing weight of the month before, so the run's first
// month has none to take it from and gives 0.
float TMob::GetStartLwt1(int ACode) {
  const TCalendar* cal = GetCal();
  if (!cal || ACode <= cal->GetRun().GetStart1Code()) return 0;
  const TMobPeriodSet* set = FMobPeriods->GetAllUnits()->GetMonthByCode(PrevMonthCode(ACode), 0);
  return set ? set->EndLiveWt() : 0;
}

float TMob::WRecClose() {
  const TMobPeriodSet& display = FMobPeriods->GetAllUnits()->GetDisplay();
  return static_cast<float>(static_cast<double>(display.EndNumber()) * display.EndLiveWt());
}

float TMob::WRecDie() {
  const TCalendar* cal = GetCal();
  if (!cal) return 0;
  TMobPeriodList& list = *FMobPeriods->GetAllUnits();
  double total = 0;
  const TMonthList& months = cal->GetDisplay().GetMonths();
  for (int i = 0; i < months.GetCount(); ++i) {
    const int code = months.GetMonth(i)->GetCode();
    const TMobPeriodSet* set = list.GetMonthByCode(code, 0);
    const TEventSet* events = FEvents->GetMonthByCode(code, 0);
    // Deaths are weighed at the month's opening weight: 3 deaths in a month that opens at 50 kg
    // add 150 kg. Just the adult group is counted.
    if (set && events) total += static_cast<double>(events->DeathNumber1(saMain)) * set->StartLiveWt();
  }
  return static_cast<float>(total);
}

// Live weight gained, found as a balance: what left or remains less what was there or came in.
// With 2000 sold, 6000 at the close, 100 died, 5000 at the opening and 1000 bought, the gain is
// 2100.
float TMob::WRecChange() {
  const TEventSet& display = FEvents->GetDisplay();
  return static_cast<float>(static_cast<double>(display.SaleLwtTotal()) + WRecClose() + WRecDie() - WRecOpen() -
                            display.PurchaseWtTotal() - display.WeanWtTotal());
}

// Report texts

namespace {

// The mating of the list with the earliest whole-day birth date; none without matings.
TMating* MobEarliestBirthMating(TMatingList& AMatings) {
  TMating* found = nullptr;
  double earliest = 0;
  for (int i = 0; i < AMatings.Count(); ++i) {
    TMating* mating = AMatings.GetMating(i);
    const double birth = std::floor(mating->GetBirthDate());
    // The strict comparison keeps the first mating in the list when two have the same birth day.
    if (!found || birth < earliest) {
      found = mating;
      earliest = birth;
    }
  }
  return found;
}

}  // namespace

std::string TMob::BirthDateAsString() const {
  TMating* mating = MobEarliestBirthMating(*FMatings);
  // A birth date whose whole day is 0 or less is taken as not set and gives an empty text.
  // Otherwise the text holds the birth and the weaning date.
  if (!mating || std::floor(mating->GetBirthDate()) <= 0) return std::string();
  return FormatDateTime("dd mmm", mating->GetBirthDate()) + ", " + FormatDateTime("dd mmm", mating->GetWeanDate());
}

std::string TMob::ShearingAsString() const {
  std::string text;
  const TEventSet& display = FEvents->GetDisplay();
  for (int i = 0; i < display.GetCount(); ++i) {
    const TMobEvent* event = display.GetEvent(i);
    if (event->GetEventType() != etShear || event->GetIsNull()) continue;
    if (!text.empty()) text += ", ";
    text += FormatDateTime("dd mmm", event->GetEventDate());
  }
  return text;
}

std::string TMob::ReproAsString() const {
  TMating* mating = MobEarliestBirthMating(*FMatings);
  if (!mating) return std::string();
  // The pregnancy, tailing and weaning percentages of the mating with the earliest birth, as whole
  // numbers, for instance "95, 130, 125".
  return FormatPattern(mating->GetMate().GetPregPct(), "0") + ", " +
         FormatPattern(mating->GetBirth().GetTailPct(), "0") + ", " +
         FormatPattern(mating->GetWean().GetWeanPctBest(), "0");
}

// Names and links

std::string MakeUniqueMobName(std::string_view ABase, const std::function<bool(const std::string&)>& ATaken) {
  // Spaces and digits at the end are dropped first, so numbering a numbered name does not pile up:
  // "Ewes 2" becomes "Ewes", and if "Ewes 2" is taken the result is "Ewes 3". Counting starts at
  // 2, as the bare name stands for the first. The loop ends at the first name ATaken refuses to
  // claim.
  std::string base(ABase);
  while (!base.empty() && (base.back() == ' ' || (base.back() >= '0' && base.back() <= '9'))) base.pop_back();
  for (int n = 2;; ++n) {
    std::string name = base + " " + std::to_string(n);
    if (!ATaken(name)) return name;
  }
}

TEnterprise* TMob::GetEnterprise() const {
  // Told by the class reference: every price and carcass weight a period reads asks this, and a dynamic_cast costs far
  // more.
  const TUndoObject* list = GetParent();
  // The mob's parent is the list and the list's parent the enterprise. A mob outside a list, or in
  // a list with another owner, gets null, so callers have to test the result.
  TUndoObject* owner = list ? list->GetParent() : nullptr;
  return owner && owner->InheritsFrom(TEnterprise::ClassInfo()) ? static_cast<TEnterprise*>(owner) : nullptr;
}

namespace {

// The first and last month codes of a range; false when it has no months.
bool MobRangeCodes(const TMonthRange& ARange, int& AFirst, int& ALast) {
  const TMonthList& months = ARange.GetMonths();
  if (months.GetCount() == 0) return false;
  AFirst = months.GetFirst()->GetCode();
  ALast = months.GetLast()->GetCode();
  return true;
}

}  // namespace

// A mob may carry different names in different months, so the name covers the first to the last
// display month. Without a calendar or display months it falls back on the name for code 0.
std::string TMob::GetName() const {
  const TCalendar* cal = GetCal();
  int first = 0, last = 0;
  if (!cal || !MobRangeCodes(cal->GetDisplay(), first, last)) return FNames->GetMostRecent1(0);
  return FNames->GetComboString(first, last);
}

std::string TMob::GetCaption() const {
  const TCalendar* cal = GetCal();
  const TEnterprise* enterprise = GetEnterprise();
  return (enterprise ? enterprise->GetCaption() : std::string()) + " : " +
         FNames->GetMostRecent1(cal ? cal->GetDisplay().GetStart1Code() : 0);
}

std::string TMob::LongName() const {
  const TEnterprise* enterprise = GetEnterprise();
  return (enterprise ? enterprise->GetName() : std::string()) + ": " + GetName();
}

// Names the mob as it is called in AMonthCode and not over the display range as GetName does. With
// both flags the form is "[Farm] Enterprise: Mob"; a missing farm or enterprise leaves its place
// empty but keeps the punctuation.
std::string TMob::QualifiedName(bool AInclFarm, bool AInclEnt, int AMonthCode) const {
  std::string text;
  if (AInclFarm) {
    const TFarmObject* farm = GetFarm();
    text += '[' + (farm ? farm->GetName() : std::string()) + "] ";
  }
  if (AInclEnt) {
    const TEnterprise* enterprise = GetEnterprise();
    text += (enterprise ? enterprise->GetName() : std::string()) + ": ";
  }
  return text + FNames->GetMostRecent1(AMonthCode);
}

std::string TMob::NameWithPlan() const {
  const TPlan* plan = TPlan::GetOwnerPlan(this);
  return (plan ? plan->GetName() : std::string()) + " " + GetName();
}

// Built from the mob's position in its list, so it changes when mobs are moved or removed and
// should not be stored as a lasting key. Outside a list the index is -1.
std::string TMob::GetIDString() const {
  const TUndoList* list = GetMobList();
  const TEnterprise* enterprise = GetEnterprise();
  return 'M' + std::to_string(list ? list->IndexOf(this) : -1) +
         (enterprise ? enterprise->GetIDString() : std::string());
}

// Compares the names stored for the run's first month and renames this mob alone, for that month.
// A name no other mob has is left as it is. The other names are collected beforehand, so the
// search for a free one does not ask the mobs again each time.
void TMob::MakeNameUnique() {
  const TCalendar* cal = GetCal();
  if (!cal) return;
  const int code = cal->GetRun().GetStart1Code();
  std::vector<std::string> taken;
  for (TMob* mob : ListMobs())
    if (mob != this) taken.push_back(mob->GetNames().GetByCode(code));
  const auto isTaken = [&taken](const std::string& AName) {
    return std::find(taken.begin(), taken.end(), AName) != taken.end();
  };
  const std::string own = FNames->GetByCode(code);
  if (!isTaken(own)) return;
  FNames->SetByCode(code, MakeUniqueMobName(own, isTaken));
}

std::string TMob::GetOpenStateAsString() const {
  switch (GetOpenState()) {
    case osAged:
      // GetOpenState answers osAged just when a link is set, so there is a mob to name here.
      return GetOtherMobObject()->GetName();
    case osNone:
      return "None";
    default:
      return std::string();
  }
}

// Takes the texts that FillOpenStateMenu offers. With two mobs of the same name the first in the
// list is linked, and a name not found changes nothing.
void TMob::SetOpenStateAsString(std::string_view AValue) {
  if (AValue == "None") {
    SetOpenState(osNone);
    SetOtherMob(nullptr);
    return;
  }
  for (TMob* mob : ListMobs())
    if (mob != this && mob->GetName() == AValue) {
      // The link goes in before the state: SetOpenState clears mixed age just when the effective
      // state is osAged, and that needs the link.
      SetOtherMob(mob);
      SetOpenState(osAged);
      return;
    }
}

// Offers the mobs this one may age from. A candidate that already depends on this mob would close
// a loop, one of mixed age has no age to hand on, and one of the other sex cannot become this mob.
// "None" comes last.
void TMob::FillOpenStateMenu(std::vector<std::string>& AItems) const {
  AItems.clear();
  const std::vector<TMob*> mobs = ListMobs();
  for (TMob* candidate : mobs) {
    if (candidate == this || candidate->GetDependsOn(this) || candidate->GetMixedAge() ||
        candidate->GetMobSex() != GetMobSex())
      continue;
    // A mob can age into one other mob, so candidates already used by another are left out. This
    // mob itself is not counted, which keeps its present choice in the menu.
    const bool agedFrom = std::any_of(mobs.begin(), mobs.end(), [this, candidate](const TMob* AMob) {
      return AMob != this && AMob->GetOpenState() == osAged && AMob->GetOtherMobObject() == candidate;
    });
    if (!agedFrom) AItems.push_back(candidate->GetName());
  }
  AItems.emplace_back("None");
}

// Follows the ageing links alone, not the transfers, and a mob counts as depending on itself.
bool TMob::GetDependsOn(const TMob* AMob) const {
  // A chain of ageing links is at most as long as the list; a stored loop ends there instead of recurring forever.
  const TMob* mob = this;
  // With 4 mobs in the list up to 5 are looked at, enough for the longest chain without a repeat.
  for (size_t steps = ListMobs().size() + 1; mob && steps > 0; --steps) {
    if (mob == AMob) return true;
    if (mob->GetOpenState() == osNone) return false;
    mob = mob->GetOtherMobObject();
  }
  return false;
}

bool TMob::HasTransfersFromMob(const TMob* AMob) const {
  return AMob && AMob->GetEvents().GetAll().HasTransfersInto(this);
}

// Adds the transfers that come straight from AMob to the ageing chain; what reached AMob from
// other mobs is not followed.
bool TMob::GetDependsOn1(const TMob* AMob) const { return GetDependsOn(AMob) || HasTransfersFromMob(AMob); }

bool TMob::HasTransfersFrom(const TEnterprise* AEnterprise) const {
  if (!AEnterprise) return false;
  const TMobList& mobs = AEnterprise->GetMobs();
  for (int i = 0; i < mobs.GetCount(); ++i)
    if (HasTransfersFromMob(mobs.GetMob(i))) return true;
  return false;
}

// Looks further than GetDependsOn1: it goes on from the ageing link and from transfers between
// mobs of the same species in the plan. It marks mobs with the temporary flag as it goes, so
// callers start through DependsOnMob.
bool TMob::GetDependsOn2(const TMob* AMob) {
  if (this == AMob) return true;
  if (GetOpenState() == osAged) {
    TMob* other = GetOtherMobObject();
    if (other == AMob) return true;
    // A stored loop of ageing links (the other mob ages from this one) is not followed round.
    if (other && !other->GetDependsOn(this) && other->GetDependsOn2(AMob)) return true;
  }
  const TPlan* plan = TPlan::GetOwnerPlan(this);
  if (!plan) return false;
  const TEnterpriseList& enterprises = plan->GetEnterprises();
  for (int e = 0; e < enterprises.GetCount(); ++e) {
    const TEnterprise* enterprise = enterprises.GetEnterprise(e);
    if (enterprise->GetSpecies() != FSpecies) continue;
    const TMobList& mobs = enterprise->GetMobs();
    for (int i = 0; i < mobs.GetCount(); ++i) {
      TMob* mob = mobs.GetMob(i);
      if (mob->GetTempBool()) continue;
      mob->SetTempBool(true);
      if (HasTransfersFromMob(mob) && mob->GetDependsOn2(AMob)) return true;
    }
  }
  return false;
}

bool TMob::DependsOnMob(const TMobOwnerQuery* AOther) {
  // GetDependsOn2 leaves its flags set when it returns. Without clearing them first, mobs marked
  // by the last search would be skipped in this one.
  if (TPlan* plan = TPlan::GetOwnerPlan(this)) plan->ClearTempFlags();
  return GetDependsOn2(dynamic_cast<const TMob*>(AOther));
}

void TMob::UpdateMatingTallies() {
  if (TEnterprise* enterprise = GetEnterprise()) enterprise->UpdateMatingTallies();
}

// Tells whether the number in this mob feeds through to AMob, by ageing or by transfers after day
// AAfter whose amount depends on the number present. Transfers of a set number break the link and
// are passed over. With AFix such transfers are turned into set numbers instead of being reported.
bool TMob::AffectsNumbersOf(const TMob* AMob, int AAfter, bool AFix) {
  if (!GetLongTerm()) return false;
  if (this == AMob) return true;
  // The ageing links are followed only down a chain that has not come back to this mob.
  for (TMob* mob : ListMobs())
    if (mob != this && mob->GetOpenState() == osAged && mob->GetOtherMobObject() == this && !GetDependsOn(mob) &&
        mob->AffectsNumbersOf(AMob, AAfter, AFix))
      return true;
  const TEventSet& events = FEvents->GetAll();
  for (int i = 0; i < events.GetCount(); ++i) {
    auto* transfer = dynamic_cast<TTransferOut*>(events.GetEvent(i));
    // A transfer on or before AAfter took place too early to carry the effect on. The next call
    // gets this transfer's own day, so along transfers the dates rise strictly and the search
    // cannot go round for ever.
    if (!transfer || transfer->GetDateInt() <= AAfter || transfer->GetSell().GetVerb() == svNumber) continue;
    auto* dest = dynamic_cast<TMob*>(transfer->GetDest().GetMob());
    if (!dest || !dest->AffectsNumbersOf(AMob, transfer->GetDateInt(), AFix)) continue;
    // With AFix the search goes on past the first find, so that the remaining transfers are
    // converted too. The innermost link is converted first; the mobs before it then get false and,
    // if no other path is left, keep their own transfers as they are.
    if (!AFix) return true;
    MessageOK("The " + transfer->DateAsString() + " transfer from " + GetName() +
              " has been converted from \"All\" to a fixed number. " +
              " This is done to protect calf numbers from a feedback loop.");
    transfer->GetSell().SetVerb(svNumber);
    // The set amount is the adult number the transfer holds, so the mob no longer sends on a share
    // of whatever its own number becomes.
    transfer->GetSell().SetAmount(static_cast<float>(transfer->GetAdult().GetNumber()));
  }
  return false;
}
