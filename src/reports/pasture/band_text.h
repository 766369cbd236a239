#pragma once

#include <functional>
#include <string>

class TReportCell;

// The lines a report band writes when the grid exports to a CSV file (TQuorReportBand::WriteCSV): a line per row
// with any text, a field per column of the band (every column shown) (the cells a span covers empty), fields other than plain numbers
// quoted, commas taken out of the texts and empty fields at the end dropped; each line ends with "\n". AGetCell fills
// a cell whose address is set, as the band's OnGetCell does; cells a span covers are not asked.
std::string BandCsvLines(int ACols, int ARows, const std::function<void(TReportCell&)>& AGetCell);
