// Runs the built program with argument vectors (no shell) in an empty folder and checks what it writes to standard
// output (bytes), to the error stream (lines) and its exit code.
#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <spawn.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "common/app/version_info.h"
#include "common/persist/memory_stream.h"
#include "model/core/contact.h"
#include "model/core/contact_list.h"
#include "model/core/farm.h"
#include "model/core/farmlet_data.h"
#include "model/core/farmlet_list.h"
#include "model/core/plan.h"
#include "model/core/plan_list.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_list.h"
#include "platform/zip/crc32.h"
#include "platform/zip/zip_container.h"
#include "support/fake_clock.h"
#include "support/farm_set_env.h"
#include "support/farm_import_records.h"
#include "support/flat_farm.h"
#include "support/hill_farm.h"
#include "support/plan_enterprises.h"
#include "support/scaled_farm.h"
#include "support/temp_settings_store.h"
#include "support/text_files.h"
#include "support/zip_builder.h"

// POSIX leaves the declaration of this variable to the program. Run copies its entries, filtered,
// for the program it starts.
extern char** environ;

namespace fs = std::filesystem;

namespace {

// What one run left behind. Run fills it after both pipes are drained and the process has been
// waited for; Out stays empty when the run was given a closed output.
struct TRun {
  std::string Out;                // standard output, bytes as written
  std::vector<std::string> Err;   // the error stream's lines, without their ends
  int ExitCode = -1;              // -1: ended by a signal
};

// A command line as failure traces show it.
std::string ArgsTrace(const std::vector<std::string>& AArgs) {
  std::string trace;
  for (const std::string& a : AArgs) trace += "[" + a + "] ";
  return trace;
}

// Reads up to the end of the stream, which on a pipe comes only when the last writing end is
// closed. A negative result from read ends the loop in the same way, and what came before it is
// returned.
std::string ReadAll(int AFd) {
  std::string text;
  char buffer[65536];
  for (ssize_t n; (n = ::read(AFd, buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(n));
  return text;
}

// Splits at LF only, so a CR stays at the end of its line: "a\r\nb" gives "a\r" and "b". A last
// piece without LF counts as a line, while a final LF adds no empty one. Empty text gives no
// lines, which is why a silent error stream compares equal to an empty vector.
std::vector<std::string> Lines(const std::string& AText) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = AText.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(AText.substr(start, end - start));
  if (start < AText.size()) lines.push_back(AText.substr(start));
  return lines;
}

// Gives each case a folder of its own under the temporary folder, with "work" as the program's
// current folder and "home" as its home. The process id and the test's name in the path keep cases
// that run side by side in different processes out of each other's files.
class ConsoleEndToEnd : public ::testing::Test {
protected:
  void SetUp() override {
    // A parameterised case's name holds a slash.
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(name.begin(), name.end(), '/', '_');
    FRoot = fs::temp_directory_path() / ("tovrel_e2e_" + std::to_string(::getpid()) + "_" + name);
    // A folder left by an aborted run with the same process id would put extra names into
    // WorkFiles.
    fs::remove_all(FRoot);
    fs::create_directories(FRoot / "work");
    fs::create_directories(FRoot / "home");
  }
  void TearDown() override { fs::remove_all(FRoot); }

  fs::path Work() const { return FRoot / "work"; }
  // Sorted because a directory iterator gives its entries in no fixed order. Folders are listed as
  // well as files, so comparing the whole list also shows that the program left nothing else
  // behind.
  std::vector<std::string> WorkFiles() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(Work())) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  // Runs the program with AArgs and checks its exit code, standard output and error lines. Failures name the
  // arguments.
  void ExpectRun(const std::vector<std::string>& AArgs, int AExitCode, const std::string& AOut,
                 const std::vector<std::string>& AErr) const {
    SCOPED_TRACE(ArgsTrace(AArgs));
    const TRun run = Run(AArgs);
    // The three checks are not fatal, so a wrong exit code still lets the output and the error
    // lines be shown, which usually tell the cause.
    EXPECT_EQ(run.ExitCode, AExitCode);
    EXPECT_EQ(run.Out, AOut);
    EXPECT_EQ(run.Err, AErr);
  }

  // Runs the program in the work folder, with a home folder of its own. AClosedOutput: standard output is a pipe
  // whose reading end is already closed.
  TRun Run(const std::vector<std::string>& AArgs, bool AClosedOutput = false) const {
    int out[2];
    int err[2];
    // O_CLOEXEC keeps the pipes' own descriptors out of the program. It gets only the copies that
    // dup2 makes below as 1 and 2, on which the flag is clear.
    if (::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
    if (AClosedOutput) ::close(out[0]);

    std::vector<std::string> env;
    // No display: a console action never needs one, and a run that would start the window says so and ends.
    for (char** e = environ; *e; ++e) {
      const std::string entry = *e;
      bool keep = true;
      // The comparison is with the start of the entry: "XDG_" without an equals sign drops the
      // whole group, while the others match one variable exactly. Dropping HOME here leaves the
      // one added below as the only one.
      for (const char* prefix : {"HOME=", "XDG_", "DISPLAY=", "WAYLAND_DISPLAY=", "QT_QPA_PLATFORM="})
        if (entry.rfind(prefix, 0) == 0) keep = false;
      if (keep) env.push_back(entry);
    }
    env.push_back("HOME=" + (FRoot / "home").string());
    // The pointers lead into env's strings, so env must not grow or change from here until the
    // spawn; the HOME entry is added before for that reason. The null pointer marks the end of the
    // list for the system.
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::vector<std::string> args = {TOVREL_EXECUTABLE};
    args.insert(args.end(), AArgs.begin(), AArgs.end());
    // As with the environment, args must be complete before its strings' addresses are taken. Its
    // first element is the program's own path, which becomes argument 0.
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // A read from standard input meets the end of the file at once instead of waiting for the
    // terminal of whoever runs the tests.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_adddup2(&actions, err[1], 2);
    // Changes the folder of the new process only; this one keeps its own, which matters because
    // the tests also use relative data paths through TOVREL_TEST_DATA at most as given. The file
    // actions run before the program is loaded, so a relative TOVREL_EXECUTABLE would be looked up
    // in the work folder.
    posix_spawn_file_actions_addchdir_np(&actions, Work().c_str());
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, TOVREL_EXECUTABLE, &actions, nullptr, argv.data(), envp.data());
    // Once the spawn has returned, the program has its own copies of the writing ends. The two
    // held here must be closed before any reading: as long as one stayed open, ReadAll would not
    // see the end of that pipe and the test would hang.
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    ::close(err[1]);
    // posix_spawn returns the error number itself, with 0 for success.
    if (spawned != 0) throw std::runtime_error("posix_spawn failed");

    TRun run;
    std::string errText;
    // The error stream is read on a second thread while this one reads standard output. Read one
    // after the other, a program that fills the pipe not being read would block on its write, and
    // this process would wait for it without end.
    std::thread errReader([&] { errText = ReadAll(err[0]); });
    if (!AClosedOutput) run.Out = ReadAll(out[0]);
    errReader.join();
    if (!AClosedOutput) ::close(out[0]);
    ::close(err[0]);
    // The wait comes after both pipes are at their end, since a program still blocked on a full
    // pipe could not exit. It also clears the ended process from the system's table.
    int status = 0;
    ::waitpid(pid, &status, 0);
    // An exit code exists only for a normal end; after a signal the result is -1, which no
    // expected code in these tests equals.
    run.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.Err = Lines(errText);
    return run;
  }

  fs::path FRoot;
};

// Reads the kept help page once, on first use. The returned reference stays valid for the rest of
// the test process.
const std::string& HelpPage() {
  static const std::string help = ReadText(fs::path(TOVREL_TEST_DATA) / "export" / "help.txt");
  return help;
}

// Second line of the usage errors, the runs that end with exit code 2.
const std::string kRunWithHelp = "Run with /? for help.";
#ifdef TOVREL_WINDOWED
// Without arguments, or with a farm file alone, the window would start; these runs have no display.
const std::string kWindow = "No display is available for the window. Run with /? for the console commands.";
const std::string kWindowFile = kWindow;
#else
const std::string kWindow =
    "The windowed program is not available in this build yet. Run with /? for the console commands.";
const std::string kWindowFile = kWindow;
#endif

}  // namespace

TEST_F(ConsoleEndToEnd, TheHelpPageIs72LinesOf3971Bytes) {
  // Checks the kept page before the program's output is compared with it, so that a damaged or
  // changed help.txt is reported as such and not as a fault of the program.
  ASSERT_EQ(HelpPage().size(), 3971u);
  const TRun run = Run({"/?"});
  EXPECT_EQ(run.ExitCode, 0);
  EXPECT_TRUE(run.Err.empty());
  EXPECT_EQ(run.Out, HelpPage());
  size_t lineEnds = 0;
  // Counts CR LF pairs and steps over both characters of each. A bare LF would not be counted, so
  // 72 also confirms the form of the line ends.
  for (size_t at = 0; (at = run.Out.find("\r\n", at)) != std::string::npos; at += 2) ++lineEnds;
  EXPECT_EQ(lineEnds, 72u);
  EXPECT_EQ(run.Out.find("TovrelSB sourcefile"), 61u);  // line 5
}

// Every command line that runs or stops without a farm.
TEST_F(ConsoleEndToEnd, StreamsAndExitCodes) {
  const std::string version = GetVersionString() + "\r\n";
  // One row per command line. The codes are 0 for success, 1 for a file that cannot be read or
  // written, 2 for a usage error and 3 for a page or window that cannot be had. No farm.json
  // exists in the folder, so a row that ends without a read error also shows that its answer was
  // reached without opening the farm.
  const struct {
    std::vector<std::string> args;
    int exitCode;
    std::string out;
    std::vector<std::string> err;
    // Left empty, the row expects the work folder to stay empty as well.
    std::string file = "";          // a file the run writes, in the work folder
    std::string fileContent = "";
  } kCases[] = {
      {{"/?", "help.txt"}, 0, "", {}, "help.txt", HelpPage()},
      {{"/V", "/?"}, 0, HelpPage(), {}},
      {{"/?", "/Y"}, 0, HelpPage(), {"Warning: unknown switch \"/Y\" ignored."}},
      {{"/V"}, 0, version, {}},
      {{"nosuch.json", "out.txt", "/V"}, 0, "", {}, "out.txt", version},
      {{"/N"}, 2, "", {"\"/N\" needs a source file.", kRunWithHelp}},
      {{"farm.json", "/Y"}, 2, "", {"Unknown switch \"/Y\".", kRunWithHelp}},
      {{"farm.json", "/R"}, 2, "", {"\"/R\" needs a report name.", kRunWithHelp}},
      {{"farm.json", "/CMJ"}, 2, "", {"\"/CMJ\" needs a column list.", kRunWithHelp}},
      {{"farm.json", "/W", "/U1"}, 2, "", {"No console action was given.", kRunWithHelp}},
      {{}, 3, "", {kWindow}},
      {{"farm.json"}, 3, "", {kWindowFile}},
      {{"/C?", "zzz"}, 0, "", {}},
      {{"farm.json", "/CDG", "x"}, 2, "", {"Graphs (/CMG, /CTG) are drawn in monthly and ten-daily rows only.",
                                           kRunWithHelp}},
#ifndef TOVREL_WINDOWED
      {{"farm.json", "/R", "cover4"}, 3, "", {"Report page \"cover4\" is not available in this build yet."}},
      {{"farm.json", "out.csv", "Cover "}, 3, "", {"Report page \"Cover\" is not available in this build yet."}},
#else
      // The off-screen cover report and a view's page are made for the object they show: the farm is read first.
      {{"farm.json", "/R", "cover4"},
       1,
       "",
       {"TReadError: Unable to read \"farm.json\": The file could not be opened."}},
      {{"farm.json", "out.csv", "Cover "},
       1,
       "",
       {"TReadError: Unable to read \"farm.json\": The file could not be opened."}},
#endif
      {{"farm.json", "out.txt", "/N"},
       1,
       "",
       {"TReadError: Unable to read \"farm.json\": The file could not be opened."}},
      {{"/?", "missing/help.txt"},
       1,
       "",
       {"TOutputError: Cannot write \"missing/help.txt\": No such file or directory."}},
  };
  for (const auto& c : kCases) {
    ExpectRun(c.args, c.exitCode, c.out, c.err);
    // ExpectRun's own trace ended with its call, so the file checks need one of their own.
    SCOPED_TRACE(ArgsTrace(c.args));
    if (c.file.empty()) {
      EXPECT_TRUE(WorkFiles().empty());
    } else {
      EXPECT_EQ(WorkFiles(), std::vector<std::string>{c.file});
      EXPECT_EQ(ReadText(Work() / c.file), c.fileContent);
    }
    // The next row expects an empty folder again. WorkFiles returns a finished list, so removing
    // entries does not disturb the loop.
    for (const std::string& name : WorkFiles()) fs::remove_all(Work() / name);
  }
}

TEST_F(ConsoleEndToEnd, AnActionThatDoesNotRunLeavesAnExistingOutputFileAlone) {
  std::ofstream(Work() / "out.txt", std::ios::binary) << "keep";
  // No farm.json exists, so none of the three commands can do its work. The output file must not
  // be opened for writing, which would empty it, before that is known.
  for (const std::vector<std::string>& args : {std::vector<std::string>{"farm.json", "out.txt", "/R", "stockrec"},
                                                std::vector<std::string>{"farm.json", "out.txt", "/N"},
                                                std::vector<std::string>{"farm.json", "out.txt", "/Z"}}) {
    const TRun run = Run(args);
    EXPECT_NE(run.ExitCode, 0);
    EXPECT_EQ(ReadText(Work() / "out.txt"), "keep");
    EXPECT_EQ(WorkFiles(), std::vector<std::string>{"out.txt"});
  }
}

TEST_F(ConsoleEndToEnd, HelpIntoAnOutputFileReplacesIt) {
  // The old content is longer than the page: writing 3971 bytes over 10000 without cutting the
  // file first would leave 6029 letters "o" behind it.
  std::ofstream(Work() / "help.txt", std::ios::binary) << std::string(10000, 'o');
  const TRun run = Run({"/?", "help.txt"});
  EXPECT_EQ(run.ExitCode, 0);
  EXPECT_EQ(ReadText(Work() / "help.txt"), HelpPage());
}

TEST_F(ConsoleEndToEnd, AClosedStandardOutputEndsWithAnErrorNotASignal) {
  // Writing to a pipe without a reader raises SIGPIPE, whose default effect ends the process and
  // would show here as exit code -1. Code 1 and a message mean that the program met the failed
  // write itself.
  const TRun run = Run({"/?"}, true);
  EXPECT_EQ(run.ExitCode, 1);
  EXPECT_EQ(run.Err, std::vector<std::string>{"TOutputError: Cannot write to standard output: Broken pipe."});
}

// ---- On farms: fixtures written by this build in the test process, then read by the program.

namespace {

// A farm named AName, farm class 4, with AFarmlets farmlets in its plan and APlans plans.
std::unique_ptr<TFarm> MakeFarm(const std::string& AName, int AFarmlets = 1, int APlans = 1) {
  auto farm = std::make_unique<TFarm>(nullptr);
  farm->SetName(AName);
  farm->SetFarmClass(4);
  while (farm->GetPlans().GetCount() < APlans) farm->GetPlans().AddPlan();
  // The farmlets go into the plan that GetPlan returns. Both loops only fill up to the wanted
  // count, so whatever a new farm already holds counts towards it, and asking for fewer removes
  // nothing.
  TFarmletData& farmlets = farm->GetPlan()->GetFarmlets();
  while (farmlets.Count() < AFarmlets) farmlets.GetList().AddItem();
  return farm;
}

// Adds ACount contacts whose 400-character comments deflate cannot shrink, drawn from ASeed.
void AddIncompressibleContacts(TFarm& AFarm, int ACount, uint32_t ASeed) {
  for (int i = 0; i < ACount; ++i) {
    std::string text;
    for (int k = 0; k < 400; ++k) {
      // A linear congruential step in 32-bit unsigned arithmetic, which wraps without harm. The
      // character is taken from the upper 16 bits because the lowest bits of such a generator
      // repeat after few steps. The remainder 0 to 89 added to '!' (33) gives 33 to 122, all
      // printable. The same seed gives the same text, so the file sizes are repeatable.
      ASeed = ASeed * 1103515245u + 12345u;
      text += static_cast<char>('!' + (ASeed >> 16) % 90);
    }
    // The cast relies on the contact list making TContact items.
    static_cast<TContact*>(AFarm.GetContacts().AddItem())->SetComment(text);
  }
}

std::vector<uint8_t> Bytes(const std::string& AText) { return {AText.begin(), AText.end()}; }

// The data of the archive's one entry, which must be named AName.
std::string OnlyEntry(const std::string& AZip, const std::string& AName) {
  auto archive = GetZipContainer().Open(Bytes(AZip));
  // An ASSERT cannot be used in a function that returns a value, so the count is reported and then
  // tested again. The early return avoids asking for entry 0 of an empty archive.
  EXPECT_EQ(archive->Count(), 1u);
  if (archive->Count() != 1) return {};
  EXPECT_EQ(archive->Entry(0).FName, AName);
  const std::vector<uint8_t> data = archive->Extract(0);
  return {data.begin(), data.end()};
}

// Adds farm files made in this process for the program to read. The fake clock is a member, so it
// is in force for the whole case, including the building and saving of farms; the program is a
// separate process with the system's own clock.
class ConsoleFarmEndToEnd : public ConsoleEndToEnd {
protected:
  TFakeClock FClock{45000.5};

  void SaveJSON(TFarm& AFarm, const std::string& AFile) { AFarm.SaveToJSONFile((Work() / AFile).string(), ""); }
  void SaveTvx(TFarm& AFarm, const std::string& AFile) { AFarm.SaveToZipFile2((Work() / AFile).string()); }
  void WriteBytes(const std::string& AFile, const std::string& ABytes) {
    std::ofstream(Work() / AFile, std::ios::binary) << ABytes;
  }
};

}  // namespace

TEST_F(ConsoleFarmEndToEnd, LoadFailuresPrintOneLineAndWriteNothing) {
  const std::string parvolin3 =
      "This file cannot be opened as it was created by Parvolin 3 or earlier. (You can use Parvolin 4 to convert it "
      "into a useable format.)";
  // A row named by a number holds that version number as two bytes, low byte first: 3999 is
  // 0x0F9F, stored as 9F 0F, and 8003 is 0x1F43, stored as 43 1F. The lengths are given because a
  // string made from the literal alone would end at the first zero byte, which would cut the last
  // row from 6 bytes to 2.
  const struct {
    const char* name;
    std::string bytes;  // empty: no file
    std::string want;
  } kCases[] = {
      {"missing", "", "TReadError: Unable to read \"in.tvx\": The file could not be opened."},
      {"3999", std::string("\x9F\x0F", 2), "TReadError: Unable to read \"in.tvx\": " + parvolin3},
      {"5069", std::string("\xCD\x13", 2),
       "TReadError: Unable to read \"in.tvx\": This file cannot be opened as it was created by an early pre-release "
       "version of Parvolin 5."},
      {"8003", std::string("\x43\x1F", 2),
       "TReadError: Unable to read \"in.tvx\": You will need to upgrade to a newer version in order to open this file "
       "- try \"Check for Updates\" in the Help menu."},
      {"4000", std::string("\xA0\x0F\0\0\0\0", 6),
       "TReadError: Unable to read \"in.tvx\": The data ends before the end of a stored value."},
  };
  for (const auto& c : kCases)
    for (const bool withOutput : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (withOutput ? " with an output file" : ""));
      if (std::string(c.name) != "missing") WriteBytes("in.tvx", c.bytes);
      // The failed load must leave this file as it is; the round without an output file checks
      // that nothing goes to standard output in its place.
      if (withOutput) WriteBytes("out.txt", "keep");
      const TRun run = Run(withOutput ? std::vector<std::string>{"in.tvx", "out.txt", "/N"}
                                      : std::vector<std::string>{"in.tvx", "/N"});
      EXPECT_EQ(run.ExitCode, 1);
      EXPECT_EQ(run.Out, "");
      EXPECT_EQ(run.Err, std::vector<std::string>{c.want});
      if (withOutput) {
        EXPECT_EQ(ReadText(Work() / "out.txt"), "keep");
      }
      for (const std::string& name : WorkFiles()) fs::remove_all(Work() / name);
    }
  // These three stay in the folder for all rows of the second table. An empty file, a folder and
  // JSON of another kind each need a message of their own.
  WriteBytes("empty.tvx", "");
  WriteBytes("other.json", "{\"x\":1}");
  fs::create_directory(Work() / "folder");
  const struct {
    const char* file;
    const char* action;
    const char* want;
  } kOthers[] = {
      {"empty.tvx", "/M", "TReadError: Unable to read \"empty.tvx\": The file is empty."},
      {"folder", "/M", "TReadError: Unable to read \"folder\": The path is a folder, not a file."},
      {"other.json", "/M", "TReadError: Unable to read \"other.json\": The file is not a Tovrel Quenlar farm file."},
      {"other.json", "/X", "TReadError: Unable to read \"other.json\": The file is not a Tovrel Quenlar farm file."},
  };
  for (const auto& c : kOthers) {
    SCOPED_TRACE(std::string(c.file) + " " + c.action);
    const TRun run = Run({c.file, "out.txt", c.action});
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_EQ(run.Err, std::vector<std::string>{c.want});
    // The list lacks out.txt: the load failed before the output file was created.
    EXPECT_EQ(WorkFiles(), (std::vector<std::string>{"empty.tvx", "folder", "other.json"}));
  }
}

TEST_F(ConsoleFarmEndToEnd, Names) {
  // The two escaped bytes are the UTF-8 form of é. They must pass through the JSON file and
  // standard output unchanged.
  SaveJSON(*MakeFarm("Caf\xC3\xA9 Farm"), "farm.json");
  SaveTvx(*MakeFarm("Three", 3), "three.tvx");
  const std::string runInHelp = "Run with /? for help.";
  // One name is written per selected farmlet, even where the farm's name is the same: /U* on three
  // farmlets gives three lines, and /U0 given twice gives two, so repeated switches are not
  // merged. With three farmlets, /U4 is the first number out of range.
  const struct {
    std::vector<std::string> args;
    int exitCode;
    std::string out;
    std::vector<std::string> err;
  } kCases[] = {
      {{"farm.json", "/N"}, 0, "Caf\xC3\xA9 Farm\r\n", {}},
      {{"farm.json", "/N", "/F"}, 0, "Caf\xC3\xA9 Farm\r\n", {}},
      {{"farm.json", "/N", "/Y"}, 0, "Caf\xC3\xA9 Farm\r\n", {"Warning: unknown switch \"/Y\" ignored."}},
      {{"three.tvx", "/N", "/U*"}, 0, "Three\r\nThree\r\nThree\r\n", {}},
      {{"three.tvx", "/N", "/U0", "/U0"}, 0, "Three\r\nThree\r\n", {}},
      {{"three.tvx", "/N", "/UX"}, 2, "", {"Farmlet switch \"/UX\" is not valid: the plan has 3 farmlet(s).", runInHelp}},
      {{"three.tvx", "/N", "/U4"}, 2, "", {"Farmlet switch \"/U4\" is not valid: the plan has 3 farmlet(s).", runInHelp}},
  };
  for (const auto& c : kCases) ExpectRun(c.args, c.exitCode, c.out, c.err);
  const TRun toFile = Run({"three.tvx", "names.txt", "/N", "/U*"});
  EXPECT_EQ(toFile.ExitCode, 0);
  EXPECT_EQ(toFile.Out, "");
  EXPECT_EQ(ReadText(Work() / "names.txt"), "Three\r\nThree\r\nThree\r\n");
  // Spelled out as byte values, so that the check does not depend on how the escapes in the
  // strings above are read: C3 A9 for é and 0D 0A for the line end.
  EXPECT_EQ(Bytes(Run({"farm.json", "/N"}).Out),
            (std::vector<uint8_t>{0x43, 0x61, 0x66, 0xC3, 0xA9, 0x20, 0x46, 0x61, 0x72, 0x6D, 0x0D, 0x0A}));
}

TEST_F(ConsoleFarmEndToEnd, ConversionsRoundTripAndMatchStandardOutput) {
  SaveJSON(*MakeFarm("Hill"), "farm.json");
  ASSERT_EQ(Run({"farm.json", "a.json", "/J"}).ExitCode, 0);
  // Source and target are the same file, so the farm must be read completely before the file is
  // replaced. Afterwards farm.json holds the binary archive under its old name, and the next run
  // can read it only by looking at the content, not at the extension.
  ASSERT_EQ(Run({"farm.json", "farm.json", "/X"}).ExitCode, 0);
  ASSERT_EQ(Run({"farm.json", "b.json", "/J"}).ExitCode, 0);
  const std::string json = ReadText(Work() / "a.json");
  EXPECT_EQ(json.rfind("{\r\n  \"savedBy\": ", 0), 0u);
  // JSON to binary and back to JSON gives the same bytes, so the binary form loses nothing that
  // the JSON shows.
  EXPECT_EQ(ReadText(Work() / "b.json"), json);

  const std::string tvx = ReadText(Work() / "farm.json");
  const std::string data = OnlyEntry(tvx, "data");
  // The length is given because the last bytes are zeros, at which the literal alone would stop.
  EXPECT_EQ(data.substr(0, 10), std::string("\x54\x45\x04\x03\x42\x1F\x00\x00\x00\x00", 10));

  ASSERT_EQ(Run({"farm.json", "z.zip", "/JZ"}).ExitCode, 0);
  EXPECT_EQ(OnlyEntry(ReadText(Work() / "z.zip"), "data.json"), json);

  // Without an output file the same bytes go to standard output.
  const TRun jsonOut = Run({"farm.json", "/J"});
  EXPECT_EQ(jsonOut.ExitCode, 0);
  EXPECT_EQ(jsonOut.Out, json);
  EXPECT_TRUE(jsonOut.Err.empty());
  // The entries are compared, not the archives, since the time stamps in two archives can differ.
  EXPECT_EQ(OnlyEntry(Run({"farm.json", "/JZ"}).Out, "data.json"), json);
  EXPECT_EQ(OnlyEntry(Run({"farm.json", "/X"}).Out, "data"), data);
}

TEST_F(ConsoleFarmEndToEnd, MoreThanAMebibyteThroughAPipeUnchanged) {
  // Contacts with text that deflate cannot shrink make a binary save of over 1 MiB.
  auto farm = MakeFarm("Big");
  // 4000 comments of 400 characters make 1,600,000 characters. Drawn from 90 different ones, each
  // carries about 6.5 bits, so even ideal packing leaves about 1.3 million bytes, above the
  // 1,048,576 checked below.
  AddIncompressibleContacts(*farm, 4000, 12345);
  SaveTvx(*farm, "big.tvx");
  ASSERT_EQ(Run({"big.tvx", "big2.tvx", "/X"}).ExitCode, 0);
  const std::string file = ReadText(Work() / "big2.tvx");
  // Without this the test could pass on a file too small to say anything about large output.
  ASSERT_GT(file.size(), 1048576u);
  // So much data does not fit into the pipe at once: the program has to go on writing in parts
  // while Run reads.
  const TRun run = Run({"big.tvx", "/X"});
  EXPECT_EQ(run.ExitCode, 0);
  // The archives differ only in the time stamp the zip writer puts on the entry.
  ASSERT_EQ(run.Out.size(), file.size());
  EXPECT_EQ(OnlyEntry(run.Out, "data"), OnlyEntry(file, "data"));
}

TEST_F(ConsoleFarmEndToEnd, ABinarySaveThatFailsHalfWayLeavesTheOldFile) {
  // Contacts with text that deflate cannot shrink: the archive is far larger than the file size limit below.
  auto farm = MakeFarm("Big");
  // 1000 comments of 400 characters are 400,000 characters, several times the 65,536 bytes allowed
  // below.
  AddIncompressibleContacts(*farm, 1000, 99);
  SaveTvx(*farm, "big.tvx");
  WriteBytes("old.tvx", "old");
  // The program inherits a file size limit of 64 KiB, with the signal that would end it ignored, so that its write
  // fails in the middle of the archive.
  rlimit before{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
  // Only the soft limit is lowered. The hard limit stays as it was, because a process without
  // privileges may not raise it again and the old setting could then not be restored.
  const rlimit limit{64 * 1024, before.rlim_max};
  // An ignored signal stays ignored in a started program, while a handler function would be reset
  // to the default.
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
  // The limit holds for this process too, so nothing but the run may happen while it is in force.
  // It and the signal's handling are put back directly afterwards, before the checks.
  const TRun run = Run({"big.tvx", "old.tvx", "/X"});
  ::setrlimit(RLIMIT_FSIZE, &before);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_EQ(run.ExitCode, 1);
  EXPECT_EQ(run.Err, std::vector<std::string>{"TOutputError: Cannot write \"old.tvx\": File too large."});
  EXPECT_EQ(ReadText(Work() / "old.tvx"), "old");
  // The list also shows that no half-written or temporary file stays behind.
  EXPECT_EQ(WorkFiles(), (std::vector<std::string>{"big.tvx", "old.tvx"}));
}

// A farm file whose one entry does not hold what the archive declares (its checksum, or its size in the central
// directory) is refused with the zip's own message, whatever the entry's method, and the output file is kept.
TEST_F(ConsoleFarmEndToEnd, DamagedZipEntriesAreRefusedAndTheOutputKept) {
  SaveTvx(*MakeFarm("Damaged"), "good.tvx");
  // Taken from a farm file that was saved normally, so the entry's contents would load if the
  // archive described them correctly.
  const std::string payload = OnlyEntry(ReadText(Work() / "good.tvx"), "data");
  const std::vector<uint8_t> plain = Bytes(payload);
  const uint32_t crc = Crc32(plain);
  const struct {
    const char* FMethodName;
    int FMethod;
    std::vector<uint8_t> FStored;
  } kMethods[] = {
      {"stored", kZipStored, plain},
      {"deflated", kZipDeflated, DeflateForZip(plain)},
      {"bzip2", kZipBzip2, Bzip2ForZip(plain)},
  };
  // Each row gets one field wrong and the other right. The first flips a single bit of the
  // checksum; the second declares 3 bytes more than there are, with the checksum of the real
  // contents.
  const struct {
    const char* FFault;
    uint32_t FCRC;
    uint64_t FSize;
    std::string FWant;
  } kFaults[] = {
      {"wrong CRC", crc ^ 0x100, plain.size(),
       "The zip entry \"data\" is damaged: its checksum does not match its contents."},
      {"wrong size", crc, plain.size() + 3,
       "The zip entry \"data\" is damaged: it holds less data than its stated size."},
  };
  for (const auto& m : kMethods)
    for (const auto& f : kFaults) {
      SCOPED_TRACE(std::string(m.FMethodName) + ", " + f.FFault);
      TZipBuilder builder;
      TZipBuilderEntry& entry = builder.Add("data", m.FMethod, m.FStored, plain);
      // Overwrites what the builder worked out for the entry. The stored bytes themselves are left
      // intact, so the refusal comes from the mismatch alone.
      entry.FCRC = f.FCRC;
      entry.FSize = f.FSize;
      const std::vector<uint8_t> damaged = builder.Build();
      WriteBytes("in.tvx", std::string(damaged.begin(), damaged.end()));
      WriteBytes("out.txt", "keep");
      const TRun run = Run({"in.tvx", "out.txt", "/N"});
      EXPECT_EQ(run.ExitCode, 1);
      EXPECT_EQ(run.Out, "");
      // Fatal, because the next check reads the first line.
      ASSERT_EQ(run.Err.size(), 1u);
      // Only the zip's own sentence is looked for; the text around it is not fixed here.
      EXPECT_NE(run.Err[0].find(f.FWant), std::string::npos) << run.Err[0];
      EXPECT_EQ(ReadText(Work() / "out.txt"), "keep");
    }
}

TEST_F(ConsoleFarmEndToEnd, ConversionsRefuseFilesOfSeveralPlans) {
  auto two = MakeFarm("Two", 1, 2);
  // Put into the first plan, which is where /B1 is looked up further down.
  static_cast<TPastoralBlock*>(two->GetPlans().GetPlan(0)->GetPastoralBlocks().AddItem())->SetName("Flat");
  SaveTvx(*two, "two.tvx");
  const std::string plans =
      "TConsoleError: Cannot convert \"two.tvx\": it holds 2 plans; the console converts files that hold one plan.";
  for (const char* action : {"/J", "/JZ", "/X"}) {
    SCOPED_TRACE(action);
    const TRun run = Run({"two.tvx", "out.bin", action});
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_EQ(run.Out, "");
    EXPECT_EQ(run.Err, std::vector<std::string>{plans});
    // Without an output file the refusal must come before the first byte is written to standard
    // output.
    const TRun toOut = Run({"two.tvx", action});
    EXPECT_EQ(toOut.ExitCode, 1);
    EXPECT_EQ(toOut.Out, "");
    EXPECT_EQ(WorkFiles(), std::vector<std::string>{"two.tvx"});
  }
  // A block's JSON holds no plan: it converts.
  const TRun block = Run({"two.tvx", "/J", "/B1"});
  EXPECT_EQ(block.ExitCode, 0);
  EXPECT_EQ(block.Err, std::vector<std::string>{});
  EXPECT_EQ(nlohmann::json::parse(block.Out)["name"], "Flat");
  // Names and metadata still run, on the first plan's farm.
  const TRun names = Run({"two.tvx", "/N"});
  EXPECT_EQ(names.ExitCode, 0);
  EXPECT_EQ(names.Out, "Two\r\n");
  const TRun meta = Run({"two.tvx", "/MJ"});
  EXPECT_EQ(meta.ExitCode, 0);
  EXPECT_NE(meta.Out.find("  { \"Name\": \"Two\"},\r\n"), std::string::npos);
}

// A file in the older binary form holding a cloud link, import accounts, exceptions and imported groups converts
// and hashes whole.
TEST_F(ConsoleFarmEndToEnd, AnOlderBinaryFileWithEveryRecordConvertsAndHashes) {
  const TTempSettingsStore settings;  // new matings read the settings
  auto farm = MakeFarm("Hill");
  plan_enterprises::Fill(*farm->GetPlan());
  farm_import_records::Fill(*farm);
  // SaveToZipFile, not the SaveToZipFile2 behind SaveTvx: this is what makes the file one in the
  // older form.
  farm->SaveToZipFile((Work() / "old.tvx").string());
  const TRun json = Run({"old.tvx", "out.json", "/J"});
  EXPECT_EQ(json.ExitCode, 0);
  EXPECT_EQ(json.Err, std::vector<std::string>{});
  const std::string text = ReadText(Work() / "out.json");
  for (const char* key : {"\"cloud\":", "\"farmID\": 6538", "\"import\":", "\"lastSerial\": \"S9\"",
                          "\"qA\":", "\"0Actual\"", "\"importMobs\":", "\"2019 Ewes\""})
    EXPECT_NE(text.find(key), std::string::npos) << key;
  const TRun tvx = Run({"old.tvx", "out.tvx", "/X"});
  EXPECT_EQ(tvx.ExitCode, 0);
  // The converted file is read back in this process, so that the imported records can be compared
  // as objects and not only as text.
  TFarm copy(nullptr);
  copy.LoadFromFile((Work() / "out.tvx").string());
  farm_import_records::Expect(copy, true);
  const TRun meta = Run({"old.tvx", "/M"});
  EXPECT_EQ(meta.ExitCode, 0);
  EXPECT_EQ(meta.Err, std::vector<std::string>{});
  // Two checks are needed: the first rules out a question mark in place of the hash, but would
  // also pass if the row were absent, which the second rules out.
  EXPECT_EQ(meta.Out.find("| FileHash     | ? "), std::string::npos) << meta.Out;
  EXPECT_NE(meta.Out.find("| FileHash     | "), std::string::npos) << meta.Out;
}

TEST_F(ConsoleFarmEndToEnd, MetadataAndVersionPage) {
  auto farm = MakeFarm("Say \"Hi\" \\ Farm");
  SaveTvx(*farm, "hi.tvx");
  // Same farm, saved again under another name. Its hash is expected to equal the first file's, so
  // neither the farm's name nor the file's may go into it.
  farm->SetName("Other");
  SaveTvx(*farm, "copy.tvx");
  const TRun json = Run({"hi.tvx", "/MJ"});
  EXPECT_EQ(json.ExitCode, 0);
  EXPECT_TRUE(json.Err.empty());
  EXPECT_EQ(json.Out.rfind("[\r\n  { \"Name\": \"Say Hi \\\\ Farm\"},\r\n  { \"StartMonth\": 202307},\r\n", 0), 0u)
      << json.Out;
  const TRun text = Run({"hi.tvx", "meta.txt", "/M"});
  EXPECT_EQ(text.ExitCode, 0);
  EXPECT_EQ(text.Out, "");
  const std::string table = ReadText(Work() / "meta.txt");
  const size_t at = table.find("| FileHash     | ");
  ASSERT_NE(at, std::string::npos) << table;
  // The text searched for is 17 characters long, so the hash starts at that offset; it is 32
  // hexadecimal digits.
  const std::string hash = table.substr(at + 17, 32);
  EXPECT_EQ(hash.find_first_not_of("0123456789ABCDEF"), std::string::npos);
  EXPECT_NE(Run({"hi.tvx", "/M"}).Out.find(hash), std::string::npos);    // the same file again
  EXPECT_NE(Run({"copy.tvx", "/M"}).Out.find(hash), std::string::npos);  // another name and file

  const std::string version = GetVersionString() + "\r\n";
  EXPECT_EQ(Run({"hi.tvx", "/R", "version"}).Out, version);
  // A third plain argument names the page, as /R does.
  const TRun page = Run({"hi.tvx", "page.csv", "Version"});
  EXPECT_EQ(page.ExitCode, 0);
  EXPECT_EQ(ReadText(Work() / "page.csv"), version);
}

TEST_F(ConsoleFarmEndToEnd, CoverTableOfAFarmWithoutBlocks) {
  SaveTvx(*MakeFarm("Hill"), "farm.tvx");
  const TRun run = Run({"farm.tvx", "/R", "COVER3"});
  EXPECT_EQ(run.ExitCode, 0);
  EXPECT_EQ(run.Err, std::vector<std::string>{});
  // Without blocks every value per grazed hectare reads 0 and both target bounds round to 0.
  std::string want = "Month,Minimum,\"Target Range\",Start,Finish,Average,\"Grazing Area\"\r\n"
                     ",kgDM/ha,kgDM/ha,kgDM/ha,kgDM/ha,kgDM/ha,ha\r\n";
  // Each line has seven fields: the month, the minimum 0, an empty target range (its bounds are
  // both 0), start, finish and average 0, and the area with one decimal.
  for (const char* month : {"Jul 23", "Aug 23", "Sep 23", "Oct 23", "Nov 23", "Dec 23", "Jan 24", "Feb 24", "Mar 24",
                            "Apr 24", "May 24", "Jun 24"})
    want += '"' + std::string(month) + "\",0,,0,0,0,0.0\r\n";
  want += "\r\n" + GetNameAndVersion() + "\r\n";
  EXPECT_EQ(run.Out, want);
}

// The runs of ./run.sh on the bundled demo farm: each ends well, and its model prints no warning.
TEST_F(ConsoleEndToEnd, TheDemoFarmRunsWithoutWarnings) {
  // Built from the test data folder, as an absolute or relative path depending on how
  // TOVREL_TEST_DATA is set; the farm lies outside it, in the source tree's own data folder.
  const std::string demo = (fs::path(TOVREL_TEST_DATA) / ".." / ".." / "data" / "demo-farm.tvx").string();
  for (const std::vector<std::string>& action :
       {std::vector<std::string>{"/N", "/F", "/B*", "/E*M*"}, std::vector<std::string>{"/T"},
        std::vector<std::string>{"/R", "cover3"}, std::vector<std::string>{"/M"}}) {
    std::vector<std::string> args = {demo};
    args.insert(args.end(), action.begin(), action.end());
    SCOPED_TRACE(ArgsTrace(args));
    const TRun run = Run(args);
    EXPECT_EQ(run.ExitCode, 0);
    EXPECT_EQ(run.Err, std::vector<std::string>{});
    EXPECT_FALSE(run.Out.empty());
    if (action[0] == "/M") {
      const size_t at = run.Out.find("| FileHash     | ");
      ASSERT_NE(at, std::string::npos) << run.Out;
      // One character more than the hash is taken, so that its length is checked too: the first
      // character that is not a digit of it must stand at index 32, directly after the 32 digits.
      const std::string hash = run.Out.substr(at + 17, 33);
      EXPECT_EQ(hash.find_first_not_of("0123456789ABCDEF"), 32u) << hash;
    }
  }
}

// A page no view answers for the object: the refusal line once the farm is read, an existing output untouched and
// nothing made on standard output. Without the window's library no page but the console's own is rendered.
TEST_F(ConsoleEndToEnd, APageNoViewAnswersIsRefusedWithNothingWritten) {
  const std::string demo = (fs::path(TOVREL_TEST_DATA) / ".." / ".." / "data" / "demo-farm.tvx").string();
  std::ofstream(Work() / "out.csv", std::ios::binary) << "keep\r\n";
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{demo, "out.csv", "/R", "Numbers"}, std::vector<std::string>{demo, "out.csv", "Numbers"},
        std::vector<std::string>{demo, "/R", "No such page"},
        std::vector<std::string>{demo, "out.csv", "/R", "Numbers", "/A"}}) {
    // The page is the last argument, or the one before it where /A follows.
    const std::string& page = args[args.size() - (args.back() == "/A" ? 2 : 1)];
    ExpectRun(args, 3, "", {"Report page \"" + page + "\" is not available in this build yet."});
    EXPECT_EQ(ReadText(Work() / "out.csv"), "keep\r\n");
    EXPECT_EQ(WorkFiles(), std::vector<std::string>{"out.csv"});
  }
}

#ifdef TOVREL_WINDOWED
// A page a view answers for, in the three-parameter form: the view's data rows in the file, with no display and no
// platform named by the caller. The kept rows are the page's own export of the demo farm (tests/frames/pages).
TEST_F(ConsoleEndToEnd, APageAViewAnswersWritesTheViewsDataRows) {
  const std::string demo = (fs::path(TOVREL_TEST_DATA) / ".." / ".." / "data" / "demo-farm.tvx").string();
  const std::string rows = ReadText(fs::path(TOVREL_TEST_DATA) / "export" / "pages" / "demo-dressing-out.csv");
  ASSERT_FALSE(rows.empty());
  // The name is a plain third argument, and out.csv does not exist yet, so the rows are all the
  // file holds.
  ExpectRun({demo, "out.csv", "Dressing Out"}, 0, "", {});
  EXPECT_EQ(ReadText(Work() / "out.csv"), rows);
  EXPECT_EQ(WorkFiles(), std::vector<std::string>{"out.csv"});
  // The whole page (its title, the rows, the program's line), appended after the text already there.
  ExpectRun({demo, "out.csv", "/R", "dressing out", "/A"}, 0, "", {});
  const std::string appended = ReadText(Work() / "out.csv");
  // After the second run the file holds the old rows, the title line and the rows again. The title
  // with its LF is 42 characters, so the first part is twice the rows' length plus 42, and what
  // remains is an empty line and the program's line.
  EXPECT_EQ(appended.substr(0, 2 * rows.size() + 42), rows + "Dressing Out Percentages for Kowhai Downs\n" + rows);
  EXPECT_EQ(appended.substr(2 * rows.size() + 42), "\n" + GetNameAndVersion() + "\n");
}

// The analysis pages of the demo farm: each page dump writes the rows the page exports in the window
// (tests/reports/analysis).
TEST_F(ConsoleEndToEnd, TheAnalysisPagesDumpTheirPagesRows) {
  const std::string demo = (fs::path(TOVREL_TEST_DATA) / ".." / ".." / "data" / "demo-farm.tvx").string();
  // Pairs a page name, given in lower case, with the file of rows kept for it. Without /A each run
  // replaces out.csv, so one output file serves all rows.
  const struct {
    const char* page;
    const char* kept;
  } kPages[] = {{"greenhouse gas", "demo-greenhouse-gas.csv"}, {"oresvane", "demo-oresvane.csv"},
                {"db kpis", "demo-db-kpis.csv"},             {"kpis", "demo-kpis.csv"},
                {"event dump", "demo-event-dump.csv"}};
  for (const auto& c : kPages) {
    SCOPED_TRACE(c.page);
    const std::string rows = ReadText(fs::path(TOVREL_TEST_DATA) / "export" / "pages" / c.kept);
    ASSERT_FALSE(rows.empty());
    ExpectRun({demo, "out.csv", c.page}, 0, "", {});
    EXPECT_EQ(ReadText(Work() / "out.csv"), rows);
  }
}

// The cover report of the demo farm: the page dump's first three months are the rows the page exports for them
// (tests/reports/pasture).
TEST_F(ConsoleEndToEnd, TheCoverPageDumpsTheCoverReportsRows) {
  const std::string demo = (fs::path(TOVREL_TEST_DATA) / ".." / ".." / "data" / "demo-farm.tvx").string();
  std::istringstream kept(ReadText(fs::path(TOVREL_TEST_DATA) / "export" / "pages" / "demo-cover.csv"));
  std::string months;
  std::string line;
  // The counter advances only on lines with content, so empty lines before or between the months
  // are passed over. getline removes the LF, which is put back to match the file's text.
  for (int i = 0; i < 3 && std::getline(kept, line);)
    if (!line.empty()) {
      months += line + "\n";
      ++i;
    }
  // Makes sure that three months were really collected from the first one on: with an empty kept
  // file, the search for an empty string below would succeed in any output.
  ASSERT_EQ(months.substr(0, 8), "\"Jul 25\"");
  ExpectRun({demo, "out.csv", "/R", "cover"}, 0, "", {});
  const std::string written = ReadText(Work() / "out.csv");
  EXPECT_NE(written.find(months), std::string::npos) << written;
}

// The farmlet comparison of the demo farm's physical summary, by its page name with the trailing blank.
TEST_F(ConsoleEndToEnd, ThePhysicalSummaryComparesTheDemoFarmsFarmlets) {
  const std::string demo = (fs::path(TOVREL_TEST_DATA) / ".." / ".." / "data" / "demo-farm.tvx").string();
  // The blank at the end belongs to the page name and must reach the program as part of the
  // argument; no shell is involved that could strip it.
  ExpectRun({demo, "out.csv", "/R", "physical summary "}, 0, "", {});
  const std::string written = ReadText(Work() / "out.csv");
  for (const char* text : {"Home Block", "Runoff", "Difference", "Species Ratio"})
    EXPECT_NE(written.find(text), std::string::npos) << text << "\n" << written;
}
#endif

TEST_F(ConsoleFarmEndToEnd, TimerGoesToTheErrorStream) {
  SaveTvx(*MakeFarm("Hill"), "farm.tvx");
  const TRun plain = Run({"farm.tvx", "/J"});
  const TRun timed = Run({"farm.tvx", "/J", "/W"});
  EXPECT_EQ(timed.ExitCode, 0);
  // The timing must not mix into the data: standard output has to be the same bytes as in the run
  // without /W.
  EXPECT_EQ(timed.Out, plain.Out);
  ASSERT_GE(timed.Err.size(), 2u);
  // The timing block opens with an empty line, so its text starts at the second.
  EXPECT_EQ(timed.Err[0], "");
  EXPECT_NE(timed.Err[1].find("Session"), std::string::npos) << timed.Err[1];
  EXPECT_TRUE(plain.Err.empty());
}

// ---- Operands and tree outlines on Hill Farm (tests/support/hill_farm.h), saved as hill.tvx.

namespace {

// Starts each case with hill.tvx in the work folder. The cases rely on its make-up, which the
// outlines below spell out: blocks River Flats, Back Hill and Pines, enterprises Romney with two
// mobs and Angus with one, and farmlets Home and Runoff.
class ConsoleHillEndToEnd : public ConsoleFarmEndToEnd {
protected:
  void SetUp() override {
    // Comes first, as it creates the work folder that SaveTvx writes into. The settings store is
    // needed only while the farm is built and ends with this method.
    ConsoleFarmEndToEnd::SetUp();
    const TTempSettingsStore settings;  // new mobs read the settings
    TFarm farm(nullptr);
    hill_farm::Build(farm);
    SaveTvx(farm, "hill.tvx");
  }

  // The lines of a text output, without their CR LF ends.
  static std::vector<std::string> TextLines(const std::string& AText) {
    std::vector<std::string> lines = Lines(AText);
    for (std::string& line : lines) {
      // An empty output line arrives as a lone CR and becomes an empty string. A line without CR
      // is reported but still returned, so the caller's comparison can show it in its place.
      EXPECT_TRUE(!line.empty() && line.back() == '\r') << line;
      if (!line.empty() && line.back() == '\r') line.pop_back();
    }
    return lines;
  }

  // Removes every file of the work folder but hill.tvx.
  void Tidy() {
    for (const std::string& name : WorkFiles())
      if (name != "hill.tvx") fs::remove_all(Work() / name);
  }
};

// Begins in the middle of a sentence because it follows "Warning: the " in some expectations and
// "TConsoleError: The " in others.
const std::string kNothing = "operand and farmlet switches select nothing in \"hill.tvx\".";

}  // namespace

TEST_F(ConsoleHillEndToEnd, BadOperandTextsAreUsageErrors) {
  // The messages show the switch in one form, whatever was typed: "-e*m2" comes back as "/E*M2".
  // That row fails as a whole because enterprise 2 has one mob, although enterprise 1 has a
  // second. Where both /B9 and /UX are wrong, only the operand is reported.
  const struct {
    std::vector<std::string> args;
    std::string line;
  } kCases[] = {
      {{"hill.tvx", "/N", "/B4"}, "Block switch \"/B4\" is not valid: the plan has 3 block(s)."},
      {{"hill.tvx", "out.txt", "/N", "-e*m2"}, "Mob switch \"/E*M2\" is not valid: enterprise 2 has 1 mob(s)."},
      {{"hill.tvx", "/N", "/B9", "/UX"}, "Block switch \"/B9\" is not valid: the plan has 3 block(s)."},
      {{"hill.tvx", "out.tvx", "/X", "/S9"}, "Species switch \"/S9\" is not valid: the plan has 4 species."},
      {{"hill.tvx", "/T", "/E3"}, "Enterprise switch \"/E3\" is not valid: the plan has 2 enterprise(s)."},
  };
  for (const auto& c : kCases) {
    ExpectRun(c.args, 2, "", {c.line, kRunWithHelp});
    EXPECT_EQ(WorkFiles(), std::vector<std::string>{"hill.tvx"});
  }
}

TEST_F(ConsoleHillEndToEnd, NamesOfEveryKind) {
  // Operands are written in the order of the switches, /F before /B1 in the fourth row. A farmlet
  // switch narrows a selection to what lies on that farmlet: of the three blocks only Back Hill
  // belongs to farmlet 2. /S* names the two species in use, though the plan counts four.
  const struct {
    std::vector<std::string> args;
    std::string out;
  } kCases[] = {
      {{"hill.tvx", "/N", "/B*"}, "River Flats\r\nBack Hill\r\nPines\r\n"},
      {{"hill.tvx", "/N", "/B*", "/U2"}, "Back Hill\r\n"},
      {{"hill.tvx", "/N", "/E*M*"}, "MA Ewes\r\nEwe Hoggets\r\nR2 Steers\r\n"},
      {{"hill.tvx", "/N", "/F", "/B1"}, "Hill Farm\r\nRiver Flats\r\n"},
      {{"hill.tvx", "/N", "/S*"}, "Sheep\r\nBeef\r\n"},
      {{"hill.tvx", "/N", "-e2", "-u2"}, "Angus\r\n"},
  };
  for (const auto& c : kCases) ExpectRun(c.args, 0, c.out, {});
}

// The cover table is the farm's whatever the operands, which are still checked.
TEST_F(ConsoleHillEndToEnd, CoverTable) {
  const TRun run = Run({"hill.tvx", "/R", "COVER3"});
  EXPECT_EQ(run.ExitCode, 0);
  EXPECT_EQ(run.Err, std::vector<std::string>{});
  const std::vector<std::string> lines = TextLines(run.Out);
  ASSERT_EQ(lines.size(), 16u);
  EXPECT_EQ(lines[2].rfind("\"Jul 25\",", 0), 0u) << lines[2];
  EXPECT_EQ(lines[13].rfind("\"Jun 26\",", 0), 0u) << lines[13];
  EXPECT_EQ(lines[15], GetNameAndVersion());

  // An empty file name means that the table is expected on standard output. /S3 selects nothing on
  // this farm, yet the table must be the same.
  const struct {
    std::vector<std::string> args;
    std::string file;
  } kSame[] = {{{"hill.tvx", "cover.csv", "cover3"}, "cover.csv"}, {{"hill.tvx", "/R", "cover3", "/S3"}, ""}};
  for (const auto& c : kSame) {
    SCOPED_TRACE(ArgsTrace(c.args));
    const TRun same = Run(c.args);
    EXPECT_EQ(same.ExitCode, 0);
    EXPECT_EQ(same.Err, std::vector<std::string>{});
    EXPECT_EQ(c.file.empty() ? same.Out : ReadText(Work() / c.file), run.Out);
    Tidy();
  }
  // An operand out of range is refused even though the table would not use it.
  ExpectRun({"hill.tvx", "/R", "cover3", "/B9"}, 2, "",
            {"Block switch \"/B9\" is not valid: the plan has 3 block(s).", kRunWithHelp});
#ifndef TOVREL_WINDOWED
  ExpectRun({"hill.tvx", "/R", "cover4"}, 3, "", {"Report page \"cover4\" is not available in this build yet."});
#endif
  ExpectRun({"hill.tvx", "missing/c.csv", "/R", "cover3"}, 1, "",
            {"TOutputError: Cannot write \"missing/c.csv\": No such file or directory."});
  EXPECT_EQ(WorkFiles(), std::vector<std::string>{"hill.tvx"});
}

#ifdef TOVREL_WINDOWED
// The off-screen pasture-cover report "cover4": its table's two header lines and a line per month, each the cover
// table's line of the month without quotes and with zero items empty, except that the window's Cover page gives the
// minimum and the target at the month's end, where the console's table gives them at its start; a block's own table;
// an operand it cannot report on fails with nothing written.
TEST_F(ConsoleHillEndToEnd, TheOffScreenCoverReportWritesItsTable) {
  {
    // The store is needed for building the farm and is gone, with the block, before the program
    // runs.
    const TTempSettingsStore settings;
    TFarm flat(nullptr);
    flat_farm::BuildCovered(flat);
    SaveTvx(flat, "flat.tvx");
  }
  const std::vector<std::string> cover3 = TextLines(Run({"flat.tvx", "/R", "cover3"}).Out);
  ASSERT_EQ(cover3.size(), 16u);
  const TRun run = Run({"flat.tvx", "/R", "cover4"});
  EXPECT_EQ(run.ExitCode, 0);
  EXPECT_EQ(run.Err, std::vector<std::string>{});
  const std::vector<std::string> lines = TextLines(run.Out);
  // Two header lines and twelve months. Unlike the console's table of 16 lines, this one has no
  // empty line and no program's line at its end.
  ASSERT_EQ(lines.size(), 14u);
  EXPECT_EQ(lines[0], "Month,Minimum,Target Range,Start,Finish,Average,Grazing Area");
  EXPECT_EQ(lines[1], ",kgDM/ha,kgDM/ha,kgDM/ha,kgDM/ha,kgDM/ha,ha");
  // The items of the console table's line of month AMonth (0 the first), unquoted, zero items empty.
  const auto items = [&cover3](size_t AMonth) {
    std::vector<std::string> found;
    const std::string& line = cover3[AMonth + 2];
    size_t start = 0;
    // Ends after the piece that has no comma behind it. The split takes every comma as a
    // separator, which holds for the month lines because their quoted text contains none. Only "0"
    // becomes empty; an area such as "0.0" would be kept.
    for (size_t end = 0; end != std::string::npos; start = end + 1) {
      end = line.find(',', start);
      std::string item = line.substr(start, end == std::string::npos ? std::string::npos : end - start);
      std::erase(item, '"');
      found.push_back(item == "0" ? std::string() : item);
    }
    return found;
  };
  for (size_t i = 0; i < 12; ++i) {
    SCOPED_TRACE(i);
    const std::vector<std::string> want = items(i);
    ASSERT_EQ(want.size(), 7u);
    const std::string& line = lines[i + 2];
    EXPECT_EQ(line.substr(0, line.find(',')), want[0]);
    // Compares the last four items, each with the comma before it. For items 1, 2, 3 and 10.0 that
    // is 7 characters and 4 commas, so the last 11 of the line. The minimum and the target, items
    // 1 and 2, are left out because the two tables take them at different times.
    EXPECT_EQ(line.substr(line.size() - (want[3] + want[4] + want[5] + want[6]).size() - 4),
              "," + want[3] + "," + want[4] + "," + want[5] + "," + want[6]);
  }
  // Two commas after the month: the minimum is zero and therefore empty.
  EXPECT_EQ(lines[2].rfind("Jul 25,,", 0), 0u) << lines[2];
  EXPECT_EQ(lines[2].substr(lines[2].size() - 5), ",10.0") << lines[2];
  // The three-parameter form; /A is not read: the file is replaced.
  ExpectRun({"flat.tvx", "c4.csv", "COVER4"}, 0, "", {});
  EXPECT_EQ(ReadText(Work() / "c4.csv"), run.Out);
  ExpectRun({"flat.tvx", "c4.csv", "/R", "cover4", "/A"}, 0, "", {});
  EXPECT_EQ(ReadText(Work() / "c4.csv"), run.Out);

  // River Flats: 60 ha of its own, no target.
  const TRun block = Run({"hill.tvx", "/R", "cover4", "/B1"});
  EXPECT_EQ(block.ExitCode, 0);
  EXPECT_EQ(block.Err, std::vector<std::string>{});
  const std::vector<std::string> flats = TextLines(block.Out);
  ASSERT_EQ(flats.size(), 14u);
  for (size_t i = 2; i < 14; ++i) EXPECT_EQ(flats[i].substr(flats[i].size() - 5), ",60.0") << flats[i];
  // The same month for the whole farm must differ, or the block switch had no effect.
  EXPECT_NE(TextLines(Run({"hill.tvx", "/R", "cover4"}).Out)[2], flats[2]);

  // Clears away flat.tvx and c4.csv, so that the list at the end shows what the refused runs left.
  Tidy();
  const std::string refused = "TConsoleError: The pasture-cover report needs a farm or a pastoral block as its operand.";
  ExpectRun({"hill.tvx", "/R", "cover4", "/E1"}, 1, "", {refused});
  ExpectRun({"hill.tvx", "out.csv", "/R", "cover4", "/E1M1"}, 1, "", {refused});
  // Pines is a forestry block, not a pastoral one, so it is refused like the enterprise and the
  // mob.
  ExpectRun({"hill.tvx", "/R", "cover4", "/B3"}, 1, "", {refused});
  EXPECT_EQ(WorkFiles(), std::vector<std::string>{"hill.tvx"});
}
#endif

TEST_F(ConsoleHillEndToEnd, ConversionsOfOtherObjectsWriteTheirJSON) {
  const TRun mob = Run({"hill.tvx", "/J", "/E1M2"});
  EXPECT_EQ(mob.ExitCode, 0);
  EXPECT_TRUE(mob.Err.empty());
  // A mob keeps its names month by month.
  EXPECT_EQ(nlohmann::json::parse(mob.Out)["names"][0]["value"], "Ewe Hoggets") << mob.Out;
  ASSERT_EQ(Run({"hill.tvx", "b2.zip", "/JZ", "/B2"}).ExitCode, 0);
  EXPECT_EQ(nlohmann::json::parse(OnlyEntry(ReadText(Work() / "b2.zip"), "data.json"))["name"], "Back Hill");
  // Only the conversions accept a block or a mob; the metadata belongs to the farm as a whole.
  ExpectRun({"hill.tvx", "/M", "/B1"}, 1, "", {"TConsoleError: The metadata dump needs the farm as its operand."});
}

TEST_F(ConsoleHillEndToEnd, ASelectionOfNothing) {
  const std::string warning = "Warning: the " + kNothing;
  const std::string error = "TConsoleError: The " + kNothing;
  ExpectRun({"hill.tvx", "/N", "/S3"}, 0, "", {warning});
  // Ewe Hoggets run on Runoff only, so asking for them on Home leaves nothing, though both
  // switches are valid. The same goes for Angus in the next line.
  ExpectRun({"hill.tvx", "/N", "/E1M2", "/U1"}, 0, "", {warning});
  ExpectRun({"hill.tvx", "/T", "/E2", "/U1"}, 0, "", {warning});
  for (const char* action : {"/N", "/T"}) {
    SCOPED_TRACE(action);
    WriteBytes("out.txt", "old");
    ExpectRun({"hill.tvx", "out.txt", action, "/S3"}, 0, "", {warning});
    // For names and outlines an empty selection is a successful run with an empty result, so the
    // old text is replaced by nothing.
    EXPECT_EQ(ReadText(Work() / "out.txt"), "");
    Tidy();
  }
  // These actions need an object to write. With none they fail, and the output file is not even
  // created.
  for (const char* action : {"/J", "/JZ", "/M"}) {
    SCOPED_TRACE(action);
    ExpectRun({"hill.tvx", action, "/S3"}, 1, "", {error});
    ExpectRun({"hill.tvx", "out.bin", action, "/S3"}, 1, "", {error});
    EXPECT_EQ(WorkFiles(), std::vector<std::string>{"hill.tvx"});
  }
  // The binary save writes the whole farm whatever is selected, so the empty selection neither
  // warns nor fails here.
  ExpectRun({"hill.tvx", "copy.tvx", "/X", "/S3"}, 0, "", {});
  const TTempSettingsStore settings;
  TFarm copy(nullptr);
  copy.LoadFromFile((Work() / "copy.tvx").string());
  EXPECT_EQ(copy.GetName(), "Hill Farm");
}

TEST_F(ConsoleHillEndToEnd, TextOutlines) {
  using T = std::vector<std::string>;
  // Each selected object starts with an empty line, and each level below it is indented by two
  // blanks. With a farmlet switch the farmlet's name follows the first object's in brackets, the
  // farmlets are not listed, and blocks, enterprises and mobs not on it are left out. The codes
  // stay those of the whole farm: on Runoff, Romney's only mob is still E1M2.
  const struct {
    std::vector<std::string> args;
    T lines;
  } kCases[] = {
      {{"hill.tvx", "/T"},
       T{"", "[F1] Hill Farm", "  [B1] River Flats", "  [B2] Back Hill", "  [B3] Pines", "  [E1] Romney",
         "    [E1M1] MA Ewes", "    [E1M2] Ewe Hoggets", "  [E2] Angus", "    [E2M1] R2 Steers", "  [U1] Home",
         "  [U2] Runoff"}},
      {{"hill.tvx", "/T", "/U2"},
       T{"", "[F1] Hill Farm (Runoff)", "  [B2] Back Hill", "  [E1] Romney", "    [E1M2] Ewe Hoggets", "  [E2] Angus",
         "    [E2M1] R2 Steers"}},
      {{"hill.tvx", "/T", "/U1"},
       T{"", "[F1] Hill Farm (Home)", "  [B1] River Flats", "  [B3] Pines", "  [E1] Romney", "    [E1M1] MA Ewes"}},
      {{"hill.tvx", "/T", "/B3"}, T{"", "[B3] Pines"}},
      {{"hill.tvx", "/T", "/S1"}, T{"", "[G1] Sheep"}},
      {{"hill.tvx", "/T", "/E2", "/U2"}, T{"", "[E2] Angus (Runoff)", "  [E2M1] R2 Steers"}},
      {{"hill.tvx", "/T", "/E*M*"},
       T{"", "[E1M1] MA Ewes", "", "[E1M2] Ewe Hoggets", "", "[E2M1] R2 Steers"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(ArgsTrace(c.args));
    const TRun run = Run(c.args);
    EXPECT_EQ(run.ExitCode, 0);
    EXPECT_TRUE(run.Err.empty());
    EXPECT_EQ(TextLines(run.Out), c.lines);
  }
  // /U* writes one tree per farmlet, in one file. Romney appears in both, each time with the mob
  // that runs there.
  ExpectRun({"hill.tvx", "tree.txt", "/T", "/U*"}, 0, "", {});
  EXPECT_EQ(TextLines(ReadText(Work() / "tree.txt")),
            (T{"", "[F1] Hill Farm (Home)", "  [B1] River Flats", "  [B3] Pines", "  [E1] Romney",
               "    [E1M1] MA Ewes", "", "[F1] Hill Farm (Runoff)", "  [B2] Back Hill", "  [E1] Romney",
               "    [E1M2] Ewe Hoggets", "  [E2] Angus", "    [E2M1] R2 Steers"}));
}

TEST_F(ConsoleHillEndToEnd, JSONOutlines) {
  using T = std::vector<std::string>;
  const TRun runoff = Run({"hill.tvx", "/TJ", "/U2"});
  EXPECT_EQ(runoff.ExitCode, 0);
  EXPECT_TRUE(runoff.Err.empty());
  EXPECT_EQ(TextLines(runoff.Out),
            (T{"{",
               "  \"name\": \"Hill Farm\",",
               "  \"code\": \"F\",",
               "  \"farmlet\": \"Runoff\",",
               "  \"farmletCode\": \"U2\",",
               "  \"blocks\": [",
               "    {",
               "      \"name\": \"Back Hill\",",
               "      \"code\": \"[B2]\"",
               "    }",
               "  ],",
               "  \"enterprises\": [",
               "    {",
               "      \"name\": \"Romney\",",
               "      \"code\": \"[E1]\",",
               "      \"mobs\": [",
               "        {",
               "          \"name\": \"Ewe Hoggets\",",
               "          \"code\": \"[E1M2]\"",
               "        }",
               "      ]",
               "    },",
               "    {",
               "      \"name\": \"Angus\",",
               "      \"code\": \"[E2]\",",
               "      \"mobs\": [",
               "        {",
               "          \"name\": \"R2 Steers\",",
               "          \"code\": \"[E2M1]\"",
               "        }",
               "      ]",
               "    }",
               "  ]",
               "}"}));

  const TRun whole = Run({"hill.tvx", "/TJ"});
  EXPECT_EQ(whole.ExitCode, 0);
  const T lines = TextLines(whole.Out);
  // The last 13 lines, or all of them if there are fewer, so that a short output fails the
  // comparison instead of reading before the start.
  const T tail(lines.end() - std::min<size_t>(lines.size(), 13), lines.end());
  // The text is compared as well as parsed because the layout counts: the line that opens the
  // farmlets stands at the left margin, which a parser would not notice.
  EXPECT_EQ(tail, (T{"    }", "  ],", "\"farmlets\": [", "    {", "      \"name\": \"Home\",",
                     "      \"code\": \"[U1]\"", "    },", "    {", "      \"name\": \"Runoff\",",
                     "      \"code\": \"[U2]\"", "    }", "  ]", "}"}));
  const nlohmann::json json = nlohmann::json::parse(whole.Out);
  EXPECT_EQ(json["blocks"].size(), 3u);
  EXPECT_EQ(json["enterprises"].size(), 2u);
  EXPECT_EQ(json["farmlets"].size(), 2u);

  // The star asks for the first mob of each enterprise, and /U2 then keeps those on Runoff. MA
  // Ewes are on Home, so one object is left, which the program writes alone.
  const TRun steers = Run({"hill.tvx", "/TJ", "/E*M1", "/U2"});
  EXPECT_EQ(steers.ExitCode, 0);
  EXPECT_EQ(TextLines(steers.Out), (T{"{", "  \"name\": \"R2 Steers\",", "  \"code\": \"[E2M1]\",",
                                      "  \"farmlet\": \"Runoff\",", "  \"farmletCode\": \"U2\"", "}"}));

  // Several operands: one object after another, each parsing alone.
  const TRun blocks = Run({"hill.tvx", "/TJ", "/B*"});
  EXPECT_EQ(blocks.ExitCode, 0);
  const std::string& out = blocks.Out;
  T names;
  // Cuts the output behind each closing brace that ends a line. That works because a block's
  // object holds no other object; with a nested one the cut would come too early. The next search
  // starts 3 characters on, past the brace, CR and LF.
  for (size_t start = 0, end; (end = out.find("}\r\n", start)) != std::string::npos; start = end + 3)
    names.push_back(nlohmann::json::parse(out.substr(start, end + 1 - start))["name"]);
  EXPECT_EQ(names, (T{"River Flats", "Back Hill", "Pines"}));
}

TEST_F(ConsoleFarmEndToEnd, JSONOutlineEscapesTheNames) {
  SaveTvx(*MakeFarm("Say \"Hi\" \\ Farm"), "hi.tvx");
  const TRun run = Run({"hi.tvx", "/TJ"});
  EXPECT_EQ(run.ExitCode, 0);
  // The raw text is checked first, then the parsed value: quotes and backslash are each written
  // with a backslash before them, and a parser gives back the name as it was.
  EXPECT_NE(run.Out.find("\r\n  \"name\": \"Say \\\"Hi\\\" \\\\ Farm\",\r\n"), std::string::npos) << run.Out;
  EXPECT_EQ(nlohmann::json::parse(run.Out)["name"], "Say \"Hi\" \\ Farm");
}

// ---- Every stored form of the demo farm and of the demo grown to 10 blocks' and 10 enterprises' copies read back
// to the outputs kept in tests/data/export/read_back: the tree outline, the cover table, the metadata with the file's
// hash and the names. The zipped forms are kept as written; the plain ones are their archives' one entry, so that
// the hashes of all five files are fixed. Run the disabled test to write the files and outputs again (on purpose,
// when the farms or the outputs change):
//   export_tests --gtest_also_run_disabled_tests --gtest_filter='ConsoleReadBack.DISABLED_Write'

namespace {

// Shares the kept files between the test that writes them and the cases that compare with them, so
// both find and run them in the same way.
class ConsoleReadBack : public ConsoleEndToEnd {
protected:
  static fs::path Kept() { return fs::path(TOVREL_TEST_DATA) / "export" / "read_back"; }
  // Each farm's file stem with the two scale numbers, for blocks and for enterprises, that
  // BuildScaledFarm takes. The parameterised cases address this list by index, so a new farm also
  // needs a larger range at the instantiation.
  static const std::vector<std::pair<std::string, std::pair<int, int>>>& Farms() {
    static const std::vector<std::pair<std::string, std::pair<int, int>>> farms = {{"demo", {1, 1}},
                                                                                   {"scaled-10-10", {10, 10}}};
    return farms;
  }
  static bool Legacy(const TStoredFormInfo& AForm) {
    return AForm.Form == TStoredForm::Legacy || AForm.Form == TStoredForm::LegacyZipped;
  }
  // Any form but the two plain ones counts as an archive, so a new plain form must be added here.
  static bool Zipped(const TStoredFormInfo& AForm) {
    return AForm.Form != TStoredForm::Legacy && AForm.Form != TStoredForm::JSON;
  }
  // The kept archive a plain form is the entry of.
  static std::string ArchiveOf(const std::string& AStem, const TStoredFormInfo& AForm) {
    // Meaningful for the two plain forms only; FileOf asks for it after it has dealt with the
    // archives.
    return AStem + (AForm.Form == TStoredForm::Legacy ? ".tvz" : ".jsonz");
  }

  // The file of AStem in AForm: a kept archive, or a plain file extracted into the work folder.
  fs::path FileOf(const std::string& AStem, const TStoredFormInfo& AForm) const {
    // The program reads a kept archive in place, in the source tree. The console actions used here
    // only write to standard output, so the file stays as it is.
    if (Zipped(AForm)) return Kept() / (AStem + AForm.Extension);
    const std::string archive = ReadText(Kept() / ArchiveOf(AStem, AForm));
    const std::vector<uint8_t> entry = GetZipContainer().Open(Bytes(archive))->Extract(0);
    const fs::path plain = Work() / (AStem + AForm.Extension);
    std::ofstream(plain, std::ios::binary).write(reinterpret_cast<const char*>(entry.data()),
                                                 static_cast<std::streamsize>(entry.size()));
    return plain;
  }

  // What the program writes for AFile: each action's line, then its standard output. A legacy stream holds no
  // identities for some objects, which reading gives fresh ones: the hash of such a farm differs from run to run, and
  // AFreshIdentities leaves it out.
  std::string Outputs(const fs::path& AFile, bool AFreshIdentities) const {
    std::string all;
    for (const std::vector<std::string>& action :
         {std::vector<std::string>{"/T"}, std::vector<std::string>{"/R", "cover3"}, std::vector<std::string>{"/M"},
          std::vector<std::string>{"/N", "/F", "/B*", "/E*M*"}}) {
      std::vector<std::string> args = {AFile.string()};
      args.insert(args.end(), action.begin(), action.end());
      const TRun run = Run(args);
      std::string out = run.Out;
      // Puts 32 dashes over the 32 digits, 17 characters behind the start of the row's label, so
      // the table keeps its layout and the rest of the page can still be compared.
      if (const size_t at = out.find("| FileHash     | "); AFreshIdentities && at != std::string::npos)
        out.replace(at + 17, 32, std::string(32, '-'));
      // The trace ends with a blank, so the exit code follows it directly. Exit code and error
      // lines are part of the text, so a new warning shows as a difference too.
      all += "== " + ArgsTrace(action) + "exit " + std::to_string(run.ExitCode) + "\n" + out;
      for (const std::string& line : run.Err) all += "stderr: " + line + "\n";
    }
    return all;
  }
};

}  // namespace

// Writes the archives and then the outputs that the program gives for them, so whatever the
// program prints at that time becomes the expectation.
TEST_F(ConsoleReadBack, DISABLED_Write) {
  const TFakeClock clock{EncodeDate(2026, 4, 1) + 0.5};
  TFarmSetEnv env;
  fs::create_directories(Kept());
  for (const auto& [stem, scale] : Farms()) {
    TFarm& farm = env.Set().AddFarm();
    BuildScaledFarm(farm, scale.first, scale.second);
    // All archives of a farm have to be written before the loop below, because FileOf takes the
    // plain forms out of them.
    for (const TStoredFormInfo& form : StoredForms())
      if (Zipped(form)) SaveInForm(farm, form.Form, (Kept() / (stem + form.Extension)).string());
    env.Set().CloseCurrent();
    for (const TStoredFormInfo& form : StoredForms())
      std::ofstream(Kept() / (stem + form.Extension + ".txt"), std::ios::binary) << Outputs(FileOf(stem, form), Legacy(form));
  }
}

// One case per farm and form, so that the cases run side by side.
class ConsoleReadBackForm : public ConsoleReadBack, public ::testing::WithParamInterface<std::tuple<int, int>> {
public:
  // Test names may hold only letters, digits and underscores. The + 1 skips the dot of the
  // extension, and hyphens are replaced: stem "scaled-10-10" with ".jsonz" gives
  // "scaled_10_10_jsonz".
  static std::string Name(const ::testing::TestParamInfo<std::tuple<int, int>>& AInfo) {
    std::string name = Farms()[static_cast<size_t>(std::get<0>(AInfo.param))].first + "_" +
                       (StoredForms()[static_cast<size_t>(std::get<1>(AInfo.param))].Extension + 1);
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
  }
};

TEST_P(ConsoleReadBackForm, ReadsBackToTheKeptOutputs) {
  const std::string& stem = Farms()[static_cast<size_t>(std::get<0>(GetParam()))].first;
  const TStoredFormInfo& form = StoredForms()[static_cast<size_t>(std::get<1>(GetParam()))];
  const fs::path kept = Kept() / (stem + form.Extension + ".txt");
  // Fatal, so that a file not yet written is reported as missing and not as a difference in the
  // outputs.
  ASSERT_TRUE(fs::exists(kept));
  EXPECT_EQ(Outputs(FileOf(stem, form), Legacy(form)), ReadText(kept));
}

// The upper ends of the ranges are not included: farms 0 and 1 with forms 0 to 4 give ten cases.
// They are plain numbers, so an entry added to Farms or StoredForms gets no case until its range
// is raised.
INSTANTIATE_TEST_SUITE_P(EveryStoredForm, ConsoleReadBackForm,
                         ::testing::Combine(::testing::Range(0, 2), ::testing::Range(0, 5)), ConsoleReadBackForm::Name);

// ---- A console run maps no Qt library: the program is traced to its exit, where the kernel's list of what it has
// mapped is read before it goes.

namespace {

// The lines of /proc/<pid>/maps of the program run with AArgs, read when it exits; empty when it could not be traced.
std::vector<std::string> MapsAtExit(const std::vector<std::string>& AArgs) {
  std::vector<std::string> args = {TOVREL_EXECUTABLE};
  args.insert(args.end(), AArgs.begin(), AArgs.end());
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  // A traced process cannot run the leak check, which traces it itself.
  std::string options = "ASAN_OPTIONS=detect_leaks=0";
  // The program gets this one variable as its whole environment, and so no home folder and no
  // display.
  std::vector<char*> envp = {options.data(), nullptr};
  // Everything that needs memory is prepared before the fork, so that the new process has only
  // system calls to make before it becomes the program.
  const pid_t pid = ::fork();
  // The new process asks to be traced, which makes it stop when the program is loaded. If loading
  // fails, it ends at once with 127, without running the exit handlers copied from the test
  // process; the wait below then sees an exit and not a stop, and the list stays empty.
  if (pid == 0) {
    const int null = ::open("/dev/null", O_RDWR);
    ::dup2(null, 0);
    ::dup2(null, 1);
    ::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
    ::execve(argv[0], argv.data(), envp.data());
    ::_exit(127);
  }
  std::vector<std::string> maps;
  int status = 0;
  // Stopped at the exec first; then every signal passes on until the exit stop.
  if (::waitpid(pid, &status, 0) != pid || !WIFSTOPPED(status)) return maps;
  ::ptrace(PTRACE_SETOPTIONS, pid, nullptr, reinterpret_cast<void*>(PTRACE_O_TRACEEXIT | PTRACE_O_EXITKILL));
  ::ptrace(PTRACE_CONT, pid, nullptr, nullptr);
  while (::waitpid(pid, &status, 0) == pid && WIFSTOPPED(status)) {
    // With 0 the process simply goes on. That is right for the exit stop, which is an event of the
    // tracing and no signal of the program's; a real signal is handed on, or the program would
    // behave differently under the trace.
    int pass = 0;
    // The exit stop is told from an ordinary trap by the event number in the bits above the
    // signal. At that point the process still has its memory, so the list includes libraries
    // loaded at any time during the run and not unloaded.
    if (status >> 8 == (SIGTRAP | (PTRACE_EVENT_EXIT << 8)))
      maps = Lines(ReadText("/proc/" + std::to_string(pid) + "/maps"));
    else
      pass = WSTOPSIG(status);
    ::ptrace(PTRACE_CONT, pid, nullptr, reinterpret_cast<void*>(static_cast<intptr_t>(pass)));
  }
  // The loop ends when the wait reports an end instead of a stop, so status now holds the
  // program's final state.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  return maps;
}

}  // namespace

TEST(ConsoleMaps, AConsoleRunOnTheDemoFarmMapsNoQtLibrary) {
  const std::string demo = (fs::path(TOVREL_TEST_DATA) / ".." / ".." / "data" / "demo-farm.tvx").string();
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{demo, "/N"}, std::vector<std::string>{demo, "/T"}}) {
    SCOPED_TRACE(ArgsTrace(args));
    // An empty list, as after a failed trace, is caught by the first check; the loop over the
    // lines would pass on it.
    const std::vector<std::string> maps = MapsAtExit(args);
    // The farm was read: the zip library is there.
    EXPECT_TRUE(std::any_of(maps.begin(), maps.end(),
                            [](const std::string& ALine) { return ALine.find("libzip") != std::string::npos; }));
    for (const std::string& line : maps) EXPECT_EQ(line.find("libQt"), std::string::npos) << line;
  }
}

// ---- The column catalogue and the column dumps.

namespace {

// Braces hold alternatives and square brackets an optional part. Written out, this gives 14
// endings: none, Total, Daily and Mean, and Per with or without Daily before it for Head and the
// four kinds of hectare, 2 × 5 = 10.
const std::string kCompactTail = "[.{Total|Daily|Mean|[Daily]Per{Head|{Total|Farm|Effective|Graze}Ha}}]";

}  // namespace

TEST_F(ConsoleEndToEnd, ColumnCatalogue) {
  using T = std::vector<std::string>;
  // Runs the program, which must succeed without error lines, and returns the output's lines
  // without their CR.
  const auto lines = [this](const std::vector<std::string>& AArgs) {
    SCOPED_TRACE(ArgsTrace(AArgs));
    const TRun run = Run(AArgs);
    EXPECT_EQ(run.ExitCode, 0);
    EXPECT_TRUE(run.Err.empty());
    T result = Lines(run.Out);
    for (std::string& line : result) {
      EXPECT_EQ(line.back(), '\r');
      line.pop_back();
    }
    return result;
  };
  EXPECT_EQ(lines({"/C?", "targetcovermin"}),
            (T{"land.TargetCoverMin" + kCompactTail, "land.TargetCoverMin.Start" + kCompactTail,
               "land.TargetCoverMin.Finish" + kCompactTail}));
  const T expanded = lines({"/C?X", "targetcovermin"});
  // Three columns match, and each stands for 14 names: 3 × 14 = 42. Fatal, since names are read by
  // index next.
  ASSERT_EQ(expanded.size(), 42u);
  EXPECT_EQ(T(expanded.begin(), expanded.begin() + 3),
            (T{"land.TargetCoverMin", "land.TargetCoverMin.Daily", "land.TargetCoverMin.Mean"}));
  // The last of the first column's 14 names. The list is not in the pattern's order: the plain
  // name comes first and Total last.
  EXPECT_EQ(expanded[13], "land.TargetCoverMin.Total");
  EXPECT_EQ(lines({"/C?", "report"}),
            (T{"report.Cover", "report.LandUse", "report.Intake.{Eaten|Removed}.{DM|ME}", "report.Intake",
               "report.SupplyDemand.{DM|ME}", "report.SupplyDemand",
               "report.GHG.{BySource|ByPathway}.{Raw|CO2E}.{Total|Per{Total|Farm|Effective|Graze}Ha}"}));
  const T reports = lines({"/C?X", "REPORT"});
  // Cover and LandUse give 2, Intake 2 × 2 + 1 = 5, SupplyDemand 2 + 1 = 3 and GHG 2 × 2 × 5 = 20,
  // together 30. The filter is given in capitals and still matches.
  ASSERT_EQ(reports.size(), 30u);
  EXPECT_EQ(reports.back(), "report.GHG.ByPathway.CO2E.perGrazeHa");
  EXPECT_EQ(lines({"/C?", "production.number"}),
            (T{"production.Number.Initial", "production.Number.Bought", "production.Number.TrIn",
               "production.Number.WeanIn", "production.Number.Found", "production.Number.Died",
               "production.Number.Lost", "production.Number.Sold", "production.Number.Shear",
               "production.Number.TrOut", "production.Number.WeanOut", "production.Number.Final"}));
  // Without a filter the whole catalogue is listed; the bound is loose so that new columns do not
  // break the test.
  EXPECT_GT(lines({"/C?"}).size(), 500u);

  // The input file is never opened; the output file takes the catalogue.
  const TRun cover = Run({"/C?", "cover"});
  ExpectRun({"nosuch.tvx", "out.txt", "/C?", "cover"}, 0, "", {});
  EXPECT_EQ(WorkFiles(), std::vector<std::string>{"out.txt"});
  EXPECT_EQ(ReadText(Work() / "out.txt"), cover.Out);
  EXPECT_NE(cover.Out.find("report.Cover\r\n"), std::string::npos);
}

TEST_F(ConsoleHillEndToEnd, ColumnDumpText) {
  const std::string divider = "+-----------+-------+\r\n";
  // The column's name is split at its dots into three header lines, so the column stays narrow.
  std::string want = "\r\n" + divider + "| Hill Farm | land  |\r\n|           | area  |\r\n|           | total |\r\n" +
                     divider;
  for (const char* month : {"Jul 2025", "Aug 2025", "Sep 2025", "Oct 2025", "Nov 2025", "Dec 2025", "Jan 2026",
                            "Feb 2026", "Mar 2026", "Apr 2026", "May 2026", "Jun 2026"})
    want += std::string("|  ") + month + " |   105 |\r\n";
  want += divider;
  // The farm's 105 ha are the 65 ha of Home, asked for below, and the 40 ha of Back Hill on
  // Runoff.
  ExpectRun({"hill.tvx", "/CM", "land.area.total"}, 0, want, {});

  const TRun csv = Run({"hill.tvx", "/CMC", "land.area.total", "/U1"});
  EXPECT_EQ(csv.ExitCode, 0);
  const std::vector<std::string> lines = TextLines(csv.Out);
  // One header line and twelve months; unlike the text table, this form has no dividers and no
  // empty line.
  ASSERT_EQ(lines.size(), 13u);
  EXPECT_EQ(lines[0], "\"Hill Farm.(Home)\",land.area.total");
  EXPECT_EQ(lines[1], "\"Jul 2025\",65.0");
  EXPECT_EQ(lines[12], "\"Jun 2026\",65.0");

  // Every block: one table after another.
  const TRun blocks = Run({"hill.tvx", "/CAC", "land.area.total", "/B*"});
  EXPECT_EQ(blocks.ExitCode, 0);
  // /CAC gives one row for the whole year per block. Pines, a forestry block, has no such column:
  // its cell says so, and the run still succeeds.
  EXPECT_EQ(TextLines(blocks.Out),
            (std::vector<std::string>{"\"Hill Farm.River Flats\",land.area.total", "\"Jul 2025 - Jun 2026\",60.0",
                                      "\"Hill Farm.Back Hill\",land.area.total", "\"Jul 2025 - Jun 2026\",40.0",
                                      "\"Hill Farm Forestry Pines\",land.area.total",
                                      "\"Jul 2025 - Jun 2026\",\"land not found\""}));
}

TEST_F(ConsoleHillEndToEnd, ColumnDumpJSON) {
  // The second column does not exist. It must neither stop the run nor vanish: its key is there
  // with a null value, and the keys are spelled as they were typed.
  const TRun run = Run({"hill.tvx", "/CMJ", "Land.Area.Farm,lnad.x", "/B1", "/B2"});
  EXPECT_EQ(run.ExitCode, 0);
  EXPECT_TRUE(run.Err.empty());
  const nlohmann::json json = nlohmann::json::parse(run.Out);
  ASSERT_EQ(json["objects"].size(), 2u);
  const struct {
    const char* code;
    const char* name;
    double area;
  } kObjects[] = {{"B1", "River Flats", 60.0}, {"B2", "Back Hill", 40.0}};
  for (size_t i = 0; i < 2; ++i) {
    const nlohmann::json& object = json["objects"][i];
    EXPECT_EQ(object["objectCode"], kObjects[i].code);
    EXPECT_EQ(object["objectName"], kObjects[i].name);
    EXPECT_EQ(object["farmletIndex"], 0);
    EXPECT_EQ(object["farmletName"], "Whole Farm");
    ASSERT_EQ(object["rows"].size(), 12u);
    const nlohmann::json& row = object["rows"][0];
    // Caption, the two dates, the days and the two columns asked for.
    EXPECT_EQ(row.size(), 6u);
    EXPECT_EQ(row["caption"], "Jul 2025");
    EXPECT_EQ(row["startDate"], "2025-07-01");
    EXPECT_EQ(row["endDate"], "2025-07-31");
    EXPECT_EQ(row["days"], 31);
    EXPECT_EQ(row["land.Area.Farm"], kObjects[i].area);
    EXPECT_TRUE(row["lnad.x"].is_null());
  }
  const std::vector<std::string> lines = TextLines(run.Out);
  // The parsed form says nothing about the layout, so the line between two objects and the last
  // lines are checked as text.
  EXPECT_NE(std::find(lines.begin(), lines.end(), "    },"), lines.end());
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(lines.end() - 3, lines.end()), (std::vector<std::string>{"    }", "  ]", "}"}));
}

TEST_F(ConsoleHillEndToEnd, ColumnDumpOfNothingAndGraphsInOtherRows) {
  const std::string warning = "Warning: the " + kNothing;
  ExpectRun({"hill.tvx", "/CM", "land.area.total", "/S3"}, 0, "", {warning});
  WriteBytes("out.txt", "old");
  // As with the names, an empty selection leaves an empty file, not a JSON document without
  // objects.
  ExpectRun({"hill.tvx", "out.txt", "/CMJ", "land.area.total", "/S3"}, 0, "", {warning});
  EXPECT_EQ(ReadText(Work() / "out.txt"), "");
  Tidy();
  for (const char* graph : {"/CDG", "/CAG"}) {
    // The farm exists here and still the answer is a usage error, the same one as for a missing
    // farm in StreamsAndExitCodes: the kind of rows is refused before the source matters.
    ExpectRun({"hill.tvx", "out.txt", graph, "land.area.total"}, 2, "",
              {"Graphs (/CMG, /CTG) are drawn in monthly and ten-daily rows only.", kRunWithHelp});
    EXPECT_EQ(WorkFiles(), std::vector<std::string>{"hill.tvx"});
  }
}

TEST_F(ConsoleFarmEndToEnd, ColumnDumpChartAndEscapedNames) {
  {
    const TTempSettingsStore settings;
    TFarm flat(nullptr);
    flat_farm::Build(flat);
    SaveTvx(flat, "flat.tvx");
    TFarm hi(nullptr);
    flat_farm::Build(hi, "Say \"Hi\" \\ Farm");
    SaveTvx(hi, "hi.tvx");
  }
  // The area is 10.0 ha in every month, which is also the top of the scale, so all marks lie in
  // the first row under the upper edge.
  std::vector<std::string> want = {"",
                                   " 10.0 +-------------------------+",
                                   "      | o o o o o o o o o o o o | Flat Farm",
                                   "      |                         |",
                                   "      |                         | o land.area.pastoral.mean"};
  // Fills the list to 25 lines: an empty one, the upper edge and 23 rows of the drawing, three of
  // them spelled out above. The lower edge and the months' initials follow.
  const std::string blank = "      |                         |";
  while (want.size() < 25) want.push_back(blank);
  want.push_back("  0.0 +-+-+-+-+-+-+-+-+-+-+-+-+-+");
  want.push_back("        J A S O N D J F M A M J  ");
  std::string out;
  for (const std::string& line : want) out += line + "\r\n";
  ExpectRun({"flat.tvx", "/CMG", "land.area.pastoral.mean"}, 0, out, {});

  const TRun run = Run({"hi.tvx", "/CMJ", "land.area.total"});
  EXPECT_EQ(run.ExitCode, 0);
  EXPECT_EQ(nlohmann::json::parse(run.Out)["objects"][0]["objectName"], "Say \"Hi\" \\ Farm");
}

// ---- KPI dumps.

TEST_F(ConsoleFarmEndToEnd, KPIDumpsOfTheFlatFarm) {
  {
    const TTempSettingsStore settings;
    TFarm flat(nullptr);
    flat_farm::Build(flat);
    SaveTvx(flat, "flat.tvx");
  }
  const TRun months = Run({"flat.tvx", "/KM"});
  EXPECT_EQ(months.ExitCode, 0);
  EXPECT_EQ(months.Err, std::vector<std::string>{});
  // Tables of N indicators: a divider, the header, a divider, N rows, a divider and an empty line.
  std::vector<std::string> lines;
  // Takes only lines that end in CR LF; a piece without it at the end would be dropped and show in
  // the count below.
  for (size_t start = 0, end; (end = months.Out.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(months.Out.substr(start, end - start));
  ASSERT_GT(lines.size(), 2u);
  // The first table's length is measured, not fixed, so that indicators can be added. The position
  // of the first empty line plus one is the number of lines per table, and five of them are not
  // indicators. With 95 indicators a table has 100 lines and the output 1200.
  const size_t tableLines = std::find(lines.begin() + 1, lines.end(), "") - lines.begin() + 1;
  const size_t indicators = tableLines - 5;
  EXPECT_GE(indicators, 95u);
  // Every month must have a table of the same length, or the index steps below would land on wrong
  // lines.
  ASSERT_EQ(lines.size(), 12 * tableLines);
  for (size_t t = 0; t < 12; ++t) {
    SCOPED_TRACE(t);
    const size_t top = t * tableLines;
    EXPECT_EQ(lines[top][0], '+');
    EXPECT_EQ(lines[top + 1].substr(0, 2), "| ");
    EXPECT_EQ(lines[top + tableLines - 2][0], '+');
    EXPECT_EQ(lines[top + tableLines - 1], "");
    // "Total Area": 10 ha in every month.
    std::vector<std::string> cells;
    // Starts behind the first bar and ends each cell at the next one, so the ten cells are the
    // pieces between eleven bars.
    for (size_t start = 1, bar; (bar = lines[top + 3].find('|', start)) != std::string::npos; start = bar + 1)
      cells.push_back(lines[top + 3].substr(start, bar - start));
    ASSERT_EQ(cells.size(), 10u);
    EXPECT_NE(cells[0].find(" Total Area "), std::string::npos);
    EXPECT_NE(cells[4].find(" 10.0 "), std::string::npos);
  }
  EXPECT_EQ(lines[1].substr(0, 11), "| Jul 2025 ");
  EXPECT_EQ(lines[11 * tableLines + 1].substr(0, 11), "| Jun 2026 ");

  const TRun parts = Run({"flat.tvx", "/KTJ"});
  EXPECT_EQ(parts.ExitCode, 0);
  const nlohmann::json json = nlohmann::json::parse(parts.Out);
  const nlohmann::json& periods = json["periods"];
  // Twelve months in three parts each.
  ASSERT_EQ(periods.size(), 36u);
  for (size_t p = 0; p < periods.size(); ++p) {
    SCOPED_TRACE(p);
    EXPECT_EQ(periods[p]["subCode"], p % 3 + 1);
    EXPECT_EQ(periods[p]["kpis"].size(), indicators);
    // The first two parts of a month have ten days; the third takes the rest, from 8 in a February
    // of 28 days to 11 in a month of 31.
    const int days = periods[p]["days"];
    if (p % 3 == 2)
      EXPECT_TRUE(days >= 8 && days <= 11) << days;
    else
      EXPECT_EQ(days, 10);
  }
  // July is the first month, so February is the eighth and its third part has the index 7 × 3 + 2
  // = 23.
  EXPECT_EQ(periods[23]["caption"], "21-28 Feb 2026");
  EXPECT_EQ(periods[23]["days"], 8);
}

TEST_F(ConsoleHillEndToEnd, KPIDumpsOfTheWholeFarmOnly) {
  const TRun out = Run({"hill.tvx", "/KTJ"});
  EXPECT_EQ(out.ExitCode, 0);
  EXPECT_EQ(out.Err, std::vector<std::string>{});
  ExpectRun({"hill.tvx", "out.txt", "/KTJ"}, 0, "", {});
  EXPECT_EQ(ReadText(Work() / "out.txt"), out.Out);
  // The refused runs below are expected to leave hill.tvx alone in the folder, so out.txt has to
  // go first.
  Tidy();

  // Another object first, or a selection of nothing: an error and nothing written.
  const struct {
    std::vector<std::string> args;
    std::string line;
  } kRefused[] = {
      {{"hill.tvx", "/KM", "/B1"}, "TConsoleError: The KPI dump needs the farm as its operand."},
      {{"hill.tvx", "out.txt", "/KMJ", "/E1M1"}, "TConsoleError: The KPI dump needs the farm as its operand."},
      {{"hill.tvx", "/KM", "/S3"}, "TConsoleError: The " + kNothing},
      {{"hill.tvx", "out.txt", "/KT", "/S3"}, "TConsoleError: The " + kNothing},
  };
  for (const auto& c : kRefused) {
    ExpectRun(c.args, 1, "", {c.line});
    EXPECT_EQ(WorkFiles(), std::vector<std::string>{"hill.tvx"});
  }

  // Farmlet switches do not narrow the dump: the whole farm's, with a warning.
  const TRun whole = Run({"hill.tvx", "/KM"});
  EXPECT_EQ(whole.ExitCode, 0);
  const TRun farmlet = Run({"hill.tvx", "/KM", "/U1"});
  EXPECT_EQ(farmlet.ExitCode, 0);
  EXPECT_EQ(farmlet.Err,
            std::vector<std::string>{"Warning: the KPI dump reports on the whole farm; farmlet switches are ignored."});
  EXPECT_EQ(farmlet.Out, whole.Out);
  // /U0 stands for the whole farm, so there is nothing to ignore and no warning.
  EXPECT_EQ(Run({"hill.tvx", "/KM", "/U0"}).Err, std::vector<std::string>{});
}

// A Parvolin 4 file opens converted: /N lists its enterprises' mobs, /J writes the converted farm's JSON.
TEST_F(ConsoleEndToEnd, AParvolin4FileOpensConverted) {
  const std::string hill = (fs::path(TOVREL_TEST_DATA) / "import" / "hill4080.pvl").string();
  const TRun names = Run({hill, "/N", "/E*M*"});
  EXPECT_EQ(names.ExitCode, 0);
  EXPECT_EQ(names.Err, std::vector<std::string>{});
  for (const char* mob : {"Ewe Lambs", "Ewe Hgts", "Ewes", "Heifer Calves", "Cows"})
    EXPECT_NE(names.Out.find(mob), std::string::npos) << mob << " in\n" << names.Out;
  // The output is named by its full path here, while the other runs use names relative to the work
  // folder.
  const TRun json = Run({hill, (Work() / "hill.json").string(), "/J"});
  EXPECT_EQ(json.ExitCode, 0);
  EXPECT_EQ(json.Err, std::vector<std::string>{});
  const std::string text = ReadText(Work() / "hill.json");
  EXPECT_NE(text.find("Flock"), std::string::npos);
  EXPECT_NE(text.find("Ewe Hgts"), std::string::npos);
}
