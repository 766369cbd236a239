#pragma once

// The program-wide state a reader may consult, set to the same starting point for every input, so that an input
// that fails once fails again when replayed alone: a clock standing at a fixed moment, a fixed New Zealand time zone,
// an empty undo log, the real zip container, the stream version and older-layout flags of no farm being read, and
// the pseudo-random generator at its starting state.
// Each target holds one for the length of an input; the previous clock, zone and undo log come back after it.
// The settings store and the set of open farms are left uninstalled on purpose: no reader should reach them, and
// one that does fails loudly (std::logic_error), which the fuzzer reports.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "../tests/support/fake_clock.h"
#include "../tests/support/fake_time_zone.h"
#include "common/app/undo_log.h"
#include "common/random_generator.h"
#include "common/persist/stream_version.h"
#include "platform/zip/zip_container.h"

class TFuzzGlobals {
public:
  TFuzzGlobals() {
    SetUndoLog(&FUndoLog);
    SetZipContainer(nullptr);
    SetStreamVersion(ProgramVersion);
    SetLegacyLayout6371(false);
    SetLegacyLayout645(false);
    SetLegacyLayout646(false);
    SetRandomSeed(StartRandomSeed);
  }
  ~TFuzzGlobals() { SetUndoLog(nullptr); }
  TFuzzGlobals(const TFuzzGlobals&) = delete;
  TFuzzGlobals& operator=(const TFuzzGlobals&) = delete;

private:
  TFakeClock FClock{45000.5};
  TFakeTimeZone FZone;
  TUndoLog FUndoLog;
};

// Writes the input to this process's temporary file named from APrefix and AExtension (one per target and process,
// overwritten by every input) for targets whose reader takes a path; "" when the file cannot be written.
inline std::string WriteFuzzInputFile(const char* APrefix, const char* AExtension, const uint8_t* AData, size_t ASize) {
  const std::string path = (std::filesystem::temp_directory_path() /
                            (std::string(APrefix) + std::to_string(getpid()) + AExtension)).string();
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return "";
  std::fwrite(AData, 1, ASize, file);
  std::fclose(file);
  return path;
}
