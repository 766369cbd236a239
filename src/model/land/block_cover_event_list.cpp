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

void TBlockCoverEventList::CopyToCoverLog(TCoverLog& ALog) const {
  if (!ALog.GetEmpty()) return;
  ALog.Clear();
  for (int i = 0; i < GetCount(); ++i) {
    const TBlockCoverEvent* event = GetEvent(i);
    const int day = event->GetDateInt();
    if (event->GetCover() > 0 && day >= 0 && day <= 0xFFFF) ALog.SetMassOn(day, event->GetCover());
  }
}

void TBlockCoverEventList::CopyFromCoverLog(const TCoverLog& ALog) {
  for (int i = 0; i < ALog.GetCount(); ++i) {
    const TCoverPoint* point = ALog.GetPoint(i);
    if (point->GetFrom() == cfSupplied) FindOrCreateOn(point->GetDate())->SetCover(point->GetMass());
  }
}
