#pragma once

#include "platform/hash/md5.h"

struct evp_md_ctx_st;

// MD5 through OpenSSL's EVP interface of libcrypto. Owns its digest context.
class TEvpMD5 : public TMD5 {
public:
  TEvpMD5();
  ~TEvpMD5() override;
  TEvpMD5(const TEvpMD5&) = delete;
  TEvpMD5& operator=(const TEvpMD5&) = delete;

  void Update(std::span<const uint8_t> ABytes) override;
  TDigest Finish() override;

private:
  void Restart();

  evp_md_ctx_st* FContext;
};
