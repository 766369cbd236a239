/*
 * Loads a growth file into memory line by line and words the prefix of its line errors.
 */
#include "model/land/growth_text_file.h"

#include <fstream>

#include "common/persist/read_error.h"

std::vector<std::string> ReadGrowthTextLines(const std::string& AFileName) {
  std::ifstream file(AFileName, std::ios::binary);
  if (!file) throw TReadError(AFileName, "The file cannot be opened.");
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(file, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
  }
  // The loop ends at the end of the file and on a failed read alike; bad() picks out the failure.
  if (file.bad()) throw TReadError(AFileName, "The file cannot be read.");
  return lines;
}

std::string GrowthLinePrefix(size_t ALineIndex) { return "Line " + std::to_string(ALineIndex + 1) + ": "; }
