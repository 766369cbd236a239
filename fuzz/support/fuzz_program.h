#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <stdlib.h>

#include "common/app/product_info.h"
#include "common/app/tovrel_persist.h"
#include "common/app/undo_log.h"
#include "model/core/farm_data.h"
#include "platform/folders/folders.h"
#include "platform/timer/manual_timer_queue.h"
#include "../tests/support/temp_root_folders.h"

// The program's global objects in start-up order for the targets that open files as the file commands do, in a
// temporary folder named from APrefix, with the set of open farms; created once for the run (a function-local
// static) and freed in reverse order at exit. FFile is the input's file in that folder, named AInputName.
struct TFuzzProgram {
  TFuzzProgram(const std::string& APrefix, const std::string& AInputName) {
    std::string pattern = "/tmp/" + APrefix + ".XXXXXX";
    const char* root = mkdtemp(pattern.data());
    if (!root) std::abort();
    FRoot = root;
    FFolders = std::make_unique<TTempRootFolders>(FRoot);
    SetFolders(FFolders.get());
    FInfo = std::make_unique<TProductInfo>();
    SetProductInfo(FInfo.get());
    FPersist = std::make_unique<TTovrelPersist>(*FInfo);
    SetPersist(FPersist.get());
    SetUndoLog(&FUndoLog);
    SetTimerFactory(&FTimers);
    CreateGlobalFarmData();
    FFile = FRoot + "/" + AInputName;
  }
  ~TFuzzProgram() {
    FreeGlobalFarmData();
    SetTimerFactory(nullptr);
    SetUndoLog(nullptr);
    SetPersist(nullptr);
    FPersist.reset();
    SetProductInfo(nullptr);
    FInfo.reset();
    SetFolders(nullptr);
    std::error_code ignored;
    std::filesystem::remove_all(FRoot, ignored);
  }
  TFuzzProgram(const TFuzzProgram&) = delete;
  TFuzzProgram& operator=(const TFuzzProgram&) = delete;

  std::string FRoot;
  std::string FFile;
  std::unique_ptr<TTempRootFolders> FFolders;
  std::unique_ptr<TProductInfo> FInfo;
  std::unique_ptr<TTovrelPersist> FPersist;
  TUndoLog FUndoLog;
  TManualTimerQueue FTimers;
};
