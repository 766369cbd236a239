#pragma once

#include <string>
#include <vector>

#include "model/calendar/month_era.h"
#include "model/stock/livestock_species.h"
#include "reports/summary/annual/annual_figures.h"

class TPlan;
class TReportCell;

// The fifteen tabs of the annual report of a plan, in group order.
enum TAnnualGroup {
  agPGR, agSupply, agDemandMth, agDemand, agRepro, agReproDiag, agFinancial, agEntSumm, agEntFinish, agEntBreed,
  agEntSale, agProfit, agIndices, agCapital, agExpenditure, kAnnualGroupCount
};

// The bands of a tab that hold cells.
enum TAnnualBand { abHeader, abData, abTotal };

// Which of the report base's standard looks a cell takes before its rule: the first-level header, the second-level
// header (the caption columns of the data and total bands) or the data look.
enum TAnnualLook { alHeader1, alHeader2, alData };

// A tab's shape for a display range of AMonths months and a plan of AEnterprises enterprises.
struct TAnnualGroupShape {
  const char* Caption = "";
  int HeaderRows = 0;
  int Cols = 0;
  int DataRows = 0;
  int TotalRows = 0;
};
TAnnualGroupShape AnnualGroupShape(int AGroup, int AMonths, int AEnterprises);
// The tab button of a group: its caption ("Repro(Diag)" for "Repro(diag)") and width in pixels.
const char* AnnualButtonCaption(int AGroup);
int AnnualButtonWidth(int AGroup);
// The four tabs of the farm's accounts, shown only with the diagnostic reports and captioned in fuchsia.
bool IsAnnualAccountsGroup(int AGroup);

// What the cell rules read: the plan (none for a selection that is neither a farm nor a plan: every tab then has
// captions and no values), its annual figures, its area columns, the farm context's words and the display months.
struct TAnnualSource {
  TPlan* Plan = nullptr;
  TAnnualFigures Figures;
  TAnnualAreas Areas;
  std::string Cent = "c";
  std::string Dollar = "$";
  std::string Tailing = "Tailing";
  int MidWinterMonth = 7;
  std::vector<int> MonthCodes;
  std::vector<std::string> MonthCaptions;  // "mmm yy"
  std::vector<TMonthEra> MonthEras;
  int DisplayDays = 0;
};
// Computes the figures of APlan (see ComputeAnnualFigures) and gathers the rest; an empty source for none.
TAnnualSource MakeAnnualSource(TPlan* APlan);

TAnnualLook AnnualCellLook(TAnnualBand ABand, int AGroup, int ACol, int ARow);
// The era a cell's data look takes: its month's on the month rows of "PGR" and "Demand(Mth)", meNone elsewhere.
TMonthEra AnnualCellEra(TAnnualBand ABand, int AGroup, int ARow, const TAnnualSource& ASource);
// The era of display month ARow of AEras; meNone past them.
TMonthEra MonthRowEra(const std::vector<TMonthEra>& AEras, int ARow);
// Sets the text, number format, spans, widths, sides and fill of a cell of the group ACell.Group() after its look:
// every value is read here from the source and the model, at paint time.
void AnnualCell(TAnnualBand ABand, TReportCell& ACell, const TAnnualSource& ASource);

// "Sheep:Beef:Deer" as three whole percentages of the daily DM of each, each rounded half to even on its own; the
// amounts as they are (formatted "0") when they add up to 0.
std::string SpeciesRatioText(float ASheep, float ABeef, float ADeer);
// "Live Wt. Wintered (1 Jul) (kg/ha)" for mid-winter month 7, "(1 Jan)" for month 1.
std::string WinteredCaption(int AMidWinterMonth);
// The built-in stock class indices that block ABlock (0 female offspring, 1 male offspring, 2 one-year females,
// 3 one-year males, 4 two-year+ females, 5 two-year+ males) of "Ent.Sale" sums for an enterprise of the species;
// none for dairy or another block.
std::vector<int> EntSaleClasses(TSpecies ASpecies, int ABlock);
