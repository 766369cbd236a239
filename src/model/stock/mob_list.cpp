/*
 * Makes, deletes, finds and totals an enterprise's mobs, and keeps what refers to a mob straight
 * when that mob goes. A new mob comes in through AddSpeciesItem, which takes it from the species
 * registry and then calls Change. Change marks the visible-mob cache stale, and GetVisible refills
 * it when it is next read. The finders walk the list in order over the pointers Mobs() gives, so
 * the earliest match wins. The wool, velvet, income, cost and works totals go through SumOverMobs,
 * which adds in double and leaves the narrowing to its caller.
 */
#include "model/stock/mob_list.h"

#include <cmath>
#include <stdexcept>

#include "common/month_code.h"
#include "common/series/monthly_string.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month.h"
#include "model/calendar/month_list.h"
#include "model/calendar/month_range.h"
#include "model/core/plan.h"
#include "model/events/event_list.h"
#include "model/events/event_set.h"
#include "model/events/mate_wean.h"
#include "model/events/mating.h"
#include "model/events/mating_list.h"
#include "model/events/mob_event.h"
#include "model/events/mob_event_type.h"
#include "model/events/sale.h"
#include "model/events/transfer_in.h"
#include "model/stock/constraint.h"
#include "model/stock/constraint_list.h"
#include "model/stock/corp_mob_list.h"
#include "model/stock/enterprise.h"
#include "model/stock/mob.h"
#include "model/stock/mob_class.h"
#include "model/stock/mob_period_list.h"
#include "model/stock/mob_period_list_set.h"
#include "model/stock/mob_period_set.h"
#include "model/stock/mob_registry.h"
#include "model/stock/sex_object.h"
#include "model/stock/tm1_schema.h"

// The cast is checked, so an item that is not a TMob comes back as nullptr; TMobList::GetMob below
// casts unchecked and relies on the list holding TMob items.
TMob* TAuxMobList::GetMob(int AIndex) const { return dynamic_cast<TMob*>(GetItem(AIndex)); }

TMobList::TMobList(TUndoObject* AParent) : TFarmList(AParent, &TMob::ClassInfo()) {}

TMobList::~TMobList() = default;

TSpecies TMobList::OwnerSpecies() const {
  const auto* enterprise = dynamic_cast<const TEnterprise*>(GetParent());
  return enterprise ? enterprise->GetSpecies() : spSheep;
}

// Copies the pointers, so a loop over the result is not upset when the list itself grows or
// shrinks meanwhile. It does not keep the mobs alive.
std::vector<TMob*> TMobList::Mobs() const {
  std::vector<TMob*> result;
  result.reserve(static_cast<size_t>(GetCount()));
  for (int i = 0; i < GetCount(); ++i) result.push_back(GetMob(i));
  return result;
}

TMob* TMobList::AddSpeciesItem(TSpecies ASpecies) {
  switch (ASpecies) {
    case spSheep:
    case spBeef:
    case spDeer:
      break;
    case spDairy:
      throw std::runtime_error(kDairyMobsRefused);
    default:
      // Returning nullptr instead of throwing lets ReadStream2 and ReadJSON pass over the stored
      // mob and read on.
      return nullptr;
  }
  auto* mob = static_cast<TMob*>(Add(TMobSpeciesRegistry::NewMob(ASpecies, this)));
  Change();
  return mob;
}

TMob* TMobList::GetMob(int AIndex) const { return static_cast<TMob*>(GetItem(AIndex)); }

// The cache is touched after the base call, so a cache refilled while that call runs is marked
// stale again.
void TMobList::Change() {
  TFarmList::Change();
  TouchVisible();
}

void TMobList::DeleteItem(int AIndex) {
  // The clean-up needs both the mob and its old position, so the list's own deletion comes last.
  TMob* doomed = GetMob(AIndex);
  // Constraints name mobs by position: those of the mob go, those of later mobs move down one.
  if (const TPlan* plan = TPlan::GetOwnerPlan(this)) {
    // With mob 2 deleted, a constraint on mob 2 is removed, one on mob 5 becomes 4 and one on mob
    // 1 stays as it is.
    for (TConstraintList* constraints : plan->GetConstraintLists()) {
      int i = 0;
      while (i < constraints->GetCount()) {
        TConstraint* constraint = constraints->GetConstraint(i);
        if (constraint->GetMob() == AIndex) {
          // The next constraint slides into position i, so i is not advanced; stepping on would
          // leave that one unexamined.
          constraints->DeleteItem(i);
          continue;
        }
        if (constraint->GetMob() > AIndex) constraint->SetMob(constraint->GetMob() - 1);
        ++i;
      }
    }
  }
  // Transfer events are told while the mob and its event list still exist. Events of other types
  // get no such notice here.
  const TEventSet& events = doomed->GetEvents().GetAll();
  for (int i = 0; i < events.GetCount(); ++i) {
    TMobEvent* event = events.GetEvent(i);
    if (event->GetEventType() == etTransferOut || event->GetEventType() == etTransferIn) event->AboutToBeDeleted();
  }
  // Any mob whose other mob is the doomed one loses that link first, or it would point at a mob no
  // longer in the list.
  for (TMob* mob : Mobs())
    if (mob->GetOtherMobObject() == doomed) mob->SetOtherMob(nullptr);
  TFarmList::DeleteItem(AIndex);
}

// Each removal goes through DeleteItem, so constraint positions are already renumbered before the
// next mob is judged.
void TMobList::DeleteEmptyMobs() {
  int i = 0;
  while (i < GetCount()) {
    if (GetMob(i)->CanBeDeleted())
      DeleteItem(i);
    else
      ++i;
  }
}

void TMobList::MoveYear(int AYears) {
  for (TMob* mob : Mobs()) mob->MoveYear(AYears);
}

TMob* TMobList::FindByName(std::string_view AName, int ACode) const {
  for (TMob* mob : Mobs())
    if (mob->GetNames().GetMostRecent1(ACode) == AName) return mob;
  return nullptr;
}

TMob* TMobList::FindByExtendedName(std::string_view AName) const {
  const TCalendar* cal = GetCal();
  // The first and last months are dereferenced below, so a missing calendar or an empty run has to
  // end the search here.
  if (!cal || cal->GetRun().GetCount() == 0) return nullptr;
  const TMonthList& months = cal->GetRun().GetMonths();
  const int first = months.GetFirst()->GetCode(), last = months.GetLast()->GetCode();
  for (TMob* mob : Mobs())
    if (mob->GetNames().GetComboString(first, last) == AName) return mob;
  return nullptr;
}

void TMobList::FindLikeMobs(const TMob& AMob, std::vector<std::string>& AList, bool AInclFarm, bool AInclEnt,
                            int AMonthCode, bool AOffspring) const {
  const double lastDay = SubMonthEndDate(AMonthCode, 0);
  for (TMob* mob : Mobs()) {
    // AMob is left out by address, so another mob with the same name can still be listed.
    if (mob == &AMob || mob->GetNames().GetMostRecent(AMonthCode).empty()) continue;
    // With AOffspring set, AMob's class plays no part: the candidate only has to be one that can
    // be weaned.
    const bool candidate =
        AOffspring ? mob->GetCanBeWeaned(lastDay, false) : mob->GetMobClass().IsLike(AMob.GetMobClass());
    if (candidate) AList.push_back(mob->QualifiedName(AInclFarm, AInclEnt, AMonthCode));
  }
}

TMob* TMobList::FindByCorpCode(std::string_view AMobCode) const {
  for (TMob* mob : Mobs())
    if (mob->GetCorpMobs().ContainsCode(AMobCode)) return mob;
  return nullptr;
}

TMob* TMobList::FindOrCreateGrazingMobByFarm(std::string_view AFarmName, int AMonthCode, int ATM1Code,
                                             TOwnership AOwnership, bool AExternal) {
  // Ownership, farm and code must all agree. AExternal is not compared, so a mob found here is
  // returned with the name it has, whether or not that ends in "(ext.)".
  for (TMob* mob : Mobs())
    if (mob->GetOwnership() == AOwnership && mob->GetOtherFarm() == AFarmName &&
        mob->GetTM1Code(AMonthCode) == ATM1Code)
      return mob;
  TMob* mob = AddSpeciesItem(OwnerSpecies());
  // Null comes back for a species the list cannot make; in a dairy enterprise the call above
  // throws instead.
  if (!mob) return nullptr;
  mob->SetOwnership(AOwnership);
  mob->SetOtherFarm(std::string(AFarmName));
  mob->SetTM1Code(AMonthCode, ATM1Code);
  mob->GetMobClass().GetSex().SetSex(TTM1Schema::Sex(ATM1Code));
  const TCalendar* cal = GetCal();
  const int runStart = cal ? cal->GetRun().GetStart1Code() : AMonthCode;
  const int age = TTM1Schema::Age(ATM1Code, AMonthCode % 100);
  // An age of 999 stands for no single age: the mob is made mixed-age and its start age is not
  // set.
  if (age == 999) {
    mob->SetMixedAge(true);
  } else {
    mob->SetMixedAge(false);
    // The age belongs to AMonthCode but is stored as at the run's start, so the months between are
    // taken off: an age of 20 with a difference of 5 is stored as 15.
    mob->SetStartAge(age - MonthCodeDiff(runStart, AMonthCode));
  }
  std::string name = TTM1Schema::Name(ATM1Code) + (AOwnership == osGrazedOn ? " from " : " at ") + std::string(AFarmName);
  if (AExternal) name += "(ext.)";
  mob->GetNames().SetByCode(runStart, name);
  return mob;
}

TMating* TMobList::FindParentMating(const TMob* AMob, bool AIsMale, double ADate) const {
  for (TMob* mob : Mobs()) {
    TMatingList& matings = *mob->GetMatings();
    for (int j = 0; j < matings.Count(); ++j) {
      TMating* mating = matings.GetMating(j);
      // The window runs both ways from ADate and its edges are excluded: a birth 179 days before
      // or after passes, one exactly 180 days away does not.
      if (std::abs(mating->GetBirthDate() - ADate) >= 180) continue;
      const TUndoObject* weanMob = AIsMale ? mating->GetWean().GetMobMale() : mating->GetWean().GetMobFemale();
      if (weanMob == AMob) return mating;
    }
  }
  return nullptr;
}

TMob* TMobList::MobByName(std::string_view AName) const {
  for (TMob* mob : Mobs())
    if (mob->GetName() == AName) return mob;
  return nullptr;
}

void TMobList::FindAgeingMobs(std::vector<std::string>& AList) const {
  AList.clear();
  for (TMob* mob : Mobs())
    if (!mob->GetMixedAge()) AList.push_back(mob->GetName());
}

// The name returned is that of the mob whose template matches, not the template's own; no value
// means that no mob in the list uses that template.
std::optional<std::string> TMobList::FindMobByTemplateName(std::string_view ATemplateName) const {
  for (TMob* mob : Mobs())
    if (const TMob* source = mob->GetExtendTemplateMob(); source && source->GetName() == ATemplateName)
      return mob->GetName();
  return std::nullopt;
}

// The reference is to the member itself, so a caller that holds it across a change sees the
// contents replaced at the next refill.
TAuxMobList& TMobList::GetVisible() {
  if (!FVisible.GetIntact()) {
    FVisible.Clear();
    for (TMob* mob : Mobs())
      if (mob->Visible()) FVisible.Add(mob);
    // Marked intact only once every mob has been judged, so an exception from Visible() leaves the
    // cache to be rebuilt on the next read.
    FVisible.SetIntact(true);
  }
  return FVisible;
}

void TMobList::TouchAllFinancial() {
  for (TMob* mob : Mobs()) mob->TouchFinancial();
}

void TMobList::UpdateTransferPrices() {
  for (TMob* mob : Mobs()) {
    const TEventSet& events = mob->GetEvents().GetAll();
    for (int i = 0; i < events.GetCount(); ++i)
      if (events.GetEvent(i)->GetEventType() == etTransferIn)
        if (auto* transfer = dynamic_cast<TTransferIn*>(events.GetEvent(i))) mob->UpdateTransferPrice(*transfer);
  }
}

// A mob without a period list for AUnit adds nothing. Unlike the totals below, this one is
// accumulated in float.
float TMobList::GetCapitalValue(TPeriodPos AWhen, int AUnit) const {
  float total = 0;
  for (TMob* mob : Mobs())
    if (TMobPeriodList* list = mob->GetMobPeriods().GetByUnit(AUnit)) total += list->GetDisplay().GetCapitalValue(AWhen);
  return total;
}

namespace {

// The sum of AValue over the mobs, in double precision.
template <class TValue>
double SumOverMobs(const TMobList& AMobs, TValue AValue) {
  // GetMob is const yet gives a mutable mob, which is why the callers' lambdas can take TMob&
  // although the list is const. An empty list sums to 0.
  double total = 0;
  for (int i = 0; i < AMobs.GetCount(); ++i) total += AValue(*AMobs.GetMob(i));
  return total;
}

}  // namespace

float TMobList::GetTotalVelvet() const {
  return static_cast<float>(SumOverMobs(*this, [](TMob& AMob) { return AMob.GetTotalVelvet(); }));
}

float TMobList::GetTotalWool() const {
  return static_cast<float>(SumOverMobs(*this, [](TMob& AMob) { return AMob.GetTotalWool(); }));
}

float TMobList::GetWoolIncome() const {
  return static_cast<float>(SumOverMobs(*this, [](TMob& AMob) { return AMob.GetWoolIncome(); }));
}

float TMobList::GetStoreIncome() const {
  return static_cast<float>(
      SumOverMobs(*this, [](TMob& AMob) { return AMob.GetEvents().GetDisplay().StoreSaleIncome(); }));
}

float TMobList::GetPurchaseCost() const {
  return static_cast<float>(SumOverMobs(*this, [](TMob& AMob) { return AMob.GetEvents().GetDisplay().PurchaseCost(); }));
}

float TMobList::GetWorksIncome() const {
  return static_cast<float>(
      SumOverMobs(*this, [](TMob& AMob) { return AMob.GetEvents().GetDisplay().WorksSaleIncome(); }));
}

// The cast drops any fraction instead of rounding; whole-number counts pass through double
// exactly.
int32_t TMobList::GetWorksNumber() const {
  return static_cast<int32_t>(
      SumOverMobs(*this, [](TMob& AMob) { return AMob.GetEvents().GetDisplay().GetSaleNumber1(sdWorks, 0); }));
}

// Total weight over total head, so each mob counts by the number it sold: 10 head totalling 200 kg
// and 30 head totalling 900 kg give 1100 / 40 = 27.5, not the 25 that averaging the two mob means
// would give.
float TMobList::GetWorksMeanCwt() const {
  const int32_t number = GetWorksNumber();
  // Without works sales the division below would be by zero.
  if (number == 0) return 0;
  return static_cast<float>(
      SumOverMobs(*this, [](TMob& AMob) { return AMob.GetEvents().GetDisplay().WorksCarcassWtTotal(); }) / number);
}
