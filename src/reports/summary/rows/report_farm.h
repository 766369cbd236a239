#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "reports/summary/rows/report_row.h"

class TCalendar;
class TPlan;

// A row set: the ordered rows (owned) of one farm, plan or farmlet in a table report, with the two lines of its
// column heading in a comparison (farm and scenario name, or "Difference" or "Total" with no second line), the
// calendar whose display range its fills walk (not owned, set by the caller before filling), whether it holds
// differences or totals of other sets, whether it takes part in a total (Enabled) and its colour (0x00BBGGRR, the
// report header grey by default). Fills of derived sets lay out and fill the rows; the set is cleared and refilled on
// every refresh of its frame.
class TReportFarm {
public:
  TReportFarm() = default;
  virtual ~TReportFarm() = default;
  TReportFarm(const TReportFarm&) = delete;
  TReportFarm& operator=(const TReportFarm&) = delete;

  void Clear() { FList.clear(); }
  // A new row at the end with the category, first caption, value, decimals and NA given, and no flag.
  TReportRow& AddRow(int ACategory, const std::string& ACaption, float AValue, int ADecimals, bool ANA);
  // AddRow with the second and third captions too.
  TReportRow& AddRow2(int ACategory, const std::string& ACaption1, const std::string& ACaption2,
                      const std::string& ACaption3, float AValue, int ADecimals, bool ANA);
  // Adds the value to the last row whose first caption is ACaption, or appends a row as AddRow does.
  TReportRow& IncOrCreateRow(int ACategory, const std::string& ACaption, float AValue, int ADecimals, bool ANA);
  // Adds a set of the same layout into this one: rows this set lacks are first copied (layout only, value 0); then
  // each row takes the other's value and DM added, its Tag, and the heading, deletable and total flags it has (a flag
  // is only ever switched on).
  void AddFrom(const TReportFarm& AReport);
  // Frees the row of that index; an index outside the set does nothing.
  void Delete(int AIndex);
  int CategoryCount(int ACategory) const;
  // Frees every empty row (TReportRow::Empty), keeping the order of the others.
  void RemoveEmptyRows();

  int Count() const { return static_cast<int>(FList.size()); }
  // std::out_of_range outside 0 to Count − 1.
  TReportRow& GetRow(int AIndex) const { return *FList.at(static_cast<size_t>(AIndex)); }
  // The row of that index, or nullptr outside the set.
  TReportRow* FindRow(int AIndex) const;
  // The index of the row in this set; -1 when it is not one of its rows.
  int IndexOf(const TReportRow* ARow) const;

  const std::string& GetName1() const { return FName1; }
  void SetName1(std::string AValue) { FName1 = std::move(AValue); }
  const std::string& GetName2() const { return FName2; }
  void SetName2(std::string AValue) { FName2 = std::move(AValue); }
  TCalendar* GetCal() const { return FCal; }
  void SetCal(TCalendar* ACal) { FCal = ACal; }
  bool GetIsDifference() const { return FIsDifference; }
  void SetIsDifference(bool AValue) { FIsDifference = AValue; }
  bool GetIsTotal() const { return FIsTotal; }
  void SetIsTotal(bool AValue) { FIsTotal = AValue; }
  bool GetEnabled() const { return FEnabled; }
  void SetEnabled(bool AValue) { FEnabled = AValue; }
  uint32_t GetColor() const { return FColor; }
  void SetColor(uint32_t AValue) { FColor = AValue; }
  bool IsData() const { return !FIsDifference && !FIsTotal; }
  // The heading of a column of the plan's unit: the farm's compare names (farm and scenario) for the whole farm
  // (AUnit below 0), else the farmlet's name split over the two lines; left alone when there is neither.
  void NameAfter(TPlan& APlan, int AUnit);

private:
  std::vector<std::unique_ptr<TReportRow>> FList;
  std::string FName1;
  std::string FName2;
  TCalendar* FCal = nullptr;  // not owned
  bool FIsDifference = false;
  bool FIsTotal = false;
  bool FEnabled = true;
  uint32_t FColor = 0xE0E0E0;  // RGB (224, 224, 224)
};
