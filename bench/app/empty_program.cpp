// An empty program linked as tovrel's console is, to the libraries below it: what starting a process that maps them
// costs. tovrel_process_bench runs it beside tovrel on the demo farm.
#include <iostream>

#include "export/console/console_params.h"
#include "export/console/tovrel_console.h"

int main(int argc, char** /*argv*/) {
  // Never taken: it keeps the console's code, and so every library that code needs, in the program.
  if (argc > 1000) {
    TConsoleParams params(false);
    TTovrelConsole console(false, std::cerr);
    return console.Execute(params);
  }
  return 0;
}
