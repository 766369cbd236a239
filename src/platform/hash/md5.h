#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>

// The MD5 message digest (RFC 1321), fed in pieces. It identifies content (two equal byte streams give equal
// digests); it is no protection against anyone forging a match. Raises THashError when the library fails.
class TMD5 {
public:
  using TDigest = std::array<uint8_t, 16>;

  virtual ~TMD5() = default;
  virtual void Update(std::span<const uint8_t> ABytes) = 0;
  // The digest of everything fed since creation or the last Finish; the object then starts again empty.
  virtual TDigest Finish() = 0;
};

class THashError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// A new digest: the one computed here (TNativeMD5), which needs no library set up first.
std::unique_ptr<TMD5> CreateMD5();
// The digest of the bytes in one call.
TMD5::TDigest MD5Of(std::span<const uint8_t> ABytes);
// 32 upper-case hexadecimal digits, byte by byte in digest order, high half first.
std::string DigestToHex(const TMD5::TDigest& ADigest);
