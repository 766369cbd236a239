#include "model/feed/land_event_list.h"

#include "model/core/calendar.h"
#include "model/core/month_range.h"
#include "model/feed/land_event.h"
#include "model/land/block.h"

TLandEvent* TLandEventList::GetEvent(int AIndex) const { return static_cast<TLandEvent*>(GetItem(AIndex)); }

TBlock* TLandEventList::GetBlock() const { return dynamic_cast<TBlock*>(GetParent()); }

void TLandEventList::ConstrainAreasTo(float AMaxArea) {
  for (int i = 0; i < GetCount(); ++i)
    if (TLandEvent* event = GetEvent(i); event->GetArea() > AMaxArea) event->SetArea(AMaxArea);
}

void TLandEventList::DropAfter(int ACode) {
  for (int i = 0; i < GetCount();)
    if (GetEvent(i)->GetMonthCode1() > ACode)
      DeleteItem(i);
    else
      ++i;
  const TCalendar* cal = GetCal();
  if (!cal) return;
  const double runEnd = cal->GetRun().GetEndDate();
  for (int i = 0; i < GetCount(); ++i)
    if (TLandEvent* event = GetEvent(i); event->GetDate2() > runEnd) event->SetDate2(runEnd);
}

void TLandEventList::EnsureValidMapPos() {
  for (int i = 0; i < GetCount(); ++i) GetEvent(i)->EnsureValidMapPos();
}

void TLandEventList::OffsetIfNecessary(TLandEvent& AEvent) {
  TBlock* block = GetBlock();
  const double step = block ? double{block->GetArea()} / 35 : 0;
  bool moved = true;
  while (moved) {
    moved = false;
    for (int i = 0; i < GetCount(); ++i) {
      const TLandEvent* other = GetEvent(i);
      if (other == &AEvent || !AEvent.Overlays(*other)) continue;
      const int days = AEvent.GetDays();
      const float area = AEvent.GetArea();
      AEvent.SetDate1(AEvent.GetDate1() + 10);
      AEvent.SetDays(days);
      AEvent.SetMapPos1(static_cast<float>(AEvent.GetMapPos1() + step));
      AEvent.SetArea(area);
      moved = true;
    }
  }
}

void TLandEventList::PurgeOutOfRange() {
  const TCalendar* cal = GetCal();
  if (!cal) return;
  const double start = cal->GetRun().GetStartDate();
  const double end = cal->GetRun().GetEndDate();
  for (int i = 0; i < GetCount();) {
    const TLandEvent* event = GetEvent(i);
    if (event->GetDate2() < start || event->GetDate1() > end)
      DeleteItem(i);
    else
      ++i;
  }
}
