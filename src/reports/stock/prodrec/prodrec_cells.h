#pragma once

#include <string>

class TFarmProductionData;
class TPlan;
class TReportCell;

// What the production reconciliation divides by, read from the model for a plan: the area of the chosen kind (ha)
// over the display range, the standard dry matter eaten on the farm with shed feeding (kg) and the gross margin ($)
// over the display range, and whether the plan has any sheep or deer mob.
struct TProdRecFigures {
  float Area = 0;           // ha
  float DMEaten = 0;        // kg standardised DM
  float MarginDollars = 0;  // $
  bool AnySheep = false;
  bool AnyDeer = false;
};

// The figures of APlan for the denominator code ADenom ('A' total, 'F' farm, 'E' effective, 'G' grazing area) and
// allocation unit AUnit (-1 all) for the area; feed eaten and margin are the whole plan's.
TProdRecFigures ReadProdRecFigures(TPlan& APlan, char ADenom, int AUnit);

// The text of the footnote that names the area used, e.g. "[*] Farm area (pastoral blocks only) = 123.4 ha"; empty
// for a code that names no area.
std::string ProdRecAreaNote(char ADenom, float AArea);

// The table of the production reconciliation: a header row, the product rows of the data (weights in whole kilograms,
// grouped by thousands) and the indicator rows after them, each with its label over columns 0-1 and its value over
// columns 2-3: a blank row, meat, wool (with sheep), velvet (with deer) and total product per hectare, dry matter
// eaten and gross margin per kilogram of product. A value whose divisor is not above 0 stays empty. Without data
// (no plan) there are no data rows. The report frame gives each cell its standard look first and then hands it here.
class TProdRecCells {
public:
  // After a refresh: the reconciliation (none: no rows), the figures, the selector's button caption ("/Farm ha") and
  // the currency sign.
  void Update(const TFarmProductionData* AData, const TProdRecFigures& AFigures, const std::string& ADenomCaption,
              const std::string& ADollarSign);

  int ProductRowCount() const;
  int DataRowCount() const;

  // Positions of the indicator rows counted from the first row after the product rows; -1 for a row not shown.
  int FBlankRow = -1;
  int FMeatRow = -1;
  int FWoolRow = -1;
  int FVelvetRow = -1;
  int FTotalRow = -1;
  int FDMRow = -1;
  int FGMRow = -1;

  static constexpr int kMaxCol = 9;

  void HeaderCell(TReportCell& ACell) const;
  void DataCell(TReportCell& ACell) const;

private:
  void ProductCell(TReportCell& ACell, int ARow) const;
  void IndicatorCell(TReportCell& ACell, int AIndicator) const;
  void SetShading(TReportCell& ACell) const;

  const TFarmProductionData* FData = nullptr;  // the frame's, rebuilt on every refresh
  TProdRecFigures FFigures;
  std::string FDenomCaption;
  std::string FDollarSign = "$";
};
