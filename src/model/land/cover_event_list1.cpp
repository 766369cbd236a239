#include "model/land/cover_event_list1.h"

#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/land/cover_event1.h"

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
  if (TCoverEvent1* event = FindOn(ADay)) return event;
  auto* event = static_cast<TCoverEvent1*>(AddItem());
  event->SetEventDate(ADay);
  event->SetAverageOnly(true);
  return event;
}

void TCoverEventList1::ClearExceptInitial() {
  const TCalendar* cal = GetCal();
  const int first = cal ? cal->GetRun().GetStartDateInt() : 0;
  for (int i = GetCount() - 1; i >= 0; --i)
    if (GetEvent(i)->GetDateInt() != first) DeleteItem(i);
}
