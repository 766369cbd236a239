/*
 * Turns the figures held by the report into the text, numbers, spans, colours and lines of one
 * table cell at a time. HeaderCell, DataCell and TotalCell are the entry points for the three
 * bands; they share the helpers for column widths, group lines and grey text, so a column looks
 * alike from heading to total. The only state kept here is the face colour. Everything else is
 * read from the report as its last Refresh left it, with FMaxCol, FMaxRow and the bars matching
 * the data. Numbers pass through ValueCell, except in the product rows, which compute their own.
 */
#include "reports/stock/production/production_cells.h"

#include <optional>
#include <string>

#include "analysis/prod_field.h"
#include "analysis/prod_period.h"
#include "common/draw/color_utils.h"
#include "controls/grid/report_cell.h"
#include "controls/palette/report_colors.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month.h"
#include "model/calendar/month_list.h"
#include "model/calendar/month_range.h"
#include "model/periods/stock_sub_data.h"
#include "model/stock/mob.h"
#include "reports/stock/common/mob_name_column.h"
#include "reports/stock/production/production_report.h"
#include "reports/stock/production/production_values.h"

namespace {

constexpr TColour kProductionGrey = 0x808080;
constexpr TColour kProductionMagenta = 0xFF00FF;
// Columns 3 to 6 hold the incoming details before their total in 7, and 8 to 13 the outgoing
// details before theirs in 14. The spans and widths below rely on these positions.
constexpr int kProductionInCol = 7;
constexpr int kProductionOutCol = 14;
constexpr int kProductionCloseCol = 15;
constexpr int kProductionGainCol = 16;
constexpr int kProductionLiveWtCol = 18;

// The grey line between the months of ten-day rows.
void GreyLine(TFrameSide& ASide) {
  ASide.Show();
  ASide.SetColor(kProductionGrey);
}

}  // namespace

bool TProductionCells::HeaderOwnerDrawn(int ACol, int ARow) const {
  if (ARow != 0) return false;
  switch (ACol) {
    case 0:
      return FReport.GetNameChanges();
    case 1:
    case kProductionInCol:
    case kProductionOutCol:
      return true;
    case 3:
      return FReport.FExpandIncoming;
    case 8:
      return FReport.FExpandOutgoing;
    default:
      return false;
  }
}

// Hides a column by giving it width 0 rather than removing it, so column numbers stay the same
// whether a group is expanded or collapsed. Widths of the other columns are left as they were.
void TProductionCells::SetColumn(TReportCell& ACell) const {
  const int col = ACell.Col();
  if (col == 0) ACell.SetColWidth(FReport.GetNameChanges() ? 0.5 : 0);
  if (col >= 3 && col <= 6 && !FReport.FExpandIncoming) ACell.SetColWidth(0);
  if (col >= 8 && col <= 13 && !FReport.FExpandOutgoing) ACell.SetColWidth(0);
}

// Draws the vertical lines between column groups; call it after the frame has been hidden, or its
// lines are lost.
void TProductionCells::SetGroupLines(TReportCell& ACell) const {
  const int col = ACell.Col();
  if (col <= 1) ACell.Frame().Left().Show();
  if (col == FReport.FMaxCol) ACell.Frame().Right().Shadow();
  if (col == kProductionCloseCol) ACell.Frame().Right().Show();
  if (col == kProductionGainCol) ACell.Frame().Left().Show();
  // Expanding either group brings in the lines round both. A boundary is set on the two cells that
  // meet there: right of 2 and left of 3, right of 7 and left of 8, right of 14 and left of 15.
  if (FReport.FExpandIncoming || FReport.FExpandOutgoing) {
    if (col == 2 || col == kProductionInCol || col == kProductionOutCol) ACell.Frame().Right().Show();
    if (col == 3 || col == 8 || col == kProductionCloseCol) ACell.Frame().Left().Show();
  }
}

// Column 6 (found) and 12 (lost) follow one option and column 13 (died) another. Only the text
// colour changes, so the weights remain readable.
void TProductionCells::SetGrey(TReportCell& ACell) const {
  const int col = ACell.Col();
  const bool lostFound = (col == 6 || col == 12) && !FReport.FFilter2.GetValueLostFound();
  const bool died = col == 13 && !FReport.FFilter2.GetValueDeaths();
  if (lostFound || died) ACell.SetTextColor(kProductionGrey);
}

void TProductionCells::HeaderCell(TReportCell& ACell) const {
  const int row = ACell.Row();
  const int col = ACell.Col();
  // Column 18 lies beyond FMaxCol unless the diagnostic feature is on; such a cell is left
  // untouched.
  if (col > FReport.FMaxCol) return;
  SetColumn(ACell);
  ACell.SetColor(kHeaderCellColor);
  ACell.SetShrinkText(false);
  ACell.Frame().SetVisible(false);
  if (row == 0) ACell.Frame().Top().Show();
  if (row == 1) ACell.Frame().Bottom().Show();
  SetGroupLines(ACell);
  SetGrey(ACell);
  ACell.SetOwnerDraw(HeaderOwnerDrawn(col, row));
  const std::string unit = ProductionUnitText(FReport.FDenomCode);
  // A heading over both rows is written in row 0 only. The row 1 cell lies under the span, so the
  // bottom line has to be set on the row 0 cell.
  const auto both = [&](const std::string& AText) {
    if (row != 0) return;
    ACell.SetText(AText);
    ACell.SetRowSpan(2);
    ACell.Frame().Bottom().Show();
  };
  const auto pair = [&](const std::string& ATop, const std::string& ABottom) {
    ACell.SetText(row == 0 ? ATop : ABottom);
  };
  switch (col) {
    case 0:
      if (FReport.GetNameChanges()) {
        both("Month");
        // The name column and the month column share one heading, hence the span of two; without
        // name changes column 0 has no width and column 1 carries the heading alone.
        if (row == 0) ACell.SetColSpan(2);
      }
      break;
    case 1:
      both("Month");
      break;
    case 2:
      pair("Open", unit);
      break;
    case 3:
      if (row == 0 && FReport.FExpandIncoming) {
        ACell.SetText("In " + unit);
        // Five columns, 3 to 7: the four details and their total.
        ACell.SetColSpan(5);
      } else if (row == 1) {
        ACell.SetText("Buy");
      }
      break;
    case 4:
    case 10:
      if (row == 1) ACell.SetText("Transfer");
      break;
    case 5:
    case 11:
      if (row == 1) ACell.SetText("Wean");
      break;
    case 6:
      if (row == 1) ACell.SetText("Found");
      break;
    case kProductionInCol:
      // With the group expanded the unit already stands in the group heading, so the lower row
      // reads "Total" instead.
      pair("In", FReport.FExpandIncoming ? "Total" : unit);
      break;
    case 8:
      if (row == 0 && FReport.FExpandOutgoing) {
        ACell.SetText("Out " + unit);
        // Seven columns, 8 to 14: the six details and their total.
        ACell.SetColSpan(7);
      } else if (row == 1) {
        ACell.SetText("Sell");
      }
      break;
    case 9:
      if (row == 1) ACell.SetText("Shear");
      break;
    case 12:
      if (row == 1) ACell.SetText("Lost");
      break;
    case 13:
      if (row == 1) ACell.SetText("Die");
      break;
    case kProductionOutCol:
      pair("Out", FReport.FExpandOutgoing ? "Total" : unit);
      break;
    case kProductionCloseCol:
      pair("Close", unit);
      break;
    case kProductionGainCol:
      pair("Gain", unit);
      break;
    case 17:
      pair("Gain", unit + "/d");
      break;
    case kProductionLiveWtCol:
      both("Avg Lwt");
      ACell.SetTextColor(kProductionMagenta);
      break;
    default:
      break;
  }
}

// Fills a numeric cell from a production period and the stock data that supplies its denominator.
// With ADisplay true the stock comes from the whole display range and AStockRow is ignored;
// otherwise AStockRow must be the same row as APeriod, or a weight would be divided by another
// month's stock. A missing period, stock or value leaves the cell blank.
void TProductionCells::ValueCell(TReportCell& ACell, const TProdPeriod* APeriod, int AStockRow, bool ADisplay) const {
  const int col = ACell.Col();
  ACell.SetWideStr("00000");
  ACell.SetBlankZero(true);
  if (FReport.GetNoValues()) {
    ACell.SetAlignment(caCenterRight);
    return;
  }
  ACell.SetAlignment(caCenter);
  ACell.SetDecimals(ProductionDecimals(FReport.FDenomCode, col));
  if (col == kProductionLiveWtCol) ACell.SetTextColor(kProductionMagenta);
  SetGrey(ACell);
  const TStockSubData* stock = ADisplay ? FReport.GetDisplayStock() : FReport.GetRowStock(AStockRow);
  if (!APeriod || !stock) return;
  const std::optional<double> value =
      ProductionCellValue(*APeriod, ReadProductionStock(*stock, FReport.FDenomCode), col, FReport.FDenomCode,
                          FReport.FIncludeEmptyDays);
  if (value) ACell.SetAsFloat(*value);
}

void TProductionCells::NameCell(TReportCell& ACell, int ARow) const {
  ACell.SetRotateText(true);
  ACell.SetShrinkText(false);
  ACell.SetColor(kDataRowColor);
  ACell.Frame().Show();
  if (!FReport.FMob || !FReport.FCal || !FReport.GetNameChanges()) return;
  // The last argument is the number of table rows per month, so that a name's span covers three
  // rows for each month when ten-day parts are shown.
  const TMobNameCell name =
      MobNameCellAt(FReport.FMob->GetNames(), FReport.FCal->GetDisplay(), ARow, FReport.FTenDaily ? 3 : 1);
  // Only the row where a name begins gets text and a span; the rows after it are covered by that
  // span.
  if (!name.Starts) return;
  ACell.SetText(name.Name);
  ACell.SetRowSpan(name.RowSpan);
}

void TProductionCells::DataCell(TReportCell& ACell) const {
  const int row = ACell.Row();
  const int col = ACell.Col();
  if (col > FReport.FMaxCol) return;
  const bool tenDaily = FReport.FTenDaily;
  // With ten-day rows, row 7 gives month 7 / 3 = 2 (the third month) and part 7 % 3 + 1 = 2. Part
  // 0 stands for a whole month.
  const int month = tenDaily ? row / 3 : row;
  const int subCode = tenDaily ? row % 3 + 1 : 0;
  SetColumn(ACell);
  ACell.Frame().SetVisible(false);
  // Name and month cells span several ten-day rows, so shading by odd and even rows is kept off
  // them.
  const bool plain = tenDaily && col <= 1;
  ACell.SetColor(!plain && row % 2 == 1 ? GetRowShadingColor(ACell.Preview()) : kDataRowColor);
  if (row == 0) ACell.Frame().Top().Show();
  if (row == FReport.FMaxRow) ACell.Frame().Bottom().Show();
  SetGroupLines(ACell);
  if (tenDaily) {
    if (subCode == 1) GreyLine(ACell.Frame().Top());
    if (subCode == 3) GreyLine(ACell.Frame().Bottom());
    if (col == 1) GreyLine(ACell.Frame().Right());
    if (col == 2) GreyLine(ACell.Frame().Left());
  }
  // Rows past the last month keep their background and lines but get no content. Without a
  // calendar the month count is 0, so this return also protects the use of FCal below.
  if (month >= FReport.GetMonthCount()) return;
  if (col == 0) {
    NameCell(ACell, row);
    return;
  }
  if (col == 1) {
    // Parts 2 and 3 lie under the three-row span set by part 1.
    if (subCode > 1) return;
    if (const TMonth* m = FReport.FCal->GetDisplay().GetMonths().GetMonth(month)) ACell.SetText(m->GetShortCaption());
    if (subCode == 1) ACell.SetRowSpan(3);
    return;
  }
  // Both period lists are indexed by table row: the ten-day list runs in row order too, so no
  // conversion through the month is needed.
  const TProdPeriod* period =
      tenDaily ? FReport.FData.GetSubMonths().GetPeriod(row) : FReport.FData.GetMonths().GetPeriod(row);
  ValueCell(ACell, period, row, false);
}

void TProductionCells::TotalCell(TReportCell& ACell) const {
  const int row = ACell.Row();
  const int col = ACell.Col();
  if (col > FReport.FMaxCol) return;
  SetColumn(ACell);
  ACell.Frame().SetVisible(false);
  if (row == 0) {
    ACell.SetColor(kDataRowColor);
    ACell.Frame().Bottom().Shadow();
    SetGroupLines(ACell);
    if (col == 0) return;
    if (col == 1) {
      ACell.SetText("Total");
      return;
    }
    ValueCell(ACell, &FReport.FData.GetDisplay(), 0, true);
    return;
  }
  // Row 1 is one filler cell across the FMaxCol + 1 columns, separating the total from the product
  // rows.
  if (row == 1) {
    if (col == 0) {
      ACell.SetColSpan(FReport.FMaxCol + 1);
      ACell.SetColor(FFaceColor);
      ACell.Frame().Top().Show();
      ACell.Frame().Bottom().Show();
    }
    return;
  }
  ProductTotalCell(ACell, row);
}

// Lays out the rows from 2 on by k, counted from the first product. With two bars, k = 0 and 1 are
// the products, 2 their total, 3 the feed conversion and 4 the gross margin.
void TProductionCells::ProductTotalCell(TReportCell& ACell, int ARow) const {
  const int col = ACell.Col();
  const int k = ARow - 2;
  const int bars = FReport.FBars.GetCount();
  // The value goes in a column that is visible in either state: 3 when the incoming details show,
  // otherwise 7. For v = 7 and FMaxCol = 17 the caption spans the 6 columns 1 to 6 and the filler
  // the 10 columns 8 to 17.
  const int v = FReport.FExpandIncoming ? 3 : kProductionInCol;
  ACell.SetColor(ARow % 2 == 1 ? GetRowShadingColor(ACell.Preview()) : kDataRowColor);
  if (col == 0) {
    ACell.SetColor(FFaceColor);
    ACell.Frame().Right().Show();
    return;
  }
  if (col == v + 1) {
    ACell.SetColSpan(FReport.FMaxCol - v);
    ACell.SetColor(FFaceColor);
    ACell.Frame().Left().Show();
    return;
  }
  if (col != 1 && col != v) return;
  if (k == 0) ACell.Frame().Top().Show();
  if (k == bars + 2) ACell.Frame().Bottom().Shadow();
  const TProdField& total = FReport.FData.GetDisplay().GetWeight();
  const float gain = total.GetGain();
  const char code = FReport.FDenomCode;
  if (col == 1) {
    ACell.SetColSpan(v - 1);
    ACell.SetAlignment(caLeft);
    ACell.Frame().Left().Show();
    if (k < bars) {
      ACell.SetText("kg " + FReport.FBars.GetBar(k)->Caption + " " + FReport.FDenomCaption);
    } else if (k == bars) {
      ACell.SetText("kg Total Product " + FReport.FDenomCaption);
      ACell.SetBold(true);
    } else if (k == bars + 1) {
      ACell.SetText(std::string(FReport.FDM == 'S' ? "kg StdDM" : "kg DM") + " Eaten per kg Product (FCE)");
    } else if (k == bars + 2) {
      ACell.SetText("$ Gross Margin per kg Product");
    }
    return;
  }
  ACell.SetAlignment(caCenterRight);
  ACell.SetWideStr("000.0");
  ACell.SetDecimals(code == 'T' ? 0 : 1);
  ACell.SetBlankZero(true);
  ACell.Frame().Right().Shadow();
  const TStockSubData* stock = FReport.GetDisplayStock();
  const float d = stock && !FReport.GetNoValues() ? stock->GetDenom(code) : 0.0f;
  // Without a positive denominator the whole value column stays blank, including the two ratio
  // rows that do not divide by it.
  if (!(d > 0)) return;
  if (k < bars) {
    const TProductionBar& bar = *FReport.FBars.GetBar(k);
    const TProdPeriod& display = FReport.GetProductData(bar.Index).GetDisplay();
    // The field has to match the product tree chosen by the same Index.
    const TProdField& field = bar.Index == 0 ? display.GetCarcWt() : bar.Index == 1 ? display.GetWoolWt()
                                                                                    : display.GetVelvWt();
    ACell.SetAsFloat(static_cast<double>(field.GetGain()) / d);
  } else if (k == bars) {
    ACell.SetBold(true);
    ACell.SetAsFloat(static_cast<double>(gain) / d);
  } else if (k == bars + 1) {
    // Feed and gain are both totals of the display range, so the denominator would cancel out:
    // 12000 kg eaten for 800 kg gained gives 15 in whatever unit is chosen. A zero gain leaves the
    // cell blank.
    if (gain != 0) ACell.SetAsFloat(static_cast<double>(FReport.FDMEaten) / gain);
  } else if (k == bars + 2) {
    ACell.SetDecimals(2);
    // Refresh fills no gross margin for a mob, so the cell is left blank.
    if (gain != 0 && FReport.FSelCode != 'M') ACell.SetAsFloat(static_cast<double>(FReport.FGM) / gain);
  }
}
