#include "reports/pasture/band_text.h"

#include <algorithm>
#include <vector>

#include "controls/grid/report_cell.h"

namespace {

// Bare when it holds only digits, "-" and "." (or nothing), else quoted with inner quotes doubled.
std::string CsvField(const std::string& AText) {
  if (std::all_of(AText.begin(), AText.end(), [](char ch) { return ch == '-' || ch == '.' || (ch >= '0' && ch <= '9'); }))
    return AText;
  std::string out = "\"";
  for (const char ch : AText) {
    if (ch == '"') out += '"';
    out += ch;
  }
  return out + "\"";
}

bool EndsWith(const std::string& AText, const std::string& AEnd) {
  return AText.size() >= AEnd.size() && AText.compare(AText.size() - AEnd.size(), AEnd.size(), AEnd) == 0;
}

}  // namespace

std::string BandCsvLines(int ACols, int ARows, const std::function<void(TReportCell&)>& AGetCell) {
  if (ACols <= 0 || ARows <= 0) return {};
  std::vector<bool> covered(static_cast<size_t>(ACols) * static_cast<size_t>(ARows), false);
  const auto at = [ACols](int ACol, int ARow) { return static_cast<size_t>(ARow) * ACols + ACol; };
  TReportCell cell(nullptr);
  std::string text;
  std::vector<std::string> fields;
  for (int r = 0; r < ARows; ++r) {
    fields.clear();
    bool any = false;
    for (int c = 0; c < ACols; ++c) {
      std::string field;
      if (!covered[at(c, r)]) {
        cell.Reset();
        cell.SetRow(r);
        cell.SetCol(c);
        AGetCell(cell);
        // A span claims the cells right of and below it.
        for (int rr = r; rr < r + cell.RowSpan() && rr < ARows; ++rr)
          for (int cc = c; cc < c + cell.ColSpan() && cc < ACols; ++cc)
            if (rr != r || cc != c) covered[at(cc, rr)] = true;
        field = cell.CommaFreeText();
      }
      any = any || !field.empty();
      fields.push_back(std::move(field));
    }
    if (!any) continue;
    std::string line;
    for (size_t i = 0; i < fields.size(); ++i) {
      if (i > 0) line += ',';
      line += CsvField(fields[i]);
    }
    line = TrimCellText(line);
    while (line.size() > 2 && EndsWith(line, ",\"\"")) line = TrimCellText(line.substr(0, line.size() - 3));
    while (EndsWith(line, ",")) line = TrimCellText(line.substr(0, line.size() - 1));
    text += line + '\n';
  }
  return text;
}
