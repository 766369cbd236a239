/*
 * Looks up, edits and compares a paddock's covers by whole day number. The lookups are linear
 * scans over a few shared helpers: FindByDate answers for a single day, PreviousDate for the day
 * before it, and the growth and apparent cover figures are built from the two. A day without an
 * item reads as 0. The two copy methods exchange covers with a cover log, one filtering by the
 * run's dates and the other by the origin of the point.
 */
#include "model/land/paddock_cover_list.h"

#include <memory>

#include "common/month_code.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/land/cover_log.h"
#include "model/land/cover_point.h"
#include "model/land/paddock_cover.h"

TPaddockCoverList::TPaddockCoverList(TUndoObject* AParent) : TFarmList(AParent, &TPaddockCover::ClassInfo()) {}

TPaddockCover* TPaddockCoverList::GetCover(int AIndex) const { return static_cast<TPaddockCover*>(GetItem(AIndex)); }

// With two items on one day the first in list order wins; DeleteByDate likewise removes just the
// first.
TPaddockCover* TPaddockCoverList::FindByDate(int ADay) const {
  for (int i = 0; i < GetCount(); ++i)
    if (GetCover(i)->GetDateInt() == ADay) return GetCover(i);
  return nullptr;
}

TPaddockCover* TPaddockCoverList::FindOrCreateByDate(int ADay) {
  if (TPaddockCover* cover = FindByDate(ADay)) return cover;
  // The count stands for appending when no later cover is found. With days 10, 20 and 30 in the
  // list, day 25 goes in at index 2.
  int at = GetCount();
  for (int i = 0; i < GetCount(); ++i)
    if (GetCover(i)->GetDateInt() > ADay) {
      at = i;
      break;
    }
  auto* cover = static_cast<TPaddockCover*>(InsertItem(at));
  cover->SetEventDate(ADay);
  return cover;
}

void TPaddockCoverList::DeleteByDate(int ADay) {
  for (int i = 0; i < GetCount(); ++i)
    if (GetCover(i)->GetDateInt() == ADay) {
      DeleteItem(i);
      return;
    }
}

float TPaddockCoverList::GetCoverByDate(int ADay) const {
  const TPaddockCover* cover = FindByDate(ADay);
  return cover ? cover->GetCover() : 0;
}

float TPaddockCoverList::GetHeightByDate(int ADay) const {
  const TPaddockCover* cover = FindByDate(ADay);
  return cover ? cover->GetHeight() : 0;
}

void TPaddockCoverList::SetCoverByDate(int ADay, float AValue) {
  if (AValue <= 0)
    DeleteByDate(ADay);
  else
    FindOrCreateByDate(ADay)->SetCover(AValue);
}

// Unlike SetCoverByDate, a value of 0 does not delete the item.
void TPaddockCoverList::SetHeightByDate(int ADay, float AValue) { FindOrCreateByDate(ADay)->SetHeight(AValue); }

bool TPaddockCoverList::MeasuredOnDate(int ADay) const {
  for (int i = 0; i < GetCount(); ++i)
    if (GetCover(i)->GetDateInt() == ADay && GetCover(i)->GetCover() > 0) return true;
  return false;
}

int TPaddockCoverList::PreviousDate(int ADay) const {
  // Starting at 0 means that days of 0 or below are not found, which lets callers read 0 as none.
  // The whole list is scanned, so the result does not depend on the items being in date order.
  int latest = 0;
  for (int i = 0; i < GetCount(); ++i) {
    const int day = GetCover(i)->GetDateInt();
    if (day < ADay && day > latest) latest = day;
  }
  return latest;
}

float TPaddockCoverList::GetNetGrowth(int ADay) const {
  const int previous = PreviousDate(ADay);
  if (previous <= 0 || !MeasuredOnDate(ADay)) return -1;
  // The divisor is at least 1, since the previous day lies before ADay. Covers of 2000 on day 100
  // and 2300 on day 110 give 30 kg DM/ha/day.
  return (GetCoverByDate(ADay) - GetCoverByDate(previous)) / static_cast<float>(ADay - previous);
}

float TPaddockCoverList::GetApparentCover(int ADay, float ARate) const {
  if (MeasuredOnDate(ADay)) return GetCoverByDate(ADay);
  const int previous = PreviousDate(ADay);
  if (previous <= 0) return 0;
  // A cover of 2000 on day 100 with a rate of 30 gives 2150 on day 105.
  return GetCoverByDate(previous) + ARate * static_cast<float>(ADay - previous);
}

void TPaddockCoverList::MoveYear(int AYears) {
  for (int i = 0; i < GetCount(); ++i) GetCover(i)->SetEventDate(IncMonth(GetCover(i)->GetEventDate(), 12 * AYears));
}

void TPaddockCoverList::CopyToCoverLog(TCoverLog& ALog) const {
  ALog.Clear();
  const TCalendar* cal = GetCal();
  for (int i = 0; i < GetCount(); ++i) {
    const TPaddockCover* cover = GetCover(i);
    const int day = cover->GetDateInt();
    // Both ends of the run are included. Without a calendar no date filter applies.
    if (cal && (day < cal->GetRun().GetStartDateInt() || day > cal->GetRun().GetEndDateInt())) continue;
    if (cover->GetCover() > 0) ALog.SetMassOn(day, cover->GetCover());
  }
}

void TPaddockCoverList::CopyFromCoverLog(const TCoverLog& ALog) {
  // The list is not cleared first: covers on days the log does not supply stay as they are.
  for (int i = 0; i < ALog.GetCount(); ++i) {
    const TCoverPoint* point = ALog.GetPoint(i);
    if (point->GetFrom() == cfSupplied) FindOrCreateByDate(point->GetDate())->SetCover(point->GetMass());
  }
}
