#pragma once

#include <optional>
#include <string>

class TReportCellEdit;

// The number typed into an editing grid's cell: the trimmed text without ",", an empty text reading 0. Any other text
// that is not a number is reported with the grid's message ("'abc' is not a valid number.") and gives nothing, so
// that the caller stores nothing (a slip of the keyboard would otherwise store 0: delete a carcass-weight band, set
// a price or a cost of 0).
std::optional<double> CellNumber(const TReportCellEdit& ACell);
// The same for a cell's text given alone.
std::optional<double> TypedNumber(const std::string& AText);
// CellNumber as a float in AValue; false for a text that is not a number.
bool ReadCellNumber(const TReportCellEdit& ACell, float& AValue);
// Whether the cell's trimmed text is empty.
bool CellEmpty(const TReportCellEdit& ACell);
