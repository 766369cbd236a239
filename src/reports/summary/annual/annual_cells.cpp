/*
 * Sets the size and look of the annual summary's tabs and routes each cell to the rules of its tab
 * family. A fixed table describes the tabs, and AnnualGroupShape stretches it by the number of
 * months or enterprises. MakeAnnualSource gathers figures, areas, labels and display months from
 * the plan, and AnnualCell passes that source on with each cell. The helpers in annual_kit draw
 * sides, shade rows and write numbers for those rules.
 */
#include "reports/summary/annual/annual_cells.h"

#include <cmath>

#include "common/draw/color_utils.h"
#include "common/number_format.h"
#include "controls/grid/report_cell.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month.h"
#include "model/calendar/month_list.h"
#include "model/calendar/month_range.h"
#include "model/core/farm_context.h"
#include "model/core/plan.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/sex_type.h"
#include "model/stock/stock_class.h"
#include "model/stock/stock_class_list.h"
#include "reports/summary/annual/annual_cell_kit.h"

namespace {

// kTabs is indexed by group number, so its rows have to stay in the order of the group constants.
// AnnualGroupShape overwrites DataRows for the monthly tabs and Cols for the enterprise tabs.
struct TAnnualTab {
  const char* Caption;
  const char* Button;
  int ButtonWidth;
  int HeaderRows;
  int Cols;  // for the enterprise tabs: the caption columns
  int DataRows;
  int TotalRows;
};

// Groups 0 and 2 have one data row a month; the enterprise tabs one column (two on "Ent.Breed") per enterprise.
constexpr TAnnualTab kTabs[kAnnualGroupCount] = {
    {"PGR", "PGR", 60, 2, 2, 0, 2},
    {"Supply", "Supply", 60, 2, 4, 6, 0},
    {"Demand(Mth)", "Demand(Mth)", 70, 2, 5, 0, 2},
    {"Demand", "Demand", 60, 2, 4, 7, 0},
    {"Repro", "Repro", 60, 2, 6, 14, 0},
    {"Repro(diag)", "Repro(Diag)", 70, 2, 6, 6, 0},
    {"Financial", "Financial", 65, 2, 5, 27, 0},
    {"Ent.Summ", "Ent.Summ", 65, 2, 2, 7, 0},
    {"Ent.Finish", "Ent.Finish", 65, 2, 2, 12, 0},
    {"Ent.Breed", "Ent.Breed", 65, 3, 2, 12, 0},
    {"Ent.Sale", "Ent.Sale", 65, 2, 2, 24, 0},
    {"Profit", "Profit", 60, 1, 4, 16, 0},
    {"Indices", "Indices", 60, 1, 2, 10, 0},
    {"Capital", "Capital", 60, 1, 5, 16, 0},
    {"Expenditure", "Expenditure", 70, 1, 4, 21, 0},
};

// Every lookup in kTabs is guarded by this test; a bad group gives an empty shape, an empty
// caption or a width of 0.
bool ValidAnnualGroup(int AGroup) { return AGroup >= 0 && AGroup < kAnnualGroupCount; }

}  // namespace

TAnnualGroupShape AnnualGroupShape(int AGroup, int AMonths, int AEnterprises) {
  if (!ValidAnnualGroup(AGroup)) return {};
  const TAnnualTab& tab = kTabs[AGroup];
  TAnnualGroupShape shape{tab.Caption, tab.HeaderRows, tab.Cols, tab.DataRows, tab.TotalRows};
  if (AGroup == agPGR || AGroup == agDemandMth) shape.DataRows = AMonths;
  // The 2 stands for the caption columns: three enterprises give 5 columns here and 2 * 3 + 2 = 8
  // on the breeding tab.
  if (AGroup == agEntSumm || AGroup == agEntFinish || AGroup == agEntSale) shape.Cols = AEnterprises + 2;
  if (AGroup == agEntBreed) shape.Cols = 2 * AEnterprises + 2;
  return shape;
}

const char* AnnualButtonCaption(int AGroup) { return ValidAnnualGroup(AGroup) ? kTabs[AGroup].Button : ""; }
int AnnualButtonWidth(int AGroup) { return ValidAnnualGroup(AGroup) ? kTabs[AGroup].ButtonWidth : 0; }
// A range test, so a group numbered between these two constants counts as an accounts tab as well.
bool IsAnnualAccountsGroup(int AGroup) { return AGroup >= agProfit && AGroup <= agExpenditure; }

TAnnualSource MakeAnnualSource(TPlan* APlan) {
  TAnnualSource source;
  source.Plan = APlan;
  // Without a plan the source keeps its default values. A missing context or calendar below
  // likewise leaves just its own fields at their defaults.
  if (!APlan) return source;
  source.Figures = ComputeAnnualFigures(*APlan);
  source.Areas = AnnualAreas(*APlan);
  if (const TFarmContext* context = APlan->GetContext()) {
    source.Cent = context->GetCentSign();
    source.Dollar = context->GetDollarSign();
    source.Tailing = context->GetLabelTailing();
    source.MidWinterMonth = context->GetMidWinterMonth();
  }
  if (const TCalendar* cal = APlan->GetCal()) {
    const TMonthList& months = cal->GetDisplay().GetMonths();
    // The three lists grow together, so one index means the same month in each. In the monthly
    // tabs that index is also the data row, which MonthRowEra relies on.
    for (int i = 0; i < months.GetCount(); ++i) {
      source.MonthCodes.push_back(months.GetMonth(i)->GetCode());
      source.MonthCaptions.push_back(months.GetMonth(i)->GetShortCaption());
      source.MonthEras.push_back(months.GetMonth(i)->GetEra());
    }
    source.DisplayDays = cal->GetDisplay().GetDays();
  }
  return source;
}

TMonthEra MonthRowEra(const std::vector<TMonthEra>& AEras, int ARow) {
  // The test also covers a plan without a calendar, whose list of eras is empty.
  return ARow >= 0 && ARow < static_cast<int>(AEras.size()) ? AEras[static_cast<size_t>(ARow)] : meNone;
}

TMonthEra AnnualCellEra(TAnnualBand ABand, int AGroup, int ARow, const TAnnualSource& ASource) {
  // Only in the data band of the two monthly tabs does a row number stand for a month.
  if (ABand != abData || (AGroup != agPGR && AGroup != agDemandMth)) return meNone;
  return MonthRowEra(ASource.MonthEras, ARow);
}

TAnnualLook AnnualCellLook(TAnnualBand ABand, int AGroup, int ACol, int /*ARow*/) {
  if (ABand == abHeader) return alHeader1;
  switch (AGroup) {
    // Captions and figures alternate in this tab: of its six columns 0, 2 and 4 take the header
    // look and 1, 3 and 5 the data look.
    case agRepro: return ACol % 2 == 0 ? alHeader2 : alData;
    case agFinancial:
    case agEntSumm:
    case agEntFinish:
    case agEntBreed:
    case agEntSale: return ACol <= 1 ? alHeader2 : alData;
    default: return ACol == 0 ? alHeader2 : alData;
  }
}

void AnnualCell(TAnnualBand ABand, TReportCell& ACell, const TAnnualSource& ASource) {
  using namespace annual_kit;
  // Has to come before the tab rules, which show the sides they want; run after them, it would
  // erase their lines.
  HideSides(ACell);
  if (ABand == abHeader) ACell.SetBold(true);
  switch (ACell.Group()) {
    case agPGR:
    case agSupply:
    case agDemandMth:
    case agDemand: PastureCell(ABand, ACell, ASource); break;
    case agRepro:
    case agReproDiag: ReproCell(ABand, ACell, ASource); break;
    case agFinancial: FinancialCell(ABand, ACell, ASource); break;
    case agEntSumm:
    case agEntFinish:
    case agEntBreed:
    case agEntSale: EnterpriseCell(ABand, ACell, ASource); break;
    case agProfit:
    case agIndices:
    case agCapital:
    case agExpenditure: AccountsCell(ABand, ACell, ASource); break;
    default: break;
  }
  // Runs after the rules, so on odd rows the shading replaces any colour they set. Column 0 of the
  // financial tab is left out and keeps its own.
  if (ABand != abHeader && !(ACell.Group() == agFinancial && ACell.Col() == 0)) ShadeRow(ACell);
}

std::string SpeciesRatioText(float ASheep, float ABeef, float ADeer) {
  double shares[3] = {ASheep, ABeef, ADeer};
  const double sum = double{ASheep} + ABeef + ADeer;
  // With a sum of 0 the shares stay as passed, so three zeros give "0:0:0". Otherwise each share
  // is rounded by itself and the parts need not add up to 100: equal values give "33:33:33", while
  // 300, 100 and 100 give "60:20:20".
  if (sum != 0)
    for (double& share : shares) share = std::nearbyint(share / sum * 100);
  return FormatPattern(shares[0], "0") + ":" + FormatPattern(shares[1], "0") + ":" + FormatPattern(shares[2], "0");
}

std::string WinteredCaption(int AMidWinterMonth) {
  static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  // A month outside 1 to 12 falls back to July, so 0 gives "(1 Jul)" and the array index stays in
  // range.
  const int month = AMidWinterMonth >= 1 && AMidWinterMonth <= 12 ? AMidWinterMonth : 7;
  return std::string("Live Wt. Wintered (1 ") + kMonths[month - 1] + ") (kg/ha)";
}

// ABlock packs two choices: even blocks are female and odd ones male or mixed, and half the number
// is the age step. Block 3 for beef is odd with 3 / 2 = 1, so it gives the one-year classes of
// bulls, steers and mixed beef.
std::vector<int> EntSaleClasses(TSpecies ASpecies, int ABlock) {
  std::vector<TSexType> sexes;
  const bool female = ABlock % 2 == 0;
  switch (ASpecies) {
    case spSheep: sexes = female ? std::vector<TSexType>{sxEwe} : std::vector<TSexType>{sxRam, sxWether, sxMixedSheep}; break;
    case spBeef: sexes = female ? std::vector<TSexType>{sxHeifer} : std::vector<TSexType>{sxBull, sxSteer, sxMixedBeef}; break;
    case spDeer: sexes = female ? std::vector<TSexType>{sxHind} : std::vector<TSexType>{sxStag, sxMixedDeer}; break;
    default: return {};
  }
  const TStockClassList& classes = GetStockClassList();
  std::vector<int> result;
  for (TSexType sex : sexes) {
    const TStockClass* found = nullptr;
    switch (ABlock / 2) {
      case 0: found = classes.FindBirthClass(sex); break;
      case 1: found = classes.Find1YrClass(sex); break;
      case 2: found = classes.Find2YrClass(sex); break;
      default: return {};
    }
    // A sex without a class at this age is skipped, so the result can be shorter than the list of
    // sexes, or empty.
    if (found) result.push_back(found->Index());
  }
  return result;
}

namespace annual_kit {

void HideSides(TReportCell& ACell) { ACell.Frame().SetVisible(false); }

void Side(TReportCell& ACell, char ACode, int AWidth) {
  TFrameSide* side = nullptr;
  switch (ACode) {
    case 'L': side = &ACell.Frame().Left(); break;
    case 'T': side = &ACell.Frame().Top(); break;
    case 'R': side = &ACell.Frame().Right(); break;
    case 'B': side = &ACell.Frame().Bottom(); break;
    default: return;
  }
  side->SetVisible(true);
  side->SetWidth(AWidth);
}

void OuterSides(TReportCell& ACell, int ARows, int ACols, int ABottomWidth) {
  if (ACell.Row() == 0) Side(ACell, 'T');
  if (ACell.Col() == 0) Side(ACell, 'L');
  // The span has to be set before this call. With 5 columns, a cell at column 3 spanning 2 ends at
  // 3 + 2 - 1 = 4 and gets the right side; read with a span of 1 it would not.
  if (ACell.Col() + ACell.ColSpan() - 1 >= ACols - 1) Side(ACell, 'R', 2);
  if (ABottomWidth > 0 && ACell.Row() + ACell.RowSpan() - 1 >= ARows - 1) Side(ACell, 'B', ABottomWidth);
}

void ShadeRow(TReportCell& ACell) {
  if (ACell.Row() % 2 == 1) ACell.SetColor(GetRowShadingColor(ACell.Preview()));
}

void Caption(TReportCell& ACell, const std::string& AText, double AWidth) {
  ACell.SetAlignment(caLeft);
  if (AWidth > 0) ACell.SetColWidth(AWidth);
  ACell.SetText(AText);
}

void Value(TReportCell& ACell, double AValue, int ADecimals) {
  // The annual tabs write their numbers without thousands separators.
  ACell.SetDecimals(ADecimals);
  // Two decimals build the pattern "0.00". A count of 0 or less gives "0", which also keeps a
  // negative count out of the cast to an unsigned size.
  ACell.SetFormat(ADecimals > 0 ? "0." + std::string(static_cast<size_t>(ADecimals), '0') : "0");
  ACell.SetAsFloat(AValue);
}

void Ratio(TReportCell& ACell, double AValue, double ADivisor, int ADecimals, bool APositive) {
  // A negative divisor passes unless APositive is set: 10 over -2 shows -5 without it and writes
  // nothing with it.
  if (APositive ? ADivisor > 0 : ADivisor != 0) Value(ACell, AValue / ADivisor, ADecimals);
}

}  // namespace annual_kit
