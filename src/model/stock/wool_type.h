#pragma once

#include <cstdint>

// The fibre class of a sheep mob's wool. Stored as one byte holding the ordinal.
enum TWoolType : uint8_t { wtCrossBred = 0, wtSuperFine = 1, wtUltraFine = 2 };
