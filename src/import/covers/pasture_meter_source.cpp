/*
 * Supplies the summary text from a saved file, or fails when no file is named. Neither source
 * looks at the port, and the file is read anew on each call.
 */
#include "import/covers/pasture_meter_source.h"

#include <stdexcept>
#include <vector>

#include "common/text/text_file.h"

std::string TUnavailableMeterSource::GetSummary(int /*APort*/) {
  throw std::runtime_error("No pasture meter can be reached.");
}

std::string TFileMeterSource::GetSummary(int /*APort*/) {
  std::string text;
  for (const std::string& line : ReadTextFileLines(FFileName)) {
    text += line;
    // The last line gets a line feed too.
    text += '\n';
  }
  return text;
}

std::unique_ptr<TPastureMeterSource> MakePastureMeterSource(const std::string& ASummaryFile) {
  if (ASummaryFile.empty()) return std::make_unique<TUnavailableMeterSource>();
  return std::make_unique<TFileMeterSource>(ASummaryFile);
}
