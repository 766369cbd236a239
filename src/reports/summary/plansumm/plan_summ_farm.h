#pragma once

#include <string>

#include "reports/summary/rows/report_farm.h"

class TPlan;

// The physical summary of one plan or one farmlet of it over the display range of its calendar (Cal, set by the
// caller first): mean areas, feed eaten and nitrogen boost per hectare, stocking rate, feed conversion efficiency,
// gross margin per hectare and the species split of the dry matter eaten, in categories 1 Area, 2 Feeding,
// 3 Performance, 4 Species Ratio and 5 Diagnostic (only while the diagnostic feature is on). Each category's first row
// is its heading; no row is deletable, so every row shows even at 0. Only months whose financial set holds a period
// count; a mean area of 0 leaves the per-area figures at 0 and the gross margin at its undivided total.
class TPlanSummFarm : public TReportFarm {
public:
  // Replaces the rows. AUnit: a farmlet, -1 the whole farm (named by the farm's compare names, which the caller has
  // built). ADMCode: "D" dry matter, "S" standardised dry matter, "M" energy (adds nothing to the eaten sums);
  // ADenomCode: "A" total, "E" effective, "F" farm, "G" grazing hectares, anything else no division. The captions
  // ("DM", "/Total ha") go into the row captions as they stand.
  void Fill(TPlan& APlan, int AUnit, bool AIsOffset, char ADMCode, char ADenomCode, const std::string& ADMCaption,
            const std::string& ADenomCaption);

  // The caption of a category: "Area", "Feeding", "Performance", "Species Ratio", "Diagnostic"; empty otherwise.
  static std::string CategoryCaption(int ACategory);
};
