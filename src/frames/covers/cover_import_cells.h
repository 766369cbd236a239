#pragma once

#include <string>
#include <vector>

class TPaddock;
class TQuorReport;
class TReportCell;

// What the two cover import dialogs' grids share: their set-up, the look of every cell, and the drop-down of a
// record's paddock.

// One group moved over by the keys and edited in place.
void SetUpCoverImportGrid(TQuorReport& AReport);
// Framed, flat, in the screen text size.
void InitCoverImportCell(TReportCell& ACell);
// A paddock as the dialogs list it: its unique name (its name before the unique names are built).
std::string CoverImportPaddockName(const TPaddock& APaddock);
// "Select Paddock..." and the paddocks offered.
std::vector<std::string> CoverImportPaddockEntries(const std::vector<TPaddock*>& APaddocks);
// The white drop-down of a record's paddock: the paddock chosen, or "Select Paddock..."; its entries when the grid
// asks for the list.
void CoverImportPaddockCell(TReportCell& ACell, const TPaddock* APaddock, const std::vector<std::string>& AEntries);

inline constexpr const char* kCoverImportSelectPaddock = "Select Paddock...";
