#pragma once

#include <memory>
#include <vector>

#include "reports/finance/ytd/ytd_field.h"

class TPlan;

// The year-to-date indicators of a plan's current season: the first twelve months of its run, or the second twelve
// when the current month (today's, by the program's clock) lies there. Each indicator is worked out from the
// season's start to the current month and over the whole season; without a current month in either season the set
// is empty. Owns its fields, kept in index order after a fill.
class TYTDData {
public:
  // Runs the plan's stock, land, money and model lists where they are not intact, then fills both ranges.
  void Fill(TPlan& APlan);
  void Clear() { FList.clear(); }

  // The field of indicator AIndex, made (0 values) and appended when there is none.
  TYTDField& GetByIndex(int AIndex);
  int GetCount() const { return static_cast<int>(FList.size()); }
  const TYTDField& GetItem(int AIndex) const { return *FList.at(static_cast<size_t>(AIndex)); }

  int Season() const { return FSeason; }              // the year of the season's first month
  int CurrentMonth() const { return FCurrentMonth; }  // the month code of the season's last month

private:
  // The months of the run range from month code AFirst to ALast into the year-to-date (AYearToDate) or the forecast
  // values.
  void FillRange(TPlan& APlan, int AFirst, int ALast, bool AYearToDate);
  void SortByIndex();

  std::vector<std::unique_ptr<TYTDField>> FList;
  int FSeason = 0;
  int FCurrentMonth = 0;
};
