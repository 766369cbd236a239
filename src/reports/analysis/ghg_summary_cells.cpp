/*
 * Turns the figures of a prepared page record into text, numbers and looks for the cells of two
 * pictures, and works out the geometry and line series for the parts drawn by hand. SummaryCell
 * and BreakdownCell both start with Begin, which paints the ground and frame and returns the
 * display range's data or nothing, then choose by row and column what the cell becomes.
 * Owner-drawn title cells get only their span and style here, so the positions tested in the title
 * functions must stay in step with those in the cell functions. The page record is borrowed and
 * must outlive its use, while the free functions keep no state.
 */
#include "reports/analysis/ghg_summary_cells.h"

#include <algorithm>
#include <cmath>

#include "analysis/gh_data.h"
#include "analysis/gh_period.h"
#include "analysis/gh_period_data.h"
#include "analysis/gh_period_list.h"
#include "common/number_format.h"
#include "controls/grid/report_cell.h"
#include "controls/plot/plot_line.h"
#include "controls/plot/plot_lines.h"
#include "controls/plot/plot_point.h"
#include "reports/analysis/ghg_page_data.h"

namespace {

using G = TGHPeriodData;

// Colour values hold blue in the high byte, then green, then red, so 0xFF0000 is blue and not red.
constexpr TColour kGHGWhite = 0xFFFFFF;
constexpr TColour kGHGLinkBlue = 0xFF0000;  // (0, 0, 255)

// Under the default rounding mode a half goes to the even neighbour: 4.5 gives 4 and 5.5 gives 6.
// Font sizes and bar edges both depend on this.
int RoundEven(double AValue) { return static_cast<int>(std::nearbyint(AValue)); }

// A cell's span, font and colour in one go.
void Look(TReportCell& ACell, int ACols, int ARows, int ASize, bool ABold, TColour AColour) {
  ACell.SetColSpan(ACols);
  ACell.SetRowSpan(ARows);
  // Size 0 leaves the font size the cell already has.
  if (ASize > 0) ACell.SetSize(ASize);
  ACell.SetBold(ABold);
  ACell.SetTextColor(AColour);
}

// A cell the frame draws itself, over ACols columns and ARows rows.
void Drawn(TReportCell& ACell, int ACols, int ARows) {
  ACell.SetColSpan(ACols);
  ACell.SetRowSpan(ARows);
  ACell.SetOwnerDraw(true);
}

// At a fraction line the upper cell colours its bottom side and the lower cell its top side, so
// both halves of the shared edge are grey.
void GreyRule(TFrameSide& ASide) {
  ASide.Show();
  ASide.SetColor(kGHGGreyColour);
}

}  // namespace

void TGHGSummaryCells::Frame(TReportCell& ACell) const {
  ACell.SetColor(kGHGWhite);
  TCellFrame& frame = ACell.Frame();
  // All sides are hidden first, so only cells on the picture's outer edge get a side back.
  frame.SetVisible(false);
  if (ACell.Col() == 0) frame.Left().Show();
  if (ACell.Col() == kCols - 1) frame.Right().Shadow();
  if (ACell.Row() == 0) frame.Top().Show();
  if (ACell.Row() == kRows - 1) frame.Bottom().Shadow();
}

const TGHPeriodData* TGHGSummaryCells::Begin(TReportCell& ACell) const {
  Frame(ACell);
  // The link is settled before the data is looked at, so it appears even without a tree.
  if (ACell.Row() == kHelpRow && ACell.Col() == kHelpCol) {
    HelpLink(ACell);
    return nullptr;
  }
  // The pointer leads into the tree itself and is good only as long as the tree is.
  return FData && FData->Tree ? &FData->Tree->GetDisplay().GetData() : nullptr;
}

void TGHGSummaryCells::HelpLink(TReportCell& ACell) const {
  // Starting at column 12, the span covers columns 12 to 23, the middle third of the 36.
  ACell.SetColSpan(12);
  ACell.SetUnderline(true);
  ACell.SetTextColor(kGHGLinkBlue);
  ACell.SetAlignment(caCenter);
  if (ACell.Preview()) ACell.SetText("Click here to learn more");
}

// With the caption "/Farm ha" the first title reads "Total CO2 Equivalent (kg/Farm ha)", its 2
// lowered and the bracket raised. Without a page record the caption is empty but the titles still
// form.
std::string TGHGSummaryCells::SummaryTitle(int ARow, int ACol) const {
  const std::string caption = FData ? FData->DenomCaption : std::string();
  if (ARow == 0 && ACol == 2) return "Total CO^2# Equivalent ~(kg" + caption + ")";
  if (ARow == 18 && ACol == 2) return "CO^2# Equivalent Efficiency";
  if (ARow == 26 && (ACol == 3 || ACol == 16 || ACol == 28)) return "kg CO^2#e";
  return std::string();
}

std::string TGHGSummaryCells::BreakdownTitle(int ARow, int ACol) const {
  // Unlike SummaryTitle this needs the page record, because the wording depends on the chosen
  // units.
  if (ARow != 0 || ACol != 2 || !FData) return std::string();
  return (FData->ShowCO2E ? "CO^2# Equivalent Outputs ~(kg" : "Raw GHG Outputs ~(kg") + FData->DenomCaption + ")";
}

void TGHGSummaryCells::SummaryCell(TReportCell& ACell) const {
  const G* display = Begin(ACell);
  if (!display) return;
  const G& d = *display;
  const int row = ACell.Row();
  const int col = ACell.Col();
  const char denom = FData->DenomCode;
  const bool screen = ACell.Preview();
  const bool unknown = FData->Tree->UnknownFerts > 0;
  // The headline figure follows the chosen denominator. The intensities use the undivided
  // emissions below, because their divisors are also amounts for the whole range, so a change of
  // denominator leaves them as they are.
  const double total = d.GetTotal().GetCO2E().GetByCode(denom);
  const double totalAll = d.GetTotal().GetCO2E().GetTotal();
  const auto fromText = [&](const char* AText) {
    Look(ACell, screen ? 5 : 7, 2, screen ? 9 : 8, false, kGHGGreyColour);
    ACell.SetAlignment(caHardLeft);
    ACell.SetText(AText);
  };
  // These figures are in equivalents whatever units the page has chosen, which keeps them
  // comparable with the total above them.
  const auto gasFigure = [&](G::TChild AChild, int ASize, TColour AColour) {
    Look(ACell, 2, 2, ASize, true, AColour);
    ACell.SetAlignment(caHardLeft);
    ACell.SetText(FormatPattern(d.Field(AChild).GetCO2E().GetByCode(denom), "0"));
  };
  const auto intensity = [&](float ADivisor, int ADecimals) {
    Look(ACell, 8, 3, 30, true, kGHGTotalColour);
    ACell.SetDecimals(ADecimals);
    // For example, 500000 kg over a margin of 200000 dollars shows 2.5. A divisor of 0 skips the
    // write and so the division.
    if (ADivisor != 0) ACell.SetAsFloat(totalAll / ADivisor);
  };
  switch (row) {
    case 0:
      if (col == 2) {
        Drawn(ACell, 16, 3);
      }
      break;
    case 4:
      if (col == 3 || col == 22) {
        // The two drawn areas cover rows 4 to 15, one over columns 3 to 12 and the other over
        // columns 22 to 33. The figures start between them, in columns 14 and 16.
        Drawn(ACell, col == 3 ? 10 : 12, 12);
      }
      break;
    case 5:
      if (col == 14) {
        Look(ACell, 6, 2, 30, true, kGHGTotalColour);
        ACell.SetAlignment(caHardLeft);
        ACell.SetDecimals(0);
        ACell.SetAsFloat(total);
      }
      break;
    case 9:
      if (col == 14) gasFigure(G::gcTotalCH4, 12, kGHGMethaneColour);
      if (col == 16) fromText("from Methane");
      break;
    case 11:
      if (col == 14) gasFigure(G::gcTotalN2O, 12, kGHGN2OColour);
      if (col == 16) fromText("from Nitrous oxide");
      break;
    case 13:
      if (col == 14) {
        gasFigure(G::gcHydrolysisCO2, 10, kGHGCO2Colour);
        // Must follow gasFigure, which has just written a number here that the word replaces.
        if (unknown) ACell.SetText("Unknown");
      }
      if (col == 16) fromText("from Urea hydrolysis");
      break;
    case 18:
      if (col == 2) {
        Drawn(ACell, 16, 2);
      }
      break;
    case 20:
      if (col == 1 || col == 14 || col == 27) {
        // Three rows from row 20 end directly above the intensities, which start in row 23 at the
        // same columns.
        Look(ACell, 8, 3, 8, false, kGHGGreyColour);
        ACell.SetAlignment(caCenter);
        ACell.SetText("vs");
        ACell.SetOwnerDraw(true);
      }
      break;
    case 23:
      if (col == 1) intensity(FData->MarginDollars, 1);
      if (col == 14) intensity(FData->ProductKg, 1);
      if (col == 27) intensity(FData->DMEatenKg, 2);
      break;
    case 26:
      if (col == 3 || col == 16 || col == 28) {
        // The drawn text comes from SummaryTitle, which answers for these same three columns.
        Look(ACell, col == 28 ? 6 : 4, 1, 0, false, kGHGGreyColour);
        GreyRule(ACell.Frame().Bottom());
        ACell.SetOwnerDraw(true);
      }
      break;
    case 27:
      if (col == 3 || col == 16 || col == 28) {
        Look(ACell, col == 28 ? 6 : 4, 1, 8, false, kGHGGreyColour);
        GreyRule(ACell.Frame().Top());
        ACell.SetText(col == 3 ? "$ gross margin" : col == 16 ? "kg product" : "kg Dry matter consumed");
      }
      break;
    case 28:
      if (col == 16) {
        Look(ACell, 4, 1, 7, false, kGHGGreyColour);
        ACell.SetText("(meat, wool, velvet)");
      }
      break;
    default: break;
  }
}

void TGHGSummaryCells::BreakdownCell(TReportCell& ACell) const {
  const G* display = Begin(ACell);
  if (!display) return;
  const G& d = *display;
  const int row = ACell.Row();
  const int col = ACell.Col();
  const char denom = FData->DenomCode;
  const bool co2e = FData->ShowCO2E;
  const bool unknown = FData->Tree->UnknownFerts > 0;
  // Each intensity spans three columns, which leaves one free column between neighbours.
  const bool intensityCol = col == 24 || col == 28 || col == 32;
  switch (row) {
    case 0:
      if (col == 2) {
        Drawn(ACell, 16, 3);
      }
      return;
    case 1:
      if (intensityCol) {
        Look(ACell, 3, 3, 8, false, kGHGGreyColour);
        ACell.SetAlignment(caCenter);
        ACell.SetText("vs        ");
        ACell.SetOwnerDraw(true);
      }
      return;
    case 4:
      if (intensityCol) {
        Look(ACell, 3, 1, 8, false, kGHGGreyColour);
        GreyRule(ACell.Frame().Bottom());
        ACell.SetText(co2e ? "kg CO2E" : "kg raw gas");
      }
      return;
    case 5:
      if (intensityCol) {
        Look(ACell, 3, 1, 8, false, kGHGGreyColour);
        GreyRule(ACell.Frame().Top());
        ACell.SetText(col == 24 ? "$ Gross Margin" : col == 28 ? "kg Product" : "kg DM consumed");
      }
      return;
    // Each gas's drawn area starts one row above its figures and covers four rows: 8 to 11, 14 to
    // 17 and 20 to 23.
    case 8:
    case 14:
    case 20:
      if (col == 18) {
        Drawn(ACell, 5, 4);
      }
      return;
    case 22:
      if (col == 1) {
        Look(ACell, 4, 1, 11, false, kGHGGreyColour);
        ACell.SetAlignment(caLeft);
        ACell.SetText("(urea hydrolysis)");
      }
      return;
    default: break;
  }
  // The division below needs this guard: row 10 would also give 0 and repeat methane's cells.
  if (row != 9 && row != 15 && row != 21) return;
  const int gas = (row - 9) / 6;  // 0 methane, 1 nitrous oxide, 2 carbon dioxide
  static const G::TChild kGases[] = {G::gcTotalCH4, G::gcTotalN2O, G::gcHydrolysisCO2};
  static const TColour kColours[] = {kGHGMethaneColour, kGHGN2OColour, kGHGCO2Colour};
  static const char* const kNames[] = {"Methane", "Nitrous oxide", "Carbon dioxide"};
  // Follows the page's choice of units, where SummaryCell stays with equivalents.
  const TSimpleField& value = d.Field(kGases[gas]).ByCode(co2e);
  const bool isCO2 = gas == 2;
  switch (col) {
    case 1:
      // The carbon dioxide name takes one row instead of two because "(urea hydrolysis)" stands in
      // the row beneath it.
      Look(ACell, 4, isCO2 ? 1 : 2, 11, false, kGHGGreyColour);
      ACell.SetAlignment(caLeft);
      ACell.SetText(kNames[gas]);
      break;
    case 6:
      Drawn(ACell, 8, 2);
      break;
    case 14:
      Look(ACell, 4, 2, 20, true, kColours[gas]);
      ACell.SetDecimals(denom == 'T' ? 0 : 1);  // as the summary tables
      ACell.SetAsFloat(value.GetByCode(denom));
      if (isCO2 && unknown) ACell.SetText("Unknown");
      break;
    case 24:
    case 28:
    case 32: {
      Look(ACell, 3, 2, 20, true, kColours[gas]);
      ACell.SetDecimals(2);
      const float divisor = col == 24 ? FData->MarginDollars : col == 28 ? FData->ProductKg : FData->DMEatenKg;
      if (divisor != 0) ACell.SetAsFloat(static_cast<double>(value.GetTotal()) / divisor);
      // Stands outside the divisor test, so an unrecognised fertiliser shows "Unknown" even where
      // the divisor is 0 and the other gases stay empty.
      if (isCO2 && unknown) ACell.SetText("Unknown");
      break;
    }
    default: break;
  }
}

// Markers switch the style and do not nest, so "~" straight after "^" means raised. "CO^2#e" gives
// a normal C and O, a lowered 2 and a normal e. The three marker characters themselves can't be
// shown.
std::vector<TMarkedChar> ParseMarkedText(const std::string& AText) {
  std::vector<TMarkedChar> chars;
  TMarkStyle style = msNormal;
  for (char c : AText) {
    if (c == '#')
      style = msNormal;
    else if (c == '^')
      style = msLowered;
    else if (c == '~')
      style = msRaised;
    else
      chars.push_back({c, style});
  }
  return chars;
}

// Characters of one style are joined even when others stand between them: the normal part of
// "CO^2#e" is "COe". That suits measuring, not placing.
std::string MarkedPart(const std::vector<TMarkedChar>& AChars, TMarkStyle AStyle) {
  std::string part;
  for (const TMarkedChar& c : AChars)
    if (c.Style == AStyle) part += c.Char;
  return part;
}

// At text size 9 the lowered part is drawn at 4 (from 4.5) and the raised part at 5 (from 5.4).
int MarkedDrawSize(TMarkStyle AStyle, int ASize) {
  switch (AStyle) {
    case msLowered: return RoundEven(0.5 * ASize);
    case msRaised: return RoundEven(0.6 * ASize);
    default: return ASize;
  }
}

TMarkedFit FitMarkedText(const std::string& AText, int AMaxSize, int AWidth, const TSizedMeasure& AMeasure) {
  const std::vector<TMarkedChar> chars = ParseMarkedText(AText);
  const std::string normal = MarkedPart(chars, msNormal);
  const std::string lowered = MarkedPart(chars, msLowered);
  const std::string raised = MarkedPart(chars, msRaised);
  TMarkedFit fit{AMaxSize, 0};
  for (;;) {
    // The lowered part is measured smaller than it is drawn, so fitted text may overrun by a few pixels.
    fit.Width = AMeasure(normal, fit.Size) + AMeasure(lowered, RoundEven(0.4 * fit.Size)) +
                AMeasure(raised, RoundEven(0.6 * fit.Size));
    // The width must be strictly below the limit. When nothing fits, a start of 12 runs down to
    // size 1 and returns that, so the width handed back can still reach or exceed AWidth.
    if (fit.Width < AWidth || fit.Size < 2) return fit;
    --fit.Size;
  }
}

TRect GasBarsArea(const TRect& ACell) {
  // Whole-number division: a cell 120 pixels high gives 10, one below 12 pixels gives no inset at
  // all.
  const int h = ACell.Height() / 12;
  return {ACell.Left + 1, ACell.Top + h, ACell.Right - 1, ACell.Bottom - h};
}

TRect GasTrendArea(const TRect& ACell) {
  const int h = ACell.Height() / 12;
  // The left inset also comes from the height, so a cell 120 high loses 20 pixels on the left
  // however wide it is. The right edge is kept.
  return {ACell.Left + 2 * h, ACell.Top + h, ACell.Right, ACell.Bottom - h};
}

TGasBars GasBarRects(const TRect& AArea, float ATotal, float ACH4, float AN2O, float ACO2) {
  // As the plot's axes place values: the bottom axis from 0 to the total across the area, the left axis from 0 at
  // the bottom to 5 at the top.
  const auto x = [&](float AValue) {
    if (ATotal == 0) return AArea.Left;
    // A gas of 25 in a total of 100 over a 200 pixel area reaches 50 pixels in. Callers add one
    // pixel, as the total's bar does, so a gas equal to the total ends level with it.
    return AArea.Left + RoundEven(double{AValue} / ATotal * AArea.Width());
  };
  const auto y = [&](int AValue) { return AArea.Bottom - RoundEven(AValue / 5.0 * AArea.Height()); };
  TGasBars bars;
  // Nothing emitted draws no bar: the whole width stands for the total only when there is one.
  if (ATotal > 0) bars.Total = {AArea.Left, y(5), AArea.Right + 1, y(4)};
  // In an area 100 high the total fills the first 20 pixels from the top and the next 20 stay
  // empty. Methane then takes 40 to 60, nitrous oxide 60 to 80 and carbon dioxide 80 to 100.
  const float gases[3] = {ACH4, AN2O, ACO2};
  for (int g = 0; g < 3; ++g)
    if (gases[g] > 0) bars.Gas[g] = {AArea.Left, y(3 - g), x(gases[g]) + 1, y(2 - g)};
  return bars;
}

TRect GasRowBar(const TRect& ACell, float AValue, float AMax) {
  if (AValue <= 0 || AMax <= 0) return {};
  // A value of 30 against a maximum of 120 in a cell 80 wide draws a bar of 20 pixels.
  return {ACell.Left + 1, ACell.Top, ACell.Left + 1 + RoundEven(static_cast<double>(ACell.Width()) * AValue / AMax), ACell.Bottom};
}

// A kind outside 2 to 4 gets the total's colour, in step with FillGasTrend, which plots the total
// for it.
TColour GasTrendColour(int AKind) {
  switch (AKind) {
    case 2: return kGHGMethaneColour;
    case 3: return kGHGN2OColour;
    case 4: return kGHGCO2Colour;
    default: return kGHGTotalColour;
  }
}

void FillGasTrend(TPlotLines& ALines, const TGHData& ATree, int AKind, char ADenom) {
  // Empties the series first, so a refill doesn't add to the previous lines.
  ALines.Clear();
  TPlotLine& line = ALines.Add();
  line.Style = plsLine;
  line.Color = GasTrendColour(AKind);
  const TGHPeriodList& months = ATree.GetMonths();
  float s = 0;
  for (int i = 0; i < months.GetCount(); ++i) {
    const TGHPeriod& period = *months.GetPeriod(i);
    const G& data = period.GetData();
    TPlotPoint& point = line.Add();
    // Each month starts where the one before ended: months of 31 and 28 days run from 0 to 31 and
    // from 31 to 59.
    point.X1 = s;
    s = static_cast<float>(double{s} + period.GetDays());
    point.X2 = s;
    switch (AKind) {
      case 2: point.SetY(data.GetTotalCH4().GetRaw().GetByCode(ADenom)); break;
      case 3: point.SetY(data.GetTotalN2O().GetRaw().GetByCode(ADenom)); break;
      case 4: point.SetY(data.Field(G::gcHydrolysisCO2).GetRaw().GetByCode(ADenom)); break;
      default: point.SetY(data.GetTotal().GetCO2E().GetByCode(ADenom)); break;
    }
  }
  if (AKind == 1) {
    TPlotLine& blobs = ALines.Add();
    // Copied after the loop, so the markers have all the points; the style is set afterwards so
    // that it replaces the line's.
    blobs.Assign(line);
    blobs.Style = plsBlob;
  }
}
