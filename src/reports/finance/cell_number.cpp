#include "reports/finance/cell_number.h"

#include <string>

#include "common/number_format.h"
#include "controls/grid/report_cell_edit.h"

bool ReadCellNumber(const TReportCellEdit& ACell, float& AValue) {
  std::string text = TrimCellText(ACell.StoredText());
  std::erase(text, ',');
  double value = 0;
  if (!text.empty() && !TryParseNumber(text, value)) {
    ACell.AsFloat();  // reports the text with the grid's message
    return false;
  }
  AValue = static_cast<float>(value);
  return true;
}
