#pragma once

#include "model/core/farm_list.h"

class TBlock;
class TLandEvent;

// The base of the lists of land events a pastoral block owns, one list per kind (crops, nitrogen, irrigation); the
// block is the list's parent. It keeps the events inside the block and the run, and moves a newly placed event off
// the ones it would hide on the map.
class TLandEventList : public TFarmList {
  UNDO_CLASS(TLandEventList, TFarmList)
public:
  TLandEventList(TUndoObject* AParent, TUndoObjectClass AClass) : TFarmList(AParent, AClass) {}

  TLandEvent* GetEvent(int AIndex) const;
  // The block owning the list; nullptr outside one.
  TBlock* GetBlock() const;

  // Every event wider than AMaxArea (ha) gets that area.
  void ConstrainAreasTo(float AMaxArea);
  // Months after ACode leave the run: the events starting after that month go, and the others end by the run's end.
  virtual void DropAfter(int ACode);
  // Months before ACode leave the run; each kind decides what happens to its events.
  virtual void DropBefore(int ACode) = 0;
  void EnsureValidMapPos();
  // Moves AEvent, an event of this list just added or duplicated, 10 days later and a 35th of the block's area up
  // (keeping its days and area) for every event it overlays, scanning again until a whole scan moves nothing.
  void OffsetIfNecessary(TLandEvent& AEvent);
  // Deletes the events wholly before or wholly after the run.
  void PurgeOutOfRange();

  // Sorts by Date1 (equal dates compare equal).
  void SortByDate();
  // Lays the events end to end from 0 up the block, one that would pass the block's top at 0.
  void SetDefaultMapPositions();
  // Moves every event's Date1 by whole years (keeping its days).
  virtual void MoveYear(int AYears);
  // The area of the events starting on the first (AHalf 0) or the 16th (AHalf 1) of the run's month ACode; 0 for
  // another half or a month outside the run.
  float GetArea(int ACode, int AHalf) const;
  // The sum of the events' areas (ha).
  float GetTotArea() const;
  // The area of the events whose Date1 is exactly ADate.
  float GetAreaAppliedOn(double ADate) const;
  // After the run grew by AMonths months: each new month takes copies of the template's events of the same calendar
  // month a year earlier in its run (Assign), with unique names made from theirs and Date1 moved by the months between;
  // AfterExtendCopy finishes each copy.
  void Extend(const TLandEventList& ATemplate, int AMonths);

protected:
  // Deletes the events ending (Date2) before month ACode.
  void DeleteEndingBefore(int ACode);
  // What a kind clears on a copy made by Extend.
  virtual void AfterExtendCopy(TLandEvent& /*ACopy*/) {}
  // The stored forms of the lists that leave out the events that ended long before the run (TLandEvent::GetPrior):
  // the count of the others, then their records.
  int StoredCount() const;
  int GetStoredSize() const;
  void WriteStored(TMemoryStream& AStream) const;
  void WriteStored2(TMemoryStream& AStream) const;
};
