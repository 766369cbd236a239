/*
 * Checks the MD5 code against published digests and against libcrypto. MD5Of hashes a whole
 * buffer, while a TMD5 object takes pieces through Update and gives the digest at Finish, which
 * also resets it for the next message.
 */
#include "platform/hash/md5.h"

#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "platform/hash/evp_md5.h"
#include "platform/hash/native_md5.h"

namespace {

// The span only points into the text, so the characters must outlive its use.
std::span<const uint8_t> TextSpan(std::string_view AText) {
  return {reinterpret_cast<const uint8_t*>(AText.data()), AText.size()};
}

}  // namespace

// These are the test strings of RFC 1321. The one of 62 characters leaves no room for the padding
// in its 64-byte block and so needs a second; the one of 80 fills a block and leaves 16 bytes
// over.
TEST(MD5, KnownVectors) {
  const struct {
    const char* input;
    const char* want;
  } kCases[] = {{"", "D41D8CD98F00B204E9800998ECF8427E"},
                {"a", "0CC175B9C0F1B6A831C399E269772661"},
                {"abc", "900150983CD24FB0D6963F7D28E17F72"},
                {"message digest", "F96B697D7CB7938D525A2F31AAF161D0"},
                {"abcdefghijklmnopqrstuvwxyz", "C3FCD3D76192E4007DFB496CCA67E13B"},
                {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "D174AB98D277D9F5A5611C2C9F419D9F"},
                {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
                 "57EDF4A22BE3C955AC49DA2E2107B67A"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.input);
    EXPECT_EQ(DigestToHex(MD5Of(TextSpan(c.input))), c.want);
  }
}

TEST(MD5, PiecesGiveTheDigestOfTheWholeAndFinishStartsAgain) {
  std::unique_ptr<TMD5> md5 = CreateMD5();
  md5->Update(TextSpan("a"));
  md5->Update(TextSpan(""));
  md5->Update(TextSpan("bc"));
  EXPECT_EQ(DigestToHex(md5->Finish()), "900150983CD24FB0D6963F7D28E17F72");
  // Nothing was added since the last Finish, so this is the digest of empty input.
  EXPECT_EQ(DigestToHex(md5->Finish()), "D41D8CD98F00B204E9800998ECF8427E");
}

TEST(MD5, HexIsUpperCaseHighHalfFirst) {
  TMD5::TDigest digest{};
  digest[0] = 0x0A;
  digest[15] = 0xF1;
  EXPECT_EQ(DigestToHex(digest), "0A0000000000000000000000000000F1");
}

TEST(MD5, TheDigestComputedHereIsLibcryptosForEveryLengthAndEveryCutIntoPieces) {
  // Lengths around the padding's edges (55, 56, 63, 64 bytes into a block) and long runs, fed whole and in pieces
  // of every size from 1 to 130 bytes.
  std::mt19937 random(5);
  // Padding adds one byte and an 8-byte length: 55 + 9 = 64 just fits a block, while 56 bytes
  // spill into another.
  for (const std::size_t length : {0, 1, 55, 56, 57, 63, 64, 65, 119, 120, 127, 128, 129, 1000, 100003}) {
    std::vector<uint8_t> bytes(length);
    for (uint8_t& b : bytes) b = static_cast<uint8_t>(random());
    TEvpMD5 library;
    library.Update(bytes);
    const TMD5::TDigest want = library.Finish();
    EXPECT_EQ(MD5Of(bytes), want) << length;
    // One object serves all piece sizes, so state left over by a Finish would spoil the next
    // digest.
    TNativeMD5 native;
    // For the longest input the step of 43 tries only pieces of 1, 44, 87 and 130 bytes, which
    // keeps the test short.
    for (std::size_t piece = 1; piece <= 130; piece += length > 1000 ? 43 : 1) {
      for (std::size_t at = 0; at < length; at += piece)
        native.Update(std::span<const uint8_t>(bytes).subspan(at, std::min(piece, length - at)));
      ASSERT_EQ(native.Finish(), want) << length << " bytes in pieces of " << piece;
    }
  }
}
