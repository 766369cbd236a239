/*
 * Ties an enterprise's mobs to what is worked out from them: stock, mating, monthly and financial
 * periods, mating tallies and averages. Those results are cached; Change marks the enterprise's
 * own caches and the tallies stale before it passes the change to the base, and the Touch methods
 * drop chosen parts. Prices and weights are looked up through the schedule, the owning farm or the
 * plan, and come out as 0 when there is none. A rename reaches beyond the enterprise, as it also
 * looks for transfers with other farms and renames their remote ends.
 */
#include "model/stock/enterprise.h"

#include <algorithm>
#include <cmath>

#include "common/comma_text.h"
#include "common/persist/undo_boolean.h"
#include "common/persist/undo_byte.h"
#include "common/persist/undo_integer.h"
#include "common/persist/undo_object_pointer.h"
#include "common/series/monthly_string.h"
#include "model/core/allocation.h"
#include "model/core/allocation_cache.h"
#include "model/calendar/calendar.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/core/lifetime_id.h"
#include "model/calendar/month_range.h"
#include "model/core/plan.h"
#include "model/events/event_list.h"
#include "model/events/event_set.h"
#include "model/events/dispose_age.h"
#include "model/events/dispose_event.h"
#include "model/events/mate_birth.h"
#include "model/events/mate_mate.h"
#include "model/events/mate_wean.h"
#include "model/events/mating.h"
#include "model/events/mating_list.h"
#include "model/events/mating_period_group.h"
#include "model/events/mating_year.h"
#include "model/events/mating_year_list.h"
#include "model/events/mob_event.h"
#include "model/events/mob_event_type.h"
#include "model/events/resolve_object.h"
#include "model/finance/dressing_out.h"
#include "model/finance/dressing_out_item.h"
#include "model/finance/local_prices.h"
#include "model/finance/price.h"
#include "model/finance/schedule_increment.h"
#include "model/finance/schedule_increment_list.h"
#include "model/finance/stock_price_class.h"
#include "model/finance/stock_prices.h"
#include "model/finance/price_list.h"
#include "model/finance/stock_financial_period_list_set.h"
#include "model/periods/compound_field.h"
#include "model/periods/stock_period_list.h"
#include "model/periods/stock_period_list_set.h"
#include "model/periods/stock_data.h"
#include "model/periods/stock_period_set.h"
#include "model/periods/stock_sub_data.h"
#include "model/periods/transaction_field.h"
#include "model/stock/ent_exclusions.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob.h"
#include "model/stock/mob_class.h"
#include "model/stock/mob_list.h"
#include "model/stock/mob_period_list.h"
#include "model/stock/mob_period_list_set.h"
#include "model/stock/mob_period_set.h"
#include "model/stock/transfer_rename.h"
#include "platform/prompt/message_prompt.h"

// Species matters for category 2 alone; a number outside 0 to 6 gives an empty text.
std::string EnterpriseCategoryWords(int ACategory, TSpecies ASpecies) {
  switch (ACategory) {
    case 0:
      return "unassigned";
    case 1:
      return "Breeding";
    case 2:
      return ASpecies == spBeef ? "Finishing Prime" : "Finishing";
    case 3:
      return "Breeding/Finishing";
    case 4:
      return "Grazers/Contract";
    case 5:
      return "Stud";
    case 6:
      return "Finishing Bull";
    default:
      return std::string();
  }
}

TEnterprise::TEnterprise(TUndoObject* AParent) : TFarmObject(AParent) {
  FMobs = std::make_unique<TMobList>(this);
  // Made without a parent, so this value has no way up to the enterprise, although GetChild lists
  // it with the others.
  FCorvithShow = std::make_unique<TUndoBoolean>(nullptr);
  FCategory = std::make_unique<TUndoInteger>(this);
  // The wording depends on the species as well as the number, so the handler asks this enterprise
  // instead of the sender.
  FCategory->SetOnGetLabel([this](TUndoObject* /*ASender*/, std::string& ALabel) { ALabel = GetCategoryAsString(); });
  FSpecies = std::make_unique<TUndoByte>(this);
  FSpecies->SetOnGetLabel([](TUndoObject* ASender, std::string& ALabel) {
    ALabel.clear();
    SpeciesToString(static_cast<TSpecies>(static_cast<TUndoByte*>(ASender)->GetValue()), ALabel);
  });
  FFinancialPeriods = std::make_unique<TStockFinancialPeriodListSet>(this);
  FStockPeriods = std::make_unique<TStockPeriodListSet>(this, TPlan::GetOwnerPlan(AParent));
  FMatingPeriods = std::make_unique<mating_report::TMatingPeriodGroup>(this);
  FMonthPeriods = std::make_unique<TMonthPeriodList>(this);
  SetFillHandlers();
  FExclusions = std::make_unique<TEntExclusions>(this);
  FSchedule = std::make_unique<TUndoObjectPointer>(this);
  // The pointer picks its target from the farm's schedules. Outside a farm it gets no data list
  // here.
  if (auto* farm = dynamic_cast<TFarm*>(GetFarm())) FSchedule->SetDataList(&farm->GetSchedules());
  FFutureExpansion1 = std::make_unique<TUndoInteger>(this);
  FLifetimeID = std::make_unique<TLifetimeID>(this);
  FSpecies->SetValue(spSheep);
  FCorvithShow->SetValue(false);
  // While this is set, Change returns at once. Clearing it comes last, when every member that
  // Change touches exists.
  FCreating = false;
}

TEnterprise::~TEnterprise() = default;

TSpecies TEnterprise::GetSpecies() const { return static_cast<TSpecies>(FSpecies->GetValue()); }
void TEnterprise::SetSpecies(TSpecies AValue) { FSpecies->SetValue(AValue); }
int TEnterprise::GetCategory() const { return FCategory->GetValue(); }
void TEnterprise::SetCategory(int AValue) { FCategory->SetValue(AValue); }
std::string TEnterprise::GetCategoryAsString() const { return EnterpriseCategoryWords(GetCategory(), GetSpecies()); }
bool TEnterprise::GetCorvithShow() const { return FCorvithShow->GetValue(); }
void TEnterprise::SetCorvithShow(bool AValue) { FCorvithShow->SetValue(AValue); }

TPrice* TEnterprise::GetSchedule() const {
  // An enterprise with no schedule of its own is priced with the farm's first one. Null is left
  // for no farm or an empty schedule list, and the pricing methods turn it into 0 or an empty
  // result.
  if (auto* price = dynamic_cast<TPrice*>(FSchedule->GetObject())) return price;
  const auto* farm = dynamic_cast<const TFarm*>(GetFarm());
  if (!farm || farm->GetSchedules().GetCount() == 0) return nullptr;
  return farm->GetSchedules().GetPrice(0);
}

void TEnterprise::SetSchedule(TPrice* AValue) {
  // Compared with the stored pointer and not with GetSchedule, so choosing the farm's first
  // schedule outright still counts as a change from having none.
  if (AValue == FSchedule->GetObject()) return;
  FSchedule->SetObject(AValue);
  // A new schedule alters prices, so the cached money figures of the mobs and of the enterprise
  // are dropped.
  TouchFinancial();
}

// Looks at the stored pointer alone, so it is -1 while GetSchedule falls back on the farm's first
// schedule.
int TEnterprise::GetScheduleIndex() const {
  const TUndoList* list = FSchedule->GetDataList();
  const TUndoObject* object = FSchedule->GetObject();
  return list && object ? list->IndexOf(object) : -1;
}

uint32_t TEnterprise::GetCorvithColor() const {
  static constexpr uint32_t kColors[8] = {0xA0C0C0, 0xC0B0A0, 0xC0C0B0, 0xA0A0C0,
                                          0xC0A0A0, 0xA0C0A0, 0xB0B0B0, 0xA0B0B0};
  const auto* list = dynamic_cast<const TUndoList*>(GetParent());
  // No list, or no place in it, counts as index 0. The colours repeat after eight, so index 8 has
  // the colour of index 0.
  const int index = list ? std::max(0, list->IndexOf(this)) : 0;
  return kColors[index % 8];
}

std::string TEnterprise::GetCaption() const {
  const TPlan* plan = TPlan::GetOwnerPlan(this);
  return (plan ? plan->GetCaption() : std::string()) + " : " + GetName();
}

std::string TEnterprise::GetIDString() const {
  const auto* list = dynamic_cast<const TUndoList*>(GetParent());
  // The number is the present place in the list, so it changes when the enterprise moves; outside
  // a list the result is E-1.
  return 'E' + std::to_string(list ? list->IndexOf(this) : -1);
}

void TEnterprise::SetName(std::string_view AValue) {
  const auto* farm = dynamic_cast<const TFarm*>(GetFarm());
  // Other farms are looked at only for an active farm and not while this enterprise is being read,
  // when the name is not a user's edit.
  const bool check = farm && farm->GetActive() && !FLoading;
  TTransferRename found;
  if (check) {
    std::vector<TMob*> mobs;
    for (int m = 0; m < FMobs->GetCount(); ++m) mobs.push_back(FMobs->GetMob(m));
    // Collected before the name changes, so a cancelled rename has altered nothing; the loop after
    // SetName then works through the counterparts found here.
    found = FindTransfersToRename(mobs, true);
  }
  const std::vector<std::string>& farms = found.UnloadedFarms;
  // In a merge the user is only told which farms to check and the rename goes on. Outside a merge
  // the same finding becomes a question that can stop it.
  if (!farms.empty() && FMerging) {
    if (farms.size() == 1)
      MessageOK("Merging this enterprise will break existing transfers between it and " + farms.front() +
                ". We recommend that you load " + farms.front() + " and check the transfers.");
    else
      MessageOK("Merging this enterprise will break existing transfers between it and the following unloaded farms: " +
                JoinCommaText(farms) + ". We recommend that you load these farms and check the transfers.");
  } else if (!farms.empty() && !WarningOKCancel(RenameTransfersWarning(farms, "enterprise"))) {
    // The name stays as it was, yet Change still runs, which marks the caches stale and passes the
    // notice to the base.
    Change();
    return;
  }
  TFarmObject::SetName(AValue);
  if (check)
    for (TMobEvent* counterpart : found.Counterparts)
      if (TRemoteMob* remote = counterpart->GetRemote()) {
        // Name and target are set together, so the remote end both names this enterprise and
        // points at it.
        remote->GetEnterprise().SetName(AValue);
        remote->GetEnterprise().SetTarget(this);
      }
  // A new enterprise named as it is made, or one read from a file, breaks no transfer; the set resolves a farm's
  // transfers once the whole farm is read.
  if (FLoading || (farm && farm->GetLoading())) return;
  if (TFarmData* set = FindFarmData()) set->ResolveAllTransfers();
}

bool TEnterprise::GetIsBreeding() const {
  for (int m = 0; m < FMobs->GetCount(); ++m) {
    TMatingList& matings = *FMobs->GetMob(m)->GetMatings();
    for (int j = 0; j < matings.Count(); ++j) {
      TMating* mating = matings.GetMating(j);
      // One mating whose weaning or mating event is timed as present is enough, so the search ends
      // there.
      if (mating->GetWean().GetTiming() == etPresent || mating->GetMate().GetTiming() == etPresent) return true;
    }
  }
  return false;
}

bool TEnterprise::GetIsBreedingByMonth(int AMonthCode) const {
  for (int m = 0; m < FMobs->GetCount(); ++m) {
    const TMobPeriodSet* set = FMobs->GetMob(m)->GetMobPeriods().GetAllUnits()->GetMonthByCode(AMonthCode, 0);
    // A mob without a period set for the month is passed over.
    if (set && (set->IsPregnant() || set->IsLactating())) return true;
  }
  return false;
}

bool TEnterprise::GetAnyStock(int AUnit) const {
  for (int m = 0; m < FMobs->GetCount(); ++m) {
    TMob* mob = FMobs->GetMob(m);
    if (mob->Empty()) continue;
    // A negative unit asks about the farm as a whole, so one mob that is not empty answers it
    // without a look at allocations.
    if (AUnit < 0 || mob->GetAllocation().GetAll().GetIncludes(AUnit)) return true;
  }
  return false;
}

bool TEnterprise::GetVisible() const {
  // Without this an enterprise that has no mobs would fall through the loop and be hidden.
  if (FMobs->GetCount() == 0) return true;
  for (int m = 0; m < FMobs->GetCount(); ++m)
    if (FMobs->GetMob(m)->Visible()) return true;
  return false;
}

bool TEnterprise::VisibleForUnit(int AUnit, bool AAllTime) const {
  if (AUnit < 0) return true;
  // With no mobs there is no allocation to ask, so the enterprise shows on its default unit alone.
  if (FMobs->GetCount() == 0) return AUnit == FDefaultUnit;
  for (int m = 0; m < FMobs->GetCount(); ++m) {
    TAllocation& allocation = FMobs->GetMob(m)->GetAllocation();
    if ((AAllTime ? allocation.GetAll() : allocation.GetDisplay()).GetIncludes(AUnit)) return true;
  }
  return false;
}

bool TEnterprise::GetVisibleForUnit(int AUnit) const { return VisibleForUnit(AUnit, false); }
bool TEnterprise::GetVisibleForUnitAll(int AUnit) const { return VisibleForUnit(AUnit, true); }

float TEnterprise::GetAvgMatureWt() const {
  double weighted = 0, head = 0;
  for (int m = 0; m < FMobs->GetCount(); ++m) {
    TMob* mob = FMobs->GetMob(m);
    // Mobs of a single age are left out of both sums, so growing stock does not pull the mature
    // weight down.
    if (!mob->GetMixedAge()) continue;
    const TStockPeriodSet& display = mob->GetStockPeriods().GetAllUnits()->GetDisplay();
    const TStockSubData& data = display.GetData().GetInclOffFarm();
    // The live weight is kept as head × kg per head × days: its daily value is the daily head × weight.
    weighted += data.GetLiveWt().GetDaily();
    head += data.GetNumber().GetDaily();
  }
  // Weighted by head: 100 head at 60 kg and 300 at 64 kg give 25200 / 400 = 63 kg. No mixed-age
  // stock gives 0 and avoids a division by zero.
  return head > 0 ? static_cast<float>(weighted / head) : 0;
}

float TEnterprise::GetAvgReplacementRate() const {
  double gone = 0, initial = 0;
  for (int m = 0; m < FMobs->GetCount(); ++m) {
    TMob* mob = FMobs->GetMob(m);
    if (!mob->GetMixedAge()) continue;
    const TStockPeriodSet& display = mob->GetStockPeriods().GetAllUnits()->GetDisplay();
    const TStockSubData& data = display.GetData().GetInclOffFarm();
    gone += double{data.GetTransaction(TStockSubData::tkSold).GetCount()} +
            data.GetTransaction(TStockSubData::tkDied).GetCount();
    initial += data.GetTransaction(TStockSubData::tkInitial).GetCount();
  }
  // A percentage over the mobs taken together, so large mobs weigh more: 18 sold and 2 died out of
  // an initial 100 give 20.
  return initial > 0 ? static_cast<float>(100 * gone / initial) : 0;
}

float TEnterprise::GetDenom(char ACode, int ADate1, int ADate2, int AFarmlet) {
  return StockOwnerDenom(*FStockPeriods, TPlan::GetOwnerPlan(this), ACode, ADate1, ADate2, AFarmlet, true);
}

// Lists the mobs that AMob's animals can age into, each with its name including the plan. AItems
// is added to and not cleared.
void TEnterprise::FillAgeingList(std::vector<std::pair<std::string, TMob*>>& AItems, const TMob& AMob) const {
  for (int m = 0; m < FMobs->GetCount(); ++m) {
    TMob* mob = FMobs->GetMob(m);
    if (!mob->GetMobClass().IsLike(AMob.GetMobClass())) continue;
    if (AMob.GetMixedAge()) {
      // A mixed-age mob is offered mixed-age mobs only, itself among them, since its animals grow
      // older within the mob.
      if (!mob->GetMixedAge()) continue;
    } else {
      if (mob == &AMob) continue;
      // A single-age target must start older than AMob: from a start age of 12, a mob starting at
      // 12 is refused and one at 24 accepted.
      if (!mob->GetMixedAge() && mob->GetStartAge() <= AMob.GetStartAge()) continue;
      // A mixed-age target is open to AMob only from a start age of 6.
      if (mob->GetMixedAge() && AMob.GetStartAge() < 6) continue;
    }
    AItems.emplace_back(mob->NameWithPlan(), mob);
  }
}

namespace {

// Whole animals, halves to even.
int32_t RoundHead(double AValue) { return static_cast<int32_t>(std::nearbyint(AValue)); }

}  // namespace

// Rebuilds the tallies of the matings from the mobs' sale, death and transfer-out events. For each
// event and mating the day picks a period, then the numbers go in as died or weaned, by sex. Does
// nothing while FTallyIntact holds; Change resets it.
void TEnterprise::UpdateMatingTallies() {
  if (FTallyIntact) return;
  // All mobs are cleared before the first event is counted. Clearing mob by mob could wipe counts
  // already added to a mating that is reached through another mob's apparent list.
  for (int m = 0; m < FMobs->GetCount(); ++m) {
    TMatingList& matings = *FMobs->GetMob(m)->GetMatings();
    for (int j = 0; j < matings.Count(); ++j) matings.GetMating(j)->GetTallies().Clear();
  }
  const bool longTerm = GetLongTerm();
  for (int m = 0; m < FMobs->GetCount(); ++m) {
    TMob* mob = FMobs->GetMob(m);
    const TEventSet& events = mob->GetEvents().GetAll();
    TMatingYearList& apparent = mob->GetMatings()->GetApparent();
    for (int i = 0; i < events.GetCount(); ++i) {
      TMobEvent* event = events.GetEvent(i);
      const TMobEventType type = event->GetEventType();
      // Temporary events are left out except transfers out, which the weaning-day test below looks
      // for.
      if (event->Temporary && type != etTransferOut) continue;
      if (type != etSale && type != etDeath && type != etTransferOut) continue;
      const auto* dispose = dynamic_cast<const TDisposeEvent*>(event);
      if (!dispose) continue;
      const int day = event->GetDateInt();
      for (int y = 0; y < apparent.Count(); ++y) {
        TMating* mating = apparent.GetItem(y)->GetMating();
        if (!mating) continue;
        TMatingTallies& tallies = mating->GetTallies();
        TMatingTallyPeriod* tally = nullptr;
        // Kept apart from the tally, because a later test may replace the tally while this still
        // decides whether adults or offspring are counted.
        bool pregnant = false;
        if (mating->GetIsPregnantB(day)) {
          pregnant = true;
          tally = &tallies.PreTail;
        }
        // Each test may replace the choice before it, so their order settles a day that meets
        // several: the second lactation phase wins over the first, and a weaning transfer over
        // both.
        if (mating->GetIsLactating1B(day)) tally = &tallies.PreTail;
        if (mating->GetIsLactating2B(day)) tally = &tallies.PreWean;
        // With longTerm the day does not matter and every temporary transfer out counts as
        // weaning; otherwise it has to fall on the weaning date.
        if ((longTerm || day == mating->GetWeanDateInt()) && event->Temporary && type == etTransferOut)
          tally = &tallies.WeanDay;
        // A death on the tailing or weaning day belongs to the period which that day closes. The
        // dates may hold a part of a day, so they are cut to whole days before comparing.
        if (type == etDeath) {
          if (day == static_cast<int>(std::floor(mating->GetBirth().GetTailDate()))) tally = &tallies.PreTail;
          if (day == static_cast<int>(std::floor(mating->GetWeanDate()))) tally = &tallies.PreWean;
        }
        // The event falls in none of this mating's periods and is not counted for it.
        if (!tally) continue;
        const double offspring = dispose->GetOffspring().GetNumber();
        const int32_t offspringFemales = RoundHead(offspring * dispose->GetSoldFemPct() / 100);
        if (type == etDeath) {
          if (pregnant) {
            const double adults = dispose->GetAdult().GetNumber();
            // Unborn young are estimated from the adults that died, half of them female, hence
            // 200. For 10 adults at 150 percent, 7.5 rounds to 8 females; the males are the rest
            // of 15, so 7. Taking males by difference keeps the sum equal to the rounded total.
            const int32_t females = RoundHead(adults * dispose->GetSoldPregPct() / 200);
            tally->Died.IncFemale(females);
            tally->Died.IncMale(RoundHead(adults * dispose->GetSoldPregPct() / 100) - females);
          } else {
            // Here the offspring themselves died: 25 at 50 percent female give 12.5, rounded to 12
            // females, and 13 males.
            tally->Died.IncFemale(offspringFemales);
            tally->Died.IncMale(static_cast<int32_t>(offspring) - offspringFemales);
          }
        } else if (!pregnant && dispose->GetIsOffspring()) {
          // Sales and transfers out reach this only for offspring and outside pregnancy; sales of
          // adults leave the tallies alone.
          tally->Weaned.IncFemale(offspringFemales);
          tally->Weaned.IncMale(static_cast<int32_t>(offspring) - offspringFemales);
        }
      }
    }
  }
  FTallyIntact = true;
}

// Neither this nor TouchAll marks the mating tallies stale; Change does that.
void TEnterprise::TouchAllExceptMobs() {
  FStockPeriods->Touch();
  FMatingPeriods->Touch();
  FMonthPeriods->Touch();
  FFinancialPeriods->Touch();
}

void TEnterprise::TouchAll() {
  TouchAllExceptMobs();
  for (int m = 0; m < FMobs->GetCount(); ++m) {
    TMob* mob = FMobs->GetMob(m);
    mob->GetMobPeriods().Touch();
    mob->TouchStockPeriods();
    mob->GetFinancialPeriods().Touch();
  }
}

void TEnterprise::TouchAllocations() {
  for (int m = 0; m < FMobs->GetCount(); ++m) FMobs->GetMob(m)->GetAllocation().TouchAll();
}

void TEnterprise::TouchFinancial() {
  FMobs->TouchAllFinancial();
  FFinancialPeriods->Touch();
}

void TEnterprise::Change() {
  if (FCreating) return;
  FMatingPeriods->Touch();
  FMonthPeriods->Touch();
  FFinancialPeriods->Touch();
  if (FMobs->GetCount() > 0) FMobs->GetMob(0)->GetFinancialPeriods().Touch();
  FStockPeriods->Touch();
  FTallyIntact = false;
  // The base is told last, so whatever reads the enterprise in answer finds the caches already
  // marked stale.
  TFarmObject::Change();
}

TUndoObject* TEnterprise::GetChild(int AIndex) const {
  // The order must agree with kNames in GetChildName, since a child's name and object are matched
  // by index alone.
  switch (AIndex) {
    case 0:
      return TFarmObject::GetChild(0);
    case 1:
      return FSpecies.get();
    case 2:
      return FMobs.get();
    case 3:
      return FCorvithShow.get();
    case 4:
      return FCategory.get();
    case 5:
      return FExclusions.get();
    case 6:
      return FSchedule.get();
    case 7:
      return FLifetimeID.get();
    default:
      return nullptr;
  }
}

std::string TEnterprise::GetChildName(int AIndex) const {
  static const char* const kNames[kChildCount] = {"Name",     "Species",    "Mobs",     "CorvithShow",
                                                  "Category", "Exclusions", "Schedule", "LifetimeID"};
  return AIndex >= 0 && AIndex < kChildCount ? kNames[AIndex] : TFarmObject::GetChildName(AIndex);
}

int TEnterprise::GetMobCount() const { return FMobs->GetCount(); }

TMobOwnerQuery* TEnterprise::GetMobAt(int AIndex) const {
  // An index outside the list gives null, so a caller has to test the result.
  return AIndex >= 0 && AIndex < FMobs->GetCount() ? FMobs->GetMob(AIndex) : nullptr;
}

TMobOwnerQuery* TEnterprise::FindMobByName(std::string_view AName, int ACode) const {
  return FMobs->FindByName(AName, ACode);
}

TMobOwnerQuery* TEnterprise::FindMobByExtendedName(std::string_view AName) const {
  return FMobs->FindByExtendedName(AName);
}

TMob* TEnterprise::FindMobByTemplate(std::string_view AName, int ACode) const {
  for (int m = 0; m < FMobs->GetCount(); ++m) {
    TMob* mob = FMobs->GetMob(m);
    const TMob* source = mob->GetExtendTemplateMob();
    // The name compared is that of the template mob at ACode, while the mob returned is the one
    // extended from it. The first match wins.
    if (source && source->GetMostRecentName(ACode) == AName) return mob;
  }
  return nullptr;
}

std::string TEnterprise::UniqueMobName(std::string_view AName) const {
  const TCalendar* cal = GetCal();
  // A mob's name can differ by month, so a name counts as taken when some mob bears it in the
  // run's first month; without a calendar, code 0 is used.
  const int code = cal ? cal->GetRun().GetStart1Code() : 0;
  const auto taken = [this, code](const std::string& AName) {
    for (int m = 0; m < FMobs->GetCount(); ++m)
      if (FMobs->GetMob(m)->GetNames().GetByCode(code) == AName) return true;
    return false;
  };
  std::string name(AName);
  if (!taken(name)) return name;
  // The same test is handed on, so the new name is judged free by the same month as the one asked
  // for.
  return MakeUniqueMobName(name, taken);
}

bool TEnterprise::HoldsMob(const TUndoObject* AMob) const { return AMob && FMobs->IndexOf(AMob) >= 0; }

// Answers for stock allocations alone: another kind returns false and leaves AFacts as it was. For
// stock it returns true even when the enterprise has no mobs.
bool TEnterprise::GetUnitFacts(TAllocationKind AKind, int AUnit, std::vector<TUnitFacts>& AFacts) {
  if (AKind != akStock) return false;
  for (int m = 0; m < FMobs->GetCount(); ++m) FMobs->GetMob(m)->GetUnitFacts(akStock, AUnit, AFacts);
  return true;
}

// Pricing

float TEnterprise::PricePerHead(TSexType ASex, int AAge, int AAgeClass, int ACode, float AWeight, bool AWorks,
                                bool APurchase, bool ATransfer) const {
  const TPrice* price = GetSchedule();
  const TStockPriceClass* found =
      price ? price->GetStockPrices().FindClass(ASex, static_cast<float>(AAge), AAgeClass, AWorks) : nullptr;
  // Without a schedule or a matching class the price is 0, which a caller cannot tell from a class
  // priced at 0.
  return found ? found->PricePerHead(ACode, AWeight, APurchase, ATransfer) : 0;
}

float TEnterprise::CapitalValuePerHead(TSexType ASex, int AAge, int AAgeClass, int /*ACode*/, int AValueCode,
                                       float AWeight) const {
  const TPrice* price = GetSchedule();
  // The class is looked up with works false whatever the animal is sold for, and the month is not
  // used; AValueCode is what picks the value.
  const TStockPriceClass* found =
      price ? price->GetStockPrices().FindClass(ASex, static_cast<float>(AAge), AAgeClass, false) : nullptr;
  return found ? found->CapitalValuePerHead(AValueCode, AWeight) : 0;
}

std::vector<TEventPricingQuery::TCarcassRange> TEnterprise::GetCarcassIncrements(TSexType ASex, int AAge,
                                                                               int AAgeClass, bool AWorks) const {
  const TPrice* price = GetSchedule();
  const TStockPriceClass* found =
      price ? price->GetStockPrices().FindClass(ASex, static_cast<float>(AAge), AAgeClass, AWorks) : nullptr;
  const TScheduleIncrementList* bands = found ? found->GetIncrements() : nullptr;
  std::vector<TCarcassRange> ranges;
  // No schedule, no matching class or no increments all give an empty list.
  if (!bands) return ranges;
  for (int i = 0; i < bands->GetCount(); ++i) {
    const TScheduleIncrement* band = bands->GetIncrement(i);
    ranges.push_back({band->GetMinCwt(), band->GetMaxCwt(), band->GetRangeLabel()});
  }
  return ranges;
}

namespace {

// The farm an enterprise's weights are read from, told by its class reference: every carcass weight a period reads
// asks it, and a dynamic_cast costs far more.
const TFarm* EnterpriseOwnerFarm(const TFarmObject* AFarm) {
  // An owner of another class, or none at all, gives null, which the weight methods turn into 0.
  return AFarm && AFarm->InheritsFrom(TFarm::ClassInfo()) ? static_cast<const TFarm*>(AFarm) : nullptr;
}

}  // namespace

float TEnterprise::GetCarcassWt(TSexType ASex, int AAge, float ALiveWt, float AWoolWt, bool AAtWeaning) const {
  const TFarm* farm = EnterpriseOwnerFarm(GetFarm());
  const TDressingOutItem* item = farm ? farm->GetDressingOut().GetItem(ASex, static_cast<float>(AAge)) : nullptr;
  return item ? item->GetCarcassWt(ALiveWt, AWoolWt, AAtWeaning) : 0;
}

// Sex and age hold for the whole batch, so the dressing-out item is looked up once and then used
// for each weight. All three arrays must have room for ACount values. Without an item the results
// are filled with 0, so none is left unset.
void TEnterprise::GetCarcassWts(TSexType ASex, int AAge, const float* ALiveWts, const float* AWoolWts, size_t ACount,
                                bool AAtWeaning, float* ACarcassWts) const {
  const TFarm* farm = EnterpriseOwnerFarm(GetFarm());
  const TDressingOutItem* item = farm ? farm->GetDressingOut().GetItem(ASex, static_cast<float>(AAge)) : nullptr;
  for (size_t i = 0; i < ACount; ++i)
    ACarcassWts[i] = item ? item->GetCarcassWt(ALiveWts[i], AWoolWts[i], AAtWeaning) : 0;
}

float TEnterprise::GetLiveWt(TSexType ASex, int AAge, float ACarcassWt, float AWoolWt, bool AAtWeaning) const {
  const TFarm* farm = EnterpriseOwnerFarm(GetFarm());
  const TDressingOutItem* item = farm ? farm->GetDressingOut().GetItem(ASex, static_cast<float>(AAge)) : nullptr;
  // The way back from carcass to live weight uses the same item as GetCarcassWt, so both follow
  // the same sex and age.
  return item ? item->GetLiveWt(ACarcassWt, AWoolWt, AAtWeaning) : 0;
}

float TEnterprise::GetWoolPrice(TWoolType AWoolType, int AStockClass) const {
  const auto* farm = dynamic_cast<const TFarm*>(GetFarm());
  return farm ? farm->GetPrices().GetWoolPriceBySC(AWoolType, AStockClass) : 0;
}

float TEnterprise::GetShearCostPerHead(int AStockClass, int ACode, bool ACrutch) const {
  // Shearing and velvet costs come from the plan, while wool and velvet prices come from the farm,
  // so an enterprise outside a plan has no cost here.
  const TPlan* plan = TPlan::GetOwnerPlan(this);
  return plan ? plan->GetShearCostPerHead(AStockClass, ACode, ACrutch) : 0.0f;
}

float TEnterprise::GetVelvetCostPerHead(int ACode) const {
  const TPlan* plan = TPlan::GetOwnerPlan(this);
  return plan ? plan->GetVelvetCostPerHead(ACode) : 0.0f;
}

float TEnterprise::GetVelvetPricePerKg(int AAgeMonths) const {
  const auto* farm = dynamic_cast<const TFarm*>(GetFarm());
  return farm ? farm->GetPrices().GetVelvetPriceByAge(AAgeMonths) : 0;
}
