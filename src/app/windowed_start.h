#pragma once

#include <memory>

class TScreen;
class TSingleInstance;
class TfrmTovrelSBMain;

// The line and exit code of a start without a display (no DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM).
inline constexpr const char* kNoDisplayLine =
    "No display is available for the window. Run with /? for the console commands.";
// The line of a start with a farm file alone, which the window cannot open yet.
inline constexpr const char* kOpenInWindowLine =
    "Opening a farm in the window is not available in this build yet. Run with /? for the console commands.";

// Whether the environment names a display or a Qt platform, so that Qt can start instead of aborting.
bool DisplayAvailable();

// The windowed program: creates the QApplication and the program's global objects with the Qt implementations of
// the seams, holds the single-instance name and runs the main window until it closes. The exit code: 0 when the
// window closed, 3 without a display (kNoDisplayLine on standard error).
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

private:
  struct TImpl;
  std::unique_ptr<TImpl> FImpl;
};
