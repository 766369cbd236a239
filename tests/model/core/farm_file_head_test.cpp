/*
 * Pins down how the first words of a farm file decide whether it can be opened: the version word,
 * the file code and optional padding words in front of the version. The refusal tests compare
 * whole messages, since the reason for a refusal reaches the caller only as the text of a
 * TReadError. The stream tests write or spell out the bytes and read them back in file order.
 */
#include "model/core/farm_file_head.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "common/persist/memory_stream.h"
#include "common/persist/read_error.h"

namespace {

const std::string kParvolin3 =
    "This file cannot be opened as it was created by Parvolin 3 or earlier. (You can use Parvolin 4 to convert it "
    "into a useable format.)";
const std::string kPreRelease =
    "This file cannot be opened as it was created by an early pre-release version of Parvolin 5.";
const std::string kUpgrade =
    "You will need to upgrade to a newer version in order to open this file - try \"Check for Updates\" in the Help "
    "menu.";

// Turns acceptance into an empty string so one table can hold both outcomes. Exceptions other than
// TReadError pass through and fail the test.
std::string RefusalOf(int AVersion) {
  try {
    CheckLegacyFarmVersion(AVersion);
  } catch (const TReadError& e) {
    return e.what();
  }
  return "";
}

TEST(FarmFileHead, LegacyVersionGates) {
  // The cases sit on both sides of each limit: 3999 and 4000, 4999 and 5000, 5069 and 5070, 8002
  // and 8003.
  const struct {
    int version;
    std::string want;
  } kCases[] = {
      {-1, kParvolin3},  {3999, kParvolin3}, {4000, ""},   {4999, ""},           {5000, kPreRelease},
      {5069, kPreRelease}, {5070, ""},       {6504, ""},   {7011, ""},           {8002, ""},
      {8003, kUpgrade},  {32767, kUpgrade},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.version);
    EXPECT_EQ(RefusalOf(c.version), c.want);
  }
}

TEST(FarmFileHead, FileCodeNamesTheEditionOfTheCode) {
  // Code 0 passes with both flags off; with the second argument true, codes 17 and 5 pass as well.
  EXPECT_NO_THROW(CheckFarmFileCode(0, false, false));
  EXPECT_NO_THROW(CheckFarmFileCode(17, true, false));
  EXPECT_NO_THROW(CheckFarmFileCode(17, true, true));
  EXPECT_NO_THROW(CheckFarmFileCode(5, true, true));
  const struct {
    int32_t code;
    bool tagged;
    const char* want;
  } kCases[] = {
      {17, false, "Tovrel Quenlar cannot open Tovrel edition 17 files."},
      {17, true, "Tovrel Quenlar cannot open Tovrel edition 17 files."},
      {5, false, "Tovrel Quenlar cannot open files of this kind (code 5)."},
      {-1, true, "Tovrel Quenlar cannot open files of this kind (code -1)."},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.code);
    try {
      CheckFarmFileCode(c.code, false, c.tagged);
      FAIL();
    } catch (const TReadError& e) {
      EXPECT_STREQ(e.what(), c.want);
    }
  }
}

TEST(FarmFileHead, TheRefusalOfAFormThisBuildCannotRead) {
  try {
    RefusePredecessorFile();
    FAIL();
  } catch (const TReadError& e) {
    EXPECT_STREQ(e.what(),
                 "This file cannot be opened as it was created by Parvolin 4, and this version of Tovrel Quenlar "
                 "cannot convert Parvolin 4 files.");
  }
}

TEST(FarmFileHead, PaddingWordsAreSkippedUnreadAndWrittenInRange) {
  TMemoryStream stream;
  WriteFarmPadding(stream, 3);
  stream.WriteUInt16(8002);
  // Three padding words of 4 bytes and a version word of 2 make 14.
  ASSERT_EQ(stream.Size(), 14u);
  stream.SetPosition(0);
  for (int i = 0; i < 3; ++i) {
    const int32_t word = stream.ReadInt32();
    EXPECT_GE(word, 0);
    EXPECT_LE(word, 2147483646);
  }
  stream.SetPosition(0);
  SkipFarmPadding(stream, 3);
  EXPECT_EQ(ReadFarmVersion(stream), 8002);

  TMemoryStream none;
  WriteFarmPadding(none, 0);
  EXPECT_EQ(none.Size(), 0u);
  TMemoryStream shortStream(std::string("\x01\x02", 2));
  EXPECT_THROW(SkipFarmPadding(shortStream, 1), TReadError);
}

TEST(FarmFileHead, VersionWordIsSigned) {
  // Low byte first: FF FF is -1 as a signed 16-bit word, and 63 1B is 0x1B63, or 7011.
  TMemoryStream stream(std::string("\xFF\xFF\x63\x1B", 4));
  EXPECT_EQ(ReadFarmVersion(stream), -1);
  EXPECT_EQ(ReadFarmVersion(stream), 7011);
}

}  // namespace
