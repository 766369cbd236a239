#pragma once

#include <exception>
#include <iostream>
#include <memory>

#include "cloud/cloud_connect.h"
#include "cloud/cloud_data.h"
#include "cloud/cloud_session.h"
#include "cloud/service/embedded_cloud.h"
#include "common/app/app_log.h"
#include "common/app/product_info.h"
#include "common/app/tovrel_persist.h"
#include "common/app/undo_log.h"
#include "import/predecessor/parvolin_farm.h"
#include "model/core/farm_data.h"
#include "model/events/user_message_list.h"
#include "platform/prompt/message_prompt.h"
#include "platform/timer/timer_factory.h"

// The program's global objects in start-up order, shared by the console run and the window: product and folder
// information, the settings store, the undo log, the given timer factory and prompt, the list of messages for the
// user, the embedded cloud service (whose HTTP clients the set's cloud connection takes) and the set of open farms
// (which takes its timers from the factory) with the cloud services of the run installed. Freed in the opposite order, also when
// the run ends in an exception. Settings that cannot be stored (a settings folder the user may not write) never end a
// run, console or window, at its start or at its end: the first refused write is one warning line on standard error,
// and every one goes to the application log. They cost the next run its choices, not this run its work.
// Parvolin 4 files open converted from before the first farm is made until the set of open farms is gone.
// Header-only, so the console-only program needs no UI library.
class TProgramGlobals {
public:
  TProgramGlobals(TTimerFactory& ATimers, TMessagePrompt& APrompt) : FPersist(FProductInfo) {
    SetProductInfo(&FProductInfo);
    SetPersist(&FPersist);
    FPersist.SetOnWriteRefused([this](const std::exception& AError) {
      if (TFarmData* farms = FindFarmData()) farms->GetAppLog().LogToFile(AError.what());
      if (FSettingsRefused) return;
      FSettingsRefused = true;
      std::cerr << "Warning: " << AError.what() << "; the settings of this run are not kept." << std::endl;
    });
    SetUndoLog(&FUndoLog);
    SetTimerFactory(&ATimers);
    SetMessagePrompt(&APrompt);
    SetUserMessages(&FUserMessages);
    FEmbeddedCloud = std::make_unique<TEmbeddedCloud>();
    CreateGlobalFarmData();
    InstallCloudSession();
  }
  ~TProgramGlobals() {
    FreeGlobalFarmData();
    FEmbeddedCloud.reset();
    SetUserMessages(nullptr);
    SetMessagePrompt(nullptr);
    SetTimerFactory(nullptr);
    SetUndoLog(nullptr);
    FPersist.SetOnWriteRefused(nullptr);
    SetPersist(nullptr);
    SetProductInfo(nullptr);
  }
  TProgramGlobals(const TProgramGlobals&) = delete;
  TEmbeddedCloud& GetEmbeddedCloud() const { return *FEmbeddedCloud; }
  TProgramGlobals& operator=(const TProgramGlobals&) = delete;

private:
  TParvolinConverterInstall FParvolinConverter;  // Parvolin 4 files open converted for as long as the program runs
  TProductInfo FProductInfo;
  TTovrelPersist FPersist;
  TUndoLog FUndoLog;
  TUserMessageList FUserMessages;
  std::unique_ptr<TEmbeddedCloud> FEmbeddedCloud;
  bool FSettingsRefused = false;
};

// The console run's cloud connection works offline from the start: it calls this right after making the program's
// globals (the windowed start leaves the session to its cloud layer). No dialog is shown and nothing is logged.
inline void StartCloudOffline() { GetFarmData().GetCloud()->GetConnect()->WorkOffline(); }
