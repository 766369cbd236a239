#include "platform/console/memory_output.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

void TMemoryOutput::Write(std::span<const uint8_t> ABytes) {
  // Bytes over the end are appended, so that the buffer grows by doubling its room, never by zero-filling first.
  const std::size_t at = static_cast<std::size_t>(FPosition);
  const std::size_t overwrite = std::min(ABytes.size(), FBytes.size() - at);
  if (overwrite) std::memcpy(FBytes.data() + at, ABytes.data(), overwrite);
  FBytes.insert(FBytes.end(), ABytes.begin() + static_cast<std::ptrdiff_t>(overwrite), ABytes.end());
  FPosition += ABytes.size();
}

void TMemoryOutput::SetPosition(uint64_t APosition) {
  if (APosition > FBytes.size()) throw std::logic_error("TMemoryOutput::SetPosition past the end");
  FPosition = APosition;
}

void TMemoryOutput::Truncate(uint64_t ASize) {
  if (ASize > FBytes.size()) throw std::logic_error("TMemoryOutput::Truncate past the end");
  FBytes.resize(static_cast<std::size_t>(ASize));
  FPosition = std::min(FPosition, ASize);
}
