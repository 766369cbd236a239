/*
 * Keeps decay percentages per month code and part, where part 0 is the whole month and parts 1 to
 * 3 are its divisions. A block's list stores its own records and marks the plan's list stale when
 * they change. The plan's list holds area-weighted means made by Build, and writes to it from
 * outside a build go to the blocks instead. Its reads do not build, so Build has to run before
 * them.
 */
#include "model/land/decay_list.h"

#include <algorithm>
#include <cstdint>

#include "model/calendar/calendar.h"
#include "model/calendar/month.h"
#include "model/calendar/month_range.h"
#include "model/core/farm_list.h"
#include "model/core/farm_object.h"
#include "model/land/decay_owner_query.h"
#include "model/land/decay_record.h"

namespace {

// The search starts at the object itself and ends at the nearest farm object, whose calendar is
// the answer even when it is nullptr.
const TCalendar* DecayCalendar(const TUndoObject* AObject) {
  for (const TUndoObject* o = AObject; o; o = o->GetParent())
    if (const auto* farmObject = dynamic_cast<const TFarmObject*>(o)) return farmObject->GetCal();
  return nullptr;
}

// Marks the plan's list as building and drops its notices until the scope ends, also through an exception: the mean
// of the blocks' lists is derived, and making it neither changes the farm nor makes the plan's results stale (the
// whole-farm model builds it while it fills the plan's model periods).
class TDecayBuildingGuard {
public:
  TDecayBuildingGuard(TUndoObject& AList, bool& AFlag) : FList(AList), FFlag(AFlag) {
    FFlag = true;
    FList.SetSuppressed(true);
  }
  ~TDecayBuildingGuard() {
    // Suppression is switched off outright, not put back to an earlier state, so these guards must
    // not be nested on one list.
    FList.SetSuppressed(false);
    FFlag = false;
  }
  // A copy would end the suppression and clear the flag when the first of the two was destroyed.
  TDecayBuildingGuard(const TDecayBuildingGuard&) = delete;
  TDecayBuildingGuard& operator=(const TDecayBuildingGuard&) = delete;

private:
  TUndoObject& FList;
  bool& FFlag;
};

}  // namespace

TDecayList::TDecayList(TUndoObject* AParent) : TUndoList(AParent, &TDecayRecord::ClassInfo()) {}

TDecayRecord* TDecayList::GetRecord(int AIndex) const { return static_cast<TDecayRecord*>(GetItem(AIndex)); }

TDecayRecord* TDecayList::GetByCode(int ACode, int ASubCode) const {
  for (int i = 0; i < GetCount(); ++i)
    if (TDecayRecord* record = GetRecord(i); record->GetMonthCode() == ACode && record->GetSubCode() == ASubCode)
      return record;
  return nullptr;
}

float TDecayList::GetDecayPct(int ACode, int ASubCode) const {
  const TDecayRecord* record = GetByCode(ACode, ASubCode);
  // A record can itself hold -1, as one made by SetHasDecay does, so only GetHasDecay tells
  // whether an entry exists.
  return record ? record->GetDecayPct() : -1;
}

bool TDecayList::GetHasDecay(int ACode, int ASubCode) const { return GetByCode(ACode, ASubCode) != nullptr; }

float TDecayList::GetDecayOn(int ADay) const {
  for (int i = 0; i < GetCount(); ++i)
    if (const TDecayRecord* record = GetRecord(i); record->GetDate1() <= ADay && ADay <= record->GetDate2())
      return record->GetDailyDecay();
  return -1;
}

TDecayOwnerQuery* TDecayList::FindOwner() const {
  for (TUndoObject* o = GetParent(); o; o = o->GetParent())
    if (auto* owner = dynamic_cast<TDecayOwnerQuery*>(o)) return owner;
  return nullptr;
}

void TDecayList::SetDecayPct(int ACode, int ASubCode, float AValue) {
  // During a build the plan's list has to take the values itself; passing them on would overwrite
  // the blocks it is averaging.
  if (FIsPlan && !FBuilding) {
    if (TDecayOwnerQuery* owner = FindOwner())
      for (int i = 0; i < owner->GetDecayBlockCount(); ++i) owner->GetBlockDecay(i).SetDecayPct(ACode, ASubCode, AValue);
    return;
  }
  if (TDecayRecord* record = GetByCode(ACode, ASubCode)) {
    // Compared before the store, since afterwards the old value is gone; an unchanged percent
    // leaves the plan's mean valid.
    if (record->GetDecayPct() != AValue) TouchPlanDecay();
    record->SetDecayPct(AValue);
    return;
  }
  TouchPlanDecay();
  auto& record = static_cast<TDecayRecord&>(*AddItem());
  record.SetMonthCode(ACode);
  record.SetSubCode(ASubCode);
  record.SetDecayPct(AValue);
  // A month has either a whole-month entry or parts, not both: adding part 2 removes part 0, and
  // adding part 0 removes parts 1 to 3.
  if (ASubCode > 0) {
    SetHasDecay(ACode, 0, false);
  } else {
    for (int part = 1; part <= 3; ++part) SetHasDecay(ACode, part, false);
  }
  // Marked stale a second time because a plan list rebuilt since the first call would have read a
  // half-filled record or entries that are now removed.
  TouchPlanDecay();
}

void TDecayList::SetHasDecay(int ACode, int ASubCode, bool AValue) {
  if (FIsPlan && !FBuilding) {
    if (TDecayOwnerQuery* owner = FindOwner())
      for (int i = 0; i < owner->GetDecayBlockCount(); ++i) owner->GetBlockDecay(i).SetHasDecay(ACode, ASubCode, AValue);
    return;
  }
  if (AValue == GetHasDecay(ACode, ASubCode)) return;
  if (AValue) {
    // No entry exists at this point, so this appends one with -1 as its percent and also removes
    // the entries that conflict with it.
    SetDecayPct(ACode, ASubCode, -1);
  } else {
    for (int i = GetCount() - 1; i >= 0; --i)
      if (const TDecayRecord* record = GetRecord(i);
          record->GetMonthCode() == ACode && record->GetSubCode() == ASubCode) {
        DeleteItem(i);
        break;
      }
  }
  TouchPlanDecay();
}

void TDecayList::Build() {
  if (!FIsPlan || FIntact) return;
  // Set before the work, so a call to Build from within it returns at once. Without a calendar the
  // list stays empty and counts as built until a block's change marks it stale.
  FIntact = true;
  const TDecayBuildingGuard building(*this, FBuilding);
  Clear();
  const TCalendar* cal = DecayCalendar(this);
  if (!cal) return;
  TDecayOwnerQuery* owner = FindOwner();
  const int blocks = owner ? owner->GetDecayBlockCount() : 0;
  // Only the months of the calendar's run get entries; a block's records for other months do not
  // reach the plan.
  const TMonthList& months = cal->GetRun().GetMonths();
  for (int m = 0; m < months.GetCount(); ++m) {
    const int code = months.GetMonth(m)->GetCode();
    for (int part = 0; part <= 3; ++part) {
      bool has = true;
      double total = 0;
      double area = 0;
      for (int b = 0; b < blocks; ++b) {
        const TDecayList& list = owner->GetBlockDecay(b);
        // The plan gets an entry only where every block has one, so a part missing from one block
        // is missing from the mean.
        has = has && list.GetHasDecay(code, part);
        const double blockArea = owner->GetDecayBlockArea(b);
        // A missing entry adds -1 here, but then has is false and the total is not used.
        total += double{list.GetDecayPct(code, part)} * blockArea;
        area += blockArea;
      }
      SetHasDecay(code, part, has);
      // Blocks without area give no mean: the entry stays without a percent.
      if (has && area > 0) SetDecayPct(code, part, static_cast<float>(total / area));
    }
  }
}

void TDecayList::Extend(const TDecayList& ASource, int AMonths) {
  const TCalendar* cal = DecayCalendar(this);
  const TCalendar* sourceCal = DecayCalendar(&ASource);
  if (AMonths <= 0 || !cal || !sourceCal) return;
  const TMonthList& months = cal->GetRun().GetMonths();
  // With 15 months and AMonths 3 the loop covers indexes 12 to 14; a count above the number of
  // months starts at 0.
  for (int m = std::max(0, months.GetCount() - AMonths); m < months.GetCount(); ++m) {
    const TMonth& month = *months.GetMonth(m);
    const TMonth* from = sourceCal->GetRun().GetSecondLastByCalMonth(month.GetMonth());
    // A calendar month with no such month in the source's run is left as it was.
    if (!from) continue;
    // Only the parts the source holds are copied: copying an absent ten-day part as well would remove a whole-month
    // entry copied just before it.
    for (int part = 0; part <= 3; ++part)
      if (ASource.GetHasDecay(from->GetCode(), part))
        SetDecayPct(month.GetCode(), part, ASource.GetDecayPct(from->GetCode(), part));
  }
}

void TDecayList::MoveYear(int AYears) {
  for (int i = 0; i < GetCount(); ++i) {
    // The sum is made in 64 bits so that it cannot overflow before the range check. Moving 202405
    // by 1 year gives 202505.
    TDecayRecord& record = *GetRecord(i);
    // A damaged month code that the move would carry past the integer's range stays where it is.
    const int64_t code = int64_t{record.GetMonthCode()} + int64_t{AYears} * 100;
    if (code >= INT32_MIN && code <= INT32_MAX) record.SetMonthCode(static_cast<int>(code));
  }
}

void TDecayList::DropAfter(int ACode) {
  // Deleting from the end keeps the indexes still to be visited unchanged. The month ACode itself
  // stays, here and in DropBefore.
  for (int i = GetCount() - 1; i >= 0; --i)
    if (GetRecord(i)->GetMonthCode() > ACode) DeleteItem(i);
}

void TDecayList::DropBefore(int ACode) {
  for (int i = GetCount() - 1; i >= 0; --i)
    if (GetRecord(i)->GetMonthCode() < ACode) DeleteItem(i);
}

void TDecayList::TouchPlanDecay() {
  // The plan's list does not mark itself, so the writes Build makes leave it intact.
  if (FIsPlan) return;
  if (TDecayOwnerQuery* owner = FindOwner())
    if (TDecayList* plan = owner->GetPlanDecay(); plan && plan != this) plan->FIntact = false;
}

TUndoList::TReadBound TDecayList::GetReadBound() const { return FarmListBound(GetItemClass()); }
