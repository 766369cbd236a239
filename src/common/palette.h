#pragma once

#include <cstdint>

// Colours the model hands to its views, as Windows colour values (red in the low byte, then green, then blue). Each is
// a program-wide setting with a default that the display layer may change; main thread only.

// Months that hold actual data (past months and the current month of a monitored plan): red 64, green 64, blue 255.
constexpr int32_t kDefaultActualDataColor = 0xFF4040;

int32_t GetActualDataColor();
void SetActualDataColor(int32_t AColor);
