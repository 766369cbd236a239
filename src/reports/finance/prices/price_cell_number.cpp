/*
 * Reads a price cell's stored text as a number or tests it for blankness, both after trimming, and
 * leaves text that fails to parse to the grid's AsFloat.
 */
#include "reports/finance/prices/price_cell_number.h"

#include <string>

#include "common/number_format.h"
#include "controls/grid/report_cell_edit.h"

std::optional<double> PriceCellNumber(const TReportCellEdit& ACell) {
  std::string text = TrimCellText(ACell.StoredText());
  std::erase(text, ',');
  double value = 0;
  if (text.empty() || TryParseNumber(text, value)) return value;
  ACell.AsFloat();  // the grid's report of the text
  return std::nullopt;
}

bool PriceCellEmpty(const TReportCellEdit& ACell) { return TrimCellText(ACell.StoredText()).empty(); }
