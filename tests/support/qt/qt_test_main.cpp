// The entry of every Qt test program: GoogleTest with one environment that sets up a predictable desktop and creates
// the single QApplication. The application is made in the environment's SetUp, after test discovery has listed the
// tests, so listing them never needs a display.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/canvas/qt/program_fonts.h"
#include "platform/credentials/credential_store.h"
#include "platform/memory/leak_check.h"
#include "support/qt/system_fonts_run.h"

#include <sys/stat.h>
#include <unistd.h>

namespace {

class TQtTestEnvironment : public ::testing::Environment {
public:
  void SetUp() override {
    // A private runtime folder, as a desktop session gives one (Qt refuses one others can read).
    std::string pattern = (std::filesystem::temp_directory_path() / "tovrel-qt-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("Unable to create a runtime folder.");
    FRuntimeDir = pattern;
    chmod(FRuntimeDir.c_str(), 0700);
    setenv("XDG_RUNTIME_DIR", FRuntimeDir.c_str(), 1);
    // The project's font configuration: "Arial" and "Tahoma" are Liberation Sans even on a machine that has those
    // faces, so text widths are stable. A run that checks the program's own font binding goes without it.
    if (std::getenv(kSystemFontsVariable))
      unsetenv("FONTCONFIG_FILE");
    else
      setenv("FONTCONFIG_FILE", TOVREL_FONTCONFIG_FILE, 1);
    // Logical DPI 96 and device pixel ratio 1 whatever the machine says.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("QT_FONT_DPI", "96", 1);
    setenv("QT_SCALE_FACTOR", "1", 1);
    setenv("QT_ENABLE_HIGHDPI_SCALING", "0", 1);
    unsetenv("QT_SCREEN_SCALE_FACTORS");
    unsetenv("QT_AUTO_SCREEN_SCALE_FACTOR");
    FApp = std::make_unique<QApplication>(FArgc, FArgv);
    BindProgramFonts();
  }

  void TearDown() override {
    FApp.reset();
    std::error_code ignored;
    std::filesystem::remove_all(FRuntimeDir, ignored);
  }

private:
  char FName[16] = "tovrel-qt-test";
  char* FArgv[2] = {FName, nullptr};
  int FArgc = 1;  // QApplication keeps a reference to it
  std::string FRuntimeDir;
  std::unique_ptr<QApplication> FApp;
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Secrets of this run only: no test reaches a desktop's keyring.
  static TSessionCredentialStore credentials;
  SetCredentialStore(&credentials);
  ::testing::AddGlobalTestEnvironment(new TQtTestEnvironment);
  const int code = RUN_ALL_TESTS();
  // The application object ended with the environment.
  if constexpr (kLeakCheckedAtExit) AwaitPooledThreadsEnded(std::chrono::seconds(2));
  return code;
}
