/*
 * Assembles zip archives in memory and makes the compressed data that goes into them with libzip,
 * liblzma, WavPack and zlib. Add derives the checksum and size from the plain data and hands back
 * the entry, so that a caller can change header fields before Build writes the local headers with
 * their data, the central directory and the end record. The compression functions return bare
 * entry data without zip headers, and ZipSampleArchive pairs each with its method number.
 */
#include "support/zip_builder.h"

#include <stdexcept>

#include <lzma.h>
#include <wavpack/wavpack.h>
#include <zip.h>
#include <zlib.h>

#include "platform/zip/crc32.h"
#include "platform/zip/zip_archive.h"

namespace {

// Low byte first, as both zip and WAV need; bits above the sixteenth are dropped. 0x5A21 becomes
// 21 5A.
void Put16(std::vector<uint8_t>& AOut, uint32_t AValue) {
  AOut.push_back(static_cast<uint8_t>(AValue));
  AOut.push_back(static_cast<uint8_t>(AValue >> 8));
}

// The low half goes first, so the signature 0x04034B50 comes out as 50 4B 03 04, which begins with
// "PK".
void Put32(std::vector<uint8_t>& AOut, uint32_t AValue) {
  Put16(AOut, AValue & 0xFFFF);
  Put16(AOut, AValue >> 16);
}

void Put64(std::vector<uint8_t>& AOut, uint64_t AValue) {
  Put32(AOut, static_cast<uint32_t>(AValue));
  Put32(AOut, static_cast<uint32_t>(AValue >> 32));
}

void PutBytes(std::vector<uint8_t>& AOut, std::span<const uint8_t> ABytes) {
  AOut.insert(AOut.end(), ABytes.begin(), ABytes.end());
}

void PutText(std::vector<uint8_t>& AOut, const std::string& AText) {
  AOut.insert(AOut.end(), AText.begin(), AText.end());
}

// DOS time keeps the hour from bit 11 up: 12 << 11 = 0x6000. A fixed stamp keeps repeated builds
// identical.
constexpr uint16_t kDosTime = 0x6000;  // 12:00
// The date holds years since 1980 from bit 9, the month from bit 5 and the day below: 45 << 9 | 1
// << 5 | 1 = 0x5A21.
constexpr uint16_t kDosDate = 0x5A21;  // 1 January 2025

// An override changes only the declared size; Build still writes the whole of FStored.
uint64_t CompressedSize(const TZipBuilderEntry& AEntry) {
  return AEntry.FCompressedSize.value_or(AEntry.FStored.size());
}

// 0xFFFFFFFF itself needs zip64, because in a 32-bit size field that value means "see the extra
// field".
bool NeedsZip64(const TZipBuilderEntry& AEntry) {
  return AEntry.FSize >= 0xFFFFFFFF || CompressedSize(AEntry) >= 0xFFFFFFFF;
}

// Writes the fields shared by local and central headers from "version needed" to the extra field's length.
void PutCommon(std::vector<uint8_t>& AOut, const TZipBuilderEntry& AEntry, bool AZip64) {
  // Version 4.5 is the first to know zip64; 2.0 is enough for the plain layout.
  Put16(AOut, AZip64 ? 45 : 20);
  Put16(AOut, AEntry.FFlags);
  Put16(AOut, static_cast<uint32_t>(AEntry.FMethod));
  Put16(AOut, kDosTime);
  Put16(AOut, kDosDate);
  Put32(AOut, AEntry.FCRC);
  // Both sizes give way to the marker together, even if just one is too large, because
  // PutZip64Extra writes both.
  Put32(AOut, AZip64 ? 0xFFFFFFFF : static_cast<uint32_t>(CompressedSize(AEntry)));
  Put32(AOut, AZip64 ? 0xFFFFFFFF : static_cast<uint32_t>(AEntry.FSize));
  Put16(AOut, static_cast<uint32_t>(AEntry.FName.size()));
  // 20 is the full length of what PutZip64Extra writes: 2 for the tag, 2 for the length and 16 for
  // the sizes. The two must change together.
  Put16(AOut, AZip64 ? 20 : 0);
}

// The uncompressed size comes first, as the zip64 field requires. Call it straight after the name,
// where the extra field belongs.
void PutZip64Extra(std::vector<uint8_t>& AOut, const TZipBuilderEntry& AEntry) {
  Put16(AOut, 0x0001);
  Put16(AOut, 16);
  Put64(AOut, AEntry.FSize);
  Put64(AOut, CompressedSize(AEntry));
}

// Reads the raw data of the only entry of an archive libzip has written with AMethod.
std::vector<uint8_t> CompressWithLibZip(std::span<const uint8_t> APlain, int32_t AMethod) {
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &error);
  zip_t* za = zip_open_from_source(target, ZIP_TRUNCATE, &error);
  // The extra reference keeps the buffer alive past the first zip_close, which gives up one; the
  // archive is then reopened from the same source.
  zip_source_keep(target);
  zip_source_t* payload = zip_source_buffer(za, APlain.data(), APlain.size(), 0);
  zip_file_add(za, "data", payload, 0);
  zip_set_file_compression(za, 0, AMethod, 6);
  // libzip reads and compresses the payload only here, and the source does not copy APlain, so
  // those bytes must stay valid until this call.
  if (zip_close(za) < 0) throw std::runtime_error("libzip could not write");
  zip_t* back = zip_open_from_source(target, ZIP_RDONLY, &error);
  zip_stat_t stat;
  zip_stat_index(back, 0, 0, &stat);
  std::vector<uint8_t> raw(stat.comp_size);
  // ZIP_FL_COMPRESSED hands out the data as stored, without decompressing, so its length is
  // comp_size.
  zip_file_t* file = zip_fopen_index(back, 0, ZIP_FL_COMPRESSED);
  zip_fread(file, raw.data(), raw.size());
  zip_fclose(file);
  zip_close(back);
  zip_error_fini(&error);
  return raw;
}

// Expects a stream whose encoder is already set up, and ends it after a successful run. The buffer
// holds one and a half times the input plus 1024 bytes, so that a single call can finish even for
// empty or incompressible input; anything but LZMA_STREAM_END throws.
std::vector<uint8_t> RunLzmaEncoder(lzma_stream& AStream, std::span<const uint8_t> APlain) {
  std::vector<uint8_t> out(APlain.size() + APlain.size() / 2 + 1024);
  AStream.next_in = APlain.data();
  AStream.avail_in = APlain.size();
  AStream.next_out = out.data();
  AStream.avail_out = out.size();
  const lzma_ret ret = lzma_code(&AStream, LZMA_FINISH);
  if (ret != LZMA_STREAM_END) throw std::runtime_error("liblzma could not encode");
  out.resize(out.size() - AStream.avail_out);
  lzma_end(&AStream);
  return out;
}

// WavPack calls this for each piece of output; AId is the vector given to WavpackOpenFileOutput,
// and a nonzero result reports success.
int WavPackCollect(void* AId, void* AData, int32_t ACount) {
  auto* out = static_cast<std::vector<uint8_t>*>(AId);
  const auto* bytes = static_cast<const uint8_t*>(AData);
  out->insert(out->end(), bytes, bytes + ACount);
  return 1;
}

// 12 bytes of RIFF and WAVE, 24 of the "fmt " chunk and 8 of the data chunk's header, as MakeWav
// writes them.
constexpr int kWavHeaderBytes = 44;
// The explicit length is needed because the text holds zero bytes, at the first of which a C
// string would end. The chunk's size field, 0x0a, counts the 10 bytes after it.
constexpr std::string_view kWavTrailer("LIST\x0a\0\0\0INFOTQ\x02\0\0\0", 18);

}  // namespace

// The returned reference points into FEntries, and another Add may move the entries, so finish
// changing one before adding the next. AStored is not compared with APlain.
TZipBuilderEntry& TZipBuilder::Add(std::string AName, int AMethod, std::vector<uint8_t> AStored,
                                   std::span<const uint8_t> APlain) {
  TZipBuilderEntry entry;
  entry.FName = std::move(AName);
  entry.FMethod = AMethod;
  entry.FStored = std::move(AStored);
  entry.FCRC = Crc32(APlain);
  entry.FSize = APlain.size();
  if (AMethod == kZipLZMA) entry.FFlags = 0x0002;  // end marker present, as 7-Zip writes
  FEntries.push_back(std::move(entry));
  return FEntries.back();
}

TZipBuilderEntry& TZipBuilder::AddStored(std::string AName, std::span<const uint8_t> APlain) {
  return Add(std::move(AName), kZipStored, std::vector<uint8_t>(APlain.begin(), APlain.end()), APlain);
}

std::vector<uint8_t> TZipBuilder::Build() const {
  std::vector<uint8_t> out;
  std::vector<uint32_t> offsets;
  for (const TZipBuilderEntry& e : FEntries) {
    const bool zip64 = NeedsZip64(e);
    // Taken before the header is written, since the directory must point at the local header's
    // signature and not at the data.
    offsets.push_back(static_cast<uint32_t>(out.size()));
    Put32(out, 0x04034B50);
    // A copy takes the local overrides, so the entry itself keeps what the central directory will
    // declare.
    TZipBuilderEntry local = e;
    local.FCRC = e.FLocalCRC.value_or(e.FCRC);
    local.FSize = e.FLocalSize.value_or(e.FSize);
    PutCommon(out, local, zip64);
    PutText(out, e.FName);
    if (zip64) PutZip64Extra(out, e);
    PutBytes(out, e.FStored);
  }
  const uint32_t directoryStart = static_cast<uint32_t>(out.size());
  for (std::size_t i = 0; i < FEntries.size(); ++i) {
    const TZipBuilderEntry& e = FEntries[i];
    // The same test as in the first pass, so both headers of an entry agree on whether the extra
    // field follows.
    const bool zip64 = NeedsZip64(e);
    Put32(out, 0x02014B50);
    Put16(out, 0x031E);  // made by: Unix, version 3.0
    PutCommon(out, e, zip64);
    Put16(out, 0);  // comment length
    Put16(out, 0);  // disk number
    Put16(out, 0);  // internal attributes
    // The upper half of the external attributes holds the Unix mode: a regular file, rw-r--r--.
    Put32(out, 0100644u << 16);
    Put32(out, offsets[i]);
    PutText(out, e.FName);
    if (zip64) PutZip64Extra(out, e);
  }
  // Must be taken before the end record is appended, or it would count that too.
  const uint32_t directorySize = static_cast<uint32_t>(out.size()) - directoryStart;
  Put32(out, 0x06054B50);
  Put16(out, 0);
  Put16(out, 0);
  // The count is written twice, for this disk and for the whole archive, which are the same with a
  // single disk. The field has 16 bits.
  Put16(out, static_cast<uint32_t>(FEntries.size()));
  Put16(out, static_cast<uint32_t>(FEntries.size()));
  Put32(out, directorySize);
  Put32(out, directoryStart);
  Put16(out, 0);
  return out;
}

namespace {

// Raw deflate of ACount zeros: a block that starts with a literal, so that it decodes the same after any data, ended
// by a sync flush (byte-aligned, not final) or, with AFinal, as the last block of the stream.
std::vector<uint8_t> DeflatedZeros(uint32_t ACount, bool AFinal) {
  z_stream stream{};
  // Negative window bits select raw deflate, without zlib's header and checksum, which is the form
  // zip entries hold.
  if (deflateInit2(&stream, 9, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY) != Z_OK)
    throw std::runtime_error("zlib refused the options");
  std::vector<uint8_t> zeros(ACount);
  std::vector<uint8_t> out(deflateBound(&stream, ACount) + 64);
  stream.next_in = zeros.data();
  stream.avail_in = ACount;
  stream.next_out = out.data();
  stream.avail_out = static_cast<uInt>(out.size());
  const int ret = deflate(&stream, AFinal ? Z_FINISH : Z_SYNC_FLUSH);
  // avail_out is the part of the buffer left unused, so cutting it off leaves just the encoded
  // bytes.
  out.erase(out.end() - stream.avail_out, out.end());
  deflateEnd(&stream);
  // Checked after deflateEnd, so that zlib's state is released before a throw as well.
  if (ret != (AFinal ? Z_STREAM_END : Z_OK)) throw std::runtime_error("zlib could not deflate the zeros");
  return out;
}

}  // namespace

std::vector<uint8_t> ZipOfZeros(uint64_t ACount) {
  constexpr uint32_t kBlock = 1 << 20;
  const std::vector<uint8_t> block = DeflatedZeros(kBlock, false);
  const std::vector<uint8_t> zeros(kBlock);
  const uLong blockCRC = crc32(0, zeros.data(), kBlock);
  std::vector<uint8_t> stored;
  uLong crc = crc32(0, nullptr, 0);
  uint64_t left = ACount;
  // The test is > and not >=, so that a final block is always left to close the stream: 3 MiB
  // copies the block twice and ends with a full final one. Zero skips the loop and gives an empty
  // final block.
  while (left > kBlock) {
    stored.insert(stored.end(), block.begin(), block.end());
    // Joins two checksums from the length of the second part alone, so the zeros are never read
    // again for each repeat.
    crc = crc32_combine(crc, blockCRC, kBlock);
    left -= kBlock;
  }
  const std::vector<uint8_t> last = DeflatedZeros(static_cast<uint32_t>(left), true);
  stored.insert(stored.end(), last.begin(), last.end());
  crc = crc32_combine(crc, crc32(0, zeros.data(), static_cast<uInt>(left)), static_cast<z_off_t>(left));
  TZipBuilder builder;
  // No plain data is passed, so Add records the checksum and size of nothing; the two lines below
  // put in the real ones.
  TZipBuilderEntry& entry = builder.Add("data", kZipDeflated, std::move(stored), {});
  entry.FCRC = static_cast<uint32_t>(crc);
  entry.FSize = ACount;
  return builder.Build();
}

std::vector<uint8_t> DeflateForZip(std::span<const uint8_t> APlain) { return CompressWithLibZip(APlain, ZIP_CM_DEFLATE); }

std::vector<uint8_t> Bzip2ForZip(std::span<const uint8_t> APlain) { return CompressWithLibZip(APlain, ZIP_CM_BZIP2); }

// Add flags every kZipLZMA entry as having an end marker, so an entry made without one needs
// FFlags cleared to describe its data correctly.
std::vector<uint8_t> LZMAForZip(std::span<const uint8_t> APlain, bool AEndMarker) {
  lzma_options_lzma options;
  lzma_lzma_preset(&options, 6);
  options.dict_size = 1 << 16;
  lzma_stream stream = LZMA_STREAM_INIT;
  std::vector<uint8_t> data;
  if (AEndMarker) {
    const lzma_filter filters[] = {{LZMA_FILTER_LZMA1, &options}, {LZMA_VLI_UNKNOWN, nullptr}};
    if (lzma_raw_encoder(&stream, filters) != LZMA_OK) throw std::runtime_error("liblzma refused the options");
    data = RunLzmaEncoder(stream, APlain);
  } else {
    // MicroLZMA is raw LZMA without end marker whose first byte, always 0 in LZMA, carries the properties instead.
    if (lzma_microlzma_encoder(&stream, &options) != LZMA_OK) throw std::runtime_error("liblzma refused the options");
    data = RunLzmaEncoder(stream, APlain);
    // Puts back the 0 that an LZMA decoder expects; the properties are written separately in the
    // header below.
    data[0] = 0;
  }
  // Version 9.20, then 5 as a 16-bit length: one properties byte and four of dictionary size.
  std::vector<uint8_t> out = {9, 20, 5, 0};
  // Packs the three settings into one byte. With the preset's pb 2, lp 0 and lc 3 this is (2 * 5 +
  // 0) * 9 + 3 = 93, or 0x5D.
  out.push_back(static_cast<uint8_t>((options.pb * 5 + options.lp) * 9 + options.lc));
  Put32(out, options.dict_size);
  PutBytes(out, data);
  return out;
}

// The data is a complete .xz stream with its own headers and CRC-64, unlike the bare LZMA form
// above.
std::vector<uint8_t> XZForZip(std::span<const uint8_t> APlain) {
  lzma_stream stream = LZMA_STREAM_INIT;
  if (lzma_easy_encoder(&stream, 1, LZMA_CHECK_CRC64) != LZMA_OK) throw std::runtime_error("liblzma refused");
  return RunLzmaEncoder(stream, APlain);
}

std::vector<uint8_t> MakeWav(int AFrames, bool ATrailer) {
  std::vector<uint8_t> wav;
  const uint32_t dataBytes = static_cast<uint32_t>(AFrames) * 4;
  PutText(wav, "RIFF");
  // The RIFF size leaves out its own first 8 bytes, hence 36 and not 44. For 600 frames with the
  // trailer it is 36 + 2400 + 18 = 2454.
  Put32(wav, 36 + dataBytes + (ATrailer ? kWavTrailer.size() : 0));
  PutText(wav, "WAVEfmt ");
  Put32(wav, 16);
  Put16(wav, 1);     // PCM
  Put16(wav, 2);     // channels
  Put32(wav, 8000);  // frames per second
  Put32(wav, 8000 * 4);
  Put16(wav, 4);
  Put16(wav, 16);
  PutText(wav, "data");
  Put32(wav, dataBytes);
  for (int i = 0; i < AFrames; ++i) {
    // The left channel is a sawtooth from -15000 to 14400 over 50 frames, the right a slow ramp.
    // The casts keep the low 16 bits, so negative values are stored in two's complement.
    Put16(wav, static_cast<uint16_t>((i % 50) * 600 - 15000));
    Put16(wav, static_cast<uint16_t>(i * 7));
  }
  if (ATrailer) wav.insert(wav.end(), kWavTrailer.begin(), kWavTrailer.end());
  return wav;
}

std::vector<uint8_t> WavPackForZip(std::span<const uint8_t> AWav) {
  // The data size sits in the last four bytes of the header, low byte first, so AWav must hold at
  // least 44 bytes.
  const uint32_t dataBytes = AWav[40] | AWav[41] << 8 | AWav[42] << 16 | uint32_t(AWav[43]) << 24;
  const uint32_t frames = dataBytes / 4;
  std::vector<uint8_t> out;
  WavpackContext* wpc = WavpackOpenFileOutput(WavPackCollect, &out, nullptr);
  WavpackConfig config{};
  config.bytes_per_sample = 2;
  config.bits_per_sample = 16;
  config.channel_mask = 3;
  config.num_channels = 2;
  config.sample_rate = 8000;
  if (!WavpackSetConfiguration64(wpc, &config, frames, nullptr)) throw std::runtime_error("WavPack configuration");
  // A wrapper added before any samples is kept as the file's header, so that unpacking can give
  // back the WAV byte for byte.
  WavpackAddWrapper(wpc, const_cast<uint8_t*>(AWav.data()), kWavHeaderBytes);
  WavpackPackInit(wpc);
  std::vector<int32_t> samples;
  // Two samples for each frame, left and right in turn. The cast to int16_t restores the sign
  // before widening: bytes 68 C5 give -15000.
  for (uint32_t i = 0; i < frames * 2; ++i)
    samples.push_back(static_cast<int16_t>(AWav[kWavHeaderBytes + 2 * i] | AWav[kWavHeaderBytes + 2 * i + 1] << 8));
  // The count is in frames, not samples: 600 frames use up 1200 values.
  WavpackPackSamples(wpc, samples.data(), frames);
  WavpackFlushSamples(wpc);
  // Whatever follows the samples is the trailer. It may be added only after the samples are
  // flushed, and needs a flush of its own to be written out.
  const std::size_t trailer = AWav.size() - kWavHeaderBytes - dataBytes;
  if (trailer > 0) {
    WavpackAddWrapper(wpc, const_cast<uint8_t*>(AWav.data() + kWavHeaderBytes + dataBytes),
                      static_cast<uint32_t>(trailer));
    WavpackFlushSamples(wpc);
  }
  WavpackCloseFile(wpc);
  return out;
}

// The content is fixed, so every call gives the same 2034 bytes.
std::vector<uint8_t> ZipSamplePayload() {
  std::vector<uint8_t> payload = {0x54, 0x45, 0x04, 0x03};
  for (int i = 0; i < 60; ++i) PutText(payload, "Paddock " + std::to_string(i) + ": 2400 kg DM/ha, 12 ha; ");
  return payload;
}

std::vector<uint8_t> ZipSampleArchive(int AMethod) {
  // WavPackForZip reads a WAV header, so that method needs a sound file as its plain data. The
  // same bytes go to Add, which makes the declared checksum and size those of the unpacked entry.
  const std::vector<uint8_t> plain = AMethod == kZipWavPack ? MakeWav(600, true) : ZipSamplePayload();
  TZipBuilder builder;
  switch (AMethod) {
    case kZipStored: builder.AddStored("data", plain); break;
    case kZipDeflated: builder.Add("data", AMethod, DeflateForZip(plain), plain); break;
    case kZipBzip2: builder.Add("data", AMethod, Bzip2ForZip(plain), plain); break;
    case kZipLZMA: builder.Add("data", AMethod, LZMAForZip(plain), plain); break;
    case kZipXZ: builder.Add("data", AMethod, XZForZip(plain), plain); break;
    case kZipWavPack: builder.Add("sound.wav", AMethod, WavPackForZip(plain), plain); break;
    default: throw std::invalid_argument("no sample for this method");
  }
  return builder.Build();
}
