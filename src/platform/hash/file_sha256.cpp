/*
 * Streams the file through a fixed buffer into an OpenSSL context, so memory use does not grow
 * with the file, then spells the digest in hexadecimal.
 */
#include "platform/hash/file_sha256.h"

#include <openssl/evp.h>

#include <array>
#include <fstream>
#include <memory>

#include "platform/hash/md5.h"

std::string FileSHA256(const std::string& APath) {
  std::ifstream in(APath, std::ios::binary);
  if (!in) return {};
  const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
  if (!context || EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) != 1)
    throw THashError("The SHA-256 digest could not be started.");
  std::array<char, 65536> buffer{};
  while (in) {
    in.read(buffer.data(), buffer.size());
    // The last, short read sets the fail state but still delivers bytes: 70000 bytes arrive as
    // 65536 and then 4464.
    const std::streamsize got = in.gcount();
    if (got > 0 && EVP_DigestUpdate(context.get(), buffer.data(), static_cast<size_t>(got)) != 1)
      throw THashError("The SHA-256 digest could not be computed.");
  }
  // Tells a real read error from the normal end of file.
  if (in.bad()) return {};
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int size = 0;
  if (EVP_DigestFinal_ex(context.get(), digest.data(), &size) != 1)
    throw THashError("The SHA-256 digest could not be computed.");
  static const char kHexDigits[] = "0123456789abcdef";
  std::string text;
  for (unsigned int i = 0; i < size; ++i) {
    text += kHexDigits[digest[i] >> 4];
    text += kHexDigits[digest[i] & 15];
  }
  return text;
}
