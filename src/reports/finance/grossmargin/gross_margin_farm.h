#pragma once

#include <span>

#include "reports/summary/rows/report_farm.h"

class TEnterprise;
class TPlan;
class TPlanFinancialData;

// The flags of a gross margin line: deletable when its sum is 0, a total from the start, a total once a month with
// data was added, the heading row, and the per-area line of a comparison (each month's margin divided by the unit's
// area of the denominator's kind).
enum TGrossMarginFlag { gfNone = 0, gfDelete = 1, gfTotal = 2, gfTotalWhenFilled = 4, gfHeading = 8, gfPerArea = 16 };

// One line of a gross margin statement: its category, three captions (empty: none), flags, and for the plan
// statement what a month adds to its value ($) and to its dry matter (kg DM; nullptr: none) from the month's plan
// financial results. The enterprise statement fills its lines by rule and leaves Source empty there.
struct TGrossMarginLine {
  int Category;
  const char* Caption1;
  const char* Caption2;
  const char* Caption3;
  int Flags;
  float (*Source)(const TPlanFinancialData& AData);
  float (*DM)(const TPlanFinancialData& AData);
};

// The plan statement's lines 0 to 38 (38, the margin per area, only in a comparison) and the enterprise statement's
// lines 0 to 38.
std::span<const TGrossMarginLine> PlanGrossMarginLines();
std::span<const TGrossMarginLine> EnterpriseGrossMarginLines();

// A gross margin statement as a row set: revenue by species and from crops and feed, the direct costs of feed and
// stock, interest on the capital in livestock and feed, and the margin left, summed (single precision) over the
// months of the calendar's display range. Filled for a plan (the whole farm, unit -1; a farmlet, 0 to 999; a mob
// system, 1000 + k) or for an enterprise. Every fill clears and lays the rows out again, each row's Tag its line's
// index; the caller sets Cal first and removes empty rows where it wants them removed. A month without a period set
// or with an empty one adds nothing.
class TGrossMarginFarm : public TReportFarm {
public:
  // Plan rows by Tag that other views name.
  enum TPlanRow { prTotalRevenue = 21, prTotalVariable = 35, prMargin = 36, prSpacer = 37, prPerArea = 38 };

  // Filled for a farmlet or a mob system (unit 0 or more) rather than the whole farm.
  bool IsUnit() const { return FIsUnit; }

  // The plan statement of unit AUnit, its column named after the farm (whole farm) or the unit's name split in two
  // lines; with AIsCompare the margin per area of the denominator code's kind ("Gross Margin per Farm ha"), with
  // AIsOffset each month looked up with the plan's year offset.
  void FillFromPlan(TPlan& APlan, bool AIsCompare, bool AIsOffset, int AUnit, char ADenomCode);
  // The statement of one enterprise's stock for unit AUnit: its species' revenue, its stock costs as its model costs
  // at the ratio of the plan's charged to modelled costs over the display range, its model interest and the margin.
  // No dry matter. An enterprise outside a plan gives the laid-out rows with no values.
  void FillFromEnterprise(TEnterprise& AEnt, int AUnit);

  // The word before "ha" of the per-area caption: "Total ", "Effective ", "Farm ", "Graze ", or empty for another
  // code.
  static const char* AreaWord(char ADenomCode);

private:
  void LayOut(std::span<const TGrossMarginLine> ALines);

  bool FIsUnit = false;
};
