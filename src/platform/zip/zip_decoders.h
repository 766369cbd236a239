#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/zip/zip_archive.h"

// A buffer that takes decoded data up to a limit (the entry's declared size, already checked against the caller's
// limit) and raises TZipError::EntryLonger for a byte past it. Until the caller's head check has passed, only room for
// the head is reserved; the check runs once kZipHeadBytes are in, or at Take() for a shorter entry. After it, the
// declared size is reserved only as far as AInputBytes, the compressed bytes at hand, could plausibly expand.
// PeakBytes() is the most it has reserved at once, plus AOtherBytes held beside it (the compressed bytes).
class TZipSink {
public:
  TZipSink(uint64_t ALimit, uint64_t AInputBytes, const std::string& AEntryName, const TZipHeadCheck& AHeadCheck,
           uint64_t AOtherBytes = 0);
  void Append(const uint8_t* AData, std::size_t ACount);
  uint64_t Size() const { return FData.size(); }
  uint64_t Limit() const { return FLimit; }
  const std::string& EntryName() const { return FEntryName; }
  uint64_t PeakBytes() const { return FPeakBytes; }
  std::vector<uint8_t> Take();

private:
  void PassHead();
  void Reserve(uint64_t ABytes);

  std::vector<uint8_t> FData;
  uint64_t FLimit;
  uint64_t FInputBytes;
  const std::string& FEntryName;
  const TZipHeadCheck& FHeadCheck;
  bool FHeadPassed = false;
  uint64_t FOtherBytes;
  uint64_t FPeakBytes = 0;
};

// Decoders for the entry methods that Debian's libzip does not read: LZMA (14), XZ (95) and WavPack (97). Each takes
// the entry's compressed bytes as stored and decodes them into ASink, whose limit is the declared size: data running
// past it raises TZipError::EntryLonger, anything undecodable TZipError::EntryDamaged. The caller checks the size and
// CRC-32 of the result.
void DecodeZipLZMA(std::span<const uint8_t> ARaw, TZipSink& ASink);
void DecodeZipXZ(std::span<const uint8_t> ARaw, TZipSink& ASink);
void DecodeZipWavPack(std::span<const uint8_t> ARaw, TZipSink& ASink);
