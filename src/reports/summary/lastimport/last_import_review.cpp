/*
 * Fills the review's state from one plan and answers its headings from that state. Load finds the
 * plan's farm, loads the event lists, then has LoadBalance give every mob one row, all read at a
 * single day held within the run. The heading methods read only the farm's import record and that
 * day, so until Load has found a farm they give their fallback texts. TouchedMobs, EventsOf and
 * the two free functions use none of this state and work from the plan, event or type passed in.
 */
#include "reports/summary/lastimport/last_import_review.h"

#include <algorithm>

#include "model/links/import_farm_id.h"
#include "common/day_number.h"
#include "common/persist/date_zone.h"
#include "common/persist/undo_date13.h"
#include "common/series/monthly_string.h"
#include "common/text/month_names.h"
#include "model/links/import_mob_list.h"
#include "model/links/import_mobs.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/plan.h"
#include "model/events/event_list.h"
#include "model/events/mob_event.h"
#include "model/events/mob_event_type.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob.h"
#include "model/stock/mob_period.h"
#include "model/stock/mob_period_list.h"
#include "model/stock/mob_period_list_set.h"

namespace {

// The test is a range over the enum's order, so any status declared between esNew and esDeleted
// counts as touched.
bool TouchedByImport(TEventStatus AStatus) { return AStatus >= esNew && AStatus <= esDeleted; }

// The column's sizing text: the longer of the two.
void WiderImportText(const std::string& AText, std::string& AWidest) {
  // Length is counted in bytes, and the strict comparison keeps the first of equally long texts.
  if (AText.size() > AWidest.size()) AWidest = AText;
}

}  // namespace

void TLastImportReview::Load(TPlan* APlan) {
  FPlan = APlan;
  // Everything is emptied before the farm is looked up, so the early return below leaves no rows
  // or widths of the plan loaded before.
  FData.Clear();
  FMatched.Clear();
  FUnmatched.Clear();
  FWideMob.clear();
  FWideEnt.clear();
  FBalanceDate = 0;
  FBalanceMoved = false;
  TFarm* farm = APlan ? APlan->GetAncestor<TFarm>() : nullptr;
  FRecord = farm ? &farm->GetImport() : nullptr;
  if (!farm) {
    // A plan without a farm is dropped too, so GetPlan answers null together with the empty lists.
    FPlan = nullptr;
    return;
  }
  FData.Load(*APlan);
  LoadBalance(*farm);
}

void TLastImportReview::LoadBalance(TFarm& AFarm) {
  const double last = AFarm.GetImport().GetLastDate().Local().GetValue();
  FBalanceDate = last;
  // Without a calendar the day stays the import's own. Otherwise it is pulled to the nearer end of
  // the run: with a run ending at 45473 and an import at 45480.4, the balance reads 45473 and
  // counts as moved.
  if (const TCalendar* cal = FPlan->GetCal()) {
    const TMonthRange& run = cal->GetRun();
    if (FBalanceDate < run.GetStartDate()) FBalanceDate = run.GetStartDate();
    if (FBalanceDate > run.GetEndDate()) FBalanceDate = run.GetEndDate();
  }
  // Exact comparison of the doubles works here because the day is a plain copy of the import's
  // date unless a limit replaced it.
  FBalanceMoved = FBalanceDate != last;
  int year = 0, month = 0, day = 0;
  DecodeDate(FBalanceDate, year, month, day);
  // June 2024 becomes 2024 * 100 + 6 = 202406. Mob names are picked by this month, so they fit the
  // day the balance reads and not today.
  const int monthCode = year * 100 + month;

  const TEnterpriseList& enterprises = FPlan->GetEnterprises();
  for (int m = 0; m < enterprises.GetMobCount(); ++m) {
    TMob& mob = *enterprises.GetMob(m);
    const TImportMobs& groups = mob.GetImportMobs();
    TBalanceRow& row = (groups.GetAny() ? FMatched : FUnmatched).Add();
    const TEnterprise* enterprise = mob.GetEnterprise();
    row.SetEntName(enterprise ? enterprise->GetName() : std::string());
    row.SetMobName(mob.GetNames().GetMostRecent(monthCode));
    WiderImportText(row.GetEntName(), FWideEnt);
    WiderImportText(row.GetMobName(), FWideMob);
    if (TMobPeriodList* periods = mob.GetMobPeriods().GetAllUnits()) {
      // The periods are run before one is looked up by date. A mob without a period list, or
      // without a period on that day, keeps the row's default count.
      periods->ForceRun(false);
      if (const TMobPeriod* period = periods->GetByDate(FBalanceDate)) row.SetTovrelNum(period->GetNumber());
    }
    // This stands outside the period check, so unmatched mobs and mobs without periods get their
    // import count as well.
    row.SetImportNum(groups.GetAdult().GetBalance());
  }
}

std::string TLastImportReview::InfoText() const {
  if (!FRecord) return std::string();
  const std::string source = FRecord->GetLastSourceAsString();
  const TUndoDate13& date = FRecord->GetLastDate();
  // A source and a date are both needed; either one missing counts as no import.
  if (source.empty() || date.GetValue() == 0) return std::string();
  return "Import from " + source + ", " + date.Local().DateTimeAsString(dsFriendly);
}

std::string TLastImportReview::Heading() const {
  const std::string info = InfoText();
  // Cuts off the prefix InfoText put in front, so the literal here must stay the same as the one
  // there.
  return info.empty() ? std::string("Last Import") : "Imported from " + info.substr(std::string("Import from ").size());
}

std::string TLastImportReview::ImportCountHeading() const {
  // Only the source matters here, so it is shown even when the record has no date.
  const std::string source = FRecord ? FRecord->GetLastSourceAsString() : std::string();
  return (source.empty() ? std::string("Import") : source) + " Count";
}

std::string TLastImportReview::TovrelCountHeading() const {
  if (!FBalanceMoved) return "Tovrel Count";
  return "Tovrel (" + TMonthNames::English().Format("dd mmm", FBalanceDate) + ")";
}

std::vector<TMob*> TLastImportReview::TouchedMobs(TPlan& APlan) {
  std::vector<TMob*> mobs;
  const TEnterpriseList& enterprises = APlan.GetEnterprises();
  for (int m = 0; m < enterprises.GetMobCount(); ++m) {
    TMob* mob = enterprises.GetMob(m);
    TEventList& list = mob->GetEvents();
    // The sets are refreshed before the statuses are read. EventsOf does no such refresh and takes
    // the lists as they stand.
    list.RefreshSets();
    for (int i = 0; i < list.GetCount(); ++i)
      if (TouchedByImport(list.GetEvent(i)->GetEventSource().GetStatus())) {
        mobs.push_back(mob);
        // One touched event is enough; stopping here keeps a mob from being listed twice.
        break;
      }
  }
  return mobs;
}

std::vector<TMobEvent*> TLastImportReview::EventsOf(TPlan& APlan, const TMob* AOnly,
                                                    std::initializer_list<TEventStatus> AStatuses) {
  std::vector<TMobEvent*> events;
  const TEnterpriseList& enterprises = APlan.GetEnterprises();
  for (int m = 0; m < enterprises.GetMobCount(); ++m) {
    const TMob* mob = enterprises.GetMob(m);
    if (AOnly && mob != AOnly) continue;
    const TEventList& list = mob->GetEvents();
    for (int i = 0; i < list.GetCount(); ++i) {
      TMobEvent* event = list.GetEvent(i);
      const TEventStatus status = event->GetEventSource().GetStatus();
      if (std::find(AStatuses.begin(), AStatuses.end(), status) != AStatuses.end()) events.push_back(event);
    }
  }
  // Events were gathered mob by mob, so the sort is what mixes the mobs into one order by date.
  SortImportedEvents(events);
  return events;
}

std::string LastImportReinstateText(const TMobEvent& AEvent, double ANow) {
  switch (AEvent.GetEventSource().GetStatus()) {
    case esSuperseded:
      // ANow is a day number, so adding 1 gives the same time tomorrow: 45473.4 becomes 45474.4,
      // of which only the day is shown.
      return "This planned event will be deleted. \rTo reinstate this event, change its date to " +
             TMonthNames::English().Format("dd mmm yy", ANow + 1) + " or later.";
    case esReinstated: return "This planned event has been reinstated.";
    default: return std::string();
  }
}

int LastImportEventIcon(int AType) {
  switch (AType) {
    case etSale: return 1;
    case etPurchase: return 2;
    case etDeath: return 4;
    case etTransferIn: return 10;
    case etTransferOut: return 11;
    case etFound: return 31;
    case etLost: return 32;
    case etBirth4: return 25;
    default: return -1;
  }
}
