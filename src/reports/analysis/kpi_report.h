#pragma once

#include <string>
#include <vector>

class TMonthRange;
class TPlan;
class TReportCell;

// What the KPI report relates, read from a plan's all-units results over the display range or one month of it:
// dry matter eaten (kg of standard DM), carcass gain, wool and velvet (kg), product (kg), gross income and margin
// ($) by species and for the whole farm, dry matter conserved, potential pasture growth (kg DM) and the chosen area
// (ha). The species figures add the plan's sheep, beef and deer enterprises (a dairy enterprise adds nothing); the
// farm's dry matter is the plan's daily value times the days, its carcass gain, wool and velvet the plan's own.
struct TKPIReportFigures {
  float Days = 0;
  float Area = 0;  // ha
  float PGR = 0;   // kg DM
  float DMSheep = 0, DMBeef = 0, DMDeer = 0, DMAll = 0;
  float CwtSheep = 0, CwtBeef = 0, CwtDeer = 0, CwtAll = 0;
  float Wool = 0, Velvet = 0;
  float ProdSheep = 0, ProdBeef = 0, ProdDeer = 0, ProdAll = 0;
  float GISheep = 0, GIBeef = 0, GIDeer = 0, GIAll = 0;
  float GMSheep = 0, GMBeef = 0, GMDeer = 0, GMAll = 0;
  float Cons = 0;  // kg DM
};

// The figures of APlan for AMonthCode (0: the whole display range), the area of denominator ADenom ('A', 'F', 'E'
// or 'G') over the stock set's days for allocation unit AUnit. A month the plan's lists hold no set for reads 0.
TKPIReportFigures ReadKPIReportFigures(TPlan& APlan, int AMonthCode, char ADenom, int AUnit);

// An item of the range menu: "All" (month code 0), then each display month by its "mmm yy" caption.
struct TKPIRangeItem {
  std::string Caption;
  int MonthCode = 0;
};
std::vector<TKPIRangeItem> KPIRangeItems(const TMonthRange& ADisplay);

// The footnote texts: row 1 names the area of ADenom with AArea ("[1] farm area (excluding non-pastoral) = 200.0
// ha"; empty for another code), row 2 the potential growth.
std::string KPIAreaNote(char ADenom, float AArea);
std::string KPIGrowthNote(float APGR);

// The fixed table of the KPI report: a two-row header ("Total", the area caption over "[1]", "/kg" "product", "/kg
// DM" "eaten", "/kg DM" "potential [2]") and 23 rows of dry matter eaten, carcass gain, wool, velvet, product, gross
// income, gross margin and dry matter conserved by species, each with its total and its ratios to the area, the
// species' product and dry matter and the potential growth; a ratio whose divisor is not above 0 stays empty, and a
// "1" marks the product and dry-matter columns of their own blocks. The report frame gives each cell its standard
// header or data look first and then hands it here.
class TKPIReportCells {
public:
  static constexpr int kMaxCol = 6;
  static constexpr int kRowCount = 23;

  void Update(const TKPIReportFigures& AFigures, const std::string& ADenomCaption);

  void HeaderCell(TReportCell& ACell) const;
  void DataCell(TReportCell& ACell) const;

private:
  TKPIReportFigures FFigures;
  std::string FDenomCaption = "/Farm ha";
};
