/*
 * Computes the checksum with zlib's crc32_z, which takes a size_t length.
 */
#include "platform/zip/crc32.h"

#include <zlib.h>

uint32_t Crc32(std::span<const uint8_t> AData, uint32_t ACrc) {
  return static_cast<uint32_t>(crc32_z(ACrc, AData.data(), AData.size()));
}
