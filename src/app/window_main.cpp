// The window's program, tovrel-window: tovrel starts it, from its own folder, when it runs with no argument. It alone
// maps the Qt libraries, so that a console run of tovrel never loads them.
#include <exception>
#include <iostream>

#include "app/windowed_start.h"
#include "export/console/console_params.h"
#include "export/console/tovrel_console.h"

int main(int argc, char** argv) {
  try {
    return RunWindowed(argc, argv);
  } catch (const std::exception& e) {
    std::cerr << TTovrelConsole::ErrorLine(e) << '\n';
    return ceFailed;
  }
}
