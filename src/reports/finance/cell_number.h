#pragma once

class TReportCellEdit;

// The number typed into an editing grid's cell: an empty text is 0; any other text that is not a number is reported
// with the grid's message ("'abc' is not a valid number.") and gives false, so that the caller stores nothing.
bool ReadCellNumber(const TReportCellEdit& ACell, float& AValue);
