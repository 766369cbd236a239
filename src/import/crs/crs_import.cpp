/*
 * Replaces a date range of sales and purchases by marking the old ones null and letting the
 * records revive the events they match or add new ones; what is still null is deleted at the end.
 * FMobs is the working list for marking, counting and deleting, so FillMobs must run before them.
 * Its pointers belong to the plan.
 */
#include "import/crs/crs_import.h"

#include "common/day_number.h"
#include "common/number_format.h"
#include "model/core/farm.h"
#include "model/core/plan.h"
#include "model/events/event_list.h"
#include "model/events/event_set.h"
#include "model/events/mob_event.h"
#include "model/events/mob_owner_query.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob.h"

TPlan* TCRSImport::GetPlan() const { return Farm ? Farm->GetPlan() : nullptr; }

int TCRSImport::ToCode() const {
  int y = 0, m = 0, d = 0;
  DecodeDate(Records.EndDate, y, m, d);
  // An end date in March 2024 gives 202403.
  return y * 100 + m;
}

void TCRSImport::SetProgress(int32_t AValue) {
  if (AValue == FProgress) return;
  FProgress = AValue;
  if (OnProgress) OnProgress(*this);
}

void TCRSImport::LoadRecords(const std::string& AFileName) {
  Records.LoadFromFile(AFileName);
  Records.FillMobs();
  Records.UpdateMobs();
  Existing.LoadExistingEvents();
  Existing.FillMobs();
  ReorganiseEvents();
}

void TCRSImport::ApplyRecords() {
  FillMobs();
  NullifyExistingEvents();
  Records.ApplyToFarm();
  FillMobs();
  RecordMobCounts(2);
}

void TCRSImport::FillMobs() {
  FMobs.clear();
  const TPlan* plan = GetPlan();
  if (!plan) return;
  const TEnterpriseList& enterprises = plan->GetEnterprises();
  for (int i = 0; i < enterprises.GetMobCount(); ++i) FMobs.push_back(enterprises.GetMob(i));
}

void TCRSImport::NullifyExistingEvents() {
  for (TMob* mob : FMobs) {
    // The sets are refreshed first because the loop reads the events through them.
    mob->GetEvents().RefreshSets();
    const TEventSet& events = mob->GetEvents().GetAll();
    for (int i = 0; i < events.GetCount(); ++i) {
      TMobEvent* e = events.GetEvent(i);
      // Cleared before the tests below can skip the event, so a mark left by an earlier pass does
      // not survive.
      e->TempByte = 0;
      const TMobEventType type = e->GetEventType();
      if ((type != etSale && type != etPurchase) || e->GetPermanent()) continue;
      const int day = e->GetDateInt();
      // Both end days belong to the range.
      if (day < Records.StartDate || day > Records.EndDate) continue;
      e->SetIsNull(true);
      e->TempByte = 1;
      e->TempDate = Records.EndDate;
    }
  }
}

void TCRSImport::RecordMobCounts(int APass) {
  const int n = static_cast<int>(FMobs.size());
  for (int i = 0; i < n; ++i) {
    TMob& mob = *FMobs[static_cast<size_t>(i)];
    TMobPeriodState state;
    // A mob without a period on that day counts 0 head before its births are added.
    const int32_t head = (mob.GetMobPeriodOn(Records.EndDate, state) ? state.Number : 0) +
                         mob.GetEvents().GetAll().RecordedBirthsTo(Records.EndDate);
    if (APass == 1) {
      mob.SetTempCount1(head);
      // With 4 mobs the progress reads 40, 45, 50 and 55.
      SetProgress(40 + RoundToInt32(static_cast<double>(i) * 20 / n));
    } else {
      mob.SetTempCount2(head);
      SetProgress(80 + RoundToInt32(static_cast<double>(i) * 20 / n));
    }
  }
}

void TCRSImport::ReorganiseEvents() {
  for (int i = 0; i < Records.Count();) {
    const TCRSStatus status = Records.GetRecord(i)->Status;
    // The index advances only past a record that stays, since extracting one brings the next to
    // the same position.
    if (status == crsDelete || status == crsExisting) Existing.AddExisting(Records.Extract(i));
    else ++i;
  }
}

void TCRSImport::DeleteNullEvents() {
  // The sets follow at once, so that nothing reads a deleted event from them.
  for (TMob* mob : FMobs) {
    mob->GetEvents().DeleteNullEvents();
    mob->GetEvents().RefreshSets();
  }
}
