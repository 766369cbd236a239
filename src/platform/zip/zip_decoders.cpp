#include "platform/zip/zip_decoders.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>

#include <lzma.h>
#include <wavpack/wavpack.h>

#include "platform/zip/zip_error.h"

namespace {

constexpr std::size_t kDecodeChunkBytes = 64 * 1024;
constexpr std::size_t kInitialReserve = 64 * 1024;
// Farm data rarely packs tighter than this; a sink reserves what its input would give at this ratio.
constexpr uint64_t kPlausibleExpansion = 16;

// An xz stream names the dictionary it needs, up to 1.5 GiB, whatever the size of the data; 256 MiB covers every
// preset of xz and 7-Zip.
constexpr uint64_t kXZMemoryLimit = uint64_t(256) << 20;

class TLzmaStream {
public:
  TLzmaStream() = default;
  ~TLzmaStream() { lzma_end(&FStream); }
  TLzmaStream(const TLzmaStream&) = delete;
  TLzmaStream& operator=(const TLzmaStream&) = delete;
  lzma_stream* operator->() { return &FStream; }
  lzma_stream* Get() { return &FStream; }

private:
  lzma_stream FStream = LZMA_STREAM_INIT;
};

[[noreturn]] void ThrowLzma(lzma_ret ARet, const std::string& AEntryName) {
  switch (ARet) {
    case LZMA_MEM_ERROR: throw std::bad_alloc();
    case LZMA_MEMLIMIT_ERROR: throw TZipError::EntryNeedsTooMuchMemory(AEntryName);
    default: throw TZipError::EntryDamaged(AEntryName);
  }
}

// Runs an initialised liblzma decoder over AInput to its end into ASink.
void RunLzma(TLzmaStream& AStream, std::span<const uint8_t> AInput, TZipSink& ASink) {
  std::vector<uint8_t> chunk(kDecodeChunkBytes);
  AStream->next_in = AInput.data();
  AStream->avail_in = AInput.size();
  for (;;) {
    AStream->next_out = chunk.data();
    AStream->avail_out = chunk.size();
    const lzma_ret ret = lzma_code(AStream.Get(), LZMA_FINISH);
    ASink.Append(chunk.data(), chunk.size() - AStream->avail_out);
    if (ret == LZMA_STREAM_END) break;
    if (ret != LZMA_OK) ThrowLzma(ret, ASink.EntryName());
  }
}

uint32_t LoadLE32(const uint8_t* AData) {
  return uint32_t(AData[0]) | uint32_t(AData[1]) << 8 | uint32_t(AData[2]) << 16 | uint32_t(AData[3]) << 24;
}

// WavPack reads its input through these callbacks; the source is the entry's bytes in memory.
struct TWavPackSource {
  std::span<const uint8_t> FData;
  int64_t FPosition = 0;

  static TWavPackSource& Of(void* AId) { return *static_cast<TWavPackSource*>(AId); }
  int64_t Size() const { return static_cast<int64_t>(FData.size()); }
};

int32_t WavPackRead(void* AId, void* AData, int32_t ACount) {
  TWavPackSource& s = TWavPackSource::Of(AId);
  const int64_t n = std::min<int64_t>(ACount, s.Size() - s.FPosition);
  if (n <= 0) return 0;  // also keeps an empty entry's null data pointer away from memcpy
  std::memcpy(AData, s.FData.data() + s.FPosition, static_cast<std::size_t>(n));
  s.FPosition += n;
  return static_cast<int32_t>(n);
}

int32_t WavPackWrite(void*, void*, int32_t) { return 0; }

int64_t WavPackGetPosition(void* AId) { return TWavPackSource::Of(AId).FPosition; }

int WavPackSetPosition(void* AId, int64_t APosition) {
  TWavPackSource& s = TWavPackSource::Of(AId);
  if (APosition < 0 || APosition > s.Size()) return -1;
  s.FPosition = APosition;
  return 0;
}

int WavPackSetPositionRelative(void* AId, int64_t ADelta, int AMode) {
  TWavPackSource& s = TWavPackSource::Of(AId);
  int64_t base = 0;
  if (AMode == SEEK_CUR) base = s.FPosition;
  else if (AMode == SEEK_END) base = s.Size();
  else if (AMode != SEEK_SET) return -1;
  if (ADelta < -base || ADelta > s.Size() - base) return -1;
  s.FPosition = base + ADelta;
  return 0;
}

int WavPackPushBack(void* AId, int AByte) {
  TWavPackSource& s = TWavPackSource::Of(AId);
  if (s.FPosition == 0) return EOF;
  --s.FPosition;
  return AByte;
}

int64_t WavPackGetLength(void* AId) { return TWavPackSource::Of(AId).Size(); }
int WavPackCanSeek(void*) { return 1; }
int WavPackTruncate(void*) { return -1; }
int WavPackClose(void*) { return 0; }

class TWavPackContext {
public:
  explicit TWavPackContext(WavpackContext* AContext) : FContext(AContext) {}
  ~TWavPackContext() {
    if (FContext) WavpackCloseFile(FContext);
  }
  TWavPackContext(const TWavPackContext&) = delete;
  TWavPackContext& operator=(const TWavPackContext&) = delete;
  WavpackContext* Get() const { return FContext; }

private:
  WavpackContext* FContext;
};

// The wrapper is the original audio file's own header (or, at the end, its trailing chunks), kept verbatim.
void AppendWrapper(WavpackContext* AContext, TZipSink& ASink) {
  const uint32_t bytes = WavpackGetWrapperBytes(AContext);
  if (bytes == 0) return;
  ASink.Append(WavpackGetWrapperData(AContext), bytes);
  WavpackFreeWrapper(AContext);
}

// Samples come as 32-bit integers; the file held them little-endian in 1 to 4 bytes, 8-bit ones unsigned (RIFF).
void FormatSamples(const int32_t* ASamples, std::size_t ACount, int ABytesPerSample, uint8_t* AOut) {
  for (std::size_t i = 0; i < ACount; ++i) {
    const uint32_t v = static_cast<uint32_t>(ASamples[i]);
    if (ABytesPerSample == 1) {
      *AOut++ = static_cast<uint8_t>(v + 128);
      continue;
    }
    for (int b = 0; b < ABytesPerSample; ++b) *AOut++ = static_cast<uint8_t>(v >> (8 * b));
  }
}

}  // namespace

TZipSink::TZipSink(uint64_t ALimit, uint64_t AInputBytes, const std::string& AEntryName,
                   const TZipHeadCheck& AHeadCheck, uint64_t AOtherBytes)
    : FLimit(ALimit), FInputBytes(AInputBytes), FEntryName(AEntryName), FHeadCheck(AHeadCheck),
      FOtherBytes(AOtherBytes) {
  if (!FHeadCheck) FHeadPassed = true;
  Reserve(FHeadPassed ? AInputBytes * kPlausibleExpansion + kInitialReserve : kZipHeadBytes);
}

void TZipSink::Reserve(uint64_t ABytes) {
  FData.reserve(static_cast<std::size_t>(std::min<uint64_t>(FLimit, ABytes)));
  FPeakBytes = std::max<uint64_t>(FPeakBytes, FData.capacity() + FOtherBytes);
}

void TZipSink::PassHead() {
  FHeadCheck(std::span<const uint8_t>(FData.data(), std::min<std::size_t>(FData.size(), kZipHeadBytes)));
  FHeadPassed = true;
  Reserve(FInputBytes * kPlausibleExpansion + kInitialReserve);
}

void TZipSink::Append(const uint8_t* AData, std::size_t ACount) {
  if (ACount > FLimit - FData.size()) throw TZipError::EntryLonger(FEntryName);
  if (!FHeadPassed) {
    const std::size_t head = std::min<std::size_t>(ACount, kZipHeadBytes - FData.size());
    FData.insert(FData.end(), AData, AData + head);
    AData += head;
    ACount -= head;
    if (FData.size() < kZipHeadBytes) return;
    PassHead();
  }
  FData.insert(FData.end(), AData, AData + ACount);
  FPeakBytes = std::max<uint64_t>(FPeakBytes, FData.capacity() + FOtherBytes);
}

std::vector<uint8_t> TZipSink::Take() {
  if (!FHeadPassed) PassHead();
  return std::move(FData);
}

void DecodeZipLZMA(std::span<const uint8_t> ARaw, TZipSink& ASink) {
  const uint64_t size = ASink.Limit();
  const std::string& entryName = ASink.EntryName();
  // The entry starts with the LZMA SDK version (2 bytes), the size of the properties (2 bytes, always 5) and the
  // properties (lc, lp and pb in one byte, then the dictionary size); raw LZMA data follows, with or without an end
  // marker, so the decoder is told the declared size.
  constexpr std::size_t kHeaderBytes = 9;
  if (ARaw.size() < kHeaderBytes || ARaw[2] != 5 || ARaw[3] != 0) throw TZipError::EntryDamaged(entryName);
  unsigned props = ARaw[4];
  if (props >= 9 * 5 * 5) throw TZipError::EntryDamaged(entryName);
  lzma_options_lzma options{};
  options.lc = props % 9;
  props /= 9;
  options.lp = props % 5;
  options.pb = props / 5;
  // A dictionary larger than the data is never used, and the header may ask for 4 GiB.
  const uint64_t dictionary = LoadLE32(ARaw.data() + 5);
  options.dict_size = static_cast<uint32_t>(
      std::clamp<uint64_t>(dictionary, LZMA_DICT_SIZE_MIN, std::max<uint64_t>(size, LZMA_DICT_SIZE_MIN)));
  options.ext_flags = LZMA_LZMA1EXT_ALLOW_EOPM;
  lzma_set_ext_size(options, size);
  const lzma_filter filters[] = {{LZMA_FILTER_LZMA1EXT, &options}, {LZMA_VLI_UNKNOWN, nullptr}};
  TLzmaStream stream;
  const lzma_ret ret = lzma_raw_decoder(stream.Get(), filters);
  if (ret != LZMA_OK) ThrowLzma(ret, entryName);
  RunLzma(stream, ARaw.subspan(kHeaderBytes), ASink);
}

void DecodeZipXZ(std::span<const uint8_t> ARaw, TZipSink& ASink) {
  TLzmaStream stream;
  const lzma_ret ret = lzma_stream_decoder(stream.Get(), kXZMemoryLimit, 0);
  if (ret != LZMA_OK) ThrowLzma(ret, ASink.EntryName());
  RunLzma(stream, ARaw, ASink);
}

void DecodeZipWavPack(std::span<const uint8_t> ARaw, TZipSink& ASink) {
  const std::string& entryName = ASink.EntryName();
  WavpackStreamReader64 reader{WavPackRead,     WavPackWrite,    WavPackGetPosition, WavPackSetPosition,
                               WavPackSetPositionRelative,       WavPackPushBack,    WavPackGetLength,
                               WavPackCanSeek,  WavPackTruncate, WavPackClose};
  TWavPackSource source{ARaw};
  char error[128] = {};
  TWavPackContext context(WavpackOpenFileInputEx64(&reader, &source, nullptr, error, OPEN_WRAPPER, 0));
  WavpackContext* wpc = context.Get();
  if (!wpc) throw TZipError::EntryDamaged(entryName);
  const int channels = WavpackGetNumChannels(wpc);
  const int bytesPerSample = WavpackGetBytesPerSample(wpc);
  if (channels < 1 || bytesPerSample < 1 || bytesPerSample > 4) throw TZipError::EntryDamaged(entryName);

  TZipSink& sink = ASink;
  AppendWrapper(wpc, sink);
  const uint32_t frames = std::max<uint32_t>(1, 16384 / static_cast<uint32_t>(channels));
  std::vector<int32_t> samples(std::size_t(frames) * channels);
  std::vector<uint8_t> bytes(samples.size() * bytesPerSample);
  for (;;) {
    const uint32_t unpacked = WavpackUnpackSamples(wpc, samples.data(), frames);
    if (unpacked == 0) break;
    const std::size_t count = std::size_t(unpacked) * channels;
    FormatSamples(samples.data(), count, bytesPerSample, bytes.data());
    sink.Append(bytes.data(), count * bytesPerSample);
  }
  if (WavpackGetNumErrors(wpc) > 0) throw TZipError::EntryDamaged(entryName);
  // The trailing chunks travel in the last block, which the samples may not have reached.
  if (WavpackGetWrapperBytes(wpc) == 0) WavpackSeekTrailingWrapper(wpc);
  AppendWrapper(wpc, sink);
}
