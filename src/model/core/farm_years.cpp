// The farm's year operations: the run range cut at its start or its end, grown at its end from extension templates,
// or shifted by whole years, for every plan of the farm at once. Each caller takes an undo snapshot first: an error
// part-way leaves the farm partly changed.
#include <map>
#include <set>
#include <stdexcept>
#include <string>

#include "common/month_code.h"
#include "common/persist/undo_object_pointer.h"
#include "common/series/monthly_string.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month.h"
#include "model/calendar/month_list.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/plan.h"
#include "model/core/plan_list.h"
#include "model/events/acquire_age.h"
#include "model/events/event_list.h"
#include "model/events/mating_list.h"
#include "model/events/purchase.h"
#include "model/feed/supp_period_list.h"
#include "model/feed/supp_period_set.h"
#include "model/feed/supplement.h"
#include "model/feed/supplement_list.h"
#include "model/finance/contract.h"
#include "model/finance/contract_lists.h"
#include "model/land/decay_list.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_list.h"
#include "model/land/target.h"
#include "model/periods/model_data.h"
#include "model/periods/model_period.h"
#include "model/periods/model_period_list.h"
#include "model/periods/model_period_list_set.h"
#include "model/periods/model_period_set.h"
#include "model/periods/pasture_data.h"
#include "model/stock/ent_exclusions.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob.h"
#include "model/stock/mob_class.h"
#include "model/stock/mob_list.h"
#include "model/stock/mob_period_list.h"
#include "model/stock/mob_period_list_set.h"
#include "model/stock/mob_period_set.h"
#include "model/stock/sheep.h"

namespace {

// A plan's opening pasture state at the new first month, kept before the run range is cut.
struct TPastureStart {
  float Cover = 0;  // kg DM/ha
  float Control = 0;
  float PctGreen = 0;
  float PctDead = 0;
};

// A mob's opening state at the new first month.
struct TMobStart {
  float LiveWt = 0;  // kg/head
  float FleeceWt = 0;  // kg/head
  float StDev = 0;  // kg
  int32_t Number = 0;
};

template <class TVisit>
void ForEachPlan(const TFarm& AFarm, TVisit AVisit) {
  const TPlanList& plans = AFarm.GetPlans();
  for (int i = 0; i < plans.GetCount(); ++i) AVisit(*plans.GetPlan(i));
}

// Every mob of the plan, enterprises in order and their mobs in order.
template <class TVisit>
void ForEachMob(const TPlan& APlan, TVisit AVisit) {
  const TEnterpriseList& enterprises = APlan.GetEnterprises();
  for (int m = 0; m < enterprises.GetMobCount(); ++m) AVisit(*enterprises.GetMob(m));
}

template <class TVisit>
void ForEachPastoralBlock(const TPlan& APlan, TVisit AVisit) {
  const TPastoralBlockList& blocks = APlan.GetPastoralBlocks();
  for (int b = 0; b < blocks.GetCount(); ++b) AVisit(*blocks.GetBlock(b));
}

void DeleteEmptyMobsOf(const TPlan& APlan) {
  const TEnterpriseList& enterprises = APlan.GetEnterprises();
  for (int e = 0; e < enterprises.GetCount(); ++e) enterprises.GetEnterprise(e)->GetMobs().DeleteEmptyMobs();
}

// A cut of AMonths months must leave at least one month of the run.
void CheckCut(const char* AOperation, int AMonths, int ACount) {
  if (AMonths < 1 || AMonths > ACount - 1)
    throw std::logic_error(std::string(AOperation) + ": " + std::to_string(AMonths) + " months of a run of " +
                           std::to_string(ACount) + " cannot be cut.");
}

TPastureStart PastureStartAt(const TPlan& APlan, int ACode) {
  TPastureStart start;
  TModelPeriodSet* set = APlan.GetModelPeriods()->GetAllUnits()->GetMonthByCode(ACode, 0);
  if (!set) return start;
  const TPastureData& pasture = set->GetData().GetPasture();
  start.Cover = pasture.GetStartCover();
  start.PctGreen = pasture.GetStartPctGreen();
  start.PctDead = pasture.GetStartPctDead();
  if (set->GetCount() > 0) start.Control = set->GetPeriod(0)->GetControlled();
  return start;
}

TMobStart MobStartAt(const TMob& AMob, int ACode) {
  TMobStart start;
  const TMobPeriodSet* set = AMob.GetMobPeriods().GetAllUnits()->GetMonthByCode(ACode, 0);
  if (!set) return start;
  start.LiveWt = set->InitialLiveWt();
  start.Number = set->InitialNumber();
  start.FleeceWt = set->InitialFleeceWt();
  start.StDev = set->InitialStDev();
  return start;
}

// The last two digits of a year, with a leading zero ("07").
std::string TwoDigitYear(double ADate) {
  const int year = MonthCodeYear(DateToMonthCode(ADate)) % 100;
  std::string text = std::to_string(year);
  if (year < 10) text.insert(text.begin(), '0');
  return text;
}

// A successor of template mob AFrom, a year younger, added to the plan's enterprise for it.
TMob* AddSuccessor(TFarm& AFarm, TPlan& APlan, TMob& AFrom, int AStartCode) {
  TEnterprise* enterprise = APlan.GetEnterprises().FindEnterpriseFor(AFrom);
  TMob* mob = enterprise->GetMobs().AddSpeciesItem(AFrom.GetSpecies());
  if (!mob) return nullptr;
  TMonthlyString& names = mob->GetNames();
  names.SetByCode(AStartCode, AFrom.GetNames().GetMostRecent1(AStartCode));
  mob->SetStartAge(AFrom.GetStartAge() - 12);
  mob->SetMixedAge(AFrom.GetMixedAge());
  if (mob->GetMixedAge()) mob->SetStartAge(999);
  // A mob born after the run starts carries the year of its birth in its name.
  if (mob->GetStartAge() < 0)
    names.SetByCode(AStartCode, mob->GetEssentialName(AStartCode) + " " + TwoDigitYear(mob->BirthDate()));
  mob->MakeNameUnique();
  mob->GetMobClass().Assign(AFrom.GetMobClass());
  mob->SetInitialUnit(AFrom.GetInitialUnit());
  mob->SetOwnership(AFrom.GetOwnership());  // clears the contract: set before it
  mob->SetContractType(AFrom.GetContractType());
  mob->BindContract(mob->GetContractType());
  const auto* contract = dynamic_cast<const TContract*>(AFrom.GetContractPointer().GetObject());
  mob->GetContractPointer().SetObject(AFarm.GetContracts().FindLike(contract));
  mob->SetHasCapitalValue(AFrom.GetHasCapitalValue());
  auto* sheep = dynamic_cast<TSheep*>(mob);
  if (const auto* fromSheep = dynamic_cast<const TSheep*>(&AFrom); sheep && fromSheep)
    sheep->SetWoolType(fromSheep->GetWoolType());
  mob->SetExtendTemplate(&AFrom);
  return mob;
}

// The mobs of APlan's template that need a successor in APlan get one (mixed-age ones their own template instead).
// AMade holds the successors the extension has made so far, in any plan: they get none of their own.
void AddSuccessors(TFarm& AFarm, TPlan& APlan, const TPlan& ATemplate, int AStartCode, std::set<const TMob*>& AMade) {
  const TEnterpriseList& enterprises = ATemplate.GetEnterprises();
  // Counted afresh: with the plan its own template, successors join the lists being walked.
  for (int e = 0; e < enterprises.GetCount(); ++e) {
    const TMobList& mobs = enterprises.GetEnterprise(e)->GetMobs();
    for (int m = 0; m < mobs.GetCount(); ++m) {
      TMob& from = *mobs.GetMob(m);
      if (AMade.count(&from) > 0) continue;
      bool followed = false;
      ForEachMob(APlan, [&](const TMob& AMob) { followed = followed || AMob.GetExtendTemplateMob() == &from; });
      if (followed || !from.AnyInPrevFinalYear()) continue;
      if (from.GetMixedAge()) {
        from.SetExtendTemplate(&from);
        continue;
      }
      if (TMob* mob = AddSuccessor(AFarm, APlan, from, AStartCode)) AMade.insert(mob);
    }
  }
}

}  // namespace

void TFarm::DropFirstYear(int AMonths) {
  TMonthRange& run = FCal->GetRun();
  CheckCut("DropFirstYear", AMonths, run.GetCount());
  const int code = run.GetMonths().GetMonth(AMonths)->GetCode();

  // The opening state at the new first month is read while the calendar still runs through it.
  std::map<const TPlan*, TPastureStart> pastures;
  std::map<const TMob*, TMobStart> mobs;
  ForEachPlan(*this, [&](TPlan& APlan) {
    pastures[&APlan] = PastureStartAt(APlan, code);
    const TEnterpriseList& enterprises = APlan.GetEnterprises();
    for (int e = 0; e < enterprises.GetCount(); ++e) {
      TEnterprise& enterprise = *enterprises.GetEnterprise(e);
      enterprise.GetExclusions().Drop(AMonths);
      for (int m = 0; m < enterprise.GetMobs().GetCount(); ++m) {
        TMob& mob = *enterprise.GetMobs().GetMob(m);
        mob.DropBefore1(code);
        mobs[&mob] = MobStartAt(mob, code);
        // The name in force before the cut names the new first month.
        mob.GetNames().SetByCode(code, mob.GetNames().GetMostRecent1(code));
      }
    }
    TSupplementList& supps = APlan.GetSupps();
    for (int s = 0; s < supps.GetCount(); ++s) {
      TSupplement& supp = *supps.GetSupp(s);
      const TSuppPeriodSet* set = supp.GetPeriods().GetMonthByCode(code, 0);
      supp.tmpOnhand = set ? set->GetOpen() : 0;
    }
  });

  for (int i = 0; i < AMonths; ++i) {
    run.SetStart1Code(NextMonthCode(run.GetStart1Code()));
    run.SetCount(run.GetCount() - 1);
  }
  FCal->GetDisplay().SetStart1Code(run.GetStart1Code());
  FCal->GetDisplay().SetCount(12);

  ForEachPlan(*this, [&](TPlan& APlan) {
    APlan.GetDecay().DropBefore(code);
    TPastoralBlockList& blocks = APlan.GetPastoralBlocks();
    const TPastureStart& pasture = pastures[&APlan];
    blocks.SetInitialCover(pasture.Cover);
    blocks.SetInitialControl(pasture.Control);
    blocks.SetInitialPctGreen(pasture.PctGreen);
    blocks.SetInitialPctDead(pasture.PctDead);
    blocks.DropBefore(code);
    ForEachMob(APlan, [&](TMob& AMob) {
      AMob.DropBefore2(code);
      TPurchase& opening = AMob.GetEvents().GetInitialEvent();
      opening.SetEventDate(IncMonth(opening.GetEventDate(), AMonths));
      const TMobStart& start = mobs[&AMob];
      TAcquireAge& adult = opening.GetAdult();
      adult.SetLiveWt(start.LiveWt);
      adult.SetNumber(start.Number);
      adult.SetWoolWt(start.FleeceWt);
      // Without a live weight the coefficient of variation stays as it was.
      if (start.LiveWt > 0) adult.SetLiveCV(start.StDev / start.LiveWt);
      AMob.SetStartAge(AMob.GetStartAge() + AMonths);
      AMob.DropBefore3(code);
    });
    DeleteEmptyMobsOf(APlan);
    TSupplementList& supps = APlan.GetSupps();
    for (int s = 0; s < supps.GetCount(); ++s) supps.GetSupp(s)->SetOpenOnHand(supps.GetSupp(s)->tmpOnhand);
    supps.DropBefore(code);
  });
  FTarget->DropBefore(code);
  TouchAll();
}

void TFarm::DropLastYear(int AMonths) {
  TMonthRange& run = FCal->GetRun();
  CheckCut("DropLastYear", AMonths, run.GetCount());
  const int last = run.GetMonths().GetMonth(run.GetCount() - AMonths - 1)->GetCode();
  for (int i = 0; i < AMonths; ++i) run.SetCount(run.GetCount() - 1);
  FCal->GetDisplay().SetStart1Code(run.GetStart1Code());
  FCal->GetDisplay().SetCount(12);
  ForEachPlan(*this, [&](TPlan& APlan) {
    APlan.GetDecay().DropAfter(last);
    APlan.GetPastoralBlocks().DropAfter(last);
    ForEachMob(APlan, [&](TMob& AMob) { AMob.DropAfter2(last); });
    DeleteEmptyMobsOf(APlan);
    APlan.GetSupps().DropAfter(last);
  });
  FTarget->DropAfter(last);
  TouchAll();
}

void TFarm::Extend(int AMonths) {
  if (AMonths < 1) throw std::logic_error("Extend: a run cannot grow by " + std::to_string(AMonths) + " months.");
  ForEachPlan(*this, [](TPlan& APlan) {
    ForEachPastoralBlock(APlan, [](TPastoralBlock& ABlock) { ABlock.BeforeExtend(); });
    ForEachMob(APlan, [](TMob& AMob) { AMob.GetMatings()->DeletePostMatings(); });
  });
  TMonthRange& run = FCal->GetRun();
  const int start = run.GetStart1Code();
  run.SetCount(run.GetCount() + AMonths);
  FCal->GetDisplay().SetCount(12);
  FTarget->Extend(AMonths);
  std::set<const TMob*> made;
  ForEachPlan(*this, [&](TPlan& APlan) {
    ForEachPastoralBlock(APlan, [AMonths](TPastoralBlock& ABlock) { ABlock.Extend(AMonths); });
    if (const TPlan* templ = APlan.GetExtendTemplate()) {
      APlan.GetDecay().Extend(templ->GetDecay(), AMonths);
      AddSuccessors(*this, APlan, *templ, start, made);
      APlan.GetSupps().Extend(AMonths);
      const TEnterpriseList& enterprises = APlan.GetEnterprises();
      for (int e = 0; e < enterprises.GetCount(); ++e) enterprises.GetEnterprise(e)->Extend(AMonths);
    }
    ForEachMob(APlan, [AMonths](TMob& AMob) { AMob.GetMatings()->ExtendWeanMobs(AMonths); });
    DeleteEmptyMobsOf(APlan);
  });
  TouchAll();
}

void TFarm::SetExtensionSourcesFromSelf() {
  FTarget->SetExtendTemplate(FTarget.get());
  ForEachPlan(*this, [](TPlan& APlan) {
    ForEachPastoralBlock(APlan, [](TPastoralBlock& ABlock) { ABlock.SetExtendTemplate(&ABlock); });
    ForEachMob(APlan, [](TMob& AMob) { AMob.SetExtendTemplate(&AMob); });
    APlan.SetExtendTemplate(&APlan);
    APlan.GetSupps().SetExtendTemplate(&APlan.GetSupps());
  });
}

void TFarm::MoveYear(int AYears) {
  for (int i = 0; i < FPlans->GetCount(); ++i) FPlans->GetPlan(i)->MoveYear(AYears);
  FTarget->MoveYear(AYears);
}

void TFarm::ShiftStartMonth(int AMonths) {
  SetExtensionSourcesFromSelf();
  const int before = FCal->GetRun().GetCount();
  try {
    Extend(AMonths);
  } catch (...) {
    if (FCal->GetRun().GetCount() > before) DropFirstYear(AMonths);
    throw;
  }
  if (FCal->GetRun().GetCount() > before) DropFirstYear(AMonths);
}
