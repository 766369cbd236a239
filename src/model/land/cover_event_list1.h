#pragma once

#include <memory>

#include "model/core/farm_list.h"
#include "model/land/cover_status.h"

class TCoverEvent1;

// The farm cover events of the plan's older cover data (its "Events"): TCoverEvent1 items owned by the list, in the
// order they were added. Days are whole day numbers; look-ups take the first event of a day. CurrentDate and Status
// are working values, not stored.
class TCoverEventList1 : public TFarmList {
  UNDO_CLASS(TCoverEventList1, TFarmList)
public:
  explicit TCoverEventList1(TUndoObject* AParent);
  ~TCoverEventList1() override;

  TCoverEvent1* GetEvent(int AIndex) const;
  TCoverEvent1* FindOn(int ADay) const;
  bool GetEventOn(int ADay) const { return FindOn(ADay) != nullptr; }
  // The first event of ADay; when there is none, a new average-only event of that day is appended.
  TCoverEvent1* FindOrCreateOn(int ADay);
  // Deletes every event not dated on the run's first day (day 0 without a calendar).
  void ClearExceptInitial();
  double GetCurrentDate() const { return FCurrentDate; }
  void SetCurrentDate(double AValue) { FCurrentDate = AValue; }
  TCoverStatus& GetStatus() const { return *FStatus; }

private:
  double FCurrentDate = 0;  // day number
  std::unique_ptr<TCoverStatus> FStatus;
};
