#include "reports/finance/cell_number.h"

#include <string>

#include "common/number_format.h"
#include "controls/grid/report_cell.h"
#include "controls/grid/report_cell_edit.h"

namespace {

std::optional<double> Parsed(const std::string& AText) {
  std::string text = TrimCellText(AText);
  std::erase(text, ',');
  double value = 0;
  if (text.empty() || TryParseNumber(text, value)) return value;
  return std::nullopt;
}

}  // namespace

std::optional<double> CellNumber(const TReportCellEdit& ACell) {
  const std::optional<double> value = Parsed(ACell.StoredText());
  if (!value) ACell.AsFloat();  // reports the text with the grid's message
  return value;
}

std::optional<double> TypedNumber(const std::string& AText) {
  const std::optional<double> value = Parsed(AText);
  if (!value) {
    TReportCell reader(nullptr);
    reader.SetText(AText);
    reader.AsFloat();  // reports the text with the grid's message
  }
  return value;
}

bool ReadCellNumber(const TReportCellEdit& ACell, float& AValue) {
  const std::optional<double> value = CellNumber(ACell);
  if (!value) return false;
  AValue = static_cast<float>(*value);
  return true;
}

bool CellEmpty(const TReportCellEdit& ACell) { return TrimCellText(ACell.StoredText()).empty(); }
