#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/hash/md5.h"

// MD5 computed here (RFC 1321), without a library: nothing to initialise, so a digest costs no more than its bytes.
class TNativeMD5 : public TMD5 {
public:
  void Update(std::span<const uint8_t> ABytes) override;
  TDigest Finish() override;

private:
  void Block(const uint8_t* ABlock);
  void Restart();

  std::array<uint32_t, 4> FState = {0x67452301u, 0xEFCDAB89u, 0x98BADCFEu, 0x10325476u};
  std::array<uint8_t, 64> FPending{};  // the start of a block not yet full
  std::size_t FPendingCount = 0;
  uint64_t FLength = 0;  // bytes fed
};
