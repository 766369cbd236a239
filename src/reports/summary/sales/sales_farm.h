#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/stock/livestock_species.h"

class TCalendar;
class TFarmContext;
class TMob;
class TPlan;

// Which figure a line of the sales comparison stands for: head sold, weight per head, price per head.
enum TFieldCode : uint8_t { fcNum, fcWt, fcPrice };

// The store or the works sales of one stock class: head, money ($) and total weight (kg; live weight for store
// sales, carcass weight for works sales). The context (for the currency sign) is the caller's.
class TSalesSubRow {
public:
  explicit TSalesSubRow(const TFarmContext* AContext) : Context(AContext) {}

  void AddFrom(const TSalesSubRow& AOther);
  void Clear();
  float GetPricePerHead() const { return Number > 0 ? Dollars / static_cast<float>(Number) : 0.0f; }
  // Empty without head; the weight per head "0.0" below 100 kg (judged before rounding), "0" from 100 up.
  std::string WeightAsString() const;
  // 0 without head; else the head, the weight per head or the price per head.
  float GetReportVal(TFieldCode ACode) const;
  std::string GetReportString(TFieldCode ACode) const;
  // "<head> / <weight>kg / <sign><price>".
  std::string GetReportStringAll() const;

  int32_t Number = 0;
  float Dollars = 0;  // $
  float Weight = 0;   // kg, total
  const TFarmContext* Context;
};

// One stock class's sales, or the total of a species (IsTotal), with the sex and age (months) of the mob that last
// added to it, for the sort.
class TSalesRow {
public:
  explicit TSalesRow(const TFarmContext* AContext) : Store(AContext), Works(AContext), Context(AContext) {}

  void AddFrom(const TSalesRow& AOther);
  void Clear();
  // Clears, adds AOther's figures and copies its marks, class, field code, sex and age.
  void CopyFrom(const TSalesRow& AOther);
  // "All <species>" for a total, else the class.
  std::string Caption() const;
  std::string SpeciesAsString() const;
  // "Number Sold", "Weight (kg)" or "<sign>/head".
  std::string FieldAsString() const;

  TSalesSubRow Store;
  TSalesSubRow Works;
  bool IsTotal = false;
  bool IsPreWean = false;
  TSpecies Species = spSheep;
  std::string StockClass;
  TFieldCode FieldCode = fcNum;
  uint8_t Sex = 0;  // TSexType of the mob
  int Age = 0;      // months
  const TFarmContext* Context;
};

// The sales of one farm (or one farmlet of it) by stock class, rows owned in the order made until sorted.
class TSalesFarm {
public:
  explicit TSalesFarm(const TFarmContext* AContext = nullptr) : FContext(AContext) {}

  void Clear() { FRows.clear(); }
  int GetCount() const { return static_cast<int>(FRows.size()); }
  const TSalesRow& GetRow(int AIndex) const { return *FRows.at(static_cast<size_t>(AIndex)); }
  TSalesRow& GetRow(int AIndex) { return *FRows.at(static_cast<size_t>(AIndex)); }
  const TFarmContext* GetContext() const { return FContext; }
  void SetContext(const TFarmContext* AContext) { FContext = AContext; }

  TSalesRow& AddRow(const std::string& AStockClass, TSpecies ASpecies, TFieldCode ACode);
  TSalesRow* FindRow(const std::string& AStockClass, TSpecies ASpecies) const;
  TSalesRow& FindOrCreateRow(const std::string& AStockClass, TSpecies ASpecies);

  // The mob's sales whose day (moved back by its own farm's offset with AIsOffset) lies in ACal's display range;
  // AUnit a farmlet index, negative for the whole farm.
  void FillFromMob(const TCalendar& ACal, TMob& AMob, bool AIsOffset, int AUnit);
  void FillFromPlan(const TCalendar& ACal, TPlan& APlan, bool AIsOffset, int AUnit);

  // By species, pre-wean rows last, sex, age, class and field code; equal rows keep their order.
  void Sort();
  // Sorted, each species' rows followed by a total row (none with fewer than two rows).
  void AddTotals();
  // Every row followed by two copies for weight and price.
  void ReplicateRows();
  void AddFrom(const TSalesFarm&) {}

  float ReportVal(const std::string& AStockClass, TSpecies ASpecies, bool AWorks, TFieldCode ACode) const;
  float ReportValTot(TSpecies ASpecies, TFieldCode ACode, bool AWorks) const;
  std::string ReportString(const std::string& AStockClass, TSpecies ASpecies, bool AWorks, TFieldCode ACode) const;
  std::string StoreString(const std::string& AStockClass, TSpecies ASpecies, TFieldCode ACode) const;
  std::string WorksString(const std::string& AStockClass, TSpecies ASpecies, TFieldCode ACode) const;
  std::string ReportStringTot(TSpecies ASpecies, TFieldCode ACode, bool AWorks) const;

private:
  const TFarmContext* FContext;
  std::vector<std::unique_ptr<TSalesRow>> FRows;
};

// "0.0" below 100 (judged before rounding), "0" from 100 up.
std::string SalesWeightAsString(float AWeight);
