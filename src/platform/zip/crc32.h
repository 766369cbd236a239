#pragma once

#include <cstdint>
#include <span>

// The CRC-32 of zip, gzip and PNG (polynomial 0xEDB88320, reflected, inverted before and after). Pass the previous
// result as ACrc to continue over data given in pieces.
uint32_t Crc32(std::span<const uint8_t> AData, uint32_t ACrc = 0);
