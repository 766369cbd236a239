#pragma once

#include <optional>

class TReportCellEdit;

// The number typed into a cell of the price pages: the trimmed text without ",", an empty text reading 0. A text
// that is not a number is reported through the grid's own message and gives nothing, so that a typing slip stores
// nothing (it would otherwise store 0: delete a carcass-weight band, set a price of 0 or a cost of 0).
std::optional<double> PriceCellNumber(const TReportCellEdit& ACell);
// Whether the cell's trimmed text is empty.
bool PriceCellEmpty(const TReportCellEdit& ACell);
