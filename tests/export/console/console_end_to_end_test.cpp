// Runs the built program with argument vectors (no shell) in an empty folder and checks what it writes to standard
// output (bytes), to the error stream (lines) and its exit code.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "common/app/version_info.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

struct TRun {
  std::string Out;                // standard output, bytes as written
  std::vector<std::string> Err;   // the error stream's lines, without their ends
  int ExitCode = -1;              // -1: ended by a signal
};

std::string ReadAll(int AFd) {
  std::string text;
  char buffer[65536];
  for (ssize_t n; (n = ::read(AFd, buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(n));
  return text;
}

std::string ReadFile(const fs::path& APath) {
  std::ifstream in(APath, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> Lines(const std::string& AText) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = AText.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(AText.substr(start, end - start));
  if (start < AText.size()) lines.push_back(AText.substr(start));
  return lines;
}

class ConsoleEndToEnd : public ::testing::Test {
protected:
  void SetUp() override {
    const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    FRoot = fs::temp_directory_path() / ("tovrel_e2e_" + std::to_string(::getpid()) + "_" + name);
    fs::remove_all(FRoot);
    fs::create_directories(FRoot / "work");
    fs::create_directories(FRoot / "home");
  }
  void TearDown() override { fs::remove_all(FRoot); }

  fs::path Work() const { return FRoot / "work"; }
  std::vector<std::string> WorkFiles() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(Work())) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  // Runs the program in the work folder, with a home folder of its own. AClosedOutput: standard output is a pipe
  // whose reading end is already closed.
  TRun Run(const std::vector<std::string>& AArgs, bool AClosedOutput = false) const {
    int out[2];
    int err[2];
    if (::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
    if (AClosedOutput) ::close(out[0]);

    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
      if (std::string(*e).rfind("HOME=", 0) != 0 && std::string(*e).rfind("XDG_", 0) != 0) env.push_back(*e);
    env.push_back("HOME=" + (FRoot / "home").string());
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::vector<std::string> args = {TOVREL_EXECUTABLE};
    args.insert(args.end(), AArgs.begin(), AArgs.end());
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_adddup2(&actions, err[1], 2);
    posix_spawn_file_actions_addchdir_np(&actions, Work().c_str());
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, TOVREL_EXECUTABLE, &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    ::close(err[1]);
    if (spawned != 0) throw std::runtime_error("posix_spawn failed");

    TRun run;
    std::string errText;
    std::thread errReader([&] { errText = ReadAll(err[0]); });
    if (!AClosedOutput) run.Out = ReadAll(out[0]);
    errReader.join();
    if (!AClosedOutput) ::close(out[0]);
    ::close(err[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    run.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.Err = Lines(errText);
    return run;
  }

  fs::path FRoot;
};

const std::string& HelpPage() {
  static const std::string help = ReadFile(fs::path(TOVREL_TEST_DATA) / "export" / "help.txt");
  return help;
}

const std::string kRunWithHelp = "Run with /? for help.";
const std::string kWindow =
    "The windowed program is not available in this build yet. Run with /? for the console commands.";

}  // namespace

TEST_F(ConsoleEndToEnd, TheHelpPageIs72LinesOf3971Bytes) {
  ASSERT_EQ(HelpPage().size(), 3971u);
  const TRun run = Run({"/?"});
  EXPECT_EQ(run.ExitCode, 0);
  EXPECT_TRUE(run.Err.empty());
  EXPECT_EQ(run.Out, HelpPage());
  size_t lineEnds = 0;
  for (size_t at = 0; (at = run.Out.find("\r\n", at)) != std::string::npos; at += 2) ++lineEnds;
  EXPECT_EQ(lineEnds, 72u);
  EXPECT_EQ(run.Out.find("TovrelSB sourcefile"), 61u);  // line 5
}

// Every command line that runs or stops without a farm.
TEST_F(ConsoleEndToEnd, StreamsAndExitCodes) {
  const std::string version = GetVersionString() + "\r\n";
  const struct {
    std::vector<std::string> args;
    int exitCode;
    std::string out;
    std::vector<std::string> err;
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
      {{"farm.json"}, 3, "", {kWindow}},
      {{"farm.json", "/T"}, 3, "", {"Tree outlines (/T) are not available in this build yet."}},
      {{"farm.json", "out.txt", "/TJ"}, 3, "", {"Tree outlines (/T) are not available in this build yet."}},
      {{"/C?", "x"}, 3, "", {"The column list (/C?) is not available in this build yet."}},
      {{"/C?X"}, 3, "", {"The column list (/C?) is not available in this build yet."}},
      {{"farm.json", "/CM", "x"}, 3, "", {"Column reports (/C) are not available in this build yet."}},
      {{"farm.json", "/KM"}, 3, "", {"KPI dumps (/K) are not available in this build yet."}},
      {{"farm.json", "out.txt", "/KTJ"}, 3, "", {"KPI dumps (/K) are not available in this build yet."}},
      {{"farm.json", "/R", "cover3"}, 3, "", {"Report page \"cover3\" is not available in this build yet."}},
      {{"farm.json", "out.csv", "Cover "}, 3, "", {"Report page \"Cover\" is not available in this build yet."}},
      {{"farm.json", "/N", "/B1"},
       3,
       "",
       {"Selecting blocks, species, enterprises or mobs (/B, /S, /E) is not available in this build yet."}},
      {{"farm.json", "out.txt", "/J", "/e*m1"},
       3,
       "",
       {"Selecting blocks, species, enterprises or mobs (/B, /S, /E) is not available in this build yet."}},
      {{"farm.json", "out.txt", "/N"}, 3, "", {"Reading farm files is not available in this build yet."}},
      {{"/?", "missing/help.txt"},
       1,
       "",
       {"TOutputError: Cannot write \"missing/help.txt\": No such file or directory."}},
  };
  for (const auto& c : kCases) {
    std::string trace;
    for (const std::string& a : c.args) trace += "[" + a + "] ";
    SCOPED_TRACE(trace);
    const TRun run = Run(c.args);
    EXPECT_EQ(run.ExitCode, c.exitCode);
    EXPECT_EQ(run.Out, c.out);
    EXPECT_EQ(run.Err, c.err);
    if (c.file.empty()) {
      EXPECT_TRUE(WorkFiles().empty());
    } else {
      EXPECT_EQ(WorkFiles(), std::vector<std::string>{c.file});
      EXPECT_EQ(ReadFile(Work() / c.file), c.fileContent);
    }
    for (const std::string& name : WorkFiles()) fs::remove_all(Work() / name);
  }
}

TEST_F(ConsoleEndToEnd, AnActionThatDoesNotRunLeavesAnExistingOutputFileAlone) {
  std::ofstream(Work() / "out.txt", std::ios::binary) << "keep";
  for (const std::vector<std::string>& args : {std::vector<std::string>{"farm.json", "out.txt", "/T"},
                                                std::vector<std::string>{"farm.json", "out.txt", "/N"},
                                                std::vector<std::string>{"farm.json", "out.txt", "/Z"}}) {
    const TRun run = Run(args);
    EXPECT_NE(run.ExitCode, 0);
    EXPECT_EQ(ReadFile(Work() / "out.txt"), "keep");
    EXPECT_EQ(WorkFiles(), std::vector<std::string>{"out.txt"});
  }
}

TEST_F(ConsoleEndToEnd, HelpIntoAnOutputFileReplacesIt) {
  std::ofstream(Work() / "help.txt", std::ios::binary) << std::string(10000, 'o');
  const TRun run = Run({"/?", "help.txt"});
  EXPECT_EQ(run.ExitCode, 0);
  EXPECT_EQ(ReadFile(Work() / "help.txt"), HelpPage());
}

TEST_F(ConsoleEndToEnd, AClosedStandardOutputEndsWithAnErrorNotASignal) {
  const TRun run = Run({"/?"}, true);
  EXPECT_EQ(run.ExitCode, 1);
  EXPECT_EQ(run.Err, std::vector<std::string>{"TOutputError: Cannot write to standard output: Broken pipe."});
}
