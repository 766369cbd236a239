#pragma once

#include <string>

#include "cloud/cloud_connect.h"
#include "cloud/cloud_data.h"
#include "cloud/cloud_session.h"
#include "common/app/undo_log.h"
#include "model/core/farm_data.h"
#include "platform/timer/manual_timer_queue.h"
#include "../tests/support/temp_settings_store.h"

// The program's global objects in start-up order for the targets that open files as the file commands do, in a
// temporary folder named from APrefix, with the set of open farms; created once for the run (a function-local
// static) and freed in reverse order at exit. FFile is the input's file in that folder, named AInputName.
struct TFuzzProgram {
  TFuzzProgram(const std::string& APrefix, const std::string& AInputName) : FStore(APrefix) {
    SetUndoLog(&FUndoLog);
    SetTimerFactory(&FTimers);
    // Offline from the start, as the console run: no input may reach the cloud service.
    CreateGlobalFarmData();
    InstallCloudSession();
    GetFarmData().GetCloud()->GetConnect()->WorkOffline();
    FFile = FStore.Root() + "/" + AInputName;
  }
  ~TFuzzProgram() {
    FreeGlobalFarmData();
    SetTimerFactory(nullptr);
    SetUndoLog(nullptr);
  }
  TFuzzProgram(const TFuzzProgram&) = delete;
  TFuzzProgram& operator=(const TFuzzProgram&) = delete;

  // The folders, product information and settings store, over the temporary folder.
  TTempSettingsStore FStore;
  std::string FFile;
  TUndoLog FUndoLog;
  TManualTimerQueue FTimers;
};
