#pragma once

#include <memory>
#include <string>
#include <vector>

#include "reports/finance/weekly/calderhay_week_list.h"

class TOpenFarmList;
class TPlan;

// One block of the weekly report by its code: 0 "Lambs" (young sheep), 1 "R1 Bulls" (bull calves and 1-year bulls),
// 2 "R2 Bulls" (2-year bulls).
class TCalderhayStockClass {
public:
  explicit TCalderhayStockClass(int ACode) : Code(ACode) {}
  std::string GetName() const;
  // The mob's sex (TSexType) belongs to the block.
  bool IncludeBySex(int ASex) const;
  // The built-in stock class index on the event day belongs to the block.
  bool IncludeByStockClass(int AIndex) const;

  int Code;
};

class TCalderhayStockClassList {
public:
  // The three blocks in code order.
  void Build();
  int GetCount() const { return static_cast<int>(FList.size()); }
  const TCalderhayStockClass& Get(int AIndex) const { return FList.at(static_cast<size_t>(AIndex)); }

private:
  std::vector<TCalderhayStockClass> FList;
};

// One line of a block: a farm (Farmlet -1) or one farmlet of it; the plan is the model's.
class TCalderhayFarm {
public:
  std::string TotalAsString() const { return Total == 0 ? std::string() : std::to_string(Total); }

  std::string Name;
  TPlan* Plan = nullptr;
  int Total = 0;
  int Farmlet = -1;
};

class TCalderhayFarmList {
public:
  TCalderhayFarm& Add(const std::string& AName, TPlan* APlan, int AFarmlet);
  void Clear() { FList.clear(); }
  int GetCount() const { return static_cast<int>(FList.size()); }
  TCalderhayFarm& Get(int AIndex) { return *FList.at(static_cast<size_t>(AIndex)); }
  const TCalderhayFarm& Get(int AIndex) const { return *FList.at(static_cast<size_t>(AIndex)); }
  // The first of the longest names.
  std::string LongestName() const;
  // The earliest first day and the latest last day of the lines' plans' run ranges (0 without lines).
  int MinDate() const;
  int MaxDate() const;
  int GrandTotal() const;
  std::string GrandTotalAsString() const;

private:
  std::vector<std::unique_ptr<TCalderhayFarm>> FList;
};

// A row of the report as texts, with its lines and weight.
class TCalderhayRow {
public:
  std::string GetCell(int AIndex) const;
  // Empty cells are added up to AIndex first.
  void SetCell(int AIndex, const std::string& AText);
  int ColCount() const { return static_cast<int>(Cells.size()); }

  std::vector<std::string> Cells;
  bool LineAbove = false;
  bool LineBelow = false;
  bool Bold = false;
  bool Header = false;
};

class TCalderhayRowList {
public:
  TCalderhayRow& Add();
  void Clear() { FList.clear(); }
  int GetCount() const { return static_cast<int>(FList.size()); }
  const TCalderhayRow& Get(int AIndex) const { return *FList.at(static_cast<size_t>(AIndex)); }
  // The first row's cell count; 0 without rows.
  int ColCount() const { return FList.empty() ? 0 : FList.front()->ColCount(); }

private:
  std::vector<std::unique_ptr<TCalderhayRow>> FList;
};

// The weekly report's lines, blocks, rows and weeks. FillFromFarms counts, per block, line and chosen week, the head
// sold (or bought) by the mobs of each line's plan: mobs of the farm's own stock whose sex the block takes, on days in
// the week, of a stock class the block takes on that day, and for a farmlet line allocated to it that day. A
// switched-off event is not counted: it did not happen.
class TCalderhayData {
public:
  // The blocks, and a line per open farm in list order; in farmlet mode one per farmlet of a plan with more than
  // one.
  void BuildLines(const TOpenFarmList& AFarms, bool AFarmlets);
  // The weeks over the lines' run ranges.
  void BuildWeeks();
  void FillFromFarms(bool APurchases, int AToday);

  TCalderhayFarmList Farms;
  TCalderhayStockClassList StockClasses;
  TCalderhayRowList Rows;
  TCalderhayWeekList Weeks;
};
