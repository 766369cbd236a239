#pragma once

#include <string>
#include <vector>

// One line of a report's CSV export from its cell texts: fields other than plain numbers (digits, "-" and "." only)
// quoted with inner quotes doubled, joined by ",", trimmed, and the empty fields at the end dropped with their commas.
std::string CsvExportLine(const std::vector<std::string>& AFields);
