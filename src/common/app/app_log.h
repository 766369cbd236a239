#pragma once

#include <array>
#include <exception>
#include <string>

class TCloudStatus;
class TUndoLog;

// The application log: one UTF-8 text file per day under the local application folder, "Logs/<yyyy>/<yyyymmdd>S.txt",
// each line "dd mmm yy hh:nn <user> <session> [Offline] <text>" ended by CR LF, the offline marker only while the
// cloud status reports offline, the user 0 without cloud status. The file is opened and closed for every line, so
// another program may read it at any time. Input/output failures are swallowed (the line is lost and the caller goes
// on); a line that could not be opened is not remembered. Line breaks inside the text become blanks, so one entry
// is always one line. It remembers the last three lines for the crash report. Times come from the clock seam.
// Main thread only.
class TAppLog {
public:
  TAppLog();

  // A blank and four digits, fixed for the run of the program.
  const std::string& SessionID() const { return FSessionID; }
  TCloudStatus* Cloud() const { return FCloud; }
  void SetCloud(TCloudStatus* ACloud) { FCloud = ACloud; }

  void LogToFile(const std::string& x);
  // The undo log's OnRatify handler: logs the caption of the confirmed entry.
  void LogUndoItem(TUndoLog& ASender, const std::string& AText);
  // Logs the message, then shows it through the standard error display.
  void LogException(const std::exception& e);
  // The i-th most recent line (1 the newest, up to 3); empty while fewer lines were written.
  std::string GetRecentLogItem(int i) const;

private:
  std::string FSessionID;
  std::array<std::string, 3> FRecentLogItems;
  TCloudStatus* FCloud = nullptr;
};
