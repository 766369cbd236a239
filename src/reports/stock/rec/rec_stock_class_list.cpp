/*
 * Tallies the stock movements of one species into named classes over a calendar's display range. A
 * caller lays out the scheme's classes first, runs one or more fills, then may purge the classes
 * that stayed empty. The plan, group and enterprise fills walk down to FillFromMob, which does the
 * counting in four passes: opening and closing head, events, class changes, month-end head. Counts
 * are added to what the list already holds, so several fills sum up and a repeated fill doubles.
 * Classes are found by name, and a missing one is created on the spot.
 */
#include "reports/stock/rec/rec_stock_class_list.h"

#include <algorithm>

#include "common/month_code.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month.h"
#include "model/calendar/month_list.h"
#include "model/calendar/month_range.h"
#include "model/core/allocation.h"
#include "model/core/livestock_group.h"
#include "model/core/plan.h"
#include "model/events/acquire.h"
#include "model/events/acquire_age.h"
#include "model/events/death.h"
#include "model/events/dispose_age.h"
#include "model/events/dispose_event.h"
#include "model/events/event_list.h"
#include "model/events/event_set.h"
#include "model/events/mob_event.h"
#include "model/events/mob_event_type.h"
#include "model/events/unit_move2.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob.h"
#include "model/stock/mob_list.h"
#include "model/stock/mob_period.h"
#include "model/stock/mob_period_list.h"
#include "model/stock/mob_period_list_set.h"
#include "model/stock/mob_period_set.h"
#include "model/stock/ownership.h"
#include "model/stock/stock_class_line.h"
#include "model/stock/stock_class_scheme.h"
#include "model/stock/stock_class_scheme_list.h"

namespace {

// The scheme's lines of a species: first line and count.
bool SpeciesLines(TSpecies ASpecies, int& AFirst, int& ACount) {
  switch (ASpecies) {
    case spSheep:
      AFirst = 0, ACount = 4;
      return true;
    case spBeef:
      AFirst = 4, ACount = 4;
      return true;
    case spDeer:
      AFirst = 8, ACount = 3;
      return true;
    default:
      return false;
  }
}

// The adults and the young an event moves; a death counts those that died.
struct TEventHead {
  int32_t Adults = 0;
  int32_t Young = 0;
};

// Goes by the event's class, not its type code, and the first match wins. An event that is none of
// the three gives 0 and 0, so it adds nothing even where its type has a rule. GetDied takes 0 for
// the adults and 1 for the young.
TEventHead HeadOf(const TMobEvent& AEvent) {
  if (const auto* death = dynamic_cast<const TDeath*>(&AEvent)) return {death->GetDied(0), death->GetDied(1)};
  if (const auto* dispose = dynamic_cast<const TDisposeEvent*>(&AEvent))
    return {dispose->GetAdult().GetNumber(), dispose->GetOffspring().GetNumber()};
  if (const auto* acquire = dynamic_cast<const TAcquire*>(&AEvent))
    return {acquire->GetAdult().GetNumber(), acquire->GetOffspring().GetNumber()};
  return {};
}

}  // namespace

// The text is both the row's name and the key GetByName searches for; an empty result makes
// FillFromMob skip the young.
std::string TRecStockClassList::PreWeanName(TSpecies ASpecies) {
  switch (ASpecies) {
    case spSheep:
      return "Pre-Wean Lambs";
    case spBeef:
      return "Pre-Wean Calves";
    case spDeer:
      return "Pre-Wean Fawns";
    default:
      return std::string();
  }
}

void TRecStockClassList::FillAllStockClasses(TSpecies ASpecies) {
  Clear();
  int first = 0;
  int count = 0;
  const TStockClassScheme* scheme = GetStockClassSchemes().Current();
  // The list is already cleared here, so without a scheme it stays empty and later fills append
  // classes in the order they meet them.
  if (!scheme || !SpeciesLines(ASpecies, first, count)) return;
  for (int i = first; i < first + count; ++i) {
    const TStockClassLine* line = scheme->GetLine(i);
    if (!line) continue;
    for (int r = 0; r < line->Count(); ++r) {
      auto& item = *FItems.emplace_back(std::make_unique<TRecStockClass>());
      item.Name = line->GetRule(r)->GetNewStockClass();
    }
  }
}

TRecStockClass& TRecStockClassList::GetByName(const std::string& AName) {
  // Each item has its own heap block, so a returned reference survives later appends. FillFromMob
  // relies on this when it holds two classes at once; Clear ends such references.
  for (const auto& item : FItems)
    if (item->Name == AName) return *item;
  auto& item = *FItems.emplace_back(std::make_unique<TRecStockClass>());
  item.Name = AName;
  return item;
}

// Belongs after the last fill: a class dropped here and named again by a later fill comes back at
// the end, out of scheme order. Negative counts do not keep a class, so one with just Die -3 from
// finds goes too.
void TRecStockClassList::PurgeEmpties() {
  std::erase_if(FItems, [](const std::unique_ptr<TRecStockClass>& AItem) { return AItem->Empty(); });
}

void TRecStockClassList::FillFromMob(const TCalendar& ACal, TMob& AMob, TSpecies ASpecies,
                                     const TStockRecOptions& AOptions) {
  if (AMob.GetSpecies() != ASpecies) return;
  if (!AOptions.IncludeOffFarm && AMob.GetOwnership() == osGrazedOff) return;
  TMobPeriodList* periods = AMob.GetMobPeriods().GetByUnit(AOptions.SelUnit);
  if (!periods) return;
  const TCalendar* mobCal = AMob.GetCal();
  // The mob's own months lie OffsetYears after the combined calendar's.
  const int shift = AOptions.IsOffset && mobCal ? 100 * mobCal->GetOffsetYears() : 0;
  const TMonthList& months = ACal.GetDisplay().GetMonths();
  if (months.GetCount() == 0) return;
  // The class is looked up per month, so a mob that changes class spreads its counts over several
  // rows.
  auto classAt = [&](int ACode) -> TRecStockClass& { return GetByName(AMob.GetNewStockClass(ACode)); };
  // Null for a missing month and for an empty one alike, so a single test is enough before First
  // or Last.
  auto monthSet = [&](int ACode) -> TMobPeriodSet* {
    TMobPeriodSet* set = periods->GetMonthByCode(ACode, 0);
    return set && set->GetAny() ? set : nullptr;
  };

  // Codes are year × 100 + month, so whole years move them by hundreds: with OffsetYears 2 the
  // shift is 200 and display month 202407 reads the mob's 202607.
  const int firstCode = months.GetFirst()->GetCode() + shift;
  // The opening head goes to the class the mob has in the first month itself; the class-change
  // loop below may hand it back to the class before.
  if (TMobPeriodSet* set = monthSet(firstCode)) classAt(firstCode).Open += set->First()->GetInitialNumber();
  const int lastCode = months.GetLast()->GetCode() + shift;
  if (TMobPeriodSet* set = monthSet(lastCode)) classAt(lastCode).Close += set->Last()->GetNumber();

  const std::string preWeanName = PreWeanName(ASpecies);
  const TMonthRange& display = ACal.GetDisplay();
  for (TMobEvent* event : AMob.GetEvents().GetAll().GetEvents()) {
    if (!display.GetDateInRange(event->GetEventDateOffset(AOptions.IsOffset)) || event->GetIsNull()) continue;
    const int type = event->GetEventType();
    const auto* move = type == etUnitMove2 ? dynamic_cast<const TUnitMove2*>(event) : nullptr;
    // For a single unit, an event counts if the mob was allocated to that unit on the event's own
    // date. Moves pass this test by, as they are matched on their source and destination instead.
    if (AOptions.SelUnit >= 0 && !move &&
        AMob.GetAllocation().GetByDate(event->GetDateInt()) != AOptions.SelUnit)
      continue;
    const TEventHead head = HeadOf(*event);
    // With unit 1 selected, a move from 1 to 3 is a transfer out and one from 3 to 1 a transfer
    // in; both flags are false for other event types.
    const bool fromUnit = move && move->SourceIndex == AOptions.SelUnit;
    const bool intoUnit = move && move->GetDestIndex() == AOptions.SelUnit;
    bool youngCounted = true;  // the event type has a rule for the young
    // The event's own month code takes no shift, unlike the display codes. The lookup also runs
    // for types that count nothing, so it can append an empty class.
    TRecStockClass& target = classAt(event->GetMonthCode());
    switch (type) {
      case etSale:
        target.Sell += head.Adults;
        break;
      case etPurchase:
        target.Buy += head.Adults;
        break;
      case etDeath:
      case etLost:
        target.Die += head.Adults;
        break;
      case etFound:
        target.Die -= head.Adults;
        break;
      case etWeanIn:
        target.Wean += head.Adults;
        youngCounted = false;
        break;
      case etTransferOut:
        target.TrOut += head.Adults;
        break;
      case etTransferIn:
        target.TrIn += head.Adults;
        break;
      case etUnitMove2:
        if (fromUnit) target.TrOut += head.Adults;
        if (intoUnit) target.TrIn += head.Adults;
        break;
      default:
        youngCounted = false;
        break;
    }
    if (!youngCounted || head.Young <= 0 || preWeanName.empty()) continue;
    // With pre-weaned stock left out, just the sales of young get past here, and Born stays
    // untouched because that row is not meant to balance.
    if (!AOptions.IncludePreWean && type != etSale) continue;
    TRecStockClass& young = GetByName(preWeanName);
    if (!AOptions.IncludePreWean) young.SalesOnly = true;
    // Born offsets each purchase, sale, loss, find and transfer event, as the young bring no
    // opening or closing head. Buying 40 and selling 25 gives Born -40 + 25 = -15, and -15 + 40 -
    // 25 = 0.
    switch (type) {
      case etSale:
        young.Sell += head.Young;
        if (AOptions.IncludePreWean) young.Born += head.Young;
        break;
      case etPurchase:
        young.Buy += head.Young;
        young.Born -= head.Young;
        break;
      case etDeath:
      case etLost:
        young.Die += head.Young;
        young.Born += head.Young;
        break;
      case etFound:
        young.Die -= head.Young;
        young.Born -= head.Young;
        break;
      case etTransferOut:
        young.TrOut += head.Young;
        young.Born += head.Young;
        break;
      case etTransferIn:
        young.TrIn += head.Young;
        young.Born -= head.Young;
        break;
      case etUnitMove2:
        if (fromUnit) young.TrOut += head.Young;
        if (intoUnit) young.TrIn += head.Young;
        break;
      default:
        break;
    }
  }

  for (int i = 0; i < months.GetCount(); ++i) {
    const int code = months.GetMonth(i)->GetCode() + shift;
    const TMobPeriodSet* set = monthSet(code);
    if (!set) continue;
    const int32_t number = set->First()->GetInitialNumber();
    // Without InitialAgeing a change on entering the first month is ignored, and the opening head
    // stays in the new class.
    if (number < 1 || (!AOptions.InitialAgeing && i == 0)) continue;
    const int prev = PrevMonthCode(code);
    const std::string now = AMob.GetNewStockClass(code);
    const std::string before = AMob.GetNewStockClass(prev);
    if (now == before) continue;
    TRecStockClass& from = GetByName(before);
    from.AgeOut += number;
    // Moves the opening head back to the old class so that both rows balance. For 120 head, the
    // old class gets Open 120 and Age Out 120, while the new one drops from Open 120 to 0 and gets
    // Age In 120.
    if (i == 0) from.Open += number;
    TRecStockClass& to = GetByName(now);
    to.AgeIn += number;
    if (i == 0) to.Open -= number;
  }

  for (int i = 0; i < months.GetCount(); ++i) {
    const int displayCode = months.GetMonth(i)->GetCode();
    const TMobPeriodSet* set = monthSet(displayCode + shift);
    if (!set) continue;
    const TMobPeriod* last = set->Last();
    // Read at the shifted code but stored under the display code, so mobs with different offsets
    // add up in the same month column.
    classAt(displayCode + shift).ByMonth[displayCode] += last->GetNumber();
    if (AOptions.IncludePreWean && !preWeanName.empty())
      GetByName(preWeanName).ByMonth[displayCode] +=
          last->GetOffspringMale().GetNumber() + last->GetOffspringFemale().GetNumber();
  }
}

// Passes on the mobs unfiltered; species, ownership and unit are tested in FillFromMob.
void TRecStockClassList::FillFromEnterprise(const TCalendar& ACal, TEnterprise& AEnt, TSpecies ASpecies,
                                            const TStockRecOptions& AOptions) {
  const TMobList& mobs = AEnt.GetMobs();
  for (int i = 0; i < mobs.GetCount(); ++i) FillFromMob(ACal, *mobs.GetMob(i), ASpecies, AOptions);
}

void TRecStockClassList::FillFromGroup(const TCalendar& ACal, TSpeciesGroup& AGroup, TSpecies ASpecies,
                                       const TStockRecOptions& AOptions) {
  for (int i = 0; i < AGroup.GetCount(); ++i) FillFromEnterprise(ACal, *AGroup.GetEnterprise(i), ASpecies, AOptions);
}

void TRecStockClassList::FillFromPlan(const TCalendar& ACal, TPlan& APlan, TSpecies ASpecies,
                                      const TStockRecOptions& AOptions) {
  const TEnterpriseList& enterprises = APlan.GetEnterprises();
  for (int i = 0; i < enterprises.GetCount(); ++i)
    FillFromEnterprise(ACal, *enterprises.GetEnterprise(i), ASpecies, AOptions);
}
