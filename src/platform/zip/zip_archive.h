#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "platform/zip/zip_error.h"

// The largest entry extracted unless the caller allows more: 1 GiB.
inline constexpr uint64_t kZipDefaultMaxEntrySize = uint64_t(1) << 30;

// How much of an entry a head check sees: the first 64 KiB, or the whole entry when it is shorter.
inline constexpr std::size_t kZipHeadBytes = 64 * 1024;

// A check of an entry's first bytes, run before the rest is decoded: a reader that knows what its data must start
// with raises its own error here, so that an entry that cannot be what it wants fails after a few KiB instead of
// after a gigabyte.
using TZipHeadCheck = std::function<void(std::span<const uint8_t>)>;

// Zip compression methods the container reads.
inline constexpr int kZipStored = 0;
inline constexpr int kZipDeflated = 8;
inline constexpr int kZipBzip2 = 12;
inline constexpr int kZipLZMA = 14;
inline constexpr int kZipXZ = 95;
inline constexpr int kZipWavPack = 97;

// One entry as the archive's central directory describes it. The name is UTF-8 (names not flagged as UTF-8 are
// taken as code page 437 and converted); sizes are in bytes.
struct TZipEntryInfo {
  std::string FName;
  uint64_t FSize = 0;            // uncompressed, as declared
  uint64_t FCompressedSize = 0;  // as declared
  int FMethod = 0;               // zip compression method number
  uint32_t FCRC = 0;             // CRC-32 of the uncompressed data, as declared
  bool FEncrypted = false;
};

// An archive opened for reading, over its own copy of the archive's bytes or over the caller's. Extraction checks
// the declared size against the caller's limit before allocating anything, hands the entry's first bytes to the
// caller's head check before decoding the rest, stops as soon as the data runs past the declared size, and checks
// the size and the CRC-32 of what it produced. Every failure raises TZipError; a head check's own error passes
// through unchanged.
class TZipArchive {
public:
  virtual ~TZipArchive() = default;

  virtual std::size_t Count() const = 0;
  // Raises std::out_of_range for an index at or past Count().
  virtual TZipEntryInfo Entry(std::size_t AIndex) const = 0;

  // The whole uncompressed data of entry AIndex (std::out_of_range for an index past the end).
  std::vector<uint8_t> Extract(std::size_t AIndex, uint64_t AMaxSize = kZipDefaultMaxEntrySize,
                               const TZipHeadCheck& AHeadCheck = {}) {
    return DoExtract(AIndex, AMaxSize, AHeadCheck);
  }
  // The first entry, whatever its name; an archive without entries raises TZipError::NoEntries().
  std::vector<uint8_t> ExtractFirst(uint64_t AMaxSize = kZipDefaultMaxEntrySize, const TZipHeadCheck& AHeadCheck = {}) {
    if (Count() == 0) throw TZipError::NoEntries();
    return DoExtract(0, AMaxSize, AHeadCheck);
  }

  // The zip layer's own accounting: the most bytes of buffers for compressed and decoded data that extracting from
  // this archive has held at once (reserved, whether or not touched yet).
  uint64_t PeakBytes() const { return FPeakBytes; }

protected:
  virtual std::vector<uint8_t> DoExtract(std::size_t AIndex, uint64_t AMaxSize, const TZipHeadCheck& AHeadCheck) = 0;
  void NoteHeld(uint64_t ABytes) { FPeakBytes = std::max(FPeakBytes, ABytes); }

private:
  uint64_t FPeakBytes = 0;
};
