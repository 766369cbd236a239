#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// Decoders for the entry methods that Debian's libzip does not read: LZMA (14), XZ (95) and WavPack (97). Each takes
// the entry's compressed bytes as stored and its declared uncompressed size ASize (already checked against the
// caller's limit), and returns what it decoded, never more than ASize bytes: data running past ASize raises
// TZipError::EntryLonger, anything undecodable TZipError::EntryDamaged. The caller checks the size and CRC-32 of the
// result. AEntryName is only for messages.
std::vector<uint8_t> DecodeZipLZMA(std::span<const uint8_t> ARaw, uint64_t ASize, const std::string& AEntryName);
std::vector<uint8_t> DecodeZipXZ(std::span<const uint8_t> ARaw, uint64_t ASize, const std::string& AEntryName);
std::vector<uint8_t> DecodeZipWavPack(std::span<const uint8_t> ARaw, uint64_t ASize, const std::string& AEntryName);

// A buffer that takes decoded data up to a limit and raises TZipError::EntryLonger for a byte past it. Memory grows
// with what is actually produced: the declared size (ALimit) is reserved up front only as far as AInputBytes, the
// compressed bytes at hand, could plausibly expand.
class TZipSink {
public:
  TZipSink(uint64_t ALimit, uint64_t AInputBytes, const std::string& AEntryName);
  void Append(const uint8_t* AData, std::size_t ACount);
  uint64_t Size() const { return FData.size(); }
  std::vector<uint8_t> Take() { return std::move(FData); }

private:
  std::vector<uint8_t> FData;
  uint64_t FLimit;
  const std::string& FEntryName;
};
