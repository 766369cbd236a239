#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "import/covers/csv_field_list.h"
#include "import/covers/csv_record_list.h"

// A pasture-cover CSV file: its lines (CSV), its columns (Fields) and its lines as records (Records).
class TCSVImporter {
public:
  std::vector<std::string>& GetCSV() { return FCSV; }
  const std::vector<std::string>& GetCSV() const { return FCSV; }
  TCSVFieldList& GetFields() { return FFields; }
  TCSVRecordList& GetRecords() { return FRecords; }

  // The lines of a whole file's bytes: a byte-order mark selects the encoding, else Windows-1252.
  void LoadText(std::string_view ABytes);
  // Raises TReadError naming the file when it cannot be read.
  void LoadFile(const std::string& AFileName);

  // The fields from the file's first three lines: as many as the longest of them has cells.
  void LoadFields();
  // One record per line, the first included, filled from the columns by their kinds; records whose cover reads as 0
  // are dropped, which is what takes a header line out.
  void LoadRecords();

  // The cells of a line: blanks stay inside cells (an underscore reads as a blank), cells are separated by commas and
  // by control characters such as a tab, and a cell in double quotes may hold commas.
  static std::vector<std::string> SplitCells(std::string_view ALine);

private:
  std::vector<std::string> FCSV;
  TCSVFieldList FFields;
  TCSVRecordList FRecords;
};
