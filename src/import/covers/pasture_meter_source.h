#pragma once

#include <memory>
#include <string>

// Where the pasture meter's session summary comes from: GetSummary(port) returns the text the meter maker's server
// would return for the meter on that COM port and raises on any failure. It is called on the reading's worker
// thread, so an implementation keeps no state that another thread touches.
class TPastureMeterSource {
public:
  virtual ~TPastureMeterSource() = default;
  virtual std::string GetSummary(int APort) = 0;
};

// No meter can be reached here: every reading fails at once.
class TUnavailableMeterSource : public TPastureMeterSource {
public:
  std::string GetSummary(int APort) override;
};

// A summary saved as a text file: its whole text, whatever the port (a byte-order mark selects the encoding, else
// Windows-1252). Raises TReadError naming the file when it cannot be read.
class TFileMeterSource : public TPastureMeterSource {
public:
  explicit TFileMeterSource(std::string AFileName) : FFileName(std::move(AFileName)) {}
  std::string GetSummary(int APort) override;

private:
  std::string FFileName;
};

// The program's source: a file source when the text setting "CDaxSummaryFile" (ASummaryFile) names a file, else the
// unavailable one.
std::unique_ptr<TPastureMeterSource> MakePastureMeterSource(const std::string& ASummaryFile);

// The settings of the meter import.
inline constexpr const char* kCDaxPortKey = "CDaxPort";
inline constexpr const char* kCDaxFreshKey = "CDaxFresh";
inline constexpr const char* kCDaxSummaryFileKey = "CDaxSummaryFile";
