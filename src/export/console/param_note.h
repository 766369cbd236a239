#pragma once

#include <string>

enum TParamNoteKind {
  pnUnknownSwitch,     // a switch letter the command line does not know
  pnNeedsReportName,   // "/R" as the last parameter
  pnNeedsColumnList,   // a column dump switch as the last parameter
  pnNeedsSourceFile,   // the action was dropped because no input file was given
};

// Something the parser passed over, kept so that the console can tell the user why nothing ran. Param is the
// parameter as typed.
struct TParamNote {
  TParamNoteKind Kind;
  std::string Param;

  // The usage line: "Unknown switch "/Y".", ""/R" needs a report name." ...
  std::string Text() const {
    switch (Kind) {
      case pnUnknownSwitch: return "Unknown switch \"" + Param + "\".";
      case pnNeedsReportName: return "\"" + Param + "\" needs a report name.";
      case pnNeedsColumnList: return "\"" + Param + "\" needs a column list.";
      case pnNeedsSourceFile: return "\"" + Param + "\" needs a source file.";
    }
    return {};
  }
};
