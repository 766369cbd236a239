#pragma once

#include "common/app/product_info.h"
#include "common/app/tovrel_persist.h"
#include "common/app/undo_log.h"
#include "model/core/farm_data.h"
#include "model/events/user_message_list.h"
#include "platform/prompt/message_prompt.h"
#include "platform/timer/timer_factory.h"

// The program's global objects in start-up order, shared by the console run and the window: product and folder
// information, the settings store, the undo log, the given timer factory and prompt, the list of messages for the
// user, and the set of open farms (which takes its timers from the factory). Freed in the opposite order, also when
// the run ends in an exception.
// Header-only, so the console-only program needs no UI library.
class TProgramGlobals {
public:
  TProgramGlobals(TTimerFactory& ATimers, TMessagePrompt& APrompt) : FPersist(FProductInfo) {
    SetProductInfo(&FProductInfo);
    SetPersist(&FPersist);
    SetUndoLog(&FUndoLog);
    SetTimerFactory(&ATimers);
    SetMessagePrompt(&APrompt);
    SetUserMessages(&FUserMessages);
    CreateGlobalFarmData();
  }
  ~TProgramGlobals() {
    FreeGlobalFarmData();
    SetUserMessages(nullptr);
    SetMessagePrompt(nullptr);
    SetTimerFactory(nullptr);
    SetUndoLog(nullptr);
    SetPersist(nullptr);
    SetProductInfo(nullptr);
  }
  TProgramGlobals(const TProgramGlobals&) = delete;
  TProgramGlobals& operator=(const TProgramGlobals&) = delete;

private:
  TProductInfo FProductInfo;
  TTovrelPersist FPersist;
  TUndoLog FUndoLog;
  TUserMessageList FUserMessages;
};
