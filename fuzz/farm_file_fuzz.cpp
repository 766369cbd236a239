// Opening a farm file as the file commands and the console do: the bytes become a file, a farm is added to the set
// of open farms, loaded from that file (any stored form: zipped or not, tagged, JSON or legacy, or a Parvolin 4 file,
// converted as the program installs it), made read-only, split when it holds two plans, and transfers are resolved.
// Only the read error may escape; anything else (a crash, a sanitizer report, another exception) is a finding. The
// program's global objects live in a temporary folder.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "common/persist/read_error.h"
#include "import/predecessor/parvolin_farm.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/core/plan_list.h"
#include "support/fuzz_program.h"
#include "support/fuzz_target.h"

constexpr int kMostPlansToSplit = 8;

FUZZ_TARGET(farm_file)(const uint8_t* data, size_t size) {
  static TFuzzProgram program("farm_file_fuzz", "input.tvx");
  static TParvolinConverterInstall converter;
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
