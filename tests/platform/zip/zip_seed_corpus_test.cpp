// The seed corpus of the zip fuzz target: one small archive per compression method, made by the sample builders of
// the test support, and two written by the program's own writer (one deflated in one piece, one in blocks). Run the disabled test once to write them again:
//   platform_tests --gtest_also_run_disabled_tests --gtest_filter='ZipSeedCorpus.DISABLED_Write'
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/zip/lib_zip_container.h"
#include "support/text_files.h"
#include "support/zip_builder.h"

namespace fs = std::filesystem;

namespace {

const struct {
  const char* FFile;
  int FMethod;
} kSeeds[] = {{"stored.zip", kZipStored}, {"deflate.zip", kZipDeflated}, {"bzip2.zip", kZipBzip2},
              {"lzma.zip", kZipLZMA},     {"xz.zip", kZipXZ},            {"wavpack.zip", kZipWavPack}};

// Stock lines of ALength bytes: 4 MiB of them is deflated in blocks on several cores, and still deflates to a
// few kilobytes.
std::vector<uint8_t> Lines(std::size_t ALength) {
  std::string text;
  while (text.size() < ALength) text += "Paddock 12: 340 ewes, 2 rams\r\n";
  text.resize(ALength);
  return std::vector<uint8_t>(text.begin(), text.end());
}

const struct {
  const char* FFile;
  std::size_t FLength;
} kWritten[] = {{"written.zip", 5000}, {"written_in_blocks.zip", std::size_t(4) << 20}};

fs::path CorpusFolder() { return fs::path(TOVREL_TEST_DATA) / ".." / ".." / "fuzz" / "corpus" / "zip"; }

}  // namespace

TEST(ZipSeedCorpus, HoldsOneSmallReadableArchivePerMethod) {
  for (const auto& seed : kSeeds) {
    SCOPED_TRACE(seed.FFile);
    ASSERT_TRUE(fs::is_regular_file(CorpusFolder() / seed.FFile));
    const std::vector<uint8_t> bytes = Bytes(ReadText(CorpusFolder() / seed.FFile));
    EXPECT_LT(bytes.size(), 64u * 1024);
    const auto archive = TLibZipContainer().Open(bytes);
    ASSERT_EQ(archive->Count(), 1u);
    EXPECT_EQ(archive->Entry(0).FMethod, seed.FMethod);
    EXPECT_NO_THROW(archive->ExtractFirst());
  }
}

TEST(ZipSeedCorpus, HoldsArchivesOfTheProgramsWriterThatReadBack) {
  for (const auto& seed : kWritten) {
    SCOPED_TRACE(seed.FFile);
    ASSERT_TRUE(fs::is_regular_file(CorpusFolder() / seed.FFile));
    const std::vector<uint8_t> bytes = Bytes(ReadText(CorpusFolder() / seed.FFile));
    EXPECT_LT(bytes.size(), 64u * 1024);
    const auto archive = TLibZipContainer().Open(bytes);
    ASSERT_EQ(archive->Count(), 1u);
    EXPECT_EQ(archive->Entry(0).FMethod, kZipDeflated);
    EXPECT_EQ(archive->ExtractFirst(), Lines(seed.FLength));
  }
}

TEST(ZipSeedCorpus, DISABLED_Write) {
  fs::create_directories(CorpusFolder());
  for (const auto& seed : kSeeds) {
    const std::vector<uint8_t> bytes = ZipSampleArchive(seed.FMethod);
    std::ofstream out(CorpusFolder() / seed.FFile, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  for (const auto& seed : kWritten) {
    const std::vector<uint8_t> bytes = TLibZipContainer().Write("data", Lines(seed.FLength));
    std::ofstream out(CorpusFolder() / seed.FFile, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
}
