#pragma once

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include <unistd.h>

#include "app/program_globals.h"
#include "export/console/console_params.h"
#include "export/console/console_warning_prompt.h"
#include "export/console/tovrel_console.h"
#include "platform/memory/leak_check.h"
#include "platform/memory/process_heap.h"
#include "platform/timer/manual_timer_queue.h"

// Whether the console action is a report page that only the window's program renders: every page but "version" and
// "cover3" (the console's own). "cover4", the off-screen pasture-cover report, is one of the window's classes.
inline bool NeedsPageRenderer(const TConsoleParams& AParams) {
  if (AParams.Output() != csReport) return false;
  std::string page = AParams.Report().Name();
  for (char& c : page)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return page != "version" && page != "cover3";
}

// Runs a parsed command line's console action with the program's global objects and returns the exit code. Shared by
// both programs; header-only, so the console program links no window library.
inline int RunConsole(const TConsoleParams& AParams) {
  // A console run is one large read of a farm file into its tree, and perhaps one write: the heap is readied for it.
  PrepareHeapForLargeWork(std::size_t(256) << 20);
  // No event loop runs here: the console run advances the timers itself.
  TManualTimerQueue timers;
  TConsoleWarningPrompt prompt(std::cerr);
  TProgramGlobals globals(timers, prompt);
  // The console never signs in to the cloud service.
  StartCloudOffline();
  TTovrelConsole console(false, std::cerr, STDOUT_FILENO, &timers);
  const int exitCode = console.Execute(AParams);
#ifndef TOVREL_ADDRESS_SANITIZER
  // Every output has been written and closed by now, a failed close reported. Taking the farm's tree apart would
  // only cost time at exit, so the console ends here; builds with leak checks free everything.
  std::cout.flush();
  std::cerr.flush();
  std::fflush(nullptr);
  std::_Exit(exitCode);
#endif
  return exitCode;
}
