#pragma once

#include <string>
#include <vector>

#include "reports/summary/annual/annual_cells.h"

class TFarmData;
class TReportCell;

// The two tabs of the combined annual report of the set of open farms, read from the set's aggregate plan.
enum TCombinedAnnualGroup { cgPGR, cgDemandMth, kCombinedAnnualGroupCount };

// What the cells read: the set (none: captions only), its display months and the summed farm area (ha).
struct TCombinedAnnualSource {
  TFarmData* Farms = nullptr;
  std::vector<int> MonthCodes;
  std::vector<std::string> MonthCaptions;  // "mmm yy"
  std::vector<TMonthEra> MonthEras;
  int DisplayDays = 0;
  float FarmArea = 0;
};
// Fills the aggregate plan's display stock, land and model sets and gathers the rest.
TCombinedAnnualSource MakeCombinedAnnualSource(TFarmData* AFarms);

// Both tabs: 2 header rows, 4 columns, a row a month and 2 total rows; group captions "PGR" and "Demand(Mth)".
const char* CombinedAnnualCaption(int AGroup);
TAnnualLook CombinedAnnualCellLook(TAnnualBand ABand, int ACol);
void CombinedAnnualCell(TAnnualBand ABand, TReportCell& ACell, const TCombinedAnnualSource& ASource);
