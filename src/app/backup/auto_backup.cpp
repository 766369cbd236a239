#include "app/backup/auto_backup.h"

#include <filesystem>
#include <mutex>
#include <system_error>

#include "app/backup/recovery.h"
#include "common/app/app_log.h"
#include "common/app/tovrel_persist.h"
#include "common/persist/suppressed_notices.h"
#include "model/core/farm_data.h"
#include "model/core/model_lock.h"
#include "model/core/open_farm_list.h"
#include "model/core/saving_backup.h"
#include "platform/app_state/application_state.h"
#include "platform/timer/periodic_timer.h"
#include "platform/timer/timer_factory.h"

namespace {

// Sets the saving-backup flag for its lifetime.
class TSavingBackupGuard {
public:
  TSavingBackupGuard() { SetSavingBackup(true); }
  ~TSavingBackupGuard() { SetSavingBackup(false); }
  TSavingBackupGuard(const TSavingBackupGuard&) = delete;
  TSavingBackupGuard& operator=(const TSavingBackupGuard&) = delete;
};

}  // namespace

TAutoBackup::TAutoBackup(TRecovery& ARecovery, const TApplicationState& AState, TFarmData& AFarms)
    : FRecovery(ARecovery),
      FState(AState),
      FFarms(AFarms),
      FTimer(GetTimerFactory().CreatePeriodicTimer()),
      FWriter([](TOpenFarmList& AList, const std::string& AFileName) { AList.SaveToZipFile2(AFileName); }) {
  FTimer->SetInterval(kInterval);
  FTimer->SetOnTimer([this] { Tick(); });
}

TAutoBackup::~TAutoBackup() = default;

void TAutoBackup::Start() { FTimer->Start(); }

void TAutoBackup::Stop() { FTimer->Stop(); }

void TAutoBackup::Changed() {
  FBackedUp = false;
  FTimer->Start();
}

void TAutoBackup::Tick() {
  if (!FState.IsActive()) return;
  FFarms.GetAppLog().LogToFile("Auto Backup");
  if (!GetPersist().GetAsBool("AutoBackup") || FBackedUp || FFarms.None()) return;
  // A Modify search changes and runs a plan on its own thread while it holds the set's model lock: the backup waits
  // for a later tick rather than write a model that is being changed.
  std::unique_lock<TModelLock> lock(FFarms.GetModelLock(), std::try_to_lock);
  if (!lock.owns_lock()) return;
  Backup();
  FBackedUp = true;
}

void TAutoBackup::Backup() {
  FTimer->Stop();
  try {
    const TSuppressedNotices suppressed(FFarms);
    TRecoveryFile& item = FRecovery.AddFile();
    const std::string fileName = item.GetFileNameWithDir();
    {
      const TSavingBackupGuard saving;
      try {
        std::error_code ignored;
        std::filesystem::create_directories(FRecovery.GetFolder(), ignored);
        FWriter(FFarms.GetFarms(), fileName);
      } catch (...) {
        // The writers leave no file behind; no item is kept for one.
        FRecovery.Remove(item);
        throw;
      }
    }
    FRecovery.Update();
  } catch (...) {
    FTimer->Start();
    throw;
  }
  FTimer->Start();
}
