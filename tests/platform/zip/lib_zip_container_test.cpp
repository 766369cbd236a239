#include "platform/zip/lib_zip_container.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include <unistd.h>
#include <zlib.h>

#include "platform/console/memory_output.h"
#include "platform/console/output_error.h"
#include "platform/zip/crc32.h"
#include "platform/zip/zip_error.h"
#include "support/text_files.h"
#include "support/zip_builder.h"

namespace {

std::vector<uint8_t> ReadTestFile(const std::string& AName) {
  std::ifstream in(std::string(TOVREL_TEST_DATA) + "/zip/" + AName, std::ios::binary);
  EXPECT_TRUE(in) << AName;
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Whether this process may run on two cores or more: only then are large entries deflated in blocks side by side (and
// written as they come); on one core they are deflated whole, which the tests then expect.
bool SeveralCores() { return TLibZipContainer::UsableCores() >= 2; }

std::vector<uint8_t> RandomBytes(std::size_t ACount) {
  std::mt19937 random(7);
  std::vector<uint8_t> out(ACount);
  for (uint8_t& b : out) b = static_cast<uint8_t>(random());
  return out;
}

// The message of the TZipError that AAction raises, or "" when it raises none.
template <typename F>
std::string ZipErrorOf(F AAction) {
  try {
    AAction();
  } catch (const TZipError& e) {
    return e.what();
  }
  return "";
}

// One entry of each method, made the way the tools that write that method make it.
struct TMethodCase {
  const char* FLabel;
  int FMethod;
  std::vector<uint8_t> FPlain;
  std::vector<uint8_t> FStored;
};

std::vector<TMethodCase> MethodCases() {
  const std::vector<uint8_t> plain = ZipSamplePayload();
  const std::vector<uint8_t> wav = MakeWav(600, true);
  const std::vector<uint8_t> bareWav = MakeWav(333, false);
  return {
      {"stored", kZipStored, plain, plain},
      {"deflate", kZipDeflated, plain, DeflateForZip(plain)},
      {"bzip2", kZipBzip2, plain, Bzip2ForZip(plain)},
      {"LZMA with end marker", kZipLZMA, plain, LZMAForZip(plain, true)},
      {"LZMA without end marker", kZipLZMA, plain, LZMAForZip(plain, false)},
      {"XZ", kZipXZ, plain, XZForZip(plain)},
      {"WavPack with trailing chunk", kZipWavPack, wav, WavPackForZip(wav)},
      {"WavPack without trailing chunk", kZipWavPack, bareWav, WavPackForZip(bareWav)},
  };
}

std::vector<uint8_t> OneEntryArchive(const TMethodCase& ACase) {
  TZipBuilder builder;
  builder.Add("data", ACase.FMethod, ACase.FStored, ACase.FPlain);
  return builder.Build();
}

// The same entry with a false CRC-32 or declared size in its headers.
std::vector<uint8_t> OneEntryArchive(const TMethodCase& ACase, uint32_t ACRC, uint64_t ASize) {
  TZipBuilder builder;
  TZipBuilderEntry& entry = builder.Add("data", ACase.FMethod, ACase.FStored, ACase.FPlain);
  entry.FCRC = ACRC;
  entry.FSize = ASize;
  return builder.Build();
}

// The archive read holds one entry: APayload under AName, stored by AMethod.
void ExpectOneEntry(const TZipArchive& ARead, const std::string& AName, int AMethod, const std::vector<uint8_t>& APayload) {
  ASSERT_EQ(ARead.Count(), 1u);
  const TZipEntryInfo info = ARead.Entry(0);
  EXPECT_EQ(info.FName, AName);
  EXPECT_EQ(info.FMethod, AMethod);
  EXPECT_EQ(info.FSize, APayload.size());
  EXPECT_EQ(info.FCRC, Crc32(APayload));
}

}  // namespace

TEST(LibZipContainer, WritesOneEntryDeflatedOrStoredAndReadsItBack) {
  const struct {
    const char* FLabel;
    std::string FName;
    std::vector<uint8_t> FPayload;
    int FMethod;
  } kCases[] = {
      {"compressible", "data", ZipSamplePayload(), kZipDeflated},
      {"incompressible", "data", RandomBytes(5000), kZipStored},
      {"empty", "data.json", {}, kZipStored},
      {"UTF-8 name", "Weide \xC3\xBC" "ber dem Fluss.json", Bytes("{\n  \"a\": 1\n}"), kZipStored},
  };
  TLibZipContainer zip;
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.FLabel);
    const std::vector<uint8_t> archive = zip.Write(c.FName, c.FPayload);
    ASSERT_GE(archive.size(), 4u);
    EXPECT_EQ(std::vector<uint8_t>(archive.begin(), archive.begin() + 4), (std::vector<uint8_t>{0x50, 0x4B, 0x03, 0x04}));
    const auto read = zip.Open(archive);
    ASSERT_NO_FATAL_FAILURE(ExpectOneEntry(*read, c.FName, c.FMethod, c.FPayload));
    const TZipEntryInfo info = read->Entry(0);
    if (c.FMethod == kZipDeflated) {
      EXPECT_LT(info.FCompressedSize, c.FPayload.size());
    }
    EXPECT_EQ(read->ExtractFirst(), c.FPayload);
  }
}

namespace {

// Text that deflates to about half: words from a small vocabulary with numbers, as farm data looks. Every length is
// the start of one text, made once as far as the longest asked for: the cases ask for tens of megabytes in all, and
// making each afresh took a quarter of these tests.
std::vector<uint8_t> FarmLikeText(std::size_t ACount) {
  static const char* const kWords[] = {"paddock ", "ewes ", "hoggets ", "cover ", "kg DM/ha ", "rotation ", "\r\n"};
  static std::mt19937 random(11);
  static std::string text;
  while (text.size() < ACount) {
    text += kWords[random() % 7];
    text += std::to_string(random() % 100000);
  }
  // Copied whole: byte by byte, the unoptimised conversion from char took as long as the making.
  std::vector<uint8_t> bytes(ACount);
  if (ACount > 0) std::memcpy(bytes.data(), text.data(), ACount);
  return bytes;
}

// The entry's bytes exactly as stored, inflated once by zlib.
std::vector<uint8_t> InflateStored(const std::vector<uint8_t>& AArchive, std::size_t ASize, bool& ASyncFlushed) {
  const std::vector<uint8_t> local(AArchive.begin(), AArchive.begin() + 30);
  const std::size_t start = 30 + (local[26] | local[27] << 8) + (local[28] | local[29] << 8);
  const std::size_t stored = local[18] | local[19] << 8 | local[20] << 16 | static_cast<std::size_t>(local[21]) << 24;
  const uint8_t marker[4] = {0, 0, 0xFF, 0xFF};
  ASyncFlushed = std::search(AArchive.begin() + start, AArchive.begin() + start + stored, marker, marker + 4) !=
                 AArchive.begin() + start + stored;
  std::vector<uint8_t> out(ASize + 1);
  z_stream stream{};
  inflateInit2(&stream, -15);
  stream.next_in = const_cast<uint8_t*>(AArchive.data() + start);
  stream.avail_in = static_cast<uInt>(stored);
  stream.next_out = out.data();
  stream.avail_out = static_cast<uInt>(out.size());
  const int ret = inflate(&stream, Z_FINISH);
  out.erase(out.begin() + static_cast<std::ptrdiff_t>(stream.total_out), out.end());
  inflateEnd(&stream);
  EXPECT_EQ(ret, Z_STREAM_END);
  EXPECT_EQ(stream.avail_in, 0u);
  return out;
}

}  // namespace

TEST(LibZipContainer, LargeEntriesAreDeflatedInBlocksThatEveryReaderReads) {
  const struct {
    const char* FLabel;
    std::size_t FSize;
    bool FBlocks;
  } kCases[] = {{"one block", 1 << 20, false}, {"several blocks", (std::size_t(9) << 20) + 12345, true}};
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("tovrel_zip_blocks_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.FLabel);
    const std::vector<uint8_t> payload = FarmLikeText(c.FSize);
    const std::vector<uint8_t> archive = TLibZipContainer().Write("data", payload);
    EXPECT_LT(archive.size(), payload.size() * 6 / 10);
    // libzip copied the deflated bytes: inflating them once gives the payload back.
    bool syncFlushed = false;
    EXPECT_EQ(InflateStored(archive, payload.size(), syncFlushed), payload);
    EXPECT_EQ(syncFlushed, c.FBlocks && SeveralCores());
    EXPECT_EQ(TLibZipContainer().Open(archive)->ExtractFirst(), payload);
    const std::filesystem::path file = folder / "farm.tvx";
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(archive.data()), static_cast<std::streamsize>(archive.size()));
    const std::string python = "python3 -c \"import sys, zipfile; z = zipfile.ZipFile(sys.argv[1]); "
                               "sys.exit(z.testzip() is not None or len(z.read('data')) != " +
                               std::to_string(payload.size()) + ")\" " + file.string();
    EXPECT_EQ(std::system(python.c_str()), 0);
    EXPECT_EQ(std::system(("unzip -tqq " + file.string()).c_str()), 0);
  }
  std::filesystem::remove_all(folder);
}

TEST(LibZipContainer, DeflatedDataIsInflatedWhereItLiesInTheArchive) {
  // The zip layer's accounting holds the decoded entry alone: the compressed bytes are never copied out.
  const std::vector<uint8_t> sample = ReadTestFile("payload.bin");
  const std::vector<uint8_t> large = FarmLikeText((std::size_t(5) << 20) + 7);
  const struct {
    const char* FLabel;
    std::vector<uint8_t> FArchive;
    const std::vector<uint8_t>& FPayload;
  } kCases[] = {
      {"ours, one block", TLibZipContainer().Write("data", sample), sample},
      {"ours, in blocks", TLibZipContainer().Write("data", large), large},
      {"the zip tool", ReadTestFile("deflated.zip"), sample},
      {"the zip tool streaming", ReadTestFile("streamed.zip"), sample},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.FLabel);
    const auto archive = TLibZipContainer().OpenInPlace(c.FArchive);
    ASSERT_EQ(archive->Entry(0).FMethod, kZipDeflated);
    EXPECT_EQ(archive->ExtractFirst(), c.FPayload);
    EXPECT_EQ(archive->PeakBytes(), c.FPayload.size());
  }
}

namespace {

// An output that refuses every byte from a given size on, as a full disk does.
class TFullOutput : public TMemoryOutput {
public:
  explicit TFullOutput(uint64_t ARoom) : FRoom(ARoom) {}
  void Write(std::span<const uint8_t> ABytes) override {
    if (Position() + ABytes.size() > FRoom) throw TOutputError("Cannot write \"farm.tvx\": No space left on device.");
    ++FWrites;
    FLargestWrite = std::max<std::size_t>(FLargestWrite, ABytes.size());
    TMemoryOutput::Write(ABytes);
  }
  int FWrites = 0;
  std::size_t FLargestWrite = 0;

private:
  uint64_t FRoom;
};

}  // namespace

TEST(LibZipContainer, WritesToAnOutputAsTheArchiveIsMade) {
  const struct {
    const char* FLabel;
    std::vector<uint8_t> FPayload;
  } kCases[] = {
      {"deflated in blocks", FarmLikeText((std::size_t(5) << 20) + 3)},
      {"stored", RandomBytes(300000)},
      {"empty", {}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.FLabel);
    TFullOutput output(UINT64_MAX);
    TLibZipContainer().WriteTo("data", c.FPayload, output);
    // The archive arrived in many pieces, none of them near its whole size, and it is the archive Write makes.
    const std::vector<uint8_t> archive = output.Take();
    if (c.FPayload.size() > 100000) {
      EXPECT_GT(output.FWrites, 10);
      EXPECT_LT(output.FLargestWrite, archive.size() / 4);
    }
    EXPECT_EQ(TLibZipContainer().Open(archive)->ExtractFirst(), c.FPayload);
    const std::vector<uint8_t> inMemory = TLibZipContainer().Write("data", c.FPayload);
    ASSERT_EQ(inMemory.size(), archive.size());
    EXPECT_EQ(TLibZipContainer().Open(inMemory)->Entry(0).FCompressedSize,
              TLibZipContainer().Open(archive)->Entry(0).FCompressedSize);
  }
}

TEST(LibZipContainer, AnOutputThatFailsPassesItsOwnError) {
  const std::vector<uint8_t> payload = FarmLikeText(200000);
  const std::size_t whole = TLibZipContainer().Write("data", payload).size();
  // In the local header, in the data, in the central directory.
  for (const uint64_t room : {uint64_t(10), uint64_t(whole / 2), uint64_t(whole - 10)}) {
    SCOPED_TRACE(room);
    TFullOutput output(room);
    try {
      TLibZipContainer().WriteTo("data", payload, output);
      ADD_FAILURE() << "no error";
    } catch (const TOutputError& e) {
      EXPECT_STREQ(e.what(), "Cannot write \"farm.tvx\": No space left on device.");
    }
  }
  TFullOutput used(UINT64_MAX);
  used.Write(Bytes("x"));
  EXPECT_THROW(TLibZipContainer().WriteTo("data", payload, used), std::logic_error);
}

namespace {

// A writer of APayload in pieces of APiece bytes, counting its calls and noting how much of the archive AOutput
// held when it gave its last piece.
struct TPieceWriter {
  const std::vector<uint8_t>& FPayload;
  std::size_t FPiece;
  const TSeekableOutput& FOutput;
  int FCalls = 0;
  uint64_t FWrittenAtEnd = 0;

  TZipContainer::TPayloadProducer Producer() {
    return [this](const TZipContainer::TPayloadSink& ASink) {
      ++FCalls;
      for (std::size_t at = 0; at < FPayload.size(); at += FPiece)
        ASink(std::span<const uint8_t>(FPayload).subspan(at, std::min(FPiece, FPayload.size() - at)));
      FWrittenAtEnd = FOutput.Size();
    };
  }
};

// The zip tool and Python's zipfile both find the archive whole, with the one entry of ASize bytes.
void ExpectOtherToolsRead(const std::vector<uint8_t>& AArchive, std::size_t ASize) {
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("tovrel_zip_streamed_" + std::to_string(::getpid()) + ".zip");
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(AArchive.data()), static_cast<std::streamsize>(AArchive.size()));
  const std::string python = "python3 -c \"import sys, zipfile; z = zipfile.ZipFile(sys.argv[1]); "
                             "sys.exit(z.testzip() is not None or len(z.read(z.namelist()[0])) != " +
                             std::to_string(ASize) + ")\" " + file.string();
  EXPECT_EQ(std::system(python.c_str()), 0);
  EXPECT_EQ(std::system(("unzip -tqq " + file.string()).c_str()), 0);
  std::filesystem::remove(file);
}

}  // namespace

TEST(LibZipContainer, APayloadGivenByAWriterIsDeflatedAndWrittenAsItComes) {
  constexpr std::size_t kBlock = std::size_t(128) << 10;
  const struct {
    const char* FLabel;
    std::string FName;
    std::vector<uint8_t> FPayload;
    uint64_t FHint;
    std::size_t FPiece;
    bool FStreamed;  // written as it comes (else made whole, as a small payload is)
    int FMethod;
  } kCases[] = {
      {"small, made whole", "data", FarmLikeText(200000), 200000, 7000, false, kZipDeflated},
      {"large, in odd pieces", "data", FarmLikeText((std::size_t(5) << 20) + 12345), (std::size_t(5) << 20) + 12345,
       65543, true, kZipDeflated},
      {"large, one piece", "data", FarmLikeText((std::size_t(5) << 20) + 1), (std::size_t(5) << 20) + 1,
       std::size_t(6) << 20, true, kZipDeflated},
      {"large, ending on a block's end", "data", FarmLikeText(40 * kBlock), 40 * kBlock, kBlock, true, kZipDeflated},
      {"large and incompressible", "data", RandomBytes((std::size_t(5) << 20) + 3), (std::size_t(5) << 20) + 3,
       100000, true, kZipStored},
      {"smaller than expected", "data", FarmLikeText(300000), std::size_t(8) << 20, 4096, true, kZipDeflated},
      {"UTF-8 name", "Weide \xC3\xBC" "ber dem Fluss", FarmLikeText(std::size_t(5) << 20), std::size_t(5) << 20,
       65536, true, kZipDeflated},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.FLabel);
    const bool streamed = c.FStreamed && SeveralCores();
    TFullOutput output(UINT64_MAX);
    TPieceWriter writer{c.FPayload, c.FPiece, output};
    TLibZipContainer().WriteTo(c.FName, c.FHint, writer.Producer(), output);
    const std::vector<uint8_t> archive = output.Take();
    // A stored entry is the payload made a second time, in place of the deflated bytes it did not beat.
    EXPECT_EQ(writer.FCalls, c.FMethod == kZipStored && streamed ? 2 : 1);
    const auto read = TLibZipContainer().Open(archive);
    ASSERT_NO_FATAL_FAILURE(ExpectOneEntry(*read, c.FName, c.FMethod, c.FPayload));
    const TZipEntryInfo info = read->Entry(0);
    EXPECT_EQ(read->ExtractFirst(), c.FPayload);
    if (c.FMethod == kZipStored) {
      // Nothing of the deflated bytes is left behind: headers, the payload, the directory and its end record.
      EXPECT_EQ(archive.size(), 30 + c.FName.size() + c.FPayload.size() + 46 + c.FName.size() + 22);
    } else {
      bool syncFlushed = false;
      EXPECT_EQ(InflateStored(archive, c.FPayload.size(), syncFlushed), c.FPayload);
      EXPECT_EQ(syncFlushed, streamed && c.FPayload.size() > kBlock);
      EXPECT_LT(info.FCompressedSize, c.FPayload.size() * 6 / 10);
    }
    if (streamed && c.FPayload.size() > 4 * kBlock) {
      // The archive went out while the payload was being made, in pieces of about a block.
      EXPECT_GT(writer.FWrittenAtEnd, archive.size() / 2);
      EXPECT_LT(output.FLargestWrite, 2 * kBlock);
    }
    if (!streamed) {
      const std::vector<uint8_t> whole = TLibZipContainer().Write(c.FName, c.FPayload);
      EXPECT_EQ(whole.size(), archive.size());
    }
    ExpectOtherToolsRead(archive, c.FPayload.size());
  }
}

TEST(LibZipContainer, AWriterOrOutputThatFailsHalfWayPassesItsOwnError) {
  const std::vector<uint8_t> payload = FarmLikeText(std::size_t(6) << 20);
  TFullOutput whole(UINT64_MAX);
  TPieceWriter measure{payload, 65536, whole};
  TLibZipContainer().WriteTo("data", payload.size(), measure.Producer(), whole);
  const std::size_t size = whole.Take().size();
  // In the local header, in the data, in the central directory.
  for (const uint64_t room : {uint64_t(10), uint64_t(size / 2), uint64_t(size - 10)}) {
    SCOPED_TRACE(room);
    TFullOutput output(room);
    TPieceWriter writer{payload, 65536, output};
    try {
      TLibZipContainer().WriteTo("data", payload.size(), writer.Producer(), output);
      ADD_FAILURE() << "no error";
    } catch (const TOutputError& e) {
      EXPECT_STREQ(e.what(), "Cannot write \"farm.tvx\": No space left on device.");
    }
  }
  TFullOutput output(UINT64_MAX);
  const auto failing = [&payload](const TZipContainer::TPayloadSink& ASink) {
    ASink(std::span<const uint8_t>(payload).first(std::size_t(3) << 20));
    throw std::runtime_error("The tree could not be written.");
  };
  try {
    TLibZipContainer().WriteTo("data", payload.size(), failing, output);
    ADD_FAILURE() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "The tree could not be written.");
  }
  TFullOutput used(UINT64_MAX);
  used.Write(Bytes("x"));
  TPieceWriter writer{payload, 65536, used};
  EXPECT_THROW(TLibZipContainer().WriteTo("data", payload.size(), writer.Producer(), used), std::logic_error);
}

TEST(LibZipContainer, ReadsArchivesOfTheZipTool) {
  const std::vector<uint8_t> payload = ReadTestFile("payload.bin");
  const struct {
    const char* FFile;
    int FMethod;
    const char* FName;
  } kCases[] = {
      {"stored.zip", kZipStored, "data"},
      {"deflated.zip", kZipDeflated, "data"},
      {"bzip2.zip", kZipBzip2, "data"},
      {"streamed.zip", kZipDeflated, "-"},  // sizes in a data descriptor and zip64 fields
  };
  TLibZipContainer zip;
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.FFile);
    const auto archive = zip.Open(ReadTestFile(c.FFile));
    ASSERT_EQ(archive->Count(), 1u);
    EXPECT_EQ(archive->Entry(0).FMethod, c.FMethod);
    EXPECT_EQ(archive->Entry(0).FName, c.FName);
    EXPECT_EQ(archive->ExtractFirst(), payload);
  }
}

TEST(LibZipContainer, FirstEntryIsTakenWhateverItsName) {
  TLibZipContainer zip;
  const auto archive = zip.Open(ReadTestFile("two_entries.zip"));
  ASSERT_EQ(archive->Count(), 2u);
  EXPECT_EQ(archive->Entry(0).FName, "readme.txt");
  EXPECT_EQ(archive->ExtractFirst(), Bytes("Read me first.\n"));
  EXPECT_EQ(archive->Extract(1), ReadTestFile("payload.bin"));
  EXPECT_THROW(archive->Extract(2), std::out_of_range);
}

TEST(LibZipContainer, DecodesEveryMethodOfOtherTools) {
  TLibZipContainer zip;
  for (const TMethodCase& c : MethodCases()) {
    SCOPED_TRACE(c.FLabel);
    const auto archive = zip.Open(OneEntryArchive(c));
    ASSERT_EQ(archive->Count(), 1u);
    EXPECT_EQ(archive->Entry(0).FMethod, c.FMethod);
    EXPECT_EQ(archive->ExtractFirst(), c.FPlain);
  }
}

TEST(LibZipContainer, WrongChecksumRaisesForEveryMethod) {
  TLibZipContainer zip;
  for (const TMethodCase& c : MethodCases()) {
    SCOPED_TRACE(c.FLabel);
    const auto archive = zip.Open(OneEntryArchive(c, Crc32(c.FPlain) ^ 1, c.FPlain.size()));
    EXPECT_EQ(ZipErrorOf([&] { archive->ExtractFirst(); }),
              "The zip entry \"data\" is damaged: its checksum does not match its contents.");
  }
}

// The local header and the central directory disagree: what the entry holds must match what the central directory
// declares, or the entry is refused. An entry the directory declares empty must have the empty entry's checksum.
TEST(LibZipContainer, HeadersThatDisagreeAreRefused) {
  TLibZipContainer zip;
  const std::vector<TMethodCase> cases = MethodCases();
  for (const TMethodCase& c : {cases[0], cases[1], cases[2]}) {
    const uint32_t crc = Crc32(c.FPlain);
    const uint64_t size = c.FPlain.size();
    const struct {
      const char* FLabel;
      uint32_t FCentralCRC, FLocalCRC;
      uint64_t FCentralSize, FLocalSize;
      const char* FWant;
    } kHeaders[] = {
        {"wrong central CRC", crc ^ 1, crc, size, size, "its checksum does not match its contents."},
        {"wrong central size", crc, crc, size + 7, size, "it holds less data than its stated size."},
        {"declared empty with a checksum", crc, crc, 0, size, "its checksum does not match its contents."},
    };
    for (const auto& h : kHeaders) {
      SCOPED_TRACE(std::string(c.FLabel) + ": " + h.FLabel);
      TZipBuilder builder;
      TZipBuilderEntry& entry = builder.Add("data", c.FMethod, c.FStored, c.FPlain);
      entry.FCRC = h.FCentralCRC;
      entry.FSize = h.FCentralSize;
      entry.FLocalCRC = h.FLocalCRC;
      entry.FLocalSize = h.FLocalSize;
      if (h.FCentralSize == 0) entry.FCompressedSize = 0;
      const std::vector<uint8_t> bytes = builder.Build();
      // No bytes at all are no deflate stream either.
      const std::string want = c.FMethod == kZipDeflated && h.FCentralSize == 0
                                   ? "The zip entry \"data\" is damaged and cannot be decompressed."
                                   : std::string("The zip entry \"data\" is damaged: ") + h.FWant;
      EXPECT_EQ(ZipErrorOf([&] { zip.Open(bytes)->ExtractFirst(); }), want);
      EXPECT_EQ(ZipErrorOf([&] { zip.OpenInPlace(bytes)->ExtractFirst(); }), want);
    }
  }
}

TEST(LibZipContainer, DataRunningPastItsDeclaredSizeIsRefused) {
  TLibZipContainer zip;
  for (const TMethodCase& c : MethodCases()) {
    SCOPED_TRACE(c.FLabel);
    const auto archive = zip.Open(OneEntryArchive(c, Crc32(c.FPlain), c.FPlain.size() / 2));
    // LZMA is decoded to the declared size, where the decoder finds neither the end of the data nor an end marker.
    const std::string want = c.FMethod == kZipLZMA
                                 ? "The zip entry \"data\" is damaged and cannot be decompressed."
                                 : "The zip entry \"data\" is damaged: it holds more data than its stated size.";
    EXPECT_EQ(ZipErrorOf([&] { archive->ExtractFirst(); }), want);
  }
}

TEST(LibZipContainer, DataEndingBeforeItsDeclaredSizeIsRefused) {
  TLibZipContainer zip;
  for (const TMethodCase& c : MethodCases()) {
    SCOPED_TRACE(c.FLabel);
    const auto archive = zip.Open(OneEntryArchive(c, Crc32(c.FPlain), c.FPlain.size() + 10));
    const std::string want = c.FMethod == kZipLZMA
                                 ? "The zip entry \"data\" is damaged and cannot be decompressed."
                                 : "The zip entry \"data\" is damaged: it holds less data than its stated size.";
    EXPECT_EQ(ZipErrorOf([&] { archive->ExtractFirst(); }), want);
  }
}

TEST(LibZipContainer, DeclaredSizeOverTheLimitIsRefusedBeforeAllocating) {
  // Were the declared size allocated, these 4 GB would fail under the sanitizers' allocator before any message.
  const std::vector<uint8_t> plain = ZipSamplePayload();
  const struct {
    const char* FLabel;
    int FMethod;
    std::vector<uint8_t> FStored;
    uint64_t FSize;
    uint64_t FLimit;
    const char* FWant;
  } kCases[] = {
      {"zip64, 4 GiB", kZipDeflated, DeflateForZip(plain), uint64_t(1) << 32, kZipDefaultMaxEntrySize,
       "The zip entry \"data\" is too large to read: 4294967296 bytes, more than the limit of 1073741824 bytes."},
      {"32-bit field, near 4 GiB", kZipLZMA, LZMAForZip(plain), 0xFFFFFFF0u, kZipDefaultMaxEntrySize,
       "The zip entry \"data\" is too large to read: 4294967280 bytes, more than the limit of 1073741824 bytes."},
      {"XZ, 4 GiB", kZipXZ, XZForZip(plain), uint64_t(1) << 32, kZipDefaultMaxEntrySize,
       "The zip entry \"data\" is too large to read: 4294967296 bytes, more than the limit of 1073741824 bytes."},
      {"caller's limit", kZipStored, plain, plain.size(), 1000,
       "The zip entry \"data\" is too large to read: 2034 bytes, more than the limit of 1000 bytes."},
  };
  TLibZipContainer zip;
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.FLabel);
    TZipBuilder builder;
    builder.Add("data", c.FMethod, c.FStored, plain).FSize = c.FSize;
    const auto archive = zip.Open(builder.Build());
    EXPECT_EQ(archive->Entry(0).FSize, c.FSize);
    EXPECT_EQ(ZipErrorOf([&] { archive->Extract(0, c.FLimit); }), c.FWant);
  }
}

TEST(LibZipContainer, DeclaredSizeThatDeflateCannotReachIsRefusedBeforeAllocating) {
  // 2 KB of deflate cannot hold 1 GiB less one byte: refused with next to nothing held, whatever the head check says.
  const std::vector<uint8_t> plain = ZipSamplePayload();
  TZipBuilder builder;
  builder.Add("data", kZipDeflated, DeflateForZip(plain), plain).FSize = (uint64_t(1) << 30) - 1;
  const auto archive = TLibZipContainer().Open(builder.Build());
  bool checked = false;
  EXPECT_EQ(ZipErrorOf([&] { archive->Extract(0, kZipDefaultMaxEntrySize, [&](auto) { checked = true; }); }),
            "The zip entry \"data\" is damaged: it holds less data than its stated size.");
  EXPECT_FALSE(checked);
  EXPECT_LT(archive->PeakBytes(), 64u * 1024);
}

TEST(LibZipContainer, DeclaredCompressedSizeBeyondTheArchiveIsRefusedBeforeAllocating) {
  const std::vector<uint8_t> plain = ZipSamplePayload();
  for (const TMethodCase& c : MethodCases()) {
    SCOPED_TRACE(c.FLabel);
    TZipBuilder builder;
    builder.Add("data", c.FMethod, c.FStored, c.FPlain).FCompressedSize = uint64_t(1) << 32;
    const auto archive = TLibZipContainer().Open(builder.Build());
    EXPECT_EQ(archive->Entry(0).FCompressedSize, uint64_t(1) << 32);
    EXPECT_EQ(ZipErrorOf([&] { archive->ExtractFirst(); }), "The zip entry \"data\" is damaged and cannot be decompressed.");
  }
}

TEST(LibZipContainer, DamagedArchivesAreRefused) {
  const std::vector<uint8_t> good = ZipSampleArchive(kZipDeflated);
  std::vector<uint8_t> noDirectory(good.begin(), good.end() - 30);
  std::vector<uint8_t> badDirectoryOffset = good;
  badDirectoryOffset[badDirectoryOffset.size() - 6] ^= 0x40;
  const struct {
    const char* FLabel;
    std::vector<uint8_t> FBytes;
  } kCases[] = {
      {"empty", {}},
      {"signature only", {0x50, 0x4B, 0x03, 0x04}},
      {"not a zip archive", RandomBytes(300)},
      {"cut short", noDirectory},
      {"directory offset wrong", badDirectoryOffset},
  };
  TLibZipContainer zip;
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.FLabel);
    EXPECT_EQ(ZipErrorOf([&] { zip.Open(c.FBytes); }), "The zip archive is damaged or is not a zip archive.");
  }
}

TEST(LibZipContainer, DamagedEntryDataIsRefused) {
  TLibZipContainer zip;
  for (const TMethodCase& c : MethodCases()) {
    if (c.FMethod == kZipStored) continue;
    SCOPED_TRACE(c.FLabel);
    TMethodCase broken = c;
    for (std::size_t i = broken.FStored.size() / 3; i < broken.FStored.size() / 2; ++i) broken.FStored[i] ^= 0x5A;
    const auto archive = zip.Open(OneEntryArchive(broken));
    const std::string message = ZipErrorOf([&] { archive->ExtractFirst(); });
    EXPECT_TRUE(message == "The zip entry \"data\" is damaged and cannot be decompressed." ||
                message == "The zip entry \"data\" is damaged: its checksum does not match its contents." ||
                message == "The zip entry \"data\" is damaged: it holds more data than its stated size." ||
                message == "The zip entry \"data\" is damaged: it holds less data than its stated size.")
        << message;
  }
}

TEST(LibZipContainer, EntryWithoutDataIsDamagedForOurOwnDecoders) {
  const std::vector<uint8_t> plain = ZipSamplePayload();
  for (const int method : {kZipLZMA, kZipXZ, kZipWavPack}) {
    SCOPED_TRACE(method);
    TZipBuilder builder;
    builder.Add("data", method, {}, plain);
    const auto archive = TLibZipContainer().Open(builder.Build());
    EXPECT_EQ(ZipErrorOf([&] { archive->ExtractFirst(); }), "The zip entry \"data\" is damaged and cannot be decompressed.");
  }
}

TEST(LibZipContainer, ArchiveWithoutEntriesOpensButHasNoFirstEntry) {
  const auto archive = TLibZipContainer().Open(TZipBuilder().Build());
  EXPECT_EQ(archive->Count(), 0u);
  EXPECT_EQ(ZipErrorOf([&] { archive->ExtractFirst(); }), "The zip archive holds no entries.");
}

TEST(LibZipContainer, UnreadableMethodsAndEncryptionAreNamed) {
  const std::vector<uint8_t> plain = ZipSamplePayload();
  TZipBuilder builder;
  builder.Add("ppmd", 98, plain, plain);
  builder.AddStored("secret", plain).FFlags = 0x0001;
  const auto archive = TLibZipContainer().Open(builder.Build());
  EXPECT_EQ(ZipErrorOf([&] { archive->Extract(0); }),
            "The zip entry \"ppmd\" is compressed with a method this program cannot read (method 98).");
  EXPECT_EQ(ZipErrorOf([&] { archive->Extract(1); }), "The zip entry \"secret\" is encrypted and cannot be read.");
}

TEST(LibZipContainer, LZMAHeaderAskingForAHugeDictionaryStillDecodes) {
  // The dictionary is bounded by the data's size, so a header asking for 4 GiB costs nothing.
  const std::vector<uint8_t> plain = ZipSamplePayload();
  std::vector<uint8_t> stored = LZMAForZip(plain);
  stored[5] = stored[6] = stored[7] = stored[8] = 0xFF;
  TZipBuilder builder;
  builder.Add("data", kZipLZMA, stored, plain);
  EXPECT_EQ(TLibZipContainer().Open(builder.Build())->ExtractFirst(), plain);
}

TEST(LibZipContainer, NamesNotFlaggedAsUTF8AreReadAsCodePage437) {
  TZipBuilder builder;
  builder.AddStored("\x81" "ber.txt", Bytes("u"));             // code page 437: 0x81 is u with diaeresis
  builder.AddStored("\xC3\xBC" "ber.txt", Bytes("v")).FFlags = 0x0800;  // flagged UTF-8
  const auto archive = TLibZipContainer().Open(builder.Build());
  EXPECT_EQ(archive->Entry(0).FName, "\xC3\xBC" "ber.txt");
  EXPECT_EQ(archive->Entry(1).FName, "\xC3\xBC" "ber.txt");
}

TEST(LibZipContainer, MessagesShortenLongAndOddNames) {
  const std::string name = std::string(100, 'a') + "\n";
  TZipBuilder builder;
  builder.Add(name, 98, {1}, std::vector<uint8_t>{1});
  const auto archive = TLibZipContainer().Open(builder.Build());
  EXPECT_EQ(ZipErrorOf([&] { archive->Extract(0); }),
            "The zip entry \"" + std::string(80, 'a') +
                "...\" is compressed with a method this program cannot read (method 98).");
  EXPECT_EQ(TZipError::Quoted("a\tb"), "\"a?b\"");
  // Cut before a character that would straddle the 80th byte: 79 letters, then a two-byte "\xC3\xBC".
  EXPECT_EQ(TZipError::Quoted(std::string(79, 'a') + "\xC3\xBC" "xyz"), '"' + std::string(79, 'a') + "...\"");
}
