/*
 * Looks up, edits and converts a block's dated covers by whole day. The look-ups scan from the
 * start, so they work whatever order the list is in; FindOrCreateOn appends at the end, so date
 * order is certain only after SortByDate. CopyToCoverLog and CopyFromCoverLog carry covers between
 * this list and the cover log, in opposite directions.
 */
#include "model/land/block_cover_event_list.h"

#include "model/land/block_cover_event.h"
#include "model/land/cover_log.h"
#include "model/land/cover_point.h"

TBlockCoverEventList::TBlockCoverEventList(TUndoObject* AParent) : TFarmList(AParent, &TBlockCoverEvent::ClassInfo()) {}

TBlockCoverEvent* TBlockCoverEventList::GetEvent(int AIndex) const {
  return static_cast<TBlockCoverEvent*>(GetItem(AIndex));
}

TBlockCoverEvent* TBlockCoverEventList::FindOn(int ADay) const {
  for (int i = 0; i < GetCount(); ++i)
    if (GetEvent(i)->GetDateInt() == ADay) return GetEvent(i);
  return nullptr;
}

TBlockCoverEvent* TBlockCoverEventList::FindOrCreateOn(int ADay) {
  if (TBlockCoverEvent* event = FindOn(ADay)) return event;
  auto* event = static_cast<TBlockCoverEvent*>(AddItem());
  event->SetEventDate(ADay);
  return event;
}

float TBlockCoverEventList::GetCoverOn(int ADay) const {
  const TBlockCoverEvent* event = FindOn(ADay);
  return event ? event->GetCover() : 0.0f;
}

void TBlockCoverEventList::SetCoverOn(int ADay, float AValue) { FindOrCreateOn(ADay)->SetCover(AValue); }

// A null AExcept spares no event. One call removes at most one event, so further duplicates of the
// day need further calls.
void TBlockCoverEventList::DeleteOn(int ADay, const TBlockCoverEvent* AExcept) {
  for (int i = 0; i < GetCount(); ++i)
    if (GetEvent(i)->GetDateInt() == ADay && GetEvent(i) != AExcept) {
      DeleteItem(i);
      return;
    }
}

bool TBlockCoverEventList::AnyMeasured() const {
  for (int i = 0; i < GetCount(); ++i)
    if (GetEvent(i)->GetCover() > 0) return true;
  return false;
}

bool TBlockCoverEventList::AnyComputed() const {
  for (int i = 0; i < GetCount(); ++i)
    if (GetEvent(i)->GetIsComputed()) return true;
  return false;
}

void TBlockCoverEventList::SortByDate() {
  // Compares rather than subtracts, as the difference of two days at far ends of the int range
  // would overflow.
  Sort([](const TUndoObject* A, const TUndoObject* B) {
    const int a = static_cast<const TBlockCoverEvent*>(A)->GetDateInt();
    const int b = static_cast<const TBlockCoverEvent*>(B)->GetDateInt();
    return a < b ? -1 : (a > b ? 1 : 0);
  });
}

void TBlockCoverEventList::CopyToCoverLog(TCoverLog& ALog) const {
  if (!ALog.GetEmpty()) return;
  ALog.Clear();
  for (int i = 0; i < GetCount(); ++i) {
    const TBlockCoverEvent* event = GetEvent(i);
    const int day = event->GetDateInt();
    // Events with only a computed value have Cover 0 and are not copied.
    if (event->GetCover() > 0 && day >= 0 && day <= 0xFFFF) ALog.SetMassOn(day, event->GetCover());
  }
}

void TBlockCoverEventList::CopyFromCoverLog(const TCoverLog& ALog) {
  for (int i = 0; i < ALog.GetCount(); ++i) {
    const TCoverPoint* point = ALog.GetPoint(i);
    // Reusing the day's event keeps a repeated copy from adding duplicates.
    if (point->GetFrom() == cfSupplied) FindOrCreateOn(point->GetDate())->SetCover(point->GetMass());
  }
}
