#pragma once

#include "cloud/cloud_session.h"
#include "common/app/product_info.h"
#include "common/app/start_folders.h"
#include "common/app/tovrel_persist.h"
#include "common/app/undo_log.h"
#include "model/core/farm_data.h"
#include "platform/credentials/credential_store.h"
#include "support/fake_folders.h"
#include "support/fake_timer_factory.h"

// What a set of open farms needs around it, installed for the environment's lifetime in start-up order: folders
// under a temporary root, the product information, the settings store, the undo log and fake timers, and a credential store of its own. With
// AGlobal, the global set is created too, with the cloud services of a run (and freed first).
class TFarmSetEnv {
public:
  explicit TFarmSetEnv(bool AGlobal = true) {
    SetCredentialStore(&FCredentials);
    CreateStartFolders(FInfo);
    SetProductInfo(&FInfo);
    FPersist = std::make_unique<TTovrelPersist>(FInfo);
    SetPersist(FPersist.get());
    SetUndoLog(&FUndoLog);
    if (AGlobal) {
      CreateGlobalFarmData();
      InstallCloudSession();
    }
  }
  ~TFarmSetEnv() {
    FreeGlobalFarmData();
    SetUndoLog(nullptr);
    SetPersist(nullptr);
    FPersist.reset();
    SetProductInfo(nullptr);
    SetCredentialStore(nullptr);
  }
  TFarmSetEnv(const TFarmSetEnv&) = delete;
  TFarmSetEnv& operator=(const TFarmSetEnv&) = delete;

  TFarmData& Set() const { return GetFarmData(); }
  TUndoLog& UndoLog() { return FUndoLog; }
  TFakeTimerFactory& Timers() { return FTimers; }
  const std::string& Root() const { return FFolders.Root(); }

private:
  TSessionCredentialStore FCredentials;  // secrets of this environment only, never a desktop's keyring
  TFakeFolders FFolders;
  TProductInfo FInfo;
  std::unique_ptr<TTovrelPersist> FPersist;
  TUndoLog FUndoLog;
  TFakeTimerFactory FTimers;
};
