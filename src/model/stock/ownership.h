#pragma once

#include <cstdint>

// Who owns a mob's animals: the farm itself, another owner grazing them on the farm, or the farm grazing its own
// animals elsewhere. Stored as one byte holding the ordinal.
enum TOwnership : uint8_t { osNormal = 0, osGrazedOn = 1, osGrazedOff = 2 };
