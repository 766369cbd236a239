/*
 * Turns a grid band into CSV text by asking for its cells row by row and remembering which ones
 * earlier spans have taken.
 */
#include "reports/pasture/band_text.h"

#include <vector>

#include "controls/grid/csv_export_line.h"
#include "controls/grid/report_cell.h"

std::string BandCsvLines(int ACols, int ARows, const std::function<void(TReportCell&)>& AGetCell) {
  if (ACols <= 0 || ARows <= 0) return {};
  // One flag per cell, row after row: with 3 columns, column 1 of row 2 is entry 7.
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
        // One cell object serves the whole band, so it is reset to keep text or spans from the
        // cell before out of this one.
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
    // The row is dropped only after its cells were asked, so spans starting in it still count for
    // the rows below.
    if (!any) continue;
    text += CsvExportLine(fields) + '\n';
  }
  return text;
}
