#pragma once

#include <cstdint>

// How a monthly float series reads and writes its values (one byte): a rate per day, a value at the end of the period,
// a plain value, a total over the period, or a rate of which a split month reads its largest part.
enum TDataType : uint8_t { dtRate = 0, dtEndPoint = 1, dtSimple = 2, dtTotal = 3, dtMaxRate = 4 };
