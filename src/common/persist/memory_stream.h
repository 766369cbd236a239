#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// A growable byte buffer with a position: the stream every stored form is read from and written to. Numbers are
// little-endian. Reading past the end raises TReadError before anything is copied or allocated.
//
// A stream can instead hand its bytes on as a writer produces them (HandOn): for a writer that only appends and whose
// bytes are wanted once, in order (a digest of a stored form), so that no buffer of the whole form is ever built.
class TMemoryStream {
public:
  using TBytesTaker = std::function<void(std::span<const uint8_t>)>;

  TMemoryStream() = default;
  explicit TMemoryStream(std::vector<uint8_t> ABytes) : FData(std::move(ABytes)) {}
  explicit TMemoryStream(std::string_view ABytes) : FData(ABytes.begin(), ABytes.end()) {}

  size_t Size() const { return FData.size(); }
  size_t Position() const { return FPosition; }
  void SetPosition(size_t APosition);  // may stand at the end, not past it
  size_t Remaining() const { return FData.size() - FPosition; }
  void Seek(int64_t ADelta);  // relative move; raises TReadError when it would leave the stream
  void Clear();
  // Room for ACount bytes in all, so that a writer that knows its size grows the buffer once.
  void Reserve(size_t ACount) { FData.reserve(ACount); }

  // From now on, whenever AChunk bytes or more are held, they go to ATaker and the buffer starts again empty, so that
  // Size and Position count only the bytes held. Flush hands on the rest.
  void HandOn(TBytesTaker ATaker, size_t AChunk);
  void Flush();
  bool HandsOn() const { return static_cast<bool>(FTaker); }

  // From now on the bytes that reading has passed are given back to the system as it goes: for a large stream read
  // once from front to back (a farm file's entry under the tagged reader), whose read part would otherwise stay
  // resident beside the tree it becomes. Bytes more than kKeptBehind before the position read as zeros afterwards,
  // so only forward moves and short looks back stay valid.
  void ReleaseWhileReading();
  static constexpr size_t kKeptBehind = size_t(64) << 10;

  const std::vector<uint8_t>& Bytes() const { return FData; }
  std::vector<uint8_t>& Bytes() { return FData; }
  std::string AsString() const { return std::string(FData.begin(), FData.end()); }

  void Read(void* ABuffer, size_t ACount);
  // Reads up to ACount bytes; returns how many there were. Never raises.
  size_t TryRead(void* ABuffer, size_t ACount);
  std::vector<uint8_t> ReadBytes(size_t ACount);
  std::string ReadString(size_t ACount);  // ACount raw bytes
  uint8_t ReadByte() { return ReadFixed<uint8_t>(); }
  uint16_t ReadUInt16() { return ReadFixed<uint16_t>(); }
  int32_t ReadInt32() { return ReadFixed<int32_t>(); }
  uint32_t ReadUInt32() { return ReadFixed<uint32_t>(); }
  float ReadSingle() { return ReadFixed<float>(); }
  double ReadDouble() { return ReadFixed<double>(); }

  void Write(const void* ABuffer, size_t ACount);
  void WriteString(std::string_view ABytes) { Write(ABytes.data(), ABytes.size()); }
  // The commonest write (a compact integer's byte), inline where it is a plain append to a buffer with room that is
  // not yet due to hand its bytes on.
  [[gnu::always_inline]] void WriteByte(uint8_t AValue) {
    const size_t size = FData.size();
    if (FPosition == size && size < FData.capacity() && size + 1 < FHandOnAt) {
      FData.push_back(AValue);
      FPosition = size + 1;
    } else {
      Write(&AValue, 1);
    }
  }
  void WriteUInt16(uint16_t AValue);
  void WriteInt32(int32_t AValue);
  void WriteUInt32(uint32_t AValue);
  void WriteSingle(float AValue);
  void WriteDouble(double AValue);

private:
  // A value of a few bytes, inline: the readers take most of a stored form a byte or a number at a time. Where the
  // bytes run out or reading is due to release what it passed, Read does it, with its error.
  template <class TValue>
  TValue ReadFixed() {
    TValue value;
    if (sizeof value <= Remaining() && FPosition + sizeof value < FReleaseAt) {
      std::memcpy(&value, FData.data() + FPosition, sizeof value);
      FPosition += sizeof value;
    } else {
      Read(&value, sizeof value);
    }
    return value;
  }
  void Require(size_t ACount) const;
  void Advance(size_t ACount) {
    FPosition += ACount;
    if (FPosition >= FReleaseAt) ReleaseBehind();
  }
  void ReleaseBehind();

  std::vector<uint8_t> FData;
  size_t FPosition = 0;
  TBytesTaker FTaker;
  size_t FHandOnAt = std::numeric_limits<size_t>::max();  // held bytes that make Write hand them on
  size_t FReleaseAt = std::numeric_limits<size_t>::max();  // the position that makes reading release what it passed
};
