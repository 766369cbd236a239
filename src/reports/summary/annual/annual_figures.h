#pragma once

class TCalendar;
class TFarmContext;
class TLandPeriodSet;
class TModelPeriodSet;
class TPlan;
class TPlanFinancialPeriodSet;
class TStockPeriodSet;

// The figures of a plan over its farm's display range that every tab of the annual report reads, worked out once per
// refresh. Days, hectares, kg DM (standardised where eaten), kg DM/ha for covers, kg of product and dollars.
struct TAnnualFigures {
  float FDays = 0;
  float FArea = 0;         // pasture + feed crop + conservation, ha
  float FTotArea = 0;      // FArea + cash crop, ha
  float FPGR = 0;          // potential growth (Pot2), kg DM
  float FPGR2 = 0;         // FPGR less the cover change over FArea, kg DM
  float FCoverStart = 0;   // kg DM/ha
  float FCoverEnd = 0;     // kg DM/ha
  float FCoverChange = 0;  // kg DM/ha
  float FCwtAll = 0;       // carcass-weight change, kg
  float FCwtSheep = 0;
  float FCwtBeef = 0;
  float FCwtDeer = 0;
  float FDMAll = 0;        // StdDM eaten on the farm, sheds included, kg
  float FDMSheep = 0;
  float FDMBeef = 0;
  float FDMDeer = 0;
  float FWool = 0;         // wool weight change + wool shorn, kg
  float FVelvet = 0;       // kg
  float FGIAll = 0;        // gross income, $
  float FGISheep = 0;
  float FGIBeef = 0;
  float FGIDeer = 0;
  float FGINoCashCrop = 0;
  float FGMAll = 0;        // gross margin, $
  float FGMSheep = 0;
  float FGMBeef = 0;
  float FGMDeer = 0;
  float FGMNoCashCrop = 0;
  float FProdAll = 0;      // kg product
  float FProdSheep = 0;
  float FProdBeef = 0;
  float FProdDeer = 0;
  float FCons = 0;         // feed conserved on the pastoral blocks, kg DM
  float FEquityChange = 0; // $
  float FEquity = 0;
  float FEFS = 0;          // economic farm surplus
  float FGFI = 0;          // gross farm income
  float FCapital = 0;
};

// Fills the plan's display sets (running the model when it is not up to date), recomputes the off-farm grazing
// capital values of the farm's annual financial record from the plan (the record is made empty on first use) and
// answers the figures. A plan outside a farm answers what its lists give and no accounts.
TAnnualFigures ComputeAnnualFigures(TPlan& APlan);

// The display and month sets of the plan's all-units lists; null where the plan has no such list or month.
TStockPeriodSet* AnnualDisplayStock(TPlan& APlan);
TLandPeriodSet* AnnualDisplayLand(TPlan& APlan);
TModelPeriodSet* AnnualDisplayModel(TPlan& APlan);
TPlanFinancialPeriodSet* AnnualDisplayFinancial(TPlan& APlan);
TStockPeriodSet* AnnualMonthStock(TPlan& APlan, int ACode);
TLandPeriodSet* AnnualMonthLand(TPlan& APlan, int ACode);
TModelPeriodSet* AnnualMonthModel(TPlan& APlan, int ACode);

// The three area columns of the annual tabs (ha): the display land's pasture area, the plan's total block area less
// the display cash crop, and the total block area.
struct TAnnualAreas {
  float Grazing = 0;
  float Effective = 0;
  float Total = 0;
  // AIndex 0 Grazing, 1 Effective, 2 Total; 0 for any other.
  float Get(int AIndex) const;
};
TAnnualAreas AnnualAreas(TPlan& APlan);
