// An Overseer project file from outside bytes, as the export uses one: the bytes are the template and, in the user's
// Documents folder, the user supplement file "o5custdb.dat"; the template is loaded, updated from a small farm built
// once (Hill Farm with a kale crop and a bought supplement), shown in the field grid (every cell and list of every
// tab read, the first and the last entry of every list cell chosen), saved, and the saved file loaded again. Only the read
// and write errors may escape; anything else (a crash, a sanitizer report, another exception) is a finding. The
// program's global objects live in a temporary folder.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "../tests/support/fake_clock.h"
#include "../tests/support/hill_farm.h"
#include "common/persist/read_error.h"
#include "common/persist/write_error.h"
#include "export/overseer/overseer_file.h"
#include "export/overseer/overseer_grid_model.h"
#include "export/overseer/overseer_user_supp_list.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/feed/crop.h"
#include "model/feed/crop_list.h"
#include "model/feed/feed_list.h"
#include "model/feed/supplement.h"
#include "model/feed/supplement_list.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_list.h"
#include "platform/folders/folders.h"
#include "support/fuzz_program.h"
#include "support/fuzz_target.h"

namespace {

struct TOverseerFuzzScene {
  TOverseerFuzzScene() {
    Farm = &GetFarmData().AddFarm();
    hill_farm::Build(*Farm);
    Farm->SetFileName("Hill.tvx");
    TFeedList& feeds = Farm->GetFeeds();
    TFeed& kale = feeds.AddFeed("Kale", fcForage, "tonnes DM", 1000, 100, 12, 80, 80, 30, 10, 250, 600, 0, 0, 0);
    TFeed& palm = feeds.AddFeed("Palm Kernel", fcBought, "units", 500, 35, 11, 80, 70, 40, 0, 100, 0, 0, 0, 0);
    TPlan& plan = *Farm->GetPlan();
    TCrop& crop = *plan.GetPastoralBlocks().GetBlock(0)->GetCrops().AddCrop(&kale);
    crop.SetDate1(EncodeDate(2025, 11, 1));
    crop.SetDate2(EncodeDate(2026, 3, 15));
    crop.SetArea(5);
    plan.GetSupps().FindOrCreateByFeed(&palm).SetBought(202509, 1, 20);
    std::filesystem::create_directories(GetFolders().Documents());
    Output = Program.FStore.Root() + "/saved.ovp";
  }

  TFakeClock Clock{46000.5};  // the farm's model runs on the first input and is kept after it
  TFuzzProgram Program{"overseer_file_fuzz", "input.ovp"};
  TFarm* Farm = nullptr;
  std::string Output;
};

}  // namespace

FUZZ_TARGET(overseer_file)(const uint8_t* data, size_t size) {
  static TOverseerFuzzScene scene;
  for (const std::string& path : {scene.Program.FFile, TOverseerUserSuppList::FilePath()})
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  try {
    TOverseerFile file;
    file.LoadFromFile(scene.Program.FFile);
    file.UpdateFromTovrel(*scene.Farm->GetPlan());
    TOverseerGridModel grid;
    grid.SetOverseerFile(&file);
    grid.Prepare();
    for (int t = 0; t < grid.TabCount(); ++t) {
      const TOverseerGridModel::TTab& tab = grid.GetTab(t);
      for (int row = 0; row < TOverseerGridModel::kHeaderRows; ++row)
        for (int col = 0; col < tab.HeaderColumns; ++col) (void)grid.HeaderCell(t, row, col);
      for (int row = 0; row < tab.DataRows; ++row) {
        for (int col = 0; col < tab.DataColumns; ++col) {
          (void)grid.DataCell(t, row, col);
          const int count = static_cast<int>(grid.CellList(t, row, col).size());
          (void)grid.ListIndex(t, row, col);
          if (count == 0) continue;
          grid.SetListIndex(t, row, col, 0);
          grid.SetListIndex(t, row, col, count - 1);
          (void)grid.DataCell(t, row, col);
        }
      }
    }
    file.SaveToFile(scene.Output);
    TOverseerFile again;
    again.LoadFromFile(scene.Output);
  } catch (const TReadError&) {
  } catch (const TWriteError&) {
  }
  scene.Program.FTimers.RunUntilIdle();
  return 0;
}
