// The window's program, tovrel-window: tovrel starts it, from its own folder, when it runs with no argument, and for
// a console report page that a view frame renders. It alone maps the Qt libraries, so that no other console run of
// tovrel loads them.
#include <chrono>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "app/console_run.h"
#include "app/shell/console_page_renderer.h"
#include "app/windowed_start.h"
#include "export/console/console_params.h"
#include "export/console/tovrel_console.h"
#include "platform/memory/leak_check.h"

namespace {

int Run(int argc, char** argv) {
  try {
    if (argc > 1) {
      TConsoleParams params(false);
      params.Fill(std::vector<std::string>(argv + 1, argv + argc));
      if (NeedsPageRenderer(params)) {
        // The page's frame starts Qt on the offscreen platform itself; a display is never needed.
        TConsolePageRenderer renderer;
        return RunConsole(params);
      }
    }
    return RunWindowed(argc, argv);
  } catch (const std::exception& e) {
    std::cerr << TTovrelConsole::ErrorLine(e) << '\n';
    return ceFailed;
  }
}

}  // namespace

int main(int argc, char** argv) {
  const int code = Run(argc, argv);
  // Qt may still be ending the threads it painted with; a leak check at exit must not run before they have.
  if constexpr (kLeakCheckedAtExit) AwaitPooledThreadsEnded(std::chrono::seconds(2));
  return code;
}
