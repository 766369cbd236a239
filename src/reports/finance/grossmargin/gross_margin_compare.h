#pragma once

#include "reports/finance/grossmargin/gross_margin_farm.h"
#include "reports/summary/rows/report_compare.h"

class TFarmData;
class TPlan;

// Gross margin statements side by side (each a TGrossMarginFarm, owned): the farms of the set of open farms that are
// included in reports, or the farmlets of a plan with their total; a "Difference" column (second less first) when
// exactly two are compared. Every statement carries the margin per area of the denominator code's kind as its last
// row.
class TGrossMarginCompare : public TReportCompare {
public:
  // A new empty statement at the end.
  TGrossMarginFarm& Add();
  // std::out_of_range outside the comparison; std::bad_cast for a set added as another kind.
  TGrossMarginFarm& GetFarm(int AIndex) const { return dynamic_cast<TGrossMarginFarm&>(GetReportFarm(AIndex)); }
  // The columns that take part in the total.
  int Enabledcount() const;

  // One column per farm included in reports, each the whole farm of its current plan over the farm set's display
  // range with its year offset; rows empty in every column removed; a difference for two farms.
  void FillWithFarms(TFarmData& AFarmData, char ADenomCode);
  // One column per farmlet of the plan (coloured as in the farm tree; a farmlet left out of reports is disabled when
  // the plan has 3 or more), rows empty in every column removed, a "Total" of the enabled columns whose margin per
  // area is the whole margin over the enabled farmlets' area (while that is above 0), and a difference for two
  // farmlets.
  void FillWithUnits(TPlan& APlan, char ADenomCode);
};
