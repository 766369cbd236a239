#pragma once

#include <string>

#include "reports/summary/annual/annual_cells.h"

class TReportCell;

// The pieces the annual tabs' cell rules share: frame sides, fills and number setters. A value is set only when its
// divisor allows it, so a cell whose divisor is 0 stays empty.
namespace annual_kit {

inline constexpr unsigned kGrey = 0x808080;
inline constexpr unsigned kFuchsia = 0xFF00FF;  // red 255, blue 255

void HideSides(TReportCell& ACell);
// Side ACode ('L', 'T', 'R', 'B') shown AWidth pixels wide in the cell's frame colour.
void Side(TReportCell& ACell, char ACode, int AWidth = 1);
// The sides of the house convention: top on row 0, left on column 0, a 2-pixel right on the last column (counting
// the cell's column span) and a bottom of ABottomWidth under the last row (counting its row span; none for 0).
void OuterSides(TReportCell& ACell, int ARows, int ACols, int ABottomWidth);
// Odd rows take the row-shading colour of the cell's screen or print setting; even rows keep the data colour.
void ShadeRow(TReportCell& ACell);
// A caption cell of the data or total band: left-aligned with width factor AWidth (none for 0).
void Caption(TReportCell& ACell, const std::string& AText, double AWidth = 0);
void Value(TReportCell& ACell, double AValue, int ADecimals);
// AValue ÷ ADivisor when the divisor is not 0; APositive: only when it is above 0.
void Ratio(TReportCell& ACell, double AValue, double ADivisor, int ADecimals, bool APositive = false);

// The rules of each tab family; the cell's group picks the tab.
void PastureCell(TAnnualBand ABand, TReportCell& ACell, const TAnnualSource& ASource);
void ReproCell(TAnnualBand ABand, TReportCell& ACell, const TAnnualSource& ASource);
void FinancialCell(TAnnualBand ABand, TReportCell& ACell, const TAnnualSource& ASource);
void EnterpriseCell(TAnnualBand ABand, TReportCell& ACell, const TAnnualSource& ASource);
void AccountsCell(TAnnualBand ABand, TReportCell& ACell, const TAnnualSource& ASource);

}  // namespace annual_kit
