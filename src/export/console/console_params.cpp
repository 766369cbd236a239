/*
 * Turns the program's parameters into settings and one chosen action. Fill first takes parameters
 * 1 and 2 as file names, then passes the switches to ReadSwitch in order, and a switch can take a
 * file's place back through ApplyPosition. ReadSwitch only activates items, stores values and
 * leaves notes; ChooseOutput decides at the end which active item runs. Interval and format are
 * shared by several switches, so the last one that sets them counts, even when another action
 * wins.
 */
#include "export/console/console_params.h"

#include "common/comma_text.h"

namespace {

constexpr size_t kMaxSwitchText = 99;

// Changes ASCII letters only, so the result does not depend on the locale and other bytes stay as
// typed.
std::string UpperSwitch(const std::string& AText) {
  std::string result = AText;
  for (char& c : result)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return result;
}

// Reading past the end gives '\0', so short switches need no length checks: a bare "-" has the
// letter '\0' and ends up as an unknown switch.
char CharAt(const std::string& AText, size_t AIndex) { return AIndex < AText.size() ? AText[AIndex] : '\0'; }

}  // namespace

TConsoleParams::TConsoleParams(bool AConsoleApp) : FConsoleApp(AConsoleApp) {}

void TConsoleParams::Clear() {
  // Assigning a new object also empties the lists, the notes and FAskedBy, so a second Fill starts
  // from nothing.
  const bool consoleApp = FConsoleApp;
  *this = TConsoleParams(consoleApp);
}

bool TConsoleParams::IsSwitch(const std::string& AParam) {
  if (AParam.empty()) return false;
  if (AParam[0] == '-') return true;
  return AParam[0] == '/' && AParam.find('/', 1) == std::string::npos;
}

void TConsoleParams::Fill(const std::vector<std::string>& AParams) {
  Clear();
  const auto param = [&](size_t i) { return i < AParams.size() ? AParams[i] : std::string(); };

  FInFile.SetName(param(0));
  FOutFile.SetName(param(1));

  // Three plain parameters: input file, output file and the page whose data rows are written.
  if (!FConsoleApp && AParams.size() == 3 && !IsSwitch(param(1)) && !IsSwitch(param(2))) {
    // The name alone makes FReport active, so ChooseOutput picks csReport though no switch asked
    // for it. "Cover" typed with one blank after it counts as "Cover".
    FReport.SetName(param(2) == "Cover " ? std::string("Cover") : param(2));
    FDataBandOnly.Activate();
  }

  // Runs after the file names are stored, because a switch at index 0 or 1 has to clear them.
  for (size_t i = 0; i < AParams.size(); ++i)
    if (IsSwitch(AParams[i])) ReadSwitch(AParams, i);

  ChooseOutput();
}

// Under prB a switch at index 0 also keeps parameter 2 from being the output file, since that may
// be the switch's argument: "/R Page" must not write to a file called Page.
void TConsoleParams::ApplyPosition(TPositionRule ARule, size_t AIndex) {
  if (AIndex == 0) {
    FInFile.Clear();
    if (ARule == prB) FOutFile.Clear();
  } else if (AIndex == 1) {
    FOutFile.Clear();
  }
}

void TConsoleParams::ReadSwitch(const std::vector<std::string>& AParams, size_t AIndex) {
  FAnySwitch = true;
  const std::string& typed = AParams[AIndex];
  const std::string upper = UpperSwitch(typed);
  const char letter = CharAt(upper, 1);
  const char third = CharAt(upper, 2);
  const char fourth = CharAt(upper, 3);
  // The argument of a switch is the next parameter as typed; it is still read as a switch in its own turn.
  const std::string next = AIndex + 1 < AParams.size() ? AParams[AIndex + 1] : std::string();
  const auto ask = [&](TCSOutput AOutput) { FAskedBy[AOutput] = typed; };

  switch (letter) {
    case '?':
      FHelp.Activate();
      ask(csHelp);
      ApplyPosition(prA, AIndex);
      break;
    case 'A':
      FAppend.Activate();
      ApplyPosition(prA, AIndex);
      break;
    case 'B':
    case 'E':
    case 'F':
    case 'S':
      // Keeps the text after the switch sign: "/b2" is stored as "B2". Repeated switches add up,
      // so "/B1 /E2" gives two entries.
      FOperandList.push_back(upper.substr(1, kMaxSwitchText));
      FOperands = JoinCommaText(FOperandList);
      ApplyPosition(prB, AIndex);
      break;
    case 'C':
      if (third == '?') {
        FColHelp.SetName(next);
        FColHelp.Activate();  // an empty filter lists every column
        FCompactHelp = fourth != 'X';
        ask(csColHelp);
      } else {
        FColDump.SetName(next);
        // An empty name leaves FColDump inactive, so the dump is not chosen and only the note
        // remains.
        if (next.empty()) FNotes.push_back({pnNeedsColumnList, typed});
        switch (third) {
          case 'A': FInterval = 3; break;
          case 'D': FInterval = 2; break;
          case 'M': FInterval = 0; break;
          case 'T': FInterval = 1; break;
          default: break;
        }
        // For "/CTJ" the third character gives interval 1 and the fourth format 2; without a known
        // fourth character the format is text.
        FFormat = fourth == 'C' ? 1 : fourth == 'G' ? 3 : fourth == 'J' ? 2 : 0;
        ask(csColumnDump);
      }
      ApplyPosition(prB, AIndex);
      break;
    case 'J':
      FJSON.Activate();
      if (third == 'Z') FZipped.Activate();
      ask(csJSON);
      ApplyPosition(prA, AIndex);
      break;
    case 'K':
      if (third == 'M' || third == 'T') {
        FInterval = third == 'M' ? 0 : 1;
        FKPI.Activate();
        ask(csKPI);
      }
      FFormat = fourth == 'J' ? 2 : 0;
      ApplyPosition(prA, AIndex);  // at parameter 1 too: the switch is never taken as the input file
      break;
    case 'M':
      FMeta.Activate();
      FFormat = third == 'J' ? 2 : 0;
      ask(csMeta);
      ApplyPosition(prA, AIndex);  // as for "K"
      break;
    case 'N':
      FName.Activate();
      ask(csName);
      ApplyPosition(prA, AIndex);
      break;
    case 'Q':
      FDataBandOnly.Activate();
      ApplyPosition(prA, AIndex);
      break;
    case 'R':
      FReport.SetName(next);
      if (next.empty()) FNotes.push_back({pnNeedsReportName, typed});
      ask(csReport);
      ApplyPosition(prB, AIndex);
      break;
    case 'T':
      FTree.Activate();
      if (third == 'J') FFormat = 2;
      ask(csTree);
      ApplyPosition(prA, AIndex);
      break;
    case 'U':
      FFarmletList.push_back(upper.substr(1, kMaxSwitchText));
      FFarmlets = JoinCommaText(FFarmletList);
      ApplyPosition(prB, AIndex);
      break;
    case 'V':
      FVersion.Activate();
      ask(csVersion);
      ApplyPosition(prA, AIndex);
      break;
    case 'W':
      FTimer = true;
      ApplyPosition(prA, AIndex);
      break;
    case 'X':
      FTvx.Activate();
      ask(csTvx);
      ApplyPosition(prA, AIndex);
      break;
    default:
      FNotes.push_back({pnUnknownSwitch, typed});
      ApplyPosition(prA, AIndex);  // never a file name
      break;
  }
}

void TConsoleParams::ChooseOutput() {
  // Each active item overwrites the choice, so the last in this order wins whatever the command line's order.
  const struct {
    const TParamItem& item;
    TCSOutput output;
  } kOrder[] = {{FReport, csReport}, {FColDump, csColumnDump}, {FMeta, csMeta},       {FKPI, csKPI},
                {FJSON, csJSON},     {FTvx, csTvx},            {FVersion, csVersion}, {FHelp, csHelp},
                {FColHelp, csColHelp}, {FName, csName},        {FTree, csTree}};
  FOutput = csNone;
  for (const auto& o : kOrder)
    if (o.item.Active()) FOutput = o.output;

  // Version, help and column help run without a farm; other actions are dropped here. With "/T"
  // alone the note holds "/T" and the output becomes csNone.
  if (FInFile.Inactive() && FOutput != csNone && FOutput != csVersion && FOutput != csHelp && FOutput != csColHelp) {
    // Only the three-parameter form asks for a page without a switch; its page name then stands for it.
    const std::string& asked = FAskedBy[FOutput].empty() ? FReport.Name() : FAskedBy[FOutput];
    FNotes.push_back({pnNeedsSourceFile, asked});
    FOutput = csNone;
  }

  if (!FConsoleApp && FOutput == csNone && FInFile.Active()) FOutput = csOpenFile;
}
