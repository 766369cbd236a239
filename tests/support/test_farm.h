#pragma once

#include "model/core/farm_object.h"

// A farm for tests: a farm object that says it is a farm and answers the calendar, the planning mode and whether it
// shows farmlets from plain fields. Objects are put under it by giving it as their parent.
class TTestFarm : public TFarmObject {
  UNDO_CLASS(TTestFarm, TFarmObject)
public:
  explicit TTestFarm(TUndoObject* AParent = nullptr) : TFarmObject(AParent) {}

  bool GetIsFarm() const override { return true; }
  TCalendar* GetCal() const override { return Cal; }
  bool GetLongTerm() const override { return LongTerm; }
  bool GetShowFarmlets() const override { return ShowFarmlets; }

  TCalendar* Cal = nullptr;
  bool LongTerm = false;
  bool ShowFarmlets = true;
};
