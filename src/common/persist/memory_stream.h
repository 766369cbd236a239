#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A growable byte buffer with a position: the stream every stored form is read from and written to. Numbers are
// little-endian. Reading past the end raises TReadError before anything is copied or allocated.
//
// A stream can instead hand its bytes on as a writer produces them (HandOn): for a writer that only appends and whose
// bytes are wanted once, in order (a digest of a stored form), so that no buffer of the whole form is ever built.
//
// Short appends go into room the buffer sets aside past its bytes, a few KiB at a time from the room it has reserved,
// so that the tagged writer's millions of one-byte values are plain stores. That room is never part of the stream:
// Size and Bytes hold the written bytes alone (Bytes gives the room back first).
class TMemoryStream {
public:
  using TBytesTaker = std::function<void(std::span<const uint8_t>)>;

  TMemoryStream() = default;
  explicit TMemoryStream(std::vector<uint8_t> ABytes) : FData(std::move(ABytes)) {}
  explicit TMemoryStream(std::string_view ABytes) : FData(ABytes.begin(), ABytes.end()) {}
  TMemoryStream(const TMemoryStream&) = default;
  TMemoryStream& operator=(const TMemoryStream&) = default;
  // A stream moved from holds nothing, room included.
  TMemoryStream(TMemoryStream&& AOther) noexcept { *this = std::move(AOther); }
  TMemoryStream& operator=(TMemoryStream&& AOther) noexcept {
    FData = std::move(AOther.FData);
    FRoom = std::exchange(AOther.FRoom, 0);
    FPosition = std::exchange(AOther.FPosition, 0);
    FTaker = std::move(AOther.FTaker);
    FHandOnAt = AOther.FHandOnAt;
    FReleaseAt = AOther.FReleaseAt;
    return *this;
  }

  size_t Size() const { return FData.size() - FRoom; }
  size_t Position() const { return FPosition; }
  void SetPosition(size_t APosition);  // may stand at the end, not past it
  size_t Remaining() const { return Size() - FPosition; }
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

  const std::vector<uint8_t>& Bytes() const {
    GiveRoomBack();
    return FData;
  }
  std::vector<uint8_t>& Bytes() {
    GiveRoomBack();
    return FData;
  }
  // The written bytes in place, for a writer that puts a value into what it wrote before: unlike Bytes, this keeps
  // the room set aside for appends. Valid up to the next write.
  uint8_t* Data() { return FData.data(); }
  // Moves the bytes from AAt to the end on by ACount (AAt at most Size), for a writer that puts a longer value in
  // before them; the ACount bytes from AAt are left as they were, for it to fill. The position stays.
  void OpenRoomAt(size_t AAt, size_t ACount);
  std::string AsString() const { return std::string(FData.begin(), FData.begin() + static_cast<std::ptrdiff_t>(Size())); }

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
    if (FRoom != 0 && FPosition == FData.size() - FRoom && FPosition + 1 < FHandOnAt) {
      FData.data()[FPosition++] = AValue;
      --FRoom;
    } else {
      Write(&AValue, 1);
    }
  }
  void WriteUInt16(uint16_t AValue) { WriteFixed(AValue); }
  void WriteInt32(int32_t AValue) { WriteFixed(AValue); }
  void WriteUInt32(uint32_t AValue) { WriteFixed(AValue); }
  void WriteSingle(float AValue) { WriteFixed(AValue); }
  void WriteDouble(double AValue) { WriteFixed(AValue); }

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
  // A number appended, inline, into the room set aside when there is enough of it and no hand-on is due; else Write
  // does it.
  template <class TValue>
  void WriteFixed(TValue AValue) {
    if (FRoom >= sizeof AValue && FPosition == FData.size() - FRoom && FPosition + sizeof AValue < FHandOnAt) {
      std::memcpy(FData.data() + FPosition, &AValue, sizeof AValue);
      FPosition += sizeof AValue;
      FRoom -= sizeof AValue;
    } else {
      Write(&AValue, sizeof AValue);
    }
  }
  void Require(size_t ACount) const;
  void Advance(size_t ACount) {
    FPosition += ACount;
    if (FPosition >= FReleaseAt) ReleaseBehind();
  }
  void ReleaseBehind();
  // Sets aside more room for appends within the buffer's capacity, at least ACount bytes where it can.
  void MakeRoom(size_t ACount);
  void GiveRoomBack() const {
    if (FRoom != 0) DropRoom();
  }
  void DropRoom() const;

  // The written bytes, then FRoom bytes of room for appends (zeros, not part of the stream). Mutable so that a const
  // reader of Bytes sees the written bytes alone.
  mutable std::vector<uint8_t> FData;
  mutable size_t FRoom = 0;
  size_t FPosition = 0;
  TBytesTaker FTaker;
  size_t FHandOnAt = std::numeric_limits<size_t>::max();  // held bytes that make Write hand them on
  size_t FReleaseAt = std::numeric_limits<size_t>::max();  // the position that makes reading release what it passed
};
