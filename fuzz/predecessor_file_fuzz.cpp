// Opening a Parvolin 4 farm file as the file commands and the console do, with the converter installed: the input's
// first two bytes become a version word of 4000-4999 (4000 + their value modulo 1000), so that every input reaches
// the converter, and the bytes are loaded as a file into a farm of the set of open farms, which is then made
// read-only and has its transfers resolved. Only the read error may escape; anything else is a finding.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "common/persist/read_error.h"
#include "import/predecessor/parvolin_farm.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "support/fuzz_program.h"
#include "support/fuzz_target.h"

FUZZ_TARGET(predecessor_file)(const uint8_t* data, size_t size) {
  static TFuzzProgram program("predecessor_file_fuzz", "input.pvl");
  static TParvolinConverterInstall converter;
  std::string bytes(reinterpret_cast<const char*>(data), size);
  if (bytes.size() < 2) bytes.resize(2, '\0');
  const auto word = static_cast<uint16_t>(static_cast<uint8_t>(bytes[0]) | (static_cast<uint8_t>(bytes[1]) << 8));
  const auto version = static_cast<uint16_t>(4000 + word % 1000);
  bytes[0] = static_cast<char>(version & 0xFF);
  bytes[1] = static_cast<char>(version >> 8);
  std::ofstream(program.FFile, std::ios::binary | std::ios::trunc)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  TFarmData& set = GetFarmData();
  try {
    TFarm& farm = set.AddFarm();
    farm.LoadFromFile(program.FFile);
    farm.SetReadOnly(true);
    set.ResolveAllTransfers();
    program.FTimers.RunUntilIdle();
  } catch (const TReadError&) {
  }
  set.CloseAll();
  program.FTimers.RunUntilIdle();
  return 0;
}
