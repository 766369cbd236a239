/*
 * Answers questions about one piece of land from its dated points and passes everything about its
 * surroundings (name, area, calendar, neighbouring logs) to the owner, with neutral defaults when
 * there is none. Reads by day leave the points alone, while the setters, PurgeByDate and the
 * ancestor updates go through FindOrCreateOn and may append one. Deleting or moving a day works
 * down through the paddock and block logs and then lets the farm log decide whether it still needs
 * the day. In the other direction, Change touches the parent log so that its cached values are
 * remade.
 */
#include "model/land/cover_log.h"

#include <algorithm>
#include <vector>

#include "common/month_code.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/farm_list.h"
#include "model/land/cover_event.h"
#include "model/land/cover_event_list.h"
#include "model/land/cover_log_list.h"
#include "model/land/cover_log_owner.h"
#include "model/land/cover_point.h"
#include "model/land/cover_point_p.h"

namespace {

// The logs of a list as they are now: deleting points below touches this log, and the next read of its list would
// rebuild it under a running loop.
std::vector<TCoverLog*> SnapshotOf(const TCoverLogList& AList) {
  std::vector<TCoverLog*> logs;
  for (int i = 0; i < AList.GetCount(); ++i) logs.push_back(AList.GetLog(i));
  return logs;
}

}  // namespace

// The item class comes from the caller because farm, block and paddock logs hold different kinds
// of point. Both lists exist from the start, so PaddocksList and BlocksList can be used before
// anything has been built.
TCoverLog::TCoverLog(TUndoObject* AParent, TUndoObjectClass AClass)
    : TUndoList(AParent, AClass),
      FPaddocks(std::make_unique<TCoverLogList>()),
      FBlocks(std::make_unique<TCoverLogList>()),
      FStatus(std::make_unique<TCoverStatus>()) {}

TCoverLog::~TCoverLog() = default;

TCoverLogOwner* TCoverLog::GetOwner() const {
  // Only the direct parent is considered, not higher ancestors; a parent of another kind, or none,
  // gives null, which the callers test for.
  return FOwner.Get([this] { return dynamic_cast<TCoverLogOwner*>(GetParent()); });
}

TCoverLogList& TCoverLog::GetPaddocks() const {
  // Building may replace the contents after a Touch, so a loop that changes logs must run over
  // SnapshotOf and not over this list.
  FPaddocks->EnsureBuilt();
  return *FPaddocks;
}

TCoverLogList& TCoverLog::GetBlocks() const {
  FBlocks->EnsureBuilt();
  return *FBlocks;
}

TCoverLog* TCoverLog::GetParentLog() const {
  const TCoverLogOwner* owner = GetOwner();
  return owner ? owner->GetParentLog() : nullptr;
}

bool TCoverLog::GetIsFarmLog() const {
  const TCoverLogOwner* owner = GetOwner();
  return owner && owner->GetFarmLog() == this;
}

TCoverEventList* TCoverLog::GetCoverEvents() const {
  const TCoverLogOwner* owner = GetOwner();
  return owner ? owner->GetCoverEvents() : nullptr;
}

TCalendar* TCoverLog::GetCal() const {
  const TCoverLogOwner* owner = GetOwner();
  return owner ? owner->GetCoverCalendar() : nullptr;
}

bool TCoverLog::GetHasOwnPaddocks() const {
  const TCoverLogOwner* owner = GetOwner();
  return owner && owner->GetHasOwnPaddocks();
}

std::string TCoverLog::GetName() const {
  const TCoverLogOwner* owner = GetOwner();
  return owner ? owner->GetCoverLogName() : std::string();
}

void TCoverLog::SetName(std::string_view AValue) {
  if (TCoverLogOwner* owner = GetOwner()) owner->SetCoverLogName(AValue);
}

std::string TCoverLog::GetBlockName() const {
  const TCoverLogOwner* owner = GetOwner();
  // The text tells a log without an owner from one whose owner gives an empty block name.
  return owner ? owner->GetCoverLogBlockName() : "<none>";
}

void TCoverLog::SetBlockName(std::string_view AValue) {
  // The owner may delete this log: nothing here may run after the call.
  if (TCoverLogOwner* owner = GetOwner()) owner->SetCoverLogBlockName(AValue);
}

int TCoverLog::GetWalkOrder() const {
  const TCoverLogOwner* owner = GetOwner();
  return owner ? owner->GetCoverLogWalkOrder() : 0;
}

void TCoverLog::SetWalkOrder(int AValue) {
  if (TCoverLogOwner* owner = GetOwner()) owner->SetCoverLogWalkOrder(AValue);
}

int TCoverLog::GetTag() const {
  const TCoverLogOwner* owner = GetOwner();
  return owner ? owner->GetCoverLogTag() : 0;
}

void TCoverLog::SetTag(int AValue) {
  if (TCoverLogOwner* owner = GetOwner()) owner->SetCoverLogTag(AValue);
}

float TCoverLog::GetAreaTot() const {
  TCoverLogOwner* owner = GetOwner();
  return owner ? owner->GetCoverLogArea() : 0;
}

int TCoverLog::RunStart() const {
  const TCalendar* cal = GetCal();
  // Without a calendar the run starts on day 0, so GetPreviousDate then accepts any positive day
  // and ClearExceptInitial keeps only points dated 0.
  return cal ? cal->GetRun().GetStartDateInt() : 0;
}

bool TCoverLog::GetAnyMeasured() const {
  for (int i = 0; i < GetCount(); ++i)
    if (GetPoint(i)->GetMass() > 0) return true;
  return false;
}

bool TCoverLog::GetAnyComputed() const {
  for (int i = 0; i < GetCount(); ++i)
    if (GetPoint(i)->GetMass() == 0 && GetPoint(i)->GetComputed() > 0) return true;
  return false;
}

bool TCoverLog::GetAnyInDisplay() const {
  const TCalendar* cal = GetCal();
  if (!cal) return false;
  const TMonthRange& display = cal->GetDisplay();
  for (int i = 0; i < GetCount(); ++i) {
    const int day = GetPoint(i)->GetDate();
    // Both ends of the display range are included.
    if (day >= display.GetStartDateInt() && day <= display.GetEndDateInt()) return true;
  }
  return false;
}

int TCoverLog::GetMostRecentDate() const {
  // Zero doubles as the answer for a log without points, so only days above 0 can be reported.
  int latest = 0;
  for (int i = 0; i < GetCount(); ++i)
    if (GetPoint(i)->GetDate() > latest) latest = GetPoint(i)->GetDate();
  return latest;
}

TCoverPoint* TCoverLog::GetPoint(int AIndex) const { return static_cast<TCoverPoint*>(GetItem(AIndex)); }

TCoverPoint* TCoverLog::GetByDate(int ADay) const {
  for (int i = 0; i < GetCount(); ++i)
    if (GetPoint(i)->GetDate() == ADay) return GetPoint(i);
  return nullptr;
}

TCoverPoint* TCoverLog::FindOrCreateOn(int ADay) {
  if (TCoverPoint* point = GetByDate(ADay)) return point;
  // The new point goes to the end whatever its day, so the list may be out of date order until
  // SortByDate.
  auto* point = static_cast<TCoverPoint*>(AddItem());
  point->SetDate(ADay);
  return point;
}

uint8_t TCoverLog::GetFromOn(int ADay) const {
  const TCoverPoint* point = GetByDate(ADay);
  return point ? point->GetFrom() : cfNone;
}

float TCoverLog::GetMassOn(int ADay) const {
  const TCoverPoint* point = GetByDate(ADay);
  // Zero is returned both for a missing point and for one without a mass; GetAnyOn tells the two
  // apart. The other reads by day follow the same pattern.
  return point ? point->GetMass() : 0;
}

float TCoverLog::GetHeightOn(int ADay) const {
  const TCoverPoint* point = GetByDate(ADay);
  return point ? point->GetHeight() : 0;
}

float TCoverLog::GetDisplayMassOn(int ADay) const {
  const TCoverPoint* point = GetByDate(ADay);
  return point ? point->GetDisplay() : 0;
}

float TCoverLog::GetDisplayHeightOn(int ADay) const {
  const TCoverPoint* point = GetByDate(ADay);
  return point ? point->GetDisplayHeight() : 0;
}

// Creates the point even when the value is 0; SetCoverByEndMonth is the setter that deletes
// instead.
void TCoverLog::SetMassOn(int ADay, float AValue) { FindOrCreateOn(ADay)->SetMass(AValue); }

void TCoverLog::SetHeightOn(int ADay, float AValue) { FindOrCreateOn(ADay)->SetHeight(AValue); }

float TCoverLog::GetAreaOn(int ADay) const {
  TCoverLogOwner* owner = GetOwner();
  return owner ? owner->GetCoverLogAreaOn(ADay) : 0;
}

// The day is ignored: the owner takes a single area, although GetAreaOn does pass the day on when
// reading.
void TCoverLog::SetAreaOn(int /*ADay*/, float AValue) {
  if (TCoverLogOwner* owner = GetOwner()) owner->SetCoverLogArea(AValue);
}

float TCoverLog::GetCoverByEndMonth(int ACode, int APart) const {
  return GetMassOn(SubMonthEndDay(ACode, APart));
}

bool TCoverLog::GetAnyByEndMonth(int ACode, int APart) const { return GetAnyOn(SubMonthEndDay(ACode, APart)); }

void TCoverLog::SetCoverByEndMonth(int ACode, int APart, float AValue) {
  const int day = SubMonthEndDay(ACode, APart);
  if (AValue > 0)
    SetMassOn(day, AValue);
  else
    DeleteOn(day, nullptr);
}

bool TCoverLog::GetAnyByMonth(int ACode, int APart) const {
  // Membership is decided from each point's date, and every point is looked at, so neither list
  // order nor duplicate days matter.
  for (int i = 0; i < GetCount(); ++i)
    if (DayInSubMonth(GetPoint(i)->GetDate(), ACode, APart)) return true;
  return false;
}

bool TCoverLog::GetCanEditGrowth(int ACode, int APart) const {
  return CanEditGrowthBy([this](int ACode1, int APart1) { return GetAnyByMonth(ACode1, APart1); }, ACode, APart);
}

int TCoverLog::GetMostRecentDateBefore(int ADay) const {
  int latest = 0;
  for (int i = 0; i < GetCount(); ++i) {
    const int day = GetPoint(i)->GetDate();
    if (day < ADay && day > latest) latest = day;
  }
  return latest;
}

// Adding a day turns the strict comparison into one that includes ADay. With points on 100 and
// 105, GetMostRecentDateBefore(105) gives 100 and this gives 105.
int TCoverLog::GetMostRecentDateBefore1(int ADay) const { return GetMostRecentDateBefore(ADay + 1); }

int TCoverLog::GetPreviousDate(int ADay) const {
  const int first = RunStart();
  int latest = 0;
  for (int i = 0; i < GetCount(); ++i) {
    const TCoverPoint* point = GetPoint(i);
    const int day = point->GetDate();
    // A point on the run's first day does not count. With a run from 1000 and points on 1000 (mass
    // 1800), 1010 (mass 0) and 1020 (mass 2000), asking for 1030 gives 1020 and asking for 1020
    // gives 0.
    if (day < ADay && day > first && day > latest && point->GetMass() > 0) latest = day;
  }
  return latest;
}

int TCoverLog::GetPreviousActiveDate(int ADay) const {
  const int first = RunStart();
  int latest = 0;
  for (int i = 0; i < GetCount(); ++i) {
    const TCoverPoint* point = GetPoint(i);
    const int day = point->GetDate();
    // As in GetPreviousDate, but the point's event must also be active; the event is asked last,
    // only for a point that would otherwise be chosen.
    if (day < ADay && day > first && day > latest && point->GetMass() > 0 && point->GetEvent().GetActive())
      latest = day;
  }
  return latest;
}

bool TCoverLog::GetMeasuredOnDate(int ADay) const {
  // Every point of the day is tried, so the answer can be true while GetMassOn, which reads the
  // first point only, gives 0.
  for (int i = 0; i < GetCount(); ++i)
    if (GetPoint(i)->GetDate() == ADay && GetPoint(i)->GetMass() > 0) return true;
  return false;
}

void TCoverLog::DeleteOn(int ADay, const TCoverPoint* AExcept) {
  for (int i = 0; i < GetCount(); ++i)
    if (GetPoint(i)->GetDate() == ADay && GetPoint(i) != AExcept) {
      // The return must follow the deletion: the indexes have shifted, and the call removes one
      // point only.
      DeleteItem(i);
      return;
    }
}

void TCoverLog::DeleteOn1(int ADay, uint8_t ASource) {
  for (int i = 0; i < GetCount(); ++i) {
    const TCoverPoint* point = GetPoint(i);
    // The source is compared only on TCoverPointP items, so in a log of other points nothing is
    // deleted.
    if (point->GetDate() == ADay && dynamic_cast<const TCoverPointP*>(point) &&
        point->GetEvent().GetEventSource() == ASource) {
      DeleteItem(i);
      return;
    }
  }
}

void TCoverLog::DeleteByDate(int ADay, bool APurge) {
  // Counting down lets several points of the same day go in one pass without skipping any.
  for (int i = GetCount() - 1; i >= 0; --i)
    if (GetPoint(i)->GetDate() == ADay) DeleteItem(i);
  // The logs below are called with APurge false, so that the farm log is asked at most once, after
  // the whole branch has lost the day.
  for (TCoverLog* log : SnapshotOf(GetPaddocks())) log->DeleteByDate(ADay, false);
  for (TCoverLog* log : SnapshotOf(GetBlocks())) log->DeleteByDate(ADay, false);
  // The farm log does not purge itself here, because its own points and those below are already
  // gone.
  if (APurge && !GetIsFarmLog()) {
    const TCoverLogOwner* owner = GetOwner();
    if (TCoverLog* farm = owner ? owner->GetFarmLog() : nullptr) farm->PurgeByDate(ADay);
  }
}

void TCoverLog::PurgeByDate(int ADay) {
  const auto keeps = [](const TCoverPoint* APoint) {
    const TCoverFrom from = APoint->GetFrom();
    return from == cfSupplied || from == cfPaddocks;
  };
  // A missing point is created so that it can be asked where its cover comes from. If a keeper is
  // found, points created on the way stay; otherwise the deletion at the end removes them too.
  if (keeps(FindOrCreateOn(ADay))) return;
  // The first block that keeps the day ends the search. Paddock logs are not asked themselves,
  // though they lose the day with the rest when nobody keeps it.
  for (TCoverLog* log : SnapshotOf(GetBlocks()))
    if (keeps(log->FindOrCreateOn(ADay))) return;
  // With APurge false the deletion does not lead to another purge.
  DeleteByDate(ADay, false);
}

void TCoverLog::ChangeDate(int AOld, int ANew) {
  // One record of finished logs is shared by the whole descent, starting empty for each call from
  // outside.
  std::vector<const TCoverLog*> done;
  ChangeDate(AOld, ANew, done);
}

// The farm log lists the blocks' paddocks beside the blocks: a log reached twice would delete, as points of the new
// day, the points it had just moved there. Each log is therefore changed once.
void TCoverLog::ChangeDate(int AOld, int ANew, std::vector<const TCoverLog*>& ADone) {
  if (AOld == ANew || std::find(ADone.begin(), ADone.end(), this) != ADone.end()) return;
  ADone.push_back(this);
  // The target day must be cleared before anything moves there. Changing 100 to 110 in a log with
  // points on both deletes the old 110 and then redates 100; the other way round, both would be
  // deleted.
  for (int i = GetCount() - 1; i >= 0; --i)
    if (GetPoint(i)->GetDate() == ANew) DeleteItem(i);
  for (TCoverLog* log : SnapshotOf(GetBlocks())) log->ChangeDate(AOld, ANew, ADone);
  for (TCoverLog* log : SnapshotOf(GetPaddocks())) log->ChangeDate(AOld, ANew, ADone);
  // All points of the old day move, not just the first, so duplicates stay together on the new
  // day.
  for (int i = 0; i < GetCount(); ++i)
    if (GetPoint(i)->GetDate() == AOld) GetPoint(i)->SetDate(ANew);
  if (!GetIsFarmLog()) {
    const TCoverLogOwner* owner = GetOwner();
    // Once a log below the farm has left the old day, the farm log keeps that day only if its own
    // point or a block's point still has a supplied or paddock cover.
    if (TCoverLog* farm = owner ? owner->GetFarmLog() : nullptr) farm->PurgeByDate(AOld);
  }
}

void TCoverLog::ClearExceptInitial() {
  const int first = RunStart();
  // Runs downwards because deletions shift the later items; the logs below keep their points.
  for (int i = GetCount() - 1; i >= 0; --i)
    if (GetPoint(i)->GetDate() != first) DeleteItem(i);
}

void TCoverLog::ClearComputedCovers(int ADay) {
  FindOrCreateOn(ADay)->SetComputed(0);
  const TCoverLogOwner* owner = GetOwner();
  if (!owner) return;
  // Each pastoral log gets a point for the day if it had none. The result of GetPastoralLog is
  // used untested, so the owner must have a log for every index below its count.
  for (int i = 0; i < owner->GetPastoralLogCount(); ++i) owner->GetPastoralLog(i)->FindOrCreateOn(ADay)->SetComputed(0);
}

void TCoverLog::MoveYear(int AYears) {
  // Years are passed as months, so -1 means 12 months back and leap years are left to IncMonth.
  // Only this log moves, not the logs below it.
  for (int i = 0; i < GetCount(); ++i)
    GetPoint(i)->SetDate(static_cast<int>(IncMonth(GetPoint(i)->GetDate(), 12 * AYears)));
}

void TCoverLog::SortByDate() {
  Sort([](const TUndoObject* A, const TUndoObject* B) {
    // The difference serves as the sign of the comparison, which holds as long as it fits an int.
    // Points of one day compare as equal.
    return static_cast<const TCoverPoint*>(A)->GetDate() - static_cast<const TCoverPoint*>(B)->GetDate();
  });
}

void TCoverLog::Touch() {
  // Points and both lists are touched, but nothing is passed up or down to other logs.
  for (int i = 0; i < GetCount(); ++i) GetPoint(i)->Touch();
  FPaddocks->Touch();
  FBlocks->Touch();
}

void TCoverLog::TouchOn(int ADay) {
  // Only the first point of the day is touched and the lists stay as they are; a day without a
  // point is left without one.
  if (TCoverPoint* point = GetByDate(ADay)) point->Touch();
}

void TCoverLog::UpdateAncestorsOn(int ADay) {
  // Gives every log above this one a point on the day, from the nearest parent up to the log that
  // has no parent. This log itself is not changed.
  for (TCoverLog* log = GetParentLog(); log; log = log->GetParentLog()) log->FindOrCreateOn(ADay);
}

void TCoverLog::UpdateAncestors() {
  for (int i = 0; i < GetCount(); ++i) UpdateAncestorsOn(GetPoint(i)->GetDate());
}

void TCoverLog::UpdateStatus(int ADay) {
  // The farm flags come from this log's own point and the block flags from the owner's pastoral
  // logs. Nothing is created, and without an owner the block flags stay cleared.
  FStatus->Clear();
  if (const TCoverPoint* point = GetByDate(ADay)) {
    FStatus->AnyFarmEvent = true;
    if (point->GetMass() > 0) FStatus->AnyFarmCover = true;
  }
  const TCoverLogOwner* owner = GetOwner();
  if (!owner) return;
  for (int i = 0; i < owner->GetPastoralLogCount(); ++i)
    if (const TCoverPoint* point = owner->GetPastoralLog(i)->GetByDate(ADay)) {
      FStatus->AnyBlockEvents = true;
      if (point->GetMass() > 0) FStatus->AnyBlockCovers = true;
    }
}

void TCoverLog::Change() {
  // The inherited notification runs first. The parent is then touched, not changed, so this step
  // reaches one level up and does not repeat itself from log to log.
  TUndoList::Change();
  if (TCoverLog* parent = GetParentLog()) parent->Touch();
}

void TCoverLog::ReadStream2(TMemoryStream& AStream) {
  TUndoList::ReadStream2(AStream);
  // Set once the base class has finished reading, whether or not points came in: the flag records
  // that a read took place, not that the list has items.
  FEmpty = false;
}

char TCoverLog::ReadJSON(TMemoryStream& AStream) {
  const char result = TUndoList::ReadJSON(AStream);
  FEmpty = false;
  return result;
}

// The bound follows the item class, so a log of farm points and a log of paddock points are each
// measured by their own kind.
TUndoList::TReadBound TCoverLog::GetReadBound() const { return FarmListBound(GetItemClass()); }
