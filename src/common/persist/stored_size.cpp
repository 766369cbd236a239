#include "common/persist/stored_size.h"

std::string TooLargeMessage(uint64_t ASize, bool AAtLeast) {
  const std::string limit = "the limit of " + std::to_string(kMaxStoredBytes) + " bytes (" +
                            std::to_string(kMaxStoredBytes >> 20) + " MiB).";
  if (AAtLeast) return "The file is too large to read: it holds more than " + limit;
  return "The file is too large to read: " + std::to_string(ASize) + " bytes, more than " + limit;
}
