#include "common/persist/undo_guid.h"

#include <chrono>
#include <cstdint>
#include <exception>
#include <random>

#include "common/persist/memory_stream.h"
#include "common/persist/read_error.h"
#include "common/persist/value_text.h"

namespace {

// Text position (from 0) of each byte's pair.
constexpr size_t kPairAt[16] = {0, 2, 4, 6, 9, 11, 14, 16, 19, 21, 24, 26, 28, 30, 32, 34};

int GuidHexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

TUndoGUID::TUndoGUID(TUndoObject* AParent, bool ANewGUID) : TUndoProperty(AParent) {
  if (ANewGUID) MakeUnique();
}

void TUndoGUID::SetValue(int AIndex, uint8_t AByte) {
  uint8_t& slot = FValue.at(static_cast<size_t>(AIndex));
  if (slot == AByte) return;
  slot = AByte;
  Change();
}

void TUndoGUID::MakeUnique() {
  // Asking the system for entropy costs a call into the kernel, and a farm makes a new identifier for every object it
  // creates; one generator per thread, seeded from the system once, gives the same spread.
  thread_local std::mt19937_64 generator = [] {
    try {
      std::random_device device;
      std::seed_seq seed{device(), device(), device(), device(), device(), device(), device(), device()};
      return std::mt19937_64(seed);
    } catch (const std::exception&) {
      // Without a system source, the clock still tells programs and threads apart.
      const auto now = static_cast<uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
      return std::mt19937_64(now ^ reinterpret_cast<uintptr_t>(&now));
    }
  }();
  std::array<uint8_t, 16> rfc{};
  for (size_t i = 0; i < 16; i += 8) {
    const uint64_t r = generator();
    for (size_t k = 0; k < 8; ++k) rfc[i + k] = static_cast<uint8_t>(r >> (8 * k));
  }
  rfc[6] = static_cast<uint8_t>((rfc[6] & 0x0F) | 0x40);  // version 4
  rfc[8] = static_cast<uint8_t>((rfc[8] & 0x3F) | 0x80);  // RFC 4122 variant
  // Windows keeps the first three fields least significant byte first.
  FValue = {rfc[3], rfc[2], rfc[1], rfc[0], rfc[5], rfc[4], rfc[7], rfc[6],
            rfc[8], rfc[9], rfc[10], rfc[11], rfc[12], rfc[13], rfc[14], rfc[15]};
}

bool TUndoGUID::Any() const {
  for (uint8_t b : FValue)
    if (b) return true;
  return false;
}

std::string TUndoGUID::GetAsString() const {
  static const char kHex[] = "0123456789abcdef";
  std::string out;
  for (size_t i = 0; i < 16; ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) out += '-';
    out += kHex[FValue[i] >> 4];
    out += kHex[FValue[i] & 0xF];
  }
  return out;
}

void TUndoGUID::SetAsString(std::string_view AText) {
  if (AText.size() < 36) throw TConvertError(value_text::Quoted(AText) + " is not a valid identifier.");
  std::array<uint8_t, 16> bytes{};
  for (size_t i = 0; i < 16; ++i) {
    const int hi = GuidHexDigit(AText[kPairAt[i]]), lo = GuidHexDigit(AText[kPairAt[i] + 1]);
    if (hi < 0 || lo < 0) throw TConvertError(value_text::Quoted(AText) + " is not a valid identifier.");
    bytes[i] = static_cast<uint8_t>(hi * 16 + lo);
  }
  FValue = bytes;
}

void TUndoGUID::ReadStream(TMemoryStream& AStream) { AStream.Read(FValue.data(), FValue.size()); }

void TUndoGUID::WriteStream(TMemoryStream& AStream) const { AStream.Write(FValue.data(), FValue.size()); }

void TUndoGUID::Undo(double ABackTo) {
  UndoRecords(ABackTo, [](const TUndoItem&) {});
}

char TUndoGUID::ReadJSON(TMemoryStream& AStream) {
  std::string content;
  const char delimiter = ReadJSONItem(AStream, content);
  if (content != "null") SetAsString(content);
  return delimiter;
}

std::string TUndoGUID::JSONContent() const { return value_text::InQuotes(GetAsString()); }
