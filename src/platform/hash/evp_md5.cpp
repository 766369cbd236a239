/*
 * Wraps one OpenSSL context that is started in the constructor, fed by updates and started again
 * after each finish, so one object can compute many digests in turn.
 */
#include "platform/hash/evp_md5.h"

#include <openssl/evp.h>

TEvpMD5::TEvpMD5() : FContext(EVP_MD_CTX_new()) {
  if (!FContext) throw THashError("The MD5 digest could not be created.");
  try {
    Restart();
  } catch (...) {
    // The destructor does not run when a constructor throws, so the context is freed here.
    EVP_MD_CTX_free(FContext);
    throw;
  }
}

TEvpMD5::~TEvpMD5() { EVP_MD_CTX_free(FContext); }

void TEvpMD5::Restart() {
  if (EVP_DigestInit_ex(FContext, EVP_md5(), nullptr) != 1) throw THashError("The MD5 digest could not be started.");
}

void TEvpMD5::Update(std::span<const uint8_t> ABytes) {
  if (ABytes.empty()) return;
  if (EVP_DigestUpdate(FContext, ABytes.data(), ABytes.size()) != 1)
    throw THashError("The MD5 digest could not be computed.");
}

TMD5::TDigest TEvpMD5::Finish() {
  TDigest digest{};
  unsigned int size = 0;
  if (EVP_DigestFinal_ex(FContext, digest.data(), &size) != 1 || size != digest.size())
    throw THashError("The MD5 digest could not be computed.");
  // A finalised context accepts no more data until it is initialised again.
  Restart();
  return digest;
}
