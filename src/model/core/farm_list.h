#pragma once

#include <memory>
#include <string_view>

#include "common/persist/store_list.h"
#include "model/periods/calendar_source.h"

class TCalendar;
class TFarmObject;

// The bound of a farm's lists of AItemClass items in the stored forms (price sets, feeds, blocks, mobs, notes...), far
// above any real farm; none for a class without one. TFarmList answers it, and the farm's other lists too.
TUndoList::TReadBound FarmListBound(TUndoObjectClass AItemClass);

// The base of the lists of a farm's objects: the same farm, calendar and planning mode look-ups as TFarmObject
// (the farm is cached once found; a list is never a farm itself).
class TFarmList : public TStoreList, public TCalendarSource {
  UNDO_CLASS(TFarmList, TStoreList)
public:
  TFarmList(TUndoObject* AParent, TUndoObjectClass AClass) : TStoreList(AParent, AClass) {}

  TFarmObject* GetFarm() const;
  TCalendar* GetCal() const override;
  bool GetLongTerm() const;
  TReadBound GetReadBound() const override { return FarmListBound(GetItemClass()); }

protected:
  // Appends a new item named from APrefix, the bare prefix first and then the prefix, a blank and 2, 3 and so on,
  // and announces the change: the AddItem of the lists whose new items are named so.
  TUndoObject* AddNamedItem(std::string_view APrefix);
  // The same with an item made by the caller (of the list's item class).
  TUndoObject* AddNamedItem(std::string_view APrefix, std::unique_ptr<TUndoObject> AItem);

private:
  mutable TFarmObject* FFarm = nullptr;  // not owned
};
