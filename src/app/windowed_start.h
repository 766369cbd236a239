#pragma once

#include <memory>
#include <string>
#include <vector>

class TScreen;
class TSingleInstance;
class TfrmTovrelSBMain;

// The line and exit code of a start without a display (no DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM).
inline constexpr const char* kNoDisplayLine =
    "No display is available for the window. Run with /? for the console commands.";

// Whether the environment names a display or a Qt platform, so that Qt can start instead of aborting.
bool DisplayAvailable();

// The windowed program: creates the QApplication (whose event loop reports an exception escaping an event handler and
// goes on), the program's global objects with the Qt implementations of the seams, sets the short date pattern from
// the system's, asks the single-instance question, and runs the main window on the command line's arguments (a farm
// file or group index to open) until it closes, holding the single-instance name meanwhile. The exit code: 0 when the
// window closed or the question was cancelled, 3 without a display (kNoDisplayLine on standard error).
int RunWindowed(int& argc, char** argv);

// The window's part of the start on an existing QApplication, once the program's global objects exist (with the Qt
// timer factory and prompt): installs the Qt busy cursor, error display and screen (AScreen, or the Qt screen when
// null) and the global palette, sets the system colours the model draws with, shows the main window and runs the
// event loop until the window closes. SIGTERM and SIGINT close the window as its close button does.
class TWindowedProgram {
public:
  explicit TWindowedProgram(TScreen* AScreen = nullptr);
  ~TWindowedProgram();
  TWindowedProgram(const TWindowedProgram&) = delete;
  TWindowedProgram& operator=(const TWindowedProgram&) = delete;

  TfrmTovrelSBMain& MainWindow();
  // Shows the main window and returns the event loop's exit code once it has closed. AInstance, when given, is
  // claimed once the window shows and SIGTERM would close it, and released when it has closed.
  int Run(TSingleInstance* AInstance = nullptr);
  // Gives the main window the command line's arguments (without the program's name) before Run.
  void SetCommandLine(const std::vector<std::string>& AArgs);

private:
  struct TImpl;
  std::unique_ptr<TImpl> FImpl;
};
