#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "cloud/cloud_session.h"
#include "common/app/product_info.h"
#include "common/app/tovrel_persist.h"
#include "common/app/undo_log.h"
#include "model/core/contact.h"
#include "model/core/contact_list.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/core/farmlet_data.h"
#include "model/core/farmlet_list.h"
#include "model/core/plan.h"
#include "platform/timer/manual_timer_queue.h"

// The program's global objects in start-up order, as the tovrel program makes them, and a farm file of about 10 MB
// built from the classes that exist: many farmlets, and contacts whose comments deflate cannot shrink. The contacts are
// as many as the reader lets a farm file hold (the contact list's read bound), each comment long enough for the file's
// size.
class TConsoleBenchEnv {
public:
  explicit TConsoleBenchEnv(const std::string& AFolderName = "tovrel_console_bench") : FPersist(FInfo) {
    SetProductInfo(&FInfo);
    SetPersist(&FPersist);
    SetUndoLog(&FUndoLog);
    SetTimerFactory(&FTimers);
    CreateGlobalFarmData();
    InstallCloudSession();
    FFolder = std::filesystem::temp_directory_path() / AFolderName;
    std::filesystem::create_directories(FFolder);
    FFarmFile = (FFolder / "big.tvx").string();
    TFarm farm(nullptr);
    farm.SetName("Bench Farm");
    for (int i = 0; i < 200; ++i) farm.GetPlan()->GetFarmlets().GetList().AddItem();
    uint32_t seed = 2024;
    const int contacts = farm.GetContacts().GetReadBound().Most;
    for (int i = 0; i < contacts; ++i) {
      std::string text;
      for (int k = 0; k < kCommentLength; ++k) {
        seed = seed * 1103515245u + 12345u;
        text += static_cast<char>('!' + (seed >> 16) % 90);
      }
      auto* contact = static_cast<TContact*>(farm.GetContacts().AddItem());
      contact->SetLastName("Contact " + std::to_string(i));
      contact->SetComment(text);
    }
    farm.SaveToZipFile2(FFarmFile);
  }
  ~TConsoleBenchEnv() {
    std::filesystem::remove_all(FFolder);
    FreeGlobalFarmData();
    SetTimerFactory(nullptr);
    SetUndoLog(nullptr);
    SetPersist(nullptr);
    SetProductInfo(nullptr);
  }

  const std::string& FarmFile() const { return FFarmFile; }
  std::string Output(const std::string& AName) const { return (FFolder / AName).string(); }
  TManualTimerQueue& Timers() { return FTimers; }

private:
  // Characters of each contact's comment: with 10000 contacts, a file of about 10 MB.
  static constexpr int kCommentLength = 1200;

  TProductInfo FInfo;
  TTovrelPersist FPersist;
  TUndoLog FUndoLog;
  TManualTimerQueue FTimers;
  std::filesystem::path FFolder;
  std::string FFarmFile;
};

inline TConsoleBenchEnv& Env() {
  static TConsoleBenchEnv env;
  return env;
}

