#pragma once

#include <string>
#include <vector>

// The lines of a text file of growth curves ("pgr.lib" or a CSV growth file), each without its line end (a carriage
// return before the line feed is dropped too). Raises TReadError naming the file when it cannot be opened or read.
std::vector<std::string> ReadGrowthTextLines(const std::string& AFileName);

// The sentence that opens a growth file's error about one line: "Line 3: ".
std::string GrowthLinePrefix(size_t ALineIndex);
