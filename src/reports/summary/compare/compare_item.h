#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "platform/canvas/bitmap.h"

class TCalendar;
class TModelPeriodList;
class TStockPeriodList;
class TStoreObject;

// One compared source of a comparison report (an open farm, or a farmlet of one plan) or one of its two made-up
// columns, "Difference" and "Total": what a frame needs to draw its column or its plot line. An item holds
// references only; the farms, farmlets, calendars and period lists belong to the model.
class TCompareItem {
public:
  // Full label: the farm's compare short name or the farmlet's name; empty for the made-up items.
  const std::string& GetName() const { return FName; }
  void SetName(std::string AValue) { FName = std::move(AValue); }
  // The two header lines: "Difference" and "" for the difference item, "Total" and "" for the total item, else the
  // stored lines.
  std::string GetName1() const;
  void SetName1(std::string AValue) { FName1 = std::move(AValue); }
  std::string GetName2() const;
  void SetName2(std::string AValue) { FName2 = std::move(AValue); }

  // The calendar whose run range the item's data cover; none for a new item.
  TCalendar* GetCal() const { return FCal; }
  void SetCal(TCalendar* AValue) { FCal = AValue; }
  // The item's months against the compared calendar in month-code units (years × 100); 0 for farmlets.
  int32_t GetCalDelta() const { return FCalDelta; }
  void SetCalDelta(int32_t AValue) { FCalDelta = AValue; }
  TStockPeriodList* GetStockPeriods() const { return FStockPeriods; }
  void SetStockPeriods(TStockPeriodList* AValue) { FStockPeriods = AValue; }
  TModelPeriodList* GetModelPeriods() const { return FModelPeriods; }
  void SetModelPeriods(TModelPeriodList* AValue) { FModelPeriods = AValue; }
  bool GetDifference() const { return FDifference; }
  void SetDifference(bool AValue) { FDifference = AValue; }
  bool GetTotal() const { return FTotal; }
  void SetTotal(bool AValue) { FTotal = AValue; }
  // The farm or the farmlet; none for the made-up items.
  TStoreObject* GetSource() const { return FSource; }
  void SetSource(TStoreObject* AValue) { FSource = AValue; }
  TColour GetLineColor() const { return FLineColor; }
  void SetLineColor(TColour AValue) { FLineColor = AValue; }
  TColour GetBackColor() const { return FBackColor; }
  void SetBackColor(TColour AValue) { FBackColor = AValue; }
  // A farmlet's include-in-report flag; true for farms and the made-up items.
  bool GetEnabled() const { return FEnabled; }
  void SetEnabled(bool AValue) { FEnabled = AValue; }
  bool GetIsUnit() const { return FIsUnit; }
  void SetIsUnit(bool AValue) { FIsUnit = AValue; }
  // Neither the difference nor the total.
  bool IsData() const { return !FDifference && !FTotal; }

private:
  std::string FName;
  std::string FName1;
  std::string FName2;
  TCalendar* FCal = nullptr;
  int32_t FCalDelta = 0;  // month codes
  TStockPeriodList* FStockPeriods = nullptr;
  TModelPeriodList* FModelPeriods = nullptr;
  bool FDifference = false;
  bool FTotal = false;
  TStoreObject* FSource = nullptr;
  TColour FLineColor = 0;         // black
  TColour FBackColor = 0xE0E0E0;  // the grey of report header cells
  bool FEnabled = true;
  bool FIsUnit = false;
};
