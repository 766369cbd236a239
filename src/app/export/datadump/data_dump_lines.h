#pragma once

#include <stdexcept>
#include <string>
#include <vector>

// A data dump that cannot be made of its plan; what() is the message the user sees.
class TDataDumpError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// The lines of a data dump: one table after another, each under its heading line ("*** " + the caption upper-cased
// + " ***"), without its empty lines (nothing but commas and blanks), and followed by one empty line.
class TDataDumpLines {
public:
  const std::vector<std::string>& GetLines() const { return FLines; }
  void Clear() { FLines.clear(); }

  // Adds one table: AScratch without its empty lines, each line stripped AStripCount times of the text up to and
  // including its first comma (a line without one stays), under the heading of ACaption (none when it is empty).
  void AddTable(const std::string& ACaption, std::vector<std::string> AScratch, int AStripCount = 0);

  // Replaces the file whole with the lines as UTF-8 text, CR LF after each: a failure leaves an existing file as it
  // was. Raises TOutputError naming the file.
  void WriteCSVToFile(const std::string& AFileName) const;

  // True when nothing remains of the line once every comma and blank is removed.
  static bool IsEmptyLine(const std::string& ALine);
  static std::string Heading(const std::string& ACaption);

  // The message when the display range is not one year, which every table reads.
  static constexpr const char* kNotOneYear = "Select a 12-month view before running the Data Dump.";

protected:
  std::vector<std::string> FLines;
};
