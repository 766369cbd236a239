#pragma once

#include <cstdint>
#include <string>

#include "model/core/farm_object.h"

// A farm for tests: a farm object that says it is a farm and answers the calendar, the planning mode, whether its
// cloud link is monitoring, its cloud farm identifier, the version that saved it and whether it shows farmlets from
// plain fields, and counts the calls of TouchAll and TouchFinancial. Objects are put under it by giving it as their
// parent.
class TTestFarm : public TFarmObject {
  UNDO_CLASS(TTestFarm, TFarmObject)
public:
  explicit TTestFarm(TUndoObject* AParent = nullptr) : TFarmObject(AParent) {}

  bool GetIsFarm() const override { return true; }
  TCalendar* GetCal() const override { return Cal; }
  bool GetLongTerm() const override { return LongTerm; }
  bool GetCloudMonitoring() const override { return CloudMonitoring; }
  bool GetShowFarmlets() const override { return ShowFarmlets; }
  int32_t GetCloudFarmID() const override { return CloudFarmID; }
  std::string GetSavedBy() const override { return SavedBy; }
  void TouchAll() override { ++TouchAllCount; }
  void TouchFinancial() override { ++TouchFinancialCount; }

  TCalendar* Cal = nullptr;
  bool LongTerm = false;
  bool CloudMonitoring = false;
  bool ShowFarmlets = true;
  int32_t CloudFarmID = 0;
  std::string SavedBy;
  int TouchAllCount = 0;
  int TouchFinancialCount = 0;
};
