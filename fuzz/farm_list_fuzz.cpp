// A group file or an automatic backup as Open Group File and Restore backup read them: the bytes become a file, read
// by the farm list's load (any stored form of the list: plain, zipped, tagged or JSON) into a temporary set of open
// farms, whose farms are then closed. Only the read error may escape; anything else (a crash, a sanitizer report,
// another exception) is a finding. The program's global objects live in a temporary folder.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "common/persist/read_error.h"
#include "model/core/farm_data.h"
#include "model/core/open_farm_list.h"
#include "support/fuzz_program.h"
#include "support/fuzz_target.h"

FUZZ_TARGET(farm_list)(const uint8_t* data, size_t size) {
  static TFuzzProgram program("farm_list_fuzz", "input.tvxg");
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
