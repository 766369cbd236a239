#pragma once

// The fuzz targets of the replay program, each under its name (the file name without "_fuzz.cpp").
#include <cstddef>
#include <cstdint>
#include <vector>

struct TReplayTarget {
  const char* Name;
  int (*TestOneInput)(const uint8_t* AData, size_t ASize);
};

const std::vector<TReplayTarget>& ReplayTargets();
