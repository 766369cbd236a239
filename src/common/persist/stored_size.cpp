/*
 * Words the refusal of an oversized source and reserves the buffer for a form written in memory,
 * both from kMaxStoredBytes.
 */
#include "common/persist/stored_size.h"

#include "common/persist/memory_stream.h"

std::string TooLargeMessage(uint64_t ASize, bool AAtLeast) {
  const std::string limit = "the limit of " + std::to_string(kMaxStoredBytes) + " bytes (" +
                            std::to_string(kMaxStoredBytes >> 20) + " MiB).";
  if (AAtLeast) return "The file is too large to read: it holds more than " + limit;
  return "The file is too large to read: " + std::to_string(ASize) + " bytes, more than " + limit;
}

void ReserveStoredForm(TMemoryStream& AStream) { AStream.Bytes().reserve(static_cast<size_t>(kMaxStoredBytes)); }
