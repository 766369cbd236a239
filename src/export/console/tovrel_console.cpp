/*
 * Runs the one action chosen on the command line and turns its outcome into an exit code. Execute
 * settles usage errors, pages without a renderer, help, version and column help before an input
 * file is read. The other actions go through RunOnFarm, which loads the farm, leaves it with one
 * plan, settles transfers and timers, builds the operand list and hands over to one writer.
 * Several writers read FOperands and so depend on RunOnFarm having filled and checked it. Results
 * go to the output file or standard output, while messages go out through Line.
 */
#include "export/console/tovrel_console.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "common/app/version_info.h"
#include "common/persist/memory_stream.h"
#include "common/persist/read_error.h"
#include "common/persist/write_error.h"
#include "export/console/console_error.h"
#include "export/console/console_outline.h"
#include "export/console/page_renderer.h"
#include "export/dumps/column_dump.h"
#include "export/dumps/cover_report3.h"
#include "export/dumps/kpi_dump.h"
#include "export/dumps/meta_data_dump.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/core/farm_defaults.h"
#include "model/core/plan_list.h"
#include "model/periods/time_keeper.h"
#include "platform/console/output_error.h"
#include "platform/console/output_target.h"
#include "platform/console/raw_output.h"
#include "platform/console/text_output.h"
#include "platform/hash/md5.h"
#include "platform/timer/manual_timer_queue.h"
#include "platform/zip/zip_error.h"

namespace {

std::string Lower(std::string AText) {
  for (char& c : AText)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return AText;
}

}  // namespace

// AErrors and ATimers are kept by reference and pointer and must outlive the console. ATimers may
// be null; RunOnFarm then skips the timers.
TTovrelConsole::TTovrelConsole(bool AConsoleApp, std::ostream& AErrors, int AStandardOutput,
                               TManualTimerQueue* ATimers)
    : FConsoleApp(AConsoleApp), FErrors(AErrors), FStandardOutput(AStandardOutput), FTimers(ATimers) {}

// A std::exception from an action ends here as one line and ceFailed, so the caller gets an exit
// code instead. Usage mistakes and unavailable pages are returned as codes of their own rather
// than thrown.
int TTovrelConsole::Execute(const TConsoleParams& AParams) {
  try {
    if (!AParams.ConsoleAction()) {
      // A switch was given but led to no action, for example "/T" without an input file: that is a
      // usage error, not a wish to open the window.
      if (AParams.AnySwitch()) return UsageError(AParams);
      Line("The windowed program is not available in this build yet. Run with /? for the console commands.");
      return ceNotAvailable;
    }
    // Asked before the farm is loaded, so a page that has no renderer costs no reading.
    if (const std::string line = NotAvailable(AParams); !line.empty()) {
      Line(line);
      return ceNotAvailable;
    }
    // Format 3 is a graph. "/CMG" and "/CTG" give intervals 0 and 1 and pass; "/CDG" gives 2 and
    // "/CAG" gives 3, and both stop here.
    if (AParams.Output() == csColumnDump && AParams.Format() == 3 && AParams.Interval() != 0 &&
        AParams.Interval() != 1) {
      Line("Graphs (/CMG, /CTG) are drawn in monthly and ten-daily rows only.");
      Line("Run with /? for help.");
      return ceUsage;
    }
    // An action is about to run, so an unknown switch is only a warning. Notes of the other kinds
    // are printed by UsageError alone.
    for (const TParamNote& note : AParams.Notes())
      if (note.Kind == pnUnknownSwitch) Line("Warning: unknown switch \"" + note.Param + "\" ignored.");
    switch (AParams.Output()) {
      case csHelp: ShowHelp(AParams.OutFile().Name()); return ceDone;
      case csVersion: ShowVersion(AParams.OutFile().Name()); return ceDone;
      case csColHelp:
        ShowColumnHelp(AParams.OutFile().Name(), AParams.ColHelp().Name(), AParams.CompactHelp());
        return ceDone;
      default: return RunOnFarm(AParams);
    }
  } catch (const std::exception& e) {
    Line(ErrorLine(e));
    return ceFailed;
  }
}

// Prints the notes in the order the parser left them. A switch that only modifies an action, such
// as "/W" alone, leaves no note, hence the general line.
int TTovrelConsole::UsageError(const TConsoleParams& AParams) {
  for (const TParamNote& note : AParams.Notes()) Line(note.Text());
  if (AParams.Notes().empty()) Line("No console action was given.");
  Line("Run with /? for help.");
  return ceUsage;
}

// An empty result means that the action may go ahead.
std::string TTovrelConsole::NotAvailable(const TConsoleParams& AParams) {
  switch (AParams.Output()) {
    case csReport: {
      // Whether another page renders depends on the object, so it is decided once the farm is read.
      const std::string page = Lower(AParams.Report().Name());
      if (page == "version" || page == "cover3") break;
      if (!GetPageRenderer()) return PageNotAvailable(AParams);
      break;
    }
    default: break;
  }
  return {};
}

std::string TTovrelConsole::PageNotAvailable(const TConsoleParams& AParams) {
  return "Report page \"" + AParams.Report().Name() + "\" is not available in this build yet.";
}

// Prepares the farm, resolves the operand switches and calls the action's writer. The switches are
// parsed after the split and the transfers, so they are matched against the farm as the writers
// will see it.
int TTovrelConsole::RunOnFarm(const TConsoleParams& AParams) {
  TFarmData& farms = GetFarmData();
  const std::string inFile = AParams.InFile().Name();
  TFarm& farm = LoadFarm(farms, inFile);
  // Counted before the split, which leaves the farm of the run with one plan.
  const int plans = farm.GetPlans().GetCount();
  farms.SplitPlans(false);
  farms.ResolveAllTransfers();
  if (FTimers) FTimers->RunUntilIdle();

  // FOperands is a member, so it is emptied first in case an earlier Execute on this console left
  // operands in it.
  FOperands.Clear();
  // TSwitchError is caught here and not in Execute, because a wrong operand or farmlet switch is a
  // usage error (ceUsage), not a failed run (ceFailed).
  try {
    FOperands.ParseOperands(farm, AParams.Operands());
    FOperands.ParseFarmlets(farm, AParams.Farmlets());
  } catch (const TSwitchError& e) {
    Line(e.what());
    Line("Run with /? for help.");
    return ceUsage;
  }
  FOperands.Build(farm);
  // Throws when JSON, metadata or KPIs have no operand, which lets their branches below take
  // GetOperand(0) without a test.
  CheckSelection(AParams);

  switch (AParams.Output()) {
    case csJSON:
      // The other plans are part of the farm's JSON only.
      if (FOperands.GetOperand(0).GetOperand() == &farm) CheckConvertible(inFile, plans);
      WriteBytes(AParams, farm);
      break;
    case csTvx:
      // /X writes the whole farm whatever the operands are, so the plans always count: for a file
      // with 3 plans "/X" fails, while "/J /B1" gets past this rule.
      CheckConvertible(inFile, plans);
      WriteBytes(AParams, farm);
      break;
    case csMeta: WriteMetadata(AParams); break;
    case csKPI: WriteKPIs(AParams); break;
    case csName: WriteNames(AParams); break;
    case csTree: WriteTrees(AParams, farm); break;
    case csColumnDump: WriteColumnDumps(AParams); break;
    case csReport:
      if (const std::string page = Lower(AParams.Report().Name()); page == "cover3") {
        WriteCoverTable(AParams, farm);
      } else if (page == "version") {
        ShowVersion(AParams.OutFile().Name());
      } else if (!WritePage(AParams)) {
        Line(PageNotAvailable(AParams));
        return ceNotAvailable;
      }
      break;
    default: break;
  }
  // The times go to the error stream, so that a result on standard output stays free of them.
  if (AParams.Timer()) {
    FErrors << '\n';
    farms.GetTimeKeeper().WriteAll(FErrors);
  }
  return ceDone;
}

// Adds a farm and fills it from the file. When reading fails the new farm is closed again, so no
// half-read farm stays open, and the bare throw passes on the same exception with its type, which
// ErrorLine needs.
TFarm& TTovrelConsole::LoadFarm(TFarmData& AFarms, const std::string& AFileName) {
  TFarm& farm = AFarms.AddFarm();
  try {
    farm.LoadFromFile(AFileName);
  } catch (...) {
    AFarms.CloseCurrent();
    throw;
  }
  farm.SetReadOnly(true);
  return farm;
}

void TTovrelConsole::CheckConvertible(const std::string& AFileName, int APlans) const {
  if (APlans > 1)
    throw TConsoleError("Cannot convert \"" + AFileName + "\": it holds " + std::to_string(APlans) +
                        " plans; the console converts files that hold one plan.");
}

// An empty selection is only a warning for outputs with one entry per operand: their loops run
// zero times and the run ends with ceDone. JSON, metadata and KPIs read operand 0, which would not
// exist, so they stop with an error.
void TTovrelConsole::CheckSelection(const TConsoleParams& AParams) {
  if (FOperands.Count() > 0) return;
  const std::string nothing = "operand and farmlet switches select nothing in \"" + AParams.InFile().Name() + "\".";
  switch (AParams.Output()) {
    case csName:
    case csTree:
    case csColumnDump: Line("Warning: the " + nothing); break;
    case csJSON:
    case csMeta:
    case csKPI: throw TConsoleError("The " + nothing);
    default: break;  // the farm's own outputs do not read the operands
  }
}

void TTovrelConsole::WriteNames(const TConsoleParams& AParams) {
  // An inactive output file has an empty name, which makes the target standard output; the other
  // writers use the same rule.
  TTextOutput output{TOutputTarget(AParams.OutFile().Name(), FStandardOutput)};
  for (int i = 0; i < FOperands.Count(); ++i) output.WriteLine(FOperands.GetOperand(i).GetOperand()->GetName());
  output.Close();
}

void TTovrelConsole::WriteTrees(const TConsoleParams& AParams, TFarm& AFarm) {
  TTextOutput output{TOutputTarget(AParams.OutFile().Name(), FStandardOutput)};
  TConsoleOutline outline(output, AFarm);
  for (int i = 0; i < FOperands.Count(); ++i) {
    const TConsoleOperand& operand = FOperands.GetOperand(i);
    // Format 2 is JSON. Each operand is a document of its own, so ALast is true every time and no
    // comma follows: two operands give two objects one after the other, not an array.
    if (AParams.Format() == 2)
      outline.WriteTreeJSON("", *operand.GetOperand(), operand.GetFarmlet(), true);
    else
      outline.WriteTree("", *operand.GetOperand(), operand.GetFarmlet());
  }
  output.Close();
}

void TTovrelConsole::WriteColumnDumps(const TConsoleParams& AParams) {
  TTextOutput output{TOutputTarget(AParams.OutFile().Name(), FStandardOutput)};
  for (int i = 0; i < FOperands.Count(); ++i) {
    const TConsoleOperand& operand = FOperands.GetOperand(i);
    TColumnDump dump;
    dump.SetOperand(operand.GetOperand());
    dump.SetFarmlet(operand.GetFarmlet());
    dump.SetOpCode(operand.GetCode());
    // The casts convert plain numbers, so the ordinals of TColumnDumpInterval and
    // TColumnDumpFormat must stay in step with the 0 to 3 that TConsoleParams stores.
    dump.SetInterval(static_cast<TColumnDumpInterval>(AParams.Interval()));
    dump.SetFormat(static_cast<TColumnDumpFormat>(AParams.Format()));
    dump.SetParams(AParams.ColDump().Name());
    // The flags mark the first and the last operand. Three operands get true/false, false/false
    // and false/true; a single one gets true/true.
    dump.WriteTo(output, i == 0, i + 1 == FOperands.Count());
  }
  output.Close();
}

void TTovrelConsole::WriteMetadata(const TConsoleParams& AParams) {
  TStoreObject* object = FOperands.GetOperand(0).GetOperand();
  // The static_cast below is unchecked, so the code 'F' has to show first that the object is the
  // farm. Only operand 0 is looked at.
  if (object->GetCode() != 'F') throw TConsoleError("The metadata dump needs the farm as its operand.");
  TFarm& farm = static_cast<TFarm&>(*object);
  TMetaDataDump dump;
  dump.SetFormat(AParams.Format() == 2 ? mfJSON : mfText);
  dump.Build(farm);
  TTextOutput output{TOutputTarget(AParams.OutFile().Name(), FStandardOutput)};
  dump.WriteTo(output);
  output.Close();
}

void TTovrelConsole::WriteKPIs(const TConsoleParams& AParams) {
  TStoreObject* object = FOperands.GetOperand(0).GetOperand();
  if (object->GetCode() != 'F') throw TConsoleError("The KPI dump needs the farm as its operand.");
  // One warning is enough, so the loop stops at the first farmlet. Farmlet -1 stands for the whole
  // farm and passes.
  for (int i = 0; i < FOperands.Count(); ++i)
    if (FOperands.GetOperand(i).GetFarmlet() >= 0) {
      Line("Warning: the KPI dump reports on the whole farm; farmlet switches are ignored.");
      break;
    }
  TKPIDump dump;
  // The console's intervals count months first (0) and ten-day parts second (1).
  dump.SetInterval(AParams.Interval() == 0 ? kpMonth : kpTenDay);
  dump.SetFormat(AParams.Format() == 2 ? kfJSON : kfText);
  TTextOutput output{TOutputTarget(AParams.OutFile().Name(), FStandardOutput)};
  dump.Build(static_cast<TFarm&>(*object));
  dump.WriteTo(output);
  output.Close();
}

void TTovrelConsole::WriteCoverTable(const TConsoleParams& AParams, TFarm& AFarm) {
  TCoverReport3 report;
  report.SetFarm(&AFarm);
  TTextOutput output{TOutputTarget(AParams.OutFile().Name(), FStandardOutput)};
  report.WriteTo(output);
  output.Close();
}

// Returns the renderer's answer; RunOnFarm turns false into the message and code for an
// unavailable page. The object is null when the switches select nothing, since CheckSelection lets
// a report pass. NotAvailable has already checked that a renderer is installed.
bool TTovrelConsole::WritePage(const TConsoleParams& AParams) {
  TUndoObject* object = FOperands.Count() > 0 ? FOperands.GetOperand(0).GetOperand() : nullptr;
  const std::string& page = AParams.Report().Name();
  const bool dataOnly = AParams.DataBandOnly().Active();
  if (AParams.OutFile().Active())
    return GetPageRenderer()(object, -1, AParams.OutFile().Name(), page, dataOnly, AParams.Append().Active());
  // Standard output: the page is made in a file of its own, then copied out.
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("tovrel-page-" + std::to_string(::getpid()) + ".csv");
  // Declared before the page is rendered, so the file is removed on a false result or an exception
  // too. The input stream below is destroyed first and is closed by then. The error_code form of
  // remove is used because a destructor must not throw.
  struct TRemove {
    const std::filesystem::path& File;
    ~TRemove() {
      std::error_code ignored;
      std::filesystem::remove(File, ignored);
    }
  } remove{file};
  // Append is false because the file is made for this run alone; /A plays no part on standard
  // output.
  if (!GetPageRenderer()(object, -1, file.string(), page, dataOnly, false)) return false;
  std::ifstream in(file, std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  TOutputTarget(std::string(), FStandardOutput).Write({reinterpret_cast<const uint8_t*>(text.data()), text.size()});
  return true;
}

void TTovrelConsole::WriteBytes(const TConsoleParams& AParams, const TFarm& AFarm) {
  const TOutputTarget target(AParams.OutFile().Name(), FStandardOutput);
  if (AParams.Output() == csTvx) {
    // The archive goes to the file as it is made.
    target.Write([&AFarm](TSeekableOutput& AOutput) { AFarm.WriteStreamZipped2(AOutput); });
    return;
  }
  // The JSON is completed in memory first, so when making it throws, Write is not called at all.
  TMemoryStream buffer;
  const TStoreObject& object = *FOperands.GetOperand(0).GetOperand();
  if (AParams.Zipped().Active())
    object.WriteJSONZipped(buffer, "", "", "", "");
  else
    object.WriteJSON(buffer, "", "", "", "");
  target.Write(buffer.Bytes());
}

void TTovrelConsole::ShowHelp(const std::string& AFileName) {
  TTextOutput output{TOutputTarget(AFileName, FStandardOutput)};
  for (const std::string& line : HelpLines(FConsoleApp)) output.WriteLine(line);
  output.Close();
}

void TTovrelConsole::ShowColumnHelp(const std::string& AFileName, const std::string& AFilter, bool ACompact) {
  // The catalogue lists the results of a new farm with the default contents; the input file plays no part.
  TFarmData& farms = GetFarmData();
  TFarm& farm = farms.AddFarm();
  // Closes the temporary farm on every way out. It is declared before the dump, which is given a
  // pointer to the farm, so the dump is destroyed first.
  struct TCloseGuard {
    TFarmData& Farms;
    ~TCloseGuard() { Farms.CloseCurrent(); }
  } guard{farms};
  FillFarmDefaults(farm);
  TColumnDump dump;
  dump.SetOperand(&farm);
  TTextOutput output{TOutputTarget(AFileName, FStandardOutput)};
  dump.WriteAvailableColumnList(output, AFilter, ACompact);
  output.Close();
}

void TTovrelConsole::ShowVersion(const std::string& AFileName) {
  TTextOutput output{TOutputTarget(AFileName, FStandardOutput)};
  output.WriteLine(GetVersionString());
  output.Close();
}

// Gives "TReadError: text" for a listed class and "Error: text" for others. A new exception class
// needs its own branch to be named, placed above the branch of a class it derives from.
std::string TTovrelConsole::ErrorLine(const std::exception& AError) {
  // Most derived classes first.
  const char* name = "Error";
  if (dynamic_cast<const TConsoleError*>(&AError))
    name = "TConsoleError";
  else if (dynamic_cast<const TConvertError*>(&AError))
    name = "TConvertError";
  else if (dynamic_cast<const TReadError*>(&AError))
    name = "TReadError";
  else if (dynamic_cast<const TWriteError*>(&AError))
    name = "TWriteError";
  else if (dynamic_cast<const TOutputError*>(&AError))
    name = "TOutputError";
  else if (dynamic_cast<const TZipError*>(&AError))
    name = "TZipError";
  else if (dynamic_cast<const THashError*>(&AError))
    name = "THashError";
  return std::string(name) + ": " + AError.what();
}

// Holds one entry per line of the page, in order. Only the program name varies, in the usage line
// and in the line on /V.
std::vector<std::string> TTovrelConsole::HelpLines(bool AConsoleApp) {
  const std::string program = AConsoleApp ? "TvxCS" : "TovrelSB";
  // 27 is the width of "TvxCS sourcefile [outfile] ", 5 + 1 + 10 + 1 + 9 + 1, so the further
  // options line up under the first. With the longer name the first line is three wider and the
  // indent stays.
  const std::string indent(27, ' ');
  // The text is kept exactly as users have always seen it, its misspellings included.
  return {
      "",
      "",
      "Performs Tovrel Zizid, Ozir & Oduv console functions.",
      "",
      program + " sourcefile [outfile] [/CA columns] [/CAC columns] [/CAJ columns]",
      indent + "[/CD colunms] [/CDC columns] [/CDJ colunms]",
      indent + "[/CM columns] [/CMC columns] [/CMJ columns] [/CMG columns]",
      indent + "[/CT columns] [/CTC columns] [/CTJ columns] [/CTG colunms]",
      indent + "[/C? [filter]]",
      "",
      indent + "[/Bn | /B* | /En | /E* | /EnMn | /EnM* | E*Mn | E*M* ] [/Un | /U*]",
      "",
      indent + "[/J[Z]] [/N] [/R reportname] [/S] [/T[J]] [/V] [/X] [/?]",
      "",
      "  sourcefile   Specifies the file (tvx or JSON) to read",
      "  outfile      If defined, output is written to this file.",
      "",
      "COLUMN REPORTS",
      "  /CA          Report the specified columns in annual rows.",
      "  /CAC         Report the specified columns in annual rows (CSV format).",
      "  /CAJ         Report the specified columns in annual rows (JSON format).",
      "  /CD          Report the specified columns in daily rows.",
      "  /CDC         Report the specified columns in daily rows (CSV format).",
      "  /CDJ         Report the specified columns in daily rows (JSON format).",
      "  /CM          Report the specified columns in monthly rows.",
      "  /CMC         Report the specified columns in monthly rows (CSV format).",
      "  /CMJ         Report the specified columns in monthly rows (JSON format).",
      "  /CMG         Report the specified columns as a monthly graph.",
      "  /CT          Report the specified columns in ten-daily rows.",
      "  /CTC         Report the specified columns in ten-daily rows (CSV format).",
      "  /CTJ         Report the specified columns in ten-daily rows (JSON format).",
      "  /CTG         Report the specified columns as a ten-daily graph.",
      "  /C?          List available columns for reporting, with optional filter, in compact notation.",
      "  /C?X         List available columns for reporting, with optional filter, in expanded notation",
      "",
      "OPERAND SELECTION",
      "  You can select one or more operands (farm, blocks, species, enterprises or mobs) and/or one or more "
      "farmlets to report on.",
      "  /Bn          Select the nth block (first block is B1).",
      "  /B*          Select all blocks consecutively.",
      "  /En          Select the nth enterprise (first enterprise is E1).",
      "  /E*          Select all enterprises consecutively.",
      "  /EnMm        Select the mth mob in the nth enterprise (first mob is E1M1).",
      "  /E*Mn        Select the nth mob in every enterprise.",
      "  /EnM*        Select every mob within the nth enterprise consecutively.",
      "  /E*M*        Select every mob in every enterprise consecutively.",
      "  /Sn          Select a species: Sheep (S1), Beef (S2), Deer(S3) or Dairy(S4).",
      "  /S*          Select all available species consecutively.",
      "  /F           Select the whole farm (default).",
      "",
      "  /Un          Select the nth farmlet (first farmlet is U1).",
      "  /U*          Select all farmlets consecutively.",
      "  /U0          Select the whole farm (default).",
      "",
      "KEY PERFORMANCE INDICATORS",
      "  /KM          Output complete set of monthly KPIs",
      "  /KMJ         Output complete set of monthly KPIs in JSON format",
      "  /KT          Output complete set of ten-daily KPIs",
      "  /KTJ         Output complete set of ten-daily KPIs in JSON format",
      "",
      "OTHER",
      "  /J           Output JSON version of Tovrel file (inputs) for the selected operand.",
      "  /JZ          Output zipped JSON version of Tovrel file (inputs) for the selected operand.",
      "  /M           Show metadata (date range etc.) for the file.",
      "  /MJ          Show metadata (date range etc.) for the file (JSON format).",
      "  /N           Output name of selected operand (farm, block, enterprise or mob).",
      "  /R           Output the selected report as CSV.",
      "  /T           Show a tree outline of the selected operand.",
      "  /TJ          Show a tree outline of the selected operand (JSON format).",
      "  /V           Report the version of " + program + ".",
      "  /W           Show the seconds elapsed during the operation.",
      "  /X           Output tvx binary.",
      "  /?           This help page.",
  };
}
