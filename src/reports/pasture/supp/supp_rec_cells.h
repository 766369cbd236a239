#pragma once

#include <string>
#include <vector>

#include "model/periods/intake_types.h"
#include "reports/pasture/supp/supp_row.h"

class TPlan;
class TReportCell;
class TSupplement;

// The supplement summary of a plan over the display range: a line per supplement with figures in the range (opening
// stock, purchases, production, sales, feeding, closing stock) in each feed's units, tonnes of DM or tonnes as fed,
// to three significant figures, and in tonnes a total line. Columns: the feed, its unit (in units only), "Open",
// "Buy", "Produce", "Sell", "Feed", "Close". The model's objects are kept to the next Update.
class TSuppRecCells {
public:
  static constexpr int kMaxCol = 7;
  static constexpr int kColCount = kMaxCol + 1;

  // The plan (none shows the headings only), the measure (fmUnits, fmTDM or fmTWM) and the exclusions.
  void Update(TPlan* APlan, TFeedMeasure AMeasure, bool AExcludeMilk = false, bool AExcludeCalf = false);

  const std::vector<TSupplement*>& Supps() const { return FSupps; }
  const TSuppRow& Total() const { return FTotal; }
  TFeedMeasure Measure() const { return FMeasure; }
  int MaxRow() const { return static_cast<int>(FSupps.size()) - 1; }
  // No total line in units: the feeds' units differ.
  int TotalRows() const { return FMeasure == fmUnits ? 0 : 1; }
  const std::string& WideName() const { return FWideName; }
  // "Units", "tonnes DM" or "tonnes".
  std::string UnitsCaption() const;
  // One supplement's line in the measure, with annual means.
  TSuppRow RowOf(TSupplement& ASupp) const;

  void HeaderCell(TReportCell& ACell) const;
  void DataCell(TReportCell& ACell) const;
  void TotalCell(TReportCell& ACell) const;

  // A figure to three significant figures, blank below 0.001 in size.
  static void SetFigure(TReportCell& ACell, float AValue);

private:
  static float Field(const TSuppRow& ARow, int ACol);

  TPlan* FPlan = nullptr;
  std::vector<TSupplement*> FSupps;
  TSuppRow FTotal;
  TFeedMeasure FMeasure = fmUnits;
  std::string FWideName = "tonnes DM";
};
