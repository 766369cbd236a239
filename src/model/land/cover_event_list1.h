#pragma once

#include <cstdint>
#include <memory>

#include "model/core/farm_list.h"
#include "model/land/cover_status.h"

class TCoverEvent1;
enum TEventSource : uint8_t;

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

  // Deletes the first event of ADay that is not AExcept, or (DeleteOn1) whose source is ASource, and stops.
  void DeleteOn(int ADay, const TCoverEvent1* AExcept);
  void DeleteOn1(int ADay, TEventSource ASource);
  // DeleteOn here and on the older block events of every pastoral block of the plan.
  void DeleteAllOn(int ADay, const TCoverEvent1* AExcept);
  // Computed := 0 on the event of ADay (made when there is none) here and on each pastoral block's older events.
  void ClearComputedCovers(int ADay);
  // 1 when the event of ADay (made when there is none) has a BestCover above 0, plus the pastoral blocks whose older
  // event of ADay (made likewise) has a Cover above 0.
  int CoverCount(int ADay);
  // The four flags of Status for ADay, as the farm log sets them, from these events and the blocks' older events.
  void UpdateStatus(int ADay);
  bool GetAnyMeasured() const;  // some BestCover above 0
  bool GetAnyComputed() const;  // some event IsComputed
  bool AnyInDisplay() const;  // some event dated in the calendar's display range
  // Some event of month ACode and, unless APart is 0, of that ten-day part.
  bool GetAnyByMonth(int ACode, int APart) const;
  // The event on the last day of the part (APart 0: of the month); its BestCover, 0 without one. A cover above 0
  // sets BestCover of that day's event (made when there is none); 0 or less deletes that day's event.
  bool GetAnyByEndMonth(int ACode, int APart) const;
  float GetCoverByEndMonth(int ACode, int APart) const;
  void SetCoverByEndMonth(int ACode, int APart, float AValue);
  bool GetCanEditGrowth(int ACode, int APart) const;
  // BestCover of the first event dated exactly ADay (0 without one); whether that event has a BestCover above 0
  // that is not computed.
  float GetCoverOn(int ADay) const;
  bool GetAnyCoverOn(int ADay) const;
  // The latest day before ADay of an event that is Enough, not before the run's first day; the day before the run's
  // first day when there is none.
  int GetPreviousDate(int ADay) const;
  // Some event that is not Empty less than 16 days from ADate.
  bool AnyNear(double ADate) const;
  // CurrentDate := the date of the nearest event less than 16 days from ADate (the first of equal distance); without
  // one a new event of ADate is appended and CurrentDate := ADate.
  void FindNearest(double ADate);
  // The event dated exactly CurrentDate; a new one of that date is appended when there is none.
  TCoverEvent1* Current();
  // Drops the zero covers from every event's paddock covers, then deletes every Empty event.
  void PurgeEmpties();
  // Ascending by whole day.
  void SortByDate();
  double GetCurrentDate() const { return FCurrentDate; }
  void SetCurrentDate(double AValue) { FCurrentDate = AValue; }
  TCoverStatus& GetStatus() const { return *FStatus; }

private:
  double FCurrentDate = 0;  // day number
  std::unique_ptr<TCoverStatus> FStatus;
};
