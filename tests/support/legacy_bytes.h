#pragma once

#include <cstdint>
#include <string>

#include "common/persist/memory_stream.h"

// Hand-made legacy streams for reader tests: each call appends one value in its legacy form (little-endian; texts as
// a 32-bit byte count and the bytes).
class TLegacyBytes {
public:
  TLegacyBytes& Byte(uint8_t AValue) {
    FStream.WriteByte(AValue);
    return *this;
  }
  TLegacyBytes& Bool(bool AValue) { return Byte(AValue ? 1 : 0); }
  TLegacyBytes& Word(uint16_t AValue) {
    FStream.WriteUInt16(AValue);
    return *this;
  }
  TLegacyBytes& Int(int32_t AValue) {
    FStream.WriteInt32(AValue);
    return *this;
  }
  TLegacyBytes& Single(float AValue) {
    FStream.WriteSingle(AValue);
    return *this;
  }
  TLegacyBytes& Double(double AValue) {
    FStream.WriteDouble(AValue);
    return *this;
  }
  TLegacyBytes& Text(const std::string& ABytes) {
    FStream.WriteInt32(static_cast<int32_t>(ABytes.size()));
    FStream.WriteString(ABytes);
    return *this;
  }
  TLegacyBytes& Zeros(size_t ACount) {
    for (size_t i = 0; i < ACount; ++i) FStream.WriteByte(0);
    return *this;
  }
  TLegacyBytes& Append(const TMemoryStream& AStream) {
    FStream.Write(AStream.Bytes().data(), AStream.Size());
    return *this;
  }

  // The bytes so far, as a stream positioned at its start.
  TMemoryStream Stream() const { return TMemoryStream(FStream.Bytes()); }
  size_t Size() const { return FStream.Size(); }

private:
  TMemoryStream FStream;
};
