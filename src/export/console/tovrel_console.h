#pragma once

#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include <unistd.h>

#include "export/console/console_params.h"

// The exit codes of a console run.
enum TConsoleExit {
  ceDone = 0,          // the action ran and its output is complete (warnings may be on the error stream)
  ceFailed = 1,        // the action failed: one error line
  ceUsage = 2,         // the command line selects nothing that can run: reason lines, then "Run with /? for help."
  ceNotAvailable = 3,  // the command line asks for something this build does not have yet: one line
};

// Carries out the console action of a parsed command line. The action's output goes to the output file (replaced
// whole, and only when the action succeeds) or, when none is named, to standard output; everything else (errors,
// warnings, usage reasons, the timer) goes to the error stream, one line each, ended by "\n". Nothing is thrown:
// every error becomes an error line and exit code ceFailed.
//
// Execute runs in this order: a command line without a console action is a usage error when it held a switch,
// else the windowed program's line; actions this build does not have; operand switches it does not have; a
// warning for each unknown switch; help and version; otherwise the action on the input farm (RunOnFarm).
class TTovrelConsole {
public:
  // AConsoleApp: a console-only build (its name on the help page). AErrors and AStandardOutput stand in for the
  // process's error stream and standard output.
  explicit TTovrelConsole(bool AConsoleApp, std::ostream& AErrors = std::cerr, int AStandardOutput = STDOUT_FILENO);

  // The exit code (TConsoleExit).
  int Execute(const TConsoleParams& AParams);

  // Write to the file named, or to standard output when the name is empty; raise TOutputError.
  void ShowHelp(const std::string& AFileName);
  void ShowVersion(const std::string& AFileName);

  // The 72 lines of the help page, without line ends.
  static std::vector<std::string> HelpLines(bool AConsoleApp);
  // "<class name>: <message>", the class being one of the program's own exception classes, else "Error".
  static std::string ErrorLine(const std::exception& AError);

private:
  int UsageError(const TConsoleParams& AParams);
  // The line for an action or operand this build does not have; empty when it has them.
  static std::string NotAvailable(const TConsoleParams& AParams);
  // Loads the input farm and runs the action on it: the actions that need a farm. Farm files cannot be read by
  // this build yet, so for now it reports that (exit ceNotAvailable) without opening the input file.
  int RunOnFarm(const TConsoleParams& AParams);
  void Line(const std::string& AText) { FErrors << AText << '\n'; }

  bool FConsoleApp;
  std::ostream& FErrors;
  int FStandardOutput;
};
