/*
 * Feeds argument lists to the command-line parser and checks the state it leaves: source and
 * target file, chosen output, format, interval, report, operand and farmlet texts, and notes about
 * arguments it could not use. Fill does all the work, so the results are read straight after it,
 * and problems end up as notes beside a usable result. One large table covers the combinations;
 * the smaller tests cover the priority of outputs, the flags, the length limit, the console-only
 * mode, clearing, and the item type that pairs a name with an active state.
 */
#include "export/console/console_params.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using TArgs = std::vector<std::string>;

// The brackets keep empty arguments and trailing blanks visible in a failure trace: "in", "" and
// "Cover " give "[in] [] [Cover ]".
std::string Join(const TArgs& AArgs) {
  std::string text;
  for (const std::string& a : AArgs) {
    if (!text.empty()) text += ' ';
    text += '[';
    text += a;
    text += ']';
  }
  return text;
}

// Flattens the notes in their order, so one vector comparison checks their number, order and
// wording.
std::vector<std::string> NoteTexts(const TConsoleParams& AParams) {
  std::vector<std::string> texts;
  for (const TParamNote& note : AParams.Notes()) texts.push_back(note.Text());
  return texts;
}

// Starts from a new object on each call, so cases cannot influence one another. By default it is
// not a console-only build, which is what lets a lone file name mean csOpenFile.
TConsoleParams Parse(const TArgs& AArgs, bool AConsoleApp = false) {
  TConsoleParams params(AConsoleApp);
  params.Fill(AArgs);
  return params;
}

}  // namespace

// Every field a case does not name keeps its state after creation.
TEST(ConsoleParams, ParserTable) {
  // Designated initializers must follow the order in which the fields are declared, so a new field
  // has to be placed with the existing rows in mind. The output has no default of its own and is
  // named in each row.
  const struct {
    TArgs args;
    TCSOutput output;
    std::string in = "";
    std::string out = "";
    int format = 0;
    int interval = 0;
    std::string report = "";
    bool dataBandOnly = false;
    std::string colDump = "";
    std::string operands = "";
    std::string farmlets = "";
    std::vector<std::string> notes = {};
  } kCases[] = {
      // The edge cases of the command line.
      {.args = {}, .output = csNone},
      {.args = {"farm.tvx"}, .output = csOpenFile, .in = "farm.tvx"},
      {.args = {"in", "out", "/V"}, .output = csVersion, .in = "in", .out = "out"},
      {.args = {"/V"}, .output = csVersion},
      {.args = {"in", "/?", "/T"}, .output = csTree, .in = "in"},
      {.args = {"in", "/R"}, .output = csOpenFile, .in = "in", .notes = {"\"/R\" needs a report name."}},
      {.args = {"in", "/CM"}, .output = csOpenFile, .in = "in", .notes = {"\"/CM\" needs a column list."}},
      {.args = {"in", "/C?", "/V"}, .output = csColHelp, .in = "in"},
      {.args = {"in", "out", "page"}, .output = csReport, .in = "in", .out = "out", .report = "page",
       .dataBandOnly = true},
      {.args = {"in", "out", "Cover "}, .output = csReport, .in = "in", .out = "out", .report = "Cover",
       .dataBandOnly = true},
      {.args = {"in", "out", "Cover  "}, .output = csReport, .in = "in", .out = "out", .report = "Cover  ",
       .dataBandOnly = true},
      {.args = {"in", "out", "/N"}, .output = csName, .in = "in", .out = "out"},
      {.args = {"in", "/TJ", "/KX"}, .output = csTree, .in = "in"},
      {.args = {"in", "/KXJ"}, .output = csOpenFile, .in = "in", .format = 2},
      {.args = {"in", "/CAJ", "cols", "/T"}, .output = csTree, .in = "in", .format = 2, .interval = 3,
       .colDump = "cols"},
      {.args = {"in", "-b1", "-e*m2", "-u*"}, .output = csOpenFile, .in = "in", .operands = "B1,E*M2",
       .farmlets = "U*"},
      // The choices of this program.
      {.args = {"in", "/X"}, .output = csTvx, .in = "in"},
      {.args = {"/M"}, .output = csNone, .notes = {"\"/M\" needs a source file."}},
      {.args = {"/KM"}, .output = csNone, .notes = {"\"/KM\" needs a source file."}},
      {.args = {"/MJ", "in"}, .output = csNone, .out = "in", .format = 2, .notes = {"\"/MJ\" needs a source file."}},
      {.args = {"in", "/Z", "/N"}, .output = csName, .in = "in", .notes = {"Unknown switch \"/Z\"."}},
      {.args = {"/Y", "in"}, .output = csNone, .out = "in", .notes = {"Unknown switch \"/Y\"."}},
      {.args = {"in", "-"}, .output = csOpenFile, .in = "in", .notes = {"Unknown switch \"-\"."}},
      {.args = {"/data/x/farm.json", "/N"}, .output = csName, .in = "/data/x/farm.json"},
      {.args = {"in", "/data/x/o.csv", "page"}, .output = csReport, .in = "in", .out = "/data/x/o.csv",
       .report = "page", .dataBandOnly = true},
      {.args = {"in", "/MJ", "/CMC", "x"}, .output = csMeta, .in = "in", .format = 1, .colDump = "x"},
      {.args = {"in", "/CMC", "x", "/MJ"}, .output = csMeta, .in = "in", .format = 2, .colDump = "x"},
      // Further cases.
      {.args = {"/N"}, .output = csNone, .notes = {"\"/N\" needs a source file."}},
      {.args = {"/?", "help.txt"}, .output = csHelp, .out = "help.txt"},
      {.args = {"/V", "/?"}, .output = csHelp},
      {.args = {"nosuch.json", "out.txt", "/V"}, .output = csVersion, .in = "nosuch.json", .out = "out.txt"},
      {.args = {"in", "/R", "cover3"}, .output = csReport, .in = "in", .report = "cover3"},
      {.args = {"/R", "page", "x"}, .output = csNone, .report = "page", .dataBandOnly = true,
       .notes = {"\"/R\" needs a source file."}},
      {.args = {"/B1", "in"}, .output = csNone, .operands = "B1"},
      {.args = {"in", "/B1,2", "/F"}, .output = csOpenFile, .in = "in", .operands = "\"B1,2\",F"},
      {.args = {"in", "/u0", "/U0", "/N"}, .output = csName, .in = "in", .farmlets = "U0,U0"},
      {.args = {"in", "/cdc", "a,b", "/n"}, .output = csName, .in = "in", .format = 1, .interval = 2,
       .colDump = "a,b"},
      {.args = {"in", "/CTG", "c"}, .output = csColumnDump, .in = "in", .format = 3, .interval = 1, .colDump = "c"},
      {.args = {"in", "/CA", "c", "/CXJ", "d"}, .output = csColumnDump, .in = "in", .format = 2, .interval = 3,
       .colDump = "d"},
      {.args = {"in", "/KTJ"}, .output = csKPI, .in = "in", .format = 2, .interval = 1},
      {.args = {"in", "/CT", "c", "/KMJ"}, .output = csKPI, .in = "in", .format = 2, .interval = 0, .colDump = "c"},
      {.args = {"in", "", "/N"}, .output = csName, .in = "in"},
      {.args = {"in", "out", ""}, .output = csOpenFile, .in = "in", .out = "out", .dataBandOnly = true},
      {.args = {"", "out", "page"}, .output = csNone, .out = "out", .report = "page", .dataBandOnly = true,
       .notes = {"\"page\" needs a source file."}},
      {.args = {"in", "/Y", "/R"}, .output = csOpenFile, .in = "in",
       .notes = {"Unknown switch \"/Y\".", "\"/R\" needs a report name."}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(Join(c.args));
    const TConsoleParams params = Parse(c.args);
    // Help and version work without a source file; "/N" alone falls back to csNone and leaves a
    // note. A missing name does not stop the rest: "in" with "/R" still opens the file.
    EXPECT_EQ(params.Output(), c.output);
    // Opening a file is not a console action, and neither is csNone; every other output is.
    EXPECT_EQ(params.ConsoleAction(), c.output != csNone && c.output != csOpenFile);
    // The source must come first. In {"/MJ", "in"} the source stays empty and "in" becomes the
    // target, while {"/B1", "in"} fills neither. A leading slash does not rule out a file name:
    // "/data/x/farm.json" is taken as the source.
    EXPECT_EQ(params.InFile().Name(), c.in);
    // An empty argument leaves its item inactive, so the flag can be derived from the expected
    // name.
    EXPECT_EQ(params.InFile().Active(), !c.in.empty());
    EXPECT_EQ(params.OutFile().Name(), c.out);
    EXPECT_EQ(params.OutFile().Active(), !c.out.empty());
    // A trailing C gives 1, J gives 2 and G gives 3. Among switches with such a letter the later
    // one decides: "/MJ" then "/CMC" ends at 1, the reverse order at 2. "/KXJ" sets the format
    // even though it selects no output.
    EXPECT_EQ(params.Format(), c.format);
    // The letter after "/C" or "/K" sets it: M gives 0, T gives 1, D gives 2 and A gives 3. A
    // later switch replaces the value, so "/CT" followed by "/KMJ" ends at 0.
    EXPECT_EQ(params.Interval(), c.interval);
    // One trailing blank is dropped, so "Cover " becomes "Cover", but a name ending in two blanks
    // is kept as it is.
    EXPECT_EQ(params.Report().Name(), c.report);
    // The form with three plain parameters turns this on even when the third is empty and names no
    // report. "/R" with a name after the source, as in {"in", "/R", "cover3"}, leaves it off.
    EXPECT_EQ(params.DataBandOnly().Active(), c.dataBandOnly);
    EXPECT_EQ(params.ColDump().Name(), c.colDump);
    // Texts are upper-cased, lose their switch sign and are joined by commas. A text that holds a
    // comma itself is quoted to stay one item: "/B1,2" and "/F" give "B1,2" in quotes, then F.
    EXPECT_EQ(params.Operands(), c.operands);
    // Repeats are kept, as "/u0" and "/U0" give "U0,U0".
    EXPECT_EQ(params.Farmlets(), c.farmlets);
    EXPECT_EQ(NoteTexts(params), c.notes);
  }
}

TEST(ConsoleParams, TheLastItemOfTheOrderWinsWhateverTheCommandLineOrder) {
  // Each step drops the winner of the step before.
  TArgs args = {"in", "/T", "/N", "/C?", "f", "/?", "/V", "/X", "/J", "/KM", "/M", "/CM", "c", "/R", "p"};
  // The first step drops nothing. The last one leaves the plain words in, f, c and p, which are
  // four and so not the three-parameter report form; the file is simply opened.
  const struct {
    const char* drop;
    TCSOutput want;
  } kSteps[] = {{nullptr, csTree}, {"/T", csName},  {"/N", csColHelp}, {"/C?", csHelp},       {"/?", csVersion},
                {"/V", csTvx},    {"/X", csJSON},  {"/J", csKPI},     {"/KM", csMeta},       {"/M", csColumnDump},
                {"/CM", csReport}, {"/R", csOpenFile}};
  for (const auto& s : kSteps) {
    // The list shrinks from step to step, so the order of the steps matters. Only the switch goes:
    // the word behind it, such as "c" after "/CM", stays in the list.
    if (s.drop) std::erase(args, std::string(s.drop));
    SCOPED_TRACE(Join(args));
    EXPECT_EQ(Parse(args).Output(), s.want);
  }
}

TEST(ConsoleParams, FlagsAndNamesOfTheItems) {
  // Several outputs are asked for at once to show that each item keeps its own flag, although only
  // one of them can become the output.
  const TConsoleParams params = Parse({"in", "/JZ", "/Q", "/A", "/W", "/TJ", "/C?X"});
  EXPECT_TRUE(params.JSON().Active());
  EXPECT_TRUE(params.Zipped().Active());
  EXPECT_TRUE(params.DataBandOnly().Active());
  EXPECT_TRUE(params.Append().Active());
  EXPECT_TRUE(params.Timer());
  EXPECT_TRUE(params.ColHelp().Active());
  EXPECT_EQ(params.ColHelp().Name(), "");
  // The X in "/C?X" turns compact help off; the plain "/c?" below leaves it on.
  EXPECT_FALSE(params.CompactHelp());
  // The "/C?X" at the end does not put the format back to 0.
  EXPECT_EQ(params.Format(), 2);
  EXPECT_TRUE(params.AnySwitch());

  const TConsoleParams compact = Parse({"in", "/c?", "Cover"});
  EXPECT_TRUE(compact.CompactHelp());
  // The word after the switch becomes the name of the help item; above, no word followed and the
  // name stayed empty.
  EXPECT_EQ(compact.ColHelp().Name(), "Cover");
  EXPECT_FALSE(compact.Timer());

  const TConsoleParams plain = Parse({"in", "out"});
  EXPECT_FALSE(plain.AnySwitch());
  EXPECT_FALSE(plain.JSON().Active());
  EXPECT_FALSE(plain.Zipped().Active());
}

TEST(ConsoleParams, OperandAndFarmletTextsAreCutTo99Characters) {
  // With its letter each text has 151 characters, well past the limit.
  const std::string longText(150, 'x');
  const TConsoleParams params = Parse({"in", "/b" + longText, "/u" + longText});
  // Builds the expected text by swapping the first of 99 X for the letter: B and 98 X. The limit
  // therefore counts the letter but not the slash.
  EXPECT_EQ(params.Operands(), std::string(99, 'X').replace(0, 1, 1, 'B'));
  EXPECT_EQ(params.Farmlets(), std::string(99, 'X').replace(0, 1, 1, 'U'));
}

TEST(ConsoleParams, AConsoleOnlyBuildHasNeitherThreeParametersNorOpeningAFile) {
  // The same three words give a report in the default mode; here they select nothing, and the
  // report item stays inactive too.
  EXPECT_EQ(Parse({"in", "out", "page"}, true).Output(), csNone);
  EXPECT_FALSE(Parse({"in", "out", "page"}, true).Report().Active());
  EXPECT_EQ(Parse({"in"}, true).Output(), csNone);
  // Switches still work as usual in this mode.
  EXPECT_EQ(Parse({"in", "/N"}, true).Output(), csName);
}

TEST(ConsoleParams, SwitchesAndPaths) {
  // A leading slash makes a switch only if no second slash follows, which keeps absolute paths
  // usable as file names. A leading minus has no such limit, so "-a/b" is a switch.
  const struct {
    const char* param;
    bool isSwitch;
  } kCases[] = {{"/N", true},  {"-N", true},   {"/", true},          {"-", true},       {"-a/b", true},
                {"", false},   {"in", false},  {"/data/x", false},   {"//", false},     {"a/b", false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.param);
    EXPECT_EQ(TConsoleParams::IsSwitch(c.param), c.isSwitch);
  }
}

TEST(ConsoleParams, ClearAndFillAgainStartFromScratch) {
  TConsoleParams params(false);
  // The arguments touch each kind of state checked below, including an unknown switch that leaves
  // a note.
  params.Fill({"in", "out", "/MJ", "/B1", "/U2", "/W", "/Y"});
  // Set by hand so that the interval is surely not 0 before Clear.
  params.SetInterval(3);
  params.Clear();
  EXPECT_EQ(params.Output(), csNone);
  EXPECT_FALSE(params.InFile().Active());
  EXPECT_FALSE(params.Meta().Active());
  EXPECT_EQ(params.Format(), 0);
  EXPECT_EQ(params.Interval(), 0);
  EXPECT_EQ(params.Operands(), "");
  EXPECT_EQ(params.Farmlets(), "");
  EXPECT_FALSE(params.Timer());
  EXPECT_TRUE(params.Notes().empty());
  EXPECT_FALSE(params.ConsoleApp());
  params.Fill({"in", "/N"});
  EXPECT_EQ(params.Output(), csName);
  // The "B1" of the first Fill must not show up again after the second.
  EXPECT_EQ(params.Operands(), "");
}

TEST(ParamItem, NameIsEmptyWhileInactiveAndSettingItDecidesActive) {
  TParamItem item;
  EXPECT_TRUE(item.Inactive());
  EXPECT_EQ(item.Name(), "");
  item.SetName("farm.json");
  EXPECT_TRUE(item.Active());
  EXPECT_EQ(item.Name(), "farm.json");
  item.SetName("");
  EXPECT_TRUE(item.Inactive());
  // Activation without a name is a state of its own: the item is on while its name is empty, as
  // with a switch that takes no name. Code that needs to know whether an item was given must ask
  // Active, not compare the name.
  item.Activate();
  EXPECT_TRUE(item.Active());
  EXPECT_EQ(item.Name(), "");
  item.Clear();
  EXPECT_TRUE(item.Inactive());
}
