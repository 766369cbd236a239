/*
 * Finds, creates and deletes farm cover events by whole day, and repeats some of that work on the
 * older event lists of the pastoral blocks. Look-ups by exact day go through FindOn, a scan in
 * list order, so the first of several events on one day hides the rest. FindOrCreateOn appends
 * what is missing, which means that counting covers or clearing computed ones can lengthen the
 * list. FindNearest settles the working date that Current then turns into an event, and
 * UpdateStatus refills the status flags for one day.
 */
#include "model/land/cover_event_list1.h"

#include <cmath>
#include <cstdlib>

#include "common/day_number.h"
#include "common/month_code.h"
#include "model/links/import_event_id.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/land/block_cover_event.h"
#include "model/land/block_cover_event_list.h"
#include "model/land/cover_event1.h"
#include "model/land/cover_event_list.h"
#include "model/land/cover_log_owner.h"
#include "model/land/cover_paddock.h"
#include "model/land/cover_paddock_list.h"

namespace {

// Events less than this many days from a date count as near it.
constexpr int kNearDays = 16;

// The older block event lists of the plan's pastoral blocks; none outside a plan.
template <class TVisit>
void ForEachBlockList(const TCoverEventList1& AList, TVisit AVisit) {
  const TCoverLogOwner* owner = nullptr;
  // The climb starts at the list itself and stops at the nearest ancestor that is a
  // TCoverLogOwner. An index without an older block list is skipped, so AVisit is not called for
  // it.
  for (const TUndoObject* o = &AList; o && !owner; o = o->GetParent()) owner = dynamic_cast<const TCoverLogOwner*>(o);
  if (!owner) return;
  for (int i = 0; i < owner->GetPastoralLogCount(); ++i)
    if (TBlockCoverEventList* blocks = owner->GetPastoralOldCovers(i)) AVisit(*blocks);
}

}  // namespace

TCoverEventList1::TCoverEventList1(TUndoObject* AParent)
    : TFarmList(AParent, &TCoverEvent1::ClassInfo()), FStatus(std::make_unique<TCoverStatus>()) {}

TCoverEventList1::~TCoverEventList1() = default;

TCoverEvent1* TCoverEventList1::GetEvent(int AIndex) const { return static_cast<TCoverEvent1*>(GetItem(AIndex)); }

TCoverEvent1* TCoverEventList1::FindOn(int ADay) const {
  for (int i = 0; i < GetCount(); ++i)
    if (GetEvent(i)->GetDateInt() == ADay) return GetEvent(i);
  return nullptr;
}

TCoverEvent1* TCoverEventList1::FindOrCreateOn(int ADay) {
  // An existing event is returned as it stands; only a new one is marked average-only.
  if (TCoverEvent1* event = FindOn(ADay)) return event;
  auto* event = static_cast<TCoverEvent1*>(AddItem());
  event->SetEventDate(ADay);
  event->SetAverageOnly(true);
  return event;
}

void TCoverEventList1::ClearExceptInitial() {
  const TCalendar* cal = GetCal();
  const int first = cal ? cal->GetRun().GetStartDateInt() : 0;
  // Counting down keeps the indexes still to be visited valid, since a deletion shifts only the
  // items after it.
  for (int i = GetCount() - 1; i >= 0; --i)
    if (GetEvent(i)->GetDateInt() != first) DeleteItem(i);
}

void TCoverEventList1::DeleteOn(int ADay, const TCoverEvent1* AExcept) {
  for (int i = 0; i < GetCount(); ++i)
    if (GetEvent(i)->GetDateInt() == ADay && GetEvent(i) != AExcept) {
      // Leaving at once keeps the loop off the shifted indexes and limits the call to one event:
      // of two that match, the second stays and is then the one a look-up can find.
      DeleteItem(i);
      return;
    }
}

void TCoverEventList1::DeleteOn1(int ADay, TEventSource ASource) {
  for (int i = 0; i < GetCount(); ++i)
    if (GetEvent(i)->GetDateInt() == ADay && GetEvent(i)->GetSource().GetSource() == ASource) {
      DeleteItem(i);
      return;
    }
}

void TCoverEventList1::DeleteAllOn(int ADay, const TCoverEvent1* AExcept) {
  // AExcept spares an event of the farm list only. Each block list gets nullptr and so loses its
  // first event of the day regardless.
  DeleteOn(ADay, AExcept);
  ForEachBlockList(*this, [ADay](TBlockCoverEventList& ABlocks) { ABlocks.DeleteOn(ADay, nullptr); });
}

void TCoverEventList1::ClearComputedCovers(int ADay) {
  FindOrCreateOn(ADay)->SetComputed(0);
  ForEachBlockList(*this, [ADay](TBlockCoverEventList& ABlocks) { ABlocks.FindOrCreateOn(ADay)->SetComputed(0); });
}

// Not const, because asking about a day creates its missing events. With a farm cover of 2100 and
// two blocks at 1900 and 0, the result is 2.
int TCoverEventList1::CoverCount(int ADay) {
  int count = FindOrCreateOn(ADay)->GetBestCover() > 0 ? 1 : 0;
  ForEachBlockList(*this, [ADay, &count](TBlockCoverEventList& ABlocks) {
    if (ABlocks.FindOrCreateOn(ADay)->GetCover() > 0) ++count;
  });
  return count;
}

void TCoverEventList1::UpdateStatus(int ADay) {
  // The flags describe one day only, so those of the previous call go first. FindOn is used
  // throughout: a missing event is not created and just leaves its flags unset.
  FStatus->Clear();
  if (const TCoverEvent1* event = FindOn(ADay)) {
    FStatus->AnyFarmEvent = true;
    if (event->GetBestCover() > 0) FStatus->AnyFarmCover = true;
  }
  ForEachBlockList(*this, [this, ADay](TBlockCoverEventList& ABlocks) {
    if (const TBlockCoverEvent* event = ABlocks.FindOn(ADay)) {
      FStatus->AnyBlockEvents = true;
      if (event->GetCover() > 0) FStatus->AnyBlockCovers = true;
    }
  });
}

bool TCoverEventList1::GetAnyMeasured() const {
  for (int i = 0; i < GetCount(); ++i)
    if (GetEvent(i)->GetBestCover() > 0) return true;
  return false;
}

bool TCoverEventList1::GetAnyComputed() const {
  for (int i = 0; i < GetCount(); ++i)
    if (GetEvent(i)->GetIsComputed()) return true;
  return false;
}

bool TCoverEventList1::AnyInDisplay() const {
  const TCalendar* cal = GetCal();
  if (!cal) return false;
  for (int i = 0; i < GetCount(); ++i)
    if (cal->GetDisplay().GetDateInRange(GetEvent(i)->GetDateInt())) return true;
  return false;
}

bool TCoverEventList1::GetAnyByMonth(int ACode, int APart) const {
  for (int i = 0; i < GetCount(); ++i)
    if (GetEvent(i)->GetMonthCode() == ACode && (APart == 0 || GetEvent(i)->GetSubCode() == APart)) return true;
  return false;
}

bool TCoverEventList1::GetAnyByEndMonth(int ACode, int APart) const {
  return FindOn(WholeDay(SubMonthEndDate(ACode, APart))) != nullptr;
}

float TCoverEventList1::GetCoverByEndMonth(int ACode, int APart) const {
  const TCoverEvent1* event = FindOn(WholeDay(SubMonthEndDate(ACode, APart)));
  return event ? event->GetBestCover() : 0.0f;
}

void TCoverEventList1::SetCoverByEndMonth(int ACode, int APart, float AValue) {
  const int day = WholeDay(SubMonthEndDate(ACode, APart));
  // Zero, a negative value and NaN all fail this test and lead to the deletion, which removes one
  // event of the day.
  if (AValue > 0)
    FindOrCreateOn(day)->SetBestCover(AValue);
  else
    DeleteOn(day, nullptr);
}

bool TCoverEventList1::GetCanEditGrowth(int ACode, int APart) const {
  return CanEditGrowthBy([this](int ACode1, int APart1) { return GetAnyByMonth(ACode1, APart1); }, ACode, APart);
}

float TCoverEventList1::GetCoverOn(int ADay) const {
  const TCoverEvent1* event = FindOn(ADay);
  return event ? event->GetBestCover() : 0.0f;
}

bool TCoverEventList1::GetAnyCoverOn(int ADay) const {
  // Only the first event of the day is judged: if it is computed the answer is false, even when a
  // later event of that day is measured.
  const TCoverEvent1* event = FindOn(ADay);
  return event && event->GetBestCover() > 0 && !event->GetIsComputed();
}

int TCoverEventList1::GetPreviousDate(int ADay) const {
  const TCalendar* cal = GetCal();
  const int first = cal ? cal->GetRun().GetStartDateInt() : 0;
  // Starting one day before the run gives the answer for the case of no match. With a run from day
  // 1000 and Enough events on 990, 1005 and 1010, asking for 1010 gives 1005 and asking for 1005
  // gives 999.
  int latest = first - 1;
  for (int i = 0; i < GetCount(); ++i) {
    const TCoverEvent1& event = *GetEvent(i);
    const int day = event.GetDateInt();
    if (day < ADay && day >= first && day > latest && event.GetEnough()) latest = day;
  }
  return latest;
}

bool TCoverEventList1::AnyNear(double ADate) const {
  // The limit is exclusive, so an event exactly 16 days away is not near. Empty events are passed
  // over here but not in FindNearest.
  for (int i = 0; i < GetCount(); ++i)
    if (std::abs(GetEvent(i)->GetDateInt() - ADate) < kNearDays && !GetEvent(i)->GetEmpty()) return true;
  return false;
}

void TCoverEventList1::FindNearest(double ADate) {
  const TCoverEvent1* nearest = nullptr;
  // Starting at the limit with a strict comparison rules out events 16 days away and keeps the
  // earlier list item on a tie: for date 100 with events on 90 and 110, whichever stands first in
  // the list wins.
  double distance = kNearDays;
  for (int i = 0; i < GetCount(); ++i) {
    const double d = std::abs(GetEvent(i)->GetDateInt() - ADate);
    if (d < distance) {
      distance = d;
      nearest = GetEvent(i);
    }
  }
  if (nearest) {
    FCurrentDate = nearest->GetDateInt();
    return;
  }
  // The event is appended directly, without the average-only mark that FindOrCreateOn sets.
  static_cast<TCoverEvent1*>(AddItem())->SetEventDate(ADate);
  FCurrentDate = ADate;
}

TCoverEvent1* TCoverEventList1::Current() {
  // The look-up uses the whole day of the working date, while a new event is given the date
  // unrounded.
  if (TCoverEvent1* event = FindOn(WholeDay(FCurrentDate))) return event;
  auto* event = static_cast<TCoverEvent1*>(AddItem());
  event->SetEventDate(FCurrentDate);
  return event;
}

void TCoverEventList1::PurgeEmpties() {
  for (int i = 0; i < GetCount(); ++i) {
    TCoverPaddockList& covers = GetEvent(i)->GetPaddocks();
    for (int p = covers.GetCount() - 1; p >= 0; --p)
      if (covers.GetPaddock(p)->GetCover() == 0) covers.DeleteItem(p);
  }
  // Runs after the paddock covers are thinned out, so that GetEmpty is asked about what is left of
  // each event.
  for (int i = GetCount() - 1; i >= 0; --i)
    if (GetEvent(i)->GetEmpty()) DeleteItem(i);
}

void TCoverEventList1::SortByDate() {
  // Events of one day compare as equal, so which of them FindOn returns after sorting depends on
  // how Sort treats ties.
  Sort([](const TUndoObject* A, const TUndoObject* B) {
    const int a = static_cast<const TCoverEvent1*>(A)->GetDateInt();
    const int b = static_cast<const TCoverEvent1*>(B)->GetDateInt();
    return a < b ? -1 : (a > b ? 1 : 0);
  });
}
