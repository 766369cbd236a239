/*
 * Arranges the events marked by a CRS import into the rows and cells of a review table. Fill
 * collects the mobs, FillEvents splits their events by the mark in TempByte, and Pack gives each
 * mob its block of rows. The cell methods then find a mob by row and use the row's offset in that
 * block as the index into its lists. They depend on FirstRow, so Pack must run again whenever the
 * lists change length.
 */
#include "app/import/crs/crs_event_grid.h"

#include <algorithm>

#include "common/series/monthly_string.h"
#include "common/text/month_names.h"
#include "import/crs/crs_import.h"
#include "model/links/crs_event.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/plan.h"
#include "model/events/dispose_event.h"
#include "model/events/event_list.h"
#include "model/events/event_set.h"
#include "model/events/mob_event.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob.h"

void TCRSGridMob::FillEvents() {
  Added.clear();
  Deleted.clear();
  const TEventSet& events = Mob->GetEvents().GetAll();
  for (int i = 0; i < events.GetCount(); ++i) {
    TMobEvent* e = events.GetEvent(i);
    // This changes the mark on the plan's own event, not on a copy. Nothing here turns it back to
    // 2, so a later call still lists the event as deleted.
    if (e->TempByte == 2 && e->GetIsNull()) e->TempByte = 1;
    if (e->TempByte == 2) Added.push_back(e);
    else if (e->TempByte == 1) Deleted.push_back(e);
  }
}

int TCRSEventGrid::RowCount() const {
  int rows = 0;
  for (const auto& m : FMobs) rows += m->RowCount();
  return rows;
}

// Without a plan the grid is left empty.
void TCRSEventGrid::Fill(const TCRSImport& AImport) {
  FMobs.clear();
  const TPlan* plan = AImport.GetPlan();
  if (!plan) return;
  const int from = AImport.Records.StartDate, to = AImport.Records.EndDate;
  const TEnterpriseList& enterprises = plan->GetEnterprises();
  for (int i = 0; i < enterprises.GetMobCount(); ++i) {
    TMob* mob = enterprises.GetMob(i);
    const TEventSet& events = mob->GetEvents().GetAll();
    bool any = false;
    for (int j = 0; j < events.GetCount() && !any; ++j) {
      const TMobEvent* e = events.GetEvent(j);
      const TMobEventType type = e->GetEventType();
      // Both ends of the range count, and the first match ends the loop. The events' marks are not
      // looked at here, so a mob without marked events is still added and only goes when Pack
      // runs.
      any = (type == etSale || type == etPurchase) && from <= e->GetDateInt() && e->GetDateInt() <= to;
    }
    if (!any) continue;
    auto& gridMob = *FMobs.emplace_back(std::make_unique<TCRSGridMob>());
    gridMob.Mob = mob;
    gridMob.Name = CRSMobText(*mob, mob->GetNames().GetMostRecent1(AImport.ToCode()));
    gridMob.FillEvents();
  }
  const TCalendar* cal = plan->GetCal();
  if (FMobs.size() > 1 && cal && cal->GetRun().GetMonths().GetCount() > 0) {
    const int first = cal->GetRun().GetMonths().GetFirst()->GetCode();
    const int last = cal->GetRun().GetMonths().GetLast()->GetCode();
    // All names are compared before any is replaced; renaming during the comparison could hide a
    // third mob with the same name. Pack has not run yet, so a mob it will drop still counts as a
    // namesake.
    std::vector<bool> alike(FMobs.size(), false);
    for (size_t i = 0; i < FMobs.size(); ++i)
      for (size_t j = i + 1; j < FMobs.size(); ++j)
        if (FMobs[i]->Name == FMobs[j]->Name) alike[i] = alike[j] = true;
    for (size_t i = 0; i < FMobs.size(); ++i)
      if (alike[i]) FMobs[i]->Name = FMobs[i]->Mob->GetNames().GetComboString(first, last);
  }
  Pack();
}

// Blocks of 2, 0 and 3 rows become two mobs starting at rows 0 and 2. A dropped mob is destroyed,
// so no pointer to it may be kept across this call.
void TCRSEventGrid::Pack() {
  FMobs.erase(std::remove_if(FMobs.begin(), FMobs.end(), [](const auto& m) { return m->RowCount() == 0; }),
              FMobs.end());
  int row = 0;
  for (const auto& m : FMobs) {
    m->FirstRow = row;
    row += m->RowCount();
  }
}

TCRSGridMob* TCRSEventGrid::FindByRow(int ARow) const {
  for (const auto& m : FMobs)
    if (m->ContainsRow(ARow)) return m.get();
  return nullptr;
}

TMobEvent* TCRSEventGrid::CellEvent(int ARow, int AColumn) const {
  const TCRSGridMob* m = FindByRow(ARow);
  if (!m || (AColumn != 1 && AColumn != 2)) return nullptr;
  const std::vector<TMobEvent*>& events = AColumn == 1 ? m->Added : m->Deleted;
  // FindByRow guarantees that the row is not before FirstRow, so the offset cannot be negative. It
  // can run past the shorter of the two lists, which gives no event.
  const size_t offset = static_cast<size_t>(ARow - m->FirstRow);
  return offset < events.size() ? events[offset] : nullptr;
}

// With three added events and one deleted, the mob's cell and the deleted one span 3 on the first
// row and 0 on the next two, while each added event spans 1. An empty list also becomes one tall
// blank cell.
int TCRSEventGrid::CellSpan(int ARow, int AColumn) const {
  const TCRSGridMob* m = FindByRow(ARow);
  if (!m) return 1;
  const int offset = ARow - m->FirstRow;
  if (AColumn == 0) return offset == 0 ? m->RowCount() : 0;
  const size_t count = (AColumn == 1 ? m->Added : m->Deleted).size();
  if (count >= 2) return 1;
  return offset == 0 ? m->RowCount() : 0;
}

std::string TCRSEventGrid::CellText(int ARow, int AColumn) const {
  const TCRSGridMob* m = FindByRow(ARow);
  if (!m) return "";
  if (AColumn == 0) return ARow == m->FirstRow ? m->Name : "";
  const TMobEvent* e = CellEvent(ARow, AColumn);
  if (!e) return "";
  // Only the added column uses the CRS caption; a deleted event of this type shows its dated
  // caption.
  if (AColumn == 1 && e->InheritsFrom(TDisposeEvent::ClassInfo()))
    return static_cast<const TDisposeEvent*>(e)->CRSCaption();
  return e->GetDatedCaption();
}

std::string CRSReinstateText(const TMobEvent& AEvent) {
  const std::string head =
      std::string("This ") + (AEvent.GetHasCRS() && AEvent.GetCRS().GetAny() ? "previously imported" : "planned") +
      " event";
  // The date must be later than TempDate, so an equal date still means deletion. That is why the
  // text below names TempDate + 1: for 14 March it offers 15 March.
  if (AEvent.GetEventDate() > AEvent.TempDate) return head + " has been reinstated.";
  return head + " will be deleted. \rTo reinstate this event, change its date to " +
         TMonthNames::English().Format("dd mmm yy", AEvent.TempDate + 1) + " or later.";
}

bool CRSReinstateVisible(const TMobEvent& AEvent) { return AEvent.TempByte == 1; }
