// Editing a mob as a whole: the gain table through target weights, the plan-year operations, the choice of the mob an
// extension copies, the resolution of transfers after loading and the small conversions the farm and plan ask for.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/month_code.h"
#include "common/number_format.h"
#include "common/series/daily_single.h"
#include "common/series/monthly_boolean.h"
#include "common/series/monthly_string.h"
#include "model/calendar/calendar.h"
#include "model/core/farm_object.h"
#include "model/calendar/month.h"
#include "model/calendar/month_list.h"
#include "model/calendar/month_range.h"
#include "model/core/plan.h"
#include "model/periods/period_list.h"
#include "model/events/acquire_age.h"
#include "model/events/dispose_event.h"
#include "model/events/event_list.h"
#include "model/events/event_set.h"
#include "model/events/mating_list.h"
#include "model/events/purchase.h"
#include "model/events/remote_mob.h"
#include "model/events/resolve_object.h"
#include "model/events/sale_rule.h"
#include "model/events/transfer_in.h"
#include "model/events/transfer_out.h"
#include "model/feed/mob_intake.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob.h"
#include "model/stock/mob_class.h"
#include "model/stock/mob_list.h"
#include "model/stock/mob_period_list.h"
#include "model/stock/mob_period_list_set.h"
#include "model/stock/mob_period_set.h"
#include "model/stock/sex_object.h"

namespace {

// The end live weight of part ASub of month ACode in the mob's all-units periods (kg); 0 when the part has none.
float PartEndLiveWt(const TMob& AMob, int ACode, int ASub) {
  const TMobPeriodSet* set = AMob.GetMobPeriods().GetAllUnits()->GetMonthByCode(ACode, ASub);
  return set ? set->EndLiveWt() : 0.0f;
}

// The daily gain of a new dairy mob at an age in whole months, kg per day.
float DairyStartGain(int AAge) {
  if (AAge >= 0 && AAge <= 3) return 0.6f;
  if (AAge == 4 || AAge == 5 || AAge == 8) return 0.8f;
  if (AAge == 6 || AAge == 7) return 0.9f;
  if (AAge == 9 || (AAge >= 13 && AAge <= 18)) return 0.6f;
  if (AAge == 10 || AAge == 19 || AAge == 20) return 0.5f;
  return 0.4f;
}

// A flag of the mob set for the guard's lifetime and cleared at its end, also when an exception leaves the scope.
class TMobFlagGuard {
public:
  TMobFlagGuard(TMob& AMob, void (TMob::*ASetter)(bool)) : FMob(AMob), FSetter(ASetter) { (FMob.*FSetter)(true); }
  ~TMobFlagGuard() { (FMob.*FSetter)(false); }
  TMobFlagGuard(const TMobFlagGuard&) = delete;
  TMobFlagGuard& operator=(const TMobFlagGuard&) = delete;

private:
  TMob& FMob;
  void (TMob::*FSetter)(bool);
};

// The mob's all-units period list without its fill handler for the guard's lifetime: gains written meanwhile do not
// run the mob. The handler is put back at the end, also on failure.
class TNoFillGuard {
public:
  explicit TNoFillGuard(TPeriodList& AList) : FList(AList), FSaved(AList.GetOnFill()) { FList.SetOnFill(nullptr); }
  ~TNoFillGuard() { FList.SetOnFill(std::move(FSaved)); }
  TNoFillGuard(const TNoFillGuard&) = delete;
  TNoFillGuard& operator=(const TNoFillGuard&) = delete;

private:
  TPeriodList& FList;
  TPeriodFillEvent FSaved;
};

bool SameSex(const TMob& A, const TMob& B) {
  return A.GetMobClass().GetSex().GetName() == B.GetMobClass().GetSex().GetName();
}

}  // namespace

// Gain table and target weights.

void TMob::SetMonthlyEndWeight(int ACode, int ASub, float ANewWt) {
  if (ANewWt < 0) return;
  const float change = (ANewWt - PartEndLiveWt(*this, ACode, ASub)) / static_cast<float>(SubMonthDays(ACode, ASub));
  SetBwg(ACode, ASub, GetBwg(ACode, ASub) + change);
}

void TMob::SetTargetLwt(int ACode, float ALwt) {
  RestoreBWGs();
  const TCalendar* cal = GetCal();
  if (cal && ACode == cal->GetRun().GetStart1Code()) {
    FEvents->GetInitialEvent().GetAdult().SetLiveWt(ALwt);
    RunWhileDragging();
    return;
  }
  SetDrag(ACode, ALwt);
  try {
    RunWhileDragging();
  } catch (...) {
    SetDrag(0, 0);
    throw;
  }
  SetDrag(0, 0);
}

void TMob::SetTargetLwt2(int ACode, int ASub, float ALwt) {
  const double tolerance = std::pow(10.0, -3 - GetDisplayLwtDecimals());
  const int passes = FSpecies == spDairy ? 1 : 3;
  for (int pass = 0; pass < passes; ++pass) {
    const float difference = ALwt - PartEndLiveWt(*this, ACode, ASub);
    if (std::fabs(difference) < tolerance) return;
    SetBwg(ACode, ASub, GetBwg(ACode, ASub) + difference / static_cast<float>(SubMonthDays(ACode, ASub)));
    RunWhileDragging();
  }
  Change();
}

void TMob::InitialiseLwgs() {
  const TCalendar* cal = GetCal();
  if (!cal) return;
  const TMonthList& months = cal->GetRun().GetMonths();
  if (FSpecies == spDairy) {
    for (int i = 0; i < months.GetCount(); ++i) {
      const int code = months.GetMonth(i)->GetCode();
      SetBwg(code, 0, DairyStartGain(GetAge1(code)));
    }
    return;
  }
  for (int i = 0; i < months.GetCount(); ++i) SetBwg(months.GetMonth(i)->GetCode(), 0, GetUnitsPerBin());
  const TMobFlagGuard establishing(*this, &TMob::SetEstablishingDefaultLwg);
  FMobPeriods->GetAllUnits()->ForceRun(true);
}

// Plan-year operations.

void TMob::Extend(int AMonths) {
  const TMob* source = FExtendTemplate;
  const TCalendar* cal = GetCal();
  const TCalendar* sourceCal = source ? source->GetCal() : nullptr;
  if (!source || !cal || !sourceCal || AMonths <= 0) return;
  TMobPeriodList& list = *FMobPeriods->GetAllUnits();
  list.RunIfNeeded();
  const TNoFillGuard noFill(list);

  const TMonthList& months = cal->GetRun().GetMonths();
  const int first = std::max(0, months.GetCount() - AMonths);
  // The template's month that each new month copies: the second-last of its run range with the same calendar month.
  auto matching = [&](const TMonth& AMonth) { return sourceCal->GetRun().GetSecondLastByCalMonth(AMonth.GetMonth()); };
  for (int i = first; i < months.GetCount(); ++i) {
    const TMonth& month = *months.GetMonth(i);
    if (const TMonth* from = matching(month)) SetBwg(month.GetCode(), 0, source->GetBwg(from->GetCode(), 0));
  }
  if (const TMonth* firstNew = months.GetMonth(first)) {
    const TMonth* from = matching(*firstNew);
    const int fromCode = from ? from->GetCode() : 0;
    // The template's later names follow only a mob that carries the template's name into the new months.
    if (FNames->GetMostRecent1(firstNew->GetCode()) == source->GetNames().GetMostRecent1(fromCode))
      for (int i = first + 1; i < months.GetCount(); ++i) {
        const TMonth& month = *months.GetMonth(i);
        if (const TMonth* later = matching(month))
          FNames->SetByCode(month.GetCode(), source->GetNames().GetByCode(later->GetCode()));
      }
  }
  FEvents->Extend(AMonths);
  FMatings->Extend(AMonths);
  FIntake->Extend(source->GetIntake(), AMonths);
  FNames->RemoveDuplicates(cal->GetRun().GetStart1Code(), months.GetLast() ? months.GetLast()->GetCode() : 0);
}

void TMob::DropBefore1(int ACode) {
  FDroppingFirstYear = true;
  FMatings->DropBefore1(ACode);
}

void TMob::DropBefore2(int ACode) {
  FBWG->DropBefore(ACode);
  FFixedStartLwt1->DropBefore(ACode);
}

void TMob::DropBefore3(int /*ACode*/) { FDroppingFirstYear = false; }

void TMob::DropAfter2(int ACode) {
  FBWG->DropAfter(ACode);
  FFixedStartLwt1->DropAfter(ACode);
  FEvents->GetAll().DropAfter(ACode);
}

void TMob::MoveYear(int AYears) {
  FBWG->MoveYear(AYears);
  FNames->MoveYear(AYears);
  FMatings->MoveYear(AYears);
  FEvents->MoveYear(AYears);
  FFixedStartLwt1->MoveYear(AYears);
}

void TMob::Wrap() {
  TAcquireAge& adult = FEvents->GetInitialEvent().GetAdult();
  adult.SetLiveWt(FFinalLiveWt);
  adult.SetLiveCV(FFinalLiveCV);
  adult.SetNumber(RoundToInt32(FFinalNumber));
  FMatings->Wrap();
}

void TMob::CopyArraysByMonth(const TMob& ASource) {
  const TCalendar* cal = GetCal();
  const TCalendar* sourceCal = ASource.GetCal();
  if (!cal || !sourceCal) return;
  const TMonthRange& run = cal->GetRun();
  const TMonthRange& sourceRun = sourceCal->GetRun();
  const TMonth* last = run.GetMonths().GetLast();
  const int lastCode = last ? last->GetCode() : run.GetStart1Code();
  FBWG->UpdateFrom(*ASource.FBWG, sourceRun.GetStartDateInt(), run.GetStartDateInt(), run.GetEndDateInt());
  FFixedStartLwt1->UpdateFrom(*ASource.FFixedStartLwt1, sourceRun.GetStart1Code(), run.GetStart1Code(), lastCode);
  FNames->UpdateFrom(*ASource.FNames, sourceRun.GetStart1Code(), run.GetStart1Code(), lastCode);
}

// The extension template.

void TMob::SetDefaultExtendMob(const TPlan& ASrcPlan) {
  const TEnterpriseList& enterprises = ASrcPlan.GetEnterprises();
  const TEnterprise* own = GetEnterprise();
  for (int i = 0; own && i < enterprises.GetCount(); ++i) {
    const TEnterprise& enterprise = *enterprises.GetEnterprise(i);
    if (enterprise.GetName() != own->GetName() || enterprise.GetSpecies() != FSpecies) continue;
    SetDefaultExtendMobFromEnterprise(enterprise);
    if (FExtendTemplate) return;
  }
  std::vector<TMob*> candidates;
  for (int i = 0; i < enterprises.GetCount(); ++i) {
    const TEnterprise& enterprise = *enterprises.GetEnterprise(i);
    if (enterprise.GetSpecies() != FSpecies) continue;
    for (int k = 0; k < enterprise.GetMobs().GetCount(); ++k) candidates.push_back(enterprise.GetMobs().GetMob(k));
  }
  ChooseExtendTemplate(candidates, false);
}

void TMob::SetDefaultExtendMobFromEnterprise(const TEnterprise& ASrcEnt) {
  std::vector<TMob*> candidates;
  for (int k = 0; k < ASrcEnt.GetMobs().GetCount(); ++k) candidates.push_back(ASrcEnt.GetMobs().GetMob(k));
  ChooseExtendTemplate(candidates, true);
}

void TMob::ChooseExtendTemplate(const std::vector<TMob*>& AMobs, bool AOneEnterprise) {
  std::vector<TMob*> sameSex;
  for (TMob* mob : AMobs)
    if (mob && mob->GetSpecies() == FSpecies && SameSex(*this, *mob)) sameSex.push_back(mob);
  // The name pass: both mixed-age under the same name.
  for (TMob* mob : sameSex)
    if (GetMixedAge() && mob->GetMixedAge() && mob->GetName() == GetName()) {
      FExtendTemplate = mob;
      return;
    }
  // The year pass: a year older, give or take. Within one enterprise only between mobs of an age, bounds included.
  if (!AOneEnterprise || !GetMixedAge())
    for (TMob* mob : sameSex) {
      const int difference = mob->GetStartAge() - GetStartAge();
      const bool fits = AOneEnterprise ? !mob->GetMixedAge() && difference >= 10 && difference <= 14
                                       : difference > 10 && difference < 14;
      if (fits) {
        FExtendTemplate = mob;
        return;
      }
    }
  // The older pass: the youngest of the older mobs, against the template held.
  for (TMob* mob : sameSex)
    if (mob->GetStartAge() > GetStartAge() &&
        (!FExtendTemplate || mob->GetStartAge() < FExtendTemplate->GetStartAge()))
      FExtendTemplate = mob;
  if (FExtendTemplate) return;
  // The same-age pass.
  for (TMob* mob : sameSex)
    if (mob->GetStartAge() == GetStartAge()) {
      FExtendTemplate = mob;
      return;
    }
  FExtendTemplate = nullptr;
}

// Transfers after loading.

void TMob::MarkTransfersIn() {
  for (int i = 0; i < FEvents->GetCount(); ++i)
    if (auto* in = dynamic_cast<TTransferIn*>(FEvents->GetEvent(i))) in->UpdatedFlag = false;
}

void TMob::ResolveTransfersOut() {
  // The transfers are gathered first: updating a counterpart may add events to this very list (a transfer between
  // two of its own dates never does, but a transfer to itself would).
  std::vector<TTransferOut*> transfers;
  for (int i = 0; i < FEvents->GetCount(); ++i) {
    auto* out = dynamic_cast<TTransferOut*>(FEvents->GetEvent(i));
    if (out && !out->GetIsNull()) transfers.push_back(out);
  }
  for (TTransferOut* out : transfers) {
    if (FEvents->IndexOf(out) < 0) continue;
    out->GetDest().Touch();
    if (!out->CacheInitialised) out->UpdateFromDestEvent();
    out->UpdateDestEvent();
  }
}

void TMob::ResolveTransfersIn() {
  std::vector<TTransferIn*> stale;
  for (int i = 0; i < FEvents->GetCount(); ++i) {
    auto* in = dynamic_cast<TTransferIn*>(FEvents->GetEvent(i));
    if (!in) continue;
    TRemoteMob& source = in->GetSourceEvent();
    source.SanityCheck();
    source.Resolve();
    if (in->UpdatedFlag || source.GetOffFarm()) continue;
    const auto* farm = dynamic_cast<const TFarmObject*>(source.GetFarm().GetTarget());
    const TCalendar* farmCal = farm ? farm->GetCal() : nullptr;
    // Its source no longer makes it: the source farm is open and the date is one that farm runs through.
    if (farmCal && farmCal->GetRun().GetDateInRange(in->GetEventDate())) stale.push_back(in);
  }
  for (TTransferIn* in : stale) {
    const int index = FEvents->IndexOf(in);
    if (index >= 0) FEvents->DeleteItem(index);
  }
  if (!stale.empty()) FEvents->RefreshSets();
}

// Conversions.

void TMob::ConvertMatings(bool ALongTerm) {
  if (ALongTerm) FMatings->ConvertToLongTerm();
  else FMatings->ConvertToShortTerm();
}

void TMob::ConvertDisposeEvents() {
  TEventSet& all = FEvents->GetAll();
  for (int i = 0; i < all.GetCount(); ++i) {
    auto* disposal = dynamic_cast<TDisposeEvent*>(all.GetEvent(i));
    if (!disposal || disposal->GetIsNull() || disposal->GetSource() != dpsAdult) continue;
    const double date = disposal->GetEventDate();
    TSaleSource source = dpsAll;
    if (FMatings->GetIsPregnant(date)) source = dpsEmpty;
    if (FMatings->GetIsLactating(date)) source = dpsDry;
    const TSaleVerb verb = disposal->GetSell().GetVerb();
    if (verb == svPercent || verb == svCutOff || verb == svAll) source = dpsAll;
    disposal->SetSource(source);
  }
}

void TMob::AdjustForUnitDeletion(int AUnit) {
  const int unit = GetInitialUnit();
  if (unit == AUnit) SetInitialUnit(0);
  else if (unit > AUnit) SetInitialUnit(unit - 1);
}
