#pragma once

#include <string_view>

class TCDAXRecordList;

// Reads a meter's session summary into the list (cleared first): "|"-separated rows of comma-separated integers,
// pieces "MAJOR = nn" and "MINOR = nn" giving the meter's version. A row of at least 7 items that does not start
// with "SESSION" is a record (session, farm, paddock, readings, height mm, intercept, slope × 10, downloads; items
// after the eighth ignored, an item that is no integer read as 0). A refused meter version sets the list's Error and
// leaves it empty. Raises TReadError when a "=" ends the summary.
void ReadCDaxSummary(std::string_view AText, TCDAXRecordList& ARecords);

// The message of a refused meter version.
inline constexpr const char* kCDaxRefusedVersion = "Tovrel cannot read from XP1 device";
