#include "platform/hash/native_md5.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>

namespace {

// The per-step shifts and the sines' integer parts of RFC 1321.
constexpr int kShift[64] = {7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22,
                            5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20,
                            4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23,
                            6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21};
constexpr uint32_t kSine[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};

uint32_t LoadLittle(const uint8_t* ABytes) {
  return uint32_t(ABytes[0]) | uint32_t(ABytes[1]) << 8 | uint32_t(ABytes[2]) << 16 | uint32_t(ABytes[3]) << 24;
}

// One step of round R: a = b + ((a + F(b, c, d) + word + sine) rotated left by the step's shift.
template <int R>
inline void Step(uint32_t& a, uint32_t b, uint32_t c, uint32_t d, uint32_t AWord, uint32_t ASine, int AShift) {
  uint32_t f;
  if constexpr (R == 0)
    f = d ^ (b & (c ^ d));
  else if constexpr (R == 1)
    f = c ^ (d & (b ^ c));
  else if constexpr (R == 2)
    f = b ^ c ^ d;
  else
    f = c ^ (b | ~d);
  a = b + std::rotl(a + f + AWord + ASine, AShift);
}

// The sixteen steps of round R, unrolled: the word of step i is (first + i * stride) mod 16.
template <int R, int First, int Stride, std::size_t... I>
inline void Round(uint32_t& a, uint32_t& b, uint32_t& c, uint32_t& d, const uint32_t* AWords,
                  std::index_sequence<I...>) {
  // Each step works on the state turned by one place: a, b, c, d; then d, a, b, c; and so on.
  (
      [&] {
        constexpr int i = static_cast<int>(I);
        constexpr int k = R * 16 + i;
        constexpr uint32_t word = (First + i * Stride) & 15;
        if constexpr (i % 4 == 0)
          Step<R>(a, b, c, d, AWords[word], kSine[k], kShift[k]);
        else if constexpr (i % 4 == 1)
          Step<R>(d, a, b, c, AWords[word], kSine[k], kShift[k]);
        else if constexpr (i % 4 == 2)
          Step<R>(c, d, a, b, AWords[word], kSine[k], kShift[k]);
        else
          Step<R>(b, c, d, a, AWords[word], kSine[k], kShift[k]);
      }(),
      ...);
}

}  // namespace

void TNativeMD5::Block(const uint8_t* ABlock) {
  uint32_t words[16];
  for (int i = 0; i < 16; ++i) words[i] = LoadLittle(ABlock + 4 * i);
  uint32_t a = FState[0], b = FState[1], c = FState[2], d = FState[3];
  constexpr auto steps = std::make_index_sequence<16>();
  Round<0, 0, 1>(a, b, c, d, words, steps);
  Round<1, 1, 5>(a, b, c, d, words, steps);
  Round<2, 5, 3>(a, b, c, d, words, steps);
  Round<3, 0, 7>(a, b, c, d, words, steps);
  FState[0] += a;
  FState[1] += b;
  FState[2] += c;
  FState[3] += d;
}

void TNativeMD5::Update(std::span<const uint8_t> ABytes) {
  FLength += ABytes.size();
  if (FPendingCount) {
    const std::size_t n = std::min(ABytes.size(), FPending.size() - FPendingCount);
    std::memcpy(FPending.data() + FPendingCount, ABytes.data(), n);
    FPendingCount += n;
    ABytes = ABytes.subspan(n);
    if (FPendingCount < FPending.size()) return;
    Block(FPending.data());
    FPendingCount = 0;
  }
  while (ABytes.size() >= 64) {
    Block(ABytes.data());
    ABytes = ABytes.subspan(64);
  }
  if (!ABytes.empty()) std::memcpy(FPending.data(), ABytes.data(), ABytes.size());
  FPendingCount = ABytes.size();
}

TMD5::TDigest TNativeMD5::Finish() {
  // The padding: a one bit, zeros up to 56 bytes into a block, then the length in bits, little-endian.
  const uint64_t bits = FLength * 8;
  uint8_t tail[72] = {0x80};
  const std::size_t padding = (FPendingCount < 56 ? 56 : 120) - FPendingCount;
  for (int i = 0; i < 8; ++i) tail[padding + i] = static_cast<uint8_t>(bits >> (8 * i));
  Update(std::span<const uint8_t>(tail, padding + 8));
  TDigest digest{};
  for (int i = 0; i < 4; ++i)
    for (int k = 0; k < 4; ++k) digest[4 * i + k] = static_cast<uint8_t>(FState[i] >> (8 * k));
  Restart();
  return digest;
}

void TNativeMD5::Restart() {
  FState = {0x67452301u, 0xEFCDAB89u, 0x98BADCFEu, 0x10325476u};
  FPendingCount = 0;
  FLength = 0;
}
