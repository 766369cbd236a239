// The plan's tools: operations that change the whole plan at once.
#include <string_view>
#include <vector>

#include "common/app/undo_log.h"
#include "common/persist/suspend_guard.h"
#include "common/series/daily_single.h"
#include "model/links/import_event_id.h"
#include "model/links/import_mobs.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month.h"
#include "model/calendar/month_list.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/farmlet_data.h"
#include "model/core/plan.h"
#include "model/events/dispose_event.h"
#include "model/events/event_list.h"
#include "model/events/event_set.h"
#include "model/events/mating_list.h"
#include "model/events/mob_event.h"
#include "model/feed/crop_list.h"
#include "model/feed/ration.h"
#include "model/feed/supplement.h"
#include "model/feed/supplement_list.h"
#include "model/land/cover_event.h"
#include "model/land/cover_event_list.h"
#include "model/land/cover_event_list1.h"
#include "model/land/cover_log.h"
#include "model/land/cover_point.h"
#include "model/land/decay_list.h"
#include "model/land/old_cover_data.h"
#include "model/land/paddock.h"
#include "model/land/paddock_list.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_list.h"
#include "model/periods/feed_data.h"
#include "model/periods/growth_data.h"
#include "model/periods/model_data.h"
#include "model/periods/model_period_list.h"
#include "model/periods/pasture_data.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob.h"
#include "model/stock/mob_list.h"
#include "platform/cursor/busy_cursor.h"

namespace {

// The events of every mob of a plan (each mob's set of all events), gathered first: the caller's edits may rebuild
// the sets it walks.
std::vector<TMobEvent*> EventsOf(const TMob& AMob) {
  // The vector holds borrowed pointers, not copies of the events. Events added to the set after
  // this point are not in it, so a caller walks the events that were there when it asked.
  const TEventSet& all = AMob.GetEvents().GetAll();
  std::vector<TMobEvent*> events;
  events.reserve(static_cast<size_t>(all.GetCount()));
  for (int i = 0; i < all.GetCount(); ++i) events.push_back(all.GetEvent(i));
  return events;
}

// The months of the run, by month code; none without a calendar.
std::vector<int> RunCodes(const TCalendar* ACal) {
  std::vector<int> codes;
  // With no codes, the month loops of StripActuals do nothing: the covers are still cleared, but
  // no growth rate is read or written.
  if (!ACal) return codes;
  const TMonthList& months = ACal->GetRun().GetMonths();
  for (int i = 0; i < months.GetCount(); ++i) codes.push_back(months.GetMonth(i)->GetCode());
  return codes;
}

// Removes every cover measurement a paddock list holds but those of the run's first day.
void ClearPaddocksExceptInitial(const TPaddockList& APaddocks) {
  for (int i = 0; i < APaddocks.GetCount(); ++i) APaddocks.GetPaddock(i)->GetCovers().ClearExceptInitial();
}

// Frees the blocks' scratch series, also when the strip fails half way.
class TScratchSeriesGuard {
public:
  // Keeps a reference to the block list, so the list must outlive the guard. Each block's scratch
  // series exists from here until the guard goes out of scope, and GetPGRTemp is used only in
  // between.
  explicit TScratchSeriesGuard(const TPastoralBlockList& ABlocks) : FBlocks(ABlocks) {
    for (int i = 0; i < FBlocks.GetCount(); ++i) FBlocks.GetBlock(i)->CreatePGRTemp();
  }
  ~TScratchSeriesGuard() {
    for (int i = 0; i < FBlocks.GetCount(); ++i) FBlocks.GetBlock(i)->FreePGRTemp();
  }
  TScratchSeriesGuard(const TScratchSeriesGuard&) = delete;
  TScratchSeriesGuard& operator=(const TScratchSeriesGuard&) = delete;

private:
  const TPastoralBlockList& FBlocks;
};

}  // namespace

// Each half can be undone on its own: its log entry comes first, so that the snapshot after it belongs to the entry.
// The snapshot is of the plan's own farm (the current farm whenever the window calls this), so that any plan's strip
// can be undone.
void TPlan::StripActuals(bool ACovers, bool AMating) {
  TBusyCursorGuard cursor;
  // Starts one undoable step, and has to run before the first edit of its half so that the
  // snapshot holds the state to return to. A plan with no owner farm takes the snapshot of itself
  // instead.
  const auto beginStep = [this](const char* AElement) {
    if (TUndoLog* log = FindUndoLog()) log->Add("Strip", AElement, "");
    if (TFarm* farm = GetOwnerFarm())
      farm->SaveSnapshot();
    else
      SaveSnapshot();
  };
  if (ACovers) {
    beginStep("Actual Covers");
    // Declared after the snapshot and before the scratch guard. Locals are destroyed in reverse
    // order, so the scratch series are freed while the plan is still suspended, and the suspension
    // ends last, also when an exception is thrown.
    TSuspendGuard suspended(this);
    const TPastoralBlockList& blocks = GetPastoralBlocks();
    TScratchSeriesGuard scratch(blocks);
    const std::vector<int> codes = RunCodes(GetCal());
    // The growth the model computes while the measured covers are still in place; a part without a model result
    // keeps the growth rate it had.
    for (int b = 0; b < blocks.GetCount(); ++b) {
      // First pass: only reads the model and fills the scratch series. It must finish for all
      // blocks before any cover is cleared, because the clearing below takes away the measurements
      // that this growth rests on.
      TPastoralBlock& block = *blocks.GetBlock(b);
      TDailySingle& temp = *block.GetPGRTemp();
      temp.SetCarryFwd(false);
      for (const int code : codes)
        for (int part = 1; part <= 3; ++part) {
          // The variable starts as the block's present rate and is then offered to
          // GetModelPotentialGrowth, which replaces it only where the model has a result. A run of
          // 12 months gives 36 values per block, three parts for each month.
          float growth = block.GetPGRDaily().GetDailyByMonth(code, part);
          block.GetModelPotentialGrowth(code, part, growth);
          temp.SetDailyByMonth(code, part, growth);
        }
    }
    // Second pass: the measurements sit in several places, namely the plan's own cover lists, its
    // paddock list, and each block's covers and paddocks. Leaving one out would keep measured
    // covers beside growth rates that are meant to stand without them.
    FOldCovers->GetEvents().ClearExceptInitial();
    FCovers->ClearExceptInitial();
    FCoverEvents->ClearExceptInitial();
    ClearPaddocksExceptInitial(*FPaddocks2);
    for (int b = 0; b < blocks.GetCount(); ++b) {
      TPastoralBlock& block = *blocks.GetBlock(b);
      block.GetCovers().ClearExceptInitial();
      ClearPaddocksExceptInitial(block.GetPaddocks());
    }
    // Third pass: writes the saved growth into the blocks' daily rates, using the same month codes
    // and parts 1 to 3 as the first pass. The rates are left alone until now, so the first pass
    // reads them unchanged.
    for (int b = 0; b < blocks.GetCount(); ++b) {
      TPastoralBlock& block = *blocks.GetBlock(b);
      TDailySingle& temp = *block.GetPGRTemp();
      temp.SetCarryFwd(false);
      for (const int code : codes)
        for (int part = 1; part <= 3; ++part)
          block.GetPGRDaily().SetDailyByMonth(code, part, temp.GetDailyByMonth(code, part));
    }
  }
  if (AMating) {
    // A second, separate step: with both flags set the log gets two entries, covers first, and the
    // mating snapshot already contains the stripped covers.
    beginStep("Actual Mating");
    TSuspendGuard suspended(this);
    for (int i = 0; i < FEnterprises->GetMobCount(); ++i) FEnterprises->GetMob(i)->GetMatings()->StripActuals();
  }
}

// Passes the same shift to each part that moves its own dates. The parts have to move together, or
// covers, stock, supplements and pasture would end up in different years.
void TPlan::MoveYear(int AYears) {
  FDecay->MoveYear(AYears);
  GetPastoralBlocks().MoveYear(AYears);
  FEnterprises->MoveYear(AYears);
  FSupps->MoveYear(AYears);
  FCovers->MoveYear(AYears);
}

// Picks the disposals out of each mob's events by their dynamic type; other kinds of event, and
// disposals that are null, keep their values.
void TPlan::ClearSoldNumbers() {
  for (int m = 0; m < FEnterprises->GetMobCount(); ++m)
    for (TMobEvent* event : EventsOf(*FEnterprises->GetMob(m)))
      if (auto* disposal = dynamic_cast<TDisposeEvent*>(event); disposal && !event->GetIsNull()) disposal->ClearSold();
}

// Looks only at mobs linked to the import group AGroup at age AAge, and stops at the first event
// whose source contains AEventID. It changes nothing.
bool TPlan::MatchingEventFound(std::string_view AEventID, const TImportMob* AGroup, int AAge) const {
  for (int m = 0; m < FEnterprises->GetMobCount(); ++m) {
    const TMob& mob = *FEnterprises->GetMob(m);
    if (!mob.GetLinkedToImportMob(AAge, AGroup)) continue;
    for (const TMobEvent* event : EventsOf(mob))
      if (event->GetEventSource().ContainsID(AEventID)) return true;
  }
  return false;
}

bool TPlan::DeleteEvents(std::string_view AEventID, const TImportMob* AGroup, int AAge) {
  bool any = false;
  for (int m = 0; m < FEnterprises->GetMobCount(); ++m) {
    const TMob& mob = *FEnterprises->GetMob(m);
    if (mob.GetLinkedToImportMob(AAge, AGroup)) continue;
    for (TMobEvent* event : EventsOf(mob)) {
      if (!event->GetEventSource().ContainsID(AEventID)) continue;
      // The event stays in its mob's set: it is marked as deleted in its source and made null. The
      // loop carries on after a match, so several events with the same ID are all marked, and the
      // result tells whether there was at least one.
      event->GetEventSource().SetStatus(esDeleted);
      event->SetIsNull(true);
      any = true;
    }
  }
  return any;
}

// Clears the import link of each mob event. The plan's cover points are treated differently: their
// events are given the source esTovrel instead of being reset.
void TPlan::ResetEventSources() {
  for (int m = 0; m < FEnterprises->GetMobCount(); ++m)
    for (TMobEvent* event : EventsOf(*FEnterprises->GetMob(m))) event->GetEventSource().Reset();
  for (int i = 0; i < FCovers->GetCount(); ++i) FCovers->GetPoint(i)->GetEvent().SetEventSource(esTovrel);
}

// Has each holder of a feed reference resolve it: the mobs' rations, the blocks' crops and the
// supplements. Blocks resolve their pasture type as well.
void TPlan::ResolveFeedsEtc() {
  for (int m = 0; m < FEnterprises->GetMobCount(); ++m) {
    const TMob& mob = *FEnterprises->GetMob(m);
    // Rations are numbered from 1, so the last valid number is kRationCount itself.
    for (int half = 1; half <= TMob::kRationCount; ++half) mob.GetRation(half).ResolveFeeds();
  }
  const TPastoralBlockList& blocks = GetPastoralBlocks();
  for (int b = 0; b < blocks.GetCount(); ++b) {
    TPastoralBlock& block = *blocks.GetBlock(b);
    block.ResolvePastureType();
    block.GetCrops().ResolveFeeds();
  }
  for (int i = 0; i < FSupps->GetCount(); ++i) FSupps->GetSupp(i)->ResolveFeed();
}

// Moves mobs and blocks whose initial unit no longer exists to unit 0. Valid units are 0 to count
// - 1: with three farmlets, unit 2 stays and unit 3 becomes 0. The setter is called only for units
// that are too high, so valid objects are not touched.
void TPlan::EnsureValidFarmlets() {
  const int count = FFarmlets->Count();
  // Enterprise by enterprise, in the plan's mob order: the plan-wide mob index walks the enterprises at every step.
  for (int e = 0; e < FEnterprises->GetCount(); ++e) {
    const TMobList& mobs = FEnterprises->GetEnterprise(e)->GetMobs();
    for (int m = 0; m < mobs.GetCount(); ++m) {
      TMob& mob = *mobs.GetMob(m);
      if (mob.GetInitialUnit() >= count) mob.SetInitialUnit(0);
    }
  }
  const TPastoralBlockList& blocks = GetPastoralBlocks();
  for (int b = 0; b < blocks.GetCount(); ++b)
    if (blocks.GetBlock(b)->GetInitialUnit() >= count) blocks.GetBlock(b)->SetInitialUnit(0);
}

void TPlan::AdjustPlanTransfers() {
  for (int m = 0; m < FEnterprises->GetMobCount(); ++m) FEnterprises->GetMob(m)->GetEvents().AdjustPlanTransfers();
}

// Scales the pasture growth rates of all blocks by one factor, net feed eaten divided by net
// growth, taken from the model's whole-period totals. For example, 9000 eaten and 10000 grown give
// 0.9. The totals are read once, so calling this again before the model is rebuilt would apply the
// factor a second time.
void TPlan::MatchGrowthToDemand() {
  TModelPeriodList* model = GetPlanModelPeriods();
  const TCalendar* cal = GetCal();
  // There are no model periods until the plan's results are built; the growth rates then stay as
  // they are.
  if (!model || !cal) return;
  const TModelData& whole = model->GetAll().GetData();
  const double eaten = whole.GetFeed().GetSimpleTotal(TFeedData::sfDMNet);
  const double grown = whole.GetPasture().GetGrowth().GetTotal(pgrNet2);
  // Guards the division and keeps a zero or negative factor from wiping out the growth rates.
  // Written as a negated test, it also rejects NaN totals.
  if (!(eaten > 0 && grown > 0)) return;
  const auto scale = static_cast<float>(eaten / grown);
  // Only rates between the start and end dates of the display range are scaled; those outside it
  // keep their values.
  const TMonthRange& display = cal->GetDisplay();
  const TPastoralBlockList& blocks = GetPastoralBlocks();
  for (int b = 0; b < blocks.GetCount(); ++b)
    blocks.GetBlock(b)->GetPGRDaily().ScaleBetween(display.GetStartDateInt(), display.GetEndDateInt(), scale);
}
