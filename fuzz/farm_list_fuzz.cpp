// A group file or an automatic backup as Open Group File and Restore backup read them: the bytes become a file, read
// by the farm list's load (any stored form of the list: plain, zipped, tagged or JSON) into a temporary set of open
// farms, whose farms are then closed. Only the read error may escape; anything else (a crash, a sanitizer report,
// another exception) is a finding. The program's global objects live in a temporary folder.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "common/app/product_info.h"
#include "common/app/tovrel_persist.h"
#include "common/app/undo_log.h"
#include "common/persist/read_error.h"
#include "model/core/farm_data.h"
#include "model/core/open_farm_list.h"
#include "platform/folders/folders.h"
#include "platform/timer/manual_timer_queue.h"
#include "support/fuzz_target.h"
#include "../tests/support/temp_root_folders.h"

namespace {

// The program's global objects in start-up order, created once for the run and freed in reverse order at exit.
struct TFarmListProgram {
  TFarmListProgram() {
    char pattern[] = "/tmp/farm_list_fuzz.XXXXXX";
    const char* root = mkdtemp(pattern);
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
    FFile = FRoot + "/input.tvxg";
  }
  ~TFarmListProgram() {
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

  std::string FRoot;
  std::string FFile;
  std::unique_ptr<TTempRootFolders> FFolders;
  std::unique_ptr<TProductInfo> FInfo;
  std::unique_ptr<TTovrelPersist> FPersist;
  TUndoLog FUndoLog;
  TManualTimerQueue FTimers;
};

}  // namespace

FUZZ_TARGET(farm_list)(const uint8_t* data, size_t size) {
  static TFarmListProgram program;
  std::ofstream(program.FFile, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  {
    TFarmData set(nullptr);
    set.SetTemporary(true);
    try {
      set.GetFarms().LoadFromFile(program.FFile);
    } catch (const TReadError&) {
    }
    set.CloseAll();
  }
  program.FTimers.RunUntilIdle();
  return 0;
}
