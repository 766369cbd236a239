#pragma once

// The console action chosen by the command line; the ordinals are part of the contract.
enum TCSOutput {
  csNone = 0,       // nothing: the window starts without a file
  csOpenFile = 1,   // the window starts and opens the input file
  csVersion = 2,    // the version text
  csHelp = 3,       // the help page
  csColHelp = 4,    // the list of reportable columns
  csJSON = 5,       // the first operand as JSON, zipped or plain
  csMeta = 6,       // the metadata dump of the farm
  csTvx = 7,        // the farm as its zipped binary stream
  csReport = 8,     // a report page
  csName = 9,       // the name of each operand
  csColumnDump = 10,
  csTree = 11,
  csKPI = 12,
};
