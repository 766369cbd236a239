/*
 * Both ways to a digest use the native implementation, so they agree for equal bytes.
 */
#include "platform/hash/md5.h"

#include "platform/hash/native_md5.h"

std::unique_ptr<TMD5> CreateMD5() { return std::make_unique<TNativeMD5>(); }

TMD5::TDigest MD5Of(std::span<const uint8_t> ABytes) {
  TNativeMD5 md5;
  md5.Update(ABytes);
  return md5.Finish();
}

std::string DigestToHex(const TMD5::TDigest& ADigest) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text;
  text.reserve(ADigest.size() * 2);
  for (const uint8_t b : ADigest) {
    // The byte 0x3C gives "3" from its high half, then "C".
    text += kDigits[b >> 4];
    text += kDigits[b & 0x0F];
  }
  return text;
}
