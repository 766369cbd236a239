// The plan's results on demand: its derived lists, their fill handlers and the builders of its cover and decay lists,
// the touches that make them stale, and the questions the lists and the financial fill ask of the plan.

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "common/month_code.h"
#include "model/calendar/calendar.h"
#include "model/core/farm.h"
#include "model/core/farmlet.h"
#include "model/core/farmlet_data.h"
#include "model/calendar/month_range.h"
#include "model/core/plan.h"
#include "model/core/livestock_group.h"
#include "model/core/allocation.h"
#include "model/core/tree_view_util.h"
#include "model/events/mating_list.h"
#include "model/events/mating_period_group.h"
#include "model/feed/crop_list.h"
#include "model/feed/feed.h"
#include "model/feed/mob_intake.h"
#include "model/feed/supp_period_list.h"
#include "model/feed/supp_period_set.h"
#include "model/feed/supplement.h"
#include "model/feed/supplement_list.h"
#include "model/feed/unit_intake.h"
#include "model/finance/expense_plan_query.h"
#include "model/finance/plan_financial_data.h"
#include "model/finance/plan_financial_fill.h"
#include "model/finance/plan_financial_period_list_set.h"
#include "model/finance/stock_financial_period_list_set.h"
#include "model/land/block.h"
#include "model/land/blocks.h"
#include "model/land/cover_log.h"
#include "model/land/cover_log_list.h"
#include "model/land/cover_point.h"
#include "model/land/decay_list.h"
#include "model/land/forestry_block_group.h"
#include "model/land/nitrogen_list.h"
#include "model/land/paddock.h"
#include "model/land/paddock_list.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_list.h"
#include "model/land/pasture_model.h"
#include "model/land/target.h"
#include "model/land/undeveloped_block_group.h"
#include "model/periods/area_data.h"
#include "model/periods/date_cache.h"
#include "model/periods/demand_period_list_set.h"
#include "model/periods/diet_field.h"
#include "model/periods/intake_field.h"
#include "model/periods/intake_sub_field.h"
#include "model/periods/land_data.h"
#include "model/periods/land_period.h"
#include "model/periods/land_period_list.h"
#include "model/periods/land_period_list_set.h"
#include "model/periods/model_period.h"
#include "model/periods/model_period_list.h"
#include "model/periods/model_period_list_set.h"
#include "model/periods/model_period_set.h"
#include "model/stock/month_period_list.h"
#include "model/periods/pasture_data.h"
#include "model/periods/period_merge.h"
#include "model/periods/simple_field1.h"
#include "model/periods/stock_data.h"
#include "model/periods/stock_period.h"
#include "model/periods/stock_period_list.h"
#include "model/periods/stock_period_list_set.h"
#include "model/periods/stock_sub_data.h"
#include "model/periods/time_keeper.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/farm_settings.h"
#include "model/stock/mob.h"
#include "model/stock/mob_list.h"
#include "model/stock/mob_period.h"
#include "model/stock/mob_period_list.h"
#include "model/stock/mob_period_list_set.h"

namespace {

// CreateDerivedLists indexes this array in step with its list of mating fields, so the order here
// must stay sheep, beef, deer. Swapping two entries would hand one species' mobs to another
// species' report.
constexpr TSpecies kListSpecies[] = {spSheep, spBeef, spDeer};

// The start, minimum or maximum target on day ADay of a period whose month is ACode: the previous month's target on
// the month's first day moving to this month's on its last; the ratio is held in single precision.
double TargetOn(float APrevious, float AThis, float ARatio) {
  // A ratio of 0 gives the previous month's target and 1 gives this month's. With 2000 before,
  // 2400 now and a ratio of 0.25, the result is 1500 + 600 = 2100.
  return double{APrevious} * (1 - ARatio) + double{AThis} * ARatio;
}

// The marks every merging fill starts from: the 1st, 11th and 21st of each month of the run.
TDateCache TenDayStarts(const TCalendar& ACal) {
  // The marks are bounded by the run's first and last day, so the calendar must exist before this
  // is called; the fills test for a null calendar first.
  const TMonthRange& run = ACal.GetRun();
  TDateCache starts(run.GetStartDateInt(), run.GetEndDateInt());
  starts.BuildTenDailyPeriods();
  return starts;
}

// A merging fill's step: the source period's results added whole.
constexpr auto kAddWhole = [](size_t /*ASource*/, auto& ATarget, const auto& AFrom) {
  // The source's index is ignored because no weighting is applied: merged results are plain sums
  // over the sources.
  ATarget.GetData().AddFrom(AFrom.GetData());
};

}  // namespace

// The set is made on the first request, and call_once makes concurrent first callers wait for one
// shared instance. If making it throws, the flag stays unset and the next call tries again.
TPlanFinancialPeriodListSet* TPlan::GetFinancialPeriods() const {
  std::call_once(FFinancialPeriodsMade, [this] {
    // The set and its fill handler need a plan they can change, while this getter is const so that
    // const readers such as GetChildEx can trigger the making.
    auto* self = const_cast<TPlan*>(this);
    auto periods = std::make_unique<TPlanFinancialPeriodListSet>(self);
    periods->SetOnFill(
        [self](TPeriodList& AList) { self->FillFinancialPeriods(static_cast<TPlanFinancialPeriodList&>(AList)); });
    FFinancialPeriods = std::move(periods);
    // The raw pointer is published last, after the handler is attached and ownership has moved to
    // the member. The release order lets a thread that loads it with acquire see a finished set.
    // The touch methods go through this route, so touching does not build the set.
    FFinancialPeriodsIfMade.store(FFinancialPeriods.get(), std::memory_order_release);
  });
  return FFinancialPeriods.get();
}

// The handlers capture this plan by address, so it must stay at that address while the lists can
// still fill. The financial set is left out here because GetFinancialPeriods makes it on demand.
// Most other methods use these lists without a null test, so this has to run before them.
void TPlan::CreateDerivedLists() {
  FTreeViewUtil = std::make_unique<TTreeViewUtil>(this);
  FDemandPeriods = std::make_unique<TDemandPeriodListSet>();
  FStockPeriods = std::make_unique<TStockPeriodListSet>(this, this);
  // The cast is unchecked: it relies on the stock set passing only its own stock lists to the
  // handler. The land, model and month handlers rely on the same rule.
  FStockPeriods->SetOnFill([this](TPeriodList& AList) { FillStockPeriods(static_cast<TStockPeriodList&>(AList)); });
  FLandPeriods = std::make_unique<TLandPeriodListSet>(this);
  FLandPeriods->SetOnFill([this](TPeriodList& AList) { FillLandPeriods(static_cast<TLandPeriodList&>(AList)); });
  FModelPeriods = std::make_unique<TModelPeriodListSet>(this);
  FModelPeriods->SetOnFill([this](TPeriodList& AList) { FillModelPeriods(static_cast<TModelPeriodList&>(AList)); });
  // The model set has two handlers. This one fills the lists averaged from the blocks, while the
  // one above runs the model; FUseBlockAvg decides which of the two supplies the computed covers.
  FModelPeriods->SetOnFillAvg(
      [this](TPeriodList& AList) { FillModelAvgPeriods(static_cast<TModelPeriodList&>(AList)); });
  for (auto* field : {&FMonthPeriodsSheep, &FMonthPeriodsBeef, &FMonthPeriodsDeer}) {
    *field = std::make_unique<TMonthPeriodList>(this);
    (*field)->SetOnFill([this](TPeriodList& AList) { FillMonthPeriods(static_cast<TMonthPeriodList&>(AList)); });
  }
  int species = 0;
  // The species is copied into each lambda because the counter moves on. The mobs themselves are
  // looked up whenever the group asks, so mobs added or removed later are taken into account
  // without setting the callback again.
  for (auto* field : {&FMatingPeriodsSheep, &FMatingPeriodsBeef, &FMatingPeriodsDeer}) {
    *field = std::make_unique<mating_report::TMatingPeriodGroup>(this);
    // The plan's mating lists leave out the mobs excluded from reproduction results.
    (*field)->SetMobs(
        [this, s = kListSpecies[species]] {
          const std::vector<TMob*> mobs = MobsOfSpecies(s);
          return std::vector<TMobOwnerQuery*>(mobs.begin(), mobs.end());
        },
        true);
    ++species;
  }
}

// Touches

// The eleven annualised model costs (the stock-unit cache is touched on its own).
void TPlan::TouchCaches() {
  for (TUnitCache* cache : {&FModelConservation, &FModelCashCrop, &FModelForage, &FModelFeed, &FModelCalfFeed,
                            &FModelGrazing, &FModelNitrogen, &FModelRegrassing, &FModelHealth, &FModelShear,
                            &FModelVelvet})
    cache->Touch();
}

// The null tests let this be called before CreateDerivedLists has made the month and mating lists.
void TPlan::TouchDerivedLists() {
  for (TMonthPeriodList* list : {FMonthPeriodsSheep.get(), FMonthPeriodsBeef.get(), FMonthPeriodsDeer.get()})
    if (list) list->Touch();
  for (auto* group : {FMatingPeriodsSheep.get(), FMatingPeriodsBeef.get(), FMatingPeriodsDeer.get()})
    if (group) group->Touch();
}

// This only marks results stale and fills nothing; the work is done when a list is next run or
// asked for. The stock, demand, land and model sets must already exist, while the financial set is
// touched only if it has been made.
void TPlan::TouchAll() {
  FSupps->TouchAll();
  FStockPeriods->Touch();
  FDemandPeriods->Touch();
  FLandPeriods->Touch();
  TouchDerivedLists();
  FEnterprises->TouchAll();
  FSpeciesGroups->Touch();
  FBlocks->TouchAll();
  FModelPeriods->Touch();
  if (TPlanFinancialPeriodListSet* periods = FinancialPeriodsIfMade()) periods->Touch();
  FDenomSU.Touch();
  FFarmlets->TouchAll();
}

// More than the enterprises is left alone: the land periods, the species groups, the blocks and
// the farmlets also keep their state. Use TouchAll when land results have to be worked out again.
void TPlan::TouchAllExceptEnterprises() {
  FSupps->TouchAll();
  FStockPeriods->Touch();
  FDemandPeriods->Touch();
  TouchDerivedLists();
  FModelPeriods->Touch();
  if (TPlanFinancialPeriodListSet* periods = FinancialPeriodsIfMade()) periods->Touch();
  FDenomSU.Touch();
}

// This is for changes that affect money only. The plan's stock, land, model and demand periods
// stay as they are, so the costly fills are not repeated, but the annualised model costs are
// dropped through TouchCaches.
void TPlan::TouchFinancial() {
  FEnterprises->TouchAllFinancial();
  if (TPlanFinancialPeriodListSet* periods = FinancialPeriodsIfMade()) periods->Touch();
  FSupps->TouchAll();
  TouchCaches();
}

// Only the whole-farm list is tested and filled, and the single units' lists are not. The first
// call also makes the financial set, since it goes through GetFinancialPeriods.
void TPlan::RefreshFinancial() {
  TPlanFinancialPeriodList& all = *GetFinancialPeriods()->GetAllUnits();
  if (!all.GetIntact()) FillFinancialPeriods(all);
}

// Supplements are touched here, whereas the other lists have their sets refreshed. The month and
// mating lists are used without a null test, so CreateDerivedLists must have run. The financial
// set is skipped if nobody has asked for it yet.
void TPlan::RefreshSets() {
  FSupps->TouchAll();
  FStockPeriods->RefreshSets();
  FLandPeriods->RefreshSets();
  FModelPeriods->RefreshSets();
  // The block-average list is not among the set's unit lists, but it is read as the all-units list.
  FModelPeriods->GetAllUnitsAvg()->RefreshSets();
  FEnterprises->RefreshSets();
  FBlocks->RefreshSets();
  for (TMonthPeriodList* list : {FMonthPeriodsSheep.get(), FMonthPeriodsBeef.get(), FMonthPeriodsDeer.get()})
    list->RefreshSets();
  for (auto* group : {FMatingPeriodsSheep.get(), FMatingPeriodsBeef.get(), FMatingPeriodsDeer.get()})
    group->RefreshSets();
  if (TPlanFinancialPeriodListSet* periods = FinancialPeriodsIfMade()) periods->GetAllUnits()->RefreshSets();
}

// Each mob is run through its all-units list; the lists of single units are not run here. AAlways
// is passed on unchanged to every mob.
void TPlan::RunAllMobs(bool AAlways) {
  for (int i = 0; i < FEnterprises->GetMobCount(); ++i)
    FEnterprises->GetMob(i)->GetStockPeriods().GetAllUnits()->ForceRun(AAlways);
}

// A new display range changes only what is shown over it, so the visible and display parts are
// touched and the plan's period lists are left alone. The stock-unit cache is dropped too, as is
// the mark that the plan was just optimised.
void TPlan::DisplayRangeChanged() {
  FJustOptimised = false;
  FDenomSU.Touch();
  for (int e = 0; e < FEnterprises->GetCount(); ++e) {
    TMobList& mobs = FEnterprises->GetEnterprise(e)->GetMobs();
    mobs.TouchVisible();
    for (int m = 0; m < mobs.GetCount(); ++m) mobs.GetMob(m)->GetAllocation().TouchDisplay();
  }
  const TPastoralBlockList& blocks = GetPastoralBlocks();
  for (int b = 0; b < blocks.GetCount(); ++b) {
    TPastoralBlock& block = *blocks.GetBlock(b);
    block.GetCrops().TouchVisible();
    block.GetNitrogen().TouchVisible();
    block.GetAllocation().TouchDisplay();
  }
}

std::string TPlan::GetStatus() {
  return FModelPeriods->GetAllUnits()->GetDisplay().GetFeasible() ? "Feasible" : "Not Feasible";
}

// The demand set has no fill handler as the other sets have; its filling starts here. Read demand
// through this method, because using FDemandPeriods directly could give stale or empty lists.
TDemandPeriodListSet& TPlan::DemandPeriods() {
  if (!FDemandPeriods->GetIntact()) FillDemandPeriods(*FDemandPeriods);
  return *FDemandPeriods;
}

// A species outside the three gives null, so callers that pass a species from elsewhere must test
// the result.
TMonthPeriodList* TPlan::GetMonthPeriods(int ASpecies) const {
  switch (ASpecies) {
    case spSheep: return FMonthPeriodsSheep.get();
    case spBeef: return FMonthPeriodsBeef.get();
    case spDeer: return FMonthPeriodsDeer.get();
    default: return nullptr;
  }
}

mating_report::TMatingPeriodGroup* TPlan::GetMatingPeriods(int ASpecies) const {
  switch (ASpecies) {
    case spSheep: return FMatingPeriodsSheep.get();
    case spBeef: return FMatingPeriodsBeef.get();
    case spDeer: return FMatingPeriodsDeer.get();
    default: return nullptr;
  }
}

// Mobs come out enterprise by enterprise, in each enterprise's own order. The vector holds plain
// pointers into the enterprises' lists, so it should not be kept across changes to the mobs.
std::vector<TMob*> TPlan::MobsOfSpecies(TSpecies ASpecies) const {
  std::vector<TMob*> mobs;
  for (int e = 0; e < FEnterprises->GetCount(); ++e) {
    const TEnterprise& enterprise = *FEnterprises->GetEnterprise(e);
    if (enterprise.GetSpecies() != ASpecies) continue;
    for (int m = 0; m < enterprise.GetMobs().GetCount(); ++m) mobs.push_back(enterprise.GetMobs().GetMob(m));
  }
  return mobs;
}

// A negative unit means the whole farm and takes every block. Otherwise a block is matched by its
// initial unit alone, so it counts in that one unit for the whole run.
std::vector<TPastoralBlock*> TPlan::PastoralBlocksOfUnit(int AUnit) const {
  std::vector<TPastoralBlock*> result;
  const TPastoralBlockList& blocks = GetPastoralBlocks();
  for (int b = 0; b < blocks.GetCount(); ++b)
    if (AUnit < 0 || blocks.GetBlock(b)->GetInitialUnit() == AUnit) result.push_back(blocks.GetBlock(b));
  return result;
}

// Fill handlers

// As an enterprise's fill from its mobs' lists: the enterprises' lists of the unit are filled first, and when they
// are the lists the last fill summed, the periods they kept are kept and only those their renewed periods cover are
// added up again.
void TPlan::FillStockPeriods(TStockPeriodList& AList) {
  TTimeKeeperTaskGuard task("FillStockPeriods (Plan)");
  const TCalendar* cal = GetCal();
  if (!cal) {
    // Without a calendar there is nothing to merge. The memo of the last merge must go as well, or
    // a later fill could take the list for one that still holds those periods.
    ForgetMergedStockList(AList, FStockMergeMemos);
    return;
  }
  const int unit = AList.GetUnitIndex();
  // The enterprises' lists fill their mobs' lists, whose every period asks the controlled pasture quality.
  const TPastoralBlockList::TQualityScope qualities(GetPastoralBlocks());
  // While this scope lives, GetSourceLandList remembers each unit's land list, which saves
  // repeated look-ups as the mobs' fills ask for it. The scope ends with this fill, so no
  // remembered pointer outlives it.
  const TLandSourceScope landSources(*this);
  const TUnitSuppScope unitSupps(*this);
  std::vector<TStockPeriodList*> lists;
  std::vector<TStockMergeSource> sources;
  for (int e = 0; e < FEnterprises->GetCount(); ++e)
    if (TStockPeriodList* list = FEnterprises->GetEnterprise(e)->GetStockPeriods().GetByUnit(unit)) {
      // The run has to come before the stamp is read two lines below. A run can renew the list and
      // its stamp, and a stamp taken earlier would describe periods other than those merged here.
      list->RunIfNeeded();
      lists.push_back(list);
      sources.push_back({list, list->GetStamp(), true});
    }
  const TMonthRange& run = cal->GetRun();
  // The sources and lists were filled in the same loop, so entry i of one belongs to entry i of
  // the other. The stamps in the sources are what lets the merge tell renewed lists from unchanged
  // ones.
  FillMergedStockList(AList, FStockMergeMemos, run.GetStartDateInt(), run.GetEndDateInt(), sources, lists, kAddWhole);
}

void TPlan::FillModelPeriods(TModelPeriodList& AList) {
  TTimeKeeperTaskGuard task("FillModelPeriods (Plan)");
  // The block averages are brought up to date before the model runs. With FUseBlockAvg set, that
  // fill is also the one that writes the computed covers.
  FModelPeriods->GetAllUnitsAvg()->ForceRun(false);
  FModel->Run(AList);
  // Covers come from one source only: from the modelled list here, or from the averages in
  // FillModelAvgPeriods. Without this test the two fills would overwrite each other's values.
  if (!FUseBlockAvg) SetComputedCovers(*FModelPeriods->GetPlainAllUnits());
}

void TPlan::FillModelAvgPeriods(TModelPeriodList& AList) {
  TTimeKeeperTaskGuard task("FillModelAvgPeriods (Plan)");
  // Clearing comes before the calendar test, so a plan without a calendar ends with an empty list
  // and not with the periods of an earlier run.
  AList.Clear();
  const TCalendar* cal = GetCal();
  if (!cal) return;
  std::vector<TModelPeriodList*> sources;
  for (TPastoralBlock* block : PastoralBlocksOfUnit(AList.GetUnitIndex())) sources.push_back(&block->GetModelPeriods());
  TDateCache starts = TenDayStarts(*cal);
  MergePeriodLists(AList, starts, sources, kAddWhole);
  // Lists of single units also pass through this fill. The address test keeps their averages from
  // being written into the plan's covers, which stand for the whole farm.
  if (FUseBlockAvg && &AList == FModelPeriods->GetAllUnitsAvg()) SetComputedCovers(AList);
}

// Every cover point not measured takes the modelled finish cover of the period that holds its day.
void TPlan::SetComputedCovers(TModelPeriodList& AList) {
  for (int i = 0; i < FCovers->GetCount(); ++i) {
    TCoverPoint& point = *FCovers->GetPoint(i);
    // An active point holds a measured cover, which the model must not replace. A point whose day
    // no period holds keeps the value it had.
    if (point.GetActive()) continue;
    if (const TModelPeriod* period = AList.GetByDate(point.GetDate()))
      point.SetComputed(period->GetData().GetPasture().GetFinishCover());
  }
}

void TPlan::FillLandPeriods(TLandPeriodList& AList) {
  TTimeKeeperTaskGuard task("FillLandPeriods (Plan)");
  AList.Clear();
  const TCalendar* cal = GetCal();
  if (!cal) return;
  const int unit = AList.GetUnitIndex();
  const TMonthRange& run = cal->GetRun();
  TDateCache starts = TenDayStarts(*cal);
  std::vector<TLandPeriodList*> sources;
  for (TPastoralBlock* block : PastoralBlocksOfUnit(unit))
    if (TLandPeriodList* list = block->GetLandPeriods().GetByUnit(unit)) sources.push_back(list);
  for (int i = 0; i < FCovers->GetCount(); ++i) {
    const int day = FCovers->GetPoint(i)->GetDate();
    // Each cover point inside the run becomes an extra mark, so a land period starts on its day. A
    // point on the 15th splits the period from the 11th to the 20th into 11 to 14 and 15 to 20.
    if (run.GetDateInRange(day)) starts.Add(day);
  }
  // The merge must come before the steps below: they add forestry, undeveloped area and targets to
  // the merged periods, and the targets are multiplied by the pasture area summed here.
  MergePeriodLists(AList, starts, sources, kAddWhole);

  TLandPeriodSet& all = AList.GetAll();
  // Areas are added up in double and narrowed once at the end, so rounding does not build up block
  // by block. A negative unit takes the whole group.
  auto blockArea = [unit](const TBlockGroup& AGroup) {
    double area = 0;
    for (int b = 0; b < AGroup.GetCount(); ++b) {
      TBlock& block = *AGroup.GetBlock(b);
      if (unit < 0 || block.GetInitialUnit() == unit) area += block.GetArea();
    }
    return static_cast<float>(area);
  };
  const float forestry = blockArea(FBlocks->GetForestry());
  const float undeveloped = blockArea(FBlocks->GetUndeveloped());
  const TTarget* target = nullptr;
  if (const TFarm* farm = GetOwnerFarm()) target = &farm->GetTarget();
  for (int i = 0; i < all.GetCount(); ++i) {
    TLandPeriod& period = *all.GetPeriod(i);
    TLandData& data = period.GetData();
    data.GetArea().SetForestry(forestry);
    data.GetArea().SetUndeveloped(undeveloped);
    if (!target) continue;
    // The month of the first day serves for the whole period. That holds because the 1st of each
    // month is a mark, so no period runs across a month's end.
    const int code = DayToMonthCode(period.GetStartDateInt());
    const int previous = PrevMonthCode(code);
    const float minThis = target->GetMinCover(code);
    const float minPrevious = target->GetMinCover(previous);
    // Targets are set only when both months have a minimum above zero. Either one missing leaves
    // all three targets of the period unset, since there would be no sound line to draw between
    // the months.
    if (!(minPrevious > 0 && minThis > 0)) continue;
    const float targetThis = target->GetTargetCover(code);
    const float targetPrevious = target->GetTargetCover(previous);
    const float maxThis = target->GetMaxCover(code);
    const float maxPrevious = target->GetMaxCover(previous);
    const double area = data.GetArea().GetPasture();
    const int days = SubMonthDays(code, 0);
    // The setter is passed as a member pointer so that start and finish use the same formula for
    // the target, the minimum and the maximum. Multiplying by the pasture area turns each target
    // into a total.
    const auto setAt = [&](float ARatio, void (TCoverField::*ASet)(float)) {
      (data.GetTargetCover().*ASet)(static_cast<float>(TargetOn(targetPrevious, targetThis, ARatio) * area));
      (data.GetTargetCoverMin().*ASet)(static_cast<float>(TargetOn(minPrevious, minThis, ARatio) * area));
      (data.GetTargetCoverMax().*ASet)(static_cast<float>(TargetOn(maxPrevious, maxThis, ARatio) * area));
    };
    const int startDay = period.GetStartDateInt() - SubMonthStartDay(code, 0) + 1;
    const int endDay = period.GetEndDateInt() - SubMonthStartDay(code, 0) + 1;
    // Start uses the days before the period and finish the days up to its end. In a 30-day month,
    // the period from the 11th to the 20th runs from 10/30 to 20/30, and the next one starts at
    // 20/30, so the target line has no jumps.
    setAt(static_cast<float>(startDay - 1) / static_cast<float>(days), &TCoverField::SetStartTotal);
    setAt(static_cast<float>(endDay) / static_cast<float>(days), &TCoverField::SetFinishTotal);
  }
}

void TPlan::FillFinancialPeriods(TPlanFinancialPeriodList& AList) { FillPlanFinancialPeriods(*this, AList); }

void TPlan::FillMonthPeriods(TMonthPeriodList& AList) {
  // The list carries no species here, so it is recognised by its address. Any list that is neither
  // the beef nor the deer one is filled with sheep.
  TSpecies species = spSheep;
  if (&AList == FMonthPeriodsBeef.get()) species = spBeef;
  if (&AList == FMonthPeriodsDeer.get()) species = spDeer;
  AList.FillFromMobs(MobsOfSpecies(species));
}

// The order matters: mob demand first, then unit supplements, then farm supplements, because each
// step reads the net demand left by the one before. The whole farm and every unit get a list with
// one period per day, which is why index k means the same day in all of them.
void TPlan::FillDemandPeriods(TDemandPeriodListSet& ASet) {
  TTimeKeeperTaskGuard task("FillDemandPeriods (Plan)");
  const TFarm* farm = GetOwnerFarm();
  // A plan with no owning farm counts as allowing over-feeding.
  const bool overFeed = !farm || farm->GetSettings().GetOverFeed();
  ASet.Clear();
  ASet.SetOverFeed(overFeed);
  const TCalendar* cal = GetCal();
  const int units = FFarmlets->Count();
  // With no calendar, or a run whose end is not after its start, the lists stay empty, yet the set
  // is still marked intact at the end.
  if (cal && cal->GetRun().GetEndDateInt() > cal->GetRun().GetStartDateInt()) {
    const TMonthRange& run = cal->GetRun();
    const int first = run.GetStartDateInt();
    const int last = run.GetEndDateInt();
    // Index -1 is the whole farm's list and 0 upward are the units'.
    for (int c = -1; c < units; ++c) {
      TDemandPeriodList& list = ASet.GetByUnit(c);
      for (int day = first; day <= last; ++day) list.Add().SetStartDate(day);
      list.UpdatePeriodLengths(last);
    }

    // Each mob's demand on a day goes to the whole farm and to the unit the mob is in that day (none outside the
    // units). The periods of every list are the run's days, in order.
    TDemandPeriodList& all = ASet.GetAllUnits();
    std::vector<TDemandPeriodList*> unitLists;
    for (int l = 0; l < units; ++l) unitLists.push_back(&ASet.GetByUnit(l));
    const int count = all.GetCount();
    // Kept spans store day offsets from the run's first day, not dates. If the run starts on
    // another day or has another length, offset 5 means another day, so all of them are dropped.
    if (first != FKeptDemandFirstDay || count != FKeptDemandDays) {
      FKeptDemandSpans.clear();
      FKeptDemandFirstDay = first;
      FKeptDemandDays = count;
    }
    // What is worth keeping is gathered in a new map that replaces the old one after the loop.
    // Entries of mobs that are gone, or whose periods cannot be kept, disappear without a separate
    // clean-up.
    std::unordered_map<std::uint64_t, TKeptDemandSpans> kept;
    kept.reserve(FKeptDemandSpans.size());
    for (int i = 0; i < FEnterprises->GetMobCount(); ++i) {
      TMob& mob = *FEnterprises->GetMob(i);
      bool keep = false;
      std::vector<TMobDemandSpan> spans = MobDemandSpans(mob, first, count, keep);
      for (const TMobDemandSpan& span : spans)
        for (int k = span.First; k <= span.Last; ++k) {
          TDemandPeriod& target = *all.GetPeriod(k);
          target.GetDemand().IncDailyME(span.Demand);
          target.GetSuppMob().IncDailyME(span.Supplement);
          // The unit is looked up for each day, although the demand is the same over the span,
          // because a mob can move in the middle of it.
          const int mobUnit = mob.GetAllocation().GetByDate(target.GetStartDate());
          // With three units the lists are numbered 0 to 2. A mob given 3 or more on this day has
          // already been counted in the whole farm above and goes to no unit.
          if (mobUnit >= units) continue;
          TDemandPeriod& unitTarget = *unitLists[static_cast<size_t>(mobUnit)]->GetPeriod(k);
          unitTarget.GetDemand().IncDailyME(span.Demand);
          unitTarget.GetSuppMob().IncDailyME(span.Supplement);
        }
      // The spans are moved away only after the loop has added them to the lists. The fill stamp
      // stored beside them is what MobDemandSpans compares next time.
      if (keep) kept[mob.GetPeriodRuns()] = {mob.GetMobPeriods().GetAllUnits()->GetFillStamp(), std::move(spans)};
    }
    FKeptDemandSpans = std::move(kept);

    // Unit supplements meet the unit's demand left after the mobs' own, never more.
    const TMonthList& months = run.GetMonths();
    for (int i = 0; i < units; ++i) {
      TDemandPeriodList& list = ASet.GetByUnit(i);
      const TUnitIntake& intake = FFarmlets->GetUnit(i)->GetIntake();
      for (int m = 0; m < months.GetCount(); ++m) {
        const int code = months.GetMonth(m)->GetCode();
        const int d1 = SubMonthStartDay(code, 0);
        const int d2 = SubMonthEndDay(code, 0);
        const float fed = intake.GetDailyMEField(d1, d2);
        if (!(fed > 0)) continue;
        const float net = list.GetDailyByType(dtNetDemand1, d1, d2);
        // Feed of 300 a day against a net demand of 400 gives a scale of 0.75. Feed of 500 would
        // give 1.25 and is cut to 1.
        if (net > 0) list.ScaleUnitSupp(d1, d2, std::min(fed / net, 1.0f));
      }
    }
    // The whole farm's unit supplements are the sum of the units' on each day. This has to be done
    // before the farm supplements, whose net demand would otherwise still include what the units
    // have met.
    for (int k = 0; k < all.GetCount(); ++k)
      for (int i = 0; i < units; ++i)
        all.GetPeriod(k)->GetSuppUnit().IncDailyME(ASet.GetByUnit(i).GetPeriod(k)->GetSuppUnit().GetDailyME());

    // Farm supplements meet the whole farm's demand left after the mobs' and units' own; over-feeding lets them
    // exceed it.
    for (int m = 0; m < months.GetCount(); ++m) {
      const int code = months.GetMonth(m)->GetCode();
      const int d1 = SubMonthStartDay(code, 0);
      const int d2 = SubMonthEndDay(code, 0);
      // The month's total is spread evenly over its days to match the daily demand: 3000 fed in a
      // 30-day month counts as 100 a day.
      const float fed = FSupps->GetFedToFarmME(code, 0, true) / static_cast<float>(SubMonthDays(code, 0));
      if (!(fed > 0)) continue;
      const float net = all.GetDailyByType(dtNetDemand2, d1, d2);
      if (!(net > 0)) continue;
      float scale = fed / net;
      // With 100 fed against a net demand of 80 the scale is 1.25. It stays so when over-feeding
      // is allowed and becomes 1 when it is not.
      if (scale > 1 && !overFeed) scale = 1;
      all.ScaleFarmSupp(d1, d2, scale);
    }
    // Each unit's farm supplements follow the whole farm's ratio, day by day.
    for (int i = 0; i < units; ++i) {
      TDemandPeriodList& list = ASet.GetByUnit(i);
      for (int j = 0; j < list.GetCount(); ++j) {
        const TDemandPeriod& whole = *all.GetPeriod(j);
        const float net = whole.GetNetDemand2();
        // If the farm supplements meet 60 of a net 80 on a day, the ratio is 0.75, and a unit with
        // 40 left gets 30. A day with no net demand gives 0, which also avoids dividing by zero.
        float ratio = net > 0 ? whole.GetSuppFarm().GetDailyME() / net : 0;
        if (ratio > 1 && !overFeed) ratio = 1;
        TDemandPeriod& period = *list.GetPeriod(j);
        period.GetSuppFarm().SetDailyME(period.GetNetDemand2() * ratio);
      }
    }
  }
  // The mark is set even when the lists are empty, so DemandPeriods does not start a new fill at
  // each question until something touches the set.
  ASet.SetIntact(true);
}

// Spans from the last fill are reused when the mob's periods have not been filled since; otherwise
// they are read afresh. AKeep tells the caller whether the returned spans may be stored for the
// next fill.
std::vector<TPlan::TMobDemandSpan> TPlan::MobDemandSpans(TMob& AMob, int AFirstDay, int ADays, bool& AKeep) {
  TMobPeriodList& periods = *AMob.GetMobPeriods().GetAllUnits();
  // The demand of every period reads the matings, as the run that made it did; neither reading nor running changes
  // what the matings are seen from.
  const TMatingList::THeldApparent heldMatings(AMob.GetMatings());
  // A mob period's daily demand and supplement are the same on each of its days: each period is asked once, for the
  // run of days it holds. The periods follow each other without overlap.
  const auto read = [&] {
    std::vector<TMobDemandSpan> spans;
    spans.reserve(static_cast<size_t>(periods.GetCount()));
    // The index moves from period to period and not day by day. With a first day of 100 and a
    // period ending on 109, the span covers 0 to 9 and the search goes on at 10. A day without a
    // period is stepped over and gets no span.
    for (int k = 0; k < ADays;) {
      TMobPeriod* period = periods.GetByDate(AFirstDay + k);
      if (!period) {
        ++k;
        continue;
      }
      TMobDemandSpan& span = spans.emplace_back();
      span.First = k;
      span.Demand = period->GetDailyMEField();
      // The amount eaten is multiplied by the period's number, and the product is added unchanged
      // to the lists' daily supplements.
      span.Supplement = AMob.GetIntake().GetSuppMEEaten(0, period->GetMonthCode(), period->GetSubCode()) *
                        static_cast<float>(period->GetNumField());
      for (; k < ADays && AFirstDay + k <= period->GetEndDateInt(); ++k)
        assert(period == periods.GetByDate(AFirstDay + k));
      span.Last = k - 1;
    }
    return spans;
  };
  // Reading runs the mob's cluster first when its periods are stale. Only periods laid out in full are kept: not
  // those of a list still filling, nor of one left stale.
  if (ADays > 0) periods.RunIfNeeded();
  AKeep = periods.GetIntact() && !periods.GetRunning();
  const auto kept = AKeep ? FKeptDemandSpans.find(AMob.GetPeriodRuns()) : FKeptDemandSpans.end();
  // A different stamp means the periods were filled again after the spans were kept. The outdated
  // entry can stay in the old map, because the caller replaces that map as a whole.
  if (kept == FKeptDemandSpans.end() || kept->second.FillStamp != periods.GetFillStamp()) return read();
  std::vector<TMobDemandSpan> spans = std::move(kept->second.Spans);
  // The spans have just been moved out, so the entry is removed. Left in place, it would offer an
  // empty list under a stamp that still matches.
  FKeptDemandSpans.erase(kept);
#ifndef NDEBUG
  // Floats are compared bit by bit, so the check is stricter than ==: 0.0 and -0.0 count as
  // different, while two NaNs with the same bits count as equal.
  const auto same = [](const TMobDemandSpan& A, const TMobDemandSpan& B) {
    return A.First == B.First && A.Last == B.Last &&
           std::bit_cast<std::uint32_t>(A.Demand) == std::bit_cast<std::uint32_t>(B.Demand) &&
           std::bit_cast<std::uint32_t>(A.Supplement) == std::bit_cast<std::uint32_t>(B.Supplement);
  };
  // Debug builds read the spans again on every reuse, so they gain no speed from keeping them but
  // stop at the first difference.
  const std::vector<TMobDemandSpan> fresh = read();
  if (!std::equal(fresh.begin(), fresh.end(), spans.begin(), spans.end(), same))
    throw std::logic_error("A mob's kept demand spans differ from fresh ones.");
#endif
  return spans;
}

// Builders of the derived cover and decay lists

void TPlan::BuildBlockCoverLogs(TCoverLogList& AList) {
  AList.Clear();
  const TPastoralBlockList& blocks = GetPastoralBlocks();
  for (int b = 0; b < blocks.GetCount(); ++b) AList.Add(&blocks.GetBlock(b)->GetCovers());
}

void TPlan::BuildPaddockCoverLogs(TCoverLogList& AList) {
  AList.Clear();
  // The plan's own paddocks come first, followed by those of each block in block order. Clearing
  // beforehand keeps a rebuild from listing the same logs twice.
  for (int i = 0; i < FPaddocks2->GetCount(); ++i) AList.Add(&FPaddocks2->GetPaddock(i)->GetCovers());
  const TPastoralBlockList& blocks = GetPastoralBlocks();
  for (int b = 0; b < blocks.GetCount(); ++b) {
    const TPaddockList& paddocks = blocks.GetBlock(b)->GetPaddocks();
    for (int i = 0; i < paddocks.GetCount(); ++i) AList.Add(&paddocks.GetPaddock(i)->GetCovers());
  }
}

// The decay list builds itself from the pastoral blocks' lists (the area-weighted mean; no mean without area).
void TPlan::BuildPlanDecay(TDecayList& AList) { AList.Build(); }

// The lists' questions

bool TPlan::GetUnitFacts(TAllocationKind AKind, int AUnit, std::vector<TUnitFacts>& AFacts) {
  // Any kind other than stock is answered from the pastoral blocks, as land.
  if (AKind == akStock) {
    // The plan's mobs in order, enterprise by enterprise: the count and the index look-ups are linear themselves.
    for (int e = 0; e < FEnterprises->GetCount(); ++e) {
      const TMobList& mobs = FEnterprises->GetEnterprise(e)->GetMobs();
      for (int m = 0; m < mobs.GetCount(); ++m) mobs.GetMob(m)->GetUnitFacts(akStock, AUnit, AFacts);
    }
  } else {
    const TPastoralBlockList& blocks = GetPastoralBlocks();
    for (int b = 0; b < blocks.GetCount(); ++b) blocks.GetBlock(b)->GetUnitFacts(akLand, AUnit, AFacts);
  }
  return true;
}

// The codes fall into three groups: areas that ignore the dates, averages between the two dates
// from the unit's stock or land list, and a constant 1. An unknown code or a unit without a list
// gives 0, so a caller must test the result before dividing by it.
float TPlan::GetDenom(char ACode, int ADate1, int ADate2, int AUnit) {
  switch (ACode) {
    case 'A':
      return FBlocks->GetAreaTotal(AUnit);
    case 'F':
      return FBlocks->GetAreaFarm(AUnit);
    case 'B':
    case 'D':
    case 'H':
    case 'S': {
      TStockPeriodList* stock = FStockPeriods->GetByUnit(AUnit);
      return stock ? stock->AvgNumberBetween(ACode, ADate1, ADate2, true) : 0;
    }
    case 'E':
    case 'G': {
      TLandPeriodList* land = FLandPeriods->GetByUnit(AUnit);
      return land ? land->AvgAreaBetween(ACode, ADate1, ADate2) : 0;
    }
    case 'T':
      return 1;
    default:
      return 0;
  }
}

float TPlan::GetSourceFarmArea(int AUnit) { return FBlocks->GetAreaFarm(AUnit); }

float TPlan::GetSourceTotalArea(int AUnit) { return FBlocks->GetAreaFarm(AUnit); }

TLandPeriodList* TPlan::GetSourceLandList(int AUnit) {
  // Outside a scope nothing is remembered, since nothing would then clear the map when the lists
  // change.
  if (FLandSourceScopes == 0) return FLandPeriods->GetByUnit(AUnit);
  const auto kept = FKeptLandSources.find(AUnit);
  if (kept != FKeptLandSources.end()) {
    assert(kept->second == FLandPeriods->GetByUnit(AUnit));
    return kept->second;
  }
  TLandPeriodList* list = FLandPeriods->GetByUnit(AUnit);
  // A null answer is remembered too, so a unit without a land list is not looked up again within
  // the scope.
  FKeptLandSources.emplace(AUnit, list);
  return list;
}

// Scopes may nest, which is why they are counted and not flagged.
TPlan::TLandSourceScope::TLandSourceScope(TPlan& APlan) : FPlan(APlan) { ++FPlan.FLandSourceScopes; }

TPlan::TLandSourceScope::~TLandSourceScope() {
  // Only the outermost scope clears the remembered lists; an inner one that ends leaves them to
  // the scope around it.
  if (--FPlan.FLandSourceScopes == 0) FPlan.FKeptLandSources.clear();
}

TStockPeriodList* TPlan::GetPlanStockPeriods(int AUnit) { return FStockPeriods->GetByUnit(AUnit); }

TLandPeriodList* TPlan::GetPlanLandPeriods() { return FLandPeriods->GetAllUnits(); }

TModelPeriodList* TPlan::GetPlanModelPeriods() { return FModelPeriods->GetPlainAllUnits(); }

void TPlan::GetDemandShares(int AUnit, int ADate1, int ADate2, float& AUnitShare, float& AFarmShare) {
  DemandPeriods().GetProportions(AUnit, ADate1, ADate2, AUnitShare, AFarmShare);
}

// The financial fill's questions

std::vector<int> TPlan::GetRunMonthCodes() {
  // The codes follow the order of the run's months, and a plan without a calendar gives an empty
  // vector.
  std::vector<int> codes;
  if (const TCalendar* cal = GetCal()) {
    const TMonthList& months = cal->GetRun().GetMonths();
    for (int m = 0; m < months.GetCount(); ++m) codes.push_back(months.GetMonth(m)->GetCode());
  }
  return codes;
}

// The cast selects the const overload of the same name. Without it this method would call itself
// without end.
TExpensePlan* TPlan::GetExpensePlan() { return std::as_const(*this).GetExpensePlan(); }

// The result is null when the plan object does not also provide the query interface, so callers
// have to test it.
TExpensePlanQuery* TPlan::GetExpensePlanQuery() { return dynamic_cast<TExpensePlanQuery*>(this); }

bool TPlan::GetHasStockList(int AUnit) { return FStockPeriods->GetByUnit(AUnit) != nullptr; }

double TPlan::GetEnergyEaten(int AMonthCode, int AUnit) {
  // No run is requested here; RunUnitLists is the step that brings a unit's list up to date. A
  // missing list or a month outside it counts as 0 eaten.
  TStockPeriodList* list = FStockPeriods->GetByUnit(AUnit);
  const TStockPeriodSet* month = list ? list->GetMonthByCode(AMonthCode, 0) : nullptr;
  return month ? month->GetData().GetOnFarm().GetDemandInclShed().GetTotal().GetEaten().GetME().GetTotal() : 0.0;
}

void TPlan::RefreshSupplements() { FSupps->Refresh(); }

int TPlan::GetSupplementCount() { return FSupps->GetCount(); }

TFeedClass TPlan::GetSupplementFeedClass(int AIndex) {
  const TFeed* feed = FSupps->GetSupp(AIndex)->GetFeed();
  // A supplement with no feed set is classed as conserved, so its money still falls in some class.
  return feed ? feed->GetFeedClass() : fcConserved;
}

TSupplementMonthMoney TPlan::GetSupplementMonth(int AIndex, int AMonthCode) {
  TSupplementMonthMoney money;
  const TSuppPeriodSet* month = FSupps->GetSupp(AIndex)->GetPeriods().GetMonthByCode(AMonthCode, 0);
  // A month the supplement has no periods for returns the money record as it was constructed.
  if (!month) return money;
  money.OpenCapValue = month->GetOpenCapValue();
  money.CloseCapValue = month->GetCloseCapValue();
  money.SellIncome = month->GetSellIncome();
  money.TotCost = month->GetTotCost();
  money.DMSold = month->GetDMSold();
  money.ProdCost = month->GetProdCost();
  money.RegrassingCost = month->GetRegrassingCost();
  money.BuyCost = month->GetBuyCost();
  return money;
}

int TPlan::GetEnterpriseCount() { return FEnterprises->GetCount(); }

TSpecies TPlan::GetEnterpriseSpecies(int AIndex) { return FEnterprises->GetEnterprise(AIndex)->GetSpecies(); }

TStockFinancialPeriodList* TPlan::GetEnterpriseFinancial(int AIndex, int AUnit) {
  return FEnterprises->GetEnterprise(AIndex)->GetFinancialPeriods().GetByUnit(AUnit);
}

int TPlan::GetMobCount(int AEnterprise) { return FEnterprises->GetEnterprise(AEnterprise)->GetMobs().GetCount(); }

TStockFinancialPeriodList* TPlan::GetMobFinancial(int AEnterprise, int AMob, int AUnit) {
  return FEnterprises->GetEnterprise(AEnterprise)->GetMobs().GetMob(AMob)->GetFinancialPeriods().GetByUnit(AUnit);
}

int TPlan::GetPastoralBlockCount() { return GetPastoralBlocks().GetCount(); }

float TPlan::GetBlockNitrogenCost(int ABlock, int AMonthCode, int AUnit) {
  return GetPastoralBlocks().GetBlock(ABlock)->GetNitrogen().GetCostByMonth(AMonthCode, 0, AUnit);
}

void TPlan::RunUnitLists(int AUnit) {
  if (TLandPeriodList* land = FLandPeriods->GetByUnit(AUnit)) {
    // Each list is run before its sets are refreshed, because the sets sum the periods that the
    // run may have replaced. A unit without a land or stock list is skipped.
    land->ForceRun(false);
    land->RefreshSets();
  }
  if (TStockPeriodList* stock = FStockPeriods->GetByUnit(AUnit)) {
    stock->ForceRun(false);
    stock->RefreshSets();
  }
}

TPlanFinancialData* TPlan::GetWholeRunFinancial() { return &GetFinancialPeriods()->GetAllUnits()->GetAll().GetData(); }

// The extended JSON children, each filled before it is written.

TJSONObject* TPlan::GetChildEx(int AIndex) const {
  // The numbers must match the names in GetChildNameEx. The returned objects still belong to the
  // plan, so the caller must not delete them.
  switch (AIndex) {
    case 0: {
      TStockPeriodList& stock = *FStockPeriods->GetAllUnits();
      TModelPeriodList& model = *FModelPeriods->GetAllUnits();
      stock.ForceRun(false);
      model.ForceRun(false);
      // Both lists have to be filled first, because this step passes the stock list to the model
      // list to update its pasture quality.
      model.UpdatePastureQuality(&stock);
      return FStockPeriods.get();
    }
    case 1:
      FLandPeriods->GetAllUnits()->ForceRun(false);
      return FLandPeriods.get();
    case 2:
      FModelPeriods->GetAllUnits()->ForceRun(false);
      return FModelPeriods.get();
    case 3:
      GetFinancialPeriods()->GetAllUnits()->ForceRun(false);
      return GetFinancialPeriods();
    default:
      return nullptr;
  }
}

std::string TPlan::GetChildNameEx(int AIndex) const {
  // The position of each name is the index used in GetChildEx, so a new child needs an entry in
  // both places and a higher limit in the test below. Other indexes go to the base class.
  static const char* const kNames[] = {"StockPeriods", "LandPeriods", "ModelPeriods", "FinancialPeriods"};
  return AIndex >= 0 && AIndex < 4 ? kNames[AIndex] : TFarmObject::GetChildNameEx(AIndex);
}
