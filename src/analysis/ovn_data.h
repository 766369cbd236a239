#pragma once

#include <memory>
#include <string>
#include <vector>

#include "analysis/ovn_field.h"

class TFarm;
class TMonthRange;
class TPlan;

// The Oresvane indicators of one plan, worked out afresh by Fill from the plan's results over the calendar's display
// range. An indicator exists only when a step of the fill sets it: one whose data are missing, excluded for the
// reference year or whose divisor is not above 0 is absent. After a fill the fields are in ascending Index, each at
// most once. The set keeps no reference to the plan; FArea, FSU and FSSU keep the last fill's denominators.
class TOvnData {
public:
  TOvnData() = default;
  TOvnData(const TOvnData&) = delete;
  TOvnData& operator=(const TOvnData&) = delete;

  // The field of that Index, made and appended when there is none: it never fails, so a reader that asks whether an
  // indicator exists walks Items instead.
  TOvnField& GetByIndex(int AIndex);
  TOvnField& Items(int AIndex) const { return *FList.at(static_cast<size_t>(AIndex)); }
  int Count() const { return static_cast<int>(FList.size()); }
  void Clear() { FList.clear(); }

  // Forces the plan's all-units stock, land, financial and model lists to be current and works every indicator out
  // again. AFirstYearOnly first moves the display range of the farm's calendar to the run's first 12 months (the
  // whole run when it is shorter) and leaves it there. A plan that belongs to no farm raises std::runtime_error
  // before anything changes.
  void Fill(TPlan& APlan, bool AFirstYearOnly);

  float FArea = 0;  // ha, the plan's pastoral area
  float FSU = 0;    // stock units over the display range, scaled to a year
  float FSSU = 0;   // the sheep enterprises' stock units, scaled to a year

private:
  // What every step reads: the plan, its farm, the display range, the July-June year of its first month (every
  // exclusion test asks about that year) and the farm's long-term setting.
  struct TContext {
    TPlan& Plan;
    TFarm& Farm;
    const TMonthRange& Display;
    int Year;
    bool LongTerm;
  };

  void Set(int AIndex, float AValue, std::string AHint = "");
  void FillBase(const TContext& AContext);
  void FillReproduction(const TContext& AContext);
  void FillFinancial(const TContext& AContext);
  void FillProduction(const TContext& AContext);
  void FillLandAndFeed(const TContext& AContext);
  void SortByIndex();

  std::vector<std::unique_ptr<TOvnField>> FList;
};

// The hint text of a number: " 0 " for 0; otherwise the number with "0" from 1000 up, "0.0" from 100 up to 1000 and
// "0.00" below 100 (negative numbers included), a blank before and after.
std::string FormatHintNumber(double AValue);
// The day of the year of a date in a 365-day year: from 1 March of a leap year one less, so that 28 and 29 February
// are both day 59 and 1 March is day 60 in every year; limited to 1 to 365.
int DayOfYear365(double ADate);
// The percentage of ewes found empty at a scanning percentage (pregnant per 100 scanned), from fitted shares of ewes
// carrying triplets, twins and singles; never below 0.
float EmptyRateFromScanning(float APregPct);
