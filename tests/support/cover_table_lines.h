#pragma once

#include <string>
#include <vector>

#include "export/dumps/cover_report3.h"
#include "model/core/farm.h"
#include "platform/console/text_output.h"

// The lines of what a text output collected, without their CR LF ends.
inline std::vector<std::string> OutputLines(const TTextOutput& AOutput) {
  std::vector<std::string> lines;
  const std::string& text = AOutput.Text();
  for (size_t start = 0, end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(text.substr(start, end - start));
  return lines;
}

// The cover table (TCoverReport3) of AFarm written into memory, line by line.
inline std::vector<std::string> CoverTableLines(TFarm& AFarm) {
  TCoverReport3 report;
  report.SetFarm(&AFarm);
  TTextOutput output{TOutputTarget("unused.csv")};
  report.WriteTo(output);
  return OutputLines(output);
}

// The items of a line of the table, split at every comma (no item of the table holds one), quotes kept.
inline std::vector<std::string> CoverTableItems(const std::string& ALine) {
  std::vector<std::string> items;
  size_t start = 0;
  for (size_t end; (end = ALine.find(',', start)) != std::string::npos; start = end + 1)
    items.push_back(ALine.substr(start, end - start));
  items.push_back(ALine.substr(start));
  return items;
}
