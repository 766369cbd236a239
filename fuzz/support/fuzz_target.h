#pragma once

// FUZZ_TARGET(name)(const uint8_t* AData, size_t ASize) { ... } defines a fuzz target's entry point: libFuzzer's
// LLVMFuzzerTestOneInput in a fuzzing build, and otherwise a function of the replay program, found there by the
// target's name (its file name without "_fuzz.cpp").
#include <cstddef>
#include <cstdint>

#ifdef TOVREL_FUZZ_REPLAY

using TFuzzEntry = int (*)(const uint8_t* AData, size_t ASize);

// Adds a target to the replay program's list; always true.
bool RegisterReplayTarget(const char* AName, TFuzzEntry AEntry);

#define FUZZ_TARGET(name)                                                                        \
  static int FuzzReplay_##name(const uint8_t* AData, size_t ASize);                              \
  [[maybe_unused]] static const bool FuzzReplayRegistered_##name =                               \
      RegisterReplayTarget(#name, FuzzReplay_##name);                                            \
  static int FuzzReplay_##name

#else

#define FUZZ_TARGET(name) extern "C" int LLVMFuzzerTestOneInput

#endif
