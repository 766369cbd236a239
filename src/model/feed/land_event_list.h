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
};
