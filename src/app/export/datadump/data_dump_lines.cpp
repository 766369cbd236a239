/*
 * Gathers finished tables as plain text lines and writes them out in one go. AddTable cleans the
 * lines it is handed and appends them to FLines, and WriteCSVToFile joins whatever has gathered
 * there.
 */
#include "app/export/datadump/data_dump_lines.h"

#include <algorithm>

#include "platform/console/atomic_file_writer.h"

void TDataDumpLines::AddTable(const std::string& ACaption, std::vector<std::string> AScratch, int AStripCount) {
  // Empty lines go before the strip, not after: "Jan,," stripped once becomes "," and stays in the
  // table, so a month without figures keeps its line.
  std::erase_if(AScratch, IsEmptyLine);
  for (std::string& line : AScratch)
    for (int i = 0; i < AStripCount; ++i)
      if (const size_t comma = line.find(','); comma != std::string::npos) line.erase(0, comma + 1);
  if (!ACaption.empty()) FLines.push_back(Heading(ACaption));
  FLines.insert(FLines.end(), AScratch.begin(), AScratch.end());
  FLines.emplace_back();
}

void TDataDumpLines::WriteCSVToFile(const std::string& AFileName) const {
  std::string text;
  for (const std::string& line : FLines) text += line + "\r\n";
  TAtomicFileWriter::Write(AFileName, {reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}

bool TDataDumpLines::IsEmptyLine(const std::string& ALine) {
  return std::all_of(ALine.begin(), ALine.end(), [](char c) { return c == ',' || c == ' '; });
}

std::string TDataDumpLines::Heading(const std::string& ACaption) {
  std::string upper = ACaption;
  for (char& c : upper)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return "*** " + upper + " ***";
}
