#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/canvas/canvas.h"

class TGHData;
class TGHPeriodData;
class TPlotLines;
class TReportCell;
struct TGHGPageData;

// The colours of the greenhouse-gas pictures.
inline constexpr TColour kGHGTotalColour = 0xD0934E;    // (78, 147, 208): total carbon-dioxide equivalent
inline constexpr TColour kGHGMethaneColour = 0x4BC8E3;  // (227, 200, 75)
inline constexpr TColour kGHGN2OColour = 0x4F91D7;      // (215, 145, 79)
inline constexpr TColour kGHGCO2Colour = 0x421A9A;      // (154, 26, 66): carbon dioxide from urea
inline constexpr TColour kGHGGreyColour = 0x888888;     // captions, unit texts, rules and plot frames

// The two pictures of the greenhouse-gas page, each 31 rows × 36 narrow columns whose cells are merged and drawn by
// the frame: "CO2E" (the total in equivalents per the denominator, a bar for each gas, a monthly plot of the total and
// the emissions per dollar of gross margin, per kilogram of product and per kilogram of dry matter eaten) and
// "Breakdown" (each gas in the chosen units with its monthly plot, its bar against the others and the same three
// intensities). An intensity whose divisor is 0 stays empty; "Unknown" replaces the urea carbon dioxide whenever the
// tree met an unrecognised fertiliser. The help link (row 29) is written on screen only. The frame gives every cell
// the basic look first, and draws the cells these rules mark owner-drawn.
class TGHGSummaryCells {
public:
  static constexpr int kRows = 31;
  static constexpr int kCols = 36;
  static constexpr int kHelpRow = 29;
  static constexpr int kHelpCol = 12;

  void Update(const TGHGPageData* AData) { FData = AData; }

  void SummaryCell(TReportCell& ACell) const;
  void BreakdownCell(TReportCell& ACell) const;

  // The marked titles of the owner-drawn cells ("" for a cell without one).
  std::string SummaryTitle(int ARow, int ACol) const;
  std::string BreakdownTitle(int ARow, int ACol) const;

private:
  // Every cell's white ground and the picture's frame, then the help link; the display data for the other cells,
  // none for the link's cell or without a tree.
  const TGHPeriodData* Begin(TReportCell& ACell) const;
  void Frame(TReportCell& ACell) const;
  void HelpLink(TReportCell& ACell) const;

  const TGHGPageData* FData = nullptr;
};

// Marked text: "#" switches to normal text, "^" to lowered small text, "~" to raised small text; text starts normal
// and the markers are not drawn.
enum TMarkStyle { msNormal, msLowered, msRaised };
struct TMarkedChar {
  char Char;
  TMarkStyle Style;
};
std::vector<TMarkedChar> ParseMarkedText(const std::string& AText);
// The text of one style, in order.
std::string MarkedPart(const std::vector<TMarkedChar>& AChars, TMarkStyle AStyle);
// The font size a style is drawn at for text size ASize: ASize, half of it lowered, 0.6 of it raised (halves to
// even).
int MarkedDrawSize(TMarkStyle AStyle, int ASize);

// The width of a text at a font size, in pixels.
using TSizedMeasure = std::function<int(const std::string& AText, int ASize)>;
struct TMarkedFit {
  int Size = 0;
  int Width = 0;
};
// From AMaxSize down one size at a time: the normal part measured at the size, the lowered at 0.4 and the raised at
// 0.6 of it; the first size whose summed width is below AWidth, or the size reached below 2.
TMarkedFit FitMarkedText(const std::string& AText, int AMaxSize, int AWidth, const TSizedMeasure& AMeasure);

// The plot area of the gas bars and of a monthly plot in a cell: a twelfth of the height off top and bottom, one pixel
// off each side (the bars) or twice that twelfth off the left (the plots).
TRect GasBarsArea(const TRect& ACell);
TRect GasTrendArea(const TRect& ACell);

// The bars of "CO2E" in their plot area: the total across the whole width over the top fifth of the height, then
// methane, nitrous oxide and carbon dioxide, each as long as its share of the total, in the three fifths below it;
// an empty rectangle for a gas of 0 or less, and for the total too when it is 0 or less.
struct TGasBars {
  TRect Total;
  TRect Gas[3];
};
TGasBars GasBarRects(const TRect& AArea, float ATotal, float ACH4, float AN2O, float ACO2);
// A bar of "Breakdown": AValue as a share of AMax of the cell's width, from one pixel in; empty for 0 or less.
TRect GasRowBar(const TRect& ACell, float AValue, float AMax);

// The series of a monthly plot of kind AKind (1 total in equivalents, 2 methane, 3 nitrous oxide, 4 carbon dioxide,
// these in kilograms of gas), by the denominator: a line in the kind's colour with a point per month of the tree
// (X1 to X2 its days from the start of the range), and for the total a copy of it drawn as markers.
void FillGasTrend(TPlotLines& ALines, const TGHData& ATree, int AKind, char ADenom);
TColour GasTrendColour(int AKind);
