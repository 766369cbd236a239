#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The id of an object the cloud service has just created, read from the raw header lines of its reply. Only lines
// whose first 9 characters are "Location:" (letter case ignored) count; in each, every decimal digit after the marker
// is collected to the end of the line, and a later line with digits replaces an earlier one. Digits that do not make
// a positive 32-bit number give nothing.

// Farms: the digits after the first "farms/" of the line.
std::optional<int32_t> FarmIDFromLocation(const std::vector<std::string>& AHeaderLines);
// Models (and file versions): the digits after the first "=" of the line.
std::optional<int32_t> NewIDFromLocation(const std::vector<std::string>& AHeaderLines);
