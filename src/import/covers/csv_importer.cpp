/*
 * Turns the lines of a CSV file into columns and then into records. The lines must be loaded
 * before LoadFields, and the kinds set on the fields before LoadRecords, which copies cells by
 * those kinds. Calling LoadFields again discards the kinds already set.
 */
#include "import/covers/csv_importer.h"

#include <algorithm>

#include "common/comma_text.h"
#include "common/persist/read_error.h"
#include "common/text/text_file.h"
#include "common/text/text_utils.h"

void TCSVImporter::LoadText(std::string_view ABytes) { FCSV = DecodeTextLines(ABytes); }

void TCSVImporter::LoadFile(const std::string& AFileName) { FCSV = ReadTextFileLines(AFileName); }

std::vector<std::string> TCSVImporter::SplitCells(std::string_view ALine) {
  // Comma text splits at blanks too: blanks are hidden as underscores for the split, so that a paddock "River 3"
  // stays one cell, and every underscore comes back as a blank.
  std::vector<std::string> cells = SplitCommaText(ReplaceAll(ALine, " ", "_"));
  for (std::string& cell : cells) std::replace(cell.begin(), cell.end(), '_', ' ');
  return cells;
}

void TCSVImporter::LoadFields() {
  FFields.Clear();
  for (int line = 0; line < 3 && line < static_cast<int>(FCSV.size()); ++line) {
    const std::vector<std::string> cells = SplitCells(FCSV[static_cast<size_t>(line)]);
    for (int j = 0; j < static_cast<int>(cells.size()); ++j) {
      // One new field is enough because j rises from 0: lines of 2, 4 and 3 cells give 4 fields.
      if (j >= FFields.GetCount()) FFields.Add();
      FFields.GetField(j).SetCaption(line, cells[static_cast<size_t>(j)]);
    }
  }
}

void TCSVImporter::LoadRecords() {
  FRecords.Clear();
  for (const std::string& line : FCSV) {
    const std::vector<std::string> cells = SplitCells(line);
    TCSVRecord& record = FRecords.Add();
    // Cells beyond the known columns have no kind and are passed over; a short line leaves its
    // remaining texts empty.
    const int n = std::min(static_cast<int>(cells.size()), FFields.GetCount());
    for (int j = 0; j < n; ++j) {
      const std::string& cell = cells[static_cast<size_t>(j)];
      switch (FFields.GetField(j).GetTovrelField()) {
        case ffPaddock:
          record.PaddockName = cell;
          break;
        case ffDate:
          record.Date = cell;
          break;
        case ffCover:
          record.Cover = cell;
          break;
        case ffNone:
          break;
      }
    }
  }
  // Runs last because a record's cover is known only after its cells are copied.
  FRecords.RemoveEmptyRecords();
}
