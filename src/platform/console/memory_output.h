#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/console/seekable_output.h"

// A seekable output held in memory, for a target that cannot move back (standard output, a pipe, a device): the
// bytes are made here whole, then written out in one piece.
class TMemoryOutput : public TSeekableOutput {
public:
  void Write(std::span<const uint8_t> ABytes) override;
  void SetPosition(uint64_t APosition) override;
  void Truncate(uint64_t ASize) override;
  uint64_t Position() const override { return FPosition; }
  uint64_t Size() const override { return FBytes.size(); }

  const std::vector<uint8_t>& Bytes() const { return FBytes; }
  std::vector<uint8_t> Take() { return std::move(FBytes); }

private:
  std::vector<uint8_t> FBytes;
  uint64_t FPosition = 0;
};
