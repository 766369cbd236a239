#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "export/console/cs_output.h"
#include "export/console/param_item.h"
#include "export/console/param_note.h"

// The parsed command line: the input and output file, which console action runs (Output), its flags and names, the
// operand and farmlet switches as comma texts (checked against the farm later), and notes on what was passed over.
// Made once at start-up; Fill reads the parameters and nothing changes the object afterwards.
//
// The input file is parameter 1 and the output file parameter 2; a switch standing in either place takes that
// place from the file, whatever the switch (an unknown one too). A switch begins with "-" or "/", except that a
// parameter beginning with "/" and holding a further "/" is an absolute path and so a file name. Switch letters are
// compared in upper case. Parsing never fails: an unknown or incomplete switch has no effect but leaves a note.
class TConsoleParams {
public:
  // AConsoleApp: a build that is only a console program (no three-parameter form, no opening a file in a window).
  explicit TConsoleParams(bool AConsoleApp);

  // Back to the state after creation (ConsoleApp kept).
  void Clear();
  // Reads the parameters after the program's own name, in order.
  void Fill(const std::vector<std::string>& AParams);

  bool ConsoleApp() const { return FConsoleApp; }
  const TParamItem& InFile() const { return FInFile; }
  const TParamItem& OutFile() const { return FOutFile; }  // inactive: standard output
  const TParamItem& JSON() const { return FJSON; }
  const TParamItem& Name() const { return FName; }
  const TParamItem& Meta() const { return FMeta; }
  const TParamItem& Tvx() const { return FTvx; }
  const TParamItem& Report() const { return FReport; }  // its name is the page name
  const TParamItem& Version() const { return FVersion; }
  const TParamItem& Help() const { return FHelp; }
  const TParamItem& Zipped() const { return FZipped; }
  const TParamItem& DataBandOnly() const { return FDataBandOnly; }
  const TParamItem& ColDump() const { return FColDump; }  // its name is the column list
  const TParamItem& Append() const { return FAppend; }
  const TParamItem& ColHelp() const { return FColHelp; }  // its name is the filter
  const TParamItem& Tree() const { return FTree; }
  const TParamItem& KPI() const { return FKPI; }
  TCSOutput Output() const { return FOutput; }
  int32_t Interval() const { return FInterval; }  // rows: 0 monthly, 1 ten-daily, 2 daily, 3 annual
  void SetInterval(int32_t AValue) { FInterval = AValue; }
  int32_t Format() const { return FFormat; }  // 0 text, 1 CSV, 2 JSON, 3 graph
  void SetFormat(int32_t AValue) { FFormat = AValue; }
  const std::string& Operands() const { return FOperands; }  // comma text of "B2", "E1M3", "F", "S*" ...
  const std::string& Farmlets() const { return FFarmlets; }  // comma text of "U2", "U*", "U0" ...
  bool Timer() const { return FTimer; }
  bool CompactHelp() const { return FCompactHelp; }
  // An action other than none or opening the file in the window.
  bool ConsoleAction() const { return FOutput != csNone && FOutput != csOpenFile; }

  // What was passed over, in parameter order; a dropped action's note comes last.
  const std::vector<TParamNote>& Notes() const { return FNotes; }
  // Some parameter was a switch.
  bool AnySwitch() const { return FAnySwitch; }

  // Whether a parameter is a switch (see the class comment).
  static bool IsSwitch(const std::string& AParam);

private:
  enum TPositionRule { prA, prB };

  void ReadSwitch(const std::vector<std::string>& AParams, size_t AIndex);
  void ApplyPosition(TPositionRule ARule, size_t AIndex);
  void ChooseOutput();

  bool FConsoleApp;
  TParamItem FInFile;
  TParamItem FOutFile;
  TParamItem FJSON;
  TParamItem FName;
  TParamItem FMeta;
  TParamItem FTvx;
  TParamItem FReport;
  TParamItem FVersion;
  TParamItem FHelp;
  TParamItem FZipped;
  TParamItem FDataBandOnly;
  TParamItem FColDump;
  TParamItem FAppend;
  TParamItem FColHelp;
  TParamItem FTree;
  TParamItem FKPI;
  TCSOutput FOutput = csNone;
  int32_t FInterval = 0;
  int32_t FFormat = 0;
  std::string FOperands;
  std::string FFarmlets;
  bool FTimer = false;
  bool FCompactHelp = false;

  std::vector<std::string> FOperandList;
  std::vector<std::string> FFarmletList;
  std::vector<TParamNote> FNotes;
  bool FAnySwitch = false;
  // The parameter, as typed, that last asked for each action; names the switch when the action is dropped.
  std::array<std::string, csKPI + 1> FAskedBy;
};
