#include "app/windowed_start.h"
#include "app/program_globals.h"
#include "common/app/app_log.h"
#include "model/core/farm_cloud_link.h"
#include "support/fake_cloud_error_dialog.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QTimer>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/frm_tovrel_sb_main.h"
#include "app/online/cloud_layer.h"
#include "app/online/cloud_start_up.h"
#include "app/online/survey_connect.h"
#include "common/app/product_info.h"
#include "common/app/start_folders.h"
#include "common/app/tovrel_persist.h"
#include "controls/palette/tovrel_palette.h"
#include "platform/clipboard/qt/qt_clipboard.h"
#include "platform/dialog/qt/qt_dialogs.h"
#include "platform/instance/qt/qt_single_instance.h"
#include "support/qt/widget_grab.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/land/pasture_library.h"
#include "support/fake_clock.h"
#include "support/farm_set_env.h"
#include "support/hill_farm.h"
#include "support/fake_folders.h"
#include "support/fake_screen.h"
#include "support/scripted_dialogs.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

std::string ReadFile(const fs::path& APath) {
  std::ifstream in(APath, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

// Both the console run and the windowed start take the connection offline after making the globals, quietly.
TEST(WindowedStart, TheProgramStartsOfflineWithoutADialogOrALogLine) {
  TFarmSetEnv env;
  TFakeCloudErrorDialog dialog;
  EXPECT_FALSE(FarmCloudOffline());
  StartCloudOffline();
  EXPECT_TRUE(FarmCloudOffline());
  EXPECT_EQ(FarmCloudSuffix(), " (Offline)");
  EXPECT_TRUE(dialog.Shown.empty());
  EXPECT_EQ(env.Set().GetAppLog().GetRecentLogItem(1), "");
}

// The windowed start makes the cloud layer over the set of open farms once the main window exists, with the farms'
// live link; without a stored sign-in the session asks for one, and a sign-in dialog closed without one works
// offline.
TEST(WindowedStart, TheProgramMakesItsCloudLayerAndTakesItAwayAgain) {
  TFarmSetEnv env;
  TFakeCloudErrorDialog dialog;
  TFakeScreen screen(1920, 1080);
  TScriptedDialogs dialogs;
  dialogs.OnShow = [] { return TModalResult::mrCancel; };
  {
    TWindowedProgram program(&screen);
    auto* layer = dynamic_cast<TCloudLayer*>(GetCloudStartUp());
    ASSERT_NE(layer, nullptr);
    EXPECT_NE(GetSurveyConnect(), nullptr);
    EXPECT_NE(env.Set().GetPastureLibrary().GetCloud(), nullptr);
    EXPECT_EQ(GetFarmCloudLink(), &layer->Link());
    EXPECT_FALSE(FarmCloudOffline());
    GetCloudStartUp()->StartSession();
    EXPECT_TRUE(dialogs.Shown.empty());
    EXPECT_TRUE(FarmCloudOffline()) << "nothing is sent while the sign-in waits";
    EXPECT_FALSE(FarmCloudShownOffline());
    EXPECT_EQ(FarmCloudSuffix(), "") << "the caption says offline only once the user chooses it";
    GetCloudStartUp()->SignInIfNeeded();
    EXPECT_EQ(dialogs.Shown, std::vector<std::string>{"TfrmCloudSignIn"});
    EXPECT_TRUE(FarmCloudOffline());
    EXPECT_TRUE(FarmCloudShownOffline());
    EXPECT_EQ(FarmCloudSuffix(), " (Offline)");
  }
  EXPECT_EQ(GetFarmCloudLink(), nullptr);
  EXPECT_EQ(GetCloudStartUp(), nullptr);
  EXPECT_EQ(GetSurveyConnect(), nullptr);
  EXPECT_EQ(env.Set().GetPastureLibrary().GetCloud(), nullptr);
  EXPECT_TRUE(dialog.Shown.empty());
}

TEST(WindowedStart, MainWindowPlacedThemedAndStoredOnClose) {
  TFarmSetEnv env;
  StartCloudOffline();
  TTovrelPersist& persist = GetPersist();
  const TProductInfo& info = GetProductInfo();
  persist.SetAsInt("ColourTheme", 2);
  TFakeScreen screen(1920, 1080);
  int code = -1;
  {
    TWindowedProgram program(&screen);
    TfrmTovrelSBMain& window = program.MainWindow();
    bool checked = false;
    QTimer::singleShot(0, [&] {
      checked = true;
      EXPECT_TRUE(window.isVisible());
      EXPECT_EQ(window.windowTitle().toStdString(), "Tovrel Quenlar[*] (Offline)");
      EXPECT_EQ(window.objectName().toStdString(), "TfrmTovrelSBMain");
      // The place is that of the window's frame, the size that of its client area.
      EXPECT_EQ(window.pos(), QPoint(460, 140));
      EXPECT_EQ(window.size(), QSize(1000, 800));
      EXPECT_EQ(GlobalPalette().Theme(), ctGray);
      // The frames' copy and export commands reach Qt's clipboard and file dialogs.
      EXPECT_NE(dynamic_cast<TQtClipboard*>(&GetClipboard()), nullptr);
      EXPECT_NE(dynamic_cast<TQtFileDialogs*>(&GetFileDialogs()), nullptr);
      GlobalPalette().SetTheme(ctBrand);
      WriteTestPng(window.grab().toImage(), "main_window");
      window.close();
    });
    code = program.Run();
    EXPECT_TRUE(checked);
  }
  EXPECT_EQ(code, 0);
  // Nothing of the closed program ends the next event loop, as a dialog shown after it runs one.
  QCoreApplication::processEvents();
  bool ran = false;
  QEventLoop loop;
  QTimer::singleShot(0, &loop, [&] {
    ran = true;
    loop.quit();
  });
  loop.exec();
  EXPECT_TRUE(ran);
  EXPECT_THROW(GetClipboard(), std::logic_error);
  EXPECT_THROW(GetFileDialogs(), std::logic_error);
  EXPECT_EQ(persist.GetAsInt("ColourTheme"), 1);
  EXPECT_EQ(persist.GetAsInt("CustomColour"), 0x389253);
  const std::string forms = ReadFile(fs::path(info.AppDir()) / "forms.ini");
  EXPECT_NE(forms.find("[MAIN]"), std::string::npos) << forms;
  EXPECT_NE(forms.find("width=1000"), std::string::npos) << forms;
}

// The built program, started with an argument vector and an explicit environment in a folder of its own.
class WindowedEndToEnd : public ::testing::Test {
protected:
  void SetUp() override {
    const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    FRoot = fs::temp_directory_path() / ("tovrel_window_" + std::to_string(::getpid()) + "_" + name);
    fs::remove_all(FRoot);
    fs::create_directories(FRoot / "home");
    fs::create_directories(FRoot / "run");
    ::chmod((FRoot / "run").c_str(), 0700);
  }
  void TearDown() override { fs::remove_all(FRoot); }

  // The environment of a user session: this process's without its home and XDG folders or display, plus AExtra.
  std::vector<std::string> Environment(const std::vector<std::string>& AExtra) const {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
      const std::string entry = *e;
      bool keep = true;
      for (const char* prefix : {"HOME=", "XDG_", "DISPLAY=", "WAYLAND_DISPLAY=", "QT_QPA_PLATFORM="})
        if (entry.rfind(prefix, 0) == 0) keep = false;
      if (keep) env.push_back(entry);
    }
    env.push_back("HOME=" + (FRoot / "home").string());
    env.push_back("XDG_RUNTIME_DIR=" + (FRoot / "run").string());
    env.insert(env.end(), AExtra.begin(), AExtra.end());
    return env;
  }

  // Starts the program; its standard error goes to a file read by ErrorText.
  pid_t Start(const std::vector<std::string>& AArgs, std::vector<std::string> AEnv) const {
    std::vector<std::string> args = {TOVREL_EXECUTABLE};
    args.insert(args.end(), AArgs.begin(), AArgs.end());
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (std::string& e : AEnv) envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, (FRoot / "out.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, (FRoot / "err.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addchdir_np(&actions, FRoot.c_str());
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, TOVREL_EXECUTABLE, &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) throw std::runtime_error("posix_spawn failed");
    return pid;
  }

  static int Wait(pid_t APid) {
    int status = 0;
    ::waitpid(APid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::string ErrorText() const { return ReadFile(FRoot / "err.txt"); }
  std::string OutputText() const { return ReadFile(FRoot / "out.txt"); }

  // Up to 20 seconds for the started program to hold the instance; false when it ended first or never did.
  bool WaitUntilRunning(pid_t APid, const TQtSingleInstance& AInstance) const {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!AInstance.OtherInstanceRunning()) {
      int status = 0;
      if (::waitpid(APid, &status, WNOHANG) == APid) {
        ADD_FAILURE() << "The program ended early: " << ErrorText();
        return false;
      }
      if (std::chrono::steady_clock::now() >= deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
  }

  fs::path FRoot;
};

TEST_F(WindowedEndToEnd, StartsHeadlessHoldsTheInstanceAndClosesOnSigterm) {
  const pid_t pid = Start({}, Environment({"QT_QPA_PLATFORM=offscreen"}));
  TQtSingleInstance instance((FRoot / "run" / "tovrel-quenlar.instance").string());
  ASSERT_TRUE(WaitUntilRunning(pid, instance)) << ErrorText();
  ::kill(pid, SIGTERM);
  EXPECT_EQ(Wait(pid), 0) << ErrorText();
  EXPECT_FALSE(instance.OtherInstanceRunning());
  std::string forms;
  for (const auto& entry : fs::recursive_directory_iterator(FRoot / "home"))
    if (entry.path().filename() == "forms.ini") forms = ReadFile(entry.path());
  EXPECT_NE(forms.find("[MAIN]"), std::string::npos) << forms;
}

// The window whose settings cannot be stored starts, runs and closes as any other: one warning line, exit 0.
TEST_F(WindowedEndToEnd, TheWindowRunsAndClosesWhenItsSettingsCannotBeStored) {
  const fs::path settings = FRoot / "home" / ".config" / "Tovrel" / "Quenlar";
  fs::create_directories(settings / "settings.ini");
  fs::create_directories(settings / "forms.ini");
  const pid_t pid = Start({}, Environment({"QT_QPA_PLATFORM=offscreen"}));
  TQtSingleInstance instance((FRoot / "run" / "tovrel-quenlar.instance").string());
  ASSERT_TRUE(WaitUntilRunning(pid, instance)) << ErrorText();
  ::kill(pid, SIGTERM);
  EXPECT_EQ(Wait(pid), 0) << ErrorText();
  const std::string errors = ErrorText();
  EXPECT_NE(errors.find("Warning: Unable to write to " + settings.string() + "/"), std::string::npos) << errors;
  size_t warnings = 0;
  for (size_t at = errors.find("Warning: "); at != std::string::npos; at = errors.find("Warning: ", at + 1)) ++warnings;
  EXPECT_EQ(warnings, 1u) << errors;
  EXPECT_EQ(errors.find("terminate"), std::string::npos) << errors;
}

// With a farm open and a settings folder that takes no file, the backup of the closing fails too: sent SIGTERM, the
// window still ends at once, saying so on standard error instead of waiting for an answer to a dialog.
TEST_F(WindowedEndToEnd, AFarmWindowEndsOnSigtermWhenItsBackupFails) {
  const fs::path settings = FRoot / "home" / ".config" / "Tovrel" / "Quenlar";
  fs::create_directories(settings / "settings.ini");
  fs::create_directories(settings / "forms.ini");
  std::ofstream(settings / "Backup") << "a file where the backup folder goes";
  const std::string demo = (fs::path(TOVREL_TEST_DATA) / ".." / ".." / "data" / "demo-farm.tvx").string();
  const pid_t pid = Start({demo}, Environment({"QT_QPA_PLATFORM=offscreen"}));
  TQtSingleInstance instance((FRoot / "run" / "tovrel-quenlar.instance").string());
  ASSERT_TRUE(WaitUntilRunning(pid, instance)) << ErrorText();
  // Long enough for the start-up timer to open the farm.
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  ::kill(pid, SIGTERM);
  int status = 0;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
  while (::waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() >= deadline) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
      FAIL() << "The window did not end after SIGTERM: " << ErrorText();
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  ASSERT_TRUE(WIFEXITED(status)) << ErrorText();
  EXPECT_EQ(WEXITSTATUS(status), 0) << ErrorText();
  const std::string errors = ErrorText();
  EXPECT_NE(errors.find("Unable to save \"" + (settings / "Backup").string() + "/"), std::string::npos) << errors;
  EXPECT_EQ(errors.find("terminate"), std::string::npos) << errors;
}

TEST_F(WindowedEndToEnd, OpensAFarmFileAloneAndLeavesItAsItWas) {
  const fs::path file = FRoot / "hill.tvx";
  {
    TFarmSetEnv env;
    TFakeClock clock;
    TFarm& farm = env.Set().AddFarm();
    hill_farm::Build(farm);
    farm.SaveToFile(file.string());
    env.Set().CloseAll();
  }
  const std::string before = ReadFile(file);
  const pid_t pid = Start({file.string()}, Environment({"QT_QPA_PLATFORM=offscreen"}));
  TQtSingleInstance instance((FRoot / "run" / "tovrel-quenlar.instance").string());
  ASSERT_TRUE(WaitUntilRunning(pid, instance)) << ErrorText();
  // Long enough for the start-up timer to open the farm.
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  ::kill(pid, SIGTERM);
  EXPECT_EQ(Wait(pid), 0) << ErrorText();
  EXPECT_EQ(ReadFile(file), before);
}

TEST_F(WindowedEndToEnd, LinesAndExitCodesWithoutTheWindow) {
  const struct {
    const char* name;
    std::vector<std::string> args;
    std::vector<std::string> env;
    int code;
    std::string err;
  } kCases[] = {
      {"no display", {}, {}, 3, std::string(kNoDisplayLine) + "\n"},
      {"a farm file alone without a display", {"farm.tvx"}, {}, 3, std::string(kNoDisplayLine) + "\n"},
      {"help without a display", {"/?"}, {}, 0, ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Wait(Start(c.args, Environment(c.env))), c.code);
    EXPECT_EQ(ErrorText(), c.err);
  }
  EXPECT_NE(OutputText().find("/?"), std::string::npos);  // the help page of the last run
}

// A console report page the window's program renders, for a user whose settings folder does not exist yet (a fresh
// account) and for one whose settings file cannot be written: the page is written, the run ends with 0, and a refused
// settings write is one warning line, never an abort.
TEST_F(WindowedEndToEnd, AReportPageRunsWhateverTheSettingsFolder) {
  const std::string demo = (fs::path(TOVREL_TEST_DATA) / ".." / ".." / "data" / "demo-farm.tvx").string();
  const fs::path settings = FRoot / "home" / ".config" / "Tovrel" / "Quenlar";
  ASSERT_FALSE(fs::exists(settings));
  const pid_t fresh = Start({demo, "fresh.csv", "/R", "Production"}, Environment({}));
  EXPECT_EQ(Wait(fresh), 0) << ErrorText();
  EXPECT_EQ(ErrorText(), "");
  EXPECT_TRUE(fs::is_directory(settings));
  EXPECT_NE(ReadFile(FRoot / "fresh.csv").find("Production"), std::string::npos) << ReadFile(FRoot / "fresh.csv");

  // A folder where the settings file should be cannot be written as a file, not even by root.
  fs::remove_all(settings);
  fs::create_directories(settings / "settings.ini");
  fs::create_directories(settings / "forms.ini");
  const pid_t refused = Start({demo, "refused.csv", "/R", "Production"}, Environment({}));
  EXPECT_EQ(Wait(refused), 0) << ErrorText();
  EXPECT_EQ(ErrorText(), "Warning: Unable to write to " + (settings / "settings.ini").string() +
                             "; the settings of this run are not kept.\n");
  EXPECT_EQ(ReadFile(FRoot / "refused.csv"), ReadFile(FRoot / "fresh.csv"));
}

// The console's page dump of the supply and demand page and the net growth report of the demo farm writes the rows
// the pages show for its plan.
TEST_F(WindowedEndToEnd, TheSupplyDemandAndNetGrowthPageDumps) {
  const std::string demo = (fs::path(TOVREL_TEST_DATA) / ".." / ".." / "data" / "demo-farm.tvx").string();
  const auto withoutVersion = [](const std::string& AText) {
    std::istringstream lines(AText);
    std::string kept;
    for (std::string line; std::getline(lines, line);)
      if (line.rfind("Tovrel Quenlar", 0) != 0) kept += line + "\n";
    return kept;
  };
  const struct {
    const char* page;
    const char* golden;
  } kPages[] = {{"supplydemand", "reports/supply_demand_plan.csv"}, {"net growth", "reports/net_growth_plan.csv"}};
  for (const auto& c : kPages) {
    SCOPED_TRACE(c.page);
    EXPECT_EQ(Wait(Start({demo, "page.csv", "/R", c.page}, Environment({}))), 0) << ErrorText();
    EXPECT_EQ(withoutVersion(ReadFile(FRoot / "page.csv")),
              ReadFile(fs::path(TOVREL_TEST_DATA) / c.golden));
  }
}

namespace {

// An X server of the test's own: Xvfb on a display number it picks itself (-displayfd), 1920 × 1080 at 24 bits, ended
// with the object.
class TVirtualDisplay {
public:
  TVirtualDisplay() {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe2 failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 3);  // dup2 leaves the copy open across exec
    std::vector<std::string> args = {"Xvfb", "-displayfd", "3", "-screen", "0", "1920x1080x24", "-nolisten", "tcp",
                                     "-br"};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const int spawned = posix_spawnp(&FPid, "Xvfb", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    if (spawned != 0) {
      ::close(fds[0]);
      throw std::runtime_error("Xvfb could not be started: install the package xvfb (scripts/packages.txt)");
    }
    // The server writes its display number once it accepts connections.
    std::string number;
    pollfd reader{fds[0], POLLIN, 0};
    char c = 0;
    while (::poll(&reader, 1, 20000) == 1 && ::read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    ::close(fds[0]);
    if (number.empty()) throw std::runtime_error("Xvfb gave no display number");
    FName = ":" + number;
  }
  ~TVirtualDisplay() {
    ::kill(FPid, SIGTERM);
    ::waitpid(FPid, nullptr, 0);
  }
  TVirtualDisplay(const TVirtualDisplay&) = delete;
  TVirtualDisplay& operator=(const TVirtualDisplay&) = delete;

  const std::string& Name() const { return FName; }

  // The whole screen as a person sees it, through ImageMagick's import; a null image when the grab failed.
  QImage Grab(const std::string& AFile) const {
    std::vector<std::string> args = {"import", "-display", FName, "-window", "root", AFile};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, "import", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) throw std::runtime_error("import could not be started: install the package imagemagick");
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
    return QImage(QString::fromStdString(AFile));
  }

private:
  pid_t FPid = 0;
  std::string FName;
};

}  // namespace

// The program as a person starts it on a real X display: the demo farm opened from the command line shows the main
// window at its first-use place with the farm's tree, the selected mob "Ewes" and its page in the workspace.
TEST_F(WindowedEndToEnd, ShowsTheDemoFarmOnAVirtualDisplay) {
  const std::string demo = (fs::path(TOVREL_TEST_DATA) / ".." / ".." / "data" / "demo-farm.tvx").string();
  const std::string before = ReadFile(demo);
  ASSERT_FALSE(before.empty());
  TVirtualDisplay display;
  const pid_t pid = Start({demo}, Environment({"DISPLAY=" + display.Name()}));
  TQtSingleInstance instance((FRoot / "run" / "tovrel-quenlar.instance").string());
  ASSERT_TRUE(WaitUntilRunning(pid, instance)) << ErrorText();

  // The window's panels, in the window's own pixels: the farm tree on the left and the frame host, right of the
  // tree and the view menu.
  const QRect window(460, 140, 1000, 800);
  const QRect tree(4, 60, 176, 720), host(420, 60, 570, 730);
  QImage shown;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  for (;;) {
    const QImage screen = display.Grab((FRoot / "screen.png").string());
    if (!screen.isNull() && screen.size() == QSize(1920, 1080)) {
      shown = screen.copy(window);
      // Until the farm is read the workspace shows the empty window's hint: the tree says the farm is in.
      if (PixelsOffBackground(shown, host) > 0 && PixelsOffBackground(shown, tree) > 0) break;
    }
    if (std::chrono::steady_clock::now() >= deadline) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  ASSERT_FALSE(shown.isNull()) << "no grab of the virtual display";
  WriteTestPng(shown, "virtual_display_demo_farm");
  EXPECT_GT(PixelsOffBackground(shown, tree), 500) << "the farm tree is empty";
  EXPECT_GT(PixelsOffBackground(shown, host), 500) << "the workspace shows no page";
  // Outside the window the screen keeps the server's black background.
  const QImage screen = display.Grab((FRoot / "screen.png").string());
  ASSERT_FALSE(screen.isNull());
  EXPECT_EQ(PixelAt(screen, 400, 100), QColor(Qt::black));
  EXPECT_EQ(PixelAt(screen, 1500, 1000), QColor(Qt::black));
  EXPECT_NE(PixelAt(screen, 470, 150), QColor(Qt::black));

  ::kill(pid, SIGTERM);
  EXPECT_EQ(Wait(pid), 0) << ErrorText();
  EXPECT_EQ(ReadFile(demo), before);
}
