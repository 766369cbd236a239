/*
 * Reads a plan's area, feed eaten and gross margin and turns them, with the production data, into
 * the cells of one table. Update comes before the cell methods: it keeps the data pointer and the
 * figures and numbers the rows that follow the products, and both the row counts and the cell
 * methods rest on those numbers. DataCell shades a cell and passes it to ProductCell or, with the
 * row counted again from 0, to IndicatorCell, which divides by the area or by the net product.
 */
#include "reports/stock/prodrec/prodrec_cells.h"

#include "analysis/farm_production_data.h"
#include "common/draw/color_utils.h"
#include "common/number_format.h"
#include "controls/grid/report_cell.h"
#include "controls/palette/report_colors.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/plan.h"
#include "model/finance/financial_parameter.h"
#include "model/finance/plan_financial_data.h"
#include "model/finance/plan_financial_period_list.h"
#include "model/finance/plan_financial_period_list_set.h"
#include "model/finance/plan_financial_period_set.h"
#include "model/periods/diet_field.h"
#include "model/periods/intake_field.h"
#include "model/periods/intake_sub_field.h"
#include "model/periods/simple_field1.h"
#include "model/periods/stock_data.h"
#include "model/periods/stock_period_list.h"
#include "model/periods/stock_period_list_set.h"
#include "model/periods/stock_period_set.h"
#include "model/periods/stock_sub_data.h"
#include "model/stock/livestock_species.h"

// Each source is tested for null on its own, so a plan without a calendar or financial periods
// still yields the other figures. What can't be read keeps its default of 0, and as a divisor that
// 0 leaves the value cell empty in IndicatorCell.
TProdRecFigures ReadProdRecFigures(TPlan& APlan, char ADenom, int AUnit) {
  TProdRecFigures figures;
  if (const TCalendar* cal = APlan.GetCal()) {
    const TMonthRange& display = cal->GetDisplay();
    figures.Area = APlan.GetDenom(ADenom, display.GetStartDateInt(), display.GetEndDateInt(), AUnit);
  }
  if (TStockPeriodListSet* stock = APlan.GetStockPeriods())
    if (TStockPeriodList* list = stock->GetAllUnits())
      figures.DMEaten =
          list->GetDisplay().GetData().GetOnFarm().GetDemandInclShed().GetTotal().GetEaten().GetStdDM().GetTotal();
  if (TPlanFinancialPeriodListSet* financial = APlan.GetFinancialPeriods())
    if (TPlanFinancialPeriodList* list = financial->GetAllUnits())
      figures.MarginDollars = list->GetDisplay().GetData().GetMargin().GetDollars();
  figures.AnySheep = APlan.GetAnyBySpecies(spSheep, -1);
  figures.AnyDeer = APlan.GetAnyBySpecies(spDeer, -1);
  return figures;
}

// The "[*]" that opens each text is the mark IndicatorCell puts after its per-area labels, so the
// two must stay the same. The area is given to one decimal.
std::string ProdRecAreaNote(char ADenom, float AArea) {
  const char* text = nullptr;
  switch (ADenom) {
    case 'A':
      text = "[*] Total area (including non-pastoral blocks) = ";
      break;
    case 'E':
      text = "[*] Average effective area (excluding cash crops) = ";
      break;
    case 'F':
      text = "[*] Farm area (pastoral blocks only) = ";
      break;
    case 'G':
      text = "[*] Average grazing area (excluding conservation and crops) = ";
      break;
    default:
      return std::string();
  }
  return text + FormatPattern(AArea, "0.0") + " ha";
}

void TProdRecCells::Update(const TFarmProductionData* AData, const TProdRecFigures& AFigures,
                           const std::string& ADenomCaption, const std::string& ADollarSign) {
  FData = AData;
  FFigures = AFigures;
  FDenomCaption = ADenomCaption;
  FDollarSign = ADollarSign;
  // Everything goes back to -1 first, so that no row number from an earlier plan survives when
  // there is no data or a species has gone.
  FBlankRow = FMeatRow = FWoolRow = FVelvetRow = FTotalRow = FDMRow = FGMRow = -1;
  if (!FData) return;
  int next = 0;
  FBlankRow = next++;
  FMeatRow = next++;
  // Optional rows take a number only when shown, which keeps the numbering free of gaps. With
  // sheep but no deer the rows are blank 0, meat 1, wool 2, total 3, dry matter 4 and margin 5,
  // and velvet stays -1.
  if (FFigures.AnySheep) FWoolRow = next++;
  if (FFigures.AnyDeer) FVelvetRow = next++;
  FTotalRow = next++;
  FDMRow = next++;
  FGMRow = next;
}

int TProdRecCells::ProductRowCount() const { return FData ? FData->GetRowCount() : 0; }

// Relies on FGMRow being the last indicator: 10 product rows and FGMRow 5 give 16 rows. A new
// indicator placed after it has to be counted here.
int TProdRecCells::DataRowCount() const { return FData ? ProductRowCount() + FGMRow + 1 : 0; }

void TProdRecCells::HeaderCell(TReportCell& ACell) const {
  static const char* const kHeadings[kMaxCol + 1] = {"Total Product (kg)", "Open", "Wean In", "Wean Out", "Buy",
                                                     "Sell/Shear", "Tr. In", "Tr. Out", "Close", "Net Produced"};
  const int col = ACell.Col();
  if (col < 0 || col > kMaxCol) return;
  ACell.SetColor(kHeaderCellColor);
  ACell.SetAlignment(caCenter);
  ACell.Frame().SetVisible(false);
  ACell.Frame().Top().Show();
  ACell.Frame().Bottom().Show();
  if (col == 0) {
    ACell.SetColWidth(1.5);
    ACell.Frame().Left().Show();
  }
  if (col == kMaxCol) ACell.Frame().Right().Shadow();
  ACell.SetText(kHeadings[col]);
}

void TProdRecCells::SetShading(TReportCell& ACell) const {
  // Product and indicator rows alternate alike, counted from the first product row.
  ACell.SetColor(ACell.Row() % 2 == 1 ? GetRowShadingColor(ACell.Preview()) : kDataRowColor);
  ACell.Frame().SetVisible(false);
  if (ACell.Col() == 0) {
    ACell.SetColWidth(1.5);
    ACell.Frame().Left().Show();
  }
  if (ACell.Col() == kMaxCol) ACell.Frame().Right().Shadow();
  if (ACell.Row() == DataRowCount() - 1) ACell.Frame().Bottom().Shadow();
}

void TProdRecCells::DataCell(TReportCell& ACell) const {
  if (!FData) return;
  // Shading comes first because it hides the whole frame; the lines that the two methods below
  // show would be lost if it ran after them.
  SetShading(ACell);
  const int row = ACell.Row();
  if (row < ProductRowCount())
    ProductCell(ACell, row);
  else
    IndicatorCell(ACell, row - ProductRowCount());
}

void TProdRecCells::ProductCell(TReportCell& ACell, int ARow) const {
  const TFarmProductionRow& r = *FData->GetRow(ARow);
  // The row after this one may not exist, hence the null test before its flags are read.
  const TFarmProductionRow* next = FData->GetRow(ARow + 1);
  ACell.SetBold(r.IsHeading || r.IsTotal);
  if (r.IsHeading) {
    ACell.Frame().Top().Show();
    ACell.Frame().Bottom().Show();
  }
  if (r.IsTotal) ACell.Frame().Top().Show();
  // The edge between two rows is drawn from both sides: as the top of a heading or total and as
  // the bottom of the row before it.
  if (next && (next->IsHeading || next->IsTotal)) ACell.Frame().Bottom().Show();
  if (ARow == DataRowCount() - 1) ACell.Frame().Bottom().Shadow();
  const int col = ACell.Col();
  if (col == 0) {
    ACell.SetAlignment(caCenter);
    ACell.SetShrinkText(false);
    ACell.SetText(r.Caption);
    return;
  }
  // The order has to match kHeadings in HeaderCell. Entry 0 only fills the place of the caption
  // column, which has returned by now.
  const float values[kMaxCol + 1] = {0, r.Open, r.WeanIn, r.WeanOut, r.Buy, r.Sell, r.TrIn, r.TrOut, r.Close,
                                     r.GetNet()};
  if (col > kMaxCol) return;
  ACell.SetBlankZero(true);
  ACell.SetFormat(",0");
  ACell.SetAsFloat(values[col]);
}

void TProdRecCells::IndicatorCell(TReportCell& ACell, int AIndicator) const {
  if (AIndicator == FBlankRow) {
    ACell.Frame().Top().Show();
    return;
  }
  const TFarmProductionRow* total = FData->GetGrandTotal();
  // Without a grand total the net is 0, so the two rows per kilogram of product show no value.
  const float net = total ? total->GetNet() : 0;
  // With the caption "/Farm ha" the meat label reads "kg Meat /Farm ha [*]".
  const std::string perArea = " " + FDenomCaption + " [*]";
  std::string label;
  float value = 0;
  float divisor = 0;
  bool blankZero = false;
  // A hidden row's -1 never matches here, since DataCell passes positions from 0 up.
  if (AIndicator == FMeatRow) {
    label = "kg Meat" + perArea;
    value = FData->FTotMeat;
    divisor = FFigures.Area;
    blankZero = true;
  } else if (AIndicator == FWoolRow) {
    label = "kg Wool" + perArea;
    value = FData->FTotWool;
    divisor = FFigures.Area;
  } else if (AIndicator == FVelvetRow) {
    label = "kg Velvet" + perArea;
    value = FData->FTotVelvet;
    divisor = FFigures.Area;
  } else if (AIndicator == FTotalRow) {
    label = "kg Total Product" + perArea;
    value = net;
    divisor = FFigures.Area;
  } else if (AIndicator == FDMRow) {
    label = "kg DM Eaten per kg Product";
    value = FFigures.DMEaten;
    divisor = net;
  } else if (AIndicator == FGMRow) {
    label = FDollarSign + " Gross Margin per kg Product";
    value = FFigures.MarginDollars;
    divisor = net;
  } else {
    return;
  }
  switch (ACell.Col()) {
    case 0:
      ACell.SetColSpan(2);
      ACell.SetAlignment(caLeft);
      ACell.SetText(label);
      break;
    case 2:
      ACell.SetColSpan(2);
      ACell.SetAlignment(caCenterRight);
      ACell.SetWideStr("1000.00");
      ACell.SetBlankZero(blankZero);
      ACell.SetDecimals(2);
      // 24,000 kg over 120 ha shows as 200.00. Net product can be negative as well as 0, and the
      // test leaves the cell empty in both cases.
      if (divisor > 0) ACell.SetAsFloat(static_cast<double>(value) / divisor);
      break;
    default:
      break;
  }
}
