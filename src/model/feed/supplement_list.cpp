/*
 * Gathers what mobs and allocation units are fed into one supplement per feed, adds up the mobs'
 * ME demand by part, and answers whole-farm sums from both. The derived feeding and demand series
 * are cleared and rebuilt on request, and an intact flag for each makes a repeated call return at
 * once. The demand getters read the series as they stand, so CalculateMobDemands has to run before
 * them. Change marks the demands and the quality and utilisation caches stale and, outside a
 * refresh, touches the whole plan. The stream writers first purge supplements that carry nothing.
 */
#include "model/feed/supplement_list.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstdint>
#include <deque>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "common/month_code.h"
#include "common/series/daily_single.h"
#include "model/calendar/calendar.h"
#include "model/core/saving_backup.h"
#include "model/core/farmlet.h"
#include "model/core/farmlet_data.h"
#include "model/calendar/month.h"
#include "model/calendar/month_range.h"
#include "model/events/mating_list.h"
#include "model/core/plan.h"
#include "model/feed/crop.h"
#include "model/feed/crop_list.h"
#include "model/feed/diet_item.h"
#include "model/feed/feed_list.h"
#include "model/feed/mob_intake.h"
#include "model/feed/plan_mobs_query.h"
#include "model/feed/ration.h"
#include "model/feed/ration_item.h"
#include "model/feed/supp_period_list.h"
#include "model/feed/supplement.h"
#include "model/feed/unit_feed.h"
#include "model/feed/unit_intake.h"
#include "model/land/blocks.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_list.h"
#include "model/periods/time_keeper.h"
#include "model/stock/mob.h"
#include "model/stock/mob_period_list.h"
#include "model/stock/mob_period_list_set.h"
#include "model/stock/mob_period_set.h"

namespace {

// Narrows to float without rounding to a number of decimals. Sums here run in double and pass
// through this once at the end, so that float error does not build up term by term.
float SuppListRound(double AValue) { return static_cast<float>(AValue); }

// Sets a flag for the life of the object and clears it on every exit.
class TSuppListFlagGuard {
public:
  explicit TSuppListFlagGuard(bool& AFlag) : FFlag(AFlag) { FFlag = true; }
  ~TSuppListFlagGuard() { FFlag = false; }
  TSuppListFlagGuard(const TSuppListFlagGuard&) = delete;
  TSuppListFlagGuard& operator=(const TSuppListFlagGuard&) = delete;

private:
  bool& FFlag;
};

// A named task of the program's run timer for the life of the object, when a timer is installed.
class TSuppListTimerTask {
public:
  // The keeper is fetched once and held, so the stop goes to the same timer as the start even if
  // another is installed in between.
  explicit TSuppListTimerTask(const char* AName) : FKeeper(GetTimeKeeper()) {
    if (FKeeper) FKeeper->StartTask(AName);
  }
  ~TSuppListTimerTask() {
    if (FKeeper) FKeeper->StopTask();
  }
  TSuppListTimerTask(const TSuppListTimerTask&) = delete;
  TSuppListTimerTask& operator=(const TSuppListTimerTask&) = delete;

private:
  TTimeKeeper* FKeeper;
};

}  // namespace

// Both demand series get no parent because they are derived: they are rebuilt from the mob periods
// rather than stored or undone.
TSupplementList::TSupplementList(TUndoObject* AParent)
    : TFarmList(AParent, &TSupplement::ClassInfo()),
      FMobDemandME(std::make_unique<TDailySingle>(nullptr)),
      FNetDemandME(std::make_unique<TDailySingle>(nullptr)) {}

TSupplementList::~TSupplementList() = default;

TPlan* TSupplementList::GetPlan() const { return TPlan::GetOwnerPlan(this); }

// Announces the addition through Change, which inside a refresh stays within this list and
// otherwise touches the plan.
TUndoObject* TSupplementList::AddItem() {
  TUndoObject* item = TFarmList::AddItem();
  Change();
  return item;
}

TSupplement* TSupplementList::GetSupp(int AIndex) const { return static_cast<TSupplement*>(GetItem(AIndex)); }

// Returns the first match by pointer identity, so an equal feed from another farm's list does not
// match. A null feed finds the first supplement that has no feed.
TSupplement* TSupplementList::FindByFeed(const TFeed* AFeed) const {
  for (int i = 0; i < GetCount(); ++i)
    if (GetSupp(i)->GetFeed() == AFeed) return GetSupp(i);
  return nullptr;
}

// Keeps the list at one supplement per feed: callers that meet a feed several times get the same
// object back. A null feed yields a supplement without a feed, which Refresh later deletes.
TSupplement& TSupplementList::FindOrCreateByFeed(TFeed* AFeed) {
  if (TSupplement* found = FindByFeed(AFeed)) return *found;
  auto& supplement = *static_cast<TSupplement*>(AddItem());
  supplement.SetFeed(AFeed);
  // The qualified call sets the stored name directly. GetName shows the feed's caption while there
  // is a feed, and the stored name is what remains to show without one.
  if (AFeed) supplement.TFarmObject::SetName(AFeed->GetName());
  return supplement;
}

// ---- Feeding ----

void TSupplementList::UpdateFromMobs() {
  // Rebuilds fed-to-mobs for all supplements from the mobs' diets. The series must be cleared
  // first because UpdateFromMob adds to them; filling twice without clearing would double the
  // amounts.
  TSuppListTimerTask task("UpdateFromMobs");
  if (FMobFeedingIntact1) return;
  // FindOrCreateByFeed may add a supplement during the fill, and its Change would otherwise touch
  // the whole plan just because derived amounts are being read.
  TSuppListFlagGuard refreshing(FRefreshing);
  for (int i = 0; i < GetCount(); ++i) GetSupp(i)->GetFedToMobsSeries().Clear();
  if (FMobs)
    for (TMob* each : FMobs->GetPlanMobs()) {
      TMob& mob = *each;
      const TMobIntake& intake = mob.GetIntake();
      for (int k = 0; k < intake.GetCount(); ++k) {
        const TDietItem& item = *intake.GetDietItem(k);
        // Pasture is no supplement, and an item without a feed has no account to be booked to.
        if (item.GetIsPasture() || !item.GetFeed()) continue;
        FindOrCreateByFeed(item.GetFeed()).UpdateFromMob(mob, item);
      }
    }
  // Set last, so a fill that ends in an exception is done again on the next call. Without mobs the
  // cleared series count as the finished result.
  FMobFeedingIntact1 = true;
}

// The counterpart of UpdateFromMobs for the allocation units: clear, add up each unit feed, then
// set the flag. It has its own flag, so one side can be refilled without the other.
void TSupplementList::UpdateFromUnits() {
  TSuppListTimerTask task("UpdateFromUnits");
  if (FUnitFeedingIntact1) return;
  TSuppListFlagGuard refreshing(FRefreshing);
  for (int i = 0; i < GetCount(); ++i) GetSupp(i)->GetFedToUnitsSeries().Clear();
  if (const TPlan* plan = GetPlan()) {
    const TFarmletData& units = plan->GetFarmlets();
    for (int u = 0; u < units.Count(); ++u) {
      const TFarmlet& unit = *units.GetUnit(u);
      const TUnitIntake& intake = unit.GetIntake();
      for (int k = 0; k < intake.GetCount(); ++k) {
        const TUnitFeed& feed = *intake.GetFeed(k);
        if (!feed.GetFeed()) continue;
        FindOrCreateByFeed(feed.GetFeed()).UpdateFromUnit(unit, feed);
      }
    }
  }
  FUnitFeedingIntact1 = true;
}

// Builds two series by part: the mobs' total ME, and the ME of their past daily figure times head
// and days. Each part adds one pair of terms per mob period. The pairs are kept per mob, keyed by
// the mob's period run number, so that a later sum re-adds them instead of asking unchanged
// periods again.
void TSupplementList::CalculateMobDemands() {
  if (FMobDemandsIntact) return;
  FMobDemandME->Clear();
  FNetDemandME->Clear();
  const TCalendar* cal = GetCal();
  if (cal && FMobs) {
    // A mob's all-units periods, added up from what was kept of them while they have not run since, else read.
    struct TSource {
      // Kept points into FMobDemandTerms, so that map must not be cleared or replaced while
      // sources are in use.
      const TMob* Mob = nullptr;
      TMobPeriodList* List = nullptr;
      std::uint64_t Runs = 0;  // the layout of the periods when first read, with the list's fill
      std::uint64_t Fill = 0;
      TMobDemandTerms* Kept = nullptr;
      TMobDemandTerms Read;
      bool KeepRead = true;  // every part of Read was read from that layout
    };
    std::vector<TSource> sources;
    // The demands of every period read its mob's matings, as the run that made it did; neither reading nor running
    // changes what the matings are seen from.
    std::deque<TMatingList::THeldApparent> heldMatings;
    // A mob without an all-units period list adds nothing to either series.
    for (TMob* each : FMobs->GetPlanMobs()) {
      TMob& mob = *each;
      if (TMobPeriodList* list = mob.GetMobPeriods().GetAllUnits()) {
        sources.emplace_back().Mob = &mob;
        sources.back().List = list;
        // The holds last until the end of this block, so they cover the whole summation. A deque
        // leaves earlier elements in place when one is appended.
        heldMatings.emplace_back(mob.GetMatings());
      }
    }
    // A sum asked for while another is adding up (a cluster its reading runs may ask) reads every period and keeps
    // nothing: the outer sum holds the kept terms.
    const bool outer = !FSummingDemands;
    std::optional<TSuppListFlagGuard> summing;
    // An inner sum must not create the guard: its destructor would clear the flag while the outer
    // sum is still running, and a further sum would then take itself for the outer one.
    if (outer) summing.emplace(FSummingDemands);
    const std::vector<int> codes = SuppMonthCodes(cal->GetRun());
    // Kept terms are found by a part's position in the run, not by its month code. Once the run's
    // months differ, the same position means another part, so all kept terms go.
    if (outer && codes != FDemandCodes) {
      FMobDemandTerms.clear();
      FDemandCodes = codes;
    }
    const auto termsOf = [](TMobPeriod& APeriod) {
      // Fetches both figures in one call; the assert checks them bit for bit against the separate
      // getters. The second term scales a daily figure per head to the period: 20 MJ for 100 head
      // over 10 days gives 20 * 100 * 10 = 20,000 MJ.
      const auto [total, past] = APeriod.GetTotalAndDailyPastME();
      assert(std::bit_cast<std::uint32_t>(total) == std::bit_cast<std::uint32_t>(APeriod.GetTotalME()) &&
             std::bit_cast<std::uint32_t>(past) == std::bit_cast<std::uint32_t>(APeriod.GetDailyPastMEPerHead()));
      return std::make_pair(static_cast<double>(total),
                            static_cast<double>(past) * APeriod.GetNumField() * APeriod.GetDays());
    };
    // Counts parts through the whole run: the second month's part 1 has index 3. PartEnds is
    // indexed by it.
    size_t partIndex = 0;
    for (int code : codes)
      for (int part = 1; part <= 3; ++part, ++partIndex) {
        double total = 0;
        double net = 0;
        for (TSource& source : sources) {
          // Reading the set runs the mob's cluster first when its periods are stale, as it always has.
          const TMobPeriodSet* set = source.List->GetMonthByCode(code, part);
          // Both stamps are read after GetMonthByCode, since that call may run the periods and
          // change them. Taken earlier, they could describe a layout that the set no longer has.
          const std::uint64_t runs = source.Mob->GetPeriodRuns();
          const std::uint64_t fill = source.List->GetFillStamp();
          // The first part fixes the layout this source is read from; later parts are compared
          // with it. Kept terms are taken up only here, and only when run number and fill stamp
          // both match and the list is intact and not running.
          if (partIndex == 0) {
            source.Runs = runs;
            source.Fill = fill;
            source.Read.FillStamp = fill;
            source.KeepRead = outer;
            if (outer) {
              source.Read.PartEnds.reserve(codes.size() * 3);
              source.Read.Terms.reserve(static_cast<size_t>(source.List->GetCount()));
            }
            const auto kept = outer ? FMobDemandTerms.find(runs) : FMobDemandTerms.end();
            if (kept != FMobDemandTerms.end() && kept->second.FillStamp == fill && source.List->GetIntact() &&
                !source.List->GetRunning())
              source.Kept = &kept->second;
          } else if (runs != source.Runs || fill != source.Fill) {
            // The periods ran again part way through: the rest is read from the new layout, and none of it is kept.
            source.Kept = nullptr;
            // Read may hold parts of the old layout, or lack those that were taken from Kept, so
            // it can no longer stand for one complete reading.
            source.KeepRead = false;
          }
          if (source.Kept) {
            const TMobDemandTerms& kept = *source.Kept;
            // PartEnds holds running ends into Terms. With 2, 0 and 3 periods in the first three
            // parts it is 2, 2, 5: the second part spans 2 to 2 and adds nothing, the third takes
            // terms 2 to 4.
            const std::uint32_t first = partIndex == 0 ? 0 : kept.PartEnds[partIndex - 1];
            const std::uint32_t last = kept.PartEnds[partIndex];
#ifndef NDEBUG
            // Debug builds reread the periods and demand the same count and the same bits, so a
            // layout change that the stamps did not show stops the sum with an exception.
            const auto same = [](double A, double B) {
              return std::bit_cast<std::uint64_t>(A) == std::bit_cast<std::uint64_t>(B);
            };
            const int count = set ? set->GetCount() : 0;
            bool differs = count != static_cast<int>(last - first);
            for (int i = 0; !differs && i < count; ++i) {
              const std::pair<double, double> fresh = termsOf(*set->GetPeriod(i));
              const std::pair<double, double>& term = kept.Terms[first + static_cast<std::uint32_t>(i)];
              differs = !same(fresh.first, term.first) || !same(fresh.second, term.second);
            }
            if (differs) throw std::logic_error("A mob's kept ME demand differs from a fresh one.");
#endif
            // The terms are added one at a time, in the order a fresh reading would add them.
            // Adding a kept subtotal instead could round differently and change the last bits of
            // the demand.
            for (std::uint32_t i = first; i < last; ++i) {
              total += kept.Terms[i].first;
              net += kept.Terms[i].second;
            }
            continue;
          }
          if (set)
            for (int i = 0; i < set->GetCount(); ++i) {
              const std::pair<double, double> term = termsOf(*set->GetPeriod(i));
              total += term.first;
              net += term.second;
              if (source.KeepRead) source.Read.Terms.push_back(term);
            }
          // Written also for a part without periods, so that PartEnds keeps one entry per part and
          // the index stays aligned.
          if (source.KeepRead) source.Read.PartEnds.push_back(static_cast<std::uint32_t>(source.Read.Terms.size()));
        }
        // The series were cleared at the start, so a zero total needs no write.
        if (total != 0) FMobDemandME->SetTotalByMonth(code, part, SuppListRound(total));
        if (net != 0) FNetDemandME->SetTotalByMonth(code, part, SuppListRound(net));
      }
    // An inner sum leaves before the kept terms are replaced, because the outer sum still points
    // into them.
    if (!outer) {
      FMobDemandsIntact = true;
      return;
    }
    // What the next sums may add again: the terms of every mob whose periods are complete and as they were read.
    std::unordered_map<std::uint64_t, TMobDemandTerms> next;
    next.reserve(sources.size());
    for (TSource& source : sources) {
      if (source.Kept) {
        // Moving out of the old map is possible because the whole map is replaced right after this
        // loop. Terms that no source carries over, such as those of a mob that ran again,
        // disappear with it.
        next.emplace(source.Runs, std::move(*source.Kept));
        continue;
      }
      // The stamps are checked once more because reading a later mob may have run this one again
      // after its last part was read. Without month codes nothing was read and Runs was never set,
      // so nothing is kept.
      if (source.KeepRead && !codes.empty() && source.List->GetIntact() && !source.List->GetRunning() &&
          source.Mob->GetPeriodRuns() == source.Runs && source.List->GetFillStamp() == source.Fill)
        next.emplace(source.Runs, std::move(source.Read));
    }
    FMobDemandTerms = std::move(next);
  }
  // Without a calendar or mobs the empty series are the valid answer, and they are not computed
  // again until something clears the flag.
  FMobDemandsIntact = true;
}

float TSupplementList::GetMobDemandME(int ACode, int APart) { return FMobDemandME->GetTotalByMonth(ACode, APart); }

float TSupplementList::GetNetDemandME(int ACode, int APart) { return FNetDemandME->GetTotalByMonth(ACode, APart); }

// Dividing the ME demand by the standard quality turns it into kg standard DM, the unit of AStdDM.
// With 50 kg fed against a demand worth 200 kg the result is 50 * 100 / 200 = 25. Without demand
// it is 0.
float TSupplementList::DemandPercent(int ACode, int APart, double AStdDM) {
  const double demand = GetMobDemandME(ACode, APart);
  return demand > 0 ? SuppListRound(AStdDM * 100 / (demand / kStdQuality)) : 0.0f;
}

// The share of demand met by one feed category, counting utilised amounts. A negative category
// gives 0, because the three category sums return 0 for it instead of summing all feeds.
float TSupplementList::GetPctOfDemand1(int ACode, int APart, int ACategory) {
  if (GetCount() == 0) return 0;
  UpdateFromMobs();
  CalculateMobDemands();
  const double fed = static_cast<double>(GetFedToMobsStdDM1(ACode, APart, ACategory, true)) +
                     GetFedToUnitsStdDM1(ACode, APart, ACategory, true) +
                     GetFedToFarmStdDM1(ACode, APart, ACategory, true);
  return DemandPercent(ACode, APart, fed);
}

// The largest whole-month demand in the display range, converted from ME to kg standard DM. It is
// a month's total, not a daily rate.
float TSupplementList::MaxDemand() {
  UpdateFromMobs();
  CalculateMobDemands();
  const TCalendar* cal = GetCal();
  if (!cal) return 0;
  float result = 0;
  for (int code : SuppMonthCodes(cal->GetDisplay())) result = std::max(result, GetMobDemandME(code, 0));
  return SuppListRound(result / kStdQuality);
}

// ---- Sums ----

template <class TGetter>
float TSupplementList::SumOver(TGetter AGet, int ACategory) const {
  // A negative category takes in all feeds. Supplements without a feed are passed over, so a
  // getter given to SumOver may use GetFeed() without a null check.
  double sum = 0;
  for (int i = 0; i < GetCount(); ++i) {
    TSupplement& supplement = *GetSupp(i);
    const TFeed* feed = supplement.GetFeed();
    if (!feed || (ACategory >= 0 && feed->GetNewCategoryAsInteger() != ACategory)) continue;
    sum += AGet(supplement);
  }
  return SuppListRound(sum);
}

// Each generated method sums the supplement method of the same name over all categories. The
// series are read as they stand, so the feeding has to be brought up to date beforehand.
#define TOVREL_SUPP_SUM(Name)                                                                                  \
  float TSupplementList::Name(int ACode, int APart, bool AUtilised) {                                          \
    return SumOver([&](TSupplement& AS) { return AS.Name(ACode, APart, AUtilised); }, -1);                     \
  }
TOVREL_SUPP_SUM(GetFedToMobsDM)
TOVREL_SUPP_SUM(GetFedToUnitsDM)
TOVREL_SUPP_SUM(GetFedToFarmDM)
TOVREL_SUPP_SUM(GetFedToMobsME)
TOVREL_SUPP_SUM(GetFedToUnitsME)
TOVREL_SUPP_SUM(GetFedToFarmME)
TOVREL_SUPP_SUM(GetFedToMobsStdDM)
TOVREL_SUPP_SUM(GetFedToUnitsStdDM)
TOVREL_SUPP_SUM(GetFedToFarmStdDM)
#undef TOVREL_SUPP_SUM

float TSupplementList::GetFedToMobsStdDM1(int ACode, int APart, int ACategory, bool AUtilised) {
  // Here a negative category means none, while SumOver would take it as all; the check has to come
  // before the call.
  if (ACategory < 0) return 0;
  return SumOver([&](TSupplement& AS) { return AS.GetFedToMobsStdDM(ACode, APart, AUtilised); },
                 ACategory);
}

float TSupplementList::GetFedToUnitsStdDM1(int ACode, int APart, int ACategory, bool AUtilised) {
  if (ACategory < 0) return 0;
  return SumOver([&](TSupplement& AS) { return AS.GetFedToUnitsStdDM(ACode, APart, AUtilised); },
                 ACategory);
}

float TSupplementList::GetFedToFarmStdDM1(int ACode, int APart, int ACategory, bool AUtilised) {
  if (ACategory < 0) return 0;
  return SumOver([&](TSupplement& AS) { return AS.GetFedToFarmStdDM(ACode, APart, AUtilised); },
                 ACategory);
}

// Average ME per kg DM of what is fed, from utilised amounts. If 100 kg DM count as 120 kg
// standard DM, the result is 1.2 times the standard quality. With nothing fed it is the standard
// quality itself. The cell is reused until Change touches the cache.
float TSupplementList::GetQuality(int ACode, int APart) {
  TDailySingleCacheItem& cell = FQualCache.GetByCode(ACode, APart);
  if (!cell.GetIntact()) {
    const double dm = static_cast<double>(GetFedToMobsDM(ACode, APart, true)) + GetFedToUnitsDM(ACode, APart, true) +
                      GetFedToFarmDM(ACode, APart, true);
    const double std = static_cast<double>(GetFedToMobsStdDM(ACode, APart, true)) +
                       GetFedToUnitsStdDM(ACode, APart, true) + GetFedToFarmStdDM(ACode, APart, true);
    cell.SetTotal(dm > 0 ? SuppListRound(std * kStdQuality / dm) : static_cast<float>(kStdQuality));
    cell.SetIntact(true);
  }
  return cell.GetTotal();
}

// Utilised DM as a percentage of the DM fed out: 80 kg used of 100 kg gives 80. With nothing fed
// it is 100, so the result can be used as a divisor. Cached like the quality.
float TSupplementList::GetUtilisation(int ACode, int APart) {
  TDailySingleCacheItem& cell = FUtilCache.GetByCode(ACode, APart);
  if (!cell.GetIntact()) {
    const double used = static_cast<double>(GetFedToMobsDM(ACode, APart, true)) +
                        GetFedToUnitsDM(ACode, APart, true) + GetFedToFarmDM(ACode, APart, true);
    const double plain = static_cast<double>(GetFedToMobsDM(ACode, APart, false)) +
                         GetFedToUnitsDM(ACode, APart, false) + GetFedToFarmDM(ACode, APart, false);
    cell.SetTotal(plain > 0 ? SuppListRound(used * 100 / plain) : 100.0f);
    cell.SetIntact(true);
  }
  return cell.GetTotal();
}

float TSupplementList::GetPctBought(int ACode, int APart) {
  double weights = 0;
  double weighted = 0;
  for (int i = 0; i < GetCount(); ++i) {
    TSupplement& supplement = *GetSupp(i);
    if (!supplement.GetFeed()) continue;
    const double w = static_cast<double>(supplement.GetFedToMobsDM(ACode, APart, false)) +
                     supplement.GetFedToUnitsDM(ACode, APart, false) + supplement.GetFedToFarmDM(ACode, APart, false);
    weights += w;
    weighted += w * supplement.GetPctBought();
  }
  return weights > 0 ? SuppListRound(weighted / weights) : 0.0f;
}

float TSupplementList::GetDailyDMPerHa(int ACode, int APart) {
  const TPlan* plan = GetPlan();
  const double area = plan ? plan->GetBlocks().GetAreaTotal(-1) : 0.0;
  // Without a plan the area counts as 0, and there is nothing to divide by.
  if (area <= 0) return 0;
  const double fed = static_cast<double>(GetFedToMobsStdDM(ACode, APart, false)) +
                     GetFedToUnitsStdDM(ACode, APart, false) + GetFedToFarmStdDM(ACode, APart, false);
  return SuppListRound(fed / (SubMonthDays(ACode, 0) * area));
}

float TSupplementList::Cost() {
  return SumOver([](TSupplement& AS) { return AS.GetPeriods().GetDisplay().GetCost(); }, -1);
}

float TSupplementList::Income() {
  return SumOver([](TSupplement& AS) { return AS.GetPeriods().GetDisplay().GetSellIncome(); }, -1);
}

float TSupplementList::GetCostByClass(TFeedClass AClass) {
  return SumOver(
      [AClass](TSupplement& AS) {
        // The feed is used unchecked because SumOver has already passed over supplements without
        // one.
        return AS.GetFeed()->GetFeedClass() == AClass ? AS.GetPeriods().GetDisplay().GetCost() : 0.0f;
      },
      -1);
}

float TSupplementList::GetIncomeByClass(TFeedClass AClass) {
  return SumOver(
      [AClass](TSupplement& AS) {
        return AS.GetFeed()->GetFeedClass() == AClass ? AS.GetPeriods().GetDisplay().GetSellIncome() : 0.0f;
      },
      -1);
}

float TSupplementList::DMSold() {
  double sum = 0;
  // Goes over the supplements directly, so one without a feed is asked as well, unlike in SumOver.
  for (int i = 0; i < GetCount(); ++i) sum += GetSupp(i)->GetDMSold();
  return SuppListRound(sum);
}

// This and the three queries below answer false for a feed that has no supplement, and do not
// create one.
bool TSupplementList::GetBeingFed(const TFeed* AFeed) {
  TSupplement* supplement = FindByFeed(AFeed);
  return supplement && supplement->GetBeingFed();
}

bool TSupplementList::GetBeingProduced(const TFeed* AFeed) {
  TSupplement* supplement = FindByFeed(AFeed);
  return supplement && supplement->GetBeingProduced();
}

bool TSupplementList::GetInUse(const TFeed* AFeed) {
  TSupplement* supplement = FindByFeed(AFeed);
  return supplement && !supplement->GetIsEmpty();
}

bool TSupplementList::GetDisplayInUse(const TFeed* AFeed) {
  TSupplement* supplement = FindByFeed(AFeed);
  return supplement && !supplement->GetIsDisplayEmpty();
}

// ---- Members ----

void TSupplementList::IncludeCrops() {
  // Ensures that each feed grown as a crop has a supplement to take its yield. Only the membership
  // matters here; no amounts are booked.
  const TPlan* plan = GetPlan();
  if (!plan) return;
  const TPastoralBlockList& blocks = plan->GetPastoralBlocks();
  for (int b = 0; b < blocks.GetCount(); ++b) {
    const TCropList& crops = blocks.GetBlock(b)->GetCrops();
    for (int c = 0; c < crops.GetCount(); ++c)
      if (TFeed* feed = crops.GetCrop(c)->GetFeed()) FindOrCreateByFeed(feed);
  }
}

// Adds members only, by the same test that UpdateFromMobs uses, and leaves the fed-to-mobs series
// alone.
void TSupplementList::IncludeMobs() {
  if (!FMobs) return;
  for (TMob* mob : FMobs->GetPlanMobs()) {
    const TMobIntake& intake = mob->GetIntake();
    for (int k = 0; k < intake.GetCount(); ++k) {
      const TDietItem& item = *intake.GetDietItem(k);
      if (!item.GetIsPasture() && item.GetFeed()) FindOrCreateByFeed(item.GetFeed());
    }
  }
}

void TSupplementList::Refresh() {
  {
    // The guard covers both additions and deletions, so that bringing the members up to date does
    // not touch the whole plan through Change. Backward deletion keeps the indices still to be
    // visited valid.
    TSuppListFlagGuard refreshing(FRefreshing);
    IncludeCrops();
    IncludeMobs();
    for (int i = GetCount() - 1; i >= 0; --i)
      if (!GetSupp(i)->GetFeed()) DeleteItem(i);
    FMobDemandsIntact = false;
  }
  FIntact = true;
}

// Marks members, demands and each supplement's periods stale without recalculating; the work is
// left to the next read.
void TSupplementList::TouchAll() {
  FIntact = false;
  FMobDemandsIntact = false;
  for (int i = 0; i < GetCount(); ++i) GetSupp(i)->GetPeriods().Touch();
}

void TSupplementList::UnmarkAll() {
  for (int i = 0; i < GetCount(); ++i) GetSupp(i)->SetMarked(false);
}

void TSupplementList::PurgeEmptySupplements() {
  if (FNoPurge) return;
  // Candidates are collected before the first deletion, so each is judged against the unchanged
  // list. A marked supplement stays even when empty, and so does one in use by mobs.
  std::unordered_set<const TUndoObject*> empty;
  for (int i = 0; i < GetCount(); ++i) {
    TSupplement& supplement = *GetSupp(i);
    if (supplement.GetIsEmpty() && !supplement.GetMarked() && !supplement.GetInUseByMobs()) empty.insert(&supplement);
  }
  if (empty.empty()) return;
  // In one step: dropping them one at a time renumbered the rest of the list for each.
  TSuppNoticeGuard quiet(*this);
  DeleteItemsWhere([&](const TUndoObject& AItem) { return empty.count(&AItem) > 0; });
}

// Removes the feed's supplements whether or not they hold amounts. A null feed removes those
// without a feed.
void TSupplementList::PurgeSupplementForFeed(const TFeed* AFeed) {
  for (int i = GetCount() - 1; i >= 0; --i)
    if (GetSupp(i)->GetFeed() == AFeed) DeleteItem(i);
}

void TSupplementList::Extend(int AMonths) {
  const TCalendar* cal = GetCal();
  const TCalendar* templateCal = FExtendTemplate ? FExtendTemplate->GetCal() : nullptr;
  TFeedList* feeds = FindFeedList(GetFarm());
  if (!cal || !templateCal || !feeds) return;
  const std::vector<int> codes = SuppMonthCodes(cal->GetRun());
  // Index of the first month to fill: a 24-month run extended by 12 starts at 12. If AMonths
  // covers the whole run or more, filling starts at 0; if it is 0, no month is filled.
  const size_t from = codes.size() > static_cast<size_t>(std::max(AMonths, 0)) ? codes.size() - AMonths : 0;
  for (int t = 0; t < FExtendTemplate->GetCount(); ++t) {
    TSupplement& source = *FExtendTemplate->GetSupp(t);
    if (!source.GetFeed()) continue;
    // The template's feed is matched in this farm's own feed list, since a supplement is looked up
    // by feed pointer.
    TSupplement& target = FindOrCreateByFeed(&feeds->FindOrCreateMatch(*source.GetFeed()));
    for (size_t i = from; i < codes.size(); ++i) {
      const TMonth* month = templateCal->GetRun().GetSecondLastByCalMonth(MonthCodeMonth(codes[i]));
      if (!month) continue;
      const int c2 = month->GetCode();
      // Fed-to-farm is written only when the template feeds something, leaving an amount already
      // there. Bought and sold are written in each case, so a zero in the template replaces what
      // the month held.
      const float fed = source.GetFedToFarm(c2, 0, false);
      if (fed > 0) target.SetFedToFarm(codes[i], 0, false, fed);
      target.SetBought(codes[i], 0, source.GetBought(c2, 0));
      target.SetSold(codes[i], 0, source.GetSold(c2, 0));
    }
  }
  Refresh();
}

// Cuts the demand series together with the supplements' own series, so that both cover the same
// months.
void TSupplementList::DropAfter(int ACode) {
  FMobDemandME->DropAfter(ACode);
  FNetDemandME->DropAfter(ACode);
  for (int i = 0; i < GetCount(); ++i) GetSupp(i)->DropAfter(ACode);
}

void TSupplementList::DropBefore(int ACode) {
  FMobDemandME->DropBefore(ACode);
  FNetDemandME->DropBefore(ACode);
  for (int i = 0; i < GetCount(); ++i) GetSupp(i)->DropBefore(ACode);
}

void TSupplementList::MoveYear(int AYears) {
  for (int i = 0; i < GetCount(); ++i) GetSupp(i)->MoveYear(AYears);
}

// Turns ration amounts per head into fed-to-farm totals. The amounts are added to what is already
// there, so running it twice would count the rations twice.
void TSupplementList::ConvertFromRations() {
  const TCalendar* cal = GetCal();
  if (!cal || !FMobs) return;
  for (TMob* each : FMobs->GetPlanMobs()) {
    TMob& mob = *each;
    for (int h = 1; h <= TMob::kRationCount; ++h) {
      TRation& ration = mob.GetRation(h);
      // Two half-months share a calendar month: h of 1 and 2 gives 1, 3 and 4 gives 2, 23 and 24
      // gives 12.
      const TMonth* month = cal->GetRun().GetCalMonth((h + 1) / 2);
      if (!month) continue;
      const int code = month->GetCode();
      const int days = RationHalfMonthDays(h, code);
      const TMobPeriodSet* set = ration.MonthSet();
      // Without a period set the head count is 0: the supplement is still created, but its amount
      // does not grow.
      const double number = set ? set->AvgNumber() : 0.0;
      for (int i = 0; i < ration.GetCount(); ++i) {
        TRationItem& item = *ration.GetRationItem(i);
        if (!item.GetFeed()) continue;
        TSupplement& supplement = FindOrCreateByFeed(item.GetFeed());
        // 2 units per head for 100 head over 15 days add 2 * 100 * 15 = 3,000. The sum goes to
        // part 0, the whole month, so the second half-month adds to the first.
        const double added = static_cast<double>(item.GetAmountPerHead()) * number * days;
        supplement.SetFedToFarm(code, 0, false, SuppListRound(supplement.GetFedToFarm(code, 0, false) + added));
      }
    }
  }
}

// ---- Notices and streams ----

void TSupplementList::Change() {
  // While suppressed, even the demand flag and the caches are left alone. During a refresh they
  // are marked stale, but neither the plan nor the base class hears of it.
  if (GetSuppressed()) return;
  if (!FRefreshing) {
    if (TPlan* plan = GetPlan())
      plan->TouchAll();
    else
      TouchAll();
    TFarmList::Change();
  }
  FMobDemandsIntact = false;
  FQualCache.Touch();
  FUtilCache.Touch();
}

void TSupplementList::Undo(double ABackTo) {
  TFarmList::Undo(ABackTo);
  // The demands are derived and not restored by the undo, so they have to be added up again from
  // the restored state.
  FMobDemandsIntact = false;
}

// A backup keeps the list as it is, empty supplements included. The cast is needed because the
// writers are const although the purge shortens the list.
void TSupplementList::PurgeBeforeWrite() const {
  if (!GetSavingBackup()) const_cast<TSupplementList*>(this)->PurgeEmptySupplements();
}

int TSupplementList::GetSize() const {
  // The tagged writer stores the size before the list: it must count what the purge will leave.
  PurgeBeforeWrite();
  return TFarmList::GetSize();
}

void TSupplementList::WriteStream(TMemoryStream& AStream) const {
  // Purges here too, because a caller may write without asking for the size first. After GetSize
  // the second purge normally finds nothing left to drop.
  PurgeBeforeWrite();
  TFarmList::WriteStream(AStream);
}

void TSupplementList::WriteStream2(TMemoryStream& AStream) const {
  PurgeBeforeWrite();
  TFarmList::WriteStream2(AStream);
}
