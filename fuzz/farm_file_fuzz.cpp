// Opening a farm file as the file commands and the console do: the bytes become a file, a farm is added to the set
// of open farms, loaded from that file (any stored form: zipped or not, tagged, JSON or legacy), made read-only,
// split when it holds two plans, and transfers are resolved. Only the read error may escape; anything else (a crash,
// a sanitizer report, another exception) is a finding. The program's global objects live in a temporary folder.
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
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/core/plan_list.h"
#include "platform/folders/folders.h"
#include "platform/timer/manual_timer_queue.h"
#include "support/fuzz_target.h"
#include "../tests/support/temp_root_folders.h"

namespace {

// The program's global objects in start-up order, created once for the run and freed in reverse order at exit.
struct TProgram {
  TProgram() {
    char pattern[] = "/tmp/farm_file_fuzz.XXXXXX";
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
    FFile = FRoot + "/input.tvx";
  }
  ~TProgram() {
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

constexpr int kMostPlansToSplit = 8;

FUZZ_TARGET(farm_file)(const uint8_t* data, size_t size) {
  static TProgram program;
  std::ofstream(program.FFile, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  TFarmData& set = GetFarmData();
  try {
    TFarm& farm = set.AddFarm();
    farm.LoadFromFile(program.FFile);
    farm.SetReadOnly(true);
    // Splitting makes a whole farm of every plan but the first, so its work grows with the number of plans rather
    // than with the bytes read: a short file of many empty plans would take seconds. Real files hold a few.
    if (farm.GetPlans().GetCount() <= kMostPlansToSplit) set.SplitPlans(false);
    set.ResolveAllTransfers();
    program.FTimers.RunUntilIdle();
  } catch (const TReadError&) {
  }
  set.CloseAll();
  program.FTimers.RunUntilIdle();
  return 0;
}
