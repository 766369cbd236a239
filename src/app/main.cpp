// The program's entry: the command-line tool and, in a build with the window, the windowed program. With no argument
// the window starts (a build without it says so); with arguments the console action runs, which never needs a display.
// The window is a program of its own, tovrel-window beside this one, which this process becomes: a console run maps
// none of the Qt libraries, whose loading would cost it more than most actions. A report page drawn by a view frame
// is the one console action that needs them: the window's program runs it.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/console_run.h"
#include "export/console/console_params.h"
#include "export/console/tovrel_console.h"
#ifdef TOVREL_WINDOWED
#include "app/windowed_start.h"
#endif

#ifdef TOVREL_WINDOWED
namespace {

// Replaces this process with the window's program from this program's folder (where the build and an installation
// both put it), with the same arguments; returns only when that cannot start.
int StartWindow(char** argv) {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  const std::string window = (self.parent_path() / TOVREL_WINDOW_PROGRAM).string();
  ::execv(window.c_str(), argv);
  std::cerr << "The window cannot start: \"" << window << "\" could not be run (" << std::strerror(errno) << ").\n";
  return ceNotAvailable;
}

}  // namespace
#endif

int main(int argc, char** argv) {
  try {
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
#ifdef TOVREL_WINDOWED
    if (args.empty()) return StartWindow(argv);
#endif
    TConsoleParams params(false);
    params.Fill(args);
#ifdef TOVREL_WINDOWED
    // A farm file or group index alone opens in the window.
    if (params.Output() == csOpenFile && !params.AnySwitch()) return StartWindow(argv);
    // A report page is a view of the window's library: its program renders it, without a display.
    if (NeedsPageRenderer(params)) return StartWindow(argv);
#endif
    return RunConsole(params);
  } catch (const std::exception& e) {
    std::cerr << TTovrelConsole::ErrorLine(e) << '\n';
    return ceFailed;
  }
}
