#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

class TAppLog;
class TFarmData;
class TUndoLog;

// One named extra field of a crash report.
struct TCrashField {
  std::string Name;
  std::string Value;
  bool operator==(const TCrashField&) const = default;
};

// The extra fields a crash report carries, in order: "FarmName" (the current farm's name, when a farm is open and it
// has no cloud model), "Last Action" (the undo log's last confirmed message) and "Last Log Entry 1" to "3" (the
// newest application-log lines first). A farm with a cloud model would name the cloud farm and model instead; this
// build has no cloud layer to name them. Neither the sign-in token nor the user id ever goes into a report.
std::vector<TCrashField> CrashReportFields(TFarmData& AFarms, const TUndoLog& AUndoLog, const TAppLog& ALog);

// The report's text: a first line "Unexpected error: <message>", then one "<name>: <value>" line per field.
std::string CrashReportText(const std::string& AMessage, const std::vector<TCrashField>& AFields);

// Writes the report into "Logs" under AFolder as "crash-yyyymmdd-hhnnss.txt" (the clock's local time; a later report
// of the same second gets "-2", "-3" ...) and returns its path; empty when it could not be written (a crash report
// never raises). Safe to call from a terminate handler.
std::string WriteCrashReport(const std::string& AFolder, const std::string& AText);

// The crash reporter of the windowed program: an exception escaping an event handler is written to a report in the
// local application folder with the program's fields, logged and shown through the application log (which the
// program then goes on from); std::terminate writes the same report before the process ends. The fields are those of
// the program's set of open farms, undo log and application log.
void ReportUnexpectedError(const std::exception& AError);
void ReportUnexpectedError(const std::string& AMessage);
// Installs the terminate handler that writes a report of the exception in flight before the process ends.
void InstallTerminateReport();

// The error Support > Force Error raises to try the crash report out: no handler of the program expects it, so only
// the event loop's report catches it, and the program goes on.
class TForcedError : public std::runtime_error {
public:
  TForcedError() : std::runtime_error("Forced error (a test of the crash report).") {}
};
