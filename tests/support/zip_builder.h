#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// One entry of a hand-made archive: its data exactly as stored, and the header fields, which a test may falsify.
struct TZipBuilderEntry {
  std::string FName;
  int FMethod = 0;
  std::vector<uint8_t> FStored;
  uint32_t FCRC = 0;
  uint64_t FSize = 0;       // declared uncompressed size; 0xFFFFFFFF and above are written as zip64
  uint16_t FFlags = 0;      // general purpose bits
  std::optional<uint64_t> FCompressedSize;  // declared compressed size, when it is to differ from FStored's
  // What the local header declares, when it is to disagree with the central directory (which holds FCRC and FSize).
  std::optional<uint32_t> FLocalCRC;
  std::optional<uint64_t> FLocalSize;
};

// Builds a zip archive byte by byte: local headers, data, central directory, end record. Tests use it for what no
// writer at hand makes: LZMA, XZ and WavPack entries, wrong checksums, false sizes, dangerous names.
class TZipBuilder {
public:
  // An entry holding AStored as its data, with the CRC-32 and size of APlain.
  TZipBuilderEntry& Add(std::string AName, int AMethod, std::vector<uint8_t> AStored, std::span<const uint8_t> APlain);
  // A stored entry of APlain.
  TZipBuilderEntry& AddStored(std::string AName, std::span<const uint8_t> APlain);
  std::vector<uint8_t> Build() const;

private:
  std::vector<TZipBuilderEntry> FEntries;
};

// Compressed forms of a payload, as zip entries of each method hold them.
std::vector<uint8_t> DeflateForZip(std::span<const uint8_t> APlain);
std::vector<uint8_t> Bzip2ForZip(std::span<const uint8_t> APlain);
// The LZMA entry form: SDK version, properties size and properties, then raw LZMA data, with or without end marker.
std::vector<uint8_t> LZMAForZip(std::span<const uint8_t> APlain, bool AEndMarker = true);
std::vector<uint8_t> XZForZip(std::span<const uint8_t> APlain);
// A WavPack stream of a RIFF WAV file (16-bit stereo) whose samples are all stored: AWav must come from MakeWav.
std::vector<uint8_t> WavPackForZip(std::span<const uint8_t> AWav);

// A small RIFF WAV file: 16-bit stereo at 8000 Hz, AFrames frames of a simple waveform, and a trailing "LIST" chunk
// when ATrailer is set (kept by WavPack as the wrapper's end).
std::vector<uint8_t> MakeWav(int AFrames, bool ATrailer);

// A one-entry archive "data" holding ACount zero bytes, deflated: about a kilobyte per MiB, built from one deflated
// block repeated, so that a test can make entries of a gigabyte in milliseconds.
std::vector<uint8_t> ZipOfZeros(uint64_t ACount);

// The payload of the sample archives: a few kilobytes that compress well.
std::vector<uint8_t> ZipSamplePayload();
// A one-entry archive of ZipSamplePayload() (MakeWav(600, true) for WavPack) compressed with AMethod.
std::vector<uint8_t> ZipSampleArchive(int AMethod);
