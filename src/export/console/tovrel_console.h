#pragma once

#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include <unistd.h>

#include "export/console/console_operand_list.h"
#include "export/console/console_params.h"

class TFarm;
class TFarmData;
class TManualTimerQueue;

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
// else the windowed program's line; actions this build does not have; a graph in daily or annual rows (a usage
// error); a warning for each unknown switch; help, version and the column catalogue, which load no farm; otherwise
// the action on the input farm (RunOnFarm).
//
// The input farm is added to the program's set of open farms (GetFarmData) and loaded read-only; a file of several
// plans is split as on opening it, and the farm of the run stays the one added, which keeps the first plans. Then
// the operand and farmlet switches are read against its current plan: a text the plan cannot answer is a usage error
// (the first one found, operand texts before farmlet texts), even for the actions that write the farm whatever the
// operands. A selection that holds nothing writes nothing: names, outlines and column dumps warn and leave an empty
// output, the JSON saves and the metadata dump, which need the first operand, fail. A save of the farm (/X, or /J and /JZ of the
// farm operand) refuses a file of more than one plan, since its output would lose the other plans.
class TTovrelConsole {
public:
  // AConsoleApp: a console-only build (its name on the help page). AErrors and AStandardOutput stand in for the
  // process's error stream and standard output.
  // ATimers: the timers of a run without an event loop; what falls due while the farm loads runs before the action.
  explicit TTovrelConsole(bool AConsoleApp, std::ostream& AErrors = std::cerr, int AStandardOutput = STDOUT_FILENO,
                          TManualTimerQueue* ATimers = nullptr);

  // The exit code (TConsoleExit).
  int Execute(const TConsoleParams& AParams);

  // Write to the file named, or to standard output when the name is empty; raise TOutputError.
  void ShowHelp(const std::string& AFileName);
  void ShowVersion(const std::string& AFileName);
  // The catalogue of column names, compact or expanded, the lines holding AFilter (all for an empty filter).
  void ShowColumnHelp(const std::string& AFileName, const std::string& AFilter, bool ACompact);

  // The 72 lines of the help page, without line ends.
  static std::vector<std::string> HelpLines(bool AConsoleApp);
  // "<class name>: <message>", the class being one of the program's own exception classes, else "Error".
  static std::string ErrorLine(const std::exception& AError);

private:
  int UsageError(const TConsoleParams& AParams);
  // The line for an action this build does not have; empty when it has it.
  static std::string NotAvailable(const TConsoleParams& AParams);
  // The refusal line of a report page this build cannot render.
  static std::string PageNotAvailable(const TConsoleParams& AParams);
  // Loads the input farm and runs the action on it: the actions that need a farm.
  int RunOnFarm(const TConsoleParams& AParams);
  TFarm& LoadFarm(TFarmData& AFarms, const std::string& AFileName);
  // Raises the "Cannot convert" error for a farm of more than one plan, which the output cannot hold.
  void CheckConvertible(const std::string& AFileName, int APlans) const;
  // An empty selection: a warning for the actions that write every operand, TConsoleError for those that need the
  // first one.
  void CheckSelection(const TConsoleParams& AParams);
  void WriteNames(const TConsoleParams& AParams);
  // The tree outline of every operand, as JSON for format 2.
  void WriteTrees(const TConsoleParams& AParams, TFarm& AFarm);
  // The column dump of every operand, one after another into the one output.
  void WriteColumnDumps(const TConsoleParams& AParams);
  void WriteMetadata(const TConsoleParams& AParams);
  // The KPI dump of the whole farm (the first operand, which must be the farm) by months or ten-day parts.
  void WriteKPIs(const TConsoleParams& AParams);
  // The report page "cover3": the monthly cover table of the farm of the run, whatever the operands.
  void WriteCoverTable(const TConsoleParams& AParams, TFarm& AFarm);
  // Any other report page, through the installed page renderer, of the first operand's object for the whole farm;
  // false, with nothing written, when no view of that name answers for it.
  bool WritePage(const TConsoleParams& AParams);
  void WriteBytes(const TConsoleParams& AParams, const TFarm& AFarm);
  void Line(const std::string& AText) { FErrors << AText << '\n'; }

  bool FConsoleApp;
  std::ostream& FErrors;
  int FStandardOutput;
  TManualTimerQueue* FTimers;
  TConsoleOperandList FOperands;
};
