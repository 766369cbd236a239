#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "common/app/product_info.h"
#include "common/app/tovrel_persist.h"
#include "common/app/undo_log.h"
#include "export/console/console_params.h"
#include "export/console/tovrel_console.h"
#include "model/core/contact.h"
#include "model/core/contact_list.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/core/farmlet_data.h"
#include "model/core/farmlet_list.h"
#include "model/core/plan.h"
#include "platform/timer/manual_timer_queue.h"

namespace fs = std::filesystem;

namespace {

// The program's global objects in start-up order, as the tovrel program makes them, and a farm file of about 10 MB
// built from the classes that exist: many farmlets, and contacts whose comments deflate cannot shrink.
class TConsoleBenchEnv {
public:
  TConsoleBenchEnv() : FPersist(FInfo) {
    SetProductInfo(&FInfo);
    SetPersist(&FPersist);
    SetUndoLog(&FUndoLog);
    SetTimerFactory(&FTimers);
    CreateGlobalFarmData();
    FFolder = fs::temp_directory_path() / "tovrel_console_bench";
    fs::create_directories(FFolder);
    FFarmFile = (FFolder / "big.tvx").string();
    TFarm farm(nullptr);
    farm.SetName("Bench Farm");
    for (int i = 0; i < 200; ++i) farm.GetPlan()->GetFarmlets().GetList().AddItem();
    uint32_t seed = 2024;
    for (int i = 0; i < 30000; ++i) {
      std::string text;
      for (int k = 0; k < 400; ++k) {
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
    fs::remove_all(FFolder);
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
  TProductInfo FInfo;
  TTovrelPersist FPersist;
  TUndoLog FUndoLog;
  TManualTimerQueue FTimers;
  fs::path FFolder;
  std::string FFarmFile;
};

TConsoleBenchEnv& Env() {
  static TConsoleBenchEnv env;
  return env;
}

// One console run: load the farm file, run the action into an output file.
void RunConsole(benchmark::State& state, const std::string& AAction, const std::string& AOutput) {
  TConsoleBenchEnv& env = Env();
  state.counters["file MB"] = static_cast<double>(fs::file_size(env.FarmFile())) / 1e6;
  for (auto _ : state) {
    TConsoleParams params(false);
    params.Fill({env.FarmFile(), env.Output(AOutput), AAction});
    std::ostringstream errors;
    TTovrelConsole console(false, errors, STDOUT_FILENO, &env.Timers());
    if (console.Execute(params) != ceDone) state.SkipWithError(errors.str().c_str());
    state.PauseTiming();
    GetFarmData().CloseAll();
    state.ResumeTiming();
  }
}

void BM_ConsoleBinarySave(benchmark::State& state) { RunConsole(state, "/X", "out.tvx"); }
BENCHMARK(BM_ConsoleBinarySave)->Unit(benchmark::kMillisecond);

void BM_ConsoleMetadata(benchmark::State& state) { RunConsole(state, "/M", "meta.txt"); }
BENCHMARK(BM_ConsoleMetadata)->Unit(benchmark::kMillisecond);

}  // namespace
