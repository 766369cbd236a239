#pragma once

#include <string>

#include "reports/summary/modules/report_module.h"

// One compared item's sums over the display months in its run, as the farm summary's small blocks read them: days,
// effective and pasture hectare-days, growth (kg DM), product and eaten standard dry matter (kg), revenue and gross
// margin ($). Summed in single precision.
struct TFSItemSums {
  float D = 0;       // days of the land months
  float Aeff = 0;    // ha × days
  float Apast = 0;   // ha × days
  float Gross = 0;   // Adj2 + NBoost, kg DM
  float Net = 0;     // Net2, kg DM
  float Pot = 0;     // Adj2, kg DM
  float Prod = 0;    // kg
  float Eaten = 0;   // kg StdDM
  float Rev = 0;     // $
  float GM = 0;      // $
};

// The base of the farm summary's blocks 2 to 4: three sections of n rows (no header, nothing shaded), 10 columns
// with the label column 0 (span 4), the name column 4 (span 3) and the value column 7 (span 3), or from 24 display
// months on 18 columns with spans 8, 5 and 5. In the label and value columns only each section is boxed; the name
// column keeps all its lines.
class TFSAnnualBlock : public TReportModule {
public:
  struct TSection {
    std::string Title;
    std::string Unit;       // in the label column when there are several items
    std::string SingleUnit; // in the name column when there is one
  };

protected:
  // Lays out the three sections; false (and an empty module) when there is no item.
  bool Layout(const TSection (&ASections)[3]);
  // The value text of item AItem in section ASection.
  void SetValue(int ASection, int AItem, const std::string& AText);
  // Item AItem's sums; AByOffset as GetSummaryMonth.
  TFSItemSums Sums(int AItem, bool AIsOffset, bool AByOffset) const;
  int ItemCount() const;

private:
  int FValueCol = 7;
};
