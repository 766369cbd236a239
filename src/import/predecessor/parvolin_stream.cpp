/*
 * Decodes the primitive values of a little-endian Parvolin farm file from a memory stream and
 * turns its July-based positions into calendar ones. The readers leave the stream just past what
 * they took, so callers must read fields in file order. The month functions are plain arithmetic
 * and keep no state.
 */
#include "import/predecessor/parvolin_stream.h"

#include <algorithm>
#include <cmath>

#include "common/code_page.h"
#include "common/persist/memory_stream.h"

int16_t ReadParvolinInt16(TMemoryStream& AStream) { return static_cast<int16_t>(AStream.ReadUInt16()); }

uint16_t ReadParvolinUInt16(TMemoryStream& AStream) { return AStream.ReadUInt16(); }

int32_t ReadParvolinInt32(TMemoryStream& AStream) { return AStream.ReadInt32(); }

double ParvolinReal6ToDouble(const uint8_t* ABytes) {
  const int exponent = ABytes[0];
  if (exponent == 0) return 0.0;
  // The mask takes the sign bit out. The bytes 82 00 00 00 00 40 give fraction 2^38, mantissa 1.5
  // and 1.5 × 2^(130 - 129) = 3.0.
  uint64_t fraction = uint64_t(ABytes[5] & 0x7F);
  for (int i = 4; i >= 1; --i) fraction = (fraction << 8) | ABytes[i];
  const double mantissa = 1.0 + std::ldexp(static_cast<double>(fraction), -39);
  const double value = std::ldexp(mantissa, exponent - 129);
  return (ABytes[5] & 0x80) ? -value : value;
}

double ReadParvolinReal6(TMemoryStream& AStream) {
  uint8_t bytes[6];
  AStream.Read(bytes, sizeof bytes);
  return ParvolinReal6ToDouble(bytes);
}

std::string ReadParvolinText13(TMemoryStream& AStream) {
  const size_t length = std::min<size_t>(AStream.ReadByte(), 12);
  // Takes all 12 characters whatever the length byte says, or the next field would start too
  // early.
  const std::string chars = AStream.ReadString(12);
  return Cp1252ToUtf8(std::string_view(chars).substr(0, length));
}

void SkipParvolinBytes(TMemoryStream& AStream, int ACount) { AStream.Seek(ACount); }

int ParvolinPositionMonth(int APosition) {
  const int month = APosition + 6;
  return month > 12 ? month - 12 : month;
}

// The second + 24 lifts the negative remainder C++ gives for a negative number. 1 (early July)
// gives 13, 13 gives 1.
int ParvolinJanuaryHalfMonth(int AHalfMonth) { return (((AHalfMonth + 11) % 24) + 24) % 24 + 1; }

// Day 365 would give 25 without the limit.
int ParvolinDayHalfMonth(int ADay) { return std::min(ADay * 24 / 365 + 1, 24); }
