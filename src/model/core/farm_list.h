#pragma once

#include "common/persist/store_list.h"
#include "model/periods/calendar_source.h"

class TCalendar;
class TFarmObject;

// The base of the lists of a farm's objects: the same farm, calendar and planning mode look-ups as TFarmObject
// (the farm is cached once found; a list is never a farm itself).
class TFarmList : public TStoreList, public TCalendarSource {
  UNDO_CLASS(TFarmList, TStoreList)
public:
  TFarmList(TUndoObject* AParent, TUndoObjectClass AClass) : TStoreList(AParent, AClass) {}

  TFarmObject* GetFarm() const;
  TCalendar* GetCal() const override;
  bool GetLongTerm() const;

private:
  mutable TFarmObject* FFarm = nullptr;  // not owned
};
