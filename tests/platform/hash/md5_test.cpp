#include "platform/hash/md5.h"

#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace {

std::span<const uint8_t> TextSpan(std::string_view AText) {
  return {reinterpret_cast<const uint8_t*>(AText.data()), AText.size()};
}

}  // namespace

TEST(MD5, KnownVectors) {
  const struct {
    const char* input;
    const char* want;
  } kCases[] = {{"", "D41D8CD98F00B204E9800998ECF8427E"},
                {"abc", "900150983CD24FB0D6963F7D28E17F72"},
                {"message digest", "F96B697D7CB7938D525A2F31AAF161D0"}};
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
  EXPECT_EQ(DigestToHex(md5->Finish()), "D41D8CD98F00B204E9800998ECF8427E");
}

TEST(MD5, HexIsUpperCaseHighHalfFirst) {
  TMD5::TDigest digest{};
  digest[0] = 0x0A;
  digest[15] = 0xF1;
  EXPECT_EQ(DigestToHex(digest), "0A0000000000000000000000000000F1");
}
