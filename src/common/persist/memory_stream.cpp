#include "common/persist/memory_stream.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <stdexcept>

#include "common/persist/read_error.h"
#include "platform/memory/process_heap.h"

namespace {
// Room for appends is set aside this many bytes at a time: a few pages, zero-filled once before they are written.
constexpr size_t kRoomStep = size_t(16) << 10;
}  // namespace

static_assert(std::endian::native == std::endian::little, "stored forms are little-endian; this build assumes a little-endian machine");

void TMemoryStream::Require(size_t ACount) const {
  if (ACount > Remaining()) throw TReadError("The data ends before the end of a stored value.");
}

void TMemoryStream::SetPosition(size_t APosition) {
  if (APosition > Size()) throw TReadError("The data ends before the end of a stored value.");
  FPosition = APosition;
}

void TMemoryStream::Seek(int64_t ADelta) {
  if (ADelta < 0 && static_cast<uint64_t>(-ADelta) > FPosition)
    throw TReadError("A stored position lies before the start of the data.");
  if (ADelta > 0) Require(static_cast<size_t>(ADelta));
  if (ADelta >= 0)
    Advance(static_cast<size_t>(ADelta));
  else
    FPosition -= static_cast<size_t>(-ADelta);
}

void TMemoryStream::Clear() {
  FData.clear();
  FRoom = 0;
  FPosition = 0;
  FReleaseAt = std::numeric_limits<size_t>::max();
}

void TMemoryStream::Read(void* ABuffer, size_t ACount) {
  Require(ACount);
  if (ACount) std::memcpy(ABuffer, FData.data() + FPosition, ACount);
  Advance(ACount);
}

size_t TMemoryStream::TryRead(void* ABuffer, size_t ACount) {
  const size_t n = ACount < Remaining() ? ACount : Remaining();
  if (n) std::memcpy(ABuffer, FData.data() + FPosition, n);
  Advance(n);
  return n;
}

std::vector<uint8_t> TMemoryStream::ReadBytes(size_t ACount) {
  Require(ACount);
  std::vector<uint8_t> result(FData.begin() + static_cast<std::ptrdiff_t>(FPosition),
                              FData.begin() + static_cast<std::ptrdiff_t>(FPosition + ACount));
  Advance(ACount);
  return result;
}

std::string TMemoryStream::ReadString(size_t ACount) {
  Require(ACount);
  std::string result(reinterpret_cast<const char*>(FData.data()) + FPosition, ACount);
  Advance(ACount);
  return result;
}

void TMemoryStream::Write(const void* ABuffer, size_t ACount) {
  if (!ACount) return;
  // Bytes over the end are appended, so that the buffer grows by doubling its room, never by zero-filling first.
  const uint8_t* bytes = static_cast<const uint8_t*>(ABuffer);
  // Most writes append a compact integer, a short value or a name to a stream with room for it: copied into the room
  // set aside, that costs a fraction of a range insert. A write larger than the room's step goes in whole below.
  if (FPosition == Size()) {
    if (FRoom < ACount && ACount <= kRoomStep) MakeRoom(ACount);
    if (FRoom >= ACount) {
      std::memcpy(FData.data() + FPosition, bytes, ACount);
      FPosition += ACount;
      FRoom -= ACount;
      if (Size() >= FHandOnAt) Flush();
      return;
    }
  }
  GiveRoomBack();
  const size_t overwrite = std::min(ACount, FData.size() - FPosition);
  if (overwrite) std::memcpy(FData.data() + FPosition, bytes, overwrite);
  FData.insert(FData.end(), bytes + overwrite, bytes + ACount);
  FPosition += ACount;
  if (FData.size() >= FHandOnAt) Flush();
}

void TMemoryStream::HandOn(TBytesTaker ATaker, size_t AChunk) {
  FTaker = std::move(ATaker);
  FHandOnAt = std::max<size_t>(AChunk, 1);
  FData.reserve(FHandOnAt);
}

void TMemoryStream::Flush() {
  if (!FTaker || Size() == 0) return;
  GiveRoomBack();
  FTaker(FData);
  FData.clear();
  FPosition = 0;
}

void TMemoryStream::MakeRoom(size_t ACount) {
  const size_t spare = FData.capacity() - FData.size();
  if (spare < ACount - FRoom) return;
  const size_t add = std::min(spare, std::max(kRoomStep, ACount - FRoom));
  FData.resize(FData.size() + add);
  FRoom += add;
}

void TMemoryStream::DropRoom() const {
  FData.resize(FData.size() - FRoom);
  FRoom = 0;
}

void TMemoryStream::OpenRoomAt(size_t AAt, size_t ACount) {
  if (AAt > Size()) throw std::logic_error("Room opened past the end of a stream");
  if (FRoom >= ACount) {
    std::memmove(FData.data() + AAt + ACount, FData.data() + AAt, Size() - AAt);
    FRoom -= ACount;
    return;
  }
  GiveRoomBack();
  FData.insert(FData.begin() + static_cast<std::ptrdiff_t>(AAt), ACount, 0);
}

namespace {
// Reading releases what it passed in steps of this many bytes, so that the system is asked rarely.
constexpr size_t kReleaseStep = size_t(256) << 10;
}  // namespace

void TMemoryStream::ReleaseWhileReading() { FReleaseAt = FPosition; }

void TMemoryStream::ReleaseBehind() {
  // From the buffer's start each time: the pages released before cost the system next to nothing to release again,
  // and no page straddling an earlier end is left behind.
  if (FPosition > kKeptBehind) ReleaseResidentPages(FData.data(), FPosition - kKeptBehind);
  FReleaseAt = FPosition + kReleaseStep;
}

