#pragma once

#include <cstdint>

// The kind of a block (stored and compared as its ordinal).
enum TBlockType : uint8_t { btPastoral = 0, btForestry = 1, btUndeveloped = 2 };
