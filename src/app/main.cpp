// The program's entry: the command-line tool. It creates the program's global objects in start-up order, reads the
// command line and runs the console action; its exit code is the console's.
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include <unistd.h>

#include "common/app/product_info.h"
#include "common/app/tovrel_persist.h"
#include "common/app/undo_log.h"
#include "export/console/console_params.h"
#include "export/console/console_warning_prompt.h"
#include "export/console/tovrel_console.h"
#include "model/core/farm_data.h"
#include "platform/prompt/message_prompt.h"
#include "platform/timer/manual_timer_queue.h"

int main(int argc, char** argv) {
  try {
    TProductInfo productInfo;
    SetProductInfo(&productInfo);
    TTovrelPersist persist(productInfo);
    SetPersist(&persist);
    TUndoLog undoLog;
    SetUndoLog(&undoLog);
    // No event loop runs here: the console run advances the timers itself.
    TManualTimerQueue timers;
    SetTimerFactory(&timers);
    TConsoleWarningPrompt prompt(std::cerr);
    SetMessagePrompt(&prompt);
    int exitCode = ceFailed;
    {
      CreateGlobalFarmData();
      // Freed first, also when the run ends in an exception.
      struct TFarmDataGuard {
        ~TFarmDataGuard() { FreeGlobalFarmData(); }
      } farmDataGuard;
      TConsoleParams params(false);
      params.Fill(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
      TTovrelConsole console(false, std::cerr, STDOUT_FILENO, &timers);
      exitCode = console.Execute(params);
    }

    SetMessagePrompt(nullptr);
    SetTimerFactory(nullptr);
    SetUndoLog(nullptr);
    SetPersist(nullptr);
    SetProductInfo(nullptr);
    return exitCode;
  } catch (const std::exception& e) {
    std::cerr << TTovrelConsole::ErrorLine(e) << '\n';
    return ceFailed;
  }
}
