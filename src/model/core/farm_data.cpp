/*
 * Holds the open farms together as one working set and provides the program's single global set. A
 * farm's change reaches Change, which restarts a timer whose firing touches the aggregate plan's
 * lists and calls the window's handler. Adding, closing or realigning farms goes through
 * AlignCalendars, which rebuilds the set's calendar from the farms' own. Reading a mob's period
 * list comes back through RunMobs, which runs the cluster of linked mobs until it stops growing.
 * The free functions at the end create the global set, hang its parts into program-wide slots and
 * take them out again before it is freed.
 */
#include "model/core/farm_data.h"

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <vector>

#include "common/app/app_log.h"
#include "common/app/cloud_status.h"
#include "common/app/feature_set.h"
#include "common/app/product_info.h"
#include "common/month_code.h"
#include "common/app/tovrel_persist.h"
#include "common/app/undo_log.h"
#include "common/persist/stream_version.h"
#include "model/core/aggregate_plan.h"
#include "model/core/cloud_services.h"
#include "model/calendar/calendar.h"
#include "model/core/compare_name.h"
#include "model/core/farm.h"
#include "model/core/farm_cloud_link.h"
#include "model/core/farm_context.h"
#include "model/core/farm_path.h"
#include "model/core/farm_set_rules.h"
#include "model/core/general.h"
#include "model/core/mob_cluster.h"
#include "model/calendar/month_range.h"
#include "model/core/open_farm_list.h"
#include "model/core/plan.h"
#include "model/core/plan_list.h"
#include "model/finance/plan_financial_period_list_set.h"
#include "model/land/pasture_library.h"
#include "model/periods/farm_set_calendar.h"
#include "model/periods/land_period_list_set.h"
#include "model/periods/model_period_list_set.h"
#include "model/periods/stock_period_list_set.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob.h"
#include "model/stock/mob_list.h"
#include "model/stock/mob_period_list.h"
#include "model/periods/time_keeper.h"
#include "platform/prompt/message_prompt.h"
#include "platform/timer/timer_factory.h"

namespace {

// Makes a plan list write its last plan alone for as long as it lives.
class TLastPlanOnly {
public:
  explicit TLastPlanOnly(TPlanList& APlans) : FPlans(APlans) { FPlans.SetWriteLastOnly(true); }
  // Clearing the flag in the destructor covers an exception in the copy too. Left set, it would
  // make later writes of this plan list drop every plan but the last.
  ~TLastPlanOnly() { FPlans.SetWriteLastOnly(false); }
  // A copy would clear the flag when it died, while the first guard still counted on it.
  TLastPlanOnly(const TLastPlanOnly&) = delete;
  TLastPlanOnly& operator=(const TLastPlanOnly&) = delete;

private:
  // Not owned: the plan list must outlive the guard.
  TPlanList& FPlans;
};

// The slot is made on first use and stays empty until CreateGlobalFarmData fills it, so callers
// must test the pointer before they use it.
std::unique_ptr<TFarmData>& GlobalSet() {
  static std::unique_ptr<TFarmData> set;
  return set;
}

// The count includes the start month, hence the minus one: a start of 202007 with 12 months adds
// 11 and gives 202106.
int LastCode(const TMonthRange& ARange) { return AddMonthsToCode(ARange.GetStart1Code(), ARange.GetCount() - 1); }

// Without leading and trailing blanks and control characters.
std::string Trim(const std::string& AText) {
  // The cast matters where char is signed: bytes of 0x80 and up, as in UTF-8 text, would be
  // negative there and be cut off as blanks.
  const auto blank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
  size_t first = 0, last = AText.size();
  while (first < last && blank(AText[first])) ++first;
  while (last > first && blank(AText[last - 1])) --last;
  // For a text of blanks alone first has run up to last, so the length is 0 and the result empty.
  return AText.substr(first, last - first);
}

}  // namespace

TFarmData::TFarmData(TUndoObject* AParent) : TStoreObject(AParent) {
  // FCreating stays true while the parts are made, so that their notices only stop the timer.
  struct TCreatingGuard {
    bool& FFlag;
    // Runs when the constructor is left, by an exception as well, so the flag cannot stay true.
    ~TCreatingGuard() { FFlag = false; }
  } creating{FCreating};
  // Must come first: the parts made below may send change notices, and Change stops this timer
  // before it looks at FCreating.
  FChangeTimer = GetTimerFactory().CreateTimer();
  FFarms = std::make_unique<TOpenFarmList>(this);
  FAppLog = std::make_unique<TAppLog>();
  FContext = std::make_unique<TFarmContext>(nullptr);
  // Region 0 answers false to GetNZ, GetAus and GetUK, so a set that falls back on this context
  // shows the dollar and cent signs.
  FContext->SetRegion(0);
  FCal = std::make_unique<TCalendar>(this);
  FCombined = std::make_unique<TAggregatePlan>(this);
  FExpanded = true;
  FCluster = std::make_unique<TMobCluster>();
  // The lambda holds this set's address, so the slot must not be called after the set is gone.
  FOnRunMobs = [this](TPeriodList& AList) { RunMobs(AList); };
  FLastUsedDir = GetPersist().GetAsString("DataDir");
  FFeatures = std::make_unique<TFeatureSet>();
  FFeatures->Load(GetPersist());
  FTimeKeeper = std::make_unique<TTimeKeeper>();
  FPastureLibrary = std::make_unique<TPastureLibrary>();
  // Takes whichever status is installed at this moment. For the global set, InstallCloudServices
  // replaces it later.
  FAppLog->SetCloud(GetCloudStatus());
}

// The order is spelled out because members would otherwise go in reverse order of declaration,
// which frees the cloud services before the farms. The timer outlives the farms, as a notice sent
// while they are freed still reaches it through Change. FCombined is null by then, which
// ChangeTimerFired and FindCombined allow for.
TFarmData::~TFarmData() {
  FPastureLibrary.reset();
  FTimeKeeper.reset();
  FFeatures.reset();
  FCluster.reset();
  FCombined.reset();
  FCal.reset();
  FContext.reset();
  FAppLog.reset();
  FFarms.reset();
  FChangeTimer.reset();
  // Last: the farms' links to cloud models are gone by now.
  FCloudServices.reset();
}

// Inherited children keep the lowest indexes and the farm list follows them. With n inherited
// children, index n is the list and n + 1 gives nullptr.
TUndoObject* TFarmData::GetChild(int AIndex) const {
  const int inherited = TStoreObject::GetChildCount();
  if (AIndex < inherited) return TStoreObject::GetChild(AIndex);
  return AIndex == inherited ? FFarms.get() : nullptr;
}

// Membership.

TFarm& TFarmData::AddFarm() {
  TFarm& farm = static_cast<TFarm&>(*FFarms->AddItem());
  {
    struct TLoadingGuard {
      TFarm& FFarm;
      // Ends the loading state even when naming the farm throws.
      ~TLoadingGuard() { FFarm.SetLoading(false); }
    } loading{farm};
    farm.SetLoading(true);
    farm.SetName(FFarms->UniqueName("Farm", false));
  }
  // Set after the naming, so that the new name does not leave an untouched farm marked as unsaved.
  farm.SetSaved(true);
  FCurrent = &farm;
  AlignCalendars();
  return farm;
}

void TFarmData::CloseCurrent() {
  TFarm* current = GetCurrent();
  if (!current) return;
  const int index = FFarms->IndexOf(current);
  if (index >= 0) FFarms->CloseItem(index);
  // The farm is gone, so the pointer is dropped before anything can read it; the next GetCurrent
  // falls back on the first farm.
  FCurrent = nullptr;
  AlignCalendars();
  // Transfers are resolved on the global set, whichever set closed the farm.
  if (TFarmData* global = FindFarmData()) global->ResolveAllTransfers();
}

void TFarmData::CloseAll() {
  while (FFarms->GetCount() > 0) FFarms->CloseItem(0);
  FCurrent = nullptr;
  AlignCalendars();
  if (FOnChange) FOnChange(*this);
}

TFarm* TFarmData::GetCurrent() {
  const int count = FFarms->GetCount();
  if (count == 0) {
    FCurrent = nullptr;
    return nullptr;
  }
  // FCurrent is a plain pointer that may name a farm no longer in the list, so membership is
  // checked before it is returned. The repair is stored, which is why this getter is not const.
  if (count == 1 || !FCurrent || FFarms->IndexOf(FCurrent) < 0) FCurrent = FFarms->GetFarm(0);
  return FCurrent;
}

TFarm* TFarmData::NextCurrent() {
  if (FFarms->GetCount() < 2) return nullptr;
  TFarm* current = GetCurrent();
  // Searches from the front rather than from the current farm: with A, B and C open and B current
  // the answer is A, and with A current it is B.
  for (int i = 0; i < FFarms->GetCount(); ++i)
    if (FFarms->GetFarm(i) != current) return FFarms->GetFarm(i);
  return nullptr;
}

TFarm* TFarmData::Base() const { return FFarms->GetCount() > 0 ? FFarms->GetFarm(0) : nullptr; }

bool TFarmData::Any() const { return FFarms->GetCount() > 0; }

// Queries.

bool TFarmData::AllSaved() const {
  for (int i = 0; i < FFarms->GetCount(); ++i)
    if (!FFarms->GetFarm(i)->GetSaved()) return false;
  return true;
}

bool TFarmData::AllSameFarm() const {
  for (int i = 1; i < FFarms->GetCount(); ++i)
    if (FFarms->GetFarm(i)->GetName() != FFarms->GetFarm(0)->GetName()) return false;
  return true;
}

bool TFarmData::AllUK() const {
  // An empty set must answer false: GetContext dereferences Base() when this is true, and Base()
  // is nullptr without farms.
  if (FFarms->GetCount() == 0) return false;
  for (int i = 0; i < FFarms->GetCount(); ++i)
    if (!FFarms->GetFarm(i)->GetContext().GetUK()) return false;
  return true;
}

bool TFarmData::AnyNonDairy() const {
  for (int i = 0; i < FFarms->GetCount(); ++i) {
    const TPlanList& plans = FFarms->GetFarm(i)->GetPlans();
    for (int p = 0; p < plans.GetCount(); ++p) {
      const TEnterpriseList& enterprises = plans.GetPlan(p)->GetEnterprises();
      for (int e = 0; e < enterprises.GetCount(); ++e)
        if (enterprises.GetEnterprise(e)->GetSpecies() != spDairy) return true;
    }
  }
  return false;
}

bool TFarmData::AnyBySpecies(const TSpeciesSet& ASpecies) const {
  for (int i = 0; i < FFarms->GetCount(); ++i)
    if (FFarms->GetFarm(i)->GetAnyBySpecies(ASpecies)) return true;
  return false;
}

// AllUK is true only with at least one farm open, so Base() can be dereferenced here.
TFarmContext& TFarmData::GetContext() const { return AllUK() ? Base()->GetContext() : *FContext; }

bool TFarmData::GetHideMinCover() const {
  for (int i = 0; i < FFarms->GetCount(); ++i)
    if (FFarms->GetFarm(i)->GetHideMinCover()) return true;
  return false;
}

// From the codes rather than the dates, so that a range without months (a damaged file being read) cannot fail.
int TFarmData::EarliestStartYear() const { return MonthCodeYear(FCal->GetRun().GetStart1Code()); }

bool TFarmData::RangeWarning() const {
  const TMonthRange& display = FCal->GetDisplay();
  const int s = display.GetStart1Code();
  const int e = LastCode(display);
  for (int i = 0; i < FFarms->GetCount(); ++i) {
    TFarm* farm = FFarms->GetFarm(i);
    const TMonthRange& run = farm->GetCalendar().GetRun();
    // The delta is taken straight off month codes, so 100 stands for one year. A run of 202107 to
    // 202206 with a delta of 100 covers 202007 to 202106, and a display range ending in 202109
    // then gives a warning. The 64-bit type keeps the subtraction from overflowing.
    const int64_t delta = farm->GetCalDelta();
    if (s < run.GetStart1Code() - delta || LastCode(run) - delta < e) return true;
  }
  return false;
}

// Operations.

void TFarmData::Change() {
  if (!OnMainThread()) {
    FWorkerChange = true;
    return;
  }
  FWorkerChange = false;  // this notice stands for any a worker left
  TStoreObject::Change();
  FChangeTimer->Stop();
  if (GetSuppressed() || GetSuspended() || FCreating || FTemporary) return;
  if (TUndoLog* log = FindUndoLog()) log->Ratify();
  FChangeTimer->SetOnTimer([this] { ChangeTimerFired(); });
  FChangeTimer->SetInterval(kChangeDelay);
  // A notice within the delay starts the wait afresh: changes at 0, 60 and 120 ms give one firing
  // at about 220 ms.
  FChangeTimer->Start();
}

void TFarmData::ChangeTimerFired() {
  // NotifyChangeNow calls this directly while the timer may still be running; without the stop the
  // same change would be announced twice.
  FChangeTimer->Stop();
  if (FCombined) {
    FCombined->GetStockPeriods().Touch();
    FCombined->GetLandPeriods().Touch();
    FCombined->GetFinancialPeriods().Touch();
    FCombined->GetModelPeriods().Touch();
  }
  if (FOnChange) FOnChange(*this);
}

void TFarmData::StatusChanged() {
  if (!OnMainThread()) {
    FWorkerStatus = true;
    return;
  }
  if (FOnStatusChange) FOnStatusChange(*this);
}

void TFarmData::ResumeNotices() {
  // The exchange reads and clears a flag in one step, so a notice recorded by a worker just
  // afterwards stays recorded for the next call. Change comes last because it clears FWorkerChange
  // itself.
  if (FWorkerStatus.exchange(false)) StatusChanged();
  if (FWorkerTreeChange.exchange(false)) TreeChanged();
  if (FWorkerChange.exchange(false)) Change();
}

void TFarmData::SetAlignYears(bool AValue) {
  if (AValue == FAlignYears) return;
  FAlignYears = AValue;
  AlignCalendars();
  Change();
}

void TFarmData::AlignCalendars() {
  // Read before the run is rebuilt below, so the farms are aligned to the start year the set's
  // calendar held on entry.
  const int earliest = EarliestStartYear();
  const int count = FFarms->GetCount();
  for (int i = 0; i < count; ++i) {
    TFarm& farm = *FFarms->GetFarm(i);
    TCalendar& cal = farm.GetCalendar();
    // A farm whose run starts in 2012 in a set that starts in 2010 gets an offset of 2. Without
    // alignment the offset is 0, which also undoes an earlier one.
    const int offset =
        FAlignYears ? ClampToInt(int64_t{MonthCodeYear(cal.GetRun().GetStart1Code())} - earliest) : 0;
    cal.SetOffsetYears(offset);
    // The current plan's all-units lists look their months up moved by the same years.
    if (TPlan* plan = farm.FindPlan()) {
      for (TPeriodListSet* set : std::initializer_list<TPeriodListSet*>{plan->GetStockPeriods(), plan->GetLandPeriods(),
                                                                       plan->GetFinancialPeriods()})
        if (set) set->GetAllUnits()->SetOffsetYears(offset);
      // Both of the model's all-units lists: the plan reads the block average while it uses block averages.
      if (TModelPeriodListSet* model = plan->GetModelPeriods()) {
        model->GetPlainAllUnits()->SetOffsetYears(offset);
        model->GetAllUnitsAvg()->SetOffsetYears(offset);
      }
    }
  }
  // Without farms there is nothing to span, and the set's calendar keeps its last ranges.
  if (count == 0) return;
  // lo and hi become the union of the farms' runs, c the latest start and d the earliest end. Runs
  // of 202007 to 202106 and 202101 to 202212 give lo 202007, hi 202212, c 202101 and d 202106.
  // When the runs share no month, c lies after d.
  int lo = 0, hi = 0, c = 0, d = 0;
  for (int i = 0; i < count; ++i) {
    const TCalendar& cal = FFarms->GetFarm(i)->GetCalendar();
    // Month codes hold the year times 100, so an offset of 2 years moves a code by 200: 201207
    // becomes 201007.
    const int64_t shift = int64_t{cal.GetOffsetYears()} * 100;
    const int first = ClampToInt(cal.GetRun().GetStart1Code() - shift);
    const int last = ClampToInt(LastCode(cal.GetRun()) - shift);
    if (i == 0 || first < lo) lo = first;
    if (i == 0 || last > hi) hi = last;
    if (i == 0 || first > c) c = first;
    if (i == 0 || last < d) d = last;
  }
  TMonthRange& run = FCal->GetRun();
  run.SetStart1Code(lo);
  // Both end months count: 202007 and 202106 lie 11 months apart but make a run of 12.
  run.SetCount(ClampToInt(int64_t{FCal->MonthsBetweenCodes(lo, hi)} + 1));
  FCal->SetCurrent1Code(0);
  const TMonthSpan display = AlignedDisplayRange(lo, hi, c, d);
  FCal->GetDisplay().SetStart1Code(display.Start1Code);
  FCal->GetDisplay().SetCount(display.Count);
}

void TFarmData::MarkAllAsSaved() {
  for (int i = 0; i < FFarms->GetCount(); ++i) FFarms->GetFarm(i)->SetSaved(true);
}

void TFarmData::TouchAll() {
  for (int i = 0; i < FFarms->GetCount(); ++i) FFarms->GetFarm(i)->TouchAll();
  FCombined->TouchAll();
}

void TFarmData::RefreshSets() { FCombined->RefreshSets(); }

void TFarmData::RebuildIcons() {
  for (int i = 0; i < FFarms->GetCount(); ++i) FFarms->GetFarm(i)->RebuildIcons();
}

void TFarmData::BuildCompareNames() {
  const int included = FFarms->IncludedCount();
  for (int i = 0; i < included; ++i) {
    TFarm* farm = FFarms->GetIncluded(i);
    TCompareName& names = farm->GetCompareName();
    names.SetFarmName(farm->GetName());
    names.SetScenarioName(farm->GetScenarioName());
    names.SetShortName(names.GetFarmName() + " " + names.GetScenarioName());
    // StripNames works on names that are already filled in, so all three are set first.
    names.StripNames();
  }
  if (included == 1) {
    // A lone farm has no other to be told apart from, so its short name leaves the scenario out.
    TCompareName& names = FFarms->GetIncluded(0)->GetCompareName();
    names.SetShortName(names.GetFarmName());
  }
}

bool TFarmData::SplitPlans(bool AMessage) {
  bool result = false;
  bool lastWasCloud = false;
  std::vector<TFarm*> farms;
  // The farms are listed beforehand because the loop inserts new ones into FFarms. The copies need
  // no visit, as each keeps a single plan.
  for (int i = 0; i < FFarms->GetCount(); ++i) farms.push_back(FFarms->GetFarm(i));
  for (TFarm* f : farms) {
    // Each pass moves the last plan into a farm of its own, so a farm with three plans yields two
    // copies and keeps its first plan.
    while (f->GetPlans().GetCount() > 1) {
      result = true;
      TFarm& n = static_cast<TFarm&>(*FFarms->InsertItem(FFarms->IndexOf(f)));
      {
        // Both guards cover the Assign alone and end with this block, before the plans of either
        // farm are cut down.
        TStreamVersionGuard version(ProgramVersion);
        const TLastPlanOnly lastOnly(f->GetPlans());
        n.Assign(*f);
      }
      n.GetPlans().KeepLast();
      n.GetPlans().UpdateNames();
      n.GetGeneral().SetLastUsedFileName(f->GetGeneral().GetLastUsedFileName());
      n.SetScenarioName(Trim("Actual " + n.GetScenarioName()));
      n.SetSaved(false);
      n.SetReadOnly(f->GetReadOnly());
      TFarmCloudLink* link = GetFarmCloudLink();
      if (link) link->SplitActual(n, *f);

      // Must follow the copy: until then f holds the only instance of this plan.
      f->GetPlans().DeleteLast();
      f->GetPlan()->SetLocked(false);
      f->SetScenarioName(Trim("Plan " + f->GetScenarioName()));
      f->SetConverted(true);
      // The names are cleared so that the plan farm no longer points at the file it was split
      // from.
      f->SetFileName("");
      f->SetFileNameWithPath("");
      f->GetPlans().UpdateNames();
      // The last used name Hill.tvx becomes HillPlan.tvx, while the copy took over the name as it
      // stood before this.
      f->GetGeneral().SetLastUsedFileName(RemoveExtension(f->GetGeneral().GetLastUsedFileName()) + "Plan.tvx");
      f->SetSaved(false);
      if (link) link->SplitPlan(*f, FindFarmData() ? *FindFarmData() : *this);
      // Nothing was saved to the cloud without a live link.
      lastWasCloud = link && FarmCloudIsCloud(*f);
      FCurrent = &n;
    }
  }
  if (AMessage && result) {
    std::string text = "This file has been split into separate Actual and Plan files, \rbecause " +
                       TProductInfo::GetCaption() +
                       " no longer supports having more than one model in the same file. ";
    if (lastWasCloud)
      text += "\r\rIn the cloud, the Actual file has been saved under Monitoring, \rand the Plan file has been saved "
              "under Plans.";
    GetMessagePrompt().Show(text, TPromptKind::Warning, {TPromptButton::OK});
  }
  return result;
}

void TFarmData::ResolveAllTransfers() {
  const bool lone = FFarms->GetCount() == 1;
  // Remembered before the passes, as linking transfers edits mobs and could mark a farm unsaved
  // that the user never touched.
  const bool saved = lone && FFarms->GetFarm(0)->GetSaved();
  // Every pass reaches every mob of every open farm before the next starts: a transfer in is deleted only after
  // every transfer out had its chance to claim it. The mobs are gathered afresh for each pass, as a transfer out may
  // make its destination mob.
  auto allMobs = [this] {
    // A pass walks this finished list, so a mob made during it does not disturb the loop and is
    // first met in the next pass.
    std::vector<TMob*> mobs;
    for (int f = 0; f < FFarms->GetCount(); ++f) {
      const TPlanList& plans = FFarms->GetFarm(f)->GetPlans();
      for (int p = 0; p < plans.GetCount(); ++p) {
        // Enterprise by enterprise: the plan-wide mob index walks the enterprises at every step.
        const TEnterpriseList& enterprises = plans.GetPlan(p)->GetEnterprises();
        for (int e = 0; e < enterprises.GetCount(); ++e) {
          const TMobList& list = enterprises.GetEnterprise(e)->GetMobs();
          for (int m = 0; m < list.GetCount(); ++m) mobs.push_back(list.GetMob(m));
        }
      }
    }
    return mobs;
  };
  for (TMob* mob : allMobs()) mob->MarkTransfersIn();
  for (TMob* mob : allMobs()) mob->ResolveTransfersOut();
  for (TMob* mob : allMobs()) mob->ResolveTransfersIn();
  if (lone) FFarms->GetFarm(0)->SetSaved(saved);
  // Read-only farms are never edited, so there is nothing to undo to: a set of them alone (a console run) keeps no
  // snapshot of their whole trees.
  bool anyEditable = false;
  // Stays false without open farms too, so an empty set takes no snapshot.
  for (int f = 0; f < FFarms->GetCount(); ++f) anyEditable = anyEditable || !FFarms->GetFarm(f)->GetReadOnly();
  if (anyEditable) SaveSnapshot();
}

// Mob runs.

void TFarmData::RunMobs(TPeriodList& ASender) {
  auto* list = dynamic_cast<TMobPeriodList*>(&ASender);
  if (!list) throw std::logic_error("The mob run fills mob period lists only.");
  auto* mob = dynamic_cast<TMob*>(list->GetParent());
  if (!mob) throw std::logic_error("A mob period list filled by the mob run must belong to a mob.");
  // A unit's list is derived from the mob's all-units list, so it returns here without clearing
  // FTreeChanged or starting a cluster run of its own.
  if (list->GetUnitIndex() >= 0) {
    list->BuildForUnit(list->GetUnitIndex());
    return;
  }
  FTreeChanged = false;
  SetSuppressed(true);
  try {
    // A run can make links the cluster did not hold (the transfers a weaning makes into the mobs it weans into):
    // the cluster then runs again with the mobs those links reach, so that one run gives the figures a later run
    // of the bigger cluster would give. A few rounds at most: each adds mobs, and a farm has finitely many.
    FCluster->BuildAroundMob(mob);
    for (int round = 0;; ++round) {
      // Remembers which mobs this round runs, to compare with the cluster as rebuilt after it.
      std::vector<TMob*> ran;
      for (int i = 0; i < FCluster->Count(); ++i) ran.push_back(FCluster->GetMob(i));
      FCluster->RunMobs();
      // The last round allowed ends before the rebuild, since no run would follow to fill mobs
      // that it added.
      if (round + 1 >= TMobCluster::kMaxRounds) break;
      FCluster->BuildAroundMob(mob);
      bool grew = false;
      // Looks for a mob that was not in the round just run. If A and B ran and the rebuilt cluster
      // holds A, B and C, then C forces another round; a mob that has dropped out does not.
      for (int i = 0; i < FCluster->Count() && !grew; ++i)
        grew = std::find(ran.begin(), ran.end(), FCluster->GetMob(i)) == ran.end();
      if (!grew) break;
    }
  } catch (...) {
    // The error goes on to the reader, but the set must hear notices again first, or later changes
    // would never start the timer.
    SetSuppressed(false);
    throw;
  }
  SetSuppressed(false);
  if (FTreeChanged) TreeChanged();
}

void TFarmData::TreeChanged() {
  if (!OnMainThread()) {
    FWorkerTreeChange = true;
    return;
  }
  if (FOnTreeChange) FOnTreeChange(*this);
}

TStability& TFarmData::GetStability() const { return FCluster->GetStability(); }

TStability& TFarmData::GetRunStability() {
  TFarmData* global = FindFarmData();
  return (global ? *global : *this).GetStability();
}

// The global set.

void TFarmData::SetCloudServices(std::unique_ptr<TCloudServices> AServices) { FCloudServices = std::move(AServices); }

TProxy* TFarmData::GetProxy() const { return FCloudServices ? &FCloudServices->GetProxy() : nullptr; }

TCloudData* TFarmData::GetCloud() const { return FCloudServices ? &FCloudServices->GetCloud() : nullptr; }

TFarmData& GetFarmData() {
  if (!GlobalSet()) throw std::logic_error("No set of open farms is created");
  return *GlobalSet();
}

TFarmData* FindFarmData() { return GlobalSet().get(); }

TFarmData& CreateGlobalFarmData() {
  if (GlobalSet()) throw std::logic_error("The set of open farms is already created");
  // The slot is filled once the constructor has finished, so FindFarmData still returns nullptr
  // while the set's parts are being made.
  GlobalSet() = std::make_unique<TFarmData>(nullptr);
  TFarmData& set = *GlobalSet();
  // The handler keeps a reference to the set, so FreeGlobalFarmData has to remove it before the
  // set goes.
  GetUndoLog().SetOnRatify([&set](TUndoLog& ASender, const std::string& AText) {
    set.GetAppLog().LogUndoItem(ASender, AText);
  });
  SetFarmSetCal(&set.GetCal());
  SetTimeKeeper(&set.GetTimeKeeper());
  return set;
}

void InstallCloudServices(std::unique_ptr<TCloudServices> AServices) {
  TFarmData& set = GetFarmData();
  if (set.GetCloudServices()) throw std::logic_error("The set of open farms has its cloud services already");
  set.SetCloudServices(std::move(AServices));
  // AServices may be empty; nothing is then installed, and a later call can still bring the
  // services.
  if (TCloudServices* services = set.GetCloudServices()) {
    SetCloudStatus(&services->GetStatus());
    set.GetAppLog().SetCloud(&services->GetStatus());
  }
}

void FreeGlobalFarmData() {
  if (!GlobalSet()) return;
  // From here down to the reset, each outside pointer into the set is removed while the set is
  // still whole, so nothing can reach its parts during or after their destruction.
  if (TUndoLog* log = FindUndoLog()) log->SetOnRatify(nullptr);
  SetFarmSetCal(nullptr);
  SetTimeKeeper(nullptr);
  TFarmData& set = *GlobalSet();
  if (TCloudServices* services = set.GetCloudServices()) {
    // Cleared only while it still points at this set's services, so that a status installed by
    // someone else stays in place.
    if (GetCloudStatus() == &services->GetStatus()) SetCloudStatus(nullptr);
    if (set.GetAppLog().Cloud() == &services->GetStatus()) set.GetAppLog().SetCloud(nullptr);
  }
  // The pointer is emptied before the set is destroyed, so FindFarmData returns nullptr throughout
  // the destructor and GetRunStability falls back on the set's own record.
  GlobalSet().reset();
}
